/*
 * Drives the product selection window through its service interface and through its own buttons,
 * on a small set of types and products. One group of tests shows it modally as a caller would,
 * with a driver set beforehand that reads the listed rows and closes the window; another shows it
 * without a caller and clicks add, edit, save and delete. The picker is kept between shows, so its
 * tree node and sort carry over until a test resets it. A separate parameterised suite checks the
 * placement arithmetic without any window, and the last tests cover sorting and caption fitting.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>

#include "ChoiceFunUnit.h"
#include "CostPriceFormUnit.h"
#include "FieldPlacementUnit.h"
#include "FindValuePickerUnit.h"
#include "KVFindFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDialogUnit.h"
#include "ModalDriver.h"
#include "PickServiceUnit.h"
#include "ProductFieldEditorsUnit.h"
#include "ProductsFixture.h"
#include "ProductsWindowsUnit.h"
#include "SelectEndproductEditFormUnit.h"
#include "SysOptionsUnit.h"


// Holds one kept picker per test. Kept() creates it on first use, and the helpers that show the
// window go through Kept(), so a test that resets Picker gets a new window at the next show.
class SelectEndproductEditTest : public ProductsTest {
protected:
    void SetUp() override {
        ProductsTest::SetUp();
        RegisterGridLayoutSchema();
        RegisterProductsWindows();
        // Runs after the base SetUp because GrantAll uses the CurrentUserID set there. It copies
        // its rows from SYS_PROGRAM_TABLE, so a program name not found in that table would grant
        // nothing.
        GrantAll(QStringLiteral("产品库存资料管理"));
        CurrentDateText = QDate::currentDate().toString(Qt::ISODate);
        Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0)");
        // 001001 lies under 001 and 002 stands beside it, so node 001 takes in R1, R2 and R4 but
        // not R3.
        Exec("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) VALUES "
             "('001', 'G001', '水', 1), ('001001', '001', '桶装水', 1), ('002', 'G001', '器具', 2)");
        // R1 is the one product with stock, which the delete test relies on. The names are chosen
        // for the finds: 桶 is in the first three, 矿泉 in R2 and R4.
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER, ENDPRODUCT_COST_PRICE, ENDPRODUCT_SELL_PRICE) VALUES "
             "('R1', '001001', 'P1', '纯净水桶', '桶', 5, 3, 8), ('R2', '001001', 'P2', '矿泉水桶', '桶', 0, 2, 6),"
             " ('R3', '002', 'P3', '饮水机桶', '桶', 0, 50, 90), ('R4', '001', 'P4', '矿泉水', '桶', 0, 1, 2)");
    }
    void TearDown() override {
        // The window and its queries have to go before the base drains the posted events and takes
        // down the database.
        Picker.reset();
        ProductsTest::TearDown();
    }
    // Picker must already be filled by Kept(); the cast is not checked and there is no form before
    // that.
    TSelectEndproductEditForm* Form() { return static_cast<TProductPicker*>(Picker.get())->Form(); }
    // The kept picker, created through the registry.
    IProductPicker* Kept() { return KeptPickService(Picker, nullptr); }
    // The picker shown as a caller shows it: the listed record ids, then OK on the row of Pick.
    QStringList ShowAndPick(const char* pick, TPickedProduct& product, bool& ok) {
        QStringList listed;
        // The driver is set before Execute, which does not return until the window closes. That is
        // also why the lambda may hold listed by reference.
        OnNextModal<TSelectEndproductEditForm>([&listed, pick](TSelectEndproductEditForm* f) {
            for (f->Query->First(); !f->Query->Eof(); f->Query->Next())
                listed << f->Query->FieldByName("ENDPRODUCT_RECORD_ID")->AsString();
            // OK takes the row the query stands on, so Locate has to come first. An empty pick, or
            // an id that is not listed, closes the window without a choice.
            if (*pick && f->Query->Locate("ENDPRODUCT_RECORD_ID", Variant(QString(pick))))
                f->button_Ok->Click();
            else
                f->button_close->Click();
        });
        ok = Kept()->Execute(product);
        return listed;
    }
    // The picker shown without a caller, for its own buttons.
    TSelectEndproductEditForm* ShowOwn() {
        // Creates the picker if there is none yet, since Form() depends on it. Show, unlike
        // Execute, returns at once, so the test can go on clicking.
        Kept();
        Form()->KVChild->NotTopShow = true;
        Form()->Show();
        return Form();
    }
    std::unique_ptr<IProductPicker> Picker;
};

TEST_F(SelectEndproductEditTest, OneKeptPickerReloadsEachCallersConditionWithinTheType) {
    Kept();
    EXPECT_EQ(Form()->objectName(), "SelectEndproductEditForm");
    EXPECT_EQ(Form()->windowTitle(), "产品选择编辑窗口");
    TPickedProduct product;
    bool ok = false;
    const TProductPickCondition water = ProductNamePickCondition("桶");
    Kept()->SetFindCondition(water.Condition, {});
    Kept()->SetFindLabel(water.Label);
    EXPECT_EQ(ShowAndPick("R2", product, ok), QStringList({"R1", "R2", "R3"}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(product.EndproductID, "P2");
    EXPECT_EQ(product.EndproductSellPrice, "6");
    EXPECT_EQ(product.EndproductCostPrice, "2");
    EXPECT_EQ(product.EndproductTypeID, "001001");
    EXPECT_EQ(Form()->KV3DLabel1->Caption(), "查找条件：产品名称 相似 桶");

    // The node is chosen while the window is closed and still holds at the next show. It includes
    // the child type, so R2 from 001001 is listed beside R4 from 001 itself.
    Form()->KVTreeView->SetSelected(NodeOf(Form()->KVTreeView, "001"));
    const TProductPickCondition mineral = ProductNamePickCondition("矿泉");
    Kept()->SetFindCondition(mineral.Condition, {});
    EXPECT_EQ(ShowAndPick("", product, ok), QStringList({"R2", "R4"})) << "within type 001 only";
    EXPECT_FALSE(ok);

    // A new condition replaces the former one together with its parameters; the earlier calls
    // passed an empty parameter list.
    Kept()->SetFindCondition("ENDPRODUCT_ID = :ID", {{"ID", Variant(QString("P4"))}});
    EXPECT_EQ(ShowAndPick("", product, ok), QStringList({"R4"})) << "a bound condition";

    // P3 belongs to type 002, so node 001, still selected from above, would hide it.
    Kept()->SelectRootNode();
    Kept()->SetFindCondition(ProductNumberPickCondition("P3").Condition, {});
    // Two modal windows are nested here: the driver for the find window is set inside the picker's
    // driver, just before the click that opens it.
    OnNextModal<TSelectEndproductEditForm>([](TSelectEndproductEditForm* f) {
        EXPECT_EQ(f->Query->RecordCount(), 1);
        OnNextModal<TKVFindForm>([](TKVFindForm* find) { find->AllDataButton->Click(); });
        f->button_find->Click();
        EXPECT_TRUE(f->FindCondition.isEmpty()) << "全部数据 replaces the caller's condition";
        EXPECT_EQ(f->Query->RecordCount(), 4);
        f->button_close->Click();
    });
    EXPECT_FALSE(Kept()->Execute(product));
}

TEST_F(SelectEndproductEditTest, AddRefusesWithoutATypeNodeAndGivesEIdsAndYearlyNumbers) {
    Exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('产品编号', '是')");
    // The year is taken from the current date, so the expected ids hold in whichever year the test
    // runs. The highest id of the year ends in 00000007, so the next one ends in 00000008.
    const QString year = CurrentDateText.left(4);
    Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_ID = '" + year + "00000007' WHERE ENDPRODUCT_RECORD_ID = 'R4'");
    ShowOwn();
    Boxes.Clear();
    Click(Form()->button_add);
    EXPECT_EQ(Boxes.LastText(), "必须选择一个产品类别节点");
    EXPECT_EQ(Form()->Query->State(), dsBrowse);

    Form()->KVTreeView->SetSelected(NodeOf(Form()->KVTreeView, "001001"));
    Form()->Query->Locate("ENDPRODUCT_RECORD_ID", Variant(QString("R1")));
    Click(Form()->button_add);
    ASSERT_EQ(Form()->Query->State(), dsInsert) << Boxes.LastText().toStdString();
    TKVQuery* q = Form()->Query;
    // The record id is an E followed by twelve more characters.
    EXPECT_TRUE(q->FieldByName("ENDPRODUCT_RECORD_ID")->AsString().startsWith("E"));
    EXPECT_EQ(q->FieldByName("ENDPRODUCT_RECORD_ID")->AsString().size(), 13);
    EXPECT_EQ(q->FieldByName("ENDPRODUCT_ID")->AsString(), year + "00000008");
    EXPECT_EQ(q->FieldByName("ENDPRODUCT_TYPE_ID")->AsString(), "001001");
    EXPECT_EQ(q->FieldByName("ENDPRODUCT_UNIT")->AsString(), "桶");
    EXPECT_EQ(q->FieldByName("ENDPRODUCT_NUMBER")->AsString(), "0");
    q->FieldByName("ENDPRODUCT_NAME")->SetAsString("新水");
    Click(Form()->button_save);
    EXPECT_EQ(q->State(), dsBrowse) << Boxes.LastText().toStdString();
    // The creator's name comes from CurrentUserName, which the base fixture sets; the test never
    // enters it.
    EXPECT_EQ(Value("SELECT CREATE_NAME FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_NAME = '新水'"), "张三");

    // Each pair breaks one rule and keeps the other field valid. G001 is the parent of the top
    // types and not a type itself, so it counts as no type chosen.
    const struct {
        const char* unit;
        const char* type;
        const char* refusal;
    } saves[] = {{"", "001001", "必须输入单位"}, {"桶", "G001", "必须选择产品类别"}};
    for (const auto& s : saves) {
        Click(Form()->button_edit);
        ASSERT_EQ(q->State(), dsEdit);
        q->FieldByName("ENDPRODUCT_UNIT")->SetAsString(s.unit);
        q->FieldByName("ENDPRODUCT_TYPE_ID")->SetAsString(s.type);
        Boxes.Clear();
        Click(Form()->button_save);
        EXPECT_EQ(Boxes.LastText(), s.refusal);
        // A refused save stays in edit so the input is not lost. Cancel then returns to browsing,
        // which the next round needs before it clicks edit again.
        EXPECT_EQ(q->State(), dsEdit);
        Click(Form()->button_cancel);
    }

    // An empty type table has its own refusal, different from the one for a missing type node.
    Exec("DELETE FROM BOM_ENDPRODUCT_TYPE_TABLE");
    Boxes.Clear();
    Click(Form()->button_add);
    EXPECT_EQ(Boxes.LastText(), "必须先在“基本数据录入编辑”菜单下打开“产品类别录入编辑”窗口输入产品类别资料");
}

TEST_F(SelectEndproductEditTest, AProductWithStockIsNotDeleted) {
    // R2 gets a note so the test can show that deleting a product also removes its note row.
    Exec("INSERT INTO KV_ENDPRODUCT_NOTE_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_NOTE) VALUES ('R2', 'x')");
    ShowOwn();
    ASSERT_TRUE(Form()->Query->Locate("ENDPRODUCT_RECORD_ID", Variant(QString("R1"))));
    Boxes.Clear();
    Click(Form()->button_delete);
    EXPECT_EQ(Boxes.LastText(), "库存数量不等于零的不可以删除");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_RECORD_ID = 'R1'"), "1");

    ASSERT_TRUE(Form()->Query->Locate("ENDPRODUCT_RECORD_ID", Variant(QString("R2"))));
    // Answers yes to the question asked before deleting. R1 above is refused without an answer
    // being set.
    Boxes.Answers = {true};
    Click(Form()->button_delete);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_RECORD_ID = 'R2'"), "0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_ENDPRODUCT_NOTE_TABLE"), "0");
}

TEST_F(SelectEndproductEditTest, TheCostPriceFollowsTheStateAndTheManageRight) {
    for (bool manage : {false, true}) {
        // The picker is dropped and made again after the right is written, so its columns and
        // price button are built under the right of this round.
        Picker.reset();
        // GrantAll does not write CURRENCY_RIGHT, so the test sets it for both rounds itself.
        Exec(QString("UPDATE SYS_RIGHT_TABLE SET CURRENCY_RIGHT = '%1'").arg(manage ? "是" : "否"));
        ShowOwn();
        bool costColumn = false;
        for (const TFieldsData& c : *Form()->Arrays.Columns)
            costColumn = costColumn || c.FieldName == "ENDPRODUCT_COST_PRICE" || c.FieldName == "COST_MONEY_STOREROOM";
        EXPECT_EQ(costColumn, manage);
        TKVDBComboEdit* price = Form()->Editors->SellPriceEditor;
        EXPECT_EQ(price->ButtonEnabled(), manage) << "browsing, manage " << manage;
        Click(Form()->button_edit);
        // While a row is edited the button works in both rounds; in browsing it follows the manage
        // right.
        EXPECT_TRUE(price->ButtonEnabled());
        OnNextModal<TCostPriceForm>([](TCostPriceForm* f) {
            EXPECT_FALSE(f->KVEdit1->ReadOnly());
            f->KVEdit1->SetText("4.5");
            f->Button_ok->Click();
        });
        // Runs the price window to its end, so the new price is already in the query's field on
        // the next line. Cancel then throws it away.
        price->ButtonClick();
        EXPECT_EQ(Form()->Query->FieldByName("ENDPRODUCT_COST_PRICE")->AsString(), "4.5");
        Click(Form()->button_cancel);
    }
}

TEST_F(SelectEndproductEditTest, TheDefaultLayoutFillsThePanelAndTheGridTakesTheRest) {
    ShowOwn();
    EXPECT_EQ(Form()->Panel3->Height(), 73);
    // Labels are indexed by slot number, not by position in the layout: 3 is the unit, 6 the stock
    // and 25 the note.
    EXPECT_EQ(Form()->Editors->Labels[3]->Caption(), "单位");
    EXPECT_EQ(Form()->Editors->Labels[3]->FontColor(), clRed);
    EXPECT_EQ(Form()->Editors->Labels[6]->FontColor(), clNavy);
    EXPECT_EQ(Form()->Editors->UnitEditor->Left(), 429);
    EXPECT_EQ(Form()->Editors->SellPriceEditor->Left(), 614);
    EXPECT_EQ(Form()->Editors->SellPriceEditor->Width(), 135);
    EXPECT_EQ(Form()->Editors->NoteEditor->Top(), 44);
    EXPECT_EQ(Form()->Editors->NoteEditor->Width(), 685);
}

struct TPanelCase {
    // Becomes part of the test's name, so it may hold only letters and digits and has to be
    // unique.
    const char* name;
    std::vector<TPlacedRow> rows;
    std::vector<std::tuple<const char*, int, int, int>> editors;  // editor, Left, Top, Width
    int noteLabelTop;
    int height;
};

class SelectEndproductPanel : public ::testing::TestWithParam<TPanelCase> {};

TEST_P(SelectEndproductPanel, PlacesTheLayoutAtThePanelsPositions) {
    const TPanelCase& c = GetParam();
    int unitLabel = 0;
    const TFieldPlacement p = PlaceProductFields(c.rows, unitLabel, SelectEndproductPanelPlacement());
    for (const auto& [editor, left, top, width] : c.editors) {
        // Throws when the placement has no such editor, so a missing one fails the test instead of
        // passing as zeros.
        const TEditorPlace& e = p.Editors.at(editor);
        EXPECT_EQ(e.Left, left) << editor;
        EXPECT_EQ(e.Top, top) << editor;
        // A width of 0 means the placement sets none, and the usual width is compared instead: 685
        // for a note editor, 130 for the others.
        EXPECT_EQ(e.Width ? e.Width : (QString(editor).contains("NOTE") ? 685 : 130), width) << editor;
    }
    EXPECT_EQ(p.Labels.at(25).Top, c.noteLabelTop);
    std::vector<std::pair<int, int>> tops;
    for (const auto& [n, label] : p.Labels)
        if (label.Visible) tops.push_back({n, label.Top});
    // The height is the top of the lowest visible label plus 25: 48 gives 73 and 68 gives 93. With
    // no visible label it is 25, as in NoRows, where the note label at 128 is hidden and does not
    // count.
    EXPECT_EQ(SelectEndproductPanelHeight(tops), c.height);
}

const TPlacedRow Id{"ENDPRODUCT_ID", "T", "1", "产品编号"};
const TPlacedRow Note{"ENDPRODUCT_TEXT_NOTE", "T", "25", "备注"};

// A row has four slots, at lefts 59, 244, 429 and 614, and rows are 20 apart from top 4, so slot 9
// lies at 59, 44. The name stretches over free slots after it: to 244 + 500 = 744, the right end
// of the note, or to 244 + 315 = 559, the end of slot 3, when slot 4 is taken. A top of 1000 puts
// an editor out of view, as for the plain box of a field shown as a value list.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SelectEndproductPanel,
    ::testing::Values(
        TPanelCase{"Default",
                   {Id, {"ENDPRODUCT_NAME", "T", "2", "产品名称"}, {"ENDPRODUCT_UNIT", "DT", "3", "单位"},
                    {"ENDPRODUCT_SELL_PRICE", "T", "4", "销售价格"}, {"ENDPRODUCT_PAPER_NUMBER", "T", "5", "单价水票数"},
                    {"ENDPRODUCT_NUMBER", "T", "6", "库存数量"}, Note},
                   {{"KVDBEdit_ENDPRODUCT_ID", 59, 4, 130}, {"KVDBEdit_ENDPRODUCT_NAME", 244, 4, 130},
                    {"KVDBComboEdit_ENDPRODUCT_UNIT", 429, 4, 130}, {"KVDBComboEdit_ENDPRODUCT_SELL_PRICE", 614, 4, 130},
                    {"KVDBEdit_ENDPRODUCT_PAPER_NUMBER", 59, 24, 130}, {"KVDBEdit_ENDPRODUCT_NUMBER", 244, 24, 130},
                    {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", 59, 44, 685}},
                   48, 73},
        TPanelCase{"NumberNameNote",
                   {Id, {"ENDPRODUCT_NAME", "T", "2", "产品名称"}, Note},
                   {{"KVDBEdit_ENDPRODUCT_NAME", 244, 4, 500}, {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", 59, 24, 685}},
                   28, 53},
        TPanelCase{"ValueListInSlot9",
                   {Id, {"ENDPRODUCT_NAME", "T", "2", "产品名称"}, {"ENDPRODUCT_UNIT", "DT", "4", "单位"},
                    {"ENDPRODUCT_TEXT_FIELD1", "DT", "9", "产地"}, Note},
                   {{"KVDBComboEdit_ENDPRODUCT_TEXT_FIELD1", 59, 44, 685}, {"KVDBEdit_ENDPRODUCT_TEXT_FIELD1", 59, 1000, 130},
                    {"KVDBEdit_ENDPRODUCT_NAME", 244, 4, 315}, {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", 59, 64, 685}},
                   68, 93},
        TPanelCase{"NoRows", {}, {{"KVDBEdit_ENDPRODUCT_ID", 59, 1000, 130}}, 128, 25}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// Takes the second sort choice and counts the questions.
struct TSecondChoice : IChoicePresenter {
    // Installs itself for its lifetime and puts the former presenter back at the end, so later
    // tests are not answered by it.
    TSecondChoice() { previous = SetChoicePresenter(this); }
    ~TSecondChoice() override { SetChoicePresenter(previous); }
    int Present(const TChoiceRequest&) override {
        ++asked;
        return 2;
    }
    IChoicePresenter* previous;
    int asked = 0;
};
}  // namespace

// With one sort key there is nothing to ask and the order is the product id, then that key. With
// two, the second answer sorts by the stock number alone.
TEST_F(SelectEndproductEditTest, TheSortIsAskedOnlyWithTwoKeysAndOnlyAtTheFirstLoad) {
    const struct {
        const char* keys;
        int firstShows;
        const char* order;
    } cases[] = {{"'ENDPRODUCT_NAME'", 0, " ORDER BY ENDPRODUCT_ID,ENDPRODUCT_NAME"},
                 {"'ENDPRODUCT_NAME', 'ENDPRODUCT_NUMBER'", 1, " ORDER BY ENDPRODUCT_NUMBER"}};
    for (const auto& c : cases) {
        // Each round needs a new picker, since the question belongs to a picker's first load.
        Picker.reset();
        Exec("DELETE FROM SYS_ENDPRODUCT_FIELD_TABLE");
        Exec("INSERT INTO SYS_ENDPRODUCT_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
             "FIELD_ORDER) VALUES ('ENDPRODUCT_ID', '产品编号', 'String', 'T', 1), ('ENDPRODUCT_NAME', '产品名称', "
             "'String', 'T', 2), ('ENDPRODUCT_NUMBER', '库存数量', 'Float', 'T', 3)");
        Exec(QString("UPDATE SYS_ENDPRODUCT_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' WHERE FIELD_NAME IN (%1)").arg(c.keys));
        TSecondChoice sorts;
        TPickedProduct product;
        bool ok = false;
        ShowAndPick("", product, ok);
        // The second show reuses the kept picker and must not add to the count.
        ShowAndPick("", product, ok);
        EXPECT_EQ(sorts.asked, c.firstShows) << c.keys;
        EXPECT_TRUE(Form()->Query->SQL().Text().trimmed().endsWith(c.order)) << Form()->Query->SQL().Text().toStdString();
        Form()->KVTreeView->SetSelected(NodeOf(Form()->KVTreeView, "002"));
        EXPECT_EQ(sorts.asked, c.firstShows) << "not after a tree change";
    }
}

// A caption longer than the room left of its box is drawn smaller and shows whole: beside the panel's
// edge (slot 5) and beside the box of the slot before it (slot 6); a caption that fits keeps the font.
TEST_F(SelectEndproductEditTest, ACaptionLongerThanItsRoomIsDrawnSmallerAndShowsWhole) {
    // Written before the window is first created, so it is laid out by these rows instead of the
    // default layout.
    Exec("INSERT INTO SYS_ENDPRODUCT_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER) VALUES "
         "('ENDPRODUCT_ID', '产品编号', 'T', 1), ('ENDPRODUCT_NAME', '产品名称', 'T', 2), "
         "('ENDPRODUCT_PAPER_NUMBER', '单价水票数', 'T', 5), ('ENDPRODUCT_NUMBER', '现有库存数', 'T', 6), "
         "('ENDPRODUCT_TEXT_NOTE', '备注', 'T', 25)");
    ShowOwn();
    // QFontInfo gives the size really used; QFont::pixelSize() is -1 for a font set in points.
    const int windowPixels = QFontInfo(Form()->Font()).pixelSize();
    const struct {
        int slot;
        int slotLeft;
        int roomLeft;  // the panel's edge or the right end of the box before it
        bool smaller;
    } cases[] = {{2, 244, 59 + 130, false}, {5, 59, 0, true}, {6, 244, 59 + 135, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        TLabel* label = Form()->Editors->Labels[c.slot];
        const QRect r = label->Widget()->geometry();
        EXPECT_TRUE(label->Widget()->isVisibleTo(Form()));
        // The caption's right end stays 2 pixels left of the box even when the font shrinks. For
        // slot 6 that leaves 194 to 242, 48 pixels. The sum is used because QRect::right() is one
        // less.
        EXPECT_EQ(r.x() + r.width(), c.slotLeft - 2);
        EXPECT_GE(r.x(), c.roomLeft);
        EXPECT_LE(QFontMetrics(label->Font()).horizontalAdvance(label->Caption()), r.width());
        EXPECT_EQ(QFontInfo(label->Font()).pixelSize() < windowPixels, c.smaller);
    }
}
