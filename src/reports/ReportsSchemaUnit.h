#pragma once
// The tables of report printing: the print templates by window key (SYS_PRINT_NAME_TABLE), the
// page margins of the banded reports by report name (SYS_PRINT_TABLE) and the template tables.

// Registers the tables in the schema catalogue (again: replaces them).
void RegisterReportsSchema();
