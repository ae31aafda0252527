#pragma once
// What the small dialogs share: labels and buttons placed at given positions, input boxes in the
// edit colours whose Enter moves to the next control, and refusals that return the focus to the box.

#include "FormsUnit.h"
#include "KVEditUnit.h"

// A dialog window centred on the screen, named and captioned, with that client size.
void InitDialog(TForm* Form, const char* Name, const QString& Caption, int ClientWidth, int ClientHeight);
// The OK button (also Esc) and the close button (cancel result) side by side at Top.
void AddOkAndClose(TForm* Form, TButton*& Ok, TButton*& Close, const QString& OkCaption,
                   const QString& CloseCaption, int OkLeft, int CloseLeft, int Top);
// OK of an input dialog: refused in Control while Text is blank, else the OK result.
void AcceptFilled(TForm* Form, TControl* Control, const QString& Text, const QString& Refusal);
TLabel* AddDialogLabel(TForm* Form, const char* Name, const QString& Caption, int Left, int Top);
TButton* AddDialogButton(TForm* Form, const char* Name, const QString& Caption, int Left, int Top);
// An input box in DefaultEditColor, DefaultFocusColor while focused; Enter moves on.
TKVEdit* AddInputBox(TForm* Form, const char* Name, TEditTypes Kind, int MaxLength, int Left, int Top, int Width);
// Gives a control the edit colours.
void SetEditColours(TControl* Control, TKVFocusLook* Look);
// Shows the warning and puts the focus back on Control; always False, for "return Refuse(...)".
bool Refuse(TControl* Control, const QString& Text);
