#pragma once
// The printed department lists RepDept (name and phone) and RepDeptOrder (the same behind a running
// number): banded A4 pages of 35 detail rows over the print list, the page total in the footer.

#include <QString>

#include "NodeListReportUnit.h"

class TComponent;
class TDataSet;

inline const QString DeptListTitle = QStringLiteral("单位部门资料");
constexpr int DeptRowsPerPage = 35;

// A printed department list: its report and the header and footer labels it fills.
using TDeptReport = TNodeListReport;

// The report named Name over List, owned by Owner; Numbered puts the running number first.
TDeptReport BuildDeptReport(TComponent* Owner, const QString& Name, TDataSet* List, bool Numbered);
// Company name into the header, one preparation for the page count, the total into the footer.
inline void PrepareDeptReport(const TDeptReport& Report, const QString& CompanyName) {
    PrepareNodeListReport(Report, CompanyName);
}
