#pragma once
// The columns, print fields and sort choices of the settlement list, built from the money and
// ticket rows of the delivery-bill header layout.

#include <QStringList>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "FieldsDataUnit.h"

inline constexpr int SettlementEntryCount = 48;

struct TSettlementListColumns {
    TFieldsDataArray Columns;          // grid columns, footers, searchable fields
    TPrintFieldsArray PrintFields;     // alias "D", master and detail: print and Excel columns
    TPrintFieldsArray FooterNames;     // alias "M", master only
    QStringList SortCaptions, SortKeys;
};

TSettlementListColumns ResetSettlementColumns(const std::vector<TLayoutRow>& HeaderRows, bool DateSortDescending,
                                              bool FinancialFormat);
// The list query's fields: the settlement id and date, the header layout's fields in its order,
// then the others as stored.
QString SettlementSelectList(const std::vector<TLayoutRow>& HeaderRows);
// The ORDER BY used when no sort was chosen.
QString SettlementFallbackOrder(bool DateSortDescending);
// The Excel columns: every print field that names a field, in order.
TExcelFieldArray SettlementExcelFields(const TPrintFieldsArray& PrintFields);
