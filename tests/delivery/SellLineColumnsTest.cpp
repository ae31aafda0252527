// The line columns and print fields built from the line layout, and the line cell colours.
#include <gtest/gtest.h>

#include "SellLineColumnsUnit.h"

namespace {

// Each row holds field name, caption, display width as text, data type and kind. The order
// matters, because the print checks below go by position.
const std::vector<TLineColumnRow> Rows = {
    {"DETAIL_RECORD_ID", "序号", "6", "Float", "T"},       {"ENDPRODUCT_ID", "产品编号", "10", "String", "DT"},
    {"ENDPRODUCT_NAME", "产品名称", "20", "String", "DT"}, {"DETAIL_SELL_PRICE", "单价", "10", "Float", "T"},
    {"NDETAIL_SELL_MONEY", "金额", "12", "Float", "T"},    {"SELL_DATE_FIELD1", "日期", "10", "Date", "D"},
};

// Returns the first column with that field name, or null if there is none. The pointer is into
// c.Columns and is valid only as long as c is.
const TFieldsData* Column(const TSellLineColumns& c, const char* name) {
    for (const TFieldsData& e : c.Columns)
        if (e.FieldName == QLatin1String(name)) return &e;
    return nullptr;
}

TEST(SellLineColumns, CaptionsFootersPrintFieldsAndStamps) {
    for (const bool financial : {false, true}) {
        const TSellLineColumns c = BuildSellLineColumns(Rows, financial);
        // The four extra columns are the record stamps, added after the layout's own: the first is
        // captioned 建档人员 and the last is EDIT_DATE. No extra money column is added, because the
        // layout already has one.
        ASSERT_EQ(c.Columns.size(), Rows.size() + 4);
        EXPECT_TRUE(c.ProductByCode);
        EXPECT_EQ(Column(c, "DETAIL_RECORD_ID")->Footer, "合计");
        EXPECT_EQ(Column(c, "ENDPRODUCT_ID")->Footer, "@Count");
        EXPECT_EQ(Column(c, "DETAIL_SELL_PRICE")->Footer, "");
        EXPECT_EQ(Column(c, "SELL_DATE_FIELD1")->DataType, "D");
        const TFieldsData* money = Column(c, "NDETAIL_SELL_MONEY");
        EXPECT_EQ(money->Footer, "@Sum");
        EXPECT_EQ(money->Money, financial);
        // The financial form replaces the layout's width of 12 with a fixed 21 and shows 11
        // digits. The plain form keeps the 12.
        EXPECT_EQ(money->DisplayWidth, financial ? 21 : 12);
        EXPECT_EQ(money->Digits, financial ? 11 : 0);
        EXPECT_EQ(c.Columns.back().FieldName, "EDIT_DATE");
        EXPECT_EQ(c.Columns[Rows.size()].Caption, "建档人员");
        // The print array has a fixed size of 96, with unused entries left blank, so that other
        // code can address entries by index.
        ASSERT_EQ(c.Print.size(), 96u);
        EXPECT_EQ(c.Print[3].FieldName, "DETAIL_SELL_PRICE");
        // The real selling price is inserted right after the selling price although no row asks
        // for it. That moves the money field from entry 4 to entry 5, and six rows plus the insert
        // fill entries 0 to 6, leaving 7 blank.
        EXPECT_EQ(c.Print[4].FieldName, "DETAIL_REAL_SELL_PRICE");
        EXPECT_EQ(c.Print[4].Caption, "实售单价");
        EXPECT_EQ(c.Print[5].FieldName, "NDETAIL_SELL_MONEY");
        EXPECT_EQ(c.Print[5].DataSetName, "D");
        EXPECT_TRUE(c.Print[5].DetailField);
        EXPECT_TRUE(c.Print[7].FieldName.isEmpty());
    }
}

TEST(SellLineColumns, HiddenSummedMoneyColumnAndNameCheck) {
    const TSellLineColumns c = BuildSellLineColumns({{"ENDPRODUCT_NAME", "产品名称", "20", "String", "DT"}}, false);
    EXPECT_FALSE(c.ProductByCode);
    // One layout row, the money column and four stamps make six. The money column is added even
    // when the layout omits it, with width -1 to keep it hidden, so that its sum is still there.
    ASSERT_EQ(c.Columns.size(), 6u);
    EXPECT_EQ(c.Columns[1].FieldName, "NDETAIL_SELL_MONEY");
    EXPECT_EQ(c.Columns[1].DisplayWidth, -1);
    EXPECT_EQ(c.Columns[1].Footer, "@Sum");
    // An empty layout gives no columns at all, not even the stamps or the hidden money column.
    EXPECT_TRUE(BuildSellLineColumns({}, true).Columns.empty());
}

TEST(SellLineColumns, HeaderPrintFieldsCopiedIntoTheSameEntries) {
    TPrintFieldsArray print = BuildSellLineColumns(Rows, false).Print;
    const TPrintFieldsArray header = {{"BILL_ID", "单据编号", "M", true, false}, {"CLIENT_NAME", "客户", "M", true, false}};
    CopyHeaderPrintFields(print, header);
    // A snapshot after the first copy. The second copy must overwrite the same entries and not
    // append, so the field names have to match it one by one.
    const TPrintFieldsArray once = print;
    CopyHeaderPrintFields(print, header);
    ASSERT_EQ(print.size(), 96u);
    // Header fields start at entry 38, whatever number of line fields comes before them.
    EXPECT_EQ(print[38].FieldName, "BILL_ID");
    EXPECT_EQ(print[39].FieldName, "CLIENT_NAME");
    EXPECT_TRUE(print[40].FieldName.isEmpty());
    for (size_t i = 0; i < print.size(); ++i) EXPECT_EQ(print[i].FieldName, once[i].FieldName) << i;
}

TEST(SellLineColumns, CellColours) {
    struct Case {
        const char* Status;
        const char* Type;
        const char* Owe;
        bool Highlighted;
        TColor Background, Font;
    };
    const TColor plain = clWindow;
    // Status and bill type together pick the colour. On a highlighted row the background stays
    // clHighlight and that colour goes to the font instead. Only 现金结账 reacts to money owed, with a
    // red font, or yellow when highlighted; -3 counts as owed and "0" does not, and 水票结账 with 5
    // owed keeps its ordinary colours.
    const Case cases[] = {
        {"未派送", "送水单", "0", false, RGBColor(208, 255, 220), clWindowText},
        {"未派送", "退货单", "0", false, RGBColor(255, 208, 255), clWindowText},
        {"未派送", "退货单", "0", true, clHighlight, RGBColor(255, 208, 255)},
        {"已派送", "送水单", "", false, RGBColor(221, 221, 255), clWindowText},
        {"已派送", "退货单", "", false, RGBColor(225, 255, 255), clWindowText},
        {"现金结账", "送水单", "0", false, RGBColor(234, 234, 213), clWindowText},
        {"水票结账", "退货单", "0", false, RGBColor(255, 239, 232), clWindowText},
        {"现金结账", "送水单", "12.5", false, RGBColor(255, 221, 238), clRed},
        {"现金结账", "退货单", "-3", true, clHighlight, clYellow},
        {"水票结账", "送水单", "5", false, RGBColor(234, 234, 213), clWindowText},
    };
    for (const Case& c : cases) {
        // Both colours are passed in and changed in place, so each case starts them afresh. The
        // highlighted state reaches the function only through the background it is given.
        TColor background = c.Highlighted ? clHighlight : plain;
        TColor font = clBlack;
        SellLineCellColours(QString::fromUtf8(c.Status), QString::fromUtf8(c.Type), QString::fromUtf8(c.Owe),
                            background, font);
        EXPECT_EQ(background, c.Background) << c.Status << c.Type << c.Owe;
        EXPECT_EQ(font, c.Font) << c.Status << c.Type << c.Owe;
    }
}

}  // namespace
