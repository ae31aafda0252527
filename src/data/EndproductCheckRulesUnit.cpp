/*
 * Describes the stocktaking list, builds its SQL and applies or takes back a record's effect on
 * stock. The array from EndproductCheckColumns also feeds the print fields, so captions agree in
 * both. The two text functions work out figures from their arguments; NewestCheckRefusal reads the
 * database and SetEndproductCheckStatus writes it. The latter does not ask NewestCheckRefusal, so
 * a caller who needs that rule kept must ask first.
 */
#include "EndproductCheckRulesUnit.h"

#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "ProductsArraysUnit.h"
#include "QueryUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

QString CaptionOr(const QString& Caption, const char* Fallback) {
    return Caption.isEmpty() ? QString::fromUtf8(Fallback) : Caption;
}

TFieldsData Column(const char* Name, const QString& Caption, const char* DataType, const char* FindType,
                   const char* Footer, bool Visible) {
    TFieldsData d = ProductColumn(Name, "", false, DataType, FindType);
    d.Caption = Caption;
    d.Footer = QString::fromUtf8(Footer);
    d.Visible = Visible;
    return d;
}

TFieldsData Column(const char* Name, const char* Caption, const char* DataType, const char* FindType,
                   const char* Footer, bool Visible) {
    return Column(Name, QString::fromUtf8(Caption), DataType, FindType, Footer, Visible);
}

}  // namespace

TFieldsDataArray EndproductCheckColumns(bool Financial) {
    // The code below addresses columns 0, 1 and 12 (STATUS, ENDPRODUCT_CHECK_ID and CHECK_MONEY)
    // by position. A column inserted before CHECK_MONEY shifts it, and the indexes must move
    // along.
    TFieldsDataArray a = {
        Column("STATUS", "状态", "C", "B", "合计:", true),
        Column("ENDPRODUCT_CHECK_ID", "盘点编号", "C", "T", "@Count", true),
        Column("CHECK_DATE_TIME", "盘点时间", "C", "", "", true),
        Column("CHECK_DATE", "盘点日期", "D", "D", "", false),
        Column("ENDPRODUCT_TYPE_NAME", "产品类别", "C", "", "", false),
        Column("ENDPRODUCT_ID", CaptionOr(EndproductIDCaption, "产品编号"), "C", "", "", false),
        Column("ENDPRODUCT_NAME", CaptionOr(EndproductNameCaption, "产品名称"), "C", "", "", false),
        Column("ENDPRODUCT_UNIT", EndproductUnitCaption, "C", "", "", false),
        Column("BEHOVE_NUMBER", "应有数量", "N", "T", "@Sum", true),
        Column("FACT_NUMBER", "实有数量", "N", "T", "@Sum", true),
        Column("CHECK_NUMBER", "盈亏数量", "N", "T", "@Sum", true),
        Column("CHECK_PRICE", "产品单价", "N", "T", "", true),
        Column("CHECK_MONEY", "盈亏金额", "N", "T", "@Sum", true),
        Column("CHECK_EMPLOYEE_NAME", "盘点人员", "C", "DT", "", true),
        Column("NOTE", "备注", "C", "T", "", true),
        Column("CREATE_NAME", "建档人员", "C", "T", "", true),
        Column("CREATE_DATE", "建档日期", "D", "D", "", true),
        Column("EDIT_NAME", "修改人员", "C", "T", "", true),
        Column("EDIT_DATE", "修改日期", "D", "D", "", true),
        Column("VERIFY_NAME", "审核人员", "C", "T", "", true),
        Column("VERIFY_DATE", "审核日期", "D", "D", "", true),
        Column("ENDPRODUCT_TYPE_ID", "产品类别编号", "C", "", "", false),
        Column("CHECK_TIME", "盘点时间", "C", "", "", false),
    };
    // These search values have to match CheckStatusVerified and CheckStatusOpen, the texts that
    // the STATUS column is compared with and set to.
    a[0].FindParam = QStringLiteral("已审核;未审核");
    a[0].Required = a[1].Required = true;
    if (Financial) {
        a[12].Money = true;
        a[12].Digits = 11;
        a[12].DisplayWidth = 21;
    }
    return a;
}

TPrintFieldsArray EndproductCheckPrintFields() {
    TPrintFieldsArray fields;
    for (const TFieldsData& c : EndproductCheckColumns(false)) {
        // Hidden columns such as CHECK_DATE stay on offer; dropping these two leaves 21 of the 23
        // fields. CHECK_TIME has the same caption as CHECK_DATE_TIME, so offering both would show
        // one name twice.
        if (c.FieldName == QLatin1String("ENDPRODUCT_TYPE_ID") || c.FieldName == QLatin1String("CHECK_TIME")) continue;
        fields.push_back({c.FieldName, c.Caption, QStringLiteral("D"), true, true});
    }
    return fields;
}

// Captions and Fields pair up by index, so a new choice goes into both lists at the same place.
// DESC applies to a single ORDER BY term and is therefore repeated: the descending date choice
// reads "CHECK_DATE DESC,CHECK_TIME DESC,ENDPRODUCT_CHECK_ID DESC". The quantity and amount
// choices ignore Descending.
void EndproductCheckSortChoices(bool Descending, QStringList& Captions, QStringList& Fields) {
    const QString desc = Descending ? QStringLiteral(" DESC") : QString();
    Captions = {QStringLiteral("盘点编号"), QStringLiteral("盘点日期"), QStringLiteral("应有数量"),
                QStringLiteral("实有数量"), QStringLiteral("盈亏数量"), QStringLiteral("盈亏金额")};
    Fields = {QStringLiteral("ENDPRODUCT_CHECK_ID") + desc,
              QStringLiteral("CHECK_DATE") + desc + QStringLiteral(",CHECK_TIME") + desc +
                  QStringLiteral(",ENDPRODUCT_CHECK_ID") + desc,
              QStringLiteral("BEHOVE_NUMBER"), QStringLiteral("FACT_NUMBER"), QStringLiteral("CHECK_NUMBER"),
              QStringLiteral("CHECK_MONEY")};
}

// SelectHead must already contain a WHERE, since the condition is joined with AND, and SortClause
// must bring its own leading space. A FindCondition with OR needs brackets, as AND binds tighter.
QString EndproductCheckListSql(const QString& SelectHead, const QString& FindCondition, const QString& SortClause) {
    QString sql = SelectHead;
    if (!FindCondition.isEmpty()) sql += QStringLiteral(" AND ") + FindCondition;
    return sql + SortClause;
}

QString EndproductCheckProductCondition(const QString& ProductID, const QString& ProductName) {
    return QStringLiteral("ENDPRODUCT_ID = ") + QuotedStr(ProductID) + QStringLiteral(" AND ENDPRODUCT_NAME = ") +
           QuotedStr(ProductName);
}

QString CheckMoneyText(double Difference, double Price, int Decimals, const QString& Rule) {
    QString text;
    RoundByRule(Decimals, Rule, text, Difference * Price);
    return text;
}

// The inverse of CheckMoneyText: a difference of -3 at a price of 2.5 makes -7.5, and -7.5 over -3
// gives 2.5 again. An amount of 10 over 3 has no exact price, so multiplying the rounded price
// back may not return 10.
QString CheckPriceText(double Money, double Difference, int Decimals, const QString& Rule) {
    if (Difference == 0) return QString();
    QString text;
    RoundByRule(Decimals, Rule, text, Money / Difference);
    return text;
}

QString NewestCheckRefusal(const QString& CheckID) {
    const QString newest = SqlValueText(QStringLiteral("SELECT MAX(ENDPRODUCT_CHECK_ID) FROM KV_ENDPRODUCT_CHECK_TABLE"));
    return newest == CheckID ? QString() : QStringLiteral("只有最后的盘点记录才可以进行审核操作");
}

// With a stock of 10 and a difference of -3, verifying stores 7 and taking it back stores 10.
// Reads and writes share tx, so the stock and the status change together or not at all.
bool SetEndproductCheckStatus(const QString& CheckID, const QString& Status, const QString& UserName,
                              const QString& WorkDate) {
    TKVTransaction tx(MainDatabaseName);
    const TSqlParams key = {{QStringLiteral("ID"), Variant(CheckID)}};
    auto record = OpenParamQuery(
        QStringLiteral("SELECT STATUS, CHECK_NUMBER, ENDPRODUCT_ID, ENDPRODUCT_NAME FROM KV_ENDPRODUCT_CHECK_TABLE "
                       "WHERE ENDPRODUCT_CHECK_ID = :ID"),
        key);
    // Without the status test a second verification would apply the difference twice. Leaving here
    // ends tx without a commit, and nothing has been written yet.
    if (record->IsEmpty() || record->FieldByName(QStringLiteral("STATUS"))->AsString() == Status) return false;
    const double difference = record->FieldByName(QStringLiteral("CHECK_NUMBER"))->AsFloat();
    // A product is identified by id and name together. Both are copied out here, before record is
    // released.
    const TSqlParams product = {{QStringLiteral("PID"), Variant(record->FieldByName(QStringLiteral("ENDPRODUCT_ID"))->AsString())},
                                {QStringLiteral("PNAME"), Variant(record->FieldByName(QStringLiteral("ENDPRODUCT_NAME"))->AsString())}};
    record.reset();
    auto stock = OpenParamQuery(QStringLiteral("SELECT ENDPRODUCT_NUMBER, ENDPRODUCT_UNIT FROM BOM_ENDPRODUCT_TABLE "
                                               "WHERE ENDPRODUCT_ID = :PID AND ENDPRODUCT_NAME = :PNAME"),
                                product);
    // With no product row the stock counts as 0 and the product update below matches nothing,
    // while the record still gets its new status.
    const double stored = stock->IsEmpty() ? 0 : stock->FieldByName(QStringLiteral("ENDPRODUCT_NUMBER"))->AsFloat();
    const QString unit = stock->IsEmpty() ? QString() : stock->FieldByName(QStringLiteral("ENDPRODUCT_UNIT"))->AsString();
    stock.reset();
    QString moved;
    // Any status other than CheckStatusVerified subtracts, so callers pass one of the two
    // constants. Rounding to the unit's decimals clears binary residue: with two decimals 0.1 +
    // 0.2 ends as 0.3 and not 0.30000000000000004.
    RoundByRule(GetUnitDecimals(unit), QString(), moved,
                Status == CheckStatusVerified ? stored + difference : stored - difference);
    TSqlParams productWrite = product;
    productWrite.push_back({QStringLiteral("N"), Variant(MoneyTextToFloat(moved))});
    productWrite.push_back({QStringLiteral("USER"), Variant(UserName)});
    productWrite.push_back({QStringLiteral("DAY"), Variant(WorkDate)});
    ExecParamSql(QStringLiteral("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = :N, EDIT_NAME = :USER, "
                                "EDIT_DATE = :DAY WHERE ENDPRODUCT_ID = :PID AND ENDPRODUCT_NAME = :PNAME"),
                 productWrite);
    // The verify stamp is written in both directions, so after a withdrawal it names the user who
    // withdrew.
    ExecParamSql(QStringLiteral("UPDATE KV_ENDPRODUCT_CHECK_TABLE SET STATUS = :S, VERIFY_NAME = :USER, "
                                "VERIFY_DATE = :DAY WHERE ENDPRODUCT_CHECK_ID = :ID"),
                 {{QStringLiteral("S"), Variant(Status)},
                  {QStringLiteral("USER"), Variant(UserName)},
                  {QStringLiteral("DAY"), Variant(WorkDate)},
                  {QStringLiteral("ID"), Variant(CheckID)}});
    tx.Commit();
    return true;
}
