/*
 * Builds the grid columns and print fields of the bill lines from the layout rows and picks the
 * colours of a line cell. Columns and print fields grow in the same loop but at different rates,
 * so their positions need not match.
 */
#include "SellLineColumnsUnit.h"

#include "DataSetUnit.h"
#include "LineColumnStepsUnit.h"
#include "MoneyFunUnit.h"
#include "SellBillRecordsUnit.h"
#include "SysOptionsUnit.h"

namespace {

bool IsMoneyColumn(const QString& field) {
    return field == QLatin1String("NDETAIL_SELL_MONEY") || field == QLatin1String("NDETAIL_SELL_KICKBACK_MONEY") ||
           field == QLatin1String("NDETAIL_SELL_SHOULD_MONEY");
}

// Gives the cell the colour: a highlighted cell only in its font.
void Paint(TColor colour, TColor& background, TColor& font) {
    if (background == clHighlight) {
        font = colour;
    } else {
        background = colour;
        font = clWindowText;
    }
}

}  // namespace

TSellLineColumns BuildSellLineColumns(const std::vector<TLineColumnRow>& Rows, bool FinancialFormat) {
    TSellLineColumns out;
    // Print has its full fixed size from the start, even without rows; entries not filled below
    // stay at their default.
    out.Print.resize(BillPrintEntries);
    if (Rows.empty()) return out;
    size_t print = 0;
    bool moneyShown = false;
    for (const TLineColumnRow& row : Rows) {
        TFieldsData e = LineLayoutColumn(row);
        if (row.FieldName == QLatin1String("ENDPRODUCT_ID")) out.ProductByCode = true;
        if (print < out.Print.size()) out.Print[print++] = LinePrintField(row.FieldName, row.Caption);
        if (row.FieldName == QLatin1String("DETAIL_SELL_PRICE")) {
            // A price row takes two print entries, so every later field prints one place further
            // on. Each write checks the space left, and entries beyond the end are dropped.
            if (print < out.Print.size()) out.Print[print++] = LinePrintField(QStringLiteral("DETAIL_REAL_SELL_PRICE"), QStringLiteral("实售单价"));
            // A sum of unit prices means nothing, so this column has no footer.
            e.Footer.clear();
        }
        if (FinancialFormat && IsMoneyColumn(row.FieldName)) UseFinancialMoneyFormat(e);
        if (row.FieldName == QLatin1String("NDETAIL_SELL_MONEY")) moneyShown = true;
        out.Columns.push_back(e);
    }
    // SellGridTotals reads the bill amount from the footer of this column, so it has to be there
    // even when the layout does not show it.
    if (!moneyShown) out.Columns.push_back(HiddenSumColumn(QStringLiteral("NDETAIL_SELL_MONEY")));
    AppendStampColumns(out.Columns);
    // Cuts from the end, so the stamp columns go first when the layout is too long.
    if (out.Columns.size() > static_cast<size_t>(LineColumnEntries)) out.Columns.resize(LineColumnEntries);
    return out;
}

void CopyHeaderPrintFields(TPrintFieldsArray& BillPrintFields, const TPrintFieldsArray& HeaderPrintFields) {
    CopyHeaderPrintFieldsAt(BillPrintFields, HeaderPrintFields, BillPrintEntries, HeaderPrintFirst);
}

void SellLineCellColours(const QString& Status, const QString& BillType, const QString& OweMoney,
                         TColor& Background, TColor& Font) {
    const bool isReturn = BillType == SellBillTypeReturn;
    if (Status == SellStatusOpen) {
        Paint(isReturn ? RGBColor(255, 208, 255) : RGBColor(208, 255, 220), Background, Font);
    } else if (Status == SellStatusDelivered) {
        Paint(isReturn ? RGBColor(225, 255, 255) : RGBColor(221, 221, 255), Background, Font);
    } else {
        if (Status == SellStatusCash || Status == SellStatusTickets) Paint(RGBColor(234, 234, 213), Background, Font);
        // On an unselected cell the return colour replaces the cash or ticket colour just set; a
        // highlighted cell keeps the font it has.
        if (Background != clHighlight && isReturn) Paint(RGBColor(255, 239, 232), Background, Font);
    }
    // Comes last so that money still owed on a cash bill overrides the colours above. Any amount
    // other than 0 counts, a negative one too; an owed 5 gives red on pink, or yellow in a
    // highlighted cell.
    if (Status == SellStatusCash && MoneyTextToFloat(OweMoney) != 0) {
        if (Background == clHighlight) {
            Font = clYellow;
        } else {
            Background = RGBColor(255, 221, 238);
            Font = clRed;
        }
    }
}
