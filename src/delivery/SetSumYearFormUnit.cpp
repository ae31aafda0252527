/*
 * Lets the user enter a settlement year and closes with OK only once the text passes
 * SumYearEntryRefusal. The constructor builds the controls and binds the handlers, and the caller
 * reads the year from KVEdit1.
 */
#include "SetSumYearFormUnit.h"

#include "ImeNameUnit.h"
#include "KVFunUnit.h"
#include "SharedState.h"
#include "YearTablesUnit.h"

// Blank text is tested first so that it gets its own message instead of the one about four digits.
QString SumYearEntryRefusal(const QString& Text) {
    if (Text.trimmed().isEmpty())
        return QStringLiteral("必须输入日结年份");
    // A year names its tables: four characters that are not four digits are refused as well.
    if (!IsSettlementYear(Text))
        return QStringLiteral("日结年份必须是4位数");
    return {};
}

TSetSumYearForm::TSetSumYearForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SetSumYearForm", QStringLiteral("结算年份编辑窗口"), 259, 108);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("日结年份"), 24, 26);
    KVEdit1 = AddInputBox(this, "KVEdit1", etInteger, 4, 88, 22, 140);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("保存"), QStringLiteral("关闭"), 46, 138, 66);
    OnShow = Bind(&TSetSumYearForm::FormShow);
    Button_ok->OnClick = Bind(&TSetSumYearForm::Button_okClick);
}

void TSetSumYearForm::FormShow(TObject*) {
    ForceWindowFocus(this);
    SetEditColours(KVEdit1, KVEdit1);
    ApplyImeName(this, CurrentImeName);
    if (KVEdit1->CanFocus())
        KVEdit1->SetFocus();
}

void TSetSumYearForm::Button_okClick(TObject*) {
    const QString refusal = SumYearEntryRefusal(KVEdit1->Text());
    if (!refusal.isEmpty()) {
        Refuse(KVEdit1, refusal);
        // Leaves without a modal result, so the dialog stays open for a correction.
        return;
    }
    SetModalResult(mrOk);
}
