#include "SellLineColumnsUnit.h"

#include <cmath>

#include "DataSetUnit.h"
#include "MoneyFunUnit.h"
#include "SellBillRecordsUnit.h"
#include "SysOptionsUnit.h"

namespace {

bool IsMoneyColumn(const QString& field) {
    return field == QLatin1String("NDETAIL_SELL_MONEY") || field == QLatin1String("NDETAIL_SELL_KICKBACK_MONEY") ||
           field == QLatin1String("NDETAIL_SELL_SHOULD_MONEY");
}

TFieldsData Stamp(const char* field, const char* caption, const char* type, const char* find) {
    TFieldsData e;
    e.FieldName = QString::fromLatin1(field);
    e.Caption = QString::fromUtf8(caption);
    e.DataType = QString::fromLatin1(type);
    e.FindType = QString::fromLatin1(find);
    e.TableAlias = QStringLiteral("A");
    return e;
}

TPrintFields LinePrint(const QString& field, const QString& caption) {
    return {field, caption, QStringLiteral("D"), false, true};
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
    out.Print.resize(BillPrintEntries);
    if (Rows.empty()) return out;
    size_t print = 0;
    bool moneyShown = false;
    for (const TLineColumnRow& row : Rows) {
        TFieldsData e;
        e.FieldName = row.FieldName;
        e.Caption = row.Caption;
        e.DisplayWidth = static_cast<int>(std::lround(MoneyTextToFloat(row.DisplayWidth)));
        GetFieldTypeCode(row.FieldType, e.DataType);
        e.FindType = row.FindType;
        e.TableAlias = QStringLiteral("A");
        if (e.DataType == QLatin1String("N")) e.Footer = QStringLiteral("@Sum");
        if (row.FieldName == QLatin1String("DETAIL_RECORD_ID")) e.Footer = QStringLiteral("合计");
        if (row.FieldName == QLatin1String("ENDPRODUCT_ID")) {
            e.Footer = QStringLiteral("@Count");
            out.ProductByCode = true;
        }
        if (print < out.Print.size()) out.Print[print++] = LinePrint(row.FieldName, row.Caption);
        if (row.FieldName == QLatin1String("DETAIL_SELL_PRICE")) {
            if (print < out.Print.size()) out.Print[print++] = LinePrint(QStringLiteral("DETAIL_REAL_SELL_PRICE"), QStringLiteral("实售单价"));
            e.Footer.clear();
        }
        if (FinancialFormat && IsMoneyColumn(row.FieldName)) {
            e.Footer = QStringLiteral("@Sum");
            e.Money = true;
            e.Digits = 11;
            e.DisplayWidth = 21;
        }
        if (row.FieldName == QLatin1String("NDETAIL_SELL_MONEY")) moneyShown = true;
        out.Columns.push_back(e);
    }
    if (!moneyShown) {
        TFieldsData money;
        money.FieldName = QStringLiteral("NDETAIL_SELL_MONEY");
        money.Footer = QStringLiteral("@Sum");
        money.DataType = QStringLiteral("N");
        money.DisplayWidth = -1;
        out.Columns.push_back(money);
    }
    out.Columns.push_back(Stamp("CREATE_NAME", "建档人员", "C", "T"));
    out.Columns.push_back(Stamp("CREATE_DATE", "建档日期", "D", "D"));
    out.Columns.push_back(Stamp("EDIT_NAME", "修改人员", "C", "T"));
    out.Columns.push_back(Stamp("EDIT_DATE", "修改日期", "D", "D"));
    if (out.Columns.size() > static_cast<size_t>(LineColumnEntries)) out.Columns.resize(LineColumnEntries);
    return out;
}

void CopyHeaderPrintFields(TPrintFieldsArray& BillPrintFields, const TPrintFieldsArray& HeaderPrintFields) {
    if (BillPrintFields.size() < static_cast<size_t>(BillPrintEntries)) BillPrintFields.resize(BillPrintEntries);
    for (size_t k = 0; k < HeaderPrintFields.size() && HeaderPrintFirst + k < BillPrintFields.size(); ++k)
        BillPrintFields[HeaderPrintFirst + k] = HeaderPrintFields[k];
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
        if (Background != clHighlight && isReturn) Paint(RGBColor(255, 239, 232), Background, Font);
    }
    if (Status == SellStatusCash && MoneyTextToFloat(OweMoney) != 0) {
        if (Background == clHighlight) {
            Font = clYellow;
        } else {
            Background = RGBColor(255, 221, 238);
            Font = clRed;
        }
    }
}
