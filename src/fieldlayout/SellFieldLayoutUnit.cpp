/*
 * Describes the two delivery-bill layouts as data: each Make function fills one TFieldLayoutKind
 * with its tables, field pool, fixed slots, pool rules and default rows. The public accessors
 * build each kind once, on first use, and hand out the same constant object afterwards, so dialogs
 * can hold references to it. The ledger rows are derived from the header defaults, and
 * registration passes both kinds to the schema catalogue. Field names are repeated across the
 * lists of a kind, so a renamed field must be changed in each of them.
 */
#include "SellFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"
#include "NumberLengthsUnit.h"
#include "PoolFieldMakersUnit.h"

namespace {
using namespace PoolFieldTypes;

// Makes a pool entry for a number: type F with field width 0, since only text fields carry a
// length, and find type T. Callers choose just the display width, the method lock and, where it is
// not plain, the preview.
TPoolField NumberField(const QString& label, const QString& name, int displayWidth, TMethodLock lock,
                       TPreviewKind preview = pkPlain) {
    return {label, name, F, 0, displayWidth, T, false, lock, preview, pkNone, pkNone};
}

TFieldLayoutKind MakeSellMaster() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_SELL_MASTER_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_SELL_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_SELL_MASTER_TABLE");
    k.DisplayFields = {QStringLiteral("CLIENT_REGION_NAME"),       QStringLiteral("NBILL_SELL_COST_MONEY"),
                       QStringLiteral("NBILL_SELL_MONEY"),         QStringLiteral("NBILL_SELL_KICKBACK_MONEY"),
                       QStringLiteral("NBILL_SELL_SHOULD_MONEY"),  QStringLiteral("NBILL_SELL_PAY_MONEY"),
                       QStringLiteral("NBILL_SELL_OWE_MONEY"),     QStringLiteral("NBILL_SELL_PAPER_NUMBER")};
    // The hint tells the user the text limits, 160 for spare text fields 5 and 6 and the note, 50
    // for the other spare ones. These repeat the widths in the pool below, so change both
    // together.
    k.Look = {QStringLiteral("送水单据表头字段设置窗口"), 229, 159,
              QStringLiteral("字符字段5、字符字段6、备注字段 可以输入160英文字符,其他字符字段可以输入50个英文字符")};
    // Each entry gives label, field name, type, field width, display width and find type first.
    // The label is what the pool list shows and what the rules below are matched against, so
    // renaming a label can detach it from its rule.
    k.Pool = {
        {QStringLiteral("单据编号字段"), QStringLiteral("BILL_ID"), S, 20, 13, T, true, mlDirect, pkPlain, pkNone, pkNone},
        PoolDateField(QStringLiteral("单据日期字段"), QStringLiteral("BILL_DATE"), mlChoose, true),
        {QStringLiteral("客户名称字段"), QStringLiteral("CLIENT_NAME"), S, 20, 10, DT, true, mlChoose, pkNone, pkButton, pkNone},
        {QStringLiteral("客户联系人字段"), QStringLiteral("CLIENT_RELATION_NAME"), S, 20, 10, T, true, mlDirect, pkPlain, pkNone, pkNone},
        {QStringLiteral("客户电话字段"), QStringLiteral("CLIENT_PHONE"), S, 20, 10, T, true, mlDirect, pkPlain, pkNone, pkNone},
        {QStringLiteral("客户区域字段"), QStringLiteral("CLIENT_REGION_NAME"), S, 20, 10, DT, true, mlChoose, pkNone, pkButton, pkNone},
        {QStringLiteral("客户地址字段"), QStringLiteral("CLIENT_ADD"), S, 20, 10, T, false, mlDirect, pkPlain, pkNone, pkNone},
        NumberField(QStringLiteral("合计水票字段"), QStringLiteral("BILL_SELL_PAPER_NUMBER"), 10, mlDirect),
        NumberField(QStringLiteral("单据金额字段"), QStringLiteral("BILL_SELL_MONEY"), 10, mlDirect),
        NumberField(QStringLiteral("优惠金额字段"), QStringLiteral("BILL_SELL_KICKBACK_MONEY"), 10, mlDirect),
        NumberField(QStringLiteral("实售金额字段"), QStringLiteral("BILL_SELL_SHOULD_MONEY"), 10, mlDirect),
        NumberField(QStringLiteral("已收金额字段"), QStringLiteral("BILL_SELL_PAY_MONEY"), 10, mlDirect),
        NumberField(QStringLiteral("未收金额字段"), QStringLiteral("BILL_SELL_OWE_MONEY"), 10, mlDirect),
        {QStringLiteral("经办人员字段"), QStringLiteral("BILL_EMPLOYEE_NAME"), S, 20, 10, DT, false, mlChoose, pkNone, pkButton, pkNone},
        PoolTextField(QStringLiteral("单据备注字段"), QStringLiteral("BILL_TEXT_NOTE"), 160, 80, true),
        PoolTextField(QStringLiteral("1附加字符字段"), QStringLiteral("BILL_TEXT_FIELD1"), 50, 20),
        PoolTextField(QStringLiteral("2附加字符字段"), QStringLiteral("BILL_TEXT_FIELD2"), 50, 20),
        PoolTextField(QStringLiteral("3附加字符字段"), QStringLiteral("BILL_TEXT_FIELD3"), 50, 20),
        PoolTextField(QStringLiteral("4附加字符字段"), QStringLiteral("BILL_TEXT_FIELD4"), 50, 60),
        PoolTextField(QStringLiteral("5附加字符字段"), QStringLiteral("BILL_TEXT_FIELD5"), 160, 60),
        PoolTextField(QStringLiteral("6附加字符字段"), QStringLiteral("BILL_TEXT_FIELD6"), 160, 60),
        PoolDateField(QStringLiteral("1附加日期字段"), QStringLiteral("BILL_DATE_FIELD1"), mlChoose),
        PoolDateField(QStringLiteral("2附加日期字段"), QStringLiteral("BILL_DATE_FIELD2"), mlChoose),
        NumberField(QStringLiteral("1附加数据字段"), QStringLiteral("BILL_NUMBER_FIELD1"), 10, mlDirect),
        NumberField(QStringLiteral("2附加数据字段"), QStringLiteral("BILL_NUMBER_FIELD2"), 10, mlDirect),
    };
    // Slots 1, 2 and 21 belong to fixed fields. The numbers agree with the last value of the same
    // fields' default rows; the rows here carry 0 in that place because the slot number stands in
    // front.
    k.FixedSlots = {
        {1, {QStringLiteral("BILL_ID"), QStringLiteral("单据编号"), S, 20, 13, T, {}, 0}, QStringLiteral("单据编号")},
        {2, {QStringLiteral("BILL_DATE"), QStringLiteral("单据日期"), D, 0, 10, DD, {}, 0}, QStringLiteral("单据日期")},
        {21, {QStringLiteral("BILL_TEXT_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 0}, QStringLiteral("单据备注")},
    };
    // The last value of a rule selects choosing (true) or direct input (false) when the user picks
    // a label. Entries starting with false mostly hold a fragment: "金额" covers all five money
    // labels, such as 单据金额字段 and 未收金额字段. Entries starting with true list whole labels. Where a
    // rule covers a field it agrees with the lock in the pool; if they differed, the dialog would
    // show one method on picking the field and another on opening its slot again.
    k.PoolRules = {
        {false, {QStringLiteral("日期")}, true},
        {false, {QStringLiteral("数据")}, false},
        {false, {QStringLiteral("编号")}, false},
        {false, {QStringLiteral("名称")}, true},
        {true,
         {QStringLiteral("客户联系人字段"), QStringLiteral("客户电话字段"), QStringLiteral("客户地址字段"),
          QStringLiteral("合计水票字段")},
         false},
        {true, {QStringLiteral("客户区域字段")}, true},
        {false, {QStringLiteral("金额")}, false},
    };
    // The starting layout. Widths stand on their own and are not taken from the pool: CLIENT_NAME
    // gets 50 and 30 here against 20 and 10 there. The last value is the slot, so slots 11 to 20
    // start without a row and the note sits in 21. SellMasterLedgerDefaultRows looks for slot 8,
    // so moving that row affects it too.
    k.DefaultRows = {
        {QStringLiteral("BILL_ID"), QStringLiteral("单据编号"), S, 20, LongestSellBillNumber(), T, {}, 1},
        {QStringLiteral("BILL_DATE"), QStringLiteral("单据日期"), D, 0, 10, DD, {}, 2},
        {QStringLiteral("CLIENT_NAME"), QStringLiteral("客户名称"), S, 50, 30, DT, Yes, 3},
        {QStringLiteral("CLIENT_REGION_NAME"), QStringLiteral("客户区域"), S, 20, 20, DT, {}, 4},
        {QStringLiteral("CLIENT_RELATION_NAME"), QStringLiteral("联系人员"), S, 20, 20, T, {}, 5},
        {QStringLiteral("CLIENT_PHONE"), QStringLiteral("联系电话"), S, 60, 20, T, {}, 6},
        {QStringLiteral("CLIENT_ADD"), QStringLiteral("客户地址"), S, 120, 60, T, Yes, 7},
        {QStringLiteral("BILL_SELL_SHOULD_MONEY"), QStringLiteral("单据金额"), F, 0, 10, T, {}, 8},
        {QStringLiteral("BILL_SELL_PAPER_NUMBER"), QStringLiteral("应收水票"), F, 0, 10, T, {}, 9},
        {QStringLiteral("BILL_EMPLOYEE_NAME"), QStringLiteral("送水人员"), S, 20, 10, DT, {}, 10},
        {QStringLiteral("BILL_TEXT_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 21},
    };
    k.NoteField = QStringLiteral("BILL_TEXT_NOTE");
    k.NotePlainWidth = 738;
    return k;
}

// Built in the same way as the header layout, but for the bill's lines, with one fixed slot and no
// hint text.
TFieldLayoutKind MakeSellDetail() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_SELL_DETAIL_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_SELL_DETAIL_FIELD_TABLE   ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_SELL_DETAIL_TABLE");
    // All five names are also offered in the pool below, and SellLineListFields declares the same
    // five as calculated fields.
    k.DisplayFields = {QStringLiteral("NDETAIL_SELL_NUMBER"), QStringLiteral("NDETAIL_SELL_MONEY"),
                       QStringLiteral("NDETAIL_SELL_KICKBACK_MONEY"), QStringLiteral("NDETAIL_SELL_SHOULD_MONEY"),
                       QStringLiteral("NDETAIL_SELL_PAPER_NUMBER")};
    k.Look = {QStringLiteral("送水明细资料字段设置窗口"), 214, 144, QString()};
    // The spare date and number fields are mlPreselected: when such a slot is opened, the method
    // keeps the index that follows from its stored find type, and the list is disabled.
    k.Pool = {
        NumberField(QStringLiteral("排列序号字段"), QStringLiteral("DETAIL_RECORD_ID"), 5, mlDirect),
        {QStringLiteral("产品编号字段"), QStringLiteral("ENDPRODUCT_ID"), S, 50, 20, DT, false, mlChoose, pkButton, pkButton, pkNone},
        {QStringLiteral("产品名称字段"), QStringLiteral("ENDPRODUCT_NAME"), S, 50, 20, DT, false, mlChoose, pkNone, pkButton, pkNone},
        {QStringLiteral("产品单位字段"), QStringLiteral("ENDPRODUCT_UNIT"), S, 10, 10, T, false, mlChoose, pkNone, pkPlain, pkNone},
        NumberField(QStringLiteral("产品数量字段"), QStringLiteral("NDETAIL_SELL_NUMBER"), 10, mlDirect),
        NumberField(QStringLiteral("产品价格字段"), QStringLiteral("DETAIL_SELL_PRICE"), 10, mlDirect, pkButton),
        NumberField(QStringLiteral("产品金额字段"), QStringLiteral("NDETAIL_SELL_MONEY"), 10, mlDirect),
        NumberField(QStringLiteral("优惠金额字段"), QStringLiteral("NDETAIL_SELL_KICKBACK_MONEY"), 10, mlDirect),
        NumberField(QStringLiteral("实售金额字段"), QStringLiteral("NDETAIL_SELL_SHOULD_MONEY"), 10, mlDirect),
        NumberField(QStringLiteral("单价水票字段"), QStringLiteral("ENDPRODUCT_PAPER_NUMBER"), 10, mlDirect),
        NumberField(QStringLiteral("应付水票字段"), QStringLiteral("NDETAIL_SELL_PAPER_NUMBER"), 10, mlDirect),
        PoolTextField(QStringLiteral("备注字段"), QStringLiteral("SELL_NOTE"), 160, 80, true),
        PoolTextField(QStringLiteral("1附加字符字段"), QStringLiteral("SELL_TEXT_FIELD1"), 50, 20),
        PoolTextField(QStringLiteral("2附加字符字段"), QStringLiteral("SELL_TEXT_FIELD2"), 50, 20),
        PoolDateField(QStringLiteral("1附加日期字段"), QStringLiteral("SELL_DATE_FIELD1"), mlPreselected),
        PoolDateField(QStringLiteral("2附加日期字段"), QStringLiteral("SELL_DATE_FIELD2"), mlPreselected),
        NumberField(QStringLiteral("1附加数据字段"), QStringLiteral("SELL_NUMBER_FIELD1"), 10, mlPreselected),
        NumberField(QStringLiteral("2附加数据字段"), QStringLiteral("SELL_NUMBER_FIELD2"), 10, mlPreselected),
    };
    k.FixedSlots = {
        {21, {QStringLiteral("SELL_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 0}, QString()},
    };
    // Labels that no rule covers, such as 产品金额字段 or 1附加字符字段, leave the method as it was and open
    // to change when they are picked in the dialog.
    k.PoolRules = {
        {false, {QStringLiteral("日期")}, true},
        {false, {QStringLiteral("数据")}, false},
        {false, {QStringLiteral("序号")}, false},
        {false, {QStringLiteral("产品编号字段")}, true},
        {true, {QStringLiteral("产品名称字段")}, true},
        {true, {QStringLiteral("产品价格字段")}, false},
        {false, {QStringLiteral("数量字段")}, false},
        {false, {QStringLiteral("单位字段")}, true},
        {true, {QStringLiteral("单价水票字段"), QStringLiteral("应付水票字段"), QStringLiteral("备注字段")}, false},
    };
    // Slot 8 and slots 11 to 20 have no default row; the gap before the ticket columns is part of
    // the numbering, so do not renumber the rows to close it.
    k.DefaultRows = {
        {QStringLiteral("DETAIL_RECORD_ID"), QStringLiteral("序号"), F, 0, 5, T, {}, 1},
        {QStringLiteral("ENDPRODUCT_ID"), QStringLiteral("产品编号"), S, 50, 20, DT, {}, 2},
        {QStringLiteral("ENDPRODUCT_NAME"), QStringLiteral("产品名称"), S, 50, 20, DT, {}, 3},
        {QStringLiteral("ENDPRODUCT_UNIT"), QStringLiteral("单位"), S, 10, 4, DT, {}, 4},
        {QStringLiteral("NDETAIL_SELL_NUMBER"), QStringLiteral("数量"), F, 0, 10, T, {}, 5},
        {QStringLiteral("DETAIL_SELL_PRICE"), QStringLiteral("单价"), F, 0, 10, T, {}, 6},
        {QStringLiteral("NDETAIL_SELL_MONEY"), QStringLiteral("金额"), F, 0, 10, T, {}, 7},
        {QStringLiteral("ENDPRODUCT_PAPER_NUMBER"), QStringLiteral("单价水票数"), F, 0, 10, T, {}, 9},
        {QStringLiteral("NDETAIL_SELL_PAPER_NUMBER"), QStringLiteral("合计水票数"), F, 0, 10, T, {}, 10},
        {QStringLiteral("SELL_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 21},
    };
    UseLineLayoutNote(k, QStringLiteral("SELL_NOTE"));
    return k;
}
}  // namespace

// The static is built on the first call, and C++ guarantees this happens once even with several
// threads. The reference stays valid until program exit, which TSelectFieldForm relies on.
const TFieldLayoutKind& SellMasterFieldLayout() {
    static const TFieldLayoutKind kind = MakeSellMaster();
    return kind;
}

// Same lifetime as the header kind: built on first use and shared by all callers, so nothing may
// cast away the const to adapt it for one dialog.
const TFieldLayoutKind& SellDetailFieldLayout() {
    static const TFieldLayoutKind kind = MakeSellDetail();
    return kind;
}

const std::vector<TLayoutRow>& SellMasterLedgerDefaultRows() {
    static const std::vector<TLayoutRow> rows = [] {
        // Works on a copy, so the header layout keeps BILL_SELL_SHOULD_MONEY in slot 8 while the
        // ledger's list gets BILL_SELL_MONEY under the same caption 单据金额.
        std::vector<TLayoutRow> out = SellMasterFieldLayout().DefaultRows;
        // The row is found by its Order and not by its position, so rows may be added or moved in
        // the list; if none had Order 8, the copy would stay unchanged.
        for (TLayoutRow& row : out)
            if (row.Order == 8)
                row = {QStringLiteral("BILL_SELL_MONEY"), QStringLiteral("单据金额"), F, 0, 10, T, {}, 8};
        return out;
    }();
    return rows;
}

QString SellValueListTable(const QString& FieldName) {
    static const QString bill = QStringLiteral("BILL_TEXT_FIELD"), line = QStringLiteral("SELL_TEXT_FIELD");
    // Accepts exactly the prefix followed by a number from 1 to count.
    const auto numbered = [&](const QString& prefix, int count) {
        if (!FieldName.startsWith(prefix))
            return false;
        bool ok = false;
        const int n = FieldName.mid(prefix.size()).toInt(&ok);
        // Comparing with the rebuilt name rejects other spellings of a number: BILL_TEXT_FIELD03
        // parses as 3 but differs from BILL_TEXT_FIELD3. A bare prefix fails earlier, as an empty
        // text does not parse.
        return ok && n >= 1 && n <= count && FieldName == prefix + QString::number(n);
    };
    // The counts 6 and 2 match the spare text fields in the two pools; raise them when a pool
    // gains one. BILL_TEXT_FIELD3 gives KV_SELL_BILL_TEXT_FIELD3_TABLE, while BILL_TEXT_FIELD7
    // gives an empty result.
    if (numbered(bill, 6))
        return QStringLiteral("KV_SELL_") + FieldName + QStringLiteral("_TABLE");
    // Line fields already start with SELL_, so only KV_ is put in front: SELL_TEXT_FIELD2 gives
    // KV_SELL_TEXT_FIELD2_TABLE.
    if (numbered(line, 2))
        return QStringLiteral("KV_") + FieldName + QStringLiteral("_TABLE");
    return {};
}

void RegisterSellFieldLayoutSchema() {
    RegisterFieldLayoutTable(SellMasterFieldLayout());
    RegisterFieldLayoutTable(SellDetailFieldLayout());
}
