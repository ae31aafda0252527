// The settlement sheet's columns and print fields from the seeded delivery line layout.
#include <gtest/gtest.h>

#include "SellFieldLayoutUnit.h"
#include "SettlementSheetColumnsUnit.h"
#include "SharedState.h"

namespace {

// Holds the two arrays that one ResetSheetColumns call fills, so a test can check grid columns and
// print fields from the same layout.
struct TSheet {
    TFieldsDataArray Columns;
    TPrintFieldsArray Prints;
};

TSheet Build(bool manage, bool financial) {
    TSheet s;
    ResetSheetColumns(SellDetailFieldLayout().DefaultRows, manage, financial, s.Columns, s.Prints);
    return s;
}

// Gives the first entry of the field or null; the pointer refers into the sheet, so callers keep
// that sheet in a local variable.
const TFieldsData* Column(const TSheet& s, const QString& field) {
    for (const TFieldsData& e : s.Columns)
        if (e.FieldName == field)
            return &e;
    return nullptr;
}

TEST(SettlementSheetColumns, SeededLayoutGivesTheSheetsColumnsAndFooters) {
    const TSheet s = Build(false, false);
    // Both sizes are fatal checks because entries are then read by index.
    ASSERT_EQ(s.Columns.size(), 38u);
    ASSERT_EQ(s.Prints.size(), 45u);
    // The entries ahead of SheetFirstLineEntry carry no field name; the layout's own rows start at
    // that index.
    for (int i = 0; i < SheetFirstLineEntry; ++i)
        EXPECT_TRUE(s.Columns[size_t(i)].FieldName.isEmpty()) << i;
    // Field, caption, footer, visible.
    const std::tuple<const char*, const char*, const char*, bool> expected[] = {
        {"DETAIL_RECORD_ID", "序号", "", false},
        {"ENDPRODUCT_ID", "产品编号", "合计", true},
        {"ENDPRODUCT_NAME", "产品名称", "@Count", true},
        {"ENDPRODUCT_UNIT", "单位", "", true},
        {"NDETAIL_SELL_NUMBER", "数量", "@Sum", true},
        {"DETAIL_SELL_PRICE", "单价", "", true},
        {"NDETAIL_SELL_MONEY", "金额", "@Sum", true},
        {"NDELAIL_SELL_PAPER_NUMBER", "合计水票数", "@Sum", true},
        {"DETAIL_SELL_COST_MONEY", "成本金额", "@Sum", true},
        {"DETAIL_SELL_GAIN_MONEY", "利润金额", "@Sum", true},
    };
    for (const auto& [field, caption, footer, visible] : expected) {
        const TFieldsData* e = Column(s, field);
        // Stops at the first missing field, since the next checks dereference the entry.
        ASSERT_TRUE(e) << field;
        EXPECT_EQ(e->Caption, QString::fromUtf8(caption)) << field;
        EXPECT_EQ(e->Footer, QString::fromUtf8(footer)) << field;
        EXPECT_EQ(e->Visible, visible) << field;
    }
    // This caption lives outside the sheet's arrays and must agree with the one in the 合计水票数
    // column above.
    EXPECT_EQ(NdetailSellPaperNumberCaption, "合计水票数");
    EXPECT_EQ(Column(s, "DETAIL_SELL_COST_MONEY")->Money, false);
    EXPECT_EQ(Column(s, "NDETAIL_SELL_MONEY")->Money, false);
}

TEST(SettlementSheetColumns, ExcelColumnsAreTheDetailPrintFields) {
    const TSheet s = Build(false, false);
    QStringList captions;
    for (const TExcelFieldName& f : SheetExcelFields(s.Prints))
        captions << f.Caption;
    // Fewer than the visible columns: 单位 and 单价 appear in the grid but are not exported.
    EXPECT_EQ(captions, QStringList({"产品编号", "产品名称", "数量", "金额", "合计水票数", "成本金额", "利润金额"}));
    EXPECT_EQ(s.Prints[0].FieldName, "SUM_RECORD_ID");
    EXPECT_TRUE(s.Prints[7].MasterField);
    EXPECT_EQ(s.Prints[7].DataSetName, "M");
}

TEST(SettlementSheetColumns, ManageAndFinancialFormatMakeMoneyBoxes) {
    // Each case turns on one option, which shows that they act separately: manage affects the
    // profit column and leaves the amount alone, financial does the reverse.
    const std::tuple<bool, bool, const char*, bool> cases[] = {
        {true, false, "DETAIL_SELL_GAIN_MONEY", true},
        {false, true, "DETAIL_SELL_GAIN_MONEY", false},
        {false, true, "NDETAIL_SELL_MONEY", true},
        {true, false, "NDETAIL_SELL_MONEY", false},
    };
    for (const auto& [manage, financial, field, money] : cases) {
        const TSheet sheet = Build(manage, financial);
        const TFieldsData* e = Column(sheet, field);
        ASSERT_TRUE(e) << field;
        EXPECT_EQ(e->Money, money) << field << manage << financial;
        // The width is checked for money columns alone; a plain column may keep whatever width its
        // layout gives.
        if (money) {
            EXPECT_EQ(e->DisplayWidth, 21);
        }
    }
}

TEST(SettlementSheetColumns, DiscountRowNamesTheTablesDiscountSum) {
    TFieldsDataArray columns;
    TPrintFieldsArray prints;
    // A layout of one row, which therefore lands at SheetFirstLineEntry in both arrays. Its field
    // name must come out in the spelling SEKICKBACK, the one the bill line table also uses, or the
    // column would find no data.
    ResetSheetColumns({{"NDETAIL_SELL_KICKBACK_MONEY", "优惠", "Float", 0, 10, "T", {}, 1}}, false, false, columns, prints);
    EXPECT_EQ(columns[SheetFirstLineEntry].FieldName, "NDETAIL_SEKICKBACK_MONEY");
    EXPECT_EQ(prints[SheetFirstLineEntry].FieldName, "NDETAIL_SEKICKBACK_MONEY");
}

}  // namespace
