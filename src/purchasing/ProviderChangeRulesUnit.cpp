/*
 * Builds what two windows over the same change table share: column lists, print fields, find
 * dialog settings, SQL text and persistent fields. A record's life runs through the last
 * functions: FillNewProviderChange copies the provider's totals into it, the user edits the
 * after-values, and VerifyProviderChange writes those back to the provider once
 * ProviderTotalsUnchanged agrees. The name tables at the top tie these steps together, since the
 * fields, the update statements and the copying loops all read them. No state is kept between
 * calls; datasets and dialogs belong to the caller.
 */
#include "ProviderChangeRulesUnit.h"

#include "DatabaseUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

// Totals, Before and After are parallel: position i names the same amount in the provider row, in
// the record before the change and in the record after it. The loops that fill, compare and verify
// pair them by index alone, so reordering one table without the others would write, say, the paid
// money into the owed money.
const char* const Totals[] = {"PROVIDER_STOCK_NUMBER", "PROVIDER_STOCK_MONEY", "PROVIDER_PAY_MONEY",
                              "PROVIDER_OWE_MONEY"};
const char* const Before[] = {"PROVIDER_STOCK_BNUMBER", "PROVIDER_STOCK_BMONEY", "PROVIDER_PAY_BMONEY",
                              "PROVIDER_OWE_BMONEY"};
const char* const After[] = {"PROVIDER_STOCK_ANUMBER", "PROVIDER_STOCK_AMONEY", "PROVIDER_PAY_AMONEY",
                             "PROVIDER_OWE_AMONEY"};
// The first four captions belong to Before and the last four to After, in the same order as those
// tables.
const char* const ValueCaptions[] = {"更改前采购次数", "更改前采购金额", "更改前已付金额", "更改前未付金额",
                                     "更改后采购次数", "更改后采购金额", "更改后已付金额", "更改后未付金额"};

struct TChangeColumn {
    const char* Name;
    TFieldType Type;
    int Size;
};
// One table feeds both the persistent fields and the INSERT and UPDATE texts, so a new database
// column has to be entered here to be loaded as a field and stored as well. Names must be the real
// column names, because they also become the parameter names. Size is given for the strings only
// and stays 0 for dates and numbers.
const TChangeColumn Columns[] = {
    {"PROVIDER_RECORD_ID", ftString, 16},   {"PROVIDER_CHANGE_ID", ftString, 16},
    {"PROVIDER_CHANGE_DATE", ftDate, 0},    {"PROVIDER_CHANGE_TIME", ftString, 10},
    {"PROVIDER_STOCK_BNUMBER", ftFloat, 0}, {"PROVIDER_STOCK_BMONEY", ftFloat, 0},
    {"PROVIDER_PAY_BMONEY", ftFloat, 0},    {"PROVIDER_OWE_BMONEY", ftFloat, 0},
    {"PROVIDER_STOCK_ANUMBER", ftFloat, 0}, {"PROVIDER_STOCK_AMONEY", ftFloat, 0},
    {"PROVIDER_PAY_AMONEY", ftFloat, 0},    {"PROVIDER_OWE_AMONEY", ftFloat, 0},
    {"PROVIDER_CHANGE_NOTE", ftString, 160}, {"STATUS", ftString, 10},
    {"VERIFY_NAME", ftString, 20},          {"VERIFY_DATE", ftDate, 0},
    {"CREATE_NAME", ftString, 20},          {"CREATE_DATE", ftDate, 0},
    {"EDIT_NAME", ftString, 20},            {"EDIT_DATE", ftDate, 0},
};

TFieldsData Column(const QString& Name, const QString& Caption, const char* Type, const char* Find,
                   const char* Alias = "") {
    TFieldsData d;
    d.FieldName = Name;
    d.Caption = Caption;
    d.DataType = QString::fromLatin1(Type);
    d.FindType = QString::fromLatin1(Find);
    d.TableAlias = QString::fromLatin1(Alias);
    return d;
}

// Takes its argument by value, so a column can be built and hidden in one expression and the
// caller's own copy is never altered.
TFieldsData Hidden(TFieldsData d) {
    d.Visible = false;
    d.DisplayWidth = -1;
    return d;
}

// 更改编号 to 建档日期 as both lists show them; Alias names the change table in the list's join.
void AddChangeColumns(TFieldsDataArray& a, const char* Alias) {
    TFieldsData id = Column(QStringLiteral("PROVIDER_CHANGE_ID"), QStringLiteral("更改编号"), "C", "T", Alias);
    id.Required = true;
    a.push_back(id);
    // CHANGE_DATE_TIME is a calculated field and no column of the table, so a WHERE condition
    // can't name it. It therefore has an empty find type and no alias, and the hidden
    // PROVIDER_CHANGE_DATE after it carries the date search instead.
    a.push_back(Column(QStringLiteral("CHANGE_DATE_TIME"), QStringLiteral("更改时间"), "C", ""));
    a.push_back(Hidden(Column(QStringLiteral("PROVIDER_CHANGE_DATE"), QStringLiteral("更改日期"), "D", "D", Alias)));
    // Eight amount columns come out in caption order: i = 1 gives Before[1], PROVIDER_STOCK_BMONEY
    // with "更改前采购金额", and i = 5 gives After[1], PROVIDER_STOCK_AMONEY with "更改后采购金额".
    for (int i = 0; i < 8; ++i)
        a.push_back(Column(QString::fromLatin1(i < 4 ? Before[i] : After[i - 4]), QString::fromUtf8(ValueCaptions[i]),
                           "N", ""));
    a.push_back(Column(QStringLiteral("PROVIDER_CHANGE_NOTE"), QStringLiteral("备注"), "C", "T", Alias));
    a.push_back(Column(QStringLiteral("CREATE_NAME"), QStringLiteral("建档人员"), "C", "T", Alias));
    a.push_back(Column(QStringLiteral("CREATE_DATE"), QStringLiteral("建档日期"), "D", "D", Alias));
}

void AddHiddenKeys(TFieldsDataArray& a) {
    a.push_back(Hidden(Column(QStringLiteral("PROVIDER_RECORD_ID"), QStringLiteral("PROVIDER_RECORD_ID"), "C", "")));
    a.push_back(Hidden(Column(QStringLiteral("PROVIDER_CHANGE_TIME"), QStringLiteral("更改时间"), "C", "")));
}

// Keeps the order of Fields and leaves out just the names in Skip. Visibility isn't looked at, so
// the hidden 更改日期 still reaches the print fields, while the key and the time stay out because both
// callers name them.
TPrintFieldsArray PrintFieldsOf(const TFieldsDataArray& Fields, const std::vector<QString>& Skip) {
    TPrintFieldsArray print;
    for (const TFieldsData& f : Fields)
        if (std::find(Skip.begin(), Skip.end(), f.FieldName) == Skip.end())
            print.push_back({f.FieldName, f.Caption, QStringLiteral("D"), true, true});
    return print;
}

QString Text(const TDataSet* Data, const char* Field) {
    return Data->FieldByName(QString::fromLatin1(Field))->AsString();
}

}  // namespace

TFieldsDataArray ProviderChangeFields() {
    TFieldsDataArray a;
    AddChangeColumns(a, "");
    AddHiddenKeys(a);
    return a;
}

// The per-provider columns hold nothing about the provider itself, so its number and name are put
// in front for the printout.
TPrintFieldsArray ProviderChangePrintFields() {
    TPrintFieldsArray print = {{QStringLiteral("PROVIDER_ID"), ProviderIDCaption, QStringLiteral("D"), true, true},
                               {QStringLiteral("PROVIDER_NAME"), ProviderNameCaption, QStringLiteral("D"), true, true}};
    for (const TPrintFields& f : PrintFieldsOf(ProviderChangeFields(), {QStringLiteral("PROVIDER_RECORD_ID"),
                                                                         QStringLiteral("PROVIDER_CHANGE_TIME")}))
        print.push_back(f);
    return print;
}

// The aliases must match ProviderChangeListStatement, where A is the change table and B the
// provider table. PROVIDER_RECORD_ID exists in both, and a condition on such a name without its
// alias would be ambiguous.
TFieldsDataArray ProviderChangeListFields() {
    TFieldsDataArray a;
    TFieldsData status = Column(QStringLiteral("STATUS"), QStringLiteral("状态"), "C", "B", "A");
    status.FindParam = QStringLiteral("已审核;未审核");
    status.Required = true;
    status.Footer = QStringLiteral("合计:");
    a.push_back(status);
    for (const auto& [field, caption] : {std::pair{"PROVIDER_ID", &ProviderIDCaption},
                                         std::pair{"PROVIDER_NAME", &ProviderNameCaption}}) {
        TFieldsData d = Column(QString::fromLatin1(field), *caption, "C", "T", "B");
        d.Required = true;
        a.push_back(d);
    }
    AddChangeColumns(a, "A");
    AddHiddenKeys(a);
    return a;
}

TPrintFieldsArray ProviderChangeListPrintFields() {
    return PrintFieldsOf(ProviderChangeListFields(), {QStringLiteral("PROVIDER_RECORD_ID"),
                                                      QStringLiteral("PROVIDER_CHANGE_TIME")});
}

// The test covers the whole table and not one provider, so two providers can't share a change
// number either.
TCheckDataArray ProviderChangeChecks() {
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT PROVIDER_CHANGE_ID FROM KV_PROVIDER_CHANGE_TABLE WHERE ");
    check.Pairs[0] = {QStringLiteral("PROVIDER_CHANGE_ID"), QStringLiteral("PROVIDER_CHANGE_ID"), {}, {},
                      QStringLiteral("C")};
    check.TriggerField = QStringLiteral("PROVIDER_CHANGE_ID");
    check.Message = QStringLiteral("更改编号重复");
    check.IsDuplicateCheck = true;
    return {check};
}

TInsertDataArray ProviderChangeInsertDefaults() {
    return {MakeInsertItem("CREATE_NAME", "A", CurrentUserName), MakeInsertItem("CREATE_DATE", "A", CurrentDateText),
            MakeInsertItem("PROVIDER_CHANGE_ID", "Y", {}, 12), MakeInsertItem("STATUS", "A", QStringLiteral("未审核"))};
}

void SetUpChangeFindDialog(TFindFormDialog* Dialog, const QString& Caption, TKVQuery* Query,
                           const TFieldsDataArrayRef& Fields) {
    Dialog->Caption = Caption;
    Dialog->ColorOnFocus = DefaultFocusColor;
    Dialog->Color = DefaultEditColor;
    Dialog->ColorNotOnFocus = DefaultEditColor;
    Dialog->AllDataSQL = ProviderChangeTable;
    Dialog->DataSet = Query;
    Dialog->SetFieldsData(Fields);
}

void SetProviderChangeStatements(TUpdateSQL* Update) {
    QStringList names, values, sets;
    // Each column adds one piece to all three lists: STATUS gives "STATUS", ":STATUS" and "STATUS
    // = :STATUS". Names and values thus stay in step by position in the INSERT.
    for (const TChangeColumn& c : Columns) {
        const QString name = QString::fromLatin1(c.Name);
        names << name;
        values << QLatin1Char(':') + name;
        sets << name + QStringLiteral(" = :") + name;
    }
    // The OLD_ parameters stand for the values the row had when it was read, so an update that
    // changes the change number still finds its row.
    const QString key = QStringLiteral(" WHERE PROVIDER_RECORD_ID = :OLD_PROVIDER_RECORD_ID AND "
                                       "PROVIDER_CHANGE_ID = :OLD_PROVIDER_CHANGE_ID");
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO KV_PROVIDER_CHANGE_TABLE (%1) VALUES (%2)")
                                    .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    Update->ModifySQL().SetText(QStringLiteral("UPDATE KV_PROVIDER_CHANGE_TABLE SET ") + sets.join(QStringLiteral(", ")) +
                                key);
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM KV_PROVIDER_CHANGE_TABLE") + key);
}

void AddProviderChangeFields(TKVQuery* Query, bool Joined) {
    // The rows of one provider come from the change table alone, which has no PROVIDER_ID or
    // PROVIDER_NAME to bind to. There the two are calculated and the window's calculation handler
    // has to supply them.
    const TFieldKind provider = Joined ? fkData : fkCalculated;
    Query->AddField(QStringLiteral("PROVIDER_ID"), ftString, 20, provider);
    Query->AddField(QStringLiteral("PROVIDER_NAME"), ftString, 50, provider);
    for (const TChangeColumn& c : Columns)
        Query->AddField(QString::fromLatin1(c.Name), c.Type, c.Size);
    Query->AddField(QStringLiteral("CHANGE_DATE_TIME"), ftString, 20, fkCalculated);
}

QString ProviderChangeRowsSql(const QString& RecordID) {
    return QStringLiteral("SELECT * FROM KV_PROVIDER_CHANGE_TABLE WHERE PROVIDER_RECORD_ID = ") + QuotedStr(RecordID);
}

// RowsSql must already contain a WHERE, as the text of ProviderChangeRowsSql does, because the
// condition is joined with AND. SortOrder is appended as it stands and has to bring its own
// leading space, like ProviderChangeDefaultOrder.
QString ProviderChangeStatement(const QString& RowsSql, const QString& FindCondition, const QString& SortOrder) {
    QString sql = RowsSql;
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    return sql + SortOrder;
}

// The join condition is the WHERE that both optional parts extend, so either, both or neither may
// be empty. The caller appends the order to the result.
QString ProviderChangeListStatement(const QString& FindCondition, const QString& RegionCondition) {
    QString sql = QStringLiteral("SELECT B.PROVIDER_ID,B.PROVIDER_NAME,A.* FROM KV_PROVIDER_CHANGE_TABLE A,"
                                 "KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID ");
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    if (!RegionCondition.isEmpty())
        sql += QStringLiteral(" AND ") + RegionCondition;
    return sql;
}

void FillNewProviderChange(TDataSet* Change, const TDataSet* Provider, const QString& Date, const QString& Time) {
    Change->FieldByName(QStringLiteral("PROVIDER_CHANGE_DATE"))->SetAsString(Date);
    Change->FieldByName(QStringLiteral("PROVIDER_CHANGE_TIME"))->SetAsString(Time);
    Change->FieldByName(QStringLiteral("PROVIDER_RECORD_ID"))->SetAsString(Text(Provider, "PROVIDER_RECORD_ID"));
    // Before and after start out equal, so the user corrects just what differs. With totals 3,
    // 1500, 1000 and 500, both halves hold these four; raising the paid amount to 1200 and
    // lowering the owed one to 300 leaves the before-values as the record of the old state.
    for (int i = 0; i < 4; ++i) {
        const QString total = Text(Provider, Totals[i]);
        Change->FieldByName(QString::fromLatin1(Before[i]))->SetAsString(total);
        Change->FieldByName(QString::fromLatin1(After[i]))->SetAsString(total);
    }
}

QString ChangeDateTimeText(const TDataSet* Change) {
    return Text(Change, "PROVIDER_CHANGE_DATE") + QLatin1Char(' ') + Text(Change, "PROVIDER_CHANGE_TIME");
}

bool ProviderTotalsUnchanged(const QString& RecordID, const TDataSet* Change) {
    // Reads the table again instead of the open provider dataset, which may hold older totals than
    // another user has stored since.
    std::unique_ptr<TQuery> stored = OpenParamQuery(
        QStringLiteral("SELECT PROVIDER_STOCK_NUMBER, PROVIDER_STOCK_MONEY, PROVIDER_PAY_MONEY, PROVIDER_OWE_MONEY "
                       "FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = :ID"),
        {{QStringLiteral("ID"), Variant(RecordID)}});
    // A provider row that is gone counts as changed, so the verification is refused.
    if (stored->IsEmpty())
        return false;
    for (int i = 0; i < 4; ++i)
        if (MoneyTextToFloat(Text(stored.get(), Totals[i])) != MoneyTextToFloat(Text(Change, Before[i])))
            return false;
    return true;
}

void VerifyProviderChange(TKVQuery* Provider, TKVQuery* Change, const QString& Status) {
    const QString id = Text(Change, "PROVIDER_RECORD_ID");
    // Both rows are copied before anything is edited, because a rollback restores the database but
    // not the values the datasets already show.
    const TKVKeptRecord keptProvider = Provider->KeepRecord();
    const TKVKeptRecord keptChange = Change->KeepRecord();
    TKVTransaction transaction(MainDatabaseName);
    try {
        // The first test makes sure Provider stands on the record's own provider; otherwise the
        // amounts would go to another one. It also spares the database read when it fails.
        if (Text(Provider, "PROVIDER_RECORD_ID") != id || !ProviderTotalsUnchanged(id, Change)) {
            ShowWarning(ChangedSinceText);
            Abort();
        }
        Provider->InternalChange = true;
        Provider->EditRecord();
        for (int i = 0; i < 4; ++i)
            Provider->FieldByName(QString::fromLatin1(Totals[i]))->SetAsString(Text(Change, After[i]));
        Provider->InternalChange = true;
        Provider->SaveRecord();
        Provider->InternalChange = false;
        // A failed save may show only in Succeeded, without an exception. Abort turns it into one,
        // so it takes the same way through the catch block.
        if (!Provider->Succeeded)
            Abort();  // the save told the user why
        // The status comes after the totals have been saved, and both wait for the one Commit, so
        // a record can't be stored as verified while its provider keeps the old totals.
        Change->VerifyRecord(Status);
        if (!Change->Succeeded)
            Abort();
        transaction.Commit();
    } catch (...) {
        // The steps above may throw while InternalChange is still set, so it is cleared here too.
        // The database is rolled back before the rows are put back, and the bare throw passes the
        // original exception on.
        Provider->InternalChange = false;
        transaction.Rollback();
        Provider->RestoreRecord(keptProvider);
        Change->RestoreRecord(keptChange);
        throw;
    }
}
