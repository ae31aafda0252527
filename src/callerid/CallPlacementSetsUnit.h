#pragma once
// The placements of a call record's editors from SYS_CLIENT_PHONE_FIELD_TABLE: the record panel of
// the incoming-call window (rows 1-5 widen, lone fields pulled up, the panel height set) and that of
// the call record editor (rows 1-4 widen). Editors are named "KVDBEdit_" (plain, number) and
// "KVDBComboEdit_" (value list, date, client name) + the column.

#include "FieldPlacementUnit.h"

const TPlacementParams& IncomingCallPlacement();
const TPlacementParams& CallEditorPlacement();
// The name of a column's plain and button editors.
QString CallPlainEditorName(const QString& FieldName);
QString CallButtonEditorName(const QString& FieldName);
