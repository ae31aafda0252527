/*
 * Supplies the rules and texts behind the supplier debt ledger: its fields and write statements,
 * its column data, the list and drill-down queries, the seed rows for four field layouts, and the
 * tests and sums used when a row is saved. The functions keep no state of their own beyond
 * constant tables, but the column data and drill-down titles read the shared supplier captions,
 * which must be filled beforehand. In the SQL, alias B is the supplier table and alias A the
 * ledger, payment or bill table; each added condition has to keep to these aliases.
 */
#include "ProviderMoneyMonthRulesUnit.h"

#include <QDate>

#include "CodeTreeFunUnit.h"
#include "DataSetUnit.h"
#include "FieldsUnit.h"
#include "KeyedStatementsUnit.h"
#include "LedgerPeriodUnit.h"
#include "MoneyFunUnit.h"
#include "NumberLengthsUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "SharedState.h"

namespace {
const QString Table = QStringLiteral("KV_STOCK_MONEY_MONTH_TABLE");
// A ledger row is identified by month and supplier together. PayablesChecks tests the same pair,
// so a change of key has to be made in both places.
const QStringList KeyColumns = {QStringLiteral("MONEY_MONTH"), QStringLiteral("PROVIDER_RECORD_ID")};
// The columns that are written back. Supplier number, supplier name and region are bound as fields
// of the list but are absent here, so saving a ledger row leaves them alone.
const QStringList RowColumns = {
    QStringLiteral("MONEY_MONTH"),       QStringLiteral("PROVIDER_RECORD_ID"), QStringLiteral("STATUS"),
    QStringLiteral("MONEY_START_DATE"),  QStringLiteral("MONEY_END_DATE"),     QStringLiteral("STOCK_PRIOR_MONEY"),
    QStringLiteral("STOCK_OUT_MONEY"),   QStringLiteral("STOCK_INTO_MONEY"),   QStringLiteral("STOCK_TODAY_MONEY"),
    QStringLiteral("NOTE"),              QStringLiteral("EDIT_NAME"),          QStringLiteral("EDIT_DATE"),
    QStringLiteral("CREATE_NAME"),       QStringLiteral("CREATE_DATE"),        QStringLiteral("VERIFY_NAME"),
    QStringLiteral("VERIFY_DATE")};
// Built from KeyColumns when the program starts. Constants in one source file are set up from top
// to bottom, so KeyColumns must stay above this line.
const QStringList StatusColumns = KeyColumns + QStringList{QStringLiteral("STATUS"), QStringLiteral("VERIFY_NAME"),
                                                           QStringLiteral("VERIFY_DATE")};

TLayoutRow Row(int Order, const char* Name, const char* Caption, const char* Type, const char* Find, int Width,
               int DisplayWidth, bool Key = false) {
    return PurchaseLayoutRow(Order, Name, Caption, Type, Find, Width, DisplayWidth, Key);
}

// Turns a stored date into title text: "2024-03-05 00:00:00" is cut to "2024-03-05" and becomes
// "2024年03月05日". An empty or unreadable date gives an empty text, so the title still forms, with
// nothing on that side of the dashes.
QString TitleDate(const QString& Iso) {
    const QDate d = QDate::fromString(Iso.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("yyyy'年'MM'月'dd'日'")) : QString();
}

// Builds the query for the verified records of one supplier within the row's period. Head must end
// with a bare table name, because the text added next begins with its alias A. Head and DateColumn
// go into the SQL as they stand and are therefore fixed texts from the callers; the values of the
// row travel as parameters. The parameter Row hides the layout helper of the same name inside this
// function.
TPayablesDrillDown DrillDown(const TPayablesRowRange& Row, const QString& Head, const QString& DateColumn) {
    TPayablesDrillDown d;
    d.BaseSQL = Head + QStringLiteral(" A,KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID AND "
                                      "A.PROVIDER_RECORD_ID = :PROVIDER_RECORD_ID AND A.STATUS = '已审核' AND ") +
                DateColumn + QStringLiteral(" >= :START_DATE AND ") + DateColumn + QStringLiteral(" <= :END_DATE");
    // The first ten characters keep the date and drop a time part. Both limits are included: a
    // period from 2024-03-01 to 2024-03-31 takes records dated on either of those days.
    d.Params = {{QStringLiteral("PROVIDER_RECORD_ID"), Variant(Row.ProviderRecordID)},
                {QStringLiteral("START_DATE"), Variant(Row.StartDate.left(10))},
                {QStringLiteral("END_DATE"), Variant(Row.EndDate.left(10))}};
    // With the captions "厂商编号" and "厂商名称", supplier P01 named X and March 2024, the title reads
    // "厂商编号:P01  厂商名称:X  日期范围:2024年03月01日--2024年03月31日".
    d.Title = ProviderIDCaption + QLatin1Char(':') + Row.ProviderID + QStringLiteral("  ") + ProviderNameCaption +
              QLatin1Char(':') + Row.ProviderName + QStringLiteral("  日期范围:") + TitleDate(Row.StartDate) +
              QStringLiteral("--") + TitleDate(Row.EndDate);
    return d;
}
}  // namespace

// Declares the fields that the list statement has to return, under exactly these names. Size is
// the text length and is 0 for dates and amounts.
void BindPayablesFields(TDataSet* Query) {
    const struct {
        const char* Name;
        TFieldType Type;
        int Size;
    } fields[] = {
        {"STATUS", ftString, 10},           {"MONEY_MONTH", ftString, 20},       {"PROVIDER_ID", ftString, 20},
        {"PROVIDER_NAME", ftString, 50},    {"MONEY_START_DATE", ftDate, 0},     {"MONEY_END_DATE", ftDate, 0},
        {"STOCK_PRIOR_MONEY", ftFloat, 0},  {"STOCK_OUT_MONEY", ftFloat, 0},     {"STOCK_INTO_MONEY", ftFloat, 0},
        {"STOCK_TODAY_MONEY", ftFloat, 0},  {"NOTE", ftString, 160},             {"EDIT_NAME", ftString, 20},
        {"EDIT_DATE", ftDate, 0},           {"CREATE_NAME", ftString, 20},       {"CREATE_DATE", ftDate, 0},
        {"VERIFY_NAME", ftString, 20},      {"VERIFY_DATE", ftDate, 0},          {"PROVIDER_RECORD_ID", ftString, 16},
        {"PROVIDER_REGION_ID", ftString, 16},
    };
    for (const auto& f : fields)
        Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size);
}

// The second set covers the keys, the status and who verified the row and when, so verifying a row
// cannot overwrite its amounts or notes.
void SetPayablesStatements(TUpdateSQL* Rows, TUpdateSQL* Status) {
    SetKeyedStatements(Rows, Table, RowColumns, KeyColumns);
    SetKeyedStatements(Status, Table, StatusColumns, KeyColumns, false);
}

// Starts by clearing the arrays, so it can be called again with another FinancialFormat without
// doubling the columns. Captions are copied at this point; a later change of the shared captions
// shows only after another call.
void BuildPayablesArrays(TListFieldArrays& Arrays, bool FinancialFormat) {
    Arrays.Clear();
    const struct {
        const char* Field;
        const QString* Caption;  // a caption global, or null for Text
        const char* Text;
        const char* Type;
        bool Required;
        const char* Find;
        const char* Alias;
        const char* Footer;
    } entries[] = {
        {"STATUS", nullptr, "状态", "C", false, "B", "A", "合计:"},
        {"MONEY_MONTH", nullptr, "台账年月", "C", true, "T", "A", "@Count"},
        {"PROVIDER_ID", &ProviderIDCaption, "", "C", true, "T", "B", ""},
        {"PROVIDER_NAME", &ProviderNameCaption, "", "C", true, "T", "B", ""},
        {"MONEY_START_DATE", nullptr, "起始日期", "D", true, "D", "A", ""},
        {"MONEY_END_DATE", nullptr, "终止日期", "D", true, "D", "A", ""},
        {"STOCK_PRIOR_MONEY", nullptr, "前月结转", "N", true, "T", "A", "@Sum"},
        {"STOCK_OUT_MONEY", nullptr, "本月付款", "N", true, "T", "A", "@Sum"},
        {"STOCK_INTO_MONEY", nullptr, "本月采购", "N", true, "T", "A", "@Sum"},
        {"STOCK_TODAY_MONEY", nullptr, "本月结存", "N", true, "T", "A", "@Sum"},
        {"NOTE", nullptr, "备注", "C", false, "T", "A", ""},
        {"VERIFY_NAME", nullptr, "审核人员", "C", false, "T", "A", ""},
        {"VERIFY_DATE", nullptr, "审核日期", "D", false, "D", "A", ""},
        {"CREATE_NAME", nullptr, "建档人员", "C", false, "T", "A", ""},
        {"CREATE_DATE", nullptr, "建档日期", "D", false, "D", "A", ""},
        {"EDIT_NAME", nullptr, "修改人员", "C", false, "T", "A", ""},
        {"EDIT_DATE", nullptr, "修改日期", "D", false, "D", "A", ""},
    };
    for (const auto& e : entries) {
        const QString field = QString::fromLatin1(e.Field);
        // Captions and footers hold Chinese text and must be read as UTF-8. Field names, types and
        // aliases are plain ASCII, so Latin-1 is enough for them.
        const QString caption = e.Caption ? *e.Caption : QString::fromUtf8(e.Text);
        TFieldsData& entry = Arrays.AddColumn(field, caption, QLatin1String(e.Type), true, e.Required, true);
        entry.FindType = QLatin1String(e.Find);
        entry.TableAlias = QLatin1String(e.Alias);
        entry.Footer = QString::fromUtf8(e.Footer);
        // Status is searched by choosing from a list, whose entries are separated by a semicolon.
        // The first one has to equal the text that DrillDown compares STATUS with.
        if (field == QLatin1String("STATUS"))
            entry.FindParam = QStringLiteral("已审核;未审核");
        // The test looks at the end of the name, so it catches the four amounts, such as
        // STOCK_PRIOR_MONEY, but not MONEY_MONTH or MONEY_START_DATE, which only begin with the
        // word.
        if (FinancialFormat && field.endsWith(QLatin1String("_MONEY"))) {
            entry.Money = true;
            entry.Digits = 12;
            entry.DisplayWidth = 21;
        }
    }
    // Added outside the table above, so the region code gets no find type, alias or footer from
    // the loop, and its field name serves as its caption.
    Arrays.AddColumn(QStringLiteral("PROVIDER_REGION_ID"), QStringLiteral("PROVIDER_REGION_ID"), QStringLiteral("C"),
                     false, false, false);
    // Runs after the last AddColumn, so that no print entry is left without the data set name.
    for (TPrintFields& p : Arrays.Print)
        p.DataSetName = QStringLiteral("D");
}

// Describes the test against a second row for the same month and supplier. SqlPrefix ends in WHERE
// and selects nothing by itself; the two pairs name the columns to compare. A month may occur for
// many suppliers and a supplier in many months, but the same pair only once.
TCheckDataArray PayablesChecks() {
    TCheckData check;
    check.Pairs[0] = {QStringLiteral("MONEY_MONTH"), QStringLiteral("MONEY_MONTH"), QString(), QString(),
                      QStringLiteral("C")};
    check.Pairs[1] = {QStringLiteral("PROVIDER_RECORD_ID"), QStringLiteral("PROVIDER_RECORD_ID"), QString(), QString(),
                      QStringLiteral("C")};
    check.SqlPrefix = QStringLiteral("SELECT MONEY_MONTH FROM KV_STOCK_MONEY_MONTH_TABLE WHERE ");
    check.TriggerField = QStringLiteral("MONEY_MONTH");
    check.Message = QStringLiteral("有该台帐年月、该厂商的台帐记录重复");
    check.IsDuplicateCheck = true;
    return {check};
}

// User and date are taken from the arguments when the list is built, so the caller must have both
// ready by then.
TInsertDataArray PayablesInsertItems(const QString& UserName, const QString& WorkDate) {
    return {FixedInsertValue("STATUS", LedgerOpenStatus), FixedInsertValue("CREATE_NAME", UserName),
            FixedInsertValue("CREATE_DATE", WorkDate)};
}

// Touches neither the status nor the creation columns, so editing a row keeps the record of who
// created it.
TEditDataArray PayablesEditStamps(const QString& UserName, const QString& WorkDate) {
    return {{QStringLiteral("EDIT_NAME"), QString(), UserName}, {QStringLiteral("EDIT_DATE"), QString(), WorkDate}};
}

// Returns no condition when nothing has been loaded yet, when the two codes are equal, or when the
// root is selected. With "G001" loaded and a child selected at Level 1, the result limits the
// supplier table B to that child's region; with the child loaded and the root selected, Level is 0
// and the region limit is gone.
QString PayablesRegionFilter(const QString& LoadedCode, const QString& SelectedCode, int Level) {
    if (LoadedCode.isEmpty() || LoadedCode == SelectedCode || Level <= 0)
        return QString();
    QString filter;
    BuildProviderRegionFilter(SelectedCode, Level, QStringLiteral("B"), filter);
    return filter;
}

// Each part is joined with AND, so PayablesBaseSql must already contain a WHERE clause, and the
// sort order has to come last. With both arguments empty, the result is just the base statement
// and the order.
QString PayablesListStatement(const QString& FindCondition, const QString& RegionFilter) {
    QString sql = PayablesBaseSql;
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    if (!RegionFilter.isEmpty())
        sql += QStringLiteral(" AND ") + RegionFilter;
    return sql + PayablesOrder;
}

// Payments are placed in the period by their payment date.
TPayablesDrillDown PaymentDetailsDrillDown(const TPayablesRowRange& Row) {
    return DrillDown(Row, QStringLiteral("SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME FROM KV_STOCK_PAY_MONEY_TABLE"),
                     QStringLiteral("A.STOCK_PAY_DATE"));
}

// Bills are placed in the period by their bill date. The query returns bill headers only, not
// their lines.
TPayablesDrillDown PurchaseBillsDrillDown(const TPayablesRowRange& Row) {
    return DrillDown(Row, QStringLiteral("SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME FROM KV_STOCK_MASTER_TABLE"),
                     QStringLiteral("A.BILL_DATE"));
}

// The rows are made on the first call and kept, so callers may hold the reference. The first
// number is the position and may leave gaps: 4 is not used here, and the note stands at 21, behind
// the rest.
const std::vector<TLayoutRow>& PayablesPaymentLayoutRows() {
    static const std::vector<TLayoutRow> rows = {
        Row(1, "STOCK_PAY_ID", "付款编号", "String", "T", 20, 13),
        Row(2, "STOCK_PAY_DATE", "付款日期", "Date", "D", 17, 17),
        Row(3, "STOCK_PAY_TEXT_FIELD1", "摘要", "String", "DT", 50, 30),
        Row(5, "STOCK_PAY_MONEY", "付款金额", "Float", "T", 0, 10),
        Row(6, "STOCK_PAY_EMPLOYEE_NAME", "经办人员", "String", "DT", 20, 20),
        Row(21, "STOCK_PAY_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    return rows;
}

const std::vector<TLayoutRow>& PayablesMasterLayoutRows() {
    static const std::vector<TLayoutRow> rows = {
        Row(1, "BILL_ID", "单据编号", "String", "T", 20, StockBillNumberLength()),
        Row(2, "BILL_DATE", "单据日期", "Date", "D", 0, 10),
        Row(3, "PROVIDER_NAME", "厂商名称", "String", "DT", 20, 20),
        Row(5, "BILL_EMPLOYEE_NAME", "经办人员", "String", "DT", 20, 10),
        Row(21, "BILL_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    return rows;
}

// As in the other layout lists, String rows have a length in the sixth argument, while Float rows
// have 0 there.
const std::vector<TLayoutRow>& PayablesDetailLayoutRows() {
    static const std::vector<TLayoutRow> rows = {
        Row(1, "DETAIL_RECORD_ID", "序号", "Float", "T", 0, 5),
        Row(2, "ENDPRODUCT_ID", "产品编号", "String", "DT", 50, 20),
        Row(3, "ENDPRODUCT_NAME", "产品名称", "String", "DT", 50, 20),
        Row(4, "ENDPRODUCT_STANDARD", "产品规格", "String", "DT", 30, 20),
        Row(5, "ENDPRODUCT_UNIT", "单位", "String", "DT", 10, 4),
        Row(6, "NDETAIL_STOCK_NUMBER", "产品数量", "Float", "T", 0, 10),
        Row(7, "DETAIL_STOCK_PRICE", "产品单价", "Float", "T", 0, 10),
        Row(8, "NDETAIL_STOCK_MONEY", "产品金额", "Float", "T", 0, 10),
        Row(9, "NDETAIL_STOCK_KICKBACK_MONEY", "优惠金额", "Float", "T", 0, 10),
        Row(10, "NDETAIL_STOCK_SHOULD_MONEY", "实售金额", "Float", "T", 0, 10),
        Row(11, "DETAIL_STOCK_TAX_RATE", "税率", "Float", "T", 0, 10),
        Row(12, "NDETAIL_STOCK_TAX_MONEY", "纳税金额", "Float", "T", 0, 10),
        Row(13, "NDETAIL_STOCK_TAX_SHOULD_MONEY", "应付金额", "Float", "T", 0, 10),
        Row(21, "STOCK_NOTE", "备注", "String", "T", 160, 80),
    };
    return rows;
}

// When the provider layout is seeded from these rows, GetProviderFieldCaption finds its two
// captions here. Their texts for PROVIDER_ID and PROVIDER_NAME match BuiltInProviderCaption, so
// the headings are the same either way.
const std::vector<TLayoutRow>& PayablesProviderLayoutRows() {
    static const std::vector<TLayoutRow> rows = {
        Row(1, "PROVIDER_ID", "厂商编号", "String", "T", 20, 13, true),
        Row(2, "PROVIDER_NAME", "厂商名称", "String", "T", 50, 30, true),
        Row(3, "PROVIDER_REGION_NAME", "厂商区域", "String", "T", 20, 20),
        Row(4, "PROVIDER_RELATION_NAME", "联系人员", "String", "T", 20, 20),
        Row(5, "PROVIDER_PHONE", "联系电话", "String", "T", 60, 20),
        Row(6, "PROVIDER_TEXT_FIELD4", "邮编", "String", "T", 50, 10),
        Row(7, "PROVIDER_TEXT_FIELD1", "厂商类别", "String", "DT", 50, 20, true),
        Row(8, "PROVIDER_EMPLOYEE_NAME", "主管员工", "String", "DT", 20, 20, true),
        Row(21, "PROVIDER_ADD", "厂商地址", "String", "DT", 120, 60, true),
        Row(22, "PROVIDER_STOCK_NUMBER", "采购次数", "Float", "T", 0, 10),
        Row(23, "PROVIDER_STOCK_MONEY", "采购金额", "Float", "T", 0, 10),
        Row(24, "PROVIDER_PAY_MONEY", "已付金额", "Float", "T", 0, 10),
        Row(25, "PROVIDER_OWE_MONEY", "未付金额", "Float", "T", 0, 10),
        Row(26, "PROVIDER_TEXT_NOTE", "厂商备注", "String", "T", 160, 80),
    };
    return rows;
}

// Used when the provider layout is not open or has no rows. The name must match exactly, including
// case; an unknown name gives an empty text, which the caller has to replace.
QString BuiltInProviderCaption(const QString& FieldName) {
    static const std::pair<const char*, const char*> captions[] = {
        {"PROVIDER_ID", "厂商编号"},           {"PROVIDER_NAME", "厂商名称"},   {"PROVIDER_REGION_NAME", "厂商区域"},
        {"TEXT_FIELD1", "厂商类别"},           {"DATE_FIELD1", "投诉日期"},     {"PROVIDER_PHONE", "联系电话"},
        {"PROVIDER_RELATION_NAME", "联系人员"}, {"TEXT_FIELD4", "邮编"},         {"PROVIDER_ADD", "厂商地址"},
        {"TEXT_NOTE", "备注"},
    };
    for (const auto& [name, caption] : captions)
        if (FieldName == QLatin1String(name))
            return QString::fromUtf8(caption);
    return QString();
}

// Works out what is still owed at the end of the month: purchases add to the balance carried over
// and payments reduce it. With 1000 carried over, 500 bought and 300 paid, the sum is 1200; with
// 100, 0 and 150 it is -50, which means more was paid than owed. Into comes before Out here,
// whereas the ledger columns list Out first, so mixing up the two arguments reverses the sign of
// both.
QString PayablesClosingText(const QString& Prior, const QString& Into, const QString& Out) {
    QString text;
    RoundByRule(2, QString(), text, MoneyTextToFloat(Prior) + MoneyTextToFloat(Into) - MoneyTextToFloat(Out));
    return text;
}

// Returns the first reason not to save, together with the input to go to, so the order of the
// tests is the order in which the user meets the messages. Typed values are trimmed first, so
// blanks alone count as missing. A default result means that nothing was refused.
TPayablesSaveRefusal PayablesSaveRefusal(const TPayablesSaveInput& Input) {
    if (Input.Month.trimmed().isEmpty())
        return {QStringLiteral("台帐年月必须输入"), TPayablesFocus::Month};
    if (Input.StartDate.trimmed().isEmpty())
        return {QStringLiteral("起始日期必须输入"), TPayablesFocus::StartDate};
    if (Input.EndDate.trimmed().isEmpty())
        return {QStringLiteral("终止日期必须输入"), TPayablesFocus::EndDate};
    if (Input.ProviderRecordID.isEmpty())
        return {QStringLiteral("必须选择一个厂商"), TPayablesFocus::None};
    // The root code G001 stands for the whole tree and not for a region of its own, so it is
    // refused just like an empty one.
    if (Input.RegionID.isEmpty() || Input.RegionID == QLatin1String("G001"))
        return {QStringLiteral("必须选择厂商区域"), TPayablesFocus::None};
    return {};
}

// Joins the parts that are present with two spaces and puts no separator at the start. "East",
// "P01" and an empty name give "East  P01"; an empty path with "P01" and "X" gives "P01  X".
QString PayablesProviderTitle(const QString& RegionPath, const QString& ProviderID, const QString& ProviderName) {
    QString title = RegionPath;
    for (const QString& part : {ProviderID, ProviderName})
        if (!part.isEmpty())
            title = title.isEmpty() ? part : title + QStringLiteral("  ") + part;
    return title;
}
