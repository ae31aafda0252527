/*
 * Fills the tables that the product benchmarks read, with values computed from the row number so
 * that each run gets the same data. Types go in before the products that carry their codes, all in
 * one transaction, and the default layout follows after the commit. The function is handed to the
 * benchmark runner, which needs the product tables to exist by then.
 */
#pragma once
// 100,000 products in 100 types (stock, prices and limits varying by row) and the default product
// layout, for the benchmarks over the product windows.

#include "DatabaseUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"

constexpr int ProductCount = 100000;
constexpr int TypeCount = 100;

inline void FillBenchProducts(TDatabase& db) {
    TKVTransaction tx(db);
    for (int t = 1; t <= TypeCount; ++t)
        ExecParamSql("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, "
                     "ORDER_ID) VALUES (:C, 'G001', :N, :O)",
                     {{"C", Variant(QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0')))},
                      {"N", Variant(QStringLiteral("类别%1").arg(t))},
                      {"O", Variant(t)}});
    // Product 205 gets type "006", number "K00000205", stock 5, cost 1.25 + 205 % 7 = 3.25 and
    // price 2.5 + 205 % 11 = 9.5. With limits of 10 and 90, stock from 0 to 99 puts ten products
    // in a hundred under the minimum and nine over the maximum, so the limit checks meet all
    // cases.
    for (int i = 0; i < ProductCount; ++i)
        ExecParamSql("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
                     "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER, ENDPRODUCT_COST_PRICE, "
                     "ENDPRODUCT_SELL_PRICE, ENDPRODUCT_MIN_NUMBER, ENDPRODUCT_MAX_NUMBER, CREATE_NAME, CREATE_DATE) "
                     "VALUES (:ID, :T, :NO, :NAME, '桶', :N, :C, :S, 10, 90, '张三', '2024-03-05')",
                     {{"ID", Variant(QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')))},
                      {"T", Variant(QStringLiteral("%1").arg(i % TypeCount + 1, 3, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("K%1").arg(i, 8, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("产品%1").arg(i))},
                      {"N", Variant(i % 100)},
                      {"C", Variant(1.25 + i % 7)},
                      {"S", Variant(2.5 + i % 11)}});
    tx.Commit();
    FillEmptyLayoutTable(EndproductFieldLayout());
}
