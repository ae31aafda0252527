#include "DeptReportUnit.h"

TDeptReport BuildDeptReport(TComponent* Owner, const QString& Name, TDataSet* List, bool Numbered) {
    const TNodeListColumns columns{DeptListTitle,
                                   {QStringLiteral("名称"), QStringLiteral("COMPANY_NAME"), QStringLiteral("NameCaption"),
                                    QStringLiteral("DeptName")},
                                   {QStringLiteral("联系电话"), QStringLiteral("COMPANY_PHONE"),
                                    QStringLiteral("PhoneCaption"), QStringLiteral("DeptPhone")},
                                   440};
    return BuildNodeListReport(Owner, Name, List, Numbered, columns);
}
