#pragma once
// The rules of the delivery-bill list: its column entries, print fields, sort keys and caption
// globals from the header layout, the line print fields from the line layout, the field list of its
// query, the list statement from region, status filter, find condition and sort, and its row
// colours by status.

#include <QString>
#include <QStringList>
#include <vector>

#include "FieldsDataUnit.h"
#include "FieldsUnit.h"
#include "GraphicsUnit.h"
#include "ListFieldArraysUnit.h"

class TKVQuery;

class TDataSet;

inline constexpr int BillColumnCount = 48;
inline constexpr int LinePrintFieldCount = 96;
// The first entry of the line print fields that holds the bill's header fields when printing.
inline constexpr int LinePrintHeaderFirst = 38;
inline const QString SendDududSelectHead = QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE   ");
inline const QString SendDududDefaultOrder = QStringLiteral(" ORDER BY BILL_ID,BILL_DATE");

struct TSendDududColumns {
    TFieldsDataArray Columns;           // at most BillColumnCount entries
    TPrintFieldsArray ListPrintFields;  // BillColumnCount entries, data set "D", master and detail
    TPrintFieldsArray BillPrintFields;  // BillColumnCount entries, data set "M", master only
    QStringList SortCaptions;
    QStringList SortKeys;
};

// The columns from the open header layout (read from its first row): the status and bill type
// first, one entry a layout row, then the paid and owing columns the layout lacks and the stamps.
// Sets the header caption globals: the amount and collector captions are emptied before the rows
// are read and defaulted after.
TSendDududColumns ResetBillColumns(TDataSet* Layout, bool FinancialFormat, bool DateSortDescending);
// A find on the region name (no column of the bill tables) selects the bills of the regions so named.
void FindRegionByName(TFieldsData& Entry);
// The caption global of a header field, when it has one.
void SetSellHeaderCaption(const QString& FieldName, const QString& Caption);

// One entry (field, caption, "D", detail only) a line layout row, with "实售单价" after the unit
// price; LinePrintFieldCount entries. Sets the caption globals of the product and the spare texts.
TPrintFieldsArray BuildLinePrintFields(TDataSet* LineLayout);
void KeepLineFieldCaption(const QString& FieldName, const QString& Caption);
// The line entries with the bill's header entries copied in from LinePrintHeaderFirst on.
TPrintFieldsArray BillLinePrintFields(const TPrintFieldsArray& LineFields, const TPrintFieldsArray& BillFields);

// The list query's fields in their design order (data, the region-name lookup, display fields).
const std::vector<TListField>& SendDududQueryFields();
// The fields shown whatever the layout, after ordering and after each rebuild.
const QStringList& SendDududOrderShownFields();
const QStringList& SendDududRebuildShownFields();
// Closes Query, hides its fields but the first, orders them by the slots of the header layout and
// shows the fields shown whatever the layout.
void OrderSendDududFields(TKVQuery* Query, TDataSet* Layout);

// The status filters of the six radio buttons, in their order ("显示未派送的" first).
struct TStatusFilter {
    QString Caption;
    QString Filter;
};
const std::vector<TStatusFilter>& SendDududStatusFilters();
// The list statement: the base SELECT, the find condition, then the region condition of the node
// (none at the root) and the status filter, then Order.
QString SendDududStatement(const QString& FindCondition, const QString& RegionCode, int RegionLevel,
                           const QString& StatusFilter, const QString& Order);

// Colours a cell of a bill row; Brush comes in as the highlight colour when the cell is drawn
// selected.
void SendDududRowColours(const QString& Status, const QString& BillType, const QString& OweMoney,
                         const QString& OwePaper, TColor& Brush, TColor& Font);

// The unit price charged: the amount due over the quantity rounded by the price rule, the list
// price when nothing is due, empty without a quantity.
QString RealSellPriceText(const QString& Number, const QString& Should, const QString& Price, int Decimals,
                          const QString& Rule);
