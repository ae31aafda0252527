#include "ProviderListRulesUnit.h"

#include "CodeTreeFunUnit.h"
#include "DatabaseUnit.h"
#include "FieldsUnit.h"
#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {
const QString Unverified = QStringLiteral("未审核");

struct TProviderColumn {
    const char* Name;
    TFieldType Type;
    int Size;
};
const TProviderColumn StoredColumns[] = {
    {"STATUS", ftString, 10},
    {"PROVIDER_REGION_ID", ftString, 16},
    {"PROVIDER_RECORD_ID", ftString, 16},
    {"PROVIDER_ID", ftString, 20},
    {"PROVIDER_NAME", ftString, 50},
    {"PROVIDER_RELATION_NAME", ftString, 20},
    {"PROVIDER_PHONE", ftString, 60},
    {"PROVIDER_PHONE_NEW", ftString, 80},
    {"PROVIDER_ADD", ftString, 160},
    {"PROVIDER_EMPLOYEE_NAME", ftString, 20},
    {"PROVIDER_DATE_FIELD1", ftDate, 0},
    {"PROVIDER_DATE_FIELD2", ftDate, 0},
    {"PROVIDER_DATE_FIELD3", ftDate, 0},
    {"PROVIDER_DATE_FIELD4", ftDate, 0},
    {"PROVIDER_TEXT_FIELD1", ftString, 50},
    {"PROVIDER_TEXT_FIELD2", ftString, 50},
    {"PROVIDER_TEXT_FIELD3", ftString, 50},
    {"PROVIDER_TEXT_FIELD4", ftString, 50},
    {"PROVIDER_TEXT_FIELD5", ftString, 50},
    {"PROVIDER_TEXT_FIELD6", ftString, 160},
    {"PROVIDER_TEXT_FIELD7", ftString, 50},
    {"PROVIDER_TEXT_FIELD8", ftString, 50},
    {"PROVIDER_TEXT_FIELD9", ftString, 50},
    {"PROVIDER_TEXT_FIELD10", ftString, 50},
    {"PROVIDER_TEXT_FIELD11", ftString, 50},
    {"PROVIDER_TEXT_FIELD12", ftString, 50},
    {"PROVIDER_TEXT_NOTE", ftString, 160},
    {"PROVIDER_NUMBER_FIELD1", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD2", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD3", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD4", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD5", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD6", ftFloat, 0},
    {"VERIFY_NAME", ftString, 20},
    {"VERIFY_DATE", ftDate, 0},
    {"EDIT_NAME", ftString, 20},
    {"EDIT_DATE", ftDate, 0},
    {"CREATE_NAME", ftString, 20},
    {"CREATE_DATE", ftDate, 0},
};
const char* const TotalColumns[] = {"PROVIDER_STOCK_NUMBER", "PROVIDER_STOCK_MONEY", "PROVIDER_PAY_MONEY",
                                    "PROVIDER_OWE_MONEY"};

QString Text(TDataSet* Set, const char* Name) { return Set->FieldByName(QString::fromLatin1(Name))->AsString(); }

// The caption global of each provider field the layout captions.
const std::pair<const char*, QString*> CaptionGlobals[] = {
    {"PROVIDER_ID", &ProviderIDCaption},
    {"PROVIDER_NAME", &ProviderNameCaption},
    {"PROVIDER_PHONE", &ProviderPhoneCaption},
    {"PROVIDER_ADD", &ProviderAddCaption},
    {"PROVIDER_RELATION_NAME", &ProviderRelationNameCaption},
    {"PROVIDER_TEXT_FIELD1", &ProviderTextField1Caption},
    {"PROVIDER_TEXT_FIELD2", &ProviderTextField2Caption},
    {"PROVIDER_TEXT_FIELD3", &ProviderTextField3Caption},
    {"PROVIDER_TEXT_FIELD4", &ProviderTextField4Caption},
    {"PROVIDER_TEXT_FIELD5", &ProviderTextField5Caption},
    {"PROVIDER_TEXT_FIELD6", &ProviderTextField6Caption},
    {"PROVIDER_TEXT_NOTE", &ProviderTextNoteCaption},
    {"PROVIDER_DATE_FIELD1", &ProviderDateField1Caption},
    {"PROVIDER_DATE_FIELD2", &ProviderDateField2Caption},
    {"PROVIDER_DATE_FIELD3", &ProviderDateField3Caption},
    {"PROVIDER_NUMBER_FIELD1", &ProviderNumberField1Caption},
    {"PROVIDER_NUMBER_FIELD2", &ProviderNumberField2Caption},
    {"PROVIDER_NUMBER_FIELD3", &ProviderNumberField3Caption},
};

TInsertData InsertItem(const char* Field, const char* Kind, const QString& Value = {}, int Length = 0) {
    TInsertData d;
    d.FieldName = QString::fromLatin1(Field);
    d.Kind = QString::fromLatin1(Kind);
    d.Value = Value;
    d.Length = Length;
    return d;
}
}  // namespace

const TNodeTable& ProviderRegionTable() {
    static const TNodeTable table{QStringLiteral("KV_PROVIDER_REGION_TABLE"), QStringLiteral("PROVIDER_REGION_ID"),
                                  QStringLiteral("PROVIDER_REGION_NAME")};
    return table;
}

void SetProviderFieldCaption(const QString& FieldName, const QString& Caption) {
    for (const auto& [field, global] : CaptionGlobals)
        if (FieldName == QLatin1String(field))
            *global = Caption;
}

void ClearProviderFieldCaptions() {
    for (const auto& entry : CaptionGlobals)
        entry.second->clear();
}

QStringList ProviderStoredColumns() {
    QStringList names;
    for (const auto& c : StoredColumns)
        names << QString::fromLatin1(c.Name);
    return names;
}

QStringList ProviderTotalColumns() {
    QStringList names;
    for (const char* c : TotalColumns)
        names << QString::fromLatin1(c);
    return names;
}

QStringList ProviderStatusColumns() {
    return {QStringLiteral("STATUS"), QStringLiteral("VERIFY_NAME"), QStringLiteral("VERIFY_DATE")};
}

void SetProviderStatements(TUpdateSQL* Update, const QStringList& Names) {
    QStringList sets, params;
    for (const QString& n : Names) {
        sets << n + QStringLiteral(" = :") + n;
        params << QLatin1Char(':') + n;
    }
    const QString key = QStringLiteral(" WHERE PROVIDER_RECORD_ID = :OLD_PROVIDER_RECORD_ID");
    Update->ModifySQL().SetText(QStringLiteral("UPDATE KV_PROVIDER_TABLE SET ") + sets.join(QStringLiteral(", ")) + key);
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO KV_PROVIDER_TABLE (") + Names.join(QStringLiteral(", ")) +
                                QStringLiteral(") VALUES (") + params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM KV_PROVIDER_TABLE") + key);
}

void BindProviderListQuery(TKVQuery* Query, TDataSet* Regions) {
    for (const auto& c : StoredColumns)
        Query->AddField(QString::fromLatin1(c.Name), c.Type, c.Size);
    for (const char* c : TotalColumns)
        Query->AddField(QString::fromLatin1(c), ftFloat, 0);
    TField* regionName = Query->AddField(QStringLiteral("PROVIDER_REGION_NAME"), ftString, 40, fkLookup);
    regionName->SetKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    regionName->SetLookupDataSet(Regions);
    regionName->SetLookupKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    regionName->SetLookupResultField(QStringLiteral("PROVIDER_REGION_NAME"));
}

void BuildProviderColumns(TDataSet* Layout, const TDataSet* Query, TListFieldArrays& Arrays, bool DateDescending) {
    Arrays.Clear();
    ClearProviderFieldCaptions();
    TFieldsData& status =
        Arrays.AddColumn(QStringLiteral("STATUS"), QStringLiteral("状态"), QStringLiteral("C"), true, true, true);
    status.DisplayWidth = 8;
    status.FindType = QStringLiteral("B");
    status.FindParam = QStringLiteral("未审核;已审核");
    status.Footer = QStringLiteral("合计");
    Arrays.AddColumn(QStringLiteral("PROVIDER_REGION_NAME"), QStringLiteral("厂商区域"), QStringLiteral("C"), true, false,
                     true)
        .DisplayWidth = 8;
    const size_t first = Arrays.Columns->size();
    TListLayoutOptions options;
    options.DateSortDescending = DateDescending;
    options.SetCaption = SetProviderFieldCaption;
    options.Accepts = [Query](const QString& Field) { return !Query || Query->FindField(Field); };
    if (Layout && Layout->Active())
        AppendLayoutEntries(Layout, Arrays, options);
    for (size_t i = first; i < Arrays.Columns->size(); ++i) {
        TFieldsData& entry = (*Arrays.Columns)[i];
        if (entry.FieldName == QLatin1String("PROVIDER_REGION_NAME"))
            entry.FindType.clear();
        else if (entry.FieldName == QLatin1String("PROVIDER_ID"))
            entry.Footer = QStringLiteral("@Count");
        else if (entry.FieldName == QLatin1String("PROVIDER_PHONE"))
            entry.FindType = QStringLiteral("BS");
    }
    Arrays.AddColumn({}, {}, {}, false, false, true);
    const QString totalCaptions[] = {QStringLiteral("采购次数"), QStringLiteral("采购金额"), QStringLiteral("已付金额"),
                                     QStringLiteral("未付金额")};
    for (int i = 0; i < 4; ++i) {
        TFieldsData& total = Arrays.AddColumn(QString::fromLatin1(TotalColumns[i]), totalCaptions[i],
                                              QStringLiteral("N"), true, false, true);
        total.FindType = QStringLiteral("T");
        total.Footer = QStringLiteral("@Sum");
        total.Money = i > 0;
    }
    AppendStampColumns(Arrays, true, QStringLiteral("M"));
    Arrays.AddColumn(QStringLiteral("PROVIDER_RECORD_ID"), QStringLiteral("纪录编号"), QStringLiteral("C"), false, true,
                     false);
    Arrays.AddColumn(QStringLiteral("PROVIDER_REGION_ID"), QStringLiteral("PROVIDER_REGION_ID"), QStringLiteral("C"),
                     false, true, false);
    Arrays.AddColumn(QStringLiteral("PROVIDER_PHONE_NEW"), QStringLiteral("PROVIDER_PHONE_NEW"), QStringLiteral("C"),
                     false, false, false);
}

void OrderProviderFields(TKVQuery* Query, TDataSet* Layout) {
    Query->CloseQuery();
    if (!Layout || !Layout->Active())
        return;
    int position = 2;
    int beforeNote = -1;
    for (Layout->First(); !Layout->Eof(); Layout->Next()) {
        const QString name = Text(Layout, "FIELD_NAME");
        TField* field = Query->FindField(name);
        if (!field)
            continue;
        const int at = std::min(position++, Query->FieldCount() - 1);
        if (name == QLatin1String("PROVIDER_TEXT_NOTE"))
            beforeNote = at - 1;
        field->SetIndex(at);
    }
    if (beforeNote < 0)
        return;
    for (const char* total : TotalColumns)
        Query->FieldByName(QString::fromLatin1(total))->SetIndex(beforeNote);
}

TCheckDataArray MakeProviderChecks() {
    TCheckDataArray checks(3);
    const char* fields[] = {"PROVIDER_ID", "PROVIDER_NAME", "PROVIDER_RECORD_ID"};
    const QString messages[] = {QStringLiteral("厂商编号重复"), QStringLiteral("厂商名称重复,是否保存"),
                                QStringLiteral("纪录编号重复")};
    for (int i = 0; i < 3; ++i) {
        const QString field = QString::fromLatin1(fields[i]);
        TCheckData& c = checks[i];
        c.Pairs[0] = {field, field, QString(), QString(), QStringLiteral("C")};
        c.TriggerField = field;
        c.SqlPrefix = QStringLiteral("SELECT %1 FROM KV_PROVIDER_TABLE WHERE ").arg(field);
        c.IsDuplicateCheck = true;
        c.Message = messages[i];
    }
    checks[1].AskToContinue = true;
    return checks;
}

void SetUpProviderQuery(TKVQuery* Query, TCheckDataArrayRef& Checks, TInsertDataArrayRef& Inserts,
                        TEditDataArrayRef& Edits) {
    Checks = std::make_shared<TCheckDataArray>(MakeProviderChecks());
    Inserts = std::make_shared<TInsertDataArray>();
    Edits = std::make_shared<TEditDataArray>();
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetTableName(QStringLiteral("KV_PROVIDER_TABLE"));
    Query->ActiveStatus = true;
    Query->SetStatusEditValue(Unverified);
    Query->SetCheckData(Checks);
    Query->SetInsertData(Inserts);
    Query->SetEditData(Edits);
}

void SetUpProviderFindDialog(TFindFormDialog* Dialog, TKVQuery* Query) {
    Dialog->Caption = QStringLiteral("厂商资料");
    Dialog->ColorOnFocus = DefaultFocusColor;
    Dialog->Color = DefaultEditColor;
    Dialog->ColorNotOnFocus = DefaultEditColor;
    Dialog->AllDataSQL = QStringLiteral("KV_PROVIDER_TABLE");
    Dialog->DataSet = Query;
}

TInsertDataArray ProviderInsertDefaults(bool AutoNumber) {
    TInsertDataArray items = {InsertItem("PROVIDER_RECORD_ID", "T", {}, 12),
                              InsertItem("CREATE_NAME", "A", CurrentUserName),
                              InsertItem("CREATE_DATE", "A", CurrentDateText), InsertItem("STATUS", "A", Unverified)};
    for (const char* total : TotalColumns)
        items.push_back(InsertItem(total, "A", QStringLiteral("0")));
    if (AutoNumber)
        items.push_back(InsertItem("PROVIDER_ID", "Y", {}, 10));
    return items;
}

TEditDataArray ProviderEditStamps() {
    return {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}

QString ProviderListStatement(const QString& FindCondition, const QString& RegionCode, int Level) {
    QString filter;
    if (Level > 0)
        BuildProviderRegionFilter(RegionCode, Level, QString(), filter);
    return BuildListStatement(ProviderSelectHead, FindCondition, filter.trimmed(), QString());
}

QString ProviderEditorRefusal(TProviderEditorButton Button, const TProviderTreeState& State) {
    const QString noNode = QStringLiteral("必须选择一个厂商区域节点");
    switch (Button) {
    case TProviderEditorButton::Add:
        if (State.OnlyRoot)
            return QStringLiteral("必须先关闭这个窗口，然后打开“厂商区域录入编辑”窗口输入厂商区域资料");
        return !State.HasNode || State.RootSelected ? noNode : QString();
    case TProviderEditorButton::Edit:
        if (State.OnlyRoot)
            return QStringLiteral("必须先在“厂商区域录入编辑”按钮下打开“厂商区域录入编辑”窗口输入厂商区域资料");
        if (!State.HasNode)
            return noNode;
        return State.EmptyList ? QStringLiteral("没有厂商资料") : QString();
    case TProviderEditorButton::DoubleClick:
        if (State.OnlyRoot)
            return QStringLiteral("必须先在“基本数据录入编辑”菜单下打开“厂商区域录入编辑”窗口输入厂商区域资料");
        return State.HasNode ? QString() : noNode;
    }
    return {};
}

QString ProviderMoveRefusal(const QString& RegionCode, const QString& Status) {
    if (RegionCode.isEmpty())
        return QStringLiteral("没有厂商记录");
    if (Status != Unverified)
        return QStringLiteral("只有厂商状态是“未审核”厂商记录才能被移动");
    return {};
}

QString ProviderDeleteRefusal(const QString& RecordID, const QString& PaymentText) {
    const TSqlParams id = {{QStringLiteral("ID"), Variant(RecordID)}};
    const auto count = [&](const char* table) {
        Variant v;
        GetSqlValueParam(
            QStringLiteral("SELECT COUNT(PROVIDER_RECORD_ID) FROM %1 WHERE PROVIDER_RECORD_ID = :ID").arg(QLatin1String(table)),
            id, v);
        return v.AsFloat();
    };
    if (count("KV_STOCK_PAY_MONEY_TABLE") > 0)
        return PaymentText;
    if (count("KV_STOCK_MASTER_TABLE") > 0)
        return ProviderBillRefusal;
    return {};
}

void MoveProviderRegion(TKVQuery* Query, const QString& Region) {
    const QString id = Query->FieldByName(QStringLiteral("PROVIDER_RECORD_ID"))->AsString();
    TKVTransaction transaction(MainDatabaseName);
    try {
        Query->InternalChange = true;
        Query->EditRecord();
        Query->FieldByName(QStringLiteral("PROVIDER_REGION_ID"))->SetAsString(Region);
        Query->InternalChange = true;
        Query->SaveRecord();
        Query->InternalChange = false;
        if (!Query->Succeeded)
            Abort();  // the save told the user why
        const TSqlParams params = {{QStringLiteral("REGION"), Variant(Region)}, {QStringLiteral("ID"), Variant(id)}};
        for (const char* table : {"KV_STOCK_PAY_MONEY_TABLE", "KV_STOCK_MASTER_TABLE"})
            ExecParamSql(QStringLiteral("UPDATE %1 SET PROVIDER_REGION_ID = :REGION WHERE PROVIDER_RECORD_ID = :ID")
                             .arg(QLatin1String(table)),
                         params);
        transaction.Commit();
    } catch (...) {
        Query->InternalChange = false;
        transaction.Rollback();
        if (Query->State() == dsEdit)
            Query->CancelRecord();
        throw;
    }
}

QString ProviderPhoneSearchText(const QString& Phone) { return QLatin1Char(' ') + Phone + QLatin1Char(' '); }

void DrawProviderRow(TField* Field, TCanvas* Canvas) {
    DrawUnverifiedRow(Field, Canvas, UnverifiedProviderColor, UnverifiedProviderColor);
    if (!Field || !Field->DataSet() || Canvas->Brush->Color == clHighlight)
        return;
    TField* owed = Field->DataSet()->FindField(QStringLiteral("PROVIDER_OWE_MONEY"));
    if (owed && MoneyTextToFloat(owed->AsString()) != 0)
        Canvas->Font->Color = OwingProviderColor;
}

void PostProviderTotals(const QString& RecordID, double Count, double StockMoney, double PayMoney) {
    ExecParamSql(QStringLiteral("UPDATE KV_PROVIDER_TABLE SET"
                                " PROVIDER_STOCK_NUMBER = COALESCE(PROVIDER_STOCK_NUMBER, 0) + :N,"
                                " PROVIDER_OWE_MONEY = (COALESCE(PROVIDER_STOCK_MONEY, 0) + :S) -"
                                " (COALESCE(PROVIDER_PAY_MONEY, 0) + :P),"
                                " PROVIDER_STOCK_MONEY = COALESCE(PROVIDER_STOCK_MONEY, 0) + :S,"
                                " PROVIDER_PAY_MONEY = COALESCE(PROVIDER_PAY_MONEY, 0) + :P"
                                " WHERE PROVIDER_RECORD_ID = :ID"),
                 {{QStringLiteral("N"), Variant(Count)},
                  {QStringLiteral("S"), Variant(StockMoney)},
                  {QStringLiteral("P"), Variant(PayMoney)},
                  {QStringLiteral("ID"), Variant(RecordID)}});
}
