/*
 * Checks how the ledger window's buttons lead from the current ledger row to its delivery lines,
 * its purchase lines and the product card, and tests the builders of the date range and the sales
 * statement on their own. The fixture writes one ledger row for product K1 in March 2024, and the
 * tests add bills around it, open the window and click. Where a modal window is expected, its
 * handler is queued before the click, because the handler has to run while the click is still in
 * progress. Purchase lines normally go to a fake popup whose record outlives it; one test
 * registers the real windows instead.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "ClientFieldLayoutUnit.h"
#include "DailySettlementUnit.h"
#include "DeliverySchemaUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "EndproductMonthFormUnit.h"
#include "LedgerDrillDownUnit.h"
#include "PickServiceUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "PurchasingSchemaUnit.h"
#include "PurchasingWindowsUnit.h"
#include "ShowProviderStockEndproductFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "ShowClientSellEndproductFormUnit.h"
#include "StockFieldLayoutUnit.h"
#include "StockFixture.h"
#include "WindowFactoryUnit.h"

namespace {

// The program name that SetUp grants rights under. The product card is checked against a different
// program name, so these rights do not open it.
const QString LedgerProgram = QStringLiteral("产品进出库平衡台账管理");

// A range is valid only when both bounds are real calendar dates: an empty bound or 30 February
// makes it invalid and leaves the title empty. A time part is accepted and does not reach the
// title, so "2024-03-01 00:00:00" is shown as 2024年03月01日.
TEST(LedgerRangeOfARow, DatesBecomeBoundsAndTitle) {
    struct TCase {
        const char* Start;
        const char* End;
        bool Valid;
        const char* Title;
    } cases[] = {
        {"2008-08-29", "2008-09-28", true, "日期范围:2008年08月29日--2008年09月28日"},
        {"2024-03-01 00:00:00", "2024-03-31", true, "日期范围:2024年03月01日--2024年03月31日"},
        {"", "2008-09-28", false, ""},
        {"2008-08-29", "", false, ""},
        {"2008-02-30", "2008-03-28", false, ""},
    };
    for (const TCase& c : cases) {
        const TLedgerRange r = LedgerRange(QString::fromLatin1(c.Start), QString::fromLatin1(c.End));
        EXPECT_EQ(r.Valid, c.Valid) << c.Start << " " << c.End;
        EXPECT_EQ(r.Title, QString::fromUtf8(c.Title));
    }
    // The bound keeps its year-month-day text form; only the title uses the Chinese date form.
    EXPECT_EQ(LedgerRange("2008-08-29", "2008-09-28").Start, "2008-08-29");
}

// The year becomes part of the table names, where a query parameter cannot stand, so the text
// itself has to be checked. An empty year means the current tables, and a four-digit year the
// tables of that year.
TEST(SettledLinesStatement, OnlyASettlementYearNamesTables) {
    EXPECT_TRUE(SellLinesStatement("2024", "(1 = 1)").contains("FROM KV_2024_SELL_DETAIL_TABLE A,KV_2024_SELL_MASTER_TABLE B"));
    EXPECT_TRUE(SellLinesStatement("", "(1 = 1)").contains("FROM KV_SELL_DETAIL_TABLE A,KV_SELL_MASTER_TABLE B"));
    // Each entry breaks the rule in another way: four characters that are not digits, too few
    // digits, and a good year followed by more text. An empty statement is the refusal, so callers
    // must be ready for one.
    for (const char* year : {"YEAR", "24", "2024;", "2024 A"})
        EXPECT_TRUE(SellLinesStatement(year, "(1 = 1)").isEmpty()) << year;
}

// Stands in for the purchase popup and records what the ledger window hands over, so the statement
// and its parameters can be checked without a real form.
class FakePurchaseLines : public IPurchaseLinesPopup {
public:
    struct TSeen {
        bool Print = false;
        TDataSet *Provider = nullptr, *Header = nullptr, *Line = nullptr, *Region = nullptr, *Type = nullptr;
        QString Sql, Title;
        TSqlParams Params;
        int Executed = 0;
    };
    // The record is static because the popup belongs to the unique_ptr its factory returns, and
    // the test reads the values after the click. Being shared by all instances, it must be reset
    // for each test.
    static TSeen& Seen() {
        static TSeen seen;
        return seen;
    }
    void SetPrintRight(bool Print) override { Seen().Print = Print; }
    void SetProviderLayoutQuery(TDataSet* Q) override { Seen().Provider = Q; }
    void SetHeaderLayoutQuery(TDataSet* Q) override { Seen().Header = Q; }
    void SetLineLayoutQuery(TDataSet* Q) override { Seen().Line = Q; }
    void SetRegionSource(TDataSet* S) override { Seen().Region = S; }
    void SetTypeSource(TDataSet* S) override { Seen().Type = S; }
    void SetStatement(const QString& Sql, const TSqlParams& Params) override {
        Seen().Sql = Sql;
        Seen().Params = Params;
    }
    void SetTitle(const QString& Title) override { Seen().Title = Title; }
    // Counts calls instead of setting a flag, so a second opening from one click would show up as
    // 2.
    void Execute() override { ++Seen().Executed; }
};

// Holds the ledger window and the data its tests share. Form is filled only by Open, so a test has
// to add or change its rows first if the window is to see them on opening.
class LedgerDrillDown : public StockTest {
protected:
    // The schemas are registered before the base set-up runs, and rights and rows are written only
    // after it. Keep that order when adding a schema.
    void SetUp() override {
        RegisterDeliverySchema();
        RegisterSellFieldLayoutSchema();
        RegisterClientFieldLayoutSchema();
        RegisterStockFieldLayoutSchema();
        RegisterPurchasingSchema();
        RegisterProviderFieldLayoutSchema();
        StockTest::SetUp();
        Grant(LedgerProgram, {"ADD_RIGHT", "PRINT_RIGHT", "BROWSE_RIGHT"});
        Ledger("E1", "001001", "K1", "甲", "2024年03月", "未审核", 5);
        // The doubled quote is SQL escaping, so the stored name is 甲'水. With a quote in the
        // product name, a statement that pasted the name in unescaped would fail in the drill-down
        // tests.
        Exec("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET ENDPRODUCT_NAME = '甲''水'");
        // Without this reset, Executed and the recorded pointers of an earlier test would carry
        // over into this one.
        FakePurchaseLines::Seen() = {};
        RegisterPickService<IPurchaseLinesPopup>(
            [](TComponent*) -> std::unique_ptr<IPurchaseLinesPopup> { return std::make_unique<FakePurchaseLines>(); });
    }
    // The window goes first, while the popup service and the base fixture it was opened under
    // still exist. If Open never ran or the form is already gone, the pointer is null and the
    // delete does nothing.
    void TearDown() override {
        delete Form.data();
        UnregisterPickService<IPurchaseLinesPopup>();
        StockTest::TearDown();
    }
    void Open() {
        // Queued before the window is created, so that the find dialog met on opening is answered
        // with the handler for all data.
        OnNextModal<TKVFindForm>(AllData);
        Form = dynamic_cast<TEndproductMonthForm*>(CreateRegisteredWindow(QStringLiteral("EndproductMonthForm"), Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
        // The buttons work on the query's current row, so the cursor is put on E1 before a test
        // clicks.
        ASSERT_TRUE(Form->Query->Locate("ENDPRODUCT_MONTH_ID", QString("E1")));
    }
    // A delivery bill with one line of product K1 in the year's tables ("" for the current ones).
    static void SellLine(const QString& year, const char* bill, const char* status, const char* type, const char* date,
                         const char* name, double number, double should, double price) {
        // "2024" becomes "2024_" and gives KV_2024_SELL_MASTER_TABLE; an empty year gives
        // KV_SELL_MASTER_TABLE.
        const QString y = year.isEmpty() ? QString() : year + QLatin1Char('_');
        // Year tables take an extra SUM_RECORD_ID value. For the current tables both the column
        // name and the value are left empty, so the two lists in the insert stay the same length.
        const QString settlement = year.isEmpty() ? QString() : QStringLiteral("'D1', ");
        // OR IGNORE lets several lines share one bill: the second S5 call keeps the master row of
        // the first and adds only a detail line. The bill number shown is the record id with an N
        // before it, so S1 appears as NS1.
        Exec(QStringLiteral("INSERT OR IGNORE INTO KV_%1SELL_MASTER_TABLE (%6BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, "
                            "BILL_DATE, CLIENT_NAME) VALUES (%7'%2', 'N%2', '%3', '%4', '%5', '客户%2')")
                 .arg(y, QLatin1String(bill), QString::fromUtf8(type), QString::fromUtf8(status), QLatin1String(date),
                      settlement.isEmpty() ? QString() : QStringLiteral("SUM_RECORD_ID, "), settlement));
        // The line id is the row count of the whole detail table plus one, so it differs between
        // bills too. The should argument fills both the sell money and the receivable money, with
        // the kickback at 0. The first arg call fills %1 to %3, and the chained calls then take
        // %4, %5 and %6 in turn, so their order matters.
        Exec(QStringLiteral("INSERT INTO KV_%1SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, "
                            "ENDPRODUCT_NAME, DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY, DETAIL_SEKICKBACK_MONEY, "
                            "DETAIL_SELL_SHOULD_MONEY, DETAIL_SELL_PRICE, DETAIL_SELL_PAPER_NUMBER) VALUES ('%2', "
                            "(SELECT COUNT(*) + 1 FROM KV_%1SELL_DETAIL_TABLE), 'K1', '%3', %4, %5, 0, %5, %6, 0)")
                 .arg(y, QLatin1String(bill), QString::fromUtf8(name).replace("'", "''"))
                 .arg(number)
                 .arg(should)
                 .arg(price));
    }
    // Purchase lines of K1 (and one of another name) on verified and unverified bills in and around March.
    static void PurchaseBills() {
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME) VALUES ('P1', 'G1', '厂甲')");
        struct TBill {
            const char* Id;
            const char* Status;
            const char* Date;
            const char* Name;
            int Number;
        } bills[] = {{"B1", "已审核", "2024-03-01", "甲'水", 6}, {"B2", "未审核", "2024-03-10", "甲'水", 1},
                     {"B3", "已审核", "2024-03-31", "甲'水", -2}, {"B4", "已审核", "2024-04-01", "甲'水", 1},
                     {"B5", "已审核", "2024-03-15", "乙", 1}};
        // B1 and B3 lie on the first and last day of March and must be found. The others each miss
        // one condition: B2 is not verified, B4 is a day late and B5 has another product name. A
        // negative number makes the bill a return.
        for (const TBill& b : bills) {
            Exec(QStringLiteral("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, "
                                "PROVIDER_RECORD_ID) VALUES ('%1', '%1', '%4', '%2', '%3', 'P1')")
                     .arg(QLatin1String(b.Id), QString::fromUtf8(b.Status), QLatin1String(b.Date),
                          QString::fromUtf8(b.Number < 0 ? "采购退货" : "采购入库")));
            Exec(QStringLiteral("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, "
                                "ENDPRODUCT_NAME, DETAIL_STOCK_NUMBER) VALUES ('%1', 1, 'K1', '%2', %3)")
                     .arg(QLatin1String(b.Id), QString::fromUtf8(b.Name).replace("'", "''"))
                     .arg(b.Number));
        }
    }
    // Collects one field from every row as text, in the query's order. The cursor ends on the
    // first row, not where it was before the call.
    static QStringList Column(TDataSet* q, const char* field) {
        QStringList values;
        for (q->First(); !q->Eof(); q->Next())
            values << q->FieldByName(QString::fromLatin1(field))->AsString();
        q->First();
        return values;
    }
    static int Rows(const char* table) { return Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))); }
    QPointer<TEndproductMonthForm> Form;
};

// Follows the delivery list through its settled view, the current bills and back, then printing,
// and last a year that is listed but has no tables.
TEST_F(LedgerDrillDown, DeliveryLinesOfTheRowInTheNewestSettledYearAndTheCurrentBills) {
    ASSERT_TRUE(CreateYearTables("2024"));
    // The years go in unsorted, so opening on 2024 shows that the newest is chosen and not the
    // first or last one stored. Only 2024 has tables.
    Exec("INSERT INTO KV_SUM_YEAR_TABLE (SUM_YEAR) VALUES ('2022'), ('2024'), ('2023')");
    // S1 and S3 sit on the two ends of the range, and S5 has a zero number, which must not drop
    // it. Left out are S2 as 未派送, S4 and S6 as one day outside, and the second S5 line for its
    // name. C1 lives in the current tables and belongs to the other view only.
    SellLine("2024", "S1", "已派送", "送水单", "2024-03-01", "甲'水", 3, 10, 4);
    SellLine("2024", "S2", "未派送", "送水单", "2024-03-10", "甲'水", 5, 5, 1);
    SellLine("2024", "S3", "现金结账", "退货单", "2024-03-31", "甲'水", -1, -4, 4);
    SellLine("2024", "S4", "已派送", "送水单", "2024-04-01", "甲'水", 7, 7, 1);
    SellLine("2024", "S5", "水票结账", "送水单", "2024-03-15", "甲'水", 0, 0, 4);
    SellLine("2024", "S5", "水票结账", "送水单", "2024-03-15", "乙", 9, 9, 1);
    SellLine("2024", "S6", "已派送", "送水单", "2024-02-29", "甲'水", 8, 8, 1);
    SellLine("", "C1", "已派送", "送水单", "2024-03-05", "甲'水", 2, 0, 7);
    // An emptied layout has to be filled again on opening, while the next one loses a single row
    // and must stay as it is.
    Exec("DELETE FROM SYS_CLIENT_FIELD_TABLE");
    Exec("DELETE FROM SYS_SELL_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'SELL_NOTE'");
    const int masterRows = Rows("SYS_SELL_MASTER_FIELD_TABLE");
    Open();
    struct TSeen {
        QStringList Bills, Numbers, Prices;
        QString NumberFooter, Sql;
    };
    std::vector<TSeen> seen;
    int opens = 0;
    QStringList messages;
    // Runs inside the click on SpeedButton1 further down. Results needed afterwards are copied
    // into locals, as the form is only used while it is open.
    OnNextModal<TShowClientSellEndproductForm>([&](TShowClientSellEndproductForm* f) {
        const auto look = [&] {
            seen.push_back({Column(f->Query, "BILL_ID"), Column(f->Query, "NDETAIL_SELL_NUMBER"),
                            Column(f->Query, "DETAIL_REAL_SELL_PRICE"),
                            f->Grid->FooterText(f->Grid->ColumnOfField("NDETAIL_SELL_NUMBER")), f->Query->SQL().Text()});
        };
        EXPECT_EQ(f->windowTitle(), "产品销售送水明细显示窗口");
        EXPECT_EQ(f->KV3DLabel1->Caption(), "日期范围:2024年03月01日--2024年03月31日");
        EXPECT_TRUE(f->Button_Print->Enabled());
        EXPECT_EQ(f->SelectedYear, "2024");
        EXPECT_EQ(f->KVTreeView->Items().Count(), 3);
        // Hooked up after the first load, so that load is not counted.
        f->Query->AfterOpen = [&](TDataSet*) { ++opens; };
        look();
        f->RadioButton2->SetChecked(true);
        EXPECT_FALSE(f->Panel4->Visible());
        look();
        f->RadioButton1->SetChecked(true);
        look();
        // A second modal window opens from within the first, so its handler is queued here, just
        // before the print button is clicked.
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            EXPECT_EQ(chooser->PrintIndex, "ShowClientSellEndproductForm");
            QStringList fields, footers;
            // ExcelFields and ExcelFooter run in parallel: the same index gives a field and its
            // footer text. A text column such as BILL_TYPE has an empty footer.
            for (std::size_t i = 0; i < chooser->ExcelFields.size(); ++i) {
                fields << chooser->ExcelFields[i].Name;
                footers << chooser->ExcelFooter[i].Caption;
            }
            EXPECT_EQ(fields.mid(0, 6), QStringList({"STATUS", "BILL_TYPE", "BILL_ID", "BILL_DATE", "CLIENT_NAME",
                                                     "DETAIL_RECORD_ID"}));
            EXPECT_EQ(footers[fields.indexOf("NDETAIL_SELL_NUMBER")], "2");
            EXPECT_EQ(footers[fields.indexOf("BILL_TYPE")], "");
            chooser->SetModalResult(mrCancel);
        });
        f->Button_Print->Click();
        // The tree lists the newest year first, so item 1 is 2023. Selecting it brings a message
        // and leaves the query open but without rows.
        TTreeNode* older = f->KVTreeView->Items().Item(1);
        Boxes.Clear();
        f->KVTreeView->SetSelected(older);
        messages << Boxes.LastText();
        EXPECT_TRUE(f->Query->GetActive());
        EXPECT_TRUE(f->Query->IsEmpty());
        f->button_close->Click();
    });
    Form->SpeedButton1->Click();
    EXPECT_TRUE(Form->SpeedButton1->Enabled());
    // Fatal on purpose, since the checks below index into the vector.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Bills, QStringList({"NS1", "NS3", "NS5"})) << "past 未派送, within the range, number and name";
    EXPECT_EQ(seen[0].Numbers, QStringList({"3", "-1", "0"}));
    EXPECT_EQ(seen[0].NumberFooter, "2");
    // The price is receivable money divided by number: 10 / 3 gives 3.3 and -4 / -1 gives 4. S5
    // has number 0, so no division is possible and the price stays empty.
    EXPECT_EQ(seen[0].Prices, QStringList({"3.3", "4", ""})) << "rounded to the ledger's price decimals";
    EXPECT_EQ(seen[1].Bills, QStringList({"NC1"}));
    EXPECT_EQ(seen[1].Prices, QStringList({"7"})) << "nothing receivable: the list price";
    EXPECT_EQ(seen[2].Bills, seen[0].Bills) << "back to the settled view reloads the year";
    // The three loads are the switch to the current bills, the switch back, and the selection of
    // 2023.
    EXPECT_EQ(opens, 3) << "each switch loads once, the fallback once";
    EXPECT_EQ(messages, QStringList({"数据年份:2023\r\n没有该年份的日结后的送水记录"}));
    EXPECT_EQ(Rows("SYS_CLIENT_FIELD_TABLE"), 9) << "the empty client layout seeded";
    EXPECT_EQ(Rows("SYS_SELL_DETAIL_FIELD_TABLE"), 9) << "a layout holding rows is left alone";
    EXPECT_EQ(Rows("SYS_SELL_MASTER_FIELD_TABLE"), masterRows);

    // The same ledger window is used for a second opening, so the emptied layout stays empty this
    // time.
    Exec("DELETE FROM SYS_CLIENT_FIELD_TABLE");
    OnNextModal<TShowClientSellEndproductForm>([](TShowClientSellEndproductForm* f) { f->button_close->Click(); });
    Form->SpeedButton1->Click();
    EXPECT_EQ(Rows("SYS_CLIENT_FIELD_TABLE"), 0) << "the layouts are made sure of once per ledger window";
}

// With no settled year there is nothing to select, yet the query must still be active so that the
// grid has a data set. Unlike picking a year without tables, this brings no message.
TEST_F(LedgerDrillDown, WithoutSettledYearsTheListOpensEmptyAndSilent) {
    Open();
    OnNextModal<TShowClientSellEndproductForm>([](TShowClientSellEndproductForm* f) {
        EXPECT_TRUE(f->Query->GetActive());
        EXPECT_TRUE(f->Query->IsEmpty());
        f->button_close->Click();
    });
    Boxes.Clear();
    Form->SpeedButton1->Click();
    EXPECT_TRUE(Boxes.Texts().empty());
}

// Checks the handover itself: rights, layout queries, title and statement as the fake received
// them.
TEST_F(LedgerDrillDown, PurchaseLinesAreTheVerifiedBillsOfTheRowsRange) {
    PurchaseBills();
    Open();
    Form->SpeedButton3->Click();
    EXPECT_TRUE(Form->SpeedButton3->Enabled());
    const FakePurchaseLines::TSeen& seen = FakePurchaseLines::Seen();
    ASSERT_EQ(seen.Executed, 1);
    EXPECT_TRUE(seen.Print);
    EXPECT_EQ(seen.Header, Form->QyStockFieldNameMaster);
    EXPECT_EQ(seen.Line, Form->QyStockFieldNameDetail);
    EXPECT_EQ(seen.Region, Form->QyProviderRegion);
    EXPECT_EQ(seen.Type, Form->QyEndProductType);
    EXPECT_EQ(seen.Title, "日期范围:2024年03月01日--2024年03月31日");
    // Runs the recorded statement with its own parameters. The ORDER BY added here relies on the
    // statement having none itself and on B being the alias of the bill table.
    EXPECT_EQ(Column(OpenParamQuery(seen.Sql + " ORDER BY B.BILL_ID", seen.Params).get(), "BILL_ID"),
              QStringList({"B1", "B3"}));
    EXPECT_EQ(Rows("SYS_STOCK_MASTER_FIELD_TABLE"), 5);
    EXPECT_EQ(Rows("SYS_STOCK_DETAIL_FIELD_TABLE"), 15);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'STOCK_NOTE'"), 1);
    EXPECT_EQ(Rows("SYS_PROVIDER_FIELD_TABLE"), 10);
    EXPECT_EQ(seen.Provider, Form->QyProviderFieldName);
}

TEST_F(LedgerDrillDown, PurchaseLinesOpenInTheirPopupAfterTheSortQuestion) {
    PurchaseBills();
    // Takes the place of the fake registered in SetUp, so the click now opens the real form.
    RegisterPurchasingWindows();
    Open();
    // The sort question comes up during the click, so its answer has to be waiting beforehand.
    Choices.Answers = {0};
    QStringList bills, numbers;
    QString footer;
    OnNextModal<TShowProviderStockEndproductForm>([&](TShowProviderStockEndproductForm* f) {
        EXPECT_EQ(f->windowTitle(), "产品采购明细显示窗口");
        EXPECT_EQ(f->KV3DLabel1->Caption(), "日期范围:2024年03月01日--2024年03月31日");
        EXPECT_TRUE(f->SortClause.startsWith(" ORDER BY B.BILL_DATE,B.BILL_ID")) << "the default order";
        bills = Column(f->Query, "BILL_ID");
        numbers = Column(f->Query, "NDETAIL_STOCK_NUMBER");
        footer = f->Grid->FooterText(f->Grid->ColumnOfField("NDETAIL_STOCK_NUMBER"));
        // The column may be absent or merely hidden; both count as not shown in the grid.
        TColumnEh* type = f->Grid->ColumnOfField("ENDPRODUCT_TYPE_NAME");
        EXPECT_TRUE(!type || !type->Visible()) << "the type name is not a grid column";
        const TExcelFieldArray excel = f->ExcelFields();
        EXPECT_TRUE(std::any_of(excel.begin(), excel.end(),
                                [](const TExcelFieldName& e) { return e.Name == "ENDPRODUCT_TYPE_NAME"; }))
            << "but it is offered to templates and the export";
        EXPECT_EQ(f->ColumnList[4].Caption, "厂商编号") << "from the supplier layout";
        f->button_close->Click();
    });
    Form->SpeedButton3->Click();
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items.mid(0, 2), QStringList({"按单据编号排序", "按单据日期排序"}));
    EXPECT_EQ(bills, QStringList({"B1", "B3"}));
    EXPECT_EQ(numbers, QStringList({"6", "-2"})) << "a return keeps its sign";
    // The sum is signed: 6 bought and 2 returned give 4.
    EXPECT_EQ(footer, "4");
}

// Two cases that differ in what the user sees: a row without an end date is refused with a
// message, while a closed list has no current row and the clicks stay silent.
TEST_F(LedgerDrillDown, ARowWithoutItsRangeOpensNothingAndAnEmptyListNothingAtAll) {
    Exec("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET BILL_END_DATE = NULL");
    Open();
    for (TSpeedButton* button : {Form->SpeedButton1, Form->SpeedButton3}) {
        Boxes.Clear();
        button->Click();
        EXPECT_EQ(Boxes.LastText(), LedgerRangeRefusal());
        // The refusal path must also leave the button usable.
        EXPECT_TRUE(button->Enabled());
    }
    EXPECT_EQ(FakePurchaseLines::Seen().Executed, 0);
    Form->Query->CloseQuery();
    Boxes.Clear();
    for (TSpeedButton* button : {Form->SpeedButton1, Form->SpeedButton3, Form->SpeedButton5})
        button->Click();
    EXPECT_TRUE(Boxes.Texts().empty());
}

// The right is looked up at each click and not when the window opens, so a grant made in between
// takes effect at once.
TEST_F(LedgerDrillDown, TheProductCardNeedsItsBrowseRight) {
    Exec("DELETE FROM SYS_ENDPRODUCT_FIELD_TABLE");
    Open();
    Form->SpeedButton5->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");
    // The refusal comes before the layout is filled, so a refused click writes no rows.
    EXPECT_EQ(Rows("SYS_ENDPRODUCT_FIELD_TABLE"), 0);
    Grant(QStringLiteral("产品库存资料管理"), {"BROWSE_RIGHT"});
    OnNextModal<TForm>([](TForm* card) {
        EXPECT_EQ(card->objectName(), "ShowEndProductForm");
        card->SetModalResult(mrCancel);
    });
    Form->SpeedButton5->Click();
    EXPECT_EQ(Rows("SYS_ENDPRODUCT_FIELD_TABLE"), 7);
    EXPECT_TRUE(Form->SpeedButton5->Enabled());
}

}  // namespace
