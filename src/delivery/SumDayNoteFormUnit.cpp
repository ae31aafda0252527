/*
 * Builds a small dialog with one text box for a settlement's note and puts the focus in that box
 * when it is shown.
 */
#include "SumDayNoteFormUnit.h"

#include "KVFunUnit.h"

TSumDayNoteForm::TSumDayNoteForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SumDayNoteForm", QStringLiteral("商品销售日结备注输入窗口"), 420, 90);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("备注"), 12, 16);
    KVEdit1 = AddInputBox(this, "KVEdit1", etString, 160, 48, 12, 360);
    KVEdit1->SetText(QString());
    Button_ok = AddDialogButton(this, "Button_ok", QStringLiteral("确定"), 172, 52);
    // Esc presses this button too, so it also closes the dialog with mrOk.
    Button_ok->SetCancel(true);
    Button_ok->SetModalResult(mrOk);
    OnShow = Bind(&TSumDayNoteForm::FormShow);
}

void TSumDayNoteForm::FormShow(TObject*) {
    ForceWindowFocus(KVEdit1);
}
