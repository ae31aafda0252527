/*
 * Runs the layout table functions against a real SQL table and compares the stored rows, one line
 * of text per row, with the expected ones. The tests start with the default rows in place, change
 * them with raw SQL through Run, call FillEmptyLayoutTable, ConfirmSlot or ReadSlotInput, and read
 * the table back through MasterRows or DetailRows. The bill layout and the line layout share these
 * functions and differ by the TFieldLayoutKind passed in.
 */
#include <gtest/gtest.h>

#include "FieldLayoutFixture.h"
#include "FieldLayoutTableUnit.h"

namespace {
const TFieldLayoutKind& Master() { return SellMasterFieldLayout(); }
const TFieldLayoutKind& Detail() { return SellDetailFieldLayout(); }

// Row text: slot number, field name, caption, type, width, display width, find type and the 是/否
// flag, with "-" for an empty flag. Index 2 is slot 3, but the slots jump from 10 to 21, where the
// note sits, so index 10 is slot 21.
const QStringList DefaultMasterRows = {
    "1 BILL_ID 单据编号 String 20 12 T -",
    "2 BILL_DATE 单据日期 Date 0 10 D -",
    "3 CLIENT_NAME 客户名称 String 50 30 DT 是",
    "4 CLIENT_REGION_NAME 客户区域 String 20 20 DT -",
    "5 CLIENT_RELATION_NAME 联系人员 String 20 20 T -",
    "6 CLIENT_PHONE 联系电话 String 60 20 T -",
    "7 CLIENT_ADD 客户地址 String 120 60 T 是",
    "8 BILL_SELL_SHOULD_MONEY 单据金额 Float 0 10 T -",
    "9 BILL_SELL_PAPER_NUMBER 应收水票 Float 0 10 T -",
    "10 BILL_EMPLOYEE_NAME 送水人员 String 20 10 DT -",
    "21 BILL_TEXT_NOTE 备注 String 160 80 T -",
};
const QStringList DefaultDetailRows = {
    "1 DETAIL_RECORD_ID 序号 Float 0 5 T -",
    "2 ENDPRODUCT_ID 产品编号 String 50 20 DT -",
    "3 ENDPRODUCT_NAME 产品名称 String 50 20 DT -",
    "4 ENDPRODUCT_UNIT 单位 String 10 4 DT -",
    "5 NDETAIL_SELL_NUMBER 数量 Float 0 10 T -",
    "6 DETAIL_SELL_PRICE 单价 Float 0 10 T -",
    "7 NDETAIL_SELL_MONEY 金额 Float 0 10 T -",
    "9 ENDPRODUCT_PAPER_NUMBER 单价水票数 Float 0 10 T -",
    "10 NDETAIL_SELL_PAPER_NUMBER 合计水票数 Float 0 10 T -",
    "21 SELL_NOTE 备注 String 160 80 T -",
};

}  // namespace

using FieldLayoutTableTest = FieldLayoutFixture;

TEST_F(FieldLayoutTableTest, NewDatabaseHoldsTheDefaultRowsAndAnEmptiedTableIsFilledOnce) {
    EXPECT_EQ(MasterRows(), DefaultMasterRows);
    EXPECT_EQ(DetailRows(), DefaultDetailRows);
    EXPECT_FALSE(FillEmptyLayoutTable(Master()));

    // Keeps the row of slot 3. The fill asks whether the table is empty, not whether a default is
    // absent, so a layout cut down on purpose stays that way.
    Run("DELETE FROM SYS_SELL_MASTER_FIELD_TABLE WHERE FIELD_ORDER <> 3");
    EXPECT_FALSE(FillEmptyLayoutTable(Master())) << "one row left: never filled again";
    EXPECT_EQ(MasterRows().size(), 1);

    Run("DELETE FROM SYS_SELL_MASTER_FIELD_TABLE; DELETE FROM SYS_SELL_DETAIL_FIELD_TABLE");
    EXPECT_TRUE(FillEmptyLayoutTable(Master()));
    EXPECT_TRUE(FillEmptyLayoutTable(Detail()));
    EXPECT_FALSE(FillEmptyLayoutTable(Master()));
    EXPECT_EQ(MasterRows(), DefaultMasterRows);
    EXPECT_EQ(DetailRows(), DefaultDetailRows);

    Run("DELETE FROM SYS_SELL_MASTER_FIELD_TABLE");
    // Other default rows can be passed in as the source. Index 7 is slot 8, where the ledger rows
    // name BILL_SELL_MONEY instead of BILL_SELL_SHOULD_MONEY.
    EXPECT_TRUE(FillEmptyLayoutTable(Master(), SellMasterLedgerDefaultRows()));
    EXPECT_EQ(MasterRows().at(7), "8 BILL_SELL_MONEY 单据金额 Float 0 10 T -");
    EXPECT_EQ(MasterRows().size(), 11);
}

TEST_F(FieldLayoutTableTest, RowTextsHoldingPlaceholdersAreStoredAsTheyStand) {
    Run("DELETE FROM SYS_SELL_MASTER_FIELD_TABLE");
    // Such texts break SQL built by chained QString::arg calls, because a later arg also replaces
    // markers that an earlier one brought in: 提成%5 would take in another value. The quote in It's
    // would likewise end a SQL literal early.
    const std::vector<TLayoutRow> rows = {
        {"F%1", "提成%5", "String%2", 20, 10, "T%9", "", 1},
        {"F2", "%1%2%3%4%5%6%7%8%9", "String", 20, 10, "T", "是", 2},
        {"F3", "It's %%1", "Float", 0, 10, "DT", "", 3},
    };
    EXPECT_TRUE(FillEmptyLayoutTable(Master(), rows));
    EXPECT_EQ(MasterRows(), (QStringList{"1 F%1 提成%5 String%2 20 10 T%9 -", "2 F2 %1%2%3%4%5%6%7%8%9 String 20 10 T 是",
                                         "3 F3 It's %%1 Float 0 10 DT -"}));
}

TEST_F(FieldLayoutTableTest, PoolLabelsRulesAndValueLists) {
    // One label stands for different columns in the two layouts, so a label means nothing without
    // its kind.
    EXPECT_EQ(PoolFieldName(Master(), "优惠金额字段"), "BILL_SELL_KICKBACK_MONEY");
    EXPECT_EQ(PoolFieldName(Detail(), "优惠金额字段"), "NDETAIL_SELL_KICKBACK_MONEY");
    EXPECT_EQ(PoolFieldName(Master(), "1附加字符字段"), "BILL_TEXT_FIELD1");
    EXPECT_EQ(PoolFieldName(Detail(), "1附加字符字段"), "SELL_TEXT_FIELD1");
    // Lookup takes the exact label: a space at either end, or leaving off 字段, gives an empty name.
    for (const char* text : {" 单据编号字段", "单据编号", "单据编号字段 ", ""})
        EXPECT_EQ(PoolFieldName(Master(), QString::fromUtf8(text)), "") << text;
    EXPECT_EQ(Master().Pool.size(), 25u);
    EXPECT_EQ(Detail().Pool.size(), 18u);

    QString type, find;
    int width = -1, display = -1;
    EXPECT_TRUE(PoolFieldDefaults(Master(), "BILL_TEXT_FIELD4", type, width, display, find));
    EXPECT_EQ(QStringList({type, QString::number(width), QString::number(display), find}).join(' '), "String 50 60 T");
    EXPECT_FALSE(PoolFieldDefaults(Master(), "SELL_NOTE", type, width, display, find));

    // 0 direct, 1 choose, -1 free.
    const std::vector<std::tuple<const TFieldLayoutKind*, const char*, int>> rules = {
        {&Master(), "单据日期字段", 1},   {&Master(), "1附加数据字段", 0}, {&Master(), "单据编号字段", 0},
        {&Master(), "客户名称字段", 1},   {&Master(), "客户电话字段", 0},  {&Master(), "合计水票字段", 0},
        {&Master(), "客户区域字段", 1},   {&Master(), "已收金额字段", 0},  {&Master(), "经办人员字段", -1},
        {&Master(), "单据备注字段", -1},  {&Master(), "3附加字符字段", -1}, {&Master(), "客户区域", -1},
        {&Detail(), "2附加日期字段", 1},  {&Detail(), "排列序号字段", 0},  {&Detail(), "产品编号字段", 1},
        {&Detail(), "产品名称字段", 1},   {&Detail(), "产品价格字段", 0},  {&Detail(), "产品数量字段", 0},
        {&Detail(), "产品单位字段", 1},   {&Detail(), "应付水票字段", 0},  {&Detail(), "备注字段", 0},
        {&Detail(), "产品金额字段", -1},  {&Detail(), "实售金额字段", -1}, {&Detail(), "1附加字符字段", -1},
    };
    // -1 also comes back for a text that is no label, such as 客户区域 without its ending, so this
    // value does not tell a free field from an unknown one.
    for (const auto& [kind, text, method] : rules)
        EXPECT_EQ(PoolRuleMethod(*kind, QString::fromUtf8(text)), method) << text;

    // The prefixes differ: a bill field gets KV_SELL_ in front, a line field just KV_, as its own
    // name already begins with SELL_.
    EXPECT_EQ(SellValueListTable("BILL_TEXT_FIELD6"), "KV_SELL_BILL_TEXT_FIELD6_TABLE");
    EXPECT_EQ(SellValueListTable("SELL_TEXT_FIELD2"), "KV_SELL_TEXT_FIELD2_TABLE");
    for (const char* other : {"BILL_TEXT_FIELD7", "SELL_TEXT_FIELD3", "CLIENT_NAME", "BILL_TEXT_FIELD01"})
        EXPECT_EQ(SellValueListTable(other), "") << other;
}

TEST_F(FieldLayoutTableTest, RefusalsLeaveTheTableAsItWas) {
    // Shares slot 9 with a default row and puts BILL_TEXT_FIELD3 in use for the last case.
    // Captions are compared whole: 附加 is no duplicate of 附加三.
    Run("INSERT INTO SYS_SELL_MASTER_FIELD_TABLE VALUES ('BILL_TEXT_FIELD3', '附加三', 'String', 50, 20, 'T', '否', 9)");
    const QStringList before = MasterRows();
    struct TCase {
        TSlotConfirm Request;
        QString Refusal;
        TSlotFocus Focus;
    };
    // Requests that break two rules show the order of the checks: 客户名称 with 无此字段 is refused for
    // its caption, not for the unknown label. A pool text of one space counts as nothing chosen,
    // while a space before a real label makes it unknown.
    const std::vector<TCase> cases = {
        {SlotRequest("  ", "单据编号字段", DirectInputText, "BILL_ID", 1, true), "该字段是关键字段,必须输入字段名称",
         TSlotFocus::Caption},
        {SlotRequest("附加", " ", DirectInputText, "", 11), "必须选择一个字段", TSlotFocus::PoolList},
        {SlotRequest("附加", "1附加字符字段", "", "", 11), "必须选择输入方式", TSlotFocus::InputMethod},
        {SlotRequest("附加", " 1附加字符字段", DirectInputText, "", 11), "字段类别错误", TSlotFocus::None},
        {SlotRequest("附加", "1附加字符字", DirectInputText, "", 11), "字段类别错误", TSlotFocus::None},
        {SlotRequest("客户名称", "1附加字符字段", DirectInputText, "", 11), "字段名称重复", TSlotFocus::Caption},
        {SlotRequest("客户名称", "无此字段", DirectInputText, "", 11), "字段名称重复", TSlotFocus::Caption},
        {SlotRequest("送水人员", "客户地址字段", DirectInputText, "CLIENT_ADD", 7), "字段名称重复", TSlotFocus::Caption},
        {SlotRequest("附加", "3附加字符字段", DirectInputText, "CLIENT_RELATION_NAME", 5),
         "该字段已被定义为：附加三\r\n不能重复定义", TSlotFocus::None},
    };
    for (const TCase& c : cases) {
        const TSlotResult result = ConfirmSlot(Master(), c.Request);
        EXPECT_FALSE(result.Done) << c.Refusal.toStdString();
        EXPECT_EQ(result.Refusal, c.Refusal);
        EXPECT_EQ(result.Focus, c.Focus) << c.Refusal.toStdString();
        EXPECT_EQ(MasterRows(), before) << c.Refusal.toStdString();
    }
}

TEST_F(FieldLayoutTableTest, ASlotIsRewrittenWithThePoolValuesAndReplacesItsOldRow) {
    // The widths of 99, DT and 是 differ from what the request gives, so a value carried over from
    // the old row would show. The request repeats this row's caption, which is no duplicate since
    // the row is the one being replaced.
    Run("INSERT INTO SYS_SELL_MASTER_FIELD_TABLE VALUES ('BILL_TEXT_FIELD1', '附加', 'String', 99, 99, 'DT', '是', 11)");
    TSlotResult r = ConfirmSlot(Master(), SlotRequest("附加", "2附加字符字段", DirectInputText, "BILL_TEXT_FIELD1", 11));
    ASSERT_TRUE(r.Done) << r.Refusal.toStdString();
    // The filter searches the whole table, so a single result also proves that the
    // BILL_TEXT_FIELD1 row is gone.
    EXPECT_EQ(MasterRows().filter("附加"), QStringList{"11 BILL_TEXT_FIELD2 附加 String 50 20 T 否"});
    EXPECT_EQ(QStringList({r.Written.FieldName, r.Written.Caption, r.Written.FieldType, r.Written.FieldWidth,
                           r.Written.DisplayWidth, r.Written.FindType})
                  .join(' '),
              "BILL_TEXT_FIELD2 附加 String 50 20 T");

    // The same field again: its row is edited; a default row's widths give way to the pool's.
    r = ConfirmSlot(Master(), SlotRequest(" 客户 ", "客户名称字段", ChooseInputText, "CLIENT_NAME", 3, true, true));
    ASSERT_TRUE(r.Done) << r.Refusal.toStdString();
    // The caption is stored trimmed, and the request's last argument, true, is stored as 是.
    EXPECT_EQ(MasterRows().at(2), "3 CLIENT_NAME 客户 String 20 10 DT 是");

    // Find types: a text field chosen takes "DT"; dates, numbers and "DT" defaults keep the pool's.
    const std::vector<std::tuple<const char*, const QString*, const char*>> finds = {
        {"1附加字符字段", &ChooseInputText, "DT"}, {"1附加字符字段", &DirectInputText, "T"},
        {"1附加日期字段", &DirectInputText, "D"},  {"1附加数据字段", &ChooseInputText, "T"},
        {"经办人员字段", &DirectInputText, "DT"},
    };
    // A field already in the layout is refused, so its default row must go before 经办人员字段 can be
    // confirmed for slot 12.
    Run("DELETE FROM SYS_SELL_MASTER_FIELD_TABLE WHERE FIELD_NAME = 'BILL_EMPLOYEE_NAME'");
    for (const auto& [pool, method, find] : finds) {
        // Without this the caption 试验 would be a duplicate from the second pass on.
        Run("DELETE FROM SYS_SELL_MASTER_FIELD_TABLE WHERE FIELD_ORDER = 12");
        r = ConfirmSlot(Master(), SlotRequest("试验", QString::fromUtf8(pool), *method, "", 12));
        ASSERT_TRUE(r.Done) << pool;
        EXPECT_EQ(r.Written.FindType, find) << pool;
        // The leading space matters: a stored "DT 否" also ends in "T 否", and the space keeps it
        // from passing as T.
        EXPECT_TRUE(MasterRows().filter("试验").at(0).endsWith(QStringLiteral(" %1 否").arg(find))) << pool;
    }

    // A caption with a quote is counted and stored as typed.
    r = ConfirmSlot(Master(), SlotRequest("O'Neil", "2附加日期字段", ChooseInputText, "", 13));
    ASSERT_TRUE(r.Done);
    r = ConfirmSlot(Master(), SlotRequest("O'Neil", "2附加数据字段", DirectInputText, "", 14));
    // The refusal proves that the duplicate count finds a caption containing a quote; slot 14 gets
    // no row.
    EXPECT_EQ(r.Refusal, "字段名称重复");
    EXPECT_EQ(MasterRows().filter("O'Neil"), QStringList{"13 BILL_DATE_FIELD2 O'Neil Date 0 10 D 否"});

    // The line pool: the unit with "选择输入" is stored "DT".
    r = ConfirmSlot(Detail(), SlotRequest("单位", "产品单位字段", ChooseInputText, "ENDPRODUCT_UNIT", 4));
    ASSERT_TRUE(r.Done);
    EXPECT_EQ(DetailRows().at(3), "4 ENDPRODUCT_UNIT 单位 String 10 10 DT 否");
}

TEST_F(FieldLayoutTableTest, ClearingDeletesTheSlotRowOnly) {
    const QStringList before = MasterRows();
    // Clearing a slot that has no row also counts as done: Written carries the caption 未定义, and no
    // row is stored.
    TSlotResult r = ConfirmSlot(Master(), SlotRequest("", "", "", "", 15));
    ASSERT_TRUE(r.Done);
    EXPECT_EQ(r.Written.Caption, "未定义");
    EXPECT_TRUE(r.Written.FieldName.isEmpty() && r.Written.FindType.isEmpty() && r.Written.FieldWidth.isEmpty());
    EXPECT_EQ(MasterRows(), before);

    // A blank caption wins over the filled pool label and deletes the row. With the sixth argument
    // true, as in the first refusal case, the same blank is refused.
    r = ConfirmSlot(Master(), SlotRequest(" ", "客户地址字段", DirectInputText, "CLIENT_ADD", 7));
    ASSERT_TRUE(r.Done);
    EXPECT_EQ(MasterRows().size(), before.size() - 1);
    EXPECT_TRUE(MasterRows().filter("CLIENT_ADD").isEmpty());
}

TEST_F(FieldLayoutTableTest, AFailedWriteLeavesTheSlotAsItWas) {
    Run("INSERT INTO SYS_SELL_MASTER_FIELD_TABLE VALUES ('BILL_TEXT_FIELD1', '附加', 'String', 50, 20, 'T', '否', 11)");
    // In SQLite, RAISE(ABORT) backs out the failing INSERT but not earlier statements of the same
    // transaction. If the old row was deleted first, ConfirmSlot itself has to bring it back for
    // the comparison below to hold.
    Run("CREATE TRIGGER REFUSE_FIELD2 BEFORE INSERT ON SYS_SELL_MASTER_FIELD_TABLE"
        " WHEN NEW.FIELD_NAME = 'BILL_TEXT_FIELD2' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = MasterRows();
    EXPECT_ANY_THROW(ConfirmSlot(Master(), SlotRequest("附加二", "2附加字符字段", DirectInputText, "BILL_TEXT_FIELD1", 11)));
    EXPECT_EQ(MasterRows(), before);
    Run("DROP TRIGGER REFUSE_FIELD2");
}

TEST_F(FieldLayoutTableTest, SlotInputsOfFixedAndNumberedSlots) {
    // Fixed slots read by name; the built-in row serves when the table is empty or lacks the row.
    Run("UPDATE SYS_SELL_MASTER_FIELD_TABLE SET FIELD_ORDER = 19 WHERE FIELD_NAME = 'BILL_DATE'");
    // BILL_DATE now has order 19, yet slot 2 still finds it, because this slot goes by field name.
    TSlotInput in = ReadSlotInput(Master(), 2, true);
    EXPECT_EQ(in.Entry.FieldName + ' ' + in.Entry.Caption, "BILL_DATE 单据日期");
    in = ReadSlotInput(Master(), 3, true);
    EXPECT_EQ(in.Entry.FieldName + ' ' + in.Entry.FieldWidth + ' ' + in.Entry.DisplayWidth, "CLIENT_NAME 50 30");
    EXPECT_TRUE(in.SortKey);
    in = ReadSlotInput(Master(), 11, true);
    EXPECT_TRUE(in.Entry.FieldName.isEmpty() && in.Entry.Caption.isEmpty());

    Run("DELETE FROM SYS_SELL_MASTER_FIELD_TABLE WHERE FIELD_NAME = 'BILL_TEXT_NOTE'");
    in = ReadSlotInput(Master(), 21, true);
    EXPECT_EQ(QStringList({in.Entry.FieldName, in.Entry.Caption, in.Entry.FieldType, in.Entry.FieldWidth,
                           in.Entry.DisplayWidth, in.Entry.FindType})
                  .join(' '),
              "BILL_TEXT_NOTE 备注 String 160 80 T");
    in = ReadSlotInput(Master(), 1, false);
    // Passing false leaves the stored rows out: slot 1 shows display width 13 although its row
    // holds 12, and slot 3 below is empty although CLIENT_NAME is still stored.
    EXPECT_EQ(in.Entry.FieldName + ' ' + in.Entry.Caption + ' ' + in.Entry.DisplayWidth, "BILL_ID 单据编号 13");
    in = ReadSlotInput(Master(), 3, false);
    EXPECT_TRUE(in.Entry.FieldName.isEmpty());
    // The line layout has no fixed slot but the note.
    in = ReadSlotInput(Detail(), 1, false);
    EXPECT_TRUE(in.Entry.FieldName.isEmpty());
    in = ReadSlotInput(Detail(), 21, false);
    EXPECT_EQ(in.Entry.FieldName + ' ' + in.Entry.Caption, "SELL_NOTE 备注");
}
