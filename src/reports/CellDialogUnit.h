#pragma once
// What the cell style dialogs share: the OK ("确定") and Cancel ("取消") buttons.

#include "FormsUnit.h"
#include "StdCtrlsUnit.h"

// OK gives the OK result and answers Enter; Cancel gives the cancel result and answers Esc.
void AddOkCancel(TForm* Form, TButton*& Ok, TButton*& Cancel, int Left, int Top);
