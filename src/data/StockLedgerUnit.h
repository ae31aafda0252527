#pragma once
// Posting of goods in and out to the monthly stock ledger of a product (KV_ENDPRODUCT_MONTH_TABLE)
// and to the product's current stock (ENDPRODUCT_NUMBER of BOM_ENDPRODUCT_TABLE).

#include <QString>

// Adds (Post) or removes a movement dated BillDate ("YYYY-MM-DD") of the product selected by
// ProductID and ProductName; creates the ledger month when needed. IntoQty and OutQty are plain
// decimal texts; the difference is rounded to the unit's decimal places. Price, CostDecimals and
// CostRule are the callers' and take no part. All statements run in one transaction: a refusal, a
// failed statement or one that changes no row leaves ledger and stock as they were and gives False.
// A BillDate that gives no ledger month is refused with "台帐年月数据错误".
bool PostEndproductMonth(const QString& BillDate, const QString& TypeID, const QString& ProductID,
                         const QString& ProductName, const QString& UnitName, const QString& Price,
                         const QString& IntoQty, const QString& OutQty, int CostDecimals, const QString& CostRule,
                         bool Post);
