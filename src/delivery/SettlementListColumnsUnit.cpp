#include "SettlementListColumnsUnit.h"

#include "SysOptionsUnit.h"

namespace {

bool IsAmount(const QString& Field) {
    static const QStringList amounts = {"BILL_SELL_MONEY", "BILL_SELL_KICKBACK_MONEY", "BILL_SELL_SHOULD_MONEY",
                                        "BILL_SELL_PAY_MONEY", "BILL_SELL_OWE_MONEY"};
    return amounts.contains(Field);
}

class TListBuilder {
public:
    explicit TListBuilder(TSettlementListColumns& List) : FList(List) {}
    TFieldsData& Column(const QString& Field, const QString& Caption, const QString& DataType,
                        const QString& FindType, bool Print = true) {
        TFieldsData& e = FList.Columns.at(static_cast<size_t>(FColumn++));
        e.FieldName = Field;
        e.Caption = Caption;
        e.DataType = DataType;
        e.FindType = FindType;
        e.Visible = true;
        if (Print) {
            FList.PrintFields.at(FPrint) = {Field, Caption, QStringLiteral("D"), true, true};
            FList.FooterNames.at(FPrint) = {Field, Caption, QStringLiteral("M"), true, false};
            ++FPrint;
        }
        return e;
    }
    void Skip() { ++FColumn; }

private:
    TSettlementListColumns& FList;
    int FColumn = 0;
    size_t FPrint = 0;
};

void MakeMoney(TFieldsData& Entry) {
    Entry.Money = true;
    Entry.Digits = 11;
    Entry.DisplayWidth = 21;
    Entry.Footer = QStringLiteral("@Sum");
}

}  // namespace

TSettlementListColumns ResetSettlementColumns(const std::vector<TLayoutRow>& HeaderRows, bool DateSortDescending,
                                              bool FinancialFormat) {
    TSettlementListColumns list;
    list.Columns.assign(SettlementEntryCount, TFieldsData{});
    list.PrintFields.assign(SettlementEntryCount, TPrintFields{});
    list.FooterNames.assign(SettlementEntryCount, TPrintFields{});
    TListBuilder b(list);
    TFieldsData& id = b.Column(QStringLiteral("SUM_RECORD_ID"), QStringLiteral("日结编号"), "C", "T");
    id.DisplayWidth = 12;
    id.Required = true;
    id.Footer = QStringLiteral("合计");
    TFieldsData& date = b.Column(QStringLiteral("SUM_DATE"), QStringLiteral("日结日期"), "D", "D");
    date.DisplayWidth = 10;
    date.Required = true;
    date.Footer = QStringLiteral("@Count");
    b.Skip();
    list.SortCaptions << QStringLiteral("日结日期");
    list.SortKeys << (DateSortDescending ? QStringLiteral("SUM_DATE DESC,SUM_RECORD_ID")
                                         : QStringLiteral("SUM_DATE,SUM_RECORD_ID"));
    auto has = [&](const char* field) {
        for (const TLayoutRow& row : HeaderRows)
            if (row.FieldName == QLatin1String(field))
                return true;
        return false;
    };
    const size_t room = SettlementEntryCount - 3 - 8;
    size_t taken = 0;
    for (const TLayoutRow& row : HeaderRows) {
        const QString& name = row.FieldName;
        if ((!name.contains(QLatin1String("MONEY")) && !name.contains(QLatin1String("PAPER"))) || taken++ >= room)
            continue;
        TFieldsData& e = b.Column(name, row.Caption, FieldTypeCode(row.FieldType),
                                  name == QLatin1String("BILL_SELL_OWE_MONEY") ? QString() : row.FindType);
        e.DisplayWidth = row.DisplayWidth;
        if (name.contains(QLatin1String("_MONEY")) || name.contains(QLatin1String("_PAPER")))
            e.Footer = QStringLiteral("@Sum");
        if (FinancialFormat && IsAmount(name))
            MakeMoney(e);
        list.SortCaptions << row.Caption;
        list.SortKeys << (name.contains(QLatin1String("_DATE")) && DateSortDescending ? name + QStringLiteral(" DESC")
                                                                                      : name);
    }
    auto supplement = [&](const char* field, const char* caption, const char* findType, bool footer) {
        TFieldsData& e = b.Column(QString::fromLatin1(field), QString::fromUtf8(caption), "N", findType);
        if (footer)
            e.Footer = QStringLiteral("@Sum");
        if (footer && FinancialFormat)
            MakeMoney(e);
    };
    if (!has("BILL_SELL_PAY_MONEY"))
        supplement("BILL_SELL_PAY_MONEY", "已付金额", "T", true);
    if (!has("BILL_SELL_OWE_MONEY"))
        supplement("BILL_SELL_OWE_MONEY", "未付金额", "", true);
    if (has("BILL_SELL_PAPER_NUMBER")) {
        supplement("BILL_PAY_PAPER_NUMBER", "已付水票", "T", false);
        supplement("BILL_OWE_PAPER_NUMBER", "未付水票", "T", false);
    }
    // Searchable, never shown: as the last entry of its field it keeps the column out of the grid.
    b.Column(QStringLiteral("BILL_SELL_OWE_MONEY"), QStringLiteral("未付金额"), "N", "T", false).Visible = false;
    b.Column(QStringLiteral("SUM_NOTE"), QStringLiteral("备注"), "C", "T");
    b.Column(QStringLiteral("CREATE_NAME"), QStringLiteral("建档人员"), "C", "T");
    b.Column(QStringLiteral("CREATE_DATE"), QStringLiteral("建档日期"), "D", "D");
    return list;
}

QString SettlementSelectList(const std::vector<TLayoutRow>& HeaderRows) {
    static const QStringList stored = {
        "SUM_RECORD_ID",         "SUM_DATE",           "BILL_SELL_COST_MONEY",   "BILL_SELL_MONEY",
        "BILL_SELL_KICKBACK_MONEY", "BILL_SELL_SHOULD_MONEY", "BILL_SELL_PAY_MONEY", "BILL_SELL_OWE_MONEY",
        "BILL_SELL_PAPER_NUMBER", "BILL_PAY_PAPER_NUMBER", "BILL_OWE_PAPER_NUMBER", "SUM_NOTE",
        "CREATE_NAME",           "CREATE_DATE"};
    QStringList order = {stored[0], stored[1]};
    for (const TLayoutRow& row : HeaderRows)
        if (stored.contains(row.FieldName) && !order.contains(row.FieldName))
            order << row.FieldName;
    for (const QString& name : stored)
        if (!order.contains(name))
            order << name;
    return order.join(QLatin1Char(','));
}

QString SettlementFallbackOrder(bool DateSortDescending) {
    return DateSortDescending ? QStringLiteral(" ORDER BY SUM_DATE DESC,SUM_RECORD_ID")
                              : QStringLiteral(" ORDER BY SUM_RECORD_ID,SUM_DATE");
}

TExcelFieldArray SettlementExcelFields(const TPrintFieldsArray& PrintFields) {
    TExcelFieldArray fields;
    for (const TPrintFields& f : PrintFields)
        if (!f.FieldName.isEmpty())
            fields.push_back({f.FieldName, f.Caption});
    return fields;
}
