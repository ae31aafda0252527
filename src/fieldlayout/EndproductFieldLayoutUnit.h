#pragma once
// The product field layout SYS_ENDPRODUCT_FIELD_TABLE over BOM_ENDPRODUCT_TABLE: its pool, slots,
// locks, slot rules and default rows. The table is created empty; the product windows fill it with
// the default rows (FillEmptyLayoutTable) when they find it so.

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& EndproductFieldLayout();
// The value-list table of a spare text field ('' for another field).
QString EndproductValueListTable(const QString& FieldName);

// Registers the layout table, without rows, in the schema catalogue.
void RegisterEndproductFieldLayoutSchema();
