#pragma once
// What the small dialogs share: labels and buttons placed at given positions, input boxes in the
// edit colours whose Enter moves to the next control, and refusals that return the focus to the box.

#include "FormsUnit.h"
#include "KVEditUnit.h"

TLabel* AddDialogLabel(TForm* Form, const char* Name, const QString& Caption, int Left, int Top);
TButton* AddDialogButton(TForm* Form, const char* Name, const QString& Caption, int Left, int Top);
// An input box in DefaultEditColor, DefaultFocusColor while focused; Enter moves on.
TKVEdit* AddInputBox(TForm* Form, const char* Name, TEditTypes Kind, int MaxLength, int Left, int Top, int Width);
// Gives a control the edit colours.
void SetEditColours(TControl* Control, TKVFocusLook* Look);
// Shows the warning and puts the focus back on Control; always False, for "return Refuse(...)".
bool Refuse(TControl* Control, const QString& Text);
