#pragma once
// The rules of the product list that need no window: the bound fields of a product query with its
// type-name lookup and stock values, its column, print and sort arrays from the product field
// layout, its checks, its statement, the stock-limit colours and the move to another type.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"
#include "GraphicsUnit.h"
#include "ListFieldArraysUnit.h"

class TDataSet;
class TKVQuery;
class TUpdateSQL;

inline const QString ProductSelectHead = QStringLiteral("SELECT * FROM BOM_ENDPRODUCT_TABLE ");
inline const QString ProductDefaultOrder = QStringLiteral(" ORDER BY ENDPRODUCT_ID,ENDPRODUCT_NAME");
inline const QString ProductFindCaptionHead = QStringLiteral("查找条件：");
inline const QString ProductTypeRoot = QStringLiteral("G001");
inline const QString ProductTypeRootName = QStringLiteral("产品类别");
// The find that shows nothing: no record id is its own column name.
inline const QString ProductNoneCondition = QStringLiteral("(ENDPRODUCT_RECORD_ID = 'ENDPRODUCT_RECORD_ID')");
inline const QString ProductNoStockFieldText = QStringLiteral("库存数量字段必须选择: 1库存数量字段");
// The decimals keys of the stock values and of the prices.
inline const QString StockAmountDecimalsKey = QStringLiteral("库存产品金额");
inline const QString StockPriceDecimalsKey = QStringLiteral("库存产品单价");

// ---- the query
// The stored columns of a product row, in the order the query binds them.
QStringList ProductStoredColumns();
// The product columns as fields of Query, ENDPRODUCT_TYPE_NAME looked up in Types (ENDPRODUCT_TYPE_ID,
// ENDPRODUCT_TYPE_NAME) and the calculated COST_MONEY_STOREROOM and SELL_MONEY_STOREROOM.
void BindProductListQuery(TKVQuery* Query, TDataSet* Types);
// Update, insert and delete of every stored column of BOM_ENDPRODUCT_TABLE, the row by its old record id.
void SetProductStatements(TUpdateSQL* Update);

// ---- stock values
struct TStockValueRule {
    int Decimals = 1;
    QString Rule = QStringLiteral("四舍五入");
};
// The decimals and rounding of the stock values ("库存产品金额").
TStockValueRule ReadStockValueRule();
// Quantity × price rounded by the rule; '' when either text is blank.
QString StockValueText(const QString& Quantity, const QString& Price, const TStockValueRule& Rule);
// COST_MONEY_STOREROOM and SELL_MONEY_STOREROOM of the current row of DataSet.
void CalcStockValues(TDataSet* DataSet, const TStockValueRule& Rule);

// ---- stock-limit colours
inline constexpr TColor StockBelowMinimumColor = 0x53FFFF;  // RGB (255, 255, 83)
inline constexpr TColor StockAboveMaximumColor = 0x8080FF;  // RGB (255, 128, 128)
// The warning colour of a row (0 for none): below a set minimum light yellow, above a set maximum
// light red (the maximum wins); a limit counts only while its caption is in the layout.
TColor StockWarningColor(const QString& Quantity, const QString& Minimum, const QString& Maximum,
                         bool MinimumInLayout, bool MaximumInLayout);

// ---- arrays
// EndproductIDCaption ... EndproductNumberField2Caption := Caption by field.
void SetProductFieldCaption(const QString& FieldName, const QString& Caption);
// Clears every caption global of the product layout.
void ClearProductFieldCaptions();
struct TProductArrayOptions {
    bool Manage = false;  // the cost price and the stock at cost are offered
    bool DateSortDescending = false;
    bool FinancialFormat = false;
};
// The type name, the layout's entries (or the fixed ones while Layout has no rows), the note's
// print entry and the four stamps; the caption globals follow the layout.
void BuildProductListArrays(TDataSet* Layout, TListFieldArrays& Arrays, const TProductArrayOptions& Options);
// The print entries as Excel fields, without the product note.
TExcelFieldArray ProductExcelFields(const TPrintFieldsArray& Print);
// Whether the layout holds the stock column.
bool LayoutHasStockField(TDataSet* Layout);
// The query's fields hidden but the first, then ordered by the layout with the cost price just
// before the selling price and the stock values at selling price and at cost just after it; the
// number and the stamps shown.
void OrderProductQueryFields(TDataSet* Query, TDataSet* Layout);

// The three checks of a product row: number with name, the unit, the record id.
TCheckDataArray MakeProductChecks();
// The shared arrays of a product query (those checks, insert defaults, edit stamps), made and given
// to Query with its table.
void SetUpProductQuery(TKVQuery* Query, TCheckDataArrayRef& Checks, TInsertDataArrayRef& Inserts,
                       TEditDataArrayRef& Edits);
// The defaults of a new product row: its record id (12 characters behind RecordPrefix), who entered
// it and when, and with AutoNumber its generated number.
TInsertDataArray ProductInsertDefaults(bool AutoNumber, const QString& RecordPrefix);
// The stamps of a changed product row: who changed it and when.
TEditDataArray ProductEditStamps();

// The list statement with the find condition and the type filter of a node of Level; without order.
QString ProductListStatement(const QString& FindCondition, const QString& TypeCode, int Level);
// The condition of the rows of one product number and name, its values quoted.
QString ProductCondition(const QString& ProductID, const QString& ProductName);

// ---- the move to another type
// Sets the type of the current product of Query and of the delivery lines, stocktaking records and
// purchase lines of the same number and name, in one transaction. Only the type and the edit stamps
// of the product are written; the query's row is read again from the table. False, after its
// message, when a statement failed (nothing changed then).
bool MoveProductToType(TKVQuery* Query, const QString& TypeCode, const QString& EditName, const QString& EditDate);
