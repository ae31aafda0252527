#pragma once
// The rules of the purchase bill list: its column entries, print fields, sort keys and caption
// globals from the header, line and provider layouts, the field list and field order of its query,
// the list statement from find condition, region and sort and the shown totals of return bills.

#include <QString>
#include <QStringList>
#include <vector>

#include "FieldsDataUnit.h"
#include "FieldsUnit.h"
#include "ListFieldArraysUnit.h"

class TAttachmentSweep;
class TDataSet;
class TKVQuery;

// A bill total: its stored column, the line field whose caption it takes and its shown copy (turned
// on a bill that is not a stock-in bill).
struct TStockBillTotal {
    const char* Stored;
    const char* LineField;
    const char* Shown;
};
inline constexpr TStockBillTotal StockBillTotals[] = {
    {"BILL_STOCK_MONEY", "NDETAIL_STOCK_MONEY", "NBILL_STOCK_MONEY"},
    {"BILL_STOCK_KICKBACK_MONEY", "NDETAIL_STOCK_KICKBACK_MONEY", "NBILL_STOCK_KICKBACK_MONEY"},
    {"BILL_STOCK_SHOULD_MONEY", "NDETAIL_STOCK_SHOULD_MONEY", "NBILL_STOCK_SHOULD_MONEY"},
    {"BILL_STOCK_TAX_MONEY", "NDETAIL_STOCK_TAX_MONEY", "NBILL_STOCK_TAX_MONEY"},
    {"BILL_STTAX_SHOULD_MONEY", "NDETAIL_STOCK_TAX_SHOULD_MONEY", "NBILL_STOCK_TAX_SHOULD_MONEY"},
};

inline constexpr int StockBillColumnCount = 58;
inline constexpr int StockBillExcelLimit = 48;
inline const QString StockEndproductBaseSQL = QStringLiteral(
    "SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RELATION_NAME,B.PROVIDER_PHONE,B.PROVIDER_ADD "
    "FROM KV_STOCK_MASTER_TABLE A,KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID ");
inline const QString StockEndproductDefaultOrder = QStringLiteral(" ORDER BY A.BILL_ID,A.BILL_DATE");
// The condition of a find closed without confirming: no bill has this record id.
inline const QString StockEndproductNoRows = QStringLiteral("BILL_RECORD_ID ='BILL_RECORD_ID'");
inline const QString StockEndproductNoRowsOrder = QStringLiteral(" ORDER BY BILL_ID");

struct TStockBillColumns {
    TFieldsDataArray Columns;           // StockBillColumnCount entries at most
    TPrintFieldsArray PrintFields;      // StockBillColumnCount entries, data set "D", master and detail
    TPrintFieldsArray BillPrintFields;  // StockBillColumnCount entries, data set "M", master only
    QStringList SortCaptions;
    QStringList SortFields;  // qualified
};

struct TStockBillLayouts {
    TDataSet* Header = nullptr;    // SYS_STOCK_MASTER_FIELD_TABLE by FIELD_ORDER
    TDataSet* Line = nullptr;      // SYS_STOCK_DETAIL_FIELD_TABLE by FIELD_ORDER
    TDataSet* Provider = nullptr;  // SYS_PROVIDER_FIELD_TABLE by FIELD_ORDER
};

struct TStockBillColumnOptions {
    bool FinancialFormat = false;
    bool DateSortDescending = false;
    // One supplier's bills: the provider number and name columns are hidden, unprinted and found
    // through the supplier table; the other provider columns keep the layout's find kinds, and no
    // provider column the layout lacks is added.
    bool OneSupplier = false;
};

// The caption global of a header field (bill number, date, spare texts, provider name); others are
// passed over.
void RememberBillCaption(const QString& FieldName, const QString& Caption);
// The provider layout's caption of a field (the first row of that name, '' without one); on an
// empty layout the built-in captions.
QString GetProviderFieldCaption(TDataSet* ProviderLayout, const QString& FieldName);
// The line layout's caption of a field ('' without one).
QString GetDetailFieldCaption(TDataSet* LineLayout, const QString& FieldName);
// The stored column a shown total copies, '' for any other name.
QString StoredColumnOfShown(const QString& FieldName);
// The value a shown total displays, as SQL on the bill alias A: the stored column, its sign turned
// on a bill that is not a stock-in bill.
QString ShownTotalExpression(const QString& FieldName);

// The columns from the header layout rows with the provider columns it lacks, the bill totals
// captioned from the line layout and the stamps; appended to Result behind its first entries.
void BuildLayoutColumns(const TStockBillLayouts& Layouts, const TStockBillColumnOptions& Options,
                        TStockBillColumns& Result);
// Status and bill type, then BuildLayoutColumns; the caption globals are cleared first.
TStockBillColumns BuildFieldArrays(const TStockBillLayouts& Layouts, const TStockBillColumnOptions& Options);

// The list query's fields in their design order (data, the region-name lookup, the shown totals).
const std::vector<TListField>& StockEndproductQueryFields();
// The header's own fields, from BILL_EMPLOYEE_NAME to CREATE_DATE, as the bill queries list them.
const std::vector<TListField>& StockBillOwnFields();
// Head, then the header's own fields, then Tail.
std::vector<TListField> StockBillFieldsAround(std::vector<TListField> Head, const std::vector<TListField>& Tail);
// Adds those fields to Query, keys the region-name lookup (on Regions, unless null: the caller
// sets it before the query opens) and computes the shown totals.
void SetUpStockBillQueryFields(TKVQuery& Query, TDataSet* Regions);
// Closes Query, hides its fields but the first, moves the provider number and name and the totals
// behind the bill date when the header layout has one (OneSupplier: the totals alone, behind the
// field after the date), and shows the stamps.
void ArrangeQueryFields(TKVQuery* Query, TDataSet* HeaderLayout, bool OneSupplier = false);
// The stored header columns the bill queries write: the query's data fields but the joined
// provider columns, with the provider region and record ids.
const QStringList& StockBillStoredColumns();
// The fields shown after every load.
const QStringList& StockEndproductShownFields();

// The list statement: the base join, the find condition, the region filter of the node (none at
// the root), then Order.
QString StockEndproductStatement(const QString& FindCondition, const QString& RegionCode, int RegionLevel,
                                 const QString& Order);

// The shown totals of the current row: the stored totals, turned for a bill that is not stock-in.
void CalcShownTotals(TDataSet* Bill);

// A bill stored without its total stores 0.
void ZeroEmptyBillTotal(TDataSet* Bill);

// The settings the bill lists read as they are made and hand the entry window.
struct TPurchaseBillOptions {
    bool AutoBillNumber = false;  // bill numbers counted per year
    QString PurchaseTax;          // the new line's tax rate
    int BillDecimals = 2;
    QString BillRoundRule;
    int PriceDecimals = 2;
    QString PriceRoundRule;
};
TPurchaseBillOptions ReadPurchaseBillOptions();

// The line layout lacks the quantity field (the list still opens, with a warning).
bool LineLayoutLacksQuantity();
inline const QString LineQuantityWarning = QStringLiteral("产品数量字段必须选择: 1产品数量字段");

// The field of a find-only entry that finds a supplier's bills by the supplier's Column
// ("PROVIDER_ID" or "PROVIDER_NAME").
QString SupplierFindField(const QString& Column);

// The bill query's insert defaults (record id, open status, who and when, the bill date, the bill
// number counted per year with AutoBillNumber, else two blanks) and edit stamps, which take the user
// and the date anew before each insert and edit.
void SetStockBillInsertDefaults(TKVQuery* Query, bool AutoBillNumber);

// The before-delete steps of a bill in the delete's unit of work: its document rows (their copies
// go once it commits), the copies of orphaned document rows, then its lines; aborts after the
// refusal's message when a step fails.
void DeleteStockBillParts(TAttachmentSweep& Sweep, TDataSet* Bill);

// The list's seeding, each table all rows or none when it is empty: header, line, then (after the
// warning when the line layout lacks the quantity field) the supplier layout.
void SeedStockBillLayouts();
