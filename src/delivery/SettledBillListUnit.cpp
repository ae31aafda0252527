/*
 * Adapts the delivery list to bills of one settled year: its columns are those of ResetBillColumns
 * with a few changes, and its statements read the header table that YearTableNames gives for the
 * year. A year that names no tables yields empty statements, which callers must check before
 * running them.
 */
#include "SettledBillListUnit.h"

#include <array>

#include "MoneyFunUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellLineListFieldsUnit.h"
#include "SharedState.h"
#include "YearTablesUnit.h"

namespace {

// The header captions the settled-bill query leaves as other windows set them.
std::array<QString*, 7> UnkeptCaptions() {
    return {&BillSellMoneyCaption,       &BillSellShouldMoneyCaption, &BillSellOweMoneyCaption,
            &BillEmployeeNameCaption,    &BillSellPaperNumberCaption, &BillPayPaperNumberCaption,
            &BillOwePaperNumberCaption};
}

}  // namespace

TSendDududColumns ResetSettledBillColumns(TDataSet* Layout, bool FinancialFormat, bool DateSortDescending) {
    // ResetBillColumns clears and refills shared captions. They are saved through pointers before
    // the call and written back after it, so other windows find theirs unchanged.
    const std::array<QString*, 7> unkept = UnkeptCaptions();
    std::array<QString, 7> kept;
    for (size_t i = 0; i < unkept.size(); ++i)
        kept[i] = *unkept[i];
    TSendDududColumns columns = ResetBillColumns(Layout, FinancialFormat, DateSortDescending);
    for (size_t i = 0; i < unkept.size(); ++i)
        *unkept[i] = kept[i];

    for (TFieldsData& entry : columns.Columns) {
        if (entry.FieldName == QLatin1String("STATUS")) {
            entry.FindType = QStringLiteral("B");
            entry.FindParam = SellStatusCash + QLatin1Char(';') + SellStatusTickets;
            entry.Footer = QStringLiteral("合计");
        } else if (entry.FieldName == QLatin1String("BILL_TYPE")) {
            // Replaces the @Count footer that ResetBillColumns gave this column.
            entry.Footer = QStringLiteral("合计");
        } else if (entry.FieldName.contains(QLatin1String("NBILL_"))) {
            entry.Visible = false;
            entry.Footer.clear();
        }
    }
    return columns;
}

bool SettledYearChosen(const QString& Year) { return MoneyTextToFloat(Year) != 0; }

QString SettledBillStatement(const QString& Year, const QString& FindCondition) {
    const QStringList tables = YearTableNames(Year);
    if (tables.isEmpty())
        return {};
    if (FindCondition.isEmpty())
        return QStringLiteral("SELECT * FROM %1  ").arg(tables[0]);
    // Both values go in with one arg call, so a find text such as LIKE '%1%' is not taken for a
    // placeholder.
    return QStringLiteral("SELECT * FROM %1  WHERE   %2").arg(tables[0], FindCondition);
}

QString SettledBillProbe(const QString& Year) {
    const QStringList tables = YearTableNames(Year);
    return tables.isEmpty() ? QString() : QStringLiteral("SELECT MAX(BILL_RECORD_ID) FROM %1 ").arg(tables[0]);
}

void SettledBillRowColours(const QString& Status, const QString& BillType, const QString& OweMoney,
                           const QString& OwePaper, TColor& Brush, TColor& Font) {
    const bool selected = Brush == clHighlight;
    const auto colour = [&](TColor c) { ColourCell(c, selected, Brush, Font); };
    if (BillType == SellBillTypeReturn)
        colour(0xE8EFFF);
    // Follows the return colour and overrides it, so a return settled by tickets shows the ticket
    // colour here, unlike in the delivery list.
    if (Status == SellStatusTickets)
        colour(0xD5EAEA);
    ColourOwingBill(Status, OweMoney, OwePaper, selected, Brush, Font);
}
