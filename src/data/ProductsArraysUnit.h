#pragma once
// The items of the description arrays the product windows hand their queries.

#include "FieldsDataUnit.h"

// A column: its caption, whether a value is required, data type ("C", "N", "D") and find kind.
TFieldsData ProductColumn(const char* Name, const char* Caption, bool Required, const char* DataType = "C",
                          const char* FindType = "");
// The edit stamps with the current user and working date.
TEditDataArray EditStamps();
