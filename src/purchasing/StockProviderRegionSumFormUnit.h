#pragma once
// TStockProviderRegionSumForm: "产品采购分区统计报表窗口", the purchase sums of the type window
// under the supplier-region tree: one row per first-level product type whose lines in the region
// net a quantity above 0, or one row per product; the find picks product types in place of regions.

#include "StockEndproductTypeSumFormUnit.h"

class TSelectEndproductTypeForm;

class TStockProviderRegionSumForm : public TStockEndproductTypeSumForm {
public:
    explicit TStockProviderRegionSumForm(TComponent* AOwner);

    TSelectEndproductTypeForm* TypePicker = nullptr;

    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion) override;
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) override;

protected:
    void SetUpTree() override;
    void SeedLayouts() override;
    TSumFindEntry9 FindEntry9() const override { return TSumFindEntry9::EndproductType; }
    QString ResetCode() const override { return SumRegionReset; }
    QString TypeReportName() const override { return QStringLiteral("产品采购分类统计报表"); }
    QString NodeFilter() const override;
    void FillTypeRows(const TTypeSumTarget& Target) override;
    QString TypeRowCondition(const QString& TypeCode, TSqlParams& Params) const override;
};
