#include "SettlementSheetColumnsUnit.h"

#include "DataSetUnit.h"
#include "FieldsUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

// The settlement table spells its ticket and discount sums in its own way.
QString TableField(const QString& LayoutName) {
    if (LayoutName == QLatin1String("NDETAIL_SELL_PAPER_NUMBER"))
        return QStringLiteral("NDELAIL_SELL_PAPER_NUMBER");
    if (LayoutName == QLatin1String("NDETAIL_SELL_KICKBACK_MONEY"))
        return QStringLiteral("NDETAIL_SEKICKBACK_MONEY");
    return LayoutName;
}

void SetCaptionGlobal(const QString& Field, const QString& Caption) {
    if (Field == QLatin1String("ENDPRODUCT_ID"))
        EndproductIDCaption = Caption;
    else if (Field == QLatin1String("ENDPRODUCT_NAME"))
        EndproductNameCaption = Caption;
    else if (Field == QLatin1String("SELL_TEXT_FIELD1"))
        SellTextField1Caption = Caption;
    else if (Field == QLatin1String("SELL_TEXT_FIELD2"))
        SellTextField2Caption = Caption;
    else if (Field == QLatin1String("NDETAIL_SELL_PAPER_NUMBER"))
        NdetailSellPaperNumberCaption = Caption;
}

void MakeMoney(TFieldsData& Entry) {
    Entry.Money = true;
    Entry.Digits = 11;
    Entry.DisplayWidth = 21;
}

// Adds entries at the next free places from SheetFirstLineEntry on.
class TSheetBuilder {
public:
    TSheetBuilder(TFieldsDataArray& Columns, TPrintFieldsArray& PrintFields) : FColumns(Columns), FPrints(PrintFields) {}
    TFieldsData& NextColumn() { return FColumns.at(static_cast<size_t>(FColumn++)); }
    void DetailPrintField(const QString& Field, const QString& Caption) {
        FPrints.at(static_cast<size_t>(FPrint++)) = {Field, Caption, QStringLiteral("D"), false, true};
    }

private:
    TFieldsDataArray& FColumns;
    TPrintFieldsArray& FPrints;
    int FColumn = SheetFirstLineEntry;
    int FPrint = SheetFirstLineEntry;
};

void AddLayoutRow(TSheetBuilder& Sheet, const TLayoutRow& Row, bool FinancialFormat) {
    const QString name = Row.FieldName;
    const QString field = TableField(name);
    TFieldsData& e = Sheet.NextColumn();
    e.FieldName = field;
    e.Caption = Row.Caption;
    e.DisplayWidth = Row.DisplayWidth;
    e.DataType = FieldTypeCode(Row.FieldType);
    e.FindType = Row.FindType;
    e.Visible = true;
    SetCaptionGlobal(name, Row.Caption);
    if (name == QLatin1String("DETAIL_RECORD_ID")) {
        e.DataType = QStringLiteral("C");
        e.FindType.clear();
        e.Visible = false;
        return;
    }
    if (e.DataType == QLatin1String("N") && !name.contains(QLatin1String("PRICE")) &&
        name != QLatin1String("ENDPRODUCT_PAPER_NUMBER")) {
        e.Footer = QStringLiteral("@Sum");
        Sheet.DetailPrintField(field, Row.Caption);
    }
    if (name == QLatin1String("ENDPRODUCT_ID") || name == QLatin1String("ENDPRODUCT_NAME")) {
        e.Footer = name == QLatin1String("ENDPRODUCT_ID") ? QStringLiteral("合计") : QStringLiteral("@Count");
        e.FindType = QStringLiteral("T");
        Sheet.DetailPrintField(field, Row.Caption);
    }
    if (name == QLatin1String("NDETAIL_SELL_NUMBER"))
        e.FindType.clear();
    if (name == QLatin1String("NDETAIL_SELL_MONEY") || name == QLatin1String("NDETAIL_SELL_KICKBACK_MONEY") ||
        name == QLatin1String("NDETAIL_SELL_SHOULD_MONEY")) {
        e.FindType.clear();
        if (FinancialFormat) {
            MakeMoney(e);
            e.Footer = QStringLiteral("@Sum");
        }
    }
}

}  // namespace

std::vector<TLayoutRow> ReadLayoutRows(TDataSet& LayoutQuery) {
    std::vector<TLayoutRow> rows;
    if (!LayoutQuery.Active())
        return rows;
    LayoutQuery.First();
    for (; !LayoutQuery.Eof(); LayoutQuery.Next()) {
        TLayoutRow row;
        row.FieldName = LayoutQuery.FieldByName(QStringLiteral("FIELD_NAME"))->AsString().trimmed();
        row.Caption = LayoutQuery.FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
        row.FieldType = LayoutQuery.FieldByName(QStringLiteral("FIELD_TYPE"))->AsString().trimmed();
        row.DisplayWidth = LayoutQuery.FieldByName(QStringLiteral("FIELD_DISPLAY_WIDTH"))->AsInteger();
        row.FindType = LayoutQuery.FieldByName(QStringLiteral("FIELD_FIND_TYPE"))->AsString().trimmed();
        row.OrderType = LayoutQuery.FieldByName(QStringLiteral("FIELD_ORDER_TYPE"))->AsString().trimmed();
        rows.push_back(row);
    }
    LayoutQuery.First();
    return rows;
}

void ResetSheetColumns(const std::vector<TLayoutRow>& LayoutRows, bool Manage, bool FinancialFormat,
                       TFieldsDataArray& Columns, TPrintFieldsArray& PrintFields) {
    Columns.assign(SheetColumnCount, TFieldsData{});
    PrintFields.assign(SheetPrintFieldCount, TPrintFields{});
    const std::pair<const char*, const char*> master[] = {
        {"SUM_RECORD_ID", "日结编号"},        {"SUM_DATE", "日结日期"},
        {"BILL_SELL_SHOULD_MONEY", "单据金额"}, {"BILL_SELL_PAY_MONEY", "已付金额"},
        {"BILL_SELL_OWE_MONEY", "未付金额"},    {"BILL_PAY_PAPER_NUMBER", "已付水票"},
        {"BILL_OWE_PAPER_NUMBER", "未付水票"},  {"CREATE_NAME", "建档人员"}};
    for (size_t i = 0; i < std::size(master); ++i)
        PrintFields[i] = {QString::fromLatin1(master[i].first), QString::fromUtf8(master[i].second), QStringLiteral("M"),
                          true, false};
    TSheetBuilder sheet(Columns, PrintFields);
    // Leave room for the three sums after the layout's rows.
    const size_t room = SheetColumnCount - SheetFirstLineEntry - 3;
    for (size_t i = 0; i < LayoutRows.size() && i < room; ++i)
        AddLayoutRow(sheet, LayoutRows[i], FinancialFormat);
    TFieldsData& tickets = sheet.NextColumn();
    tickets = {};
    tickets.FieldName = QStringLiteral("NDELAIL_SELL_PAPER_NUMBER");
    tickets.Caption = NdetailSellPaperNumberCaption;
    tickets.DataType = QStringLiteral("N");
    tickets.Footer = QStringLiteral("@Sum");
    for (const auto& [field, caption] : {std::pair{"DETAIL_SELL_COST_MONEY", "成本金额"},
                                         std::pair{"DETAIL_SELL_GAIN_MONEY", "利润金额"}}) {
        TFieldsData& e = sheet.NextColumn();
        e.FieldName = QString::fromLatin1(field);
        e.Caption = QString::fromUtf8(caption);
        e.DataType = QStringLiteral("N");
        e.Footer = QStringLiteral("@Sum");
        if (Manage)
            MakeMoney(e);
        sheet.DetailPrintField(e.FieldName, e.Caption);
    }
}

TExcelFieldArray SheetExcelFields(const TPrintFieldsArray& PrintFields) {
    TExcelFieldArray fields;
    for (size_t i = SheetFirstLineEntry; i < PrintFields.size(); ++i)
        if (PrintFields[i].DetailField && !PrintFields[i].FieldName.isEmpty())
            fields.push_back({PrintFields[i].FieldName, PrintFields[i].Caption});
    return fields;
}
