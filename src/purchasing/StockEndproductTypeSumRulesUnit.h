#pragma once
// The rules of the purchase sums windows by product type and by supplier region: their column,
// print and sort lists from the purchase-line layout, the grouped statements of the type sums and
// the product sums, the rows the type sums append into their in-memory set, the drill-down
// conditions and the line layout the region window starts an empty table with.

#include <QString>
#include <QStringList>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "KVFunUnit.h"
#include "ListFieldArraysUnit.h"

class TDataSet;
class TKVQuery;
class TKVThread;
class QWidget;

inline constexpr int SumListEntries = 48;
inline const QString SumTreeRoot = QStringLiteral("G001");
// The condition of a first find closed without OK: no line has this type.
inline const QString SumNoRowsCondition = QStringLiteral("A.ENDPRODUCT_TYPE_ID = 'GENDPRODUCT_TYPE_ID'");
inline const QString SumTypeReset = QStringLiteral("GENDPRODUCT_TYPE_ID");
inline const QString SumRegionReset = QStringLiteral("GPROVIDER_REGION_ID");
inline const QString SumTableName = QStringLiteral("KV_STOCK_ENDPRODUCT_SUM_TABLE");
inline const QString SumTableSql = QStringLiteral(
    "CREATE TABLE KV_STOCK_ENDPRODUCT_SUM_TABLE ("
    " ENDPRODUCT_TYPE_ID VARCHAR(16),"
    " DETAIL_STOCK_NUMBER REAL, DETAIL_STOCK_MONEY REAL, DETAIL_STKICKBACK_MONEY REAL,"
    " DETAIL_STOCK_SHOULD_MONEY REAL, DETAIL_STOCK_TAX_MONEY REAL, DETAIL_STTAX_SHOULD_MONEY REAL,"
    " STOCK_NUMBER_FIELD1 REAL, STOCK_NUMBER_FIELD2 REAL)");
inline const QString SumProductDefaultOrder =
    QStringLiteral(" ORDER BY A.ENDPRODUCT_ID,A.ENDPRODUCT_NAME,DETAIL_STOCK_NUMBER,DETAIL_STOCK_MONEY");
inline const QString SumLinesHead = QStringLiteral(
    "SELECT C.PROVIDER_ID,C.PROVIDER_NAME,B.STATUS,B.BILL_TYPE,B.BILL_ID,B.BILL_DATE,B.PROVIDER_RECORD_ID,"
    "B.PROVIDER_REGION_ID,A.* FROM KV_STOCK_DETAIL_TABLE A,KV_STOCK_MASTER_TABLE B,KV_PROVIDER_TABLE C WHERE "
    "A.BILL_RECORD_ID = B.BILL_RECORD_ID AND B.PROVIDER_RECORD_ID = C.PROVIDER_RECORD_ID AND ");

// The stored sum a shown copy copies, '' for any other name.
QString StoredSumOf(const QString& FieldName);

// The captions of the fixed find entries.
struct TSumFixedCaptions {
    QString BillID, BillDate, ProviderID, ProviderName;
    QString Employee;  // '' leaves the employee entry out
};

struct TSumColumnLists {
    TListFieldArrays Product;  // Query, DBGrid2 and the find dialog; its sort keys are the product sums'
    TListFieldArrays Type;     // QyTypeSum and DBGrid1
    void Clear();
};

// Entry 9 of the find: the supplier-region picker (type window) or the product-type picker (region
// window).
enum class TSumFindEntry9 { ProviderRegion, EndproductType };

// Clears the lists, fills the fixed find entries, then the layout's rows (AddSumLayoutColumns).
void BuildSumColumnLists(TDataSet* LineLayout, const TSumFixedCaptions& Captions, TSumFindEntry9 Entry9,
                         bool FinancialFormat, TSumColumnLists& Lists);
// The line layout's rows from the current position on, in both lists alike, with their footers,
// money look, caption globals and the hidden find entries on the stored sums.
void AddSumLayoutColumns(TDataSet* LineLayout, bool FinancialFormat, TSumColumnLists& Lists);

// The grouped statement per type of the lines under Condition and the find.
QString TypeSumStatement(const QString& Condition, const QString& FindCondition);
// One row of totals of the lines under Condition and the find.
QString TypeTotalStatement(const QString& Condition, const QString& FindCondition);
// The product sums of the lines under the tree filter and the find, with Order.
QString ProductSumStatement(const QString& TreeFilter, const QString& FindCondition, const QString& Order);
// The first-level types, or the children of Code, in their order.
QString TypeChildrenStatement(const QString& Code);

// Where the type sums go: the in-memory set (open, empty), the work query, and the progress window.
struct TTypeSumTarget {
    TKVQuery* Sums = nullptr;
    TDataSet* Work = nullptr;     // a query on the main database; its rows are copied
    TKVThread* Progress = nullptr;
    QWidget* Focus = nullptr;     // focused when a row cannot be appended
};
// By product type: the node's own lines, then one grouped statement per child's subtree, every
// type with lines its own row. A failing statement ends the run; the rows so far stay.
void FillTypeSums(const TTypeSumTarget& Target, const QString& Code, const QString& FindCondition);
// By supplier region: one row per first-level type whose lines under NodeFilter and the find net a
// quantity above 0.
void FillRegionTypeSums(const TTypeSumTarget& Target, const QString& NodeFilter, const QString& FindCondition);
// Appends the work query's current row to the sums, kept only in memory.
void AppendSumRow(const TTypeSumTarget& Target, const QString& TypeCode);

// The drill-down's condition behind a type row: the row type's subtree (bound), the node filter
// when given, the find.
QString TypeRowLinesCondition(const QString& TypeCode, const QString& NodeFilter, const QString& FindCondition,
                              TSqlParams& Params);
// Behind a product row: the tree filter, the find, the product's number and name (bound).
QString ProductRowLinesCondition(const QString& TreeFilter, const QString& FindCondition, const QString& ProductID,
                                 const QString& ProductName, TSqlParams& Params);

// The purchase-line layout the region window writes into an empty table.
const std::vector<TLayoutRow>& RegionSumLineRows();
