/*
 * Tests the read-only product card that a caller opens over its own dataset. The fixture builds a
 * caller's table of lines and an unopened layout query, and Run hands both to a new card and
 * drives the window while Execute blocks. The card's step buttons move the caller's dataset, and
 * the product is looked up again for each line. The tests follow that stepping, the cost price
 * under the manage right, and the cases in which the card does not open.
 */
#include <gtest/gtest.h>

#include "CostPriceFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "PickServiceUnit.h"
#include "ProductsFixture.h"
#include "ProductsWindowsUnit.h"
#include "ShowEndProductFormUnit.h"

// Lines plays the caller's dataset and Layout the field layout; the card gets pointers to both.
class ShowEndProductTest : public ProductsTest {
protected:
    void SetUp() override {
        ProductsTest::SetUp();
        RegisterGridLayoutSchema();
        RegisterProductsWindows();
        GrantAll(QStringLiteral("产品库存资料管理"));
        Exec("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) VALUES "
             "('001', 'G001', '水', 1), ('001001', '001', '桶装', 1)");
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_COST_PRICE) VALUES ('R1', '001001', 'P1', '纯净水', '桶', 3), "
             "('R2', '001', 'P2', '矿泉水', '桶', 4)");
        Exec("CREATE TABLE T_LINES (N INTEGER, ENDPRODUCT_ID VARCHAR(50), ENDPRODUCT_NAME VARCHAR(50), "
             "ENDPRODUCT_TYPE_ID VARCHAR(16))");
        // The third line has the id of P2 under another name, so no product matches it.
        Exec("INSERT INTO T_LINES VALUES (1, 'P1', '纯净水', '001001'), (2, 'P2', '矿泉水', '001'), "
             "(3, 'P2', '旧名', '001')");
        Lines.SetDatabaseName(MainDatabaseName);
        LinesUpdate.ModifySQL().SetText("UPDATE T_LINES SET ENDPRODUCT_NAME = :ENDPRODUCT_NAME WHERE N = :OLD_N");
        // With an update object and cached updates the query can be edited, which the refusal test
        // needs; changes stay in memory because no test applies them.
        Lines.SetUpdateObject(&LinesUpdate);
        Lines.SetCachedUpdates(true);
        Lines.SQL().SetText("SELECT * FROM T_LINES ORDER BY N");
        Lines.Open();
        Layout.SetDatabaseName(MainDatabaseName);
        Layout.SQL().SetText("SELECT  *  FROM  SYS_ENDPRODUCT_FIELD_TABLE  ORDER BY FIELD_ORDER");
    }
    void TearDown() override {
        Card.reset();
        ProductsTest::TearDown();
    }
    // Replaces any former card. The driver has to be set before Execute, which returns once the
    // window is closed. A failed assertion here leaves Run but not the calling test.
    void Run(std::function<void(TShowEndProductForm*)> action) {
        Card = CreatePickService<IProductCard>(nullptr);
        ASSERT_TRUE(Card);
        Card->SetLayoutQuery(&Layout);
        Card->SetSourceDataSet(&Lines);
        OnNextModal<TShowEndProductForm>(action);
        Card->Execute();
    }
    TUpdateSQL LinesUpdate;
    TKVQuery Lines, Layout;
    // Declared after the datasets it points to, so it is destroyed before them.
    std::unique_ptr<IProductCard> Card;
};

TEST_F(ShowEndProductTest, TheCardFollowsTheCallersNavigation) {
    // The checks sit in the driver and would be skipped silently if the window never opened; this
    // flag catches that.
    bool shown = false;
    Run([&](TShowEndProductForm* f) {
        shown = true;
        EXPECT_EQ(f->objectName(), "ShowEndProductForm");
        EXPECT_EQ(f->windowTitle(), "库存产品资料显示窗口");
        EXPECT_EQ(f->SpeedButton2->Caption(), "产品说明");
        EXPECT_EQ(f->SpeedButton1->Caption(), "产品图片资料");
        EXPECT_EQ(f->SpeedButton3->Caption(), "产品电子文档资料");
        EXPECT_TRUE(f->Button_add->isHidden());
        EXPECT_EQ(f->Editors->IDEditor->Text(), "P1");
        // The type is shown as the names along its path joined together: 水 for 001, then 桶装 for
        // 001001.
        EXPECT_EQ(f->Label240->Caption(), "水桶装");
        EXPECT_TRUE(f->Editors->IDEditor->ReadOnly());
        f->button1_next->Click();
        EXPECT_EQ(f->Editors->NameEditor->Text(), "矿泉水");
        f->button1_next->Click();
        EXPECT_TRUE(f->QyMaster->IsEmpty()) << "a renamed product is not found";
        EXPECT_EQ(f->Editors->IDEditor->Text(), "");
        Boxes.Clear();
        f->SpeedButton1->Click();
        f->SpeedButton2->Click();
        f->SpeedButton3->Click();
        EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"没有产品记录,不能有产品图片资料", "没有产品记录,不能有产品说明资料",
                                                       "没有产品记录,不能有产品电子文档资料"}));
        // The third line is the last, so this step gives a message instead of moving.
        f->button1_next->Click();
        EXPECT_EQ(Boxes.LastText(), "已到最后一个纪录");
        f->button1_first->Click();
        f->button1_next->Click();
        f->button_close->Click();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(Lines.FieldByName("N")->AsInteger(), 2) << "the caller stands on the row last shown";
    EXPECT_TRUE(Layout.Active()) << "the layout is opened and seeded";
    // SetUp adds no layout rows, so these seven come from opening the card.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), "7");
}

TEST_F(ShowEndProductTest, TheCostPriceIsReadOnlyAndOnlyForManage) {
    for (bool manage : {false, true}) {
        Exec(QString("UPDATE SYS_RIGHT_TABLE SET CURRENCY_RIGHT = '%1'").arg(manage ? "是" : "否"));
        // The card starts at the caller's current line, and the price of 3 expected below is that
        // of P1 on the first one.
        Lines.First();
        Run([&](TShowEndProductForm* f) {
            EXPECT_EQ(f->Editors->SellPriceEditor->ButtonEnabled(), manage);
            if (manage) {
                OnNextModal<TCostPriceForm>([](TCostPriceForm* p) {
                    EXPECT_EQ(p->KVEdit1->Text(), "3");
                    EXPECT_TRUE(p->KVEdit1->ReadOnly());
                    p->Button_ok->Click();
                });
                f->Editors->SellPriceEditor->ButtonClick();
                f->button1_next->Click();
                EXPECT_TRUE(f->Editors->SellPriceEditor->ButtonEnabled()) << "after a step";
            }
            f->button_close->Click();
        });
    }
    // OK in the read-only price window must leave the stored price as it was.
    EXPECT_EQ(Value("SELECT ENDPRODUCT_COST_PRICE FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_RECORD_ID = 'R1'"), "3");
}

TEST_F(ShowEndProductTest, TheCardIsRefusedWhileTheCallersRowIsEditedOrWithoutTheRight) {
    // No driver is set in this test, because the card has to be refused before a window opens.
    Lines.Edit();
    Card = CreatePickService<IProductCard>(nullptr);
    Card->SetLayoutQuery(&Layout);
    Card->SetSourceDataSet(&Lines);
    Card->Execute();
    EXPECT_EQ(Boxes.LastText(), "必须先保存或取消新增的数据或修改后的数据");
    EXPECT_EQ(Lines.State(), dsEdit) << "the caller's input is kept";
    Lines.Cancel();

    Exec("UPDATE SYS_RIGHT_TABLE SET BROWSE_RIGHT = '否'");
    // The same card is run again, so the right is checked at each Execute and not just when the
    // card is created.
    Card->Execute();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");

    Exec("DELETE FROM T_LINES");
    // Reopening lets Lines see the emptied table. The browse right is still withdrawn, so the
    // silence also shows that the empty dataset is checked before the right.
    Lines.Close();
    Lines.Open();
    Boxes.Clear();
    Card->Execute();
    EXPECT_TRUE(Boxes.Texts().empty()) << "nothing on an empty dataset";
}
