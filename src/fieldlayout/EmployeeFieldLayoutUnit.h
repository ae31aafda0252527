#pragma once
// The employee field layout SYS_EMPLOYEE_FIELD_TABLE over KV_EMPLOYEE_TABLE: its pool, slots,
// locks, slot rules, built-in rows and default rows. The table is created empty; the employee list
// fills it with the default rows (OpenSeededLayout) when it finds it so.

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& EmployeeFieldLayout();

// Registers the layout table, without rows, in the schema catalogue.
void RegisterEmployeeFieldLayoutSchema();
