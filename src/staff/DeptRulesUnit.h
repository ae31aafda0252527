#pragma once
// The rules of the company and department tree that need no window: the department query's arrays
// and statements, the delete guards, the printed list of a subtree with the departments' phones,
// and the company row's shared contacts.

#include <QString>

#include "TreeRecordQueryUnit.h"

class TDataSet;
class TKVQuery;
class TTreeNode;
class TUpdateSQL;

inline const QString DeptNoNodeText = QStringLiteral("必须选择一个节点");
inline const QString DeptLevelText = QStringLiteral("部门只能有四级");
inline const QString DeptChildrenText = QStringLiteral("请先删除该部门的下级部门");
inline const QString DeptEmployeesText = QStringLiteral("员工数据库中有对该记录的引用,记录不能删除");
inline const QString CompanyPriorID = QStringLiteral("G002");
// The department name takes at most this many GBK bytes in its edit.
constexpr int DeptNameBytes = 20;

// SYS_COMPANY_TABLE as a tree table.
const TNodeTable& DeptTable();

// The arrays of the department query: every column described, the order among siblings and the
// code checked for duplicates, the code and order counters, the stamps.
TTreeRecordArrays MakeDeptArrays();
// Binds Query to SYS_COMPANY_TABLE: every column written, the row addressed by its old COMPANY_ID
// and PRIOR_ID.
void SetUpDeptQuery(TKVQuery* Query, TUpdateSQL* Update, const TTreeRecordArrays& Arrays);

// Why the selected node may not be deleted ('' when it may): no node, the root, children (an
// unread child too), employees in KV_EMPLOYEE_TABLE under its code.
QString DeptDeleteRefusal(const TTreeNode* Node, const QString& Code);

// The print list of the subtree at StartCode (see BuildTreePrintList), each row with its phone.
void BuildDeptPrintList(const QString& StartCode, bool Numbered, TDataSet& List);

// CompanyPhone, CompanyFax and CompanyAddress := the company row's.
void RefreshCompanyContacts(TDataSet* CompanyRow);
