/*
 * Creates the two closing buttons and hands them back by reference, with Cancel placed 85 to the
 * right of OK.
 */
#include "CellDialogUnit.h"

#include "DialogControlsUnit.h"

void AddOkCancel(TForm* Form, TButton*& Ok, TButton*& Cancel, int Left, int Top) {
    Ok = AddDialogButton(Form, "OKBtn", QStringLiteral("确定"), Left, Top);
    Ok->SetModalResult(mrOk);
    Ok->SetDefault(true);
    Cancel = AddDialogButton(Form, "CancelBtn", QStringLiteral("取消"), Left + 85, Top);
    Cancel->SetModalResult(mrCancel);
    Cancel->SetCancel(true);
}
