/*
 * Specialises the product-type sum window for a supplier-region tree: the base class runs the
 * window, and the overrides here supply the tree, the layouts and the conditions. NodeFilter turns
 * the selected region into a condition on alias B. Both the type rows and the condition for the
 * lines of one row take it together with FindCondition, so a row and its lines cover the same
 * region and search.
 */
#include "StockProviderRegionSumFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SharedState.h"
#include "StockFieldLayoutUnit.h"

TStockProviderRegionSumForm::TStockProviderRegionSumForm(TComponent* AOwner) : TStockEndproductTypeSumForm(AOwner) {
    SetName(QStringLiteral("StockProviderRegionSumForm"));
    SetCaption(QStringLiteral("产品采购分区统计报表窗口"));
    ProgramTitle = QStringLiteral("产品采购分区统计报表");
}

void TStockProviderRegionSumForm::SeedLayouts() {
    OpenSeededLayout(QyFieldNameMaster, UpdateFieldNameMaster, StockMasterFieldLayout());
    OpenSeededLayout(QyFieldNameDetail, UpdateFieldNameDetail, StockDetailFieldLayout(), PurchaseLineSeedRows(true));
    OpenSeededLayout(QyProviderFieldName, UpdateProviderFieldName, ProviderFieldLayout());
}

void TStockProviderRegionSumForm::SetUpTree() {
    SetUpProviderRegionTree(KVTreeView);
}

void TStockProviderRegionSumForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetProviderRegionLevelSql(KVTreeView, Node);
}

QString TStockProviderRegionSumForm::NodeFilter() const {
    QString filter;
    // With no region level selected the filter stays empty, so the sums are not narrowed by
    // region.
    if (SelectedLevel > 0)
        BuildProviderRegionFilter(SelectedCode, SelectedLevel, QStringLiteral("B"), filter);
    return filter;
}

void TStockProviderRegionSumForm::FillTypeRows(const TTypeSumTarget& Target) {
    FillRegionTypeSums(Target, NodeFilter(), FindCondition);
}

QString TStockProviderRegionSumForm::TypeRowCondition(const QString& TypeCode, TSqlParams& Params) const {
    return TypeRowLinesCondition(TypeCode, NodeFilter(), FindCondition, Params);
}

void TStockProviderRegionSumForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    if (FieldName == QLatin1String("ENDPRODUCT_TYPE_NAME")) {
        // The picker is created on the first product-type search and kept for the later ones;
        // other fields go on to the base class.
        if (!TypePicker)
            TypePicker = CreateForm<TSelectEndproductTypeForm>(this);
        PickEndproductTypeFilter(TypePicker, Value, ID, QStringLiteral("A"));
        return;
    }
    TStockEndproductTypeSumForm::FindFormDialogPopupWindow(Value, ID, FieldName);
}
