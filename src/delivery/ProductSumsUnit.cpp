/*
 * Builds sums per product over the settled delivery lines of one year. One group of functions
 * writes SQL text: the join of the year's line and master tables, the select list over it, and a
 * probe. ResetSumColumns builds the matching grid, find, print and sort entries from the layout
 * rows. The two halves meet only through field names, so an alias in the select list has to change
 * together with ProductSumFields and SummedValues. The join text ends inside an open WHERE, which
 * is why the statement and the probe continue it with AND.
 */
#include "ProductSumsUnit.h"

#include "SendDududListUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "YearTablesUnit.h"

namespace {

const QString PlaceholderJoin = QStringLiteral(
    " KV_YEAR_SELL_DETAIL_TABLE A,KV_YEAR_SELL_MASTER_TABLE B WHERE A.BILL_RECORD_ID = B.BILL_RECORD_ID ");

// A summed line value and the stored line column a find on it selects by.
const std::pair<const char*, const char*> SummedValues[] = {
    {"NDETAIL_SELL_NUMBER", "DETAIL_SELL_NUMBER"},
    {"NDETAIL_SELL_MONEY", "DETAIL_SELL_MONEY"},
    {"NDETAIL_SELL_KICKBACK_MONEY", "DETAIL_SEKICKBACK_MONEY"},
    {"NDETAIL_SELL_SHOULD_MONEY", "DETAIL_SELL_SHOULD_MONEY"},
    {"NDETAIL_SELL_PAPER_NUMBER", "DETAIL_SELL_PAPER_NUMBER"},
};

// The summed names are aliases of SUM expressions, which a WHERE cannot use, so a find has to name
// the stored line column: NDETAIL_SELL_MONEY gives DETAIL_SELL_MONEY. Other fields give an empty
// text, which ResetSumColumns takes as "no separate find entry".
QString StoredColumnOf(const QString& Field) {
    for (const auto& [summed, stored] : SummedValues)
        if (Field == QLatin1String(summed))
            return QString::fromLatin1(stored);
    return {};
}

bool IsMoneyColumn(const QString& Field) {
    return Field == QLatin1String("NDETAIL_SELL_MONEY") || Field == QLatin1String("NDETAIL_SELL_KICKBACK_MONEY") ||
           Field == QLatin1String("NDETAIL_SELL_SHOULD_MONEY");
}

void MakeMoney(TFieldsData& Entry) {
    Entry.Money = true;
    Entry.Digits = 11;
    Entry.DisplayWidth = 21;
}

// Of the header captions only the bill number, the bill date and the six bill texts are kept.
void KeepBillFieldCaption(const QString& Field, const QString& Caption) {
    if (Field == QLatin1String("BILL_ID") || Field == QLatin1String("BILL_DATE") ||
        Field.startsWith(QLatin1String("BILL_TEXT_FIELD")))
        SetSellHeaderCaption(Field, Caption);
}

// Starts a column hidden and optional; ResetSumColumns later shows the line columns it wants.
// Names with NBILL_ or MONEY lose their find type here, whatever the layout row says.
TFieldsData LayoutEntry(const TLayoutRow& Row, const char* Alias) {
    TFieldsData entry;
    entry.FieldName = Row.FieldName;
    entry.Caption = Row.Caption;
    entry.DisplayWidth = Row.DisplayWidth;
    GetFieldTypeCode(Row.FieldType, entry.DataType);
    entry.FindType = Row.FindType;
    if (Row.FieldName.contains(QLatin1String("NBILL_")) || Row.FieldName.contains(QLatin1String("MONEY")))
        entry.FindType.clear();
    entry.TableAlias = QString::fromLatin1(Alias);
    entry.Required = false;
    entry.Visible = false;
    return entry;
}

TFieldsData Plain(const char* Field, const char* Caption, const char* Type, const char* Find, const char* Alias,
                  bool Visible) {
    TFieldsData entry;
    entry.FieldName = QString::fromLatin1(Field);
    entry.Caption = QString::fromUtf8(Caption);
    entry.DataType = QString::fromLatin1(Type);
    entry.FindType = QString::fromLatin1(Find);
    entry.TableAlias = QString::fromLatin1(Alias);
    entry.Visible = Visible;
    return entry;
}

}  // namespace

// YearTableNames puts the master table first, so index 1 becomes A (lines) and index 0 becomes B
// (bills). The select list, sort keys and find entries rely on these two aliases.
QString ProductSumYearJoin(const QString& Year) {
    const QStringList tables = YearTableNames(Year);
    if (tables.isEmpty())
        return PlaceholderJoin;
    return QStringLiteral(" %1 A,%2 B WHERE A.BILL_RECORD_ID = B.BILL_RECORD_ID ").arg(tables[1], tables[0]);
}

bool IsPlaceholderYearJoin(const QString& Join) { return Join == PlaceholderJoin; }

// Cost is worked out per line before summing: price 3 times number 10 gives cost 30, and with 50
// due the gain is 20. Columns written without an alias must exist in only one of the joined
// tables, or the statement becomes ambiguous.
QString ProductSumSelectList() {
    static const QString list = QStringLiteral(
        "SELECT A.ENDPRODUCT_ID,A.ENDPRODUCT_NAME,"
        "SUM((A.DETAIL_SELL_COST_PRICE * A.DETAIL_SELL_NUMBER)) AS DETAIL_SELL_COST_MONEY,"
        "SUM((DETAIL_SELL_SHOULD_MONEY - (A.DETAIL_SELL_COST_PRICE * A.DETAIL_SELL_NUMBER))) AS DETAIL_SELL_GAIN_MONEY,"
        "SUM(DETAIL_SELL_NUMBER) AS NDETAIL_SELL_NUMBER,"
        "SUM(DETAIL_SELL_MONEY) AS NDETAIL_SELL_MONEY,"
        "SUM(DETAIL_SEKICKBACK_MONEY) AS NDETAIL_SELL_KICKBACK_MONEY,"
        "SUM(DETAIL_SELL_SHOULD_MONEY) AS NDETAIL_SELL_SHOULD_MONEY,"
        "SUM(DETAIL_SELL_PAPER_NUMBER) AS NDETAIL_SELL_PAPER_NUMBER,"
        "SUM(SELL_NUMBER_FIELD1) AS SELL_NUMBER_FIELD1,"
        "SUM(SELL_NUMBER_FIELD2) AS SELL_NUMBER_FIELD2");
    return list;
}

// The caller still has to add ProductSumGroupBy before an order, since two plain columns stand
// beside the sums. Conditions is appended without brackets, so one with a top-level OR must bring
// its own.
QString ProductSumStatement(const QString& Join, const QString& Conditions) {
    QString sql = ProductSumSelectList() + QStringLiteral(" FROM ") + Join;
    if (!Conditions.isEmpty())
        sql += QStringLiteral(" AND ") + Conditions;
    return sql;
}

// MAX without GROUP BY yields one row even when no bill matches, so the value tells nothing; what
// counts is whether the statement runs.
QString ProductSumProbe(const QString& Join) {
    return QStringLiteral("SELECT MAX(A.BILL_RECORD_ID) FROM ") + Join + QStringLiteral(" AND A.BILL_RECORD_ID = '0'");
}

const QStringList& ProductSumFields() {
    static const QStringList fields = {
        "ENDPRODUCT_ID",      "ENDPRODUCT_NAME",         "NDETAIL_SELL_NUMBER",
        "NDETAIL_SELL_MONEY", "NDETAIL_SELL_KICKBACK_MONEY", "NDETAIL_SELL_SHOULD_MONEY",
        "NDETAIL_SELL_PAPER_NUMBER", "SELL_NUMBER_FIELD1", "SELL_NUMBER_FIELD2",
        "DETAIL_SELL_COST_MONEY", "DETAIL_SELL_GAIN_MONEY"};
    return fields;
}

// Without line rows the header rows are ignored too, and just the bill type entry is filled.
// Otherwise the order is header entries, line entries with their find entries, cost and gain, then
// the six bill stamps.
TProductSumColumns ResetSumColumns(const std::vector<TLayoutRow>& LineRows, const std::vector<TLayoutRow>& HeaderRows,
                                   bool Manage, bool FinancialFormat, bool DateSortDescending) {
    TProductSumColumns result;
    TFieldsDataArray& columns = result.Columns;
    const auto print = [&result](const TFieldsData& entry) {
        result.PrintFields.push_back({entry.FieldName, entry.Caption, QStringLiteral("D"), true, true});
    };
    // Slot 0 stays a blank entry, so real columns start at index 1; PrintFields has no such blank.
    columns.push_back(TFieldsData{});
    TFieldsData type = Plain("BILL_TYPE", "单据类别", "C", "B", "", false);
    type.DisplayWidth = 8;
    type.FindParam = QStringLiteral("送水单;退货单");
    columns.push_back(type);

    if (!LineRows.empty()) {
        for (const TLayoutRow& row : HeaderRows) {
            TFieldsData entry = LayoutEntry(row, "B");
            FindRegionByName(entry);
            columns.push_back(entry);
            KeepBillFieldCaption(row.FieldName, row.Caption);
        }
        for (const TLayoutRow& row : LineRows) {
            TFieldsData entry = LayoutEntry(row, "A");
            KeepLineFieldCaption(row.FieldName, row.Caption);
            const QString& name = row.FieldName;
            // SortCaptions and SortKeys grow together, so the same index names one sort choice.
            // Only names containing _DATE can get DESC.
            if (row.OrderType == QStringLiteral("是")) {
                result.SortCaptions << row.Caption;
                const bool descending = DateSortDescending && name.contains(QLatin1String("_DATE"));
                result.SortKeys << QStringLiteral("A.") + name + (descending ? QStringLiteral(" DESC") : QString());
            }
            if (name == QLatin1String("DETAIL_RECORD_ID"))
                entry.FindType.clear();
            // Record ids and unit prices are numeric, but adding them up means nothing, so they
            // get no sum footer.
            const bool summed = entry.DataType == QLatin1String("N") && name != QLatin1String("DETAIL_RECORD_ID") &&
                                !name.contains(QLatin1String("PRICE"));
            entry.Footer = summed ? QStringLiteral("@Sum") : QString();
            if (summed)
                entry.Visible = true;
            // Runs after the sum rule so that its footers win: the total's label under the id and
            // a count under the name.
            if (name == QLatin1String("ENDPRODUCT_ID") || name == QLatin1String("ENDPRODUCT_NAME")) {
                entry.Footer = name == QLatin1String("ENDPRODUCT_ID") ? QStringLiteral("合计") : QStringLiteral("@Count");
                entry.Visible = true;
                entry.FindType = QStringLiteral("T");
            }
            if (FinancialFormat && IsMoneyColumn(name)) {
                MakeMoney(entry);
                entry.Footer = QStringLiteral("@Sum");
                entry.Visible = true;
            }
            const QString stored = StoredColumnOf(name);
            // The find moves from the sum to a hidden entry on the stored column, under the same
            // caption and data type. This also covers the two number sums, which LayoutEntry
            // leaves with their find type.
            if (!stored.isEmpty())
                entry.FindType.clear();
            if (summed || entry.Visible)
                print(entry);
            columns.push_back(entry);
            if (!stored.isEmpty()) {
                TFieldsData find = Plain("", "", "", "T", "A", false);
                find.FieldName = stored;
                find.Caption = row.Caption;
                find.DataType = entry.DataType;
                columns.push_back(find);
            }
        }
        // These two exist only as expressions in the select list, so they have no layout row, no
        // table alias and no find type.
        for (const auto& [field, caption] : {std::pair{"DETAIL_SELL_COST_MONEY", "成本金额"},
                                             std::pair{"DETAIL_SELL_GAIN_MONEY", "利润金额"}}) {
            TFieldsData entry = Plain(field, caption, "N", "", "", true);
            entry.Footer = QStringLiteral("@Sum");
            if (Manage)
                MakeMoney(entry);
            columns.push_back(entry);
            print(entry);
        }
        columns.push_back(Plain("VERIFY_NAME", "审核人员", "C", "T", "B", true));
        columns.push_back(Plain("VERIFY_DATE", "审核日期", "D", "D", "B", true));
        columns.push_back(Plain("CREATE_NAME", "建档人员", "C", "T", "B", true));
        columns.push_back(Plain("CREATE_DATE", "建档日期", "D", "D", "B", true));
        columns.push_back(Plain("EDIT_NAME", "修改人员", "C", "T", "B", true));
        columns.push_back(Plain("EDIT_DATE", "修改日期", "D", "D", "B", true));
    }
    // Pads with blank entries or cuts off the surplus. With 20 header rows and 15 line rows, 5 of
    // them summed values, 2+20+15+5+2+6 gives 50 entries and 46 blanks.
    columns.resize(SumEntryCount);
    result.PrintFields.resize(SumEntryCount);
    return result;
}
