#include "StockLineColumnsUnit.h"

#include <cmath>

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

}  // namespace

TStockLineColumns BuildStockLineColumns(const std::vector<TLineColumnRow>& Rows, bool FinancialFormat,
                                        int MoneyDecimals, const QString& MoneyRule) {
    TStockLineColumns out;
    out.Print.resize(StockLinePrintEntries);
    size_t print = 0;
    const auto addPrint = [&](const QString& field, const QString& caption) {
        if (print < out.Print.size()) out.Print[print++] = LinePrint(field, caption);
    };
    bool moneyShown = false;
    for (const TLineColumnRow& row : Rows) {
        TFieldsData e;
        e.FieldName = row.FieldName;
        e.Caption = row.Caption;
        e.DisplayWidth = static_cast<int>(std::lround(MoneyTextToFloat(row.DisplayWidth)));
        GetFieldTypeCode(row.FieldType, e.DataType);
        if (row.FieldName != QLatin1String("DETAIL_STOCK_KICKBACK_RATE")) e.FindType = row.FindType;
        e.TableAlias = QStringLiteral("A");
        if (e.DataType == QLatin1String("N")) e.Footer = QStringLiteral("@Sum");
        if (row.FieldName == QLatin1String("DETAIL_RECORD_ID")) e.Footer = QStringLiteral("合计");
        if (row.FieldName == QLatin1String("ENDPRODUCT_ID")) e.Footer = QStringLiteral("@Count");
        if (IsAmountColumn(row.FieldName)) {
            e.Decimals = QString::number(MoneyDecimals);
            e.RoundRule = MoneyRule;
            if (FinancialFormat) {
                e.Footer = QStringLiteral("@Sum");
                e.Money = true;
                e.Digits = 11;
                e.DisplayWidth = 21;
            }
        }
        if (row.FieldName == QLatin1String("NDETAIL_STOCK_MONEY")) moneyShown = true;
        addPrint(row.FieldName, row.Caption);
        if (row.FieldName == QLatin1String("DETAIL_STOCK_PRICE"))
            addPrint(QStringLiteral("DETAIL_REAL_STOCK_PRICE"), QStringLiteral("实售单价"));
        out.Columns.push_back(e);
    }
    if (!moneyShown) {
        TFieldsData money;
        money.FieldName = QStringLiteral("NDETAIL_STOCK_MONEY");
        money.Footer = QStringLiteral("@Sum");
        money.DataType = QStringLiteral("N");
        money.DisplayWidth = -1;
        out.Columns.push_back(money);
    }
    out.Columns.push_back(Stamp("CREATE_NAME", "建档人员", "C", "T"));
    out.Columns.push_back(Stamp("CREATE_DATE", "建档日期", "D", "D"));
    out.Columns.push_back(Stamp("EDIT_NAME", "修改人员", "C", "T"));
    out.Columns.push_back(Stamp("EDIT_DATE", "修改日期", "D", "D"));
    if (out.Columns.size() > static_cast<size_t>(StockLineFieldEntries)) out.Columns.resize(StockLineFieldEntries);
    return out;
}

void CopyStockHeaderPrintFields(TPrintFieldsArray& LinePrintFields, const TPrintFieldsArray& HeaderPrintFields) {
    if (LinePrintFields.size() < static_cast<size_t>(StockLinePrintEntries)) LinePrintFields.resize(StockLinePrintEntries);
    for (size_t k = 0; k < HeaderPrintFields.size() && StockHeaderPrintFirst + k < LinePrintFields.size(); ++k)
        LinePrintFields[StockHeaderPrintFirst + k] = HeaderPrintFields[k];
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
    if (!stockIn) Font = clRed;
    Footer = stockIn ? clBlack : clRed;
}
