#include "EmployeeListRulesUnit.h"

#include "CodeTreeFunUnit.h"
#include "DataSetUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

struct TColumn {
    QString Name;
    TFieldType Type;
    int Size;
};

std::vector<TColumn> EmployeeColumns() {
    std::vector<TColumn> c = {{QStringLiteral("COMPANY_ID"), ftString, 16},
                              {QStringLiteral("EMPLOYEE_RECORD_ID"), ftString, 16},
                              {QStringLiteral("EMPLOYEE_ID"), ftString, 13},
                              {QStringLiteral("EMPLOYEE_NAME"), ftString, 20},
                              {QStringLiteral("EMPLOYEE_ORDER_ID"), ftFloat, 0}};
    for (int n = 1; n <= 4; ++n)
        c.push_back({QStringLiteral("EMPLOYEE_DATE_FIELD%1").arg(n), ftDate, 0});
    for (int n = 1; n <= 12; ++n)
        c.push_back({QStringLiteral("EMPLOYEE_TEXT_FIELD%1").arg(n), ftString, n > 10 ? 160 : 50});
    c.push_back({QStringLiteral("EMPLOYEE_TEXT_NOTE"), ftString, 160});
    for (int n = 1; n <= 6; ++n)
        c.push_back({QStringLiteral("EMPLOYEE_NUMBER_FIELD%1").arg(n), ftFloat, 0});
    c.push_back({QStringLiteral("EDIT_NAME"), ftString, 20});
    c.push_back({QStringLiteral("EDIT_DATE"), ftDate, 0});
    c.push_back({QStringLiteral("CREATE_NAME"), ftString, 20});
    c.push_back({QStringLiteral("CREATE_DATE"), ftDate, 0});
    return c;
}

QString* TextFieldCaption(int n) {
    static QString* const captions[] = {
        &EmployeeTextField1Caption, &EmployeeTextField2Caption,  &EmployeeTextField3Caption,
        &EmployeeTextField4Caption, &EmployeeTextField5Caption,  &EmployeeTextField6Caption,
        &EmployeeTextField7Caption, &EmployeeTextField8Caption,  &EmployeeTextField9Caption,
        &EmployeeTextField10Caption, &EmployeeTextField11Caption, &EmployeeTextField12Caption};
    return captions[n - 1];
}

TInsertData InsertItem(const char* field, const char* kind, const QString& value = {}, int length = 0) {
    TInsertData d;
    d.FieldName = QLatin1String(field);
    d.Kind = QLatin1String(kind);
    d.Value = value;
    d.Length = length;
    return d;
}

TCheckData Duplicate(const char* field, const char* message) {
    TCheckData check;
    const QString f = QLatin1String(field);
    check.SqlPrefix = QStringLiteral("SELECT %1 FROM KV_EMPLOYEE_TABLE WHERE ").arg(f);
    check.Pairs[0] = {f, f, QString(), QString(), QStringLiteral("C")};
    check.TriggerField = f;
    check.Message = QString::fromUtf8(message);
    check.IsDuplicateCheck = true;
    return check;
}

}  // namespace

void BindEmployeeListQuery(TKVQuery* Query, TDataSet* Depts) {
    for (const TColumn& c : EmployeeColumns())
        Query->AddField(c.Name, c.Type, c.Size);
    TField* dept = Query->AddField(QStringLiteral("COMPANY_DEPT_NAME"), ftString, 40, fkLookup);
    dept->SetKeyFields(QStringLiteral("COMPANY_ID"));
    dept->SetLookupDataSet(Depts);
    dept->SetLookupKeyFields(QStringLiteral("COMPANY_ID"));
    dept->SetLookupResultField(QStringLiteral("COMPANY_NAME"));
}

void SetEmployeeStatements(TUpdateSQL* Update) {
    QStringList names, params, sets;
    for (const TColumn& c : EmployeeColumns()) {
        names << c.Name;
        params << QLatin1Char(':') + c.Name;
        sets << c.Name + QStringLiteral(" = :") + c.Name;
    }
    const QString key = QStringLiteral(" WHERE COMPANY_ID = :OLD_COMPANY_ID AND EMPLOYEE_RECORD_ID = "
                                       ":OLD_EMPLOYEE_RECORD_ID AND EMPLOYEE_ID = :OLD_EMPLOYEE_ID");
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO KV_EMPLOYEE_TABLE (") + names.join(QStringLiteral(", ")) +
                                QStringLiteral(") VALUES (") + params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Update->ModifySQL().SetText(QStringLiteral("UPDATE KV_EMPLOYEE_TABLE SET ") + sets.join(QStringLiteral(", ")) + key);
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM KV_EMPLOYEE_TABLE") + key);
}

void SetEmployeeFieldCaption(const QString& FieldName, const QString& Caption) {
    if (FieldName == QLatin1String("EMPLOYEE_ID")) {
        EmployeeIDCaption = Caption;
        return;
    }
    if (FieldName == QLatin1String("EMPLOYEE_NAME")) {
        EmployeeNameCaption = Caption;
        return;
    }
    for (int n = 1; n <= 12; ++n)
        if (FieldName == QStringLiteral("EMPLOYEE_TEXT_FIELD%1").arg(n))
            *TextFieldCaption(n) = Caption;
}

void BuildEmployeeListArrays(TDataSet* Layout, TListFieldArrays& Arrays) {
    Arrays.Clear();
    Arrays.SortCaptions << QStringLiteral("排列序号");
    Arrays.SortFields << QStringLiteral("EMPLOYEE_ORDER_ID,EMPLOYEE_ID");
    if (Layout && Layout->Active() && !Layout->IsEmpty()) {
        TListLayoutOptions options;
        options.SetCaption = SetEmployeeFieldCaption;
        AppendLayoutEntries(Layout, Arrays, options);
    }
    for (TFieldsData& entry : *Arrays.Columns) {
        if (entry.FieldName == QLatin1String("EMPLOYEE_ID"))
            entry.Footer = QStringLiteral("合计:");
        else if (entry.FieldName == QLatin1String("EMPLOYEE_NAME"))
            entry.Footer = QStringLiteral("@Count");
    }
    const size_t printed = Arrays.Print.size();
    AppendStampColumns(Arrays, false, QStringLiteral("M"));
    Arrays.Print.resize(printed);
    Arrays.AddColumn(QStringLiteral("EMPLOYEE_RECORD_ID"), QStringLiteral("纪录编号"), QStringLiteral("C"), false, true,
                     false);
    Arrays.AddColumn(QStringLiteral("COMPANY_ID"), QStringLiteral("COMPANY_ID"), QStringLiteral("C"), false, true, false);
    Arrays.AddColumn(QStringLiteral("EMPLOYEE_ORDER_ID"), QStringLiteral("排列序号"), QStringLiteral("C"), true, true,
                     false);
}

void OrderEmployeeQueryFields(TDataSet* Query, TDataSet* Layout) {
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    if (Layout && Layout->Active())
        OrderQueryFieldsBySlot(Query, Layout, 0);
    for (const char* name : {"EMPLOYEE_ID", "EMPLOYEE_NAME", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
}

TCheckDataArray MakeEmployeeChecks() {
    return {Duplicate("EMPLOYEE_ID", "员工编号重复"), Duplicate("EMPLOYEE_RECORD_ID", "纪录编号重复")};
}

TInsertDataArray EmployeeInsertDefaults(bool AutoNumber) {
    TInsertDataArray items = {InsertItem("EMPLOYEE_RECORD_ID", "T", {}, 12),
                              InsertItem("CREATE_NAME", "A", CurrentUserName),
                              InsertItem("CREATE_DATE", "A", CurrentDateText),
                              InsertItem("EMPLOYEE_ORDER_ID", "C")};
    if (AutoNumber)
        items.push_back(InsertItem("EMPLOYEE_ID", "C", {}, 5));
    return items;
}

TEditDataArray EmployeeEditStamps() {
    return {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}

QString EmployeeListStatement(const QString& FindCondition, const QString& DeptCode, int Level) {
    QString filter;
    if (Level > 0)
        BuildCompanyFilter(DeptCode, Level, QString(), filter);
    return BuildListStatement(EmployeeSelectHead, FindCondition, filter.trimmed(), QString());
}

void SetEmployeeMoveStatements(TUpdateSQL* Update) {
    Update->ModifySQL().SetText(QStringLiteral(
        "UPDATE KV_EMPLOYEE_TABLE SET COMPANY_ID = :COMPANY_ID, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE WHERE "
        "COMPANY_ID = :OLD_COMPANY_ID AND EMPLOYEE_RECORD_ID = :OLD_EMPLOYEE_RECORD_ID AND EMPLOYEE_ID = "
        ":OLD_EMPLOYEE_ID"));
}

bool MoveEmployeeToDept(TKVQuery* Query, TUpdateSQL* MoveUpdate, const QString& DeptCode) {
    if (!Query->GetActive() || Query->IsEmpty() || Query->State() != dsBrowse)
        return false;
    if (Query->FieldByName(QStringLiteral("COMPANY_ID"))->AsString() == DeptCode)
        return false;
    TUpdateSQL* recordUpdate = Query->UpdateObject();
    struct TRestore {
        TKVQuery* Q;
        TUpdateSQL* U;
        ~TRestore() {
            if (Q->State() == dsEdit)
                Q->CancelRecord();
            Q->InternalChange = false;
            Q->SetUpdateObject(U);
        }
    } restore{Query, recordUpdate};
    Query->SetUpdateObject(MoveUpdate);
    Query->InternalChange = true;
    Query->EditRecord();
    Query->FieldByName(QStringLiteral("COMPANY_ID"))->SetAsString(DeptCode);
    Query->SaveRecord();
    return Query->Succeeded && Query->State() == dsBrowse;
}
