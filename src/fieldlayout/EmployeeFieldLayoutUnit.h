#pragma once
// The employee field layout table SYS_EMPLOYEE_FIELD_TABLE, whose captions the main window and the
// employee windows read; the employee list writes its default rows when it finds it empty.

// Registers the table, without rows, in the schema catalogue.
void RegisterEmployeeFieldLayoutSchema();
