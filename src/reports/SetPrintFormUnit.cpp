/*
 * Feeds the four margin boxes from Margins on showing, then lets the top and left boxes drive
 * their opposites through OppositeMargin and the two totals. Accepting passes all four texts to
 * MarginRefusal and writes Margins back only when nothing is refused, so the caller finds new
 * values there only after mrOk. Margins, TotalHeight and TotalWidth have to be set before the form
 * is shown.
 */
#include "SetPrintFormUnit.h"

#include "DialogControlsUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"

#include <cmath>

namespace {
TKVEdit* AddFollowingBox(TForm* Form, const char* Name, int Left, int Top) {
    TKVEdit* box = AddInputBox(Form, Name, etInteger, 0, Left, Top, 60);
    box->SetReadOnly(true);
    box->SetFontColor(clBlue);
    return box;
}

// Up to ten significant digits without trailing zeros: 25.0 becomes "25" and 12.5 stays "12.5".
QString MarginText(double Value) {
    return QString::number(Value, 'g', 10);
}
}  // namespace

TSetPrintForm::TSetPrintForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SetPrintForm", QStringLiteral("报表边距设置窗口"), 250, 130);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetKeyPreview(true);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("上边距"), 16, 20);
    KVEditTop = AddInputBox(this, "KVEditTop", etInteger, 2, 60, 16, 60);
    Label2 = AddDialogLabel(this, "Label2", QStringLiteral("下边距"), 130, 20);
    KVEditBottom = AddFollowingBox(this, "KVEditBottom", 174, 16);
    Label3 = AddDialogLabel(this, "Label3", QStringLiteral("左边距"), 16, 52);
    KVEditLeft = AddInputBox(this, "KVEditLeft", etInteger, 2, 60, 48, 60);
    Label4 = AddDialogLabel(this, "Label4", QStringLiteral("右边距"), 130, 52);
    KVEditRight = AddFollowingBox(this, "KVEditRight", 174, 48);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 40, 135, 90);

    OnShow = Bind(&TSetPrintForm::FormShow);
    KVEditTop->OnChange = Bind(&TSetPrintForm::KVEditTopChange);
    KVEditLeft->OnChange = Bind(&TSetPrintForm::KVEditLeftChange);
    Button_ok->OnClick = Bind(&TSetPrintForm::Button_okClick);
}

// Each following box is written after the one it follows, so the stored margin is what remains
// even if setting the first text runs its change handler.
void TSetPrintForm::FormShow(TObject*) {
    KVEditTop->SetText(MarginText(Margins.Top));
    KVEditBottom->SetText(MarginText(Margins.Bottom));
    KVEditLeft->SetText(MarginText(Margins.Left));
    KVEditRight->SetText(MarginText(Margins.Right));
    KVEditTop->SetFocus();
}

void TSetPrintForm::KVEditTopChange(TObject*) {
    KVEditBottom->SetText(QString::number(OppositeMargin(TotalHeight, KVEditTop->Text())));
}

void TSetPrintForm::KVEditLeftChange(TObject*) {
    KVEditRight->SetText(QString::number(OppositeMargin(TotalWidth, KVEditLeft->Text())));
}

void TSetPrintForm::Button_okClick(TObject*) {
    TMarginBox focus = TMarginBox::None;
    const QString refusal =
        MarginRefusal(KVEditTop->Text(), KVEditBottom->Text(), KVEditLeft->Text(), KVEditRight->Text(), focus);
    if (!refusal.isEmpty()) {
        // Whatever the refusal, the focus goes to a box the user can type in: the left one when
        // MarginRefusal names it, otherwise the top one.
        Refuse(focus == TMarginBox::Left ? KVEditLeft : KVEditTop, refusal);
        return;
    }
    // Fractions are cut toward zero, so a text read as 12.7 is stored as 12.
    Margins = {std::trunc(MoneyTextToFloat(KVEditTop->Text())), std::trunc(MoneyTextToFloat(KVEditBottom->Text())),
               std::trunc(MoneyTextToFloat(KVEditLeft->Text())), std::trunc(MoneyTextToFloat(KVEditRight->Text()))};
    SetModalResult(mrOk);
}
