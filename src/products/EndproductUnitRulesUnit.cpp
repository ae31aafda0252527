/*
 * Holds the checks and the statement that keep units and products consistent: products refer to a
 * unit by its name, so a delete is refused while the count is above zero and a rename rewrites
 * that name.
 */
#include "EndproductUnitRulesUnit.h"

#include "KVFunUnit.h"
#include "MoneyFunUnit.h"

// Compares the parsed number, not the text: "0" and "4" pass, "-1" and "5" each get their own
// message.
QString UnitDecimalsRefusal(const QString& DecimalText) {
    const double decimals = MoneyTextToFloat(DecimalText);
    if (decimals < 0)
        return QStringLiteral("单位小数位数不能小于零");
    if (decimals > 4)
        return QStringLiteral("单位小数位数不能大于四");
    return {};
}

int ProductsOfUnit(const QString& Unit) {
    Variant count;
    GetSqlValueParam(QStringLiteral("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_UNIT = :UNIT"),
                     {{QStringLiteral("UNIT"), Variant(Unit)}}, count);
    return count.AsString().toInt();
}

QString UnitDeleteRefusal(const QString& Unit) {
    return ProductsOfUnit(Unit) > 0 ? QStringLiteral("产品数据库中有对该纪录的引用，记录不能删除") : QString();
}

void RenameUnitInProducts(const QString& OldUnit, const QString& NewUnit) {
    ExecParamSql(QStringLiteral("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_UNIT = :NEW_UNIT WHERE ENDPRODUCT_UNIT = :OLD_UNIT"),
                 {{QStringLiteral("NEW_UNIT"), Variant(NewUnit)}, {QStringLiteral("OLD_UNIT"), Variant(OldUnit)}});
}
