#include "ProductWindowStepsUnit.h"

#include "DataSetUnit.h"
#include "EndproductTypeRulesUnit.h"
#include "FieldsUnit.h"
#include "FindValuePickerUnit.h"
#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVTreeViewUnit.h"
#include "ProductListRulesUnit.h"
#include "SelectNodeFormUnit.h"
#include "SharedState.h"

void SetUpProductTypeTree(TKVTreeView* Tree) {
    Tree->DataBaseName = MainDatabaseName;
    Tree->HookEvents();
    Tree->RootID = ProductTypeRoot;
    Tree->RootName = ProductTypeRootName;
    Tree->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

void SetProductTypeLevelSql(TKVTreeView* Tree, TTreeNode* Node) {
    const int level = Node->Level();
    if (level > TSelectCodeTreeForm::MaxLevel)
        ClearNodeLevelSql(Tree);
    else
        SetNodeLevelSql(Tree, EndproductTypeTable(), level, ProductTypeRoot, level < TSelectCodeTreeForm::MaxLevel);
}

bool PickProductTextFieldValue(QString& Value, QString& ID, const QString& FieldName) {
    using TPicker = void (*)(QString&, QString&, const QString&);
    static const TPicker pickers[] = {PickEndproductTextField1, PickEndproductTextField2, PickEndproductTextField3,
                                      PickEndproductTextField4, PickEndproductTextField5, PickEndproductTextField6};
    const QString* captions[] = {&EndproductTextField1Caption, &EndproductTextField2Caption,
                                 &EndproductTextField3Caption, &EndproductTextField4Caption,
                                 &EndproductTextField5Caption, &EndproductTextField6Caption};
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("ENDPRODUCT_TEXT_FIELD%1").arg(i + 1)) {
            pickers[i](Value, ID, *captions[i]);
            return true;
        }
    return false;
}

void PaintStockWarningRow(TField* Field, TCanvas* Canvas) {
    if (!Field || !Field->DataSet()) return;
    TDataSet* row = Field->DataSet();
    const TColor colour = StockWarningColor(row->FieldByName(QStringLiteral("ENDPRODUCT_NUMBER"))->AsString(),
                                            row->FieldByName(QStringLiteral("ENDPRODUCT_MIN_NUMBER"))->AsString(),
                                            row->FieldByName(QStringLiteral("ENDPRODUCT_MAX_NUMBER"))->AsString(),
                                            !EndproductMinNumberCaption.isEmpty(), !EndproductMaxNumberCaption.isEmpty());
    if (colour != 0) PaintRowColour(Canvas, colour);
}

QString CurrentRowUnit(TDataSet* DataSet) {
    const bool hasRow = DataSet->Active() && !DataSet->IsEmpty();
    return hasRow ? DataSet->FieldByName(QStringLiteral("ENDPRODUCT_UNIT"))->AsString() : QString();
}

void ZeroEmptyStock(TDataSet* DataSet) {
    TField* number = DataSet->FieldByName(QStringLiteral("ENDPRODUCT_NUMBER"));
    if (number->AsString().trimmed().isEmpty()) number->SetAsFloat(0);
}
