#include "DeptRulesUnit.h"

#include "DataSetUnit.h"
#include "KVQueryUnit.h"
#include "SelectDeptFormUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

TFieldsData Column(const char* name, const char* caption, bool required, const char* type = "C") {
    TFieldsData d;
    d.FieldName = QLatin1String(name);
    d.Caption = QString::fromUtf8(caption);
    d.Required = required;
    d.DataType = QLatin1String(type);
    return d;
}

const char* const DeptColumns[] = {"COMPANY_ID",     "COMPANY_NAME", "COMPANY_ADDRESS", "COMPANY_POSTCODE",
                                   "COMPANY_PHONE",  "COMPANY_FAX",  "COMPANY_EMAIL",   "ACCOUNT_NUMBER",
                                   "COMPANY_BANK",   "PRIOR_ID",     "ORDER_ID",        "NOTE",
                                   "EDIT_NAME",      "EDIT_DATE",    "CREATE_NAME",     "CREATE_DATE"};

}  // namespace

const TNodeTable& DeptTable() { return DeptNodeTable(); }

TTreeRecordArrays MakeDeptArrays() {
    TTreeRecordArrays a = MakeTreeRecordArrays(DeptTable(), QStringLiteral("单位名称"));
    *a.Fields = {
        Column("ORDER_ID", "序号", true),
        Column("COMPANY_ID", "纪录编号", true),
        Column("COMPANY_NAME", "单位名称", true),
        Column("COMPANY_ADDRESS", "单位地址", false),
        Column("COMPANY_POSTCODE", "邮编", false),
        Column("COMPANY_PHONE", "电话", false),
        Column("COMPANY_FAX", "传真", false),
        Column("COMPANY_EMAIL", "电子邮箱", false),
        Column("ACCOUNT_NUMBER", "银行账号", false),
        Column("COMPANY_BANK", "开户银行", false),
        Column("PRIOR_ID", "PRIOR_ID", true),
        Column("NOTE", "备注", false),
        Column("CREATE_NAME", "建档人员", false),
        Column("CREATE_DATE", "建档日期", false, "D"),
        Column("EDIT_NAME", "修改人员", false),
        Column("EDIT_DATE", "修改日期", false, "D"),
    };
    return a;
}

void SetUpDeptQuery(TKVQuery* Query, TUpdateSQL* Update, const TTreeRecordArrays& Arrays) {
    SetUpTreeRecordQuery(Query, Update, DeptTable(), Arrays);
    QStringList names, params, sets;
    for (const char* column : DeptColumns) {
        const QString c = QLatin1String(column);
        names << c;
        params << QLatin1Char(':') + c;
        sets << c + QStringLiteral(" = :") + c;
    }
    const QString key = QStringLiteral(" WHERE COMPANY_ID = :OLD_COMPANY_ID AND PRIOR_ID = :OLD_PRIOR_ID");
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO SYS_COMPANY_TABLE (") + names.join(QStringLiteral(", ")) +
                                QStringLiteral(") VALUES (") + params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Update->ModifySQL().SetText(QStringLiteral("UPDATE SYS_COMPANY_TABLE SET ") + sets.join(QStringLiteral(", ")) + key);
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM SYS_COMPANY_TABLE") + key);
}

QString DeptDeleteRefusal(const TTreeNode* Node, const QString& Code) {
    return TreeRecordDeleteRefusal(Node, Code, DeptNoNodeText, DeptChildrenText,
                                   {{QStringLiteral("KV_EMPLOYEE_TABLE"), QStringLiteral("COMPANY_ID"), DeptEmployeesText}});
}

void BuildDeptPrintList(const QString& StartCode, bool Numbered, TDataSet& List) {
    BuildTreePrintList(DeptTable(), StartCode, Numbered, List, {QStringLiteral("COMPANY_PHONE")});
}

void RefreshCompanyContacts(TDataSet* CompanyRow) {
    if (!CompanyRow || !CompanyRow->Active() || CompanyRow->IsEmpty())
        return;
    CompanyPhone = CompanyRow->FieldByName(QStringLiteral("COMPANY_PHONE"))->AsString();
    CompanyFax = CompanyRow->FieldByName(QStringLiteral("COMPANY_FAX"))->AsString();
    CompanyAddress = CompanyRow->FieldByName(QStringLiteral("COMPANY_ADDRESS"))->AsString();
}
