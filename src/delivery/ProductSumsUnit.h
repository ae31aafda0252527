#pragma once
// The rules of the per-product sums of a settlement year: the year pair of tables, the grouped
// statement with its probe, and the column entries, find entries, print fields and sort keys built
// from the line and header layouts.

#include <QString>
#include <QStringList>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "FieldsDataUnit.h"

inline constexpr int SumEntryCount = 96;
inline const QString ProductSumDefaultOrder = QStringLiteral(" ORDER BY A.ENDPRODUCT_ID,A.ENDPRODUCT_NAME");
inline const QString ProductSumGroupBy = QStringLiteral(" GROUP BY A.ENDPRODUCT_ID,A.ENDPRODUCT_NAME ");
// The find condition that no line satisfies, and the order, while no find was confirmed.
inline const QString ProductSumNoLinesCondition = QStringLiteral("A.BILL_RECORD_ID = 'BILL_RECORD_ID'");
inline const QString ProductSumNoLinesOrder = QStringLiteral(" ORDER BY ENDPRODUCT_ID,ENDPRODUCT_NAME");

// " KV_<year>_SELL_DETAIL_TABLE A,KV_<year>_SELL_MASTER_TABLE B WHERE A.BILL_RECORD_ID = B.BILL_RECORD_ID ";
// the empty placeholder pair of "YEAR" for a year that is not four digits.
QString ProductSumYearJoin(const QString& Year);
// Whether Join is the placeholder pair.
bool IsPlaceholderYearJoin(const QString& Join);
// "SELECT A.ENDPRODUCT_ID,A.ENDPRODUCT_NAME," and the nine sums with their field names.
QString ProductSumSelectList();
// The statement before its GROUP BY: the select list over Join, then " AND " + Conditions.
QString ProductSumStatement(const QString& Join, const QString& Conditions);
// Fails when a table of the pair is missing.
QString ProductSumProbe(const QString& Join);
// The sums query's fields in their design order.
const QStringList& ProductSumFields();

struct TProductSumColumns {
    TFieldsDataArray Columns;      // SumEntryCount entries: grid columns, footers, find fields
    TPrintFieldsArray PrintFields; // SumEntryCount entries, "D", master and detail
    QStringList SortCaptions, SortKeys;
};

// The columns from the layouts' rows in FIELD_ORDER order; Manage draws cost and gain in money
// boxes. Sets the caption globals of the bill and line fields it reads.
TProductSumColumns ResetSumColumns(const std::vector<TLayoutRow>& LineRows, const std::vector<TLayoutRow>& HeaderRows,
                                   bool Manage, bool FinancialFormat, bool DateSortDescending);
