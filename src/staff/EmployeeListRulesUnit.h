#pragma once
// The rules of the employee list that need no window: the bound fields of an employee query with
// its department-name lookup, its statements, its column, print and sort arrays from the employee
// field layout, its checks and defaults, its statement and the move to another department.

#include <QString>

#include "FieldsDataUnit.h"
#include "ListFieldArraysUnit.h"

class TDataSet;
class TKVQuery;
class TUpdateSQL;

inline const QString EmployeeSelectHead = QStringLiteral("SELECT * FROM KV_EMPLOYEE_TABLE ");
inline const QString EmployeeDefaultOrder = QStringLiteral(" ORDER BY EMPLOYEE_ID,EMPLOYEE_NAME");
inline const QString EmployeeFindCaptionHead = QStringLiteral("查找条件：");
inline const QString EmployeeDeptSql = QStringLiteral("SELECT COMPANY_ID,COMPANY_NAME FROM SYS_COMPANY_TABLE");

// The employee columns as fields of Query, COMPANY_DEPT_NAME looked up in Depts (COMPANY_ID,
// COMPANY_NAME).
void BindEmployeeListQuery(TKVQuery* Query, TDataSet* Depts);
// Insert, update and delete of every stored column, the row by its old COMPANY_ID,
// EMPLOYEE_RECORD_ID and EMPLOYEE_ID.
void SetEmployeeStatements(TUpdateSQL* Update);

// EmployeeIDCaption, EmployeeNameCaption, EmployeeTextField1Caption ... := Caption by field.
void SetEmployeeFieldCaption(const QString& FieldName, const QString& Caption);
// "排列序号" first among the sort keys, then the layout's entries in its order (number "合计:",
// name "@Count" in the footer), then the four stamps, the record id, the department code and the
// order number; the print entries are the layout's alone; the caption globals follow the layout.
void BuildEmployeeListArrays(TDataSet* Layout, TListFieldArrays& Arrays);
// The query's fields hidden but the first, the layout's fields in its order from position 0, the
// number, the name and the stamps shown.
void OrderEmployeeQueryFields(TDataSet* Query, TDataSet* Layout);

// The duplicate checks of the employee number and of the record id (no control named).
TCheckDataArray MakeEmployeeChecks();
// The defaults of a new employee: record id, creator and date, order number over the whole table,
// and with AutoNumber the next five-digit number.
TInsertDataArray EmployeeInsertDefaults(bool AutoNumber);
TEditDataArray EmployeeEditStamps();

// The list statement with the find condition and the department filter of a node of Level (none
// at the root); without order.
QString EmployeeListStatement(const QString& FindCondition, const QString& DeptCode, int Level);

// The statement of a move: COMPANY_ID and the edit stamps only, the row by its old key.
void SetEmployeeMoveStatements(TUpdateSQL* Update);
// Moves the current employee of Query to DeptCode through MoveUpdate (see above) as a program-driven
// edit with the query's stamps; the record statements are in use again afterwards and a record
// left in edit is cancelled. Nothing is written, and False returned, when the employee is there
// already; True when the move was stored.
bool MoveEmployeeToDept(TKVQuery* Query, TUpdateSQL* MoveUpdate, const QString& DeptCode);
