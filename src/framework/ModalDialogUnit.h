#pragma once
// Runs a dialog the way the helper routines do: brought to the front, shown modally, freed after.

#include <functional>

class TForm;

// Shows Form modally in front; OnOk runs when it ended with OK, before the form is freed (also when
// the modal loop raises). True on OK.
bool ExecuteDialog(TForm* Form, const std::function<void()>& OnOk = {});
