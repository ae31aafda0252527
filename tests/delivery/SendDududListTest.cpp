// The delivery list's rules without the window: the list statement, the columns and captions from
// the header layout, the line print fields, row colours and the unit price charged.
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFindConditionUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SendDududListUnit.h"
#include "SharedState.h"

namespace {

struct TStatementCase {
    const char* Find;
    const char* Region;
    // At 0 the region adds no condition, whatever Region holds; the cases with G001 and level 0
    // show it.
    int Level;
    int Filter;  // index of the radio button
    const char* Expected;
};

class SendDududStatementTest : public ::testing::TestWithParam<TStatementCase> {};

TEST_P(SendDududStatementTest, JoinsFindRegionAndStatusInThisOrder) {
    const TStatementCase& c = GetParam();
    // The whole text is compared, spaces included, so a change in how the parts are joined shows
    // up even when the SQL would mean the same.
    EXPECT_EQ(SendDududStatement(QString::fromUtf8(c.Find), QString::fromLatin1(c.Region), c.Level,
                                 SendDududStatusFilters()[static_cast<size_t>(c.Filter)].Filter, SendDududDefaultOrder),
              QString::fromUtf8(c.Expected));
}

// The cases cover what is left out as well as what is added. Filter 5 has no status condition, and
// with no find and no region either, WHERE disappears too. Filter 2 allows two statuses and keeps
// its OR in brackets, so that it stays one condition when joined by AND. A quote in the region id
// is doubled: G001'x becomes 'G001''x'.
INSTANTIATE_TEST_SUITE_P(
    Conditions, SendDududStatementTest,
    ::testing::Values(
        TStatementCase{"(CLIENT_NAME = '甲')", "G001001002", 2, 1,
                       "SELECT * FROM KV_SELL_MASTER_TABLE    WHERE (CLIENT_NAME = '甲') AND  "
                       "substr(CLIENT_REGION_ID, 1, 6) = 'G001001002' AND STATUS = '已派送' ORDER BY BILL_ID,BILL_DATE"},
        TStatementCase{"(CLIENT_NAME = '甲')", "G001001002", 2, 5,
                       "SELECT * FROM KV_SELL_MASTER_TABLE    WHERE (CLIENT_NAME = '甲') AND  "
                       "substr(CLIENT_REGION_ID, 1, 6) = 'G001001002' ORDER BY BILL_ID,BILL_DATE"},
        TStatementCase{"", "G001", 0, 5, "SELECT * FROM KV_SELL_MASTER_TABLE    ORDER BY BILL_ID,BILL_DATE"},
        TStatementCase{"", "G001", 0, 2,
                       "SELECT * FROM KV_SELL_MASTER_TABLE    WHERE (STATUS = '现金结账' OR STATUS = '水票结账') "
                       "ORDER BY BILL_ID,BILL_DATE"},
        TStatementCase{"", "G001'x", 1, 0,
                       "SELECT * FROM KV_SELL_MASTER_TABLE    WHERE  substr(CLIENT_REGION_ID, 1, 3) = 'G001''x' AND "
                       "STATUS = '未派送' ORDER BY BILL_ID,BILL_DATE"}));

// Base for the tests that read the field layouts: both layout tables start with their default
// rows, which a test may change before it opens a layout.
class SendDududColumnsTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        // Registered before the base SetUp; the layout tables are filled only after it, when there
        // is a database to write to.
        RegisterDataSchema();
        RegisterDeliverySchema();
        RegisterSellFieldLayoutSchema();
        MainDatabaseFixture::SetUp();
        FillEmptyLayoutTable(SellMasterFieldLayout());
        FillEmptyLayoutTable(SellDetailFieldLayout());
    }
    // The caller owns the query and has to keep it alive while the columns are built from it. The
    // rows come in FIELD_ORDER, which sets the order of the columns. A query opened before a
    // change to the table is not used for the check after it.
    std::unique_ptr<TQuery> Layout(const char* table) {
        return OpenSqlQuery(MainDatabaseName,
                            QStringLiteral("SELECT * FROM %1 ORDER BY FIELD_ORDER").arg(QString::fromLatin1(table)));
    }
    static QStringList Names(const TFieldsDataArray& columns) {
        QStringList names;
        for (const TFieldsData& e : columns) names << e.FieldName;
        return names;
    }
    // Points into the given array, so it is valid only as long as that array. It gives null for a
    // missing column, which lets a test check that a column is absent.
    static const TFieldsData* Entry(const TFieldsDataArray& columns, const char* name) {
        for (const TFieldsData& e : columns)
            if (e.FieldName == QLatin1String(name)) return &e;
        return nullptr;
    }
};

TEST_F(SendDududColumnsTest, TheDefaultLayoutGivesItsColumnsSupplementsAndCaptions) {
    // The captions are shared variables. An old text is planted here to prove that the reset
    // empties the caption of a field the layout does not have, and does not just leave it.
    BillSellMoneyCaption = QStringLiteral("旧");
    auto layout = Layout("SYS_SELL_MASTER_FIELD_TABLE");
    const TSendDududColumns c = ResetBillColumns(layout.get(), true, false);
    // The layout's columns come first, up to BILL_TEXT_NOTE, and the supplements follow in a fixed
    // order: payments, papers, then who verified, created and edited the bill and when.
    EXPECT_EQ(Names(c.Columns),
              QStringList({"STATUS", "BILL_TYPE", "BILL_ID", "BILL_DATE", "CLIENT_NAME", "CLIENT_REGION_NAME",
                           "CLIENT_RELATION_NAME", "CLIENT_PHONE", "CLIENT_ADD", "BILL_SELL_SHOULD_MONEY",
                           "BILL_SELL_PAPER_NUMBER", "BILL_EMPLOYEE_NAME", "BILL_TEXT_NOTE", "BILL_SELL_PAY_MONEY",
                           "BILL_SELL_OWE_MONEY", "BILL_PAY_PAPER_NUMBER", "BILL_OWE_PAPER_NUMBER", "VERIFY_NAME",
                           "VERIFY_DATE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"}));
    // The footer row starts with a label under STATUS and a count under BILL_TYPE, so these two
    // columns carry no amount.
    EXPECT_EQ(Entry(c.Columns, "STATUS")->Footer, "合计");
    EXPECT_EQ(Entry(c.Columns, "BILL_TYPE")->FindType, "B");
    // The choices offered when searching by type, separated by semicolons.
    EXPECT_EQ(Entry(c.Columns, "BILL_TYPE")->FindParam, "送水单;退货单");
    EXPECT_EQ(Entry(c.Columns, "BILL_TYPE")->Footer, "@Count");
    EXPECT_EQ(Entry(c.Columns, "BILL_SELL_PAY_MONEY")->Caption, "已付金额");
    EXPECT_TRUE(Entry(c.Columns, "BILL_SELL_PAY_MONEY")->Money);
    EXPECT_EQ(Entry(c.Columns, "BILL_SELL_PAY_MONEY")->Footer, "");
    EXPECT_EQ(Entry(c.Columns, "BILL_SELL_SHOULD_MONEY")->DisplayWidth, 21);
    EXPECT_EQ(Entry(c.Columns, "VERIFY_DATE")->FindType, "D");
    EXPECT_EQ(Entry(c.Columns, "CLIENT_REGION_NAME")->FindType, "DS");
    // Captions and keys are parallel lists: the position picked in the sort question selects the
    // key at the same position.
    EXPECT_EQ(c.SortCaptions, QStringList({"客户名称", "客户地址"}));
    EXPECT_EQ(c.SortKeys, QStringList({"CLIENT_NAME", "CLIENT_ADD"}));
    ASSERT_EQ(c.ListPrintFields.size(), 48u);
    ASSERT_EQ(c.BillPrintFields.size(), 48u);
    // The same header fields are prepared twice: as the repeated rows D for printing the list, and
    // as the header M for printing one bill.
    EXPECT_EQ(c.ListPrintFields[2].DataSetName, "D");
    EXPECT_TRUE(c.ListPrintFields[2].DetailField);
    EXPECT_EQ(c.BillPrintFields[2].DataSetName, "M");
    EXPECT_FALSE(c.BillPrintFields[2].DetailField);
    EXPECT_EQ(c.BillPrintFields[2].FieldName, "BILL_ID");
    EXPECT_EQ(BillSellShouldMoneyCaption, "单据金额");
    EXPECT_EQ(BillSellMoneyCaption, "");
    EXPECT_EQ(BillEmployeeNameCaption, "送水人员");
    EXPECT_EQ(BillSellPaperNumberCaption, "应收水票");
    EXPECT_EQ(SellBillIDCaption, "单据编号");
}

TEST_F(SendDududColumnsTest, SupplementsFollowTheLayoutAndDatesSortNewestFirst) {
    // Without the paper number field the two paper supplements must go as well, whereas the amount
    // still owed is kept although the amount due is deleted too.
    ASSERT_TRUE(ExecSql(MainDatabaseName, "DELETE FROM SYS_SELL_MASTER_FIELD_TABLE WHERE FIELD_NAME IN "
                                          "('BILL_SELL_PAPER_NUMBER', 'BILL_SELL_SHOULD_MONEY', 'BILL_EMPLOYEE_NAME')"));
    // This field is normally a supplement. Here the layout supplies it with its own caption, and
    // the count of 1 below shows that it is not added a second time.
    ASSERT_TRUE(ExecSql(MainDatabaseName, "INSERT INTO SYS_SELL_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, "
                                          "FIELD_TYPE, FIELD_FIND_TYPE, FIELD_ORDER_TYPE, FIELD_ORDER) VALUES "
                                          "('BILL_SELL_PAY_MONEY', '实收', 'Float', 'T', '', 30)"));
    ASSERT_TRUE(ExecSql(MainDatabaseName, "UPDATE SYS_SELL_MASTER_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' WHERE "
                                          "FIELD_NAME = 'BILL_DATE'"));
    auto layout = Layout("SYS_SELL_MASTER_FIELD_TABLE");
    const TSendDududColumns c = ResetBillColumns(layout.get(), false, true);
    EXPECT_EQ(Names(c.Columns).count("BILL_SELL_PAY_MONEY"), 1);
    EXPECT_EQ(Entry(c.Columns, "BILL_SELL_PAY_MONEY")->Caption, "实收");
    EXPECT_FALSE(Entry(c.Columns, "BILL_SELL_PAY_MONEY")->Money);
    EXPECT_TRUE(Entry(c.Columns, "BILL_SELL_OWE_MONEY"));
    EXPECT_FALSE(Entry(c.Columns, "BILL_PAY_PAPER_NUMBER"));
    EXPECT_FALSE(Entry(c.Columns, "BILL_OWE_PAPER_NUMBER"));
    // A date field used as a sort key gets DESC, unlike the text fields of the default layout,
    // whose keys are the bare names.
    EXPECT_TRUE(c.SortKeys.contains("BILL_DATE DESC"));
    // The paper number has no row in this layout and still gets a caption, while the caption of
    // the deleted employee field ends up empty.
    EXPECT_EQ(BillSellPaperNumberCaption, "应付水票");
    EXPECT_EQ(BillSellMoneyCaption, "应付金额");
    EXPECT_EQ(BillEmployeeNameCaption, "");
}

TEST_F(SendDududColumnsTest, AFindOnTheRegionNameSelectsTheBillsOfThatRegion) {
    ASSERT_TRUE(ExecSql(MainDatabaseName, "INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, "
                                          "CLIENT_REGION_NAME, ORDER_ID) VALUES ('G001001', 'G001', '东区', 1), "
                                          "('G001002', 'G001', '西区', 2)"));
    // The bills are stored with a region id and no region name, so a search for the name can
    // succeed only by way of the id.
    ASSERT_TRUE(ExecSql(MainDatabaseName, "INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, STATUS, "
                                          "CLIENT_REGION_ID) VALUES ('B1', '1', '未派送', 'G001001'), "
                                          "('B2', '2', '未派送', 'G001002')"));
    auto layout = Layout("SYS_SELL_MASTER_FIELD_TABLE");
    const TSendDududColumns c = ResetBillColumns(layout.get(), false, false);
    TFindValue value;
    value.Operator = QStringLiteral("=");
    value.Text = QStringLiteral("东区");
    TFindCondition condition;
    // The column description decides how the condition is built, which is why the entry comes from
    // the real columns and is not made up here.
    ASSERT_TRUE(BuildFindCondition(*Entry(c.Columns, "CLIENT_REGION_NAME"), value, condition)) << condition.Refusal.toStdString();
    // Level 0 and an empty status filter add nothing, so the find condition alone picks B1 out of
    // the two bills.
    const QString sql = SendDududStatement(JoinFindConditions({condition.Sql}), "G001", 0, QString(), SendDududDefaultOrder);
    auto bills = OpenSqlQuery(MainDatabaseName, sql);
    ASSERT_EQ(bills->RecordCount(), 1) << sql.toStdString();
    EXPECT_EQ(bills->FieldByName("BILL_RECORD_ID")->AsString(), "B1");
}

TEST_F(SendDududColumnsTest, LinePrintFieldsCarryTheChargedPriceAndTheHeaderFromEntry38) {
    auto lines = Layout("SYS_SELL_DETAIL_FIELD_TABLE");
    const TPrintFieldsArray fields = BuildLinePrintFields(lines.get());
    ASSERT_EQ(fields.size(), 96u);
    // Stays -1 if the price is not found, and the assertion below stops the test before it is used
    // as an index.
    int price = -1;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].FieldName == QLatin1String("DETAIL_SELL_PRICE")) price = static_cast<int>(i);
    ASSERT_GE(price, 0);
    // The charged price is not a row of the layout; it is put in directly after the unit price.
    EXPECT_EQ(fields[static_cast<size_t>(price) + 1].FieldName, "DETAIL_REAL_SELL_PRICE");
    EXPECT_EQ(fields[static_cast<size_t>(price) + 1].Caption, "实售单价");
    EXPECT_TRUE(fields[0].DetailField);
    EXPECT_FALSE(fields[0].MasterField);

    // With the unit price gone from the layout, the charged price that depends on it must not
    // appear either.
    ASSERT_TRUE(ExecSql(MainDatabaseName, "DELETE FROM SYS_SELL_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'DETAIL_SELL_PRICE'"));
    auto without = Layout("SYS_SELL_DETAIL_FIELD_TABLE");
    for (const TPrintFields& f : BuildLinePrintFields(without.get()))
        EXPECT_NE(f.FieldName, "DETAIL_REAL_SELL_PRICE");

    // 48 header entries laid over the 96 line entries from 38 on take up 38 to 85, so the total
    // stays at 96 and the entries before 38 remain those of the line.
    TPrintFieldsArray header(48);
    header[0] = {"BILL_ID", "单据编号", "M", true, false};
    const TPrintFieldsArray printed = BillLinePrintFields(fields, header);
    ASSERT_EQ(printed.size(), 96u);
    EXPECT_EQ(printed[38].FieldName, "BILL_ID");
    EXPECT_EQ(printed[0].FieldName, fields[0].FieldName);
}

TEST(SendDududRules, RowColoursByStatusTypeAndOwing) {
    // A colour that none of the rules uses, so finding it afterwards proves that the function left
    // the value alone.
    const TColor plain = 0x123456;
    // Status and type choose the colours, and a settled bill without debt keeps those it came
    // with. Money or papers still owed come before the status: 水票结账 with 2 papers owing is
    // 0xEEDDFF with red text, not 0xD5EAEA. On a selected row the highlight stays and only the
    // text changes, to yellow where an unselected row would have red.
    const struct {
        const char *Status, *Type, *OweMoney, *OwePaper;
        bool Selected;
        TColor Brush, Font;
    } cases[] = {
        {"未派送", "送水单", "0", "0", false, 0xDCFFD0, clWindowText},
        {"未派送", "退货单", "0", "0", false, 0xFFD0FF, clWindowText},
        {"已派送", "送水单", "0", "0", true, clHighlight, 0xFFDDDD},
        {"已派送", "退货单", "0", "0", false, 0xFFFFE1, clWindowText},
        {"水票结账", "送水单", "0", "0", false, 0xD5EAEA, clWindowText},
        {"水票结账", "退货单", "0", "0", false, 0xE8EFFF, clWindowText},
        {"现金结账", "送水单", "0", "0", false, plain, plain},
        {"现金结账", "退货单", "0", "0", true, clHighlight, plain},
        {"现金结账", "送水单", "5", "0", false, 0xEEDDFF, clRed},
        {"现金结账", "送水单", "5", "0", true, clHighlight, clYellow},
        {"水票结账", "送水单", "0", "2", false, 0xEEDDFF, clRed},
    };
    for (const auto& c : cases) {
        // Both colours are passed in and changed in place, so a selected row enters with the
        // highlight already set, and the function has to tell the two cases apart by it.
        TColor brush = c.Selected ? clHighlight : plain;
        TColor font = plain;
        SendDududRowColours(QString::fromUtf8(c.Status), QString::fromUtf8(c.Type), c.OweMoney, c.OwePaper, brush, font);
        EXPECT_EQ(brush, c.Brush) << c.Status << c.Type << c.Selected;
        EXPECT_EQ(font, c.Font) << c.Status << c.Type << c.Selected;
    }
}

TEST(SendDududRules, ChargedUnitPrice) {
    // The amount is divided by the quantity and rounded to the given decimals: 10 / 4 = 2.50, and
    // 10 / 3 = 3.33 in the next line.
    EXPECT_EQ(RealSellPriceText("4", "10", "3", 2, QStringLiteral("四舍五入")), "2.50");
    EXPECT_EQ(RealSellPriceText("3", "10", "4", 2, QStringLiteral("四舍五入")), "3.33");
    // With an amount of 0 there is nothing to divide, and the third argument, the list price, is
    // returned as it stands: 3, not 3.00.
    EXPECT_EQ(RealSellPriceText("4", "0", "3", 2, QStringLiteral("四舍五入")), "3");
    // A quantity of 0 gives an empty text, so there is no division by zero and no price is shown.
    EXPECT_EQ(RealSellPriceText("0", "10", "3", 2, QStringLiteral("四舍五入")), "");
}

}  // namespace
