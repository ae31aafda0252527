/*
 * Creates the 21 caption labels of a payment editor panel and gives its list and date editors
 * their pickers. The labels are placed by slot number from the caller's placement values. The
 * editors are found by component name on Owner, so they must exist before the pickers are bound.
 * The bound handlers ask for the edit state and the record at the moment of use.
 */
#include "PaymentSlotEditorsUnit.h"

#include "FieldPlacementUnit.h"
#include "KVEditUnit.h"
#include "RecordEditPickersUnit.h"
#include "SharedState.h"
#include "SlotPanelUnit.h"
#include "StdCtrlsUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"

namespace {
// N must be 1 to 4, as it is not checked. Returning the address lets a click read the caption as
// it stands then.
QString* TextFieldCaption(int N) {
    static QString* const captions[] = {&StockPayTextField1Caption, &StockPayTextField2Caption,
                                        &StockPayTextField3Caption, &StockPayTextField4Caption};
    return captions[N - 1];
}

// Null when Owner has no component of that name or it is of another type.
TKVDBComboEdit* ChoiceEditor(TComponent* Owner, const QString& FieldName) {
    return dynamic_cast<TKVDBComboEdit*>(Owner->FindComponent(QStringLiteral("KVDBComboEdit_") + FieldName));
}
}  // namespace

std::array<TLabel*, 21> AddPaymentSlotLabels(TComponent* Owner, QWidget* Parent, const TPlacementParams& Params) {
    std::array<TLabel*, 21> labels{};
    for (int n = 1; n <= 21; ++n) {
        TLabel* label = Add<TLabel>(Owner, QStringLiteral("Label%1").arg(n), Parent);
        label->SetAutoSize(false);
        label->SetAlignment(TAlignment::taRightJustify);
        label->SetCaption(n == 1 ? QStringLiteral("记录编号") : n == 2 ? QStringLiteral("付款日期") : UndefinedSlotText);
        // Four slots to a row: label 6 has column index (6 - 1) % 4 = 1 and starts 62 left of
        // Lefts[1]. At 60 wide it ends 2 before its editor.
        if (n <= 20)
            label->SetBounds(Params.Lefts[(n - 1) % 4] - 62, SlotTop(Params, n) + Params.LabelOffset, 60, 14);
        else
            label->SetBounds(1, Params.Note.LabelTop, 60, 14);
        labels[static_cast<size_t>(n - 1)] = label;
    }
    return labels;
}

void BindPaymentPickers(TComponent* Owner, const std::function<bool()>& Editing,
                        const std::function<TDataSet*()>& Record) {
    for (int n = 1; n <= 4; ++n) {
        const QString field = QStringLiteral("STOCK_PAY_TEXT_FIELD%1").arg(n);
        // The handler outlives the loop, so field and n are captured by value. Record() is called
        // only once Editing() holds.
        BindValueListEditor(ChoiceEditor(Owner, field), Editing, [Editing, Record, field, n] {
            return Editing() && ChooseListValueInto(Record(), field, *TextFieldCaption(n),
                                                    StockPayValueListTable(field) + QLatin1Char(' '));
        });
    }
    for (const char* name : {"STOCK_PAY_DATE", "STOCK_PAY_DATE_FIELD1", "STOCK_PAY_DATE_FIELD2"}) {
        const QString field = QLatin1String(name);
        TKVDBComboEdit* edit = ChoiceEditor(Owner, field);
        BindDatePickerEditor(edit, Editing,
                             [Editing, Record, edit, field] { return Editing() && PickDateIntoField(Record(), edit, field); });
    }
}
