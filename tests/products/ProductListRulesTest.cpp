/*
 * Checks the rules behind a product list: the rounding of stock values, the warning colours, the
 * text of the list statement, and the column and print arrays built from a field layout. The first
 * three call free functions with plain values and run without a fixture. The array tests share a
 * fixture that fills the layout table, opens a query on it and hands that query to the builder, so
 * a test that changes the table has to reopen the query before it builds. The last test carries
 * one array entry on into a find condition and runs the resulting SQL.
 */
#include <gtest/gtest.h>

#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFindConditionUnit.h"
#include "KVQueryUnit.h"
#include "ProductListFixture.h"
#include "ProductListRulesUnit.h"

namespace {

QStringList Names(const TFieldsDataArray& columns) {
    QStringList names;
    for (const TFieldsData& c : columns)
        names << c.FieldName;
    return names;
}
QStringList Names(const TPrintFieldsArray& print) {
    QStringList names;
    for (const TPrintFields& p : print)
        names << p.FieldName;
    return names;
}
// Gives the first column with this name as a pointer into the array that a.Columns refers to,
// valid while that array lives, or null when no column matches.
const TFieldsData* Entry(const TListFieldArrays& a, const QString& name) {
    for (const TFieldsData& c : *a.Columns)
        if (c.FieldName == name)
            return &c;
    return nullptr;
}

// Quantity and price are text because an empty one has a meaning of its own: it gives an empty
// value, while a quantity of 0 gives "0.0".
struct TStockValueCase {
    const char* Quantity;
    const char* Price;
    int Decimals;
    const char* Rule;
    const char* Expected;
};

TEST(ProductStockValues, RoundByTheRuleAndStayEmptyWithoutAPriceOrQuantity) {
    // 3 x 1.15 is 3.45, which 四舍五入 rounds up to 3.5 at one decimal and leaves alone at two. 1 x
    // 2.25 under 五舍六入 goes down to 2.2, since that rule drops a 5.
    const TStockValueCase cases[] = {
        {"10", "2.5", 1, "四舍五入", "25.0"},      {"3", "1.15", 1, "四舍五入", "3.5"},
        {"3", "1.15", 2, "四舍五入", "3.45"},    {"1", "2.25", 1, "五舍六入", "2.2"},
        {"-2", "1.25", 1, "四舍五入", "-2.5"},   {"10", "", 1, "四舍五入", ""},
        {"", "2.5", 1, "四舍五入", ""},          {"0", "2.5", 1, "四舍五入", "0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Quantity) + " x " + c.Price);
        EXPECT_EQ(StockValueText(c.Quantity, c.Price, {c.Decimals, QString::fromUtf8(c.Rule)}), c.Expected);
    }
}

// Stock and limits are text so that a blank limit can be told from a limit of 0. The two flags say
// whether each limit is in the layout; one that is not gives no colour, even when it has a value.
struct TColourCase {
    const char* Stock;
    const char* Min;
    const char* Max;
    bool MinInLayout, MaxInLayout;
    TColor Expected;
};

TEST(ProductStockColours, BelowTheMinimumYellowAboveTheMaximumRedTheMaximumWins) {
    const TColourCase cases[] = {
        {"5", "5", "", true, true, 0},                           // equal is no warning
        {"4", "5", "", true, true, StockBelowMinimumColor},
        {"12", "", "10", true, true, StockAboveMaximumColor},
        {"10", "", "10", true, true, 0},
        {"15", "20", "10", true, true, StockAboveMaximumColor},  // both hold
        {"-1", "0", "", true, true, StockBelowMinimumColor},     // a minimum of 0 colours negative stock
        {"4", "5", "", false, true, 0},                          // the minimum is not in the layout
        {"12", "", "10", true, false, 0},
        {"4", "  ", "", true, true, 0},                          // a blank minimum
        {"", "1", "", true, true, StockBelowMinimumColor},       // no stock reads as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Stock) + "/" + c.Min + "/" + c.Max);
        EXPECT_EQ(StockWarningColor(c.Stock, c.Min, c.Max, c.MinInLayout, c.MaxInLayout), c.Expected);
    }
    // TColor holds blue, green and red from the high byte to the low, so 0x53FFFF is a yellow and
    // 0x8080FF a light red.
    EXPECT_EQ(StockBelowMinimumColor, 0x53FFFF);
    EXPECT_EQ(StockAboveMaximumColor, 0x8080FF);
}

TEST(ProductListStatement, JoinsTheFindConditionAndTheTypeFilter) {
    EXPECT_EQ(ProductListStatement(QString(), "G001", 0), "SELECT * FROM BOM_ENDPRODUCT_TABLE ");
    // The bare statement ends in a space and the condition part brings its own, hence two spaces
    // before WHERE; the comparison is exact. With 0 as the last argument the type id G001 leaves
    // no trace in the statement.
    EXPECT_EQ(ProductListStatement("(A = 1)", "G001", 0), "SELECT * FROM BOM_ENDPRODUCT_TABLE  WHERE (A = 1)");
    const QString filtered = ProductListStatement("(A = 1)", "001002", 2);
    EXPECT_TRUE(filtered.startsWith("SELECT * FROM BOM_ENDPRODUCT_TABLE  WHERE (A = 1) AND ")) << filtered.toStdString();
    EXPECT_TRUE(filtered.contains("'001002'"));
    // The quote inside the id is doubled, so K'1 stays one SQL literal instead of ending it early.
    EXPECT_EQ(ProductCondition("K'1", "水"), "ENDPRODUCT_ID = 'K''1' AND ENDPRODUCT_NAME = '水'");
}

class ProductArrays : public ProductListTest {
protected:
    void SetUp() override {
        ProductListTest::SetUp();
        // The layout rows have to be in the table before Layout opens, because Build reads them
        // through that query.
        FillEmptyLayoutTable(EndproductFieldLayout());
        Layout.SetDatabaseName(MainDatabaseName);
        Layout.SQL().SetText(EndproductFieldLayout().LayoutSql);
        Layout.OpenQuery();
    }
    TListFieldArrays Build(bool manage) {
        TListFieldArrays a;
        TProductArrayOptions o;
        o.Manage = manage;
        BuildProductListArrays(&Layout, a, o);
        return a;
    }
    TKVQuery Layout;
};

TEST_F(ProductArrays, CostEntriesOnlyWithTheManageRightAroundTheSellingPrice) {
    const TListFieldArrays plain = Build(false);
    EXPECT_EQ(Names(*plain.Columns),
              QStringList({"ENDPRODUCT_TYPE_NAME", "ENDPRODUCT_ID", "ENDPRODUCT_NAME", "ENDPRODUCT_UNIT",
                           "ENDPRODUCT_SELL_PRICE", "SELL_MONEY_STOREROOM", "ENDPRODUCT_PAPER_NUMBER",
                           "ENDPRODUCT_NUMBER", "ENDPRODUCT_TEXT_NOTE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME",
                           "EDIT_DATE"}));
    EXPECT_FALSE(Names(plain.Print).contains("ENDPRODUCT_COST_PRICE"));
    EXPECT_FALSE(Names(plain.Print).contains("COST_MONEY_STOREROOM"));

    const TListFieldArrays managed = Build(true);
    const QStringList columns = Names(*managed.Columns);
    const int sell = static_cast<int>(columns.indexOf("ENDPRODUCT_SELL_PRICE"));
    // Slicing from one place before the selling price checks the order as well as the presence:
    // cost price, selling price, selling amount, cost amount.
    EXPECT_EQ(columns.mid(sell - 1, 4), QStringList({"ENDPRODUCT_COST_PRICE", "ENDPRODUCT_SELL_PRICE",
                                                     "SELL_MONEY_STOREROOM", "COST_MONEY_STOREROOM"}));
    const QStringList print = Names(managed.Print);
    const int printSell = static_cast<int>(print.indexOf("ENDPRODUCT_SELL_PRICE"));
    EXPECT_EQ(print.mid(printSell - 1, 4), QStringList({"ENDPRODUCT_COST_PRICE", "ENDPRODUCT_SELL_PRICE",
                                                        "SELL_MONEY_STOREROOM", "COST_MONEY_STOREROOM"}));
    EXPECT_EQ(Entry(managed, "ENDPRODUCT_COST_PRICE")->Caption, "成本价格");
    EXPECT_EQ(Entry(managed, "ENDPRODUCT_COST_PRICE")->Footer, "@Sum");
    EXPECT_TRUE(Entry(managed, "ENDPRODUCT_SELL_PRICE")->Footer.isEmpty());
    EXPECT_EQ(Entry(managed, "COST_MONEY_STOREROOM")->Caption, "成本金额");
    EXPECT_EQ(Entry(managed, "SELL_MONEY_STOREROOM")->Caption, "售价金额");

    EXPECT_TRUE(Entry(managed, "ENDPRODUCT_UNIT")->FindType.isEmpty()) << "the unit is not searchable";
    EXPECT_EQ(Entry(managed, "ENDPRODUCT_ID")->Footer, "@Count");
    EXPECT_EQ(print.last(), "EDIT_DATE");
    EXPECT_TRUE(print.contains("ENDPRODUCT_NOTE"));
    for (const TPrintFields& p : managed.Print)
        EXPECT_EQ(p.DataSetName, "D") << p.FieldName.toStdString();
    QStringList excel;
    for (const TExcelFieldName& f : ProductExcelFields(managed.Print))
        excel << f.Name;
    // The note is missing and the list is exactly one shorter than the print list, so no other
    // print field was dropped.
    EXPECT_FALSE(excel.contains("ENDPRODUCT_NOTE"));
    EXPECT_EQ(excel.size(), print.size() - 1);
    EXPECT_EQ(EndproductUnitCaption, "单位") << "the caption globals follow the layout";
    // The default layout has no minimum stock field, so building the arrays leaves its caption
    // empty.
    EXPECT_TRUE(EndproductMinNumberCaption.isEmpty());
}

// Without layout rows the manage right makes no difference: Build(true) still gives no cost
// column. The print list is the first six columns; the creation and edit columns and the two ids
// are left out of it.
TEST_F(ProductArrays, AnEmptyLayoutGivesTheFixedArrays) {
    Exec("DELETE FROM SYS_ENDPRODUCT_FIELD_TABLE");
    // The open query still holds the rows read before the DELETE; reopening makes it see the empty
    // table.
    Layout.CloseQuery();
    Layout.OpenQuery();
    const TListFieldArrays a = Build(true);
    EXPECT_EQ(Names(*a.Columns),
              QStringList({"ENDPRODUCT_TYPE_NAME", "ENDPRODUCT_ID", "ENDPRODUCT_NAME", "ENDPRODUCT_SELL_PRICE",
                           "ENDPRODUCT_NUMBER", "ENDPRODUCT_TEXT_NOTE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME",
                           "EDIT_DATE", "ENDPRODUCT_RECORD_ID", "ENDPRODUCT_TYPE_ID"}));
    EXPECT_EQ(Names(a.Print), QStringList({"ENDPRODUCT_TYPE_NAME", "ENDPRODUCT_ID", "ENDPRODUCT_NAME",
                                           "ENDPRODUCT_SELL_PRICE", "ENDPRODUCT_NUMBER", "ENDPRODUCT_TEXT_NOTE"}));
    EXPECT_FALSE(Entry(a, "ENDPRODUCT_RECORD_ID")->Visible);
    EXPECT_EQ(EndproductIDCaption, "产品编号");
}

// The stock-limit find compares the limit with the stock column or with a typed number, and never
// matches a product without that limit.
TEST_F(ProductArrays, TheStockLimitFindUsesTheStockColumnOrATypedNumber) {
    Exec("INSERT INTO SYS_ENDPRODUCT_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) VALUES ('ENDPRODUCT_MIN_NUMBER', '库存下限', 'Float', 'T', "
         "0, 10, 7), ('ENDPRODUCT_MAX_NUMBER', '库存上限', 'Float', 'T', 0, 10, 8)");
    Layout.CloseQuery();
    Layout.OpenQuery();
    // As stock, minimum and maximum the rows read: P1 4, 5, none; P2 6, 5, 20; P3 1, none, 3.
    Product("P1", "001", "K1", "甲", "4", "NULL", "NULL", "5", "NULL");
    Product("P2", "001", "K2", "乙", "6", "NULL", "NULL", "5", "20");
    Product("P3", "001", "K3", "丙", "1", "NULL", "NULL", "NULL", "3");
    const TListFieldArrays a = Build(false);
    const auto find = [&](const char* field, const char* op, const QString& code) {
        const TFieldsData* e = Entry(a, QLatin1String(field));
        EXPECT_EQ(e->FindType, "ESB");
        TFindValue v;
        v.Operator = QLatin1String(op);
        // The code decides what the limit is compared with: the stock column's code is shown under
        // that column's caption, while a typed number serves as both text and code.
        v.Text = v.PopupValue = code == FindStockColumnCode ? QStringLiteral("库存数量") : code;
        v.PopupCode = code;
        TFindCondition r;
        EXPECT_TRUE(BuildFindCondition(*e, v, r)) << r.Refusal.toStdString();
        auto q = OpenParamQuery("SELECT ENDPRODUCT_RECORD_ID FROM BOM_ENDPRODUCT_TABLE WHERE " + r.Sql +
                                    " ORDER BY ENDPRODUCT_RECORD_ID",
                                {});
        QStringList ids;
        for (; !q->Eof(); q->Next())
            ids << q->Fields(0)->AsString();
        return ids;
    };
    // 5 > 4 lists P1, 5 > 6 leaves P2 out, and P3 has no minimum to compare.
    EXPECT_EQ(find("ENDPRODUCT_MIN_NUMBER", ">", FindStockColumnCode), QStringList({"P1"}));
    EXPECT_EQ(find("ENDPRODUCT_MIN_NUMBER", "=", "5"), QStringList({"P1", "P2"}));
    EXPECT_EQ(find("ENDPRODUCT_MAX_NUMBER", ">", "0"), QStringList({"P2", "P3"})) << "only products with a maximum";
    // 20 < 6 and 3 < 1 are both false, and P1 has no maximum, so the list is empty.
    EXPECT_EQ(find("ENDPRODUCT_MAX_NUMBER", "<", FindStockColumnCode), QStringList());
}

}  // namespace
