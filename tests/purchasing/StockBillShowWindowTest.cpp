// The read-only purchase bill window, opened as its opener opens it, on a list whose header query
// lacks the provider's contact columns.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "FieldLayoutTableUnit.h"
#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "ModalDriver.h"
#include "PickServiceUnit.h"
#include "SelectStockEndproductDetailShowFormUnit.h"
#include "SharedState.h"
#include "StockBillFixtureBase.h"
#include "StockFieldLayoutUnit.h"
#include "VclTestSupport.h"

namespace {

// Plays the part of the window's opener. List owns the bill query, the layout queries and the
// button, and Show passes them to ShowStockBill. The raw pointers below are valid only from SetUp
// until TearDown resets List.
class StockBillShowWindowTest : public StockBillFixtureBase {
protected:
    void SetUp() override {
        StockBillFixtureBase::SetUp();
        CurrentDateText = QStringLiteral("2024-05-06");
        // The factory keeps a pointer to this fixture and its counter, so TearDown has to
        // unregister it before the fixture goes away.
        RegisterPickService<IProductCard>([this](TComponent*) { return std::make_unique<TFakeCard>(&CardsShown); });
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_PHONE) VALUES "
             "('P1', 'C01', '甲厂', '123')");
        Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, PROVIDER_RECORD_ID) VALUES "
             "('B1', '0001', '采购退货', '已审核', 'P1'), ('B2', '0002', '采购入库', '未审核', 'P1')");
        // B1 is a return and stores its quantity and amounts as negatives, with a positive price.
        // B1 has one line and B2 has two, which lets the tests tell from the line count which bill
        // is shown.
        Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
             "DETAIL_STOCK_NUMBER, DETAIL_STOCK_PRICE, DETAIL_STOCK_MONEY, DETAIL_STOCK_SHOULD_MONEY) VALUES "
             "('B1', 1, 'A1', '桶装水', -3, 10, -30, -27), ('B2', 1, 'A1', '桶装水', 2, 10, 20, 20), "
             "('B2', 2, 'A2', '矿泉水', 1, 5, 5, 5)");
        // Filled before the extra row below is inserted, so the header layout holds the default
        // rows and the phone row together.
        FillEmptyLayoutTable(StockMasterFieldLayout());
        FillEmptyLayoutTable(StockDetailFieldLayout());
        // The header layout also places the provider's phone, a column the opener's list lacks.
        Exec("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
             "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER) VALUES ('PROVIDER_PHONE', '厂商电话', 'String', 20, 20, "
             "'T', 4)");
        List = std::make_unique<TForm>(nullptr);
        Bills = Add<TKVQuery>(List.get(), "Query");
        Bills->SetDatabaseName(MainDatabaseName);
        // Ordering by BILL_ID puts B1 first and B2 last, which the paging test relies on. The left
        // join would keep a bill whose provider is missing.
        Bills->SQL().SetText(QStringLiteral(
            "SELECT A.*, B.PROVIDER_ID, B.PROVIDER_NAME FROM KV_STOCK_MASTER_TABLE A LEFT JOIN KV_PROVIDER_TABLE B "
            "ON A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID ORDER BY A.BILL_ID"));
        Bills->OpenQuery();
        HeaderLayout = Open("SELECT * FROM SYS_STOCK_MASTER_FIELD_TABLE ORDER BY FIELD_ORDER");
        LineLayout = Open("SELECT * FROM SYS_STOCK_DETAIL_FIELD_TABLE ORDER BY FIELD_ORDER");
        // Unlike the two layouts above, this query is only given its SQL here and is not opened.
        ProductLayout = Add<TKVQuery>(List.get(), "QyProduct");
        ProductLayout->SetDatabaseName(MainDatabaseName);
        ProductLayout->SQL().SetText(QStringLiteral("SELECT * FROM SYS_ENDPRODUCT_FIELD_TABLE ORDER BY FIELD_ORDER"));
        Button = Add<TButton>(List.get(), "Button_Detail", List.get());
    }
    void TearDown() override {
        // The modal hook and the card factory are dropped first, then List with the components it
        // owns, and the base is torn down last.
        TForm::SetModalHook({});
        UnregisterPickService<IProductCard>();
        List.reset();
        StockBillFixtureBase::TearDown();
    }
    TQuery* Open(const char* sql) {
        // The component count taken before the new query is added goes into its name, so
        // successive calls produce different names.
        auto* q = Add<TQuery>(List.get(), QStringLiteral("Q%1").arg(List->ComponentCount()));
        q->SetDatabaseName(MainDatabaseName);
        q->SQL().SetText(QString::fromLatin1(sql));
        q->Open();
        return q;
    }
    // Opens the window as its opener does and runs Action on it while it is shown.
    void Show(std::function<void(TSelectStockEndproductDetailShowForm*)> Action, bool withProductLayout = true) {
        // The handler runs inside ShowStockBill, while the window is modal. It must end by closing
        // the window, or the call below would not return. The button is expected to be disabled
        // during that time and enabled again afterwards.
        OnNextModal<TSelectStockEndproductDetailShowForm>([this, Action](TSelectStockEndproductDetailShowForm* f) {
            EXPECT_FALSE(Button->Enabled());
            Action(f);
            f->button_close->Click();
        });
        TStockBillShowInputs inputs;
        inputs.MasterDataSet = Bills;
        // Both rules round half up. The seeded amounts divide evenly, so the expected prices do
        // not depend on rounding.
        inputs.MoneyRule = inputs.PriceRule = QStringLiteral("四舍五入");
        inputs.PriceDecimals = 2;
        inputs.HeaderLayoutQuery = HeaderLayout;
        inputs.LineLayoutQuery = LineLayout;
        // A null layout is the case in which the stock card must do nothing.
        inputs.ProductLayoutQuery = withProductLayout ? ProductLayout : nullptr;
        ShowStockBill(inputs, Button);
        EXPECT_TRUE(Button->Enabled());
    }
    // Reads the current row of the window's own line query, not of the bill list.
    static QString Line(TSelectStockEndproductDetailShowForm* f, const char* field) {
        return f->Query->FieldByName(QString::fromLatin1(field))->AsString();
    }

    std::unique_ptr<TForm> List;
    TKVQuery* Bills = nullptr;
    TQuery* HeaderLayout = nullptr;
    TQuery* LineLayout = nullptr;
    TKVQuery* ProductLayout = nullptr;
    TButton* Button = nullptr;
    // Counts over all the windows a test shows, so later expectations include earlier cards.
    int CardsShown = 0;
};

}  // namespace

// Starts on B1 and pages in both directions, including past each end, where a message appears and
// the shown bill stays. The list shares its cursor with the window, which is why the position can
// be checked again after closing.
TEST_F(StockBillShowWindowTest, PagesThroughTheListWithTheLinesOfEachBill) {
    Show([this](TSelectStockEndproductDetailShowForm* f) {
        EXPECT_EQ(f->Caption(), "产品采购单据显示窗口");
        EXPECT_EQ(f->Width(), 818);
        EXPECT_EQ(f->Height(), 560);
        EXPECT_EQ(f->Label240->Caption(), "采购退货单");
        EXPECT_EQ(f->Label240->Width(), 800);
        EXPECT_FALSE(f->Button_New->Visible());
        EXPECT_FALSE(f->Button_Copy->Visible());
        EXPECT_TRUE(f->SpeedButton5->Visible());
        // The shown amounts turn a return's sign back; the actual price comes from the stored columns.
        EXPECT_EQ(Line(f, "NDETAIL_STOCK_NUMBER"), "3");
        // For the line of B1, -27 / -3 gives the actual price 9, and -27 / -30 gives the rate 90
        // percent. The signs cancel, so a return yields positive values.
        EXPECT_EQ(Line(f, "DETAIL_REAL_STOCK_PRICE"), "9");
        EXPECT_EQ(Line(f, "DETAIL_STOCK_KICKBACK_RATE"), "90");
        // A header row naming a column the list does not have leaves its slot empty.
        auto* phone = dynamic_cast<TCustomEdit*>(f->FindComponent("KVDBEdit_PROVIDER_PHONE"));
        EXPECT_TRUE(phone->Visible());
        EXPECT_EQ(phone->Text(), "");
        EXPECT_EQ(dynamic_cast<TCustomEdit*>(f->FindComponent("KVDBComboEdit_PROVIDER_NAME"))->Text(), "甲厂");
        // Boxes keeps earlier messages, so it is cleared to make sure the text checked next comes
        // from this click.
        Boxes.Clear();
        f->button1_prior->Click();
        EXPECT_EQ(Boxes.LastText(), "已到第一个纪录");
        EXPECT_EQ(f->Query->RecordCount(), 1);
        f->button1_next->Click();
        EXPECT_EQ(f->Query->RecordCount(), 2);
        // B2 is a stock-in bill, so its stored quantity of 2 appears with its sign unchanged.
        EXPECT_EQ(Line(f, "NDETAIL_STOCK_NUMBER"), "2");
        // The banner stays that of the first bill shown.
        EXPECT_EQ(f->Label240->Caption(), "采购退货单");
        f->button1_next->Click();
        EXPECT_EQ(Boxes.LastText(), "已到最后一个纪录");
        EXPECT_EQ(f->Query->RecordCount(), 2);
        f->button1_first->Click();
        EXPECT_EQ(f->Query->RecordCount(), 1);
        f->button1_last->Click();
        EXPECT_EQ(f->Query->RecordCount(), 2);
        // The keys of the operations not shown change nothing.
        for (WORD key : {VK::F3, VK::F5, VK::F6, VK::F7, VK::F8, VK::F9, VK::F11}) {
            // The handler takes the key by reference and may change it; the copy keeps the
            // original value for the failure message.
            WORD k = key;
            f->FormKeyDown(f, k, {});
            // Browse state shows that the key started neither an edit nor an insert, in the list
            // or in the lines.
            EXPECT_EQ(Bills->State(), dsBrowse) << key;
            EXPECT_EQ(f->Query->State(), dsBrowse) << key;
        }
        EXPECT_EQ(Bills->RecordCount(), 2);
    });
    // After closing, the list stands on the bill shown last.
    EXPECT_EQ(Bills->FieldByName("BILL_RECORD_ID")->AsString(), "B2");
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE"), 3);
}

// The steps build on one another: no layout, then a layout without the right, then both, then an
// empty list. Only the third may show a card.
TEST_F(StockBillShowWindowTest, TheStockCardSeedsSixRowsAndNeedsALayoutAndItsRight) {
    // Without a product layout the card does nothing.
    Show([](TSelectStockEndproductDetailShowForm* f) { f->SpeedButton5->Click(); }, false);
    EXPECT_EQ(CardsShown, 0);
    Boxes.Clear();
    Show([](TSelectStockEndproductDetailShowForm* f) { f->SpeedButton5->Click(); });
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");
    // The ids are copied from the program's own row, so the right belongs to exactly the program
    // named in the refusal above.
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) SELECT 'U01', COMPOSE_ID, "
         "PROGRAM_ID, '是' FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = '产品库存资料管理'");
    Show([](TSelectStockEndproductDetailShowForm* f) { f->SpeedButton5->Click(); });
    // One, because neither the attempt without a layout nor the refused one reached the card.
    EXPECT_EQ(CardsShown, 1);
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 6);
    EXPECT_EQ(SqlNumber("SELECT FIELD_ORDER FROM SYS_ENDPRODUCT_FIELD_TABLE WHERE FIELD_NAME = 'ENDPRODUCT_UNIT'"), 5);
    // An empty list: no lines, paging changes nothing and the card does nothing.
    Exec("DELETE FROM KV_STOCK_MASTER_TABLE");
    // The open query still holds the deleted bills and must be reopened to become empty.
    Bills->CloseQuery();
    Bills->OpenQuery();
    Show([](TSelectStockEndproductDetailShowForm* f) {
        // The detail rows are still in their table; the window lists none because there is no
        // current bill to take them from.
        EXPECT_TRUE(f->Query->IsEmpty());
        f->button1_next->Click();
        f->button1_first->Click();
        f->SpeedButton5->Click();
        EXPECT_TRUE(f->Query->IsEmpty());
    });
    // Still the one card from the step with the right granted.
    EXPECT_EQ(CardsShown, 1);
}
