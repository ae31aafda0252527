/*
 * Supplies the field declarations shared by the read-only line lists and the colour decisions for
 * drawing their rows. The declarations are one constant list that SellLineListFieldsAround wraps
 * with a list's own fields. The colour functions change Brush and Font in place, so the caller
 * passes in the current colours and keeps them where no condition applies.
 */
#include "SellLineListFieldsUnit.h"

#include "MoneyFunUnit.h"
#include "SellBillTypesUnit.h"

const std::vector<TListField>& SellLineListFields() {
    // A size is given for strings only; the other types carry 0. fkCalculated entries have no
    // column in the query's result and need their values computed, for example NDETAIL_SELL_MONEY
    // beside the stored DETAIL_SELL_MONEY.
    static const std::vector<TListField> fields = {
        {"DETAIL_RECORD_ID", ftFloat, 0, fkData},
        {"ENDPRODUCT_ID", ftString, 50, fkData},
        {"ENDPRODUCT_NAME", ftString, 50, fkData},
        {"ENDPRODUCT_UNIT", ftString, 10, fkData},
        {"DETAIL_SELL_COST_PRICE", ftFloat, 0, fkData},
        {"DETAIL_SELL_PRICE", ftFloat, 0, fkData},
        {"NDETAIL_SELL_NUMBER", ftFloat, 0, fkCalculated},
        {"NDETAIL_SELL_MONEY", ftFloat, 0, fkCalculated},
        {"NDETAIL_SELL_KICKBACK_MONEY", ftFloat, 0, fkCalculated},
        {"NDETAIL_SELL_SHOULD_MONEY", ftFloat, 0, fkCalculated},
        {"ENDPRODUCT_PAPER_NUMBER", ftFloat, 0, fkData},
        {"NDETAIL_SELL_PAPER_NUMBER", ftFloat, 0, fkCalculated},
        {"SELL_TEXT_FIELD1", ftString, 50, fkData},
        {"SELL_TEXT_FIELD2", ftString, 50, fkData},
        {"SELL_NOTE", ftString, 160, fkData},
        {"SELL_DATE_FIELD1", ftDate, 0, fkData},
        {"SELL_DATE_FIELD2", ftDate, 0, fkData},
        {"SELL_NUMBER_FIELD1", ftFloat, 0, fkData},
        {"SELL_NUMBER_FIELD2", ftFloat, 0, fkData},
        {"EDIT_NAME", ftString, 20, fkData},
        {"EDIT_DATE", ftDate, 0, fkData},
        {"CREATE_NAME", ftString, 20, fkData},
        {"CREATE_DATE", ftDate, 0, fkData},
        {"BILL_RECORD_ID", ftString, 16, fkData},
        {"DETAIL_SELL_NUMBER", ftFloat, 0, fkData},
        {"DETAIL_SEKICKBACK_MONEY", ftFloat, 0, fkData},
        {"DETAIL_SELL_SHOULD_MONEY", ftFloat, 0, fkData},
        {"DETAIL_SELL_MONEY", ftFloat, 0, fkData},
        {"DETAIL_REAL_SELL_PRICE", ftFloat, 0, fkCalculated},
        {"ENDPRODUCT_TYPE_ID", ftString, 16, fkData},
        {"DETAIL_SELL_PAPER_NUMBER", ftFloat, 0, fkData},
    };
    return fields;
}

// Head is taken by value and moved on, so a temporary list is not copied here.
std::vector<TListField> SellLineListFieldsAround(std::vector<TListField> Head, const std::vector<TListField>& Tail) {
    return ListFieldsAround(std::move(Head), SellLineListFields(), Tail);
}

void ColourCell(TColor C, bool Selected, TColor& Brush, TColor& Font) {
    if (Selected) {
        Font = C;
    } else {
        Brush = C;
        Font = clWindowText;
    }
}

void ProductLineRowColours(const QString& Status, const QString& BillType, TColor& Brush, TColor& Font) {
    const bool selected = Brush == clHighlight;
    if (Status == SellStatusTickets)
        ColourCell(0xD5EAEA, selected, Brush, Font);
    // Checked after the ticket colour, so a returned line paid by tickets ends with the return
    // colour.
    if (BillType == SellBillTypeReturn)
        ColourCell(0xE8EFFF, selected, Brush, Font);
}

void ColourOwingBill(const QString& Status, const QString& OweMoney, const QString& OwePaper, bool Selected,
                     TColor& Brush, TColor& Font) {
    // Each status looks only at its own debt: a cash bill with 0 money and 3 tickets owing is not
    // marked. Any nonzero amount counts, a negative one too.
    const bool owing = (Status == SellStatusCash && MoneyTextToFloat(OweMoney) != 0) ||
                       (Status == SellStatusTickets && MoneyTextToFloat(OwePaper) != 0);
    if (!owing)
        return;
    // A selected row keeps its background, so the highlight stays visible.
    if (Selected) {
        Font = clYellow;
    } else {
        Brush = 0xEEDDFF;
        Font = clRed;
    }
}
