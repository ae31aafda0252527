// The read-only purchase bill view, opened through ShowStockBillView from a caller whose rows are
// one per purchase line, as the purchase analysis windows open it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "ModalDriver.h"
#include "PickServiceUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "ShowStockEndproductDetailFormUnit.h"
#include "StockBillFixtureBase.h"
#include "StockBillViewUnit.h"
#include "VclTestSupport.h"

namespace {

using TView = TShowStockEndproductDetailForm;

// Stores a return bill B1 with one line and a stock-in bill B2 with four, and owns the form,
// queries and button that play the caller. Show opens the view modally and runs a test's checks
// inside it, while the static helpers read what the open view displays.
class StockBillViewWindowTest : public StockBillFixtureBase {
protected:
    void SetUp() override {
        StockBillFixtureBase::SetUp();
        // The factory captures this fixture to hand out the address of CardsShown, so TearDown has
        // to unregister it before the fixture is destroyed.
        RegisterPickService<IProductCard>([this](TComponent*) { return std::make_unique<TFakeCard>(&CardsShown); });
        Exec("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, ORDER_ID) VALUES "
             "('G001001', 'G001', '华东', 1)");
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_PHONE) VALUES "
             "('P1', 'C01', '甲厂', '123')");
        // The return is stored with negative amounts and the stock-in bill with positive ones,
        // which is what the view's sign handling is tested on. B2's 135 equals the sum of its line
        // amounts, 105 + 0 + 30 + 0.
        Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, PROVIDER_RECORD_ID, "
             "PROVIDER_REGION_ID, BILL_STOCK_MONEY, BILL_STOCK_SHOULD_MONEY, BILL_STTAX_SHOULD_MONEY) VALUES "
             "('B1', '0001', '采购退货', '未审核', 'P1', 'G001001', -100, -95, -111.15), "
             "('B2', '0002', '采购入库', '已审核', 'P1', 'G001001', 135, 120, 120)");
        // A return line, then stock-in lines: a discount, no quantity, no amount after discount, no price.
        Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
             "DETAIL_STOCK_NUMBER, DETAIL_STOCK_PRICE, DETAIL_STOCK_MONEY, DETAIL_STKICKBACK_MONEY, "
             "DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_MONEY, DETAIL_STTAX_SHOULD_MONEY) VALUES "
             "('B1', 1, 'A1', '桶装水', -5, 20, -100, -5, -95, -16.15, -111.15), "
             "('B2', 1, 'A1', '桶装水', 7, 15, 105, 10, 95, 0, 95), "
             "('B2', 2, 'A2', '矿泉水', 0, 10, 0, 0, 0, 0, 0), "
             "('B2', 3, 'A3', '纯净水', 3, 10, 30, 0, 0, 0, 0), "
             "('B2', 4, 'A4', '苏打水', 2, 0, 0, 0, 5, 0, 5)");
        Caller = std::make_unique<TForm>(nullptr);
        // The join yields one row per line, so B2 appears four times: B1/1, B2/1, B2/2, B2/3,
        // B2/4. The stepping test counts its clicks on these five rows in this order, so a change
        // to the ORDER BY or to the inserted lines changes that test too.
        Rows = MakeQuery("Query",
                         "SELECT A.BILL_RECORD_ID, A.BILL_TYPE, D.DETAIL_RECORD_ID FROM KV_STOCK_MASTER_TABLE A, "
                         "KV_STOCK_DETAIL_TABLE D WHERE A.BILL_RECORD_ID = D.BILL_RECORD_ID "
                         "ORDER BY A.BILL_ID, D.DETAIL_RECORD_ID");
        Rows->OpenQuery();
        Regions = MakeQuery("QyRegion", "SELECT * FROM KV_PROVIDER_REGION_TABLE");
        Regions->OpenQuery();
        // The two layout queries get their SQL but stay closed, unlike the rows and the regions
        // above.
        ProviderLayout = MakeQuery("QyProvider", "SELECT * FROM SYS_PROVIDER_FIELD_TABLE ORDER BY FIELD_ORDER");
        ProductLayout = MakeQuery("QyProduct", "SELECT * FROM SYS_ENDPRODUCT_FIELD_TABLE ORDER BY FIELD_ORDER");
        Button = Add<TButton>(Caller.get(), "Button_Bills", Caller.get());
    }
    void TearDown() override {
        // Drops a modal handler that a failed test may have left waiting, so that it cannot answer
        // a window of the next test.
        TForm::SetModalHook({});
        UnregisterPickService<IProductCard>();
        // The queries and the button were added to this form and are held here as raw pointers
        // only. They must go before the base fixture takes down what they work on.
        Caller.reset();
        StockBillFixtureBase::TearDown();
    }
    // Gives the query its database and SQL without opening it. The SQL goes through fromUtf8, so a
    // statement may hold Chinese text.
    TKVQuery* MakeQuery(const char* name, const char* sql) {
        auto* q = Add<TKVQuery>(Caller.get(), name);
        q->SetDatabaseName(MainDatabaseName);
        q->SQL().SetText(QString::fromUtf8(sql));
        return q;
    }
    // Opens the view as the analysis windows do and runs Action while it is shown.
    void Show(std::function<void(TView*)> Action, bool PrintRight = true) {
        // Set inside the modal handler and checked at the end. Without it a view that failed to
        // open would skip the checks in Action and the test would still pass.
        bool shown = false;
        // The handler must be in place before ShowStockBillView is called, because that call
        // returns only after the window has closed. Action therefore runs in the middle of the
        // call, and it must leave the window open for the close click that follows it.
        OnNextModal<TView>([&](TView* f) {
            shown = true;
            // The opening button is disabled while the view is up and enabled again once the call
            // returns, so a second click cannot open a second view.
            EXPECT_FALSE(Button->Enabled());
            Action(f);
            f->button_close->Click();
        });
        TStockBillViewInputs inputs;
        inputs.MasterDataSet = Rows;
        inputs.PrintRight = PrintRight;
        inputs.ProviderRegionQuery = Regions;
        inputs.ProviderLayoutQuery = ProviderLayout;
        inputs.ProductLayoutQuery = ProductLayout;
        // Two decimals with the rounding rule below, which is round half up, give the real prices
        // their expected form: 95 / 7 = 13.571 is shown as 13.57.
        inputs.PriceDecimals = 2;
        inputs.PriceRoundRule = QStringLiteral("四舍五入");
        ShowStockBillView(inputs, Button);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(Button->Enabled());
    }
    // Moves the view's line query to the given line and leaves it there, so a call changes the
    // current line for whatever the test does next.
    static QString Line(TView* f, int Detail, const char* Field) {
        EXPECT_TRUE(f->Query->Locate(QStringLiteral("DETAIL_RECORD_ID"), Detail));
        return f->Query->FieldByName(QString::fromLatin1(Field))->AsString();
    }
    static QString Head(TView* f, const char* Field) { return f->QyNMaster->FieldByName(QString::fromLatin1(Field))->AsString(); }
    static QString EditorText(TView* f, const char* Name) {
        return dynamic_cast<TCustomEdit*>(f->FindComponent(QString::fromLatin1(Name)))->Text();
    }

    std::unique_ptr<TForm> Caller;
    TKVQuery* Rows = nullptr;
    TKVQuery* Regions = nullptr;
    TKVQuery* ProviderLayout = nullptr;
    TKVQuery* ProductLayout = nullptr;
    TButton* Button = nullptr;
    int CardsShown = 0;
};

}  // namespace

// Opens on the first caller row, which is the return B1, checks signs, captions and key handling
// there, and then walks all five caller rows in both directions. The steps depend on each other's
// position, so a new step has to keep track of the current row.
TEST_F(StockBillViewWindowTest, ShowsTheBillSignedReadOnlyAndStepsThroughTheCallersRows) {
    Show([this](TView* f) {
        EXPECT_EQ(f->Caption(), "产品采购单据显示窗口");
        EXPECT_EQ(f->Width(), 818);
        EXPECT_EQ(f->Height(), 560);
        EXPECT_EQ(f->Label240->Caption(), "采购退货单");
        EXPECT_EQ(f->BillCaption, "产品采购退货单");
        // The view is the entry window's form with its editing buttons hidden, so each one is
        // checked by name and a failure prints which button showed.
        for (TControl* b : {f->Button_New, f->button_add, f->button_edit, f->button_delete, f->button_save,
                            f->button_cancel, f->button_Ok})
            EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
        // The layouts were seeded at create: default header, line and payment rows.
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_STOCK_MASTER_FIELD_TABLE"), 5);
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE"), 13);
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE"), 6);
        EXPECT_EQ(f->Panel5->Height(), 74);
        EXPECT_EQ(f->Panel3->Height(), 94);
        // A return shows its amounts positive; the real price and discount come from the stored values.
        const std::pair<const char*, const char*> returned[] = {
            {"NDETAIL_STOCK_NUMBER", "5"},         {"NDETAIL_STOCK_MONEY", "100"},
            {"NDETAIL_STOCK_KICKBACK_MONEY", "5"}, {"NDETAIL_STOCK_SHOULD_MONEY", "95"},
            {"NDETAIL_STOCK_TAX_MONEY", "16.15"},  {"NDETAIL_STOCK_TAX_SHOULD_MONEY", "111.15"},
            {"DETAIL_REAL_STOCK_PRICE", "19"},     {"DETAIL_STOCK_KICKBACK_RATE", "95"}};
        for (const auto& [field, value] : returned) EXPECT_EQ(Line(f, 1, field), value) << field;
        EXPECT_EQ(Head(f, "NBILL_STOCK_MONEY"), "100");
        EXPECT_EQ(Head(f, "NBILL_STOCK_TAX_SHOULD_MONEY"), "111.15");
        EXPECT_EQ(Head(f, "PROVIDER_REGION_NAME"), "华东");
        EXPECT_EQ(EditorText(f, "KVDBEdit_BILL_ID"), "0001");
        EXPECT_EQ(EditorText(f, "KVDBComboEdit_PROVIDER_NAME"), "甲厂");

        // Nothing can be typed, added or saved.
        auto* billId = dynamic_cast<TCustomEdit*>(f->FindComponent(QStringLiteral("KVDBEdit_BILL_ID")));
        // Typed into the real widget, as a user would do it. The text check further down must
        // still find 0001.
        QTest::keyClicks(billId->Widget(), "9");
        // The keys go straight to the form's handler, so the result does not depend on which
        // control has the focus. Both datasets must still be browsing afterwards and the line
        // count must still be 1.
        for (WORD key : {VK::F3, VK::F5, VK::F6, VK::F7, VK::F8, VK::F9}) {
            WORD k = key;
            f->FormKeyDown(f, k, {});
        }
        EXPECT_EQ(f->QyNMaster->State(), dsBrowse);
        EXPECT_EQ(f->Query->State(), dsBrowse);
        EXPECT_EQ(EditorText(f, "KVDBEdit_BILL_ID"), "0001");
        EXPECT_EQ(f->Query->RecordCount(), 1);

        // Stepping: the first row's prior end, then the stock-in bill's lines, one caller row each.
        Boxes.Clear();
        // Already on the first row, so the click only brings up the message and the header stays
        // on B1. The boxes are cleared first to make sure the text read is from this click.
        f->button1_prior->Click();
        EXPECT_EQ(Boxes.LastText(), "已到第一个纪录");
        EXPECT_EQ(Head(f, "BILL_RECORD_ID"), "B1");
        f->button1_next->Click();
        EXPECT_EQ(Head(f, "BILL_RECORD_ID"), "B2");
        // The bill's four lines are loaded at once, although the caller's row stands for just one
        // of them.
        EXPECT_EQ(f->Query->RecordCount(), 4);
        EXPECT_EQ(f->Label240->Caption(), "采购退货单");  // the first bill's captions stay
        EXPECT_EQ(f->LineCaption, "产品采购退货明细");
        struct TCalc {
            int Detail;
            const char *Real, *Rate, *Number;
        };
        const TCalc stockIn[] = {{1, "13.57", "90.47", "7"}, {2, "", "0", "0"}, {3, "10", "", "3"}, {4, "2.5", "", "2"}};
        for (const TCalc& c : stockIn) {
            EXPECT_EQ(Line(f, c.Detail, "DETAIL_REAL_STOCK_PRICE"), c.Real) << c.Detail;
            EXPECT_EQ(Line(f, c.Detail, "DETAIL_STOCK_KICKBACK_RATE"), c.Rate) << c.Detail;
            EXPECT_EQ(Line(f, c.Detail, "NDETAIL_STOCK_NUMBER"), c.Number) << c.Detail;
        }
        EXPECT_EQ(Head(f, "NBILL_STOCK_MONEY"), "135");
        // The first next reached caller row 2; these three reach rows 3, 4 and 5, all of them B2.
        // One more click then finds no further row and gives the message.
        for (int i = 0; i < 3; ++i) f->button1_next->Click();
        EXPECT_EQ(Head(f, "BILL_RECORD_ID"), "B2");
        Boxes.Clear();
        f->button1_next->Click();
        EXPECT_EQ(Boxes.LastText(), "已到最后一个纪录");
        EXPECT_EQ(f->Query->RecordCount(), 4);
        f->button1_first->Click();
        EXPECT_EQ(Head(f, "BILL_RECORD_ID"), "B1");
        // A second click on first has nowhere to go and must leave B1 in place.
        f->button1_first->Click();
        EXPECT_EQ(Head(f, "BILL_RECORD_ID"), "B1");
        f->button1_last->Click();
        EXPECT_EQ(Head(f, "BILL_RECORD_ID"), "B2");
    });
    // Read after the window has closed: the five lines and bill number 0001 are still stored, so
    // neither the typing, the function keys nor the closing wrote anything.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE"), 5);
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE WHERE BILL_ID = '0001'"), 1);
}

// Follows the print button into the template chooser and checks the field list handed over. The
// line fields start at entry 0 and the header fields at entry 48, so an added line field must not
// push the header block along.
TEST_F(StockBillViewWindowTest, PrintsLineFieldsThenHeaderFieldsFromEntry48) {
    Show([](TView* f) {
        EXPECT_TRUE(f->Button_Print->Enabled());
        bool asked = false;
        // Registered from inside the open view, because the chooser is the next modal window and
        // comes up during the click below.
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            asked = true;
            EXPECT_EQ(chooser->PrintIndex, "SelectStockEndproduct");
            EXPECT_EQ(chooser->TemplateKind, 2);
            EXPECT_EQ(chooser->DataSetBinding1, "M,ShowStockEndproductDetailForm.QyNMaster");
            EXPECT_EQ(chooser->MasterDetailTitle, "设置采购单报表(主从表报表模版)");
            // ASSERT rather than EXPECT, since the indexes below reach entry 50 and a shorter list
            // would be read past its end.
            ASSERT_EQ(chooser->DetailFields.size(), 128u);
            EXPECT_EQ(chooser->DetailFields[0].FieldName, "DETAIL_RECORD_ID");
            EXPECT_TRUE(chooser->DetailFields[0].DetailField);
            // The real price follows the unit price.
            EXPECT_EQ(chooser->DetailFields[6].FieldName, "DETAIL_REAL_STOCK_PRICE");
            EXPECT_EQ(chooser->DetailFields[6].Caption, "实售单价");
            EXPECT_EQ(chooser->DetailFields[48].FieldName, "STATUS");
            EXPECT_EQ(chooser->DetailFields[50].FieldName, "BILL_ID");
            EXPECT_EQ(chooser->DetailFields[48].DataSetName, "D");
            EXPECT_TRUE(chooser->DetailFields[48].MasterField);
            EXPECT_FALSE(chooser->DetailFields[48].DetailField);
            // Cancelling closes the chooser without choosing a template. The view must still hold
            // its one line afterwards.
            chooser->SetModalResult(mrCancel);
        });
        f->Button_Print->Click();
        EXPECT_TRUE(asked);
        EXPECT_EQ(f->Query->RecordCount(), 1);
    });
    // A second opening with the print right withheld: the button is disabled, and no chooser is
    // involved.
    Show([](TView* f) { EXPECT_FALSE(f->Button_Print->Enabled()); }, false);
}

// The saved layout has six rows, one of them for a column that the line query does not return. The
// view must drop that field from both grid and print list instead of failing to open.
TEST_F(StockBillViewWindowTest, ALineLayoutWithAFieldTheLinesLackStillOpens) {
    // The supplier bill list's line seed carries the product standard, which the line table lacks.
    Exec("INSERT INTO SYS_STOCK_DETAIL_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
         "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER) VALUES "
         "('DETAIL_RECORD_ID', '序号', 'Float', 0, 5, 'T', 1), ('ENDPRODUCT_ID', '产品编号', 'String', 50, 20, 'DT', 2), "
         "('ENDPRODUCT_NAME', '产品名称', 'String', 50, 20, 'DT', 3), "
         "('ENDPRODUCT_STANDARD', '产品规格', 'String', 30, 20, 'DT', 4), "
         "('NDETAIL_STOCK_NUMBER', '产品数量', 'Float', 0, 10, 'T', 5), ('STOCK_NOTE', '备注', 'String', 160, 80, 'T', 21)");
    Show([](TView* f) {
        EXPECT_EQ(f->Query->RecordCount(), 1);
        EXPECT_EQ(Line(f, 1, "NDETAIL_STOCK_NUMBER"), "5");
        QStringList columns, printed;
        for (const TFieldsData& e : *f->LineColumns) columns << e.FieldName;
        // The print list has unused entries with an empty name and also holds the header fields,
        // so both are filtered out to leave the line fields.
        for (const TPrintFields& p : f->PrintFields)
            if (!p.FieldName.isEmpty() && p.DetailField) printed << p.FieldName;
        // The product standard is gone from the middle of the list. The four create and edit
        // columns at the end come from the view, not from the saved layout, and they do not appear
        // in the print list.
        EXPECT_EQ(columns.join(QLatin1Char(',')).toStdString(), "DETAIL_RECORD_ID,ENDPRODUCT_ID,ENDPRODUCT_NAME,NDETAIL_STOCK_NUMBER,STOCK_NOTE,CREATE_NAME,"
                                     "CREATE_DATE,EDIT_NAME,EDIT_DATE");
        EXPECT_EQ(printed.join(QLatin1Char(',')).toStdString(), "DETAIL_RECORD_ID,ENDPRODUCT_ID,ENDPRODUCT_NAME,NDETAIL_STOCK_NUMBER,STOCK_NOTE");
        // Passes when the label does not exist as well as when it exists but is hidden. The &&
        // stops before the cast when the component is not found.
        EXPECT_FALSE(f->FindComponent(QStringLiteral("Label104")) &&
                     dynamic_cast<TControl*>(f->FindComponent(QStringLiteral("Label104")))->Visible());
    });
    // Still six: a layout table that already has rows does not get the 13 default ones.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE"), 6);
}

// Goes through the product card button four ways: without the right, with it, for a caller without
// rows, and for a bill without lines. CardsShown runs on through all of them, so it must stay at 1
// after the one permitted click.
TEST_F(StockBillViewWindowTest, TheProductCardNeedsItsRightAndSeedsSixRows) {
    Show([](TView* f) { f->SpeedButton5->Click(); });
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");
    EXPECT_EQ(CardsShown, 0);
    // The refusal comes before the product layout is seeded, so the table is still empty.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 0);
    // The ids are copied from the program table by name, so the right belongs to the same program
    // that the refusal text names.
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) SELECT 'U01', COMPOSE_ID, "
         "PROGRAM_ID, '是' FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = '产品库存资料管理'");
    Show([](TView* f) {
        f->SpeedButton5->Click();
        EXPECT_TRUE(f->SpeedButton5->Enabled());
    });
    EXPECT_EQ(CardsShown, 1);
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 6);
    EXPECT_EQ(SqlNumber("SELECT FIELD_ORDER FROM SYS_ENDPRODUCT_FIELD_TABLE WHERE FIELD_NAME = 'ENDPRODUCT_UNIT'"), 5);
    // An empty caller opens nothing; a bill without lines shows no card.
    Rows->CloseQuery();
    // The condition 1 = 0 returns the columns but no rows, which makes an open caller query with
    // nothing in it.
    Rows->SQL().SetText(QStringLiteral("SELECT BILL_RECORD_ID, BILL_TYPE FROM KV_STOCK_MASTER_TABLE WHERE 1 = 0"));
    Rows->OpenQuery();
    TStockBillViewInputs none;
    none.MasterDataSet = Rows;
    // No modal handler is registered here, since no window should come up. The remaining inputs
    // can stay at their defaults for the same reason.
    ShowStockBillView(none, Button);
    EXPECT_TRUE(Button->Enabled());
    Exec("DELETE FROM KV_STOCK_DETAIL_TABLE");
    Rows->CloseQuery();
    // With the lines deleted the original join would return nothing, so the caller now lists the
    // headers alone and B1 can still be opened.
    Rows->SQL().SetText(QStringLiteral("SELECT BILL_RECORD_ID, BILL_TYPE FROM KV_STOCK_MASTER_TABLE ORDER BY BILL_ID"));
    Rows->OpenQuery();
    Show([](TView* f) {
        EXPECT_TRUE(f->Query->IsEmpty());
        f->SpeedButton5->Click();
    });
    EXPECT_EQ(CardsShown, 1);
}

// Calls the field builder directly, without a window. The header layout lacks the status, the bill
// type and the provider, and the builder has to supply them along with sums derived from the line
// layout.
TEST_F(StockBillViewWindowTest, HeaderFieldsTakeTheSumsAndTheProviderColumnsTheLayoutLacks) {
    Exec("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
         "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER) VALUES ('BILL_ID', '单号', 'String', 20, 10, 'T', 1), "
         "('BILL_DATE', '日期', 'Date', 0, 10, 'D', 2), ('NBILL_STOCK_MONEY', '金额', 'Float', 0, 10, 'T', 3), "
         "('BILL_NUMBER_FIELD1', '数一', 'Float', 0, 10, 'T', 4)");
    // These two line amounts come back as header sums: NDETAIL_STOCK_MONEY turns into
    // BILL_STOCK_MONEY with the line field's caption and a @Sum footer, and the tax amount
    // likewise.
    Exec("INSERT INTO SYS_STOCK_DETAIL_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
         "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER) VALUES ('NDETAIL_STOCK_MONEY', '产品金额', 'Float', 0, 10, "
         "'T', 1), ('NDETAIL_STOCK_TAX_MONEY', '纳税金额', 'Float', 0, 10, 'T', 2)");
    // MakeQuery does not open what it makes, so the builder is given closed queries and has to
    // open them to read the layouts.
    TKVQuery* header = MakeQuery("QyHeader", "SELECT * FROM SYS_STOCK_MASTER_FIELD_TABLE ORDER BY FIELD_ORDER");
    TKVQuery* lines = MakeQuery("QyLines", "SELECT * FROM SYS_STOCK_DETAIL_FIELD_TABLE ORDER BY FIELD_ORDER");
    const TStockViewHeaderFields built = BuildStockViewHeaderFields(header, lines, ProviderLayout, false);
    // Both lists have a fixed 58 entries and the unused ones have an empty name, so the loops
    // below skip those.
    ASSERT_EQ(built.Fields.size(), 58u);
    ASSERT_EQ(built.Print.size(), 58u);
    QStringList fields, printed;
    // Writes each field as name:caption followed by its marks, so a visible summed field reads
    // BILL_STOCK_MONEY:产品金额/@Sum. One string then checks order, visibility, find type and footer
    // together.
    for (const TFieldsData& e : built.Fields)
        if (!e.FieldName.isEmpty())
            fields << QStringLiteral("%1:%2%3%4%5")
                          .arg(e.FieldName, e.Caption, e.Visible ? QString() : QStringLiteral("/hidden"),
                               e.FindType == QLatin1String("LS") ? QStringLiteral("/LS") : QString(),
                               e.Footer.isEmpty() ? QString() : QLatin1Char('/') + e.Footer);
    for (const TPrintFields& p : built.Print)
        if (!p.FieldName.isEmpty()) printed << p.FieldName;
    EXPECT_EQ(fields.join(' ').toStdString(),
              "STATUS:状态/合计 BILL_TYPE:单据类别/@Count BILL_ID:单号 BILL_DATE:日期 BILL_STOCK_MONEY:产品金额/@Sum "
              "BILL_STOCK_TAX_MONEY:纳税金额/@Sum PROVIDER_ID:厂商编号/hidden PROVIDER_ID:/hidden/LS "
              "PROVIDER_NAME:厂商名称 PROVIDER_NAME:/hidden/LS PROVIDER_REGION_NAME:厂商区域/hidden "
              "NBILL_STOCK_MONEY:金额/hidden BILL_NUMBER_FIELD1:数一/@Sum VERIFY_NAME:审核人员 VERIFY_DATE:审核日期 "
              "CREATE_NAME:建档人员 CREATE_DATE:建档日期 EDIT_NAME:修改人员 EDIT_DATE:修改日期");
    // The print list keeps hidden fields such as PROVIDER_ID and NBILL_STOCK_MONEY, but has each
    // name once: the extra LS entries for the provider number and name are left out.
    EXPECT_EQ(printed.join(',').toStdString(),
              "STATUS,BILL_TYPE,BILL_ID,BILL_DATE,BILL_STOCK_MONEY,BILL_STOCK_TAX_MONEY,PROVIDER_ID,PROVIDER_NAME,"
              "PROVIDER_REGION_NAME,NBILL_STOCK_MONEY,BILL_NUMBER_FIELD1,VERIFY_NAME,VERIFY_DATE,CREATE_NAME,CREATE_DATE,"
              "EDIT_NAME,EDIT_DATE");
    EXPECT_EQ(ProviderNameCaption, "厂商名称");
}
