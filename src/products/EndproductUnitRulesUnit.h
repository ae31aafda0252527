#pragma once
// The rules of the product units (KV_ENDPRODUCT_UNIT_TABLE): the range of decimal places, the
// delete guard, and a rename carried into the products that use the unit.

#include <QString>

// The refusal of a decimal-places text (empty counts as 0); '' when it lies in 0..4.
QString UnitDecimalsRefusal(const QString& DecimalText);
// The number of products whose unit is Unit.
int ProductsOfUnit(const QString& Unit);
// "产品数据库中有对该纪录的引用，记录不能删除" while products use Unit; else ''.
QString UnitDeleteRefusal(const QString& Unit);
// Gives the products of OldUnit the unit NewUnit; errors propagate. The caller encloses it with the
// unit row in one transaction.
void RenameUnitInProducts(const QString& OldUnit, const QString& NewUnit);
