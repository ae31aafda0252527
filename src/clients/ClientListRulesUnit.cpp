#include "ClientListRulesUnit.h"

#include "CodeTreeFunUnit.h"
#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
#include "FieldsUnit.h"
#include "KVQueryUnit.h"
#include "ListWindowStepsUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {
// The stored columns of a client row, as the query binds them.
struct TClientColumn {
    const char* Name;
    TFieldType Type;
    int Size;
};
const TClientColumn ClientColumns[] = {
    {"STATUS", ftString, 10},          {"CLIENT_REGION_ID", ftString, 16},   {"CLIENT_RECORD_ID", ftString, 16},
    {"CLIENT_ID", ftString, 20},       {"CLIENT_NAME", ftString, 50},        {"CLIENT_RELATION_NAME", ftString, 20},
    {"CLIENT_PHONE", ftString, 60},    {"CLIENT_PHONE_NEW", ftString, 80},   {"CLIENT_ADD", ftString, 160},
    {"CLIENT_EMPLOYEE_NAME", ftString, 20}, {"CLIENT_DATE_FIELD1", ftDate, 0}, {"CLIENT_DATE_FIELD2", ftDate, 0},
    {"CLIENT_DATE_FIELD3", ftDate, 0}, {"CLIENT_TEXT_FIELD1", ftString, 50}, {"CLIENT_TEXT_FIELD2", ftString, 50},
    {"CLIENT_TEXT_FIELD3", ftString, 50}, {"CLIENT_TEXT_FIELD4", ftString, 50}, {"CLIENT_TEXT_FIELD5", ftString, 50},
    {"CLIENT_TEXT_FIELD6", ftString, 160}, {"CLIENT_TEXT_NOTE", ftString, 160}, {"CLIENT_NUMBER_FIELD1", ftFloat, 0},
    {"CLIENT_NUMBER_FIELD2", ftFloat, 0}, {"CLIENT_NUMBER_FIELD3", ftFloat, 0}, {"VERIFY_NAME", ftString, 20},
    {"VERIFY_DATE", ftDate, 0},        {"EDIT_NAME", ftString, 20},          {"EDIT_DATE", ftDate, 0},
    {"CREATE_NAME", ftString, 20},     {"CREATE_DATE", ftDate, 0},
};

}  // namespace

QStringList ClientStoredColumns() {
    QStringList names;
    for (const auto& c : ClientColumns)
        names << QString::fromLatin1(c.Name);
    return names;
}

void SetClientStatements(TUpdateSQL* Update, const QStringList& Names) {
    QStringList sets, params;
    for (const QString& n : Names) {
        sets << n + QStringLiteral(" = :") + n;
        params << QLatin1Char(':') + n;
    }
    const QString key = QStringLiteral(" WHERE CLIENT_RECORD_ID = :OLD_CLIENT_RECORD_ID");
    Update->ModifySQL().SetText(QStringLiteral("UPDATE KV_CLIENT_TABLE SET ") + sets.join(QStringLiteral(", ")) + key);
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO KV_CLIENT_TABLE (") + Names.join(QStringLiteral(", ")) +
                                QStringLiteral(") VALUES (") + params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM KV_CLIENT_TABLE") + key);
}

void BindClientListQuery(TKVQuery* Query, TDataSet* Regions) {
    for (const auto& c : ClientColumns)
        Query->AddField(QString::fromLatin1(c.Name), c.Type, c.Size);
    TField* regionName = Query->AddField(QStringLiteral("CLIENT_REGION_NAME"), ftString, 40, fkLookup);
    regionName->SetKeyFields(QStringLiteral("CLIENT_REGION_ID"));
    regionName->SetLookupDataSet(Regions);
    regionName->SetLookupKeyFields(QStringLiteral("CLIENT_REGION_ID"));
    regionName->SetLookupResultField(QStringLiteral("CLIENT_REGION_NAME"));
}

void SetClientFieldCaption(const QString& FieldName, const QString& Caption) {
    static QString* const texts[] = {&ClientTextField1Caption, &ClientTextField2Caption, &ClientTextField3Caption,
                                     &ClientTextField4Caption, &ClientTextField5Caption, &ClientTextField6Caption};
    if (FieldName == QLatin1String("CLIENT_ID"))
        ClientIDCaption = Caption;
    else if (FieldName == QLatin1String("CLIENT_NAME"))
        ClientNameCaption = Caption;
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("CLIENT_TEXT_FIELD%1").arg(i + 1))
            *texts[i] = Caption;
}

namespace {
void MarkSpecialFields(TFieldsDataArray& Columns) {
    for (TFieldsData& entry : Columns) {
        if (entry.FieldName == QLatin1String("CLIENT_REGION_NAME"))
            entry.FindType.clear();
        else if (entry.FieldName == QLatin1String("CLIENT_ID"))
            entry.Footer = QStringLiteral("@Count");
        else if (entry.FieldName == QLatin1String("CLIENT_PHONE"))
            entry.FindType = QStringLiteral("BS");
    }
}

void AddTrailingEntries(TListFieldArrays& Arrays) {
    AppendStampColumns(Arrays, true, QStringLiteral("M"));
    Arrays.AddColumn(QStringLiteral("CLIENT_RECORD_ID"), QStringLiteral("纪录编号"), QStringLiteral("C"), false, true,
                     false);
    Arrays.AddColumn(QStringLiteral("CLIENT_REGION_ID"), QStringLiteral("CLIENT_REGION_ID"), QStringLiteral("C"),
                     false, true, false);
    Arrays.AddColumn(QStringLiteral("CLIENT_PHONE_NEW"), QStringLiteral("CLIENT_PHONE_NEW"), QStringLiteral("C"),
                     false, false, false);
}
}  // namespace

void BuildClientListArrays(TDataSet* Layout, TListFieldArrays& Arrays, bool DateDescending) {
    Arrays.Clear();
    TFieldsData& status =
        Arrays.AddColumn(QStringLiteral("STATUS"), QStringLiteral("状态"), QStringLiteral("C"), true, true, true);
    status.DisplayWidth = 8;
    status.FindType = QStringLiteral("B");
    status.FindParam = QStringLiteral("未审核;已审核");
    status.Footer = QStringLiteral("合计");
    Arrays.AddColumn(QStringLiteral("CLIENT_REGION_NAME"), QStringLiteral("客户区域"), QStringLiteral("C"), true, false,
                     true)
        .DisplayWidth = 8;
    TListLayoutOptions options;
    options.DateSortDescending = DateDescending;
    options.SortFieldOf = [](const QString& Field) {
        return Field == QLatin1String("CLIENT_KIND_NAME") ? QStringLiteral("CLIENT_KIND_ID") : QString();
    };
    options.SetCaption = SetClientFieldCaption;
    if (Layout)
        AppendLayoutEntries(Layout, Arrays, options);
    MarkSpecialFields(*Arrays.Columns);
    AddTrailingEntries(Arrays);
}

TCheckDataArray MakeClientChecks() {
    TCheckDataArray checks(3);
    const char* fields[] = {"CLIENT_ID", "CLIENT_NAME", "CLIENT_RECORD_ID"};
    for (int i = 0; i < 3; ++i) {
        const QString field = QString::fromLatin1(fields[i]);
        TCheckData& c = checks[i];
        c.Pairs[0] = {field, field, QString(), QString(), QStringLiteral("C")};
        c.TriggerField = field;
        c.SqlPrefix = QStringLiteral("SELECT %1 FROM KV_CLIENT_TABLE WHERE ").arg(field);
        c.IsDuplicateCheck = true;
    }
    checks[1].AskToContinue = true;
    checks[2].Message = QStringLiteral("纪录编号重复");
    SetClientCheckMessages(checks);
    return checks;
}

void SetClientCheckMessages(TCheckDataArray& Checks) {
    Checks[0].Message = ClientIDCaption + QStringLiteral("重复");
    Checks[1].Message = ClientNameCaption + QStringLiteral("重复,是否保存");
}

QString ClientListStatement(const QString& FindCondition, const QString& RegionCode, int Level) {
    QString filter;
    if (Level > 0)
        BuildClientRegionFilter(RegionCode, Level, QString(), filter);
    return BuildListStatement(ClientSelectHead, FindCondition, filter.trimmed(), QString());
}

QString ClientEditorRefusal(TClientEditorButton Button, const TClientTreeState& State) {
    switch (Button) {
    case TClientEditorButton::Add:
        if (State.OnlyRoot)
            return QStringLiteral("必须先关闭这个窗口，然后打开“客户区域录入编辑”窗口输入客户区域资料");
        if (!State.HasNode || State.RootSelected)
            return QStringLiteral("必须选择一个客户区域节点");
        return {};
    case TClientEditorButton::Edit:
        if (State.OnlyRoot)
            return QStringLiteral("必须先在“客户区域录入编辑”按钮下打开“客户区域录入编辑”窗口输入客户区域资料");
        if (!State.HasNode)
            return QStringLiteral("必须选择一个客户区域节点");
        if (State.EmptyList)
            return QStringLiteral("没有客户资料");
        return {};
    case TClientEditorButton::DoubleClick:
        if (State.OnlyRoot)
            return QStringLiteral("必须先在“基本数据录入编辑”菜单下打开“客户区域录入编辑”窗口输入客户区域资料");
        if (!State.HasNode)
            return QStringLiteral("必须选择一个客户区域节点");
        return {};
    }
    return {};
}

QString ClientMoveRefusal(const QString& RegionCode, const QString& Status) {
    if (RegionCode.isEmpty())
        return QStringLiteral("没有客户记录");
    if (Status != QStringLiteral("未审核"))
        return QStringLiteral("只有客户状态是“未审核”客户记录才能被移动");
    return {};
}

QString ClientPhoneSearchText(const QString& Phone) { return QLatin1Char(' ') + Phone + QLatin1Char(' '); }

namespace {
const QString Unverified = QStringLiteral("未审核");

TInsertData InsertItem(const char* Field, const char* Kind, const QString& Value = {}, int Length = 0) {
    TInsertData d;
    d.FieldName = QString::fromLatin1(Field);
    d.Kind = QString::fromLatin1(Kind);
    d.Value = Value;
    d.Length = Length;
    return d;
}

}  // namespace

void SetUpClientQuery(TKVQuery* Query, TCheckDataArrayRef& Checks, TInsertDataArrayRef& Inserts,
                      TEditDataArrayRef& Edits) {
    Checks = std::make_shared<TCheckDataArray>(MakeClientChecks());
    Inserts = std::make_shared<TInsertDataArray>();
    Edits = std::make_shared<TEditDataArray>();
    Query->SetTableName(QStringLiteral("KV_CLIENT_TABLE"));
    Query->ActiveStatus = true;
    Query->SetCheckData(Checks);
    Query->SetInsertData(Inserts);
    Query->SetEditData(Edits);
}

void SetUpClientFindDialog(TFindFormDialog* Dialog, TKVQuery* Query) {
    Dialog->Caption = QStringLiteral("客户资料");
    Dialog->ColorOnFocus = DefaultFocusColor;
    Dialog->Color = DefaultEditColor;
    Dialog->ColorNotOnFocus = DefaultEditColor;
    Dialog->AllDataSQL = QStringLiteral("KV_CLIENT_TABLE");
    Dialog->DataSet = Query;
}

TInsertDataArray ClientInsertDefaults(bool AutoNumber) {
    TInsertDataArray items = {InsertItem("CLIENT_RECORD_ID", "T", {}, 12), InsertItem("CREATE_NAME", "A", CurrentUserName),
                              InsertItem("CREATE_DATE", "A", CurrentDateText), InsertItem("STATUS", "A", Unverified)};
    if (AutoNumber)
        items.push_back(InsertItem("CLIENT_ID", "Y", {}, 10));
    return items;
}

TEditDataArray ClientEditStamps() {
    return {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}

void DrawUnverifiedClientRow(TField* Field, TCanvas* Canvas, TColor Background, TColor HighlightText) {
    DrawUnverifiedRow(Field, Canvas, Background, HighlightText);
}
