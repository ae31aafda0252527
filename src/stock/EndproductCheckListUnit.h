#pragma once
// The stocktaking list's own take on the stocktaking rules: its column list (the check date found
// but hidden, the type name and the product columns shown and the product columns found as typed
// text), its eight sort choices, its node filter (the root lists nothing) and its statement.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"

// The three product captions of the product layout (ENDPRODUCT_ID, _NAME, _UNIT), or "产品编号",
// "产品名称", "产品单位" where the layout has none, into the shared captions.
void LoadEndproductCheckCaptions();
TFieldsDataArray EndproductCheckListColumns(bool Financial);
void EndproductCheckListSortChoices(bool Descending, QStringList& Captions, QStringList& Fields);
// Empty unless the rows were loaded before for another node; then the subtree's code prefix, or for
// the root a condition no row meets.
QString EndproductCheckNodeFilter(const QString& LoadedCode, const QString& SelectedCode, int Level);
QString EndproductCheckListStatement(const QString& FindCondition, const QString& NodeFilter);
