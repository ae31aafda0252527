/*
 * Turns the line field layout of a purchase bill into the entry window's grid columns and print
 * fields in one pass over the rows. The print array has a fixed size because line fields fill it
 * from entry 0 while header fields have their place from entry 48 on. Cell colours follow from the
 * bill's status and type and from the cell's current background.
 */
#include "StockLineColumnsUnit.h"

#include "LineColumnStepsUnit.h"
#include "MoneyFunUnit.h"
#include "StockBillRecordsUnit.h"
#include "SysOptionsUnit.h"

namespace {

bool IsAmountColumn(const QString& field) {
    static const QStringList amounts = {"NDETAIL_STOCK_MONEY", "NDETAIL_STOCK_KICKBACK_MONEY",
                                        "NDETAIL_STOCK_SHOULD_MONEY", "NDETAIL_STOCK_TAX_MONEY",
                                        "NDETAIL_STOCK_TAX_SHOULD_MONEY"};
    return amounts.contains(field);
}

}  // namespace

TStockLineColumns BuildStockLineColumns(const std::vector<TLineColumnRow>& Rows, bool FinancialFormat,
                                        int MoneyDecimals, const QString& MoneyRule) {
    TStockLineColumns out;
    out.Print.resize(StockLinePrintEntries);
    size_t print = 0;
    // Fields past the last print entry are dropped without notice, so a long layout cannot write
    // beyond the array.
    const auto addPrint = [&](const QString& field, const QString& caption) {
        if (print < out.Print.size()) out.Print[print++] = LinePrintField(field, caption);
    };
    bool moneyShown = false;
    for (const TLineColumnRow& row : Rows) {
        TFieldsData e = LineLayoutColumn(row);
        if (row.FieldName == QLatin1String("DETAIL_STOCK_KICKBACK_RATE")) e.FindType.clear();
        if (IsAmountColumn(row.FieldName)) {
            e.Decimals = QString::number(MoneyDecimals);
            e.RoundRule = MoneyRule;
            if (FinancialFormat) UseFinancialMoneyFormat(e);
        }
        if (row.FieldName == QLatin1String("NDETAIL_STOCK_MONEY")) moneyShown = true;
        addPrint(row.FieldName, row.Caption);
        if (row.FieldName == QLatin1String("DETAIL_STOCK_PRICE"))
            addPrint(QStringLiteral("DETAIL_REAL_STOCK_PRICE"), QStringLiteral("实售单价"));
        out.Columns.push_back(e);
    }
    // The line amount needs a column for its sum even when the layout leaves it out; moneyShown
    // prevents a second one.
    if (!moneyShown) out.Columns.push_back(HiddenSumColumn(QStringLiteral("NDETAIL_STOCK_MONEY")));
    AppendStampColumns(out.Columns);
    if (out.Columns.size() > static_cast<size_t>(StockLineFieldEntries)) out.Columns.resize(StockLineFieldEntries);
    return out;
}

void CopyStockHeaderPrintFields(TPrintFieldsArray& LinePrintFields, const TPrintFieldsArray& HeaderPrintFields) {
    CopyHeaderPrintFieldsAt(LinePrintFields, HeaderPrintFields, StockLinePrintEntries, StockHeaderPrintFirst);
}

void StockLineCellColours(const QString& Status, const QString& BillType, TColor& Background, TColor& Font,
                          TColor& Footer) {
    const TColor green = RGBColor(208, 255, 220);
    if (Status == StockStatusOpen) {
        if (Background == clHighlight) {
            Font = green;
        } else {
            Background = green;
            Font = clWindowText;
        }
    }
    const bool stockIn = BillType == StockBillTypeIn;
    // Runs after the status colours so that red wins: a selected cell of an open bill that is not
    // a stock-in keeps its highlight background and gets a red font, not the green set above.
    if (!stockIn) Font = clRed;
    Footer = stockIn ? clBlack : clRed;
}
