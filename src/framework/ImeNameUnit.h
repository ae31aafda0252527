#pragma once
// Hands the user's input method to the text controls of a window.

#include <QString>

class TComponent;

// For every component of Form in order (controls with Tag 100 are left alone): the edits and combo
// boxes with a key filter and the button edits take ImeName when their EditType is etString, none
// otherwise; list boxes, memos and lookup lists take ImeName.
void ApplyImeName(TComponent* Form, const QString& ImeName);
