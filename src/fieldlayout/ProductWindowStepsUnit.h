#pragma once
// Steps the product windows (the product list, the product picker, the stocktaking records) take
// alike: the type tree's level statements, the spare text fields' find pickers, the row colours and
// the product row's defaults around an append and a post.

#include <QString>

#include "GraphicsUnit.h"
#include "ListWindowStepsUnit.h"

class TCanvas;
class TFindFormDialog;
class TDataSet;
class TField;
class TKVTreeView;
class TTreeNode;

// The product-type tree under its root "G001" "产品类别" on the main database, its root expandable.
void SetUpProductTypeTree(TKVTreeView* Tree);
// The level statements of the product-type tree before Node expands.
void SetProductTypeLevelSql(TKVTreeView* Tree, TTreeNode* Node);
// The find dialog's value picker of ENDPRODUCT_TEXT_FIELD1 to 6; False for other fields.
bool PickProductTextFieldValue(QString& Value, QString& ID, const QString& FieldName);
// The stock-limit colour of the row Field belongs to, when it has one.
void PaintStockWarningRow(TField* Field, TCanvas* Canvas);
// The unit of the current row before an append ('' on an empty set).
QString CurrentRowUnit(TDataSet* DataSet);
// An empty stock becomes 0 before the row is written.
void ZeroEmptyStock(TDataSet* DataSet);
