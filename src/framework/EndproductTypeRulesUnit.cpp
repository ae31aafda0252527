/*
 * Applies the shared tree-record routines to the product types by passing them one description of
 * the table, so its name and columns are stated once.
 */
#include "EndproductTypeRulesUnit.h"

const TNodeTable& EndproductTypeTable() {
    static const TNodeTable table{QStringLiteral("BOM_ENDPRODUCT_TYPE_TABLE"), QStringLiteral("ENDPRODUCT_TYPE_ID"),
                                  QStringLiteral("ENDPRODUCT_TYPE_NAME")};
    return table;
}

TTypeArrays MakeTypeArrays() { return MakeTreeRecordArrays(EndproductTypeTable(), QStringLiteral("产品类别")); }

void StampTypeArrays(TTypeArrays& a) { StampTreeRecordArrays(a, EndproductTypeTable().IdColumn); }

void SetUpTypeQuery(TKVQuery* Query, TUpdateSQL* Update, const TTypeArrays& Arrays) {
    SetUpTreeRecordQuery(Query, Update, EndproductTypeTable(), Arrays);
}

QString TypeDeleteRefusal(const TTreeNode* Node, const QString& Code) {
    // The products are looked up under the type table's own code column name, so
    // BOM_ENDPRODUCT_TABLE must use that name too.
    return TreeRecordDeleteRefusal(
        Node, Code, TypeNoNodeText, QStringLiteral("请先删除该产品类别的下级产品类别"),
        {{QStringLiteral("BOM_ENDPRODUCT_TABLE"), EndproductTypeTable().IdColumn, TypeProductsText}});
}
