/*
 * Opens a list window's layout query; the empty table is filled first so that the query already
 * reads the default rows.
 */
#include "ListLayoutQueryUnit.h"

#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"

void OpenListLayout(TKVQuery* Layout, const TFieldLayoutKind& Kind) {
    FillEmptyLayoutTable(Kind);
    Layout->SetDatabaseName(MainDatabaseName);
    Layout->SQL().SetText(Kind.LayoutSql);
    Layout->OpenQuery();
}
