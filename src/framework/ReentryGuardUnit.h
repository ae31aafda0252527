#pragma once
// A step that must not start again while it runs (a grid's double click opening a modal editor).

#include <functional>

// Runs Step with Running set, unless Running is set already; Running is cleared afterwards, also
// after an exception.
void RunUnlessRunning(bool& Running, const std::function<void()>& Step);
