/*
 * Asks for the two sides of a custom paper and closes with mrOk only when both are above zero;
 * they are not copied to any field, so they have to be read from the boxes while the form still
 * exists.
 */
#include "SetPrintPaperFormUnit.h"

#include "DialogControlsUnit.h"
#include "MoneyFunUnit.h"

TSetPrintPaperForm::TSetPrintPaperForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SetPrintPaperForm", QStringLiteral("自定义纸张大小设置窗口"), 260, 140);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("单位:毫米"), 16, 10);
    Label2 = AddDialogLabel(this, "Label2", QStringLiteral("纸张宽度"), 16, 40);
    KVEdit1 = AddInputBox(this, "KVEdit1", etInteger, 7, 90, 37, 140);
    Label3 = AddDialogLabel(this, "Label3", QStringLiteral("纸张高度"), 16, 72);
    KVEdit2 = AddInputBox(this, "KVEdit2", etInteger, 7, 90, 69, 140);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 50, 140, 105);
    // The focus colour is the box's own colour, so entering a box does not change its look.
    for (TKVEdit* edit : {KVEdit1, KVEdit2})
        edit->SetColorOnFocus(edit->Color());
    OnShow = MakeHandler(this, &TSetPrintPaperForm::FormShow);
    Button_ok->OnClick = MakeHandler(this, &TSetPrintPaperForm::Button_okClick);
}

// Blank text is turned down before the conversion sees it; "0" fails the comparison.
bool PaperSideGiven(const QString& Text) {
    return !Text.trimmed().isEmpty() && MoneyTextToFloat(Text) > 0;
}

void TSetPrintPaperForm::FormShow(TObject*) {
    KVEdit1->SetFocus();
}

// Width is checked before height, so one click reports at most one problem.
void TSetPrintPaperForm::Button_okClick(TObject*) {
    if (!PaperSideGiven(KVEdit1->Text()))
        Refuse(KVEdit1, QStringLiteral("必须输入纸张宽度"));
    else if (!PaperSideGiven(KVEdit2->Text()))
        Refuse(KVEdit2, QStringLiteral("必须输入纸张高度"));
    else
        SetModalResult(mrOk);
}
