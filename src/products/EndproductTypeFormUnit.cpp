/*
 * Supplies the table, captions, messages and three edit columns that the base tree editor works
 * with, and decides whether the selected type may be deleted.
 */
#include "EndproductTypeFormUnit.h"

TEndproductTypeForm::TEndproductTypeForm(TComponent* AOwner)
    : TKVTreeRecordForm(AOwner, {&EndproductTypeTable,
                                 QStringLiteral("产品类别"),
                                 QStringLiteral("产品类别资料录入编辑"),
                                 TypeLevelText,
                                 TypeNoNodeText,
                                 {{{"产品类别", "ENDPRODUCT_TYPE_NAME", 200}, {"备注", "NOTE", 360}, {"序号", "ORDER_ID", 80}}},
                                 2,
                                 0}) {
    SetName(QStringLiteral("EndproductTypeForm"));
    SetCaption(QStringLiteral("产品类别资料录入编辑窗口"));
    button_print->SetVisible(false);
}

// CurrentNode and CurrentCode must belong to the same type: one is checked for level and children,
// the other for products.
QString TEndproductTypeForm::DeleteRefusal() const { return TypeDeleteRefusal(CurrentNode, CurrentCode); }
