/*
 * Tests the product editing window in two parts. The first needs no window: rows of a field layout
 * go into PlaceProductFields, which returns positions for editors and labels, and
 * ProductSaveRefusal names the first reason not to save. The second opens the real window from the
 * product list through RunEditor, where a step works on the data set, the buttons and the Editors
 * object. Pickers opened from there are modal too, so their answers are set with OnNextModal just
 * before the call that opens them.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "ControlOverlaps.h"
#include "CostPriceFormUnit.h"
#include "DateFormUnit.h"
#include "SelectEditFormUnit.h"
#include "EditEndProductFormUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVEditUnit.h"
#include "ProductFieldEditorsUnit.h"
#include "ProductListFixture.h"
#include "ProductsWindowsUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectFormUnit.h"

namespace {

// ---- placement ----------------------------------------------------------------------------------

TPlacedRow Row(const char* field, const char* find, int slot, const char* caption = "字段") {
    // The slot travels as text, like the other members of the row. In the cases below, the find
    // code DT selects the choice editor for the unit and the text field, and T the plain one.
    return {QLatin1String(field), QLatin1String(find), QString::number(slot), QString::fromUtf8(caption)};
}

// Slots 1 to 6 are filled without a gap and the note is entered far below, in slot 25, which shows
// that it is moved up.
std::vector<TPlacedRow> DefaultRows() {
    return {Row("ENDPRODUCT_ID", "T", 1, "产品编号"),        Row("ENDPRODUCT_NAME", "T", 2, "产品名称"),
            Row("ENDPRODUCT_UNIT", "DT", 3, "单位"),         Row("ENDPRODUCT_SELL_PRICE", "T", 4, "销售价格"),
            Row("ENDPRODUCT_PAPER_NUMBER", "T", 5, "单价水票数"), Row("ENDPRODUCT_NUMBER", "T", 6, "库存数量"),
            Row("ENDPRODUCT_TEXT_NOTE", "T", 25, "备注")};
}

struct TPlace {
    const char* Editor;
    // Slots run four to a row. Slot n has column (n - 1) mod 4 and row (n - 1) / 4, with Left = 63
    // + 201 * column and Top = 10 + 20 * row; slot 6 gives 264 and 30. One slot is 135 wide. A
    // field widened to the end of the row reaches 801, so it is 738 wide from 63 and 537 from 264.
    // Top 1000 is where an editor goes that the layout does not use.
    int Left, Top, Width;
};
struct TPlacementCase {
    const char* Name;
    std::vector<TPlacedRow> Rows;
    std::vector<TPlace> Places;
    int NoteLabelTop;  // 0: the note is not in use
    // Compared as a whole, so an extra label fails as well as a missing one. Labels 1 and 2 are
    // expected in every case, even where no row uses slot 2 or where there are no rows.
    std::vector<int> VisibleLabels;
};

class ProductEditorPlacement : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(ProductEditorPlacement, PutsTheEditorsWhereTheLayoutSays) {
    // Only the editors named in the case are compared, so a case lists those that matter to it.
    const TPlacementCase& c = GetParam();
    int unitLabel = -1;
    const TFieldPlacement p = PlaceProductFields(c.Rows, unitLabel);
    for (const TPlace& place : c.Places) {
        SCOPED_TRACE(place.Editor);
        const auto it = p.Editors.find(QLatin1String(place.Editor));
        // Stops here when the name is unknown, because the iterator is dereferenced right below.
        ASSERT_NE(it, p.Editors.end());
        EXPECT_EQ(it->second.Left, place.Left);
        EXPECT_EQ(it->second.Top, place.Top);
        EXPECT_EQ(it->second.Width, place.Width);
    }
    if (c.NoteLabelTop) {
        // The note's label keeps the key 25 although it moves with its editor, and sits 4 below
        // the editor's top: 54 for an editor at 50.
        EXPECT_EQ(p.Labels.at(25).Top, c.NoteLabelTop);
    }
    std::vector<int> visible;
    for (const auto& [n, label] : p.Labels)
        if (label.Visible)
            visible.push_back(n);
    EXPECT_EQ(visible, c.VisibleLabels);
}

// Slot 25 by itself would give the note a Top of 130, but it moves up to a free row: 50 below slot
// 6, 90 below slot 13, 30 below slot 1. With slots 13 and 21 both in use it takes 90, the gap
// between their rows at 70 and 110. The name in slot 2 widens over the free slots 3 and 4, while
// the price alone in slot 21 keeps 135. In the choice case the plain editor of the same field is
// parked at 1000, so the two do not show together.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProductEditorPlacement,
    ::testing::Values(
        TPlacementCase{"DefaultRows",
                       DefaultRows(),
                       {{"KVDBEdit_ENDPRODUCT_ID", 63, 10, 135},
                        {"KVDBEdit_ENDPRODUCT_NAME", 264, 10, 135},
                        {"KVDBComboEdit_ENDPRODUCT_UNIT", 465, 10, 135},
                        {"KVDBComboEdit_ENDPRODUCT_SELL_PRICE", 666, 10, 135},
                        {"KVDBEdit_ENDPRODUCT_PAPER_NUMBER", 63, 30, 135},
                        {"KVDBEdit_ENDPRODUCT_NUMBER", 264, 30, 135},
                        {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", 63, 50, 738},
                        {"KVDBEdit_ENDPRODUCT_MIN_NUMBER", 63, 1000, 135}},
                       54,
                       {1, 2, 3, 4, 5, 6, 25}},
        TPlacementCase{"NameWidenedOverTwoFreeSlots",
                       {Row("ENDPRODUCT_ID", "T", 1), Row("ENDPRODUCT_NAME", "T", 2), Row("ENDPRODUCT_NUMBER", "T", 5)},
                       {{"KVDBEdit_ENDPRODUCT_ID", 63, 10, 135}, {"KVDBEdit_ENDPRODUCT_NAME", 264, 10, 537}},
                       0,
                       {1, 2, 5}},
        TPlacementCase{"NumberWidenedOverTheWholeRow",
                       {Row("ENDPRODUCT_ID", "T", 1), Row("ENDPRODUCT_NUMBER", "T", 5)},
                       {{"KVDBEdit_ENDPRODUCT_ID", 63, 10, 738}},
                       0,
                       {1, 2, 5}},
        TPlacementCase{"NoteUpToRow5",
                       {Row("ENDPRODUCT_ID", "T", 1), Row("ENDPRODUCT_NAME", "T", 13),
                        Row("ENDPRODUCT_TEXT_NOTE", "T", 25)},
                       {{"KVDBEdit_ENDPRODUCT_NAME", 63, 70, 738}, {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", 63, 90, 738}},
                       94,
                       {1, 2, 13, 25}},
        TPlacementCase{"NoteBetweenRows4And6",
                       {Row("ENDPRODUCT_ID", "T", 1), Row("ENDPRODUCT_NUMBER", "T", 13),
                        Row("ENDPRODUCT_SELL_PRICE", "T", 21), Row("ENDPRODUCT_TEXT_NOTE", "T", 25)},
                       {{"KVDBComboEdit_ENDPRODUCT_SELL_PRICE", 63, 110, 135},
                        {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", 63, 90, 738}},
                       94,
                       {1, 2, 13, 21, 25}},
        TPlacementCase{"NoteUpToRow2",
                       {Row("ENDPRODUCT_ID", "T", 1), Row("ENDPRODUCT_TEXT_NOTE", "T", 25)},
                       {{"KVDBEdit_ENDPRODUCT_ID", 63, 10, 738}, {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", 63, 30, 738}},
                       34,
                       {1, 2, 25}},
        TPlacementCase{"ChoiceTextFieldInSlot6",
                       {Row("ENDPRODUCT_ID", "T", 1), Row("ENDPRODUCT_TEXT_FIELD1", "DT", 6),
                        Row("ENDPRODUCT_DATE_FIELD1", "D", 7)},
                       {{"KVDBComboEdit_ENDPRODUCT_TEXT_FIELD1", 264, 30, 135},
                        {"KVDBEdit_ENDPRODUCT_TEXT_FIELD1", 63, 1000, 135},
                        {"KVDBComboEditENDPRODUCT_DATE_FIELD1", 465, 30, 135}},
                       0,
                       {1, 2, 6, 7}},
        TPlacementCase{"NoRows", {}, {{"KVDBEdit_ENDPRODUCT_ID", 63, 1000, 135}, {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", 63, 1000, 738}}, 0, {1, 2}}),
    [](const ::testing::TestParamInfo<TPlacementCase>& info) { return std::string(info.param.Name); });

TEST(ProductEditorPlacementUnit, TheUnitsSlotLabelTurnsRedOnlyForItsChoiceEditor) {
    int unitLabel = -1;
    PlaceProductFields(DefaultRows(), unitLabel);
    EXPECT_EQ(unitLabel, 3);
    // The variable still holds 3 from the first call, so 0 proves that the function resets it when
    // the unit has a plain editor.
    PlaceProductFields({Row("ENDPRODUCT_UNIT", "T", 3)}, unitLabel);
    EXPECT_EQ(unitLabel, 0);
}

TEST(ProductSaveRefusals, TheNumberTheUnitAndATypeBelowTheRootInThisOrder) {
    // A global caption that goes into the unit refusal. It is set here and cleared below so that
    // it does not leak into other tests.
    EndproductUnitCaption = "计量单位";
    // The first row has three faults and reports the number alone, which fixes the order number,
    // unit, type. A single blank counts as empty. Type G001 is refused like a missing one, while
    // 001 passes. FocusUnit is set for the unit refusal and no other.
    const struct {
        const char *ID, *Unit, *Type, *Text;
        bool FocusUnit;
    } cases[] = {
        {" ", "", "", "必须输入产品编号", false},
        {"K1", " ", "", "必须输入计量单位", true},
        {"K1", "桶", "", "必须选择产品类别", false},
        {"K1", "桶", "G001", "必须选择产品类别", false},
        {"K1", "桶", "001", "", false},
    };
    for (const auto& c : cases) {
        const TProductSaveRefusal r = ProductSaveRefusal("产品编号", c.ID, c.Unit, c.Type);
        EXPECT_EQ(r.Text, QString::fromUtf8(c.Text)) << c.ID << "/" << c.Unit << "/" << c.Type;
        EXPECT_EQ(r.FocusUnit, c.FocusUnit);
    }
    EndproductUnitCaption.clear();
    // With no caption known, the refusal falls back to a general name for the unit field.
    EXPECT_EQ(ProductSaveRefusal("产品编号", "K1", "", "001").Text, "必须输入产品单位字段");
}

// ---- the window on the list ---------------------------------------------------------------------

class ProductEditor : public ProductListTest {
protected:
    // P1 is the product that most tests start from: type 001001, number K1, cost price 1.2. The
    // rights granted here leave out the one that opens the cost price outside editing, which a
    // later test adds by itself.
    void SetUp() override {
        ProductListTest::SetUp();
        RegisterProductsWindows();  // the cost-price popup
        Product("P1", "001001", "K1", "甲", "10", "2.5", "1.2");
        Grant("产品库存资料管理", {"ADD_RIGHT", "PRINT_RIGHT", "BROWSE_RIGHT"});
    }
    // Runs the list's editor; Step acts on the shown editor.
    void RunEditor(bool add, std::function<void(TEditEndProductForm*)> step) {
        // Set up before the editor opens, because OpenProductEditor returns only after the modal
        // window has closed. The test's own lambda may therefore capture by reference.
        OnNextModal<TEditEndProductForm>([step](TEditEndProductForm* e) {
            step(e);
            // A step may end in the middle of an insert or edit. Cancelling first lets the window
            // close from browse state, and it also means that changes a step does not save are
            // dropped.
            if (e->EditDataSet->State() != dsBrowse)
                e->button_cancel->Click();
            e->button_close->Click();
        });
        Form->OpenProductEditor(add);
    }
};

TEST_F(ProductEditor, ANewProductTakesTheCurrentTypeAndUnitAndSavesWithTheListsChecks) {
    Open();
    ASSERT_TRUE(Locate("P1"));
    RunEditor(true, [&](TEditEndProductForm* e) {
        EXPECT_EQ(e->Caption(), "产品资料录入编辑窗口");
        EXPECT_EQ(e->ClientWidth(), 807);
        EXPECT_EQ(e->ClientHeight(), 268);
        for (const char* name : {"KVDBEdit_ENDPRODUCT_ID", "KVDBComboEdit_ENDPRODUCT_UNIT",
                                 "KVDBComboEdit_ENDPRODUCT_SELL_PRICE", "Label1", "Label25", "Label240", "Button_Type"})
            EXPECT_NE(e->FindComponent(name), nullptr) << name;
        // Opening with add set starts the insert at once, so the defaults checked next are in
        // place before the user types.
        ASSERT_EQ(e->EditDataSet->State(), dsInsert);
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_TYPE_ID")->AsString(), "001001");
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_UNIT")->AsString(), "桶");
        EXPECT_EQ(e->Label240->Caption(), "饮用水桶装水");
        EXPECT_TRUE(e->Button_Type->Enabled());
        EXPECT_EQ(e->Editors->Labels[1]->Caption(), "产品编号");
        // K1 with this name is what P1 already holds, so the first save is refused. The number
        // stays K1 until the end, and the last save succeeds with it, so sharing a number alone is
        // no duplicate.
        e->EditDataSet->FieldByName("ENDPRODUCT_ID")->SetAsString("K1");
        e->EditDataSet->FieldByName("ENDPRODUCT_NAME")->SetAsString("甲");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "产品重复,已有该产品记录");
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
        e->EditDataSet->FieldByName("ENDPRODUCT_NAME")->SetAsString("丁");
        // A unit missing from the unit table is refused with the insert still open, so the user
        // can correct it and save again.
        e->EditDataSet->FieldByName("ENDPRODUCT_UNIT")->SetAsString("箱");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "产品单位数据库中没有该单位记录");
        e->EditDataSet->FieldByName("ENDPRODUCT_UNIT")->SetAsString("瓶");
        Press(e->button_save);
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse);
    });
    // Reads the stored row back in one string: the type came from the current product, the unit
    // from the last correction.
    EXPECT_EQ(Value("SELECT ENDPRODUCT_TYPE_ID || '/' || ENDPRODUCT_UNIT || '/' || ENDPRODUCT_NUMBER || '/' || "
                    "CREATE_NAME FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_NAME = '丁'"),
              "001001/瓶/0.0/张三")
        << "an empty stock is stored as 0";
}

// The type button sits beside the base's buttons: a click on the middle of 取消 cancels the new
// product instead of opening the type picker.
TEST_F(ProductEditor, AClickOnTheMiddleOfCancelCancelsTheNewProduct) {
    Open();
    RunEditor(true, [&](TEditEndProductForm* e) {
        ASSERT_EQ(e->EditDataSet->State(), dsInsert);
        // Overlaps are looked for across the whole window, and the message lists those found.
        EXPECT_EQ(ControlOverlapFaults(e).join("; ").toStdString(), "");
        QWidget* cancel = e->button_cancel->Widget();
        const QPoint centre = cancel->mapTo(e, cancel->rect().center());
        // Asks the window which control lies at that point. Clicking the cancel button directly
        // would succeed even with another control on top of it.
        QWidget* hit = e->childAt(centre);
        ASSERT_TRUE(hit == cancel || cancel->isAncestorOf(hit)) << (hit ? hit->objectName().toStdString() : "");
        // The point is in window coordinates and has to be converted for the widget that receives
        // the click.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(e, centre));
        // Browse state here comes from the click itself, as RunEditor's own cancel runs after the
        // step.
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse);
    });
}

TEST_F(ProductEditor, TheTypeButtonSetsTheTypeAndTheAutomaticNumberCountsByYear) {
    // Switches automatic numbering on before the list is opened. A number is then the four digits
    // of the year and an eight-digit count, such as 202400000001 for the first product of 2024.
    Exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('产品编号', '是')");
    Open();
    ASSERT_TRUE(Locate("P1"));
    RunEditor(true, [&](TEditEndProductForm* e) {
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_ID")->AsString(), CurrentDateText.left(4) + "00000001")
            << "the year of the working date the add refreshed";
        // A second modal window inside the editor's own; its answer has to be waiting before the
        // type button is clicked.
        OnNextModal<TSelectEndproductTypeForm>([](TSelectEndproductTypeForm* picker) {
            picker->KVTreeView->RootNode()->Expand(false);
            // Items count from 0, so this picks the second type under the root, which is 002.
            picker->KVTreeView->SetSelected(picker->KVTreeView->RootNode()->Item(1));
            picker->Button_ok->Click();
        });
        e->Button_Type->Click();
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_TYPE_ID")->AsString(), "002");
        // The default follows the pick together with the field and the label, so the three must
        // change as one.
        EXPECT_EQ(e->DefaultTypeID, "002");
        EXPECT_EQ(e->Label240->Caption(), "茶");
    });
}

TEST_F(ProductEditor, SaveRefusalsFocusTheirEditor) {
    // Without products there is no current row to take a type or unit from, so the new product
    // starts with both empty and meets the refusals one after another.
    Exec("DELETE FROM BOM_ENDPRODUCT_TABLE");
    Open();
    RunEditor(true, [&](TEditEndProductForm* e) {
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须输入产品编号");
        // After a refusal the focus is on the editor to correct, first the number and then the
        // unit.
        EXPECT_EQ(e->focusWidget(), e->Editors->IDEditor);
        e->EditDataSet->FieldByName("ENDPRODUCT_ID")->SetAsString("K9");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须输入单位");
        EXPECT_EQ(e->focusWidget(), e->Editors->UnitEditor);
        e->EditDataSet->FieldByName("ENDPRODUCT_UNIT")->SetAsString("桶");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须选择产品类别") << "a new product on the root has no type";
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
    });
    // Three refused saves and the final cancel must leave no row behind.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TABLE"), 0);
}

TEST_F(ProductEditor, TheCostPriceButtonFollowsTheStateAndTheManageRight) {
    Open();
    ASSERT_TRUE(Locate("P1"));
    RunEditor(false, [&](TEditEndProductForm* e) {
        TKVDBComboEdit* sell = e->Editors->SellPriceEditor;
        // The button may be hidden or disabled; either is enough to keep the cost price out of
        // reach.
        EXPECT_FALSE(sell->ButtonVisible() && sell->ButtonEnabled()) << "browse without Manage";
        e->button_edit->Click();
        EXPECT_TRUE(sell->ButtonVisible());
        OnNextModal<TCostPriceForm>([](TCostPriceForm* p) {
            EXPECT_EQ(p->KVEdit1->Text(), "1.2");
            EXPECT_FALSE(p->KVEdit1->ReadOnly());
            p->KVEdit1->SetText("1.8");
            p->Button_ok->Click();
        });
        // The popup's price goes into the field of the open edit and is not saved. RunEditor
        // cancels afterwards, which is why the second half finds 1.2 again.
        sell->ButtonClick();
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_COST_PRICE")->AsString(), "1.8");
    });
    // The list is closed and opened anew after the right has changed, so that both it and the
    // editor work with the new one.
    delete Form.data();
    Exec("UPDATE SYS_RIGHT_TABLE SET CURRENCY_RIGHT = '是'");
    Open();
    ASSERT_TRUE(Locate("P1"));
    RunEditor(false, [&](TEditEndProductForm* e) {
        TKVDBComboEdit* sell = e->Editors->SellPriceEditor;
        EXPECT_TRUE(sell->ButtonVisible());
        EXPECT_TRUE(sell->ButtonEnabled());
        OnNextModal<TCostPriceForm>([](TCostPriceForm* p) {
            EXPECT_TRUE(p->KVEdit1->ReadOnly()) << "read-only in browse";
            // Setting text from code works on a read-only editor too. The popup thus comes back
            // with another price, and the unchanged 1.2 shows that browse state ignores it.
            p->KVEdit1->SetText("9");
            p->Button_ok->Click();
        });
        sell->ButtonClick();
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_COST_PRICE")->AsString(), "1.2") << "browse changes nothing";
    });
}

TEST_F(ProductEditor, EnterOnAnEmptyUnitOpensTheUnitListAndKeepsTheFocus) {
    Open();
    ASSERT_TRUE(Locate("P1"));
    RunEditor(false, [&](TEditEndProductForm* e) {
        bool handled = false;
        // The first argument stands for the Enter key. The second reports back whether the key was
        // used up, in which case the focus stays where it is.
        e->Editors->ChooseUnit(true, handled);
        EXPECT_FALSE(handled) << "browse: nothing";
        e->button_edit->Click();
        // Enter opens the list because the unit is empty.
        e->EditDataSet->FieldByName("ENDPRODUCT_UNIT")->SetAsString("");
        OnNextModal<TSelectForm>([](TSelectForm* s) {
            EXPECT_EQ(s->Query_Select->FieldCount(), 2);
            EXPECT_EQ(s->Query_Select->Fields(1)->DisplayLabel(), "小数位数");
            // Takes the last unit of the list, so the result differs from the unit the product
            // had.
            s->Query_Select->Last();
            s->Button_OK->Click();
        });
        e->Editors->ChooseUnit(true, handled);
        // The focus stays here even after a pick, unlike the dates, where a pick lets it move on.
        EXPECT_TRUE(handled);
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_UNIT")->AsString(), "瓶");
    });
}

TEST_F(ProductEditor, DatesAndValueListsFillTheirFieldOnlyInEditAndEnterKeepsTheFocusWithoutAChoice) {
    // Added before the window opens, so that the value list has a row to offer.
    Exec("INSERT INTO KV_ENDPRODUCT_TEXT_FIELD1_TABLE (ENDPRODUCT_TEXT_FIELD1) VALUES ('蓝色')");
    Open();
    ASSERT_TRUE(Locate("P1"));
    RunEditor(false, [&](TEditEndProductForm* e) {
        TField* date = e->EditDataSet->FieldByName("ENDPRODUCT_DATE_FIELD1");
        bool handled = false;
        // No answer is set up for this call, since browse state must not open a calendar.
        e->Editors->ChooseDate(1, false, handled);  // browse: no calendar
        e->button_edit->Click();
        OnNextModal<TDateForm>([](TDateForm* d) {
            d->Calendar->SetDate(QDate(2024, 5, 6));
            d->button_ok->Click();
        });
        e->Editors->ChooseDate(1, true, handled);
        EXPECT_FALSE(handled) << "a pick moves on";
        EXPECT_EQ(date->AsString(), "2024-05-06");
        // The field was filled by the pick just above, so Enter has nothing to ask and the
        // calendar stays closed.
        e->Editors->ChooseDate(1, true, handled);  // Enter on a filled editor: no calendar
        OnNextModal<TDateForm>([](TDateForm* d) { d->button_close->Click(); });
        // Uses the second date field, which is still empty, so the calendar does open and is
        // closed without a choice.
        e->Editors->ChooseDate(2, true, handled);
        EXPECT_TRUE(handled) << "no pick keeps the focus";

        OnNextModal<TSelectEditForm>([](TSelectEditForm* s) {
            EXPECT_TRUE(s->Caption().endsWith("数据选择编辑窗口"));
            s->button_Ok->Click();
        });
        // The date left this at true; it is reset so that the check below speaks for the text
        // field alone.
        handled = false;
        e->Editors->ChooseTextField(1, true, handled);
        EXPECT_FALSE(handled);
        // OK without moving takes the row the list opened on, which is the value inserted at the
        // start.
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_TEXT_FIELD1")->AsString(), "蓝色");
    });
}

}  // namespace
