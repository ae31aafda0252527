/*
 * Checks the stock ledger's rule functions by value: node filters, the list statement, closing
 * quantities, save refusals, cut-day conversions and the status guards before delete and verify.
 * The larger tests walk a table of inputs and expected results in one loop. Tests under TEST pass
 * everything as arguments, while those under TEST_F run on StockTest's database, since unit
 * decimals and stored statuses are read from there.
 */
#include <gtest/gtest.h>

#include "EndproductCheckListUnit.h"
#include "EndproductMonthRulesUnit.h"
#include "SetMonthCutDayFormUnit.h"
#include "StockFixture.h"

namespace {

using LedgerRules = StockTest;

// The first two rows differ only in what was loaded before, and neither may yield a filter. The
// level 2 row compares the first 6 characters with '001001', so types below that node match too.
TEST(LedgerNodeFilters, FollowTheLoadBeforeAndTheNodeLevel) {
    const struct {
        const char *Loaded, *Selected;
        int Level;
        const char *Ledger, *Check;
    } cases[] = {
        {"", "001", 1, "", ""},  // a first load, or the first after a find
        {"001", "001", 1, "", ""},
        {"001", "001001", 2, " SUBSTRING(ENDPRODUCT_TYPE_ID FROM 1  FOR 6) = '001001'", nullptr},
        {"001", "G001", 0, "", " (ENDPRODUCT_TYPE_ID = 'GENDPRODUCT_TYPE_ID') "},
    };
    for (const auto& c : cases) {
        const QString ledger = LedgerNodeFilter(c.Loaded, c.Selected, c.Level);
        const QString check = EndproductCheckNodeFilter(c.Loaded, c.Selected, c.Level);
        EXPECT_EQ(ledger.isEmpty(), QString(c.Ledger).isEmpty()) << c.Loaded << " " << c.Selected;
        // Only emptiness and the type id are pinned for the ledger filter, so its exact spelling
        // may change without failing here.
        if (!QString(c.Ledger).isEmpty()) {
            EXPECT_TRUE(ledger.contains("001001")) << ledger.toStdString();
        }
        // A null Check leaves that row's check filter uncompared; an empty string demands an empty
        // filter.
        if (c.Check) {
            EXPECT_EQ(check, QString(c.Check)) << c.Loaded << " " << c.Selected;
        }
    }
    // An empty node filter must not leave a dangling AND behind the first condition.
    EXPECT_EQ(LedgerListStatement("(A = 1)", ""), "SELECT * FROM KV_ENDPRODUCT_MONTH_TABLE   WHERE (A = 1)");
    EXPECT_EQ(LedgerListStatement("(A = 1)", " B = 2"),
              "SELECT * FROM KV_ENDPRODUCT_MONTH_TABLE   WHERE (A = 1) AND B = 2");
}

// The first rows all compute 3.5 + 12 - 4.25 = 11.25, which one decimal turns into 11.3 and none
// into 11. As 11.25 is exact in binary, 11.3 also pins that halves round up, not to the even
// digit.
TEST_F(LedgerRules, TheClosingQuantityTakesTheUnitsDecimals) {
    const struct {
        const char *Prior, *Into, *Out, *Unit, *Closing;
    } cases[] = {
        {"3.5", "12", "4.25", "瓶", "11.3"},
        {"3.5", "12", "4.25", "桶", "11"},
        {"0", "8.8", "0", "桶", "9"},
        {"3.5", "12", "4.25", "箱", "11.25"},  // a unit without a row: 2 places
        {"1,000", "x", "0", "瓶", "1000.0"},     // separators ignored, text counts 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(LedgerClosingText(c.Prior, c.Into, c.Out, QString::fromUtf8(c.Unit)), c.Closing) << c.Unit;
}

TEST(LedgerSaveRefusals, ComeInTheirOrderWithTheirFocus) {
    const TLedgerSaveInput full{"2024年03月", "K1", "桶", "2024-03-01", "2024-03-31", "001"};
    const struct {
        // Several cases blank two inputs at once, which proves the order: with month and product
        // both missing, the month is reported. A month of one space counts as missing.
        void (*Break)(TLedgerSaveInput&);
        const char* Text;
        TLedgerFocus Focus;
    } cases[] = {
        {[](TLedgerSaveInput& i) { i.Month = " "; i.ProductID.clear(); }, "必须输入台帐年月", TLedgerFocus::Month},
        {[](TLedgerSaveInput& i) { i.ProductID.clear(); i.Unit.clear(); }, "必须输入产品编号", TLedgerFocus::ProductID},
        {[](TLedgerSaveInput& i) { i.Unit.clear(); }, "必须输入单位", TLedgerFocus::Unit},
        {[](TLedgerSaveInput& i) { i.StartDate.clear(); i.EndDate.clear(); }, "起始日期必须输入", TLedgerFocus::None},
        {[](TLedgerSaveInput& i) { i.EndDate.clear(); }, "终止日期必须输入", TLedgerFocus::None},
        {[](TLedgerSaveInput& i) { i.TypeID = "G001"; }, "必须选择产品类别", TLedgerFocus::None},
        {[](TLedgerSaveInput& i) { i.TypeID.clear(); }, "必须选择产品类别", TLedgerFocus::None},
        {[](TLedgerSaveInput&) {}, "", TLedgerFocus::None},
    };
    for (const auto& c : cases) {
        // Breaking a fresh copy keeps one case's missing input out of the next.
        TLedgerSaveInput input = full;
        c.Break(input);
        const TLedgerSaveRefusal r = LedgerSaveRefusal(input, "产品编号", "单位");
        EXPECT_EQ(r.Text, QString::fromUtf8(c.Text));
        EXPECT_EQ(r.Focus, c.Focus) << c.Text;
    }
    // With no unit caption configured, the refusal falls back to a fixed wording.
    TLedgerSaveInput noUnit = full;
    noUnit.Unit.clear();
    EXPECT_EQ(LedgerSaveRefusal(noUnit, "产品编号", "").Text, "必须输入产品单位字段");
}

TEST(CutDays, StoredTextsSelectAndChoicesStore) {
    const struct {
        const char* Stored;
        // The index is the day minus one, and -1 selects nothing for days outside 1 to 31 or text.
        // "27.6" gives 27, the item of day 28, so the value is rounded and not cut.
        int Item;
    } stored[] = {{"28", 27}, {"1", 0}, {"31", 30}, {"0", -1}, {"", -1}, {"45", -1}, {"abc", -1}, {"27.6", 27}};
    for (const auto& c : stored)
        EXPECT_EQ(CutDayItemIndex(c.Stored), c.Item) << c.Stored;
    const struct {
        const char* Text;
        // The day counts only with its 号 suffix, so a bare "28" gives 0; outer spaces are ignored.
        int Day;
    } chosen[] = {{"28号", 28}, {" 31号 ", 31}, {"1号", 1}, {"", 0}, {"28", 0}};
    for (const auto& c : chosen)
        EXPECT_EQ(CutDayOfText(QString::fromUtf8(c.Text)), c.Day) << c.Text;
}

TEST_F(LedgerRules, TheStatusReReadBindsItsValues) {
    Ledger("E1", "001001", "K1", "甲", "2024年03月", "已审核");
    // The doubled quote stores K'1, which the re-read must find unescaped. K% must find nothing,
    // so it may not act as a pattern.
    Exec("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET ENDPRODUCT_ID = 'K''1'");
    EXPECT_EQ(StoredLedgerStatus("E1", "2024年03月", "K'1"), "已审核");
    EXPECT_EQ(StoredLedgerStatus("E1", "2024年03月", "K%"), "");
    EXPECT_EQ(LedgerDeleteRefusal("已审核"), "该记录的状态已经被其他用户修改成 已审核，不能删除该记录");
    EXPECT_EQ(LedgerDeleteRefusal("未审核"), "");
    // Verifying is refused when the status the window holds differs from the stored one, whereas
    // the delete refusal looks at the stored status alone.
    EXPECT_EQ(LedgerVerifyRefusal("未审核", "已审核"),
              "该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核");
    EXPECT_EQ(LedgerVerifyRefusal("未审核", "未审核"), "");
}

}  // namespace
