/*
 * Holds two fixed sets of default layout rows, one for the clients and one for the purchase lines.
 * Each set is built by Row at its first call and then handed out by reference to the same vector
 * for the rest of the run, so callers may keep the reference but share its content.
 */
#include "LedgerLayoutRowsUnit.h"

namespace {
using namespace PoolFieldTypes;

// The arguments follow the member order of TLayoutRow, which is filled by position. Captions are
// read as UTF-8 because they are Chinese, while field names are plain Latin-1.
TLayoutRow Row(const char* Field, const char* Caption, const QString& Type, int Width, int Shown, const QString& Find,
               const QString& Sort, int Order) {
    return {QString::fromLatin1(Field), QString::fromUtf8(Caption), Type, Width, Shown, Find, Sort, Order};
}
}  // namespace

// The last number of a row is its place in the layout and need not be continuous: 7 is followed by
// 9, then 22. Rows given {} instead of Yes carry an empty sort mark.
const std::vector<TLayoutRow>& ClientLedgerDefaultRows() {
    static const std::vector<TLayoutRow> rows = {
        Row("CLIENT_ID", "客户编号", S, 20, 13, T, Yes, 1),
        Row("CLIENT_NAME", "客户名称", S, 50, 30, T, Yes, 2),
        Row("CLIENT_REGION_NAME", "客户区域", S, 20, 20, T, {}, 3),
        Row("CLIENT_RELATION_NAME", "联系人员", S, 20, 20, T, {}, 4),
        Row("CLIENT_PHONE", "联系电话", S, 60, 20, T, {}, 5),
        Row("CLIENT_TEXT_FIELD4", "邮编", S, 50, 10, T, {}, 6),
        Row("CLIENT_EMPLOYEE_NAME", "主管员工", S, 20, 20, DT, Yes, 7),
        Row("CLIENT_ADD", "客户地址", S, 120, 60, DT, Yes, 9),
        Row("CLIENT_TEXT_NOTE", "客户备注", S, 160, 80, T, {}, 22),
    };
    return rows;
}

// Number rows (F) have width 0 and only a shown width, while text rows (S) have both. No row here
// carries a sort mark.
const std::vector<TLayoutRow>& StockDetailLedgerDefaultRows() {
    static const std::vector<TLayoutRow> rows = {
        Row("DETAIL_RECORD_ID", "序号", F, 0, 5, T, {}, 1),
        Row("ENDPRODUCT_ID", "产品编号", S, 50, 20, DT, {}, 2),
        Row("ENDPRODUCT_NAME", "产品名称", S, 50, 20, DT, {}, 3),
        Row("ENDPRODUCT_UNIT", "单位", S, 10, 4, DT, {}, 4),
        Row("NDETAIL_STOCK_NUMBER", "产品数量", F, 0, 10, T, {}, 5),
        Row("DETAIL_STOCK_PRICE", "产品单价", F, 0, 10, T, {}, 6),
        Row("NDETAIL_STOCK_MONEY", "产品金额", F, 0, 10, T, {}, 7),
        Row("DETAIL_STOCK_KICKBACK_RATE", "优惠折扣", F, 0, 10, T, {}, 8),
        Row("NDETAIL_STOCK_KICKBACK_MONEY", "优惠金额", F, 0, 10, T, {}, 9),
        Row("DETAIL_REAL_STOCK_PRICE", "实售单价", F, 0, 10, T, {}, 10),
        Row("NDETAIL_STOCK_SHOULD_MONEY", "实售金额", F, 0, 10, T, {}, 11),
        Row("DETAIL_STOCK_TAX_RATE", "税率", F, 0, 10, T, {}, 12),
        Row("NDETAIL_STOCK_TAX_MONEY", "纳税金额", F, 0, 10, T, {}, 13),
        Row("NDETAIL_STOCK_TAX_SHOULD_MONEY", "应付金额", F, 0, 10, T, {}, 14),
        Row("STOCK_NOTE", "备注", S, 160, 80, T, {}, 21),
    };
    return rows;
}

