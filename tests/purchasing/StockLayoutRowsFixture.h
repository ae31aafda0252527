/*
 * Turns short literal tables into TPlacedRow vectors, so that layout tests can state their rows
 * compactly. Rows does the conversion, and the two default layouts are built through it once,
 * during static initialization, and shared as constants by the files that include this header.
 * Other static initializers should therefore not count on them being filled yet.
 */
#pragma once
// Field layout rows for the purchase bill layout tests: rows written as (field, input method,
// slot, caption), and the default header and line layouts.

#include <QString>
#include <initializer_list>
#include <vector>

#include "FieldPlacementUnit.h"

// All four members are plain strings, so swapped values still compile; the slot comes before the
// caption here.
struct TRowSpec {
    const char* Field;
    const char* Find;
    const char* Order;
    const char* Caption;
};
// Keeps the given order: nothing is sorted by slot or checked for duplicates. Only the caption is
// decoded as UTF-8, so the other three must be ASCII.
inline std::vector<TPlacedRow> Rows(std::initializer_list<TRowSpec> specs) {
    std::vector<TPlacedRow> rows;
    for (const TRowSpec& s : specs)
        rows.push_back({QLatin1String(s.Field), QLatin1String(s.Find), QLatin1String(s.Order), QString::fromUtf8(s.Caption)});
    return rows;
}

// Five rows, the number that seeding an empty header table yields. Slots may have gaps: 4 is
// unused, and the note sits at 21.
inline const std::vector<TPlacedRow> DefaultHeader = Rows({{"BILL_ID", "T", "1", "单据编号"},
                                                           {"BILL_DATE", "D", "2", "单据日期"},
                                                           {"PROVIDER_NAME", "DT", "3", "厂商名称"},
                                                           {"BILL_EMPLOYEE_NAME", "DT", "5", "经办人员"},
                                                           {"BILL_TEXT_NOTE", "T", "21", "备注"}});

// Thirteen rows, matching the seeded line table. NDETAIL_STOCK_NUMBER is the quantity field whose
// absence makes seeding warn.
inline const std::vector<TPlacedRow> DefaultLines = Rows({{"DETAIL_RECORD_ID", "T", "1", "序号"},
                                                          {"ENDPRODUCT_ID", "DT", "2", "产品编号"},
                                                          {"ENDPRODUCT_NAME", "DT", "3", "产品名称"},
                                                          {"ENDPRODUCT_UNIT", "DT", "4", "单位"},
                                                          {"NDETAIL_STOCK_NUMBER", "T", "5", "产品数量"},
                                                          {"DETAIL_STOCK_PRICE", "T", "6", "产品单价"},
                                                          {"NDETAIL_STOCK_MONEY", "T", "7", "产品金额"},
                                                          {"NDETAIL_STOCK_KICKBACK_MONEY", "T", "8", "优惠金额"},
                                                          {"NDETAIL_STOCK_SHOULD_MONEY", "T", "9", "实售金额"},
                                                          {"DETAIL_STOCK_TAX_RATE", "T", "10", "税率"},
                                                          {"NDETAIL_STOCK_TAX_MONEY", "T", "11", "纳税金额"},
                                                          {"NDETAIL_STOCK_TAX_SHOULD_MONEY", "T", "12", "应付金额"},
                                                          {"STOCK_NOTE", "T", "21", "备注"}});
