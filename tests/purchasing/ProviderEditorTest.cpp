/*
 * Covers the provider editor from two sides. The placement test is pure calculation: layout rows
 * go through ApplyFieldLayout and the resulting editor positions are compared. The window tests
 * start from the provider picker, whose buttons open the editor, which in turn opens region, date
 * and value list dialogs. Handlers for these nested dialogs are queued from the outside in, before
 * the click that sets the chain going.
 */
#include <gtest/gtest.h>

#include "EditProviderFormUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "KVEditUnit.h"
#include "ProviderListRulesUnit.h"
#include "ProvidersFixture.h"
#include "DateFormUnit.h"
#include "KVFindFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectProviderFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SharedState.h"

namespace {

// Placements of the provider editor: "editor left,top,width" for the named editors after the rows.
struct TPlacementCase {
    const char* Name;
    std::vector<TPlacedRow> Rows;
    std::vector<std::pair<QString, QString>> Expected;  // editor -> "left,top,width" or "hidden"
};

// An editor with Top at 1000 or more is out of sight, and one the placement does not hold at all
// counts as hidden too. Others read like "63,30,135".
QString Where(const TFieldPlacement& p, const QString& editor) {
    const auto it = p.Editors.find(editor);
    if (it == p.Editors.end() || it->second.Top >= 1000)
        return QStringLiteral("hidden");
    return QStringLiteral("%1,%2,%3").arg(it->second.Left).arg(it->second.Top).arg(it->second.Width);
}

// Takes the find type as the layout table stores it (T, D or DT) and the slot number as text. Only
// the caption may hold text beyond Latin-1.
TPlacedRow Row(const char* field, const char* find, const char* slot, const char* caption = "标题") {
    return {QLatin1String(field), QLatin1String(find), QLatin1String(slot), QString::fromUtf8(caption)};
}

// Slots run four to a row: columns start at 63, 264, 465 and 666, rows at 10, 30, 50 and so on.
// One slot is 135 wide and each slot taken over adds 201. Slot 5 with 6 free and 7 taken gives
// "63,30,336"; the name in slot 2 with 3 and 4 free gets 135 + 402 = 537. Address and note fill a
// whole line, 738, and move up to the first line below the last used row.
TEST(ProviderEditorPlacement, SlotsWideningAndTheLinesMovingUp) {
    const std::vector<TPlacedRow> keys = {Row("PROVIDER_ID", "T", "1"), Row("PROVIDER_NAME", "T", "2")};
    // Puts the number and the name in slots 1 and 2 ahead of the case's own rows. It copies keys,
    // so no case sees the rows of another.
    const auto with = [&](std::vector<TPlacedRow> more) {
        std::vector<TPlacedRow> rows = keys;
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    const std::vector<TPlacementCase> cases = {
        {"empty layout: name widened, note up to row 2",
         {Row("PROVIDER_ID", "T", "1", "厂商编号"), Row("PROVIDER_NAME", "T", "2", "厂商名称"),
          Row("PROVIDER_TEXT_NOTE", "T", "26", "厂商备注")},
         {{"KVDBEdit_PROVIDER_ID", "63,10,135"}, {"KVDBEdit_PROVIDER_NAME", "264,10,537"},
          {"KVDBEdit_TEXT_NOTE", "63,30,738"}}},
        {"choose input shows the button twin",
         with({Row("PROVIDER_TEXT_FIELD1", "DT", "5"), Row("PROVIDER_DATE_FIELD1", "D", "7"),
               Row("PROVIDER_NUMBER_FIELD1", "T", "12")}),
         {{"KVDBComboEdit_TEXT_FIELD1", "63,30,336"}, {"KVDBEdit_TEXT_FIELD1", "hidden"},
          {"KVDBComboEdit_DATE_FIELD1", "465,30,135"}, {"KVDBEdit_NUMBER_FIELD1", "666,50,135"}}},
        {"number, name, address and note only",
         with({Row("PROVIDER_ADD", "T", "21"), Row("PROVIDER_TEXT_NOTE", "T", "26")}),
         {{"KVDBEdit_PROVIDER_NAME", "264,10,537"}, {"KVDBEdit_PROVIDER_ADD", "63,30,738"},
          {"KVDBEdit_TEXT_NOTE", "63,50,738"}}},
        {"row 2 used: address to row 3, note to row 4",
         with({Row("PROVIDER_PHONE", "T", "5"), Row("PROVIDER_RELATION_NAME", "T", "6"),
               Row("PROVIDER_TEXT_FIELD2", "T", "7"), Row("PROVIDER_TEXT_FIELD3", "T", "8"),
               Row("PROVIDER_ADD", "T", "21"), Row("PROVIDER_TEXT_NOTE", "T", "26")}),
         {{"KVDBEdit_PROVIDER_ADD", "63,50,738"}, {"KVDBEdit_TEXT_NOTE", "63,70,738"}}},
        {"a text editor widens over two free slots, a date editor does not",
         with({Row("PROVIDER_TEXT_FIELD1", "T", "9"), Row("PROVIDER_TEXT_FIELD2", "T", "12"),
               Row("PROVIDER_DATE_FIELD2", "D", "13"), Row("PROVIDER_TEXT_FIELD3", "T", "16")}),
         {{"KVDBEdit_TEXT_FIELD1", "63,50,537"}, {"KVDBComboEdit_DATE_FIELD2", "63,70,135"}}},
        {"slot outside 3 to 20 shows nothing; a note stored in slot 9 stays on its line",
         with({Row("PROVIDER_PHONE", "T", "25"), Row("PROVIDER_TEXT_NOTE", "T", "9"),
               Row("PROVIDER_TEXT_FIELD1", "T", "17")}),
         {{"KVDBEdit_PROVIDER_PHONE", "hidden"}, {"KVDBEdit_TEXT_NOTE", "63,110,738"}}},
        {"the phone chosen by list places nothing",
         with({Row("PROVIDER_PHONE", "DT", "5")}), {{"KVDBEdit_PROVIDER_PHONE", "hidden"}}},
    };
    const TPlacementParams& params = ProviderEditorPlacement();
    for (const TPlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // ApplyFieldLayout changes the placement it is given, so each case starts from a fresh
        // one.
        TFieldPlacement p = StartPlacement(params);
        ApplyFieldLayout(p, params, c.Rows);
        for (const auto& [editor, where] : c.Expected)
            EXPECT_EQ(Where(p, editor), where) << editor.toStdString();
    }
}

// Picker is shared between OpenPicker and the tests and is owned by the fixture, since the form is
// created without an owner.
class ProviderEditor : public ProvidersTest {
protected:
    void SetUp() override {
        ProvidersTest::SetUp();
        // The editor's refusal of a blank number, checked below, contains this caption.
        ProviderIDCaption = QStringLiteral("厂商编号");
        ProviderNameCaption = QStringLiteral("厂商名称");
    }
    void TearDown() override {
        // The picker is deleted before the base class's tear-down; it is null when a test never
        // opened one.
        if (Picker)
            delete Picker;
        ProvidersTest::TearDown();
    }
    // The picker after a find answered with every row (or cancelled).
    TSelectProviderForm* OpenPicker(bool AllRows) {
        Picker = CreateForm<TSelectProviderForm>(nullptr);
        // The find's answer has to be queued before FindProviders, which opens the dialog and
        // waits for it.
        OnNextModal<TKVFindForm>([AllRows](TKVFindForm* find) {
            if (AllRows)
                find->AllDataButton->Click();
            else
                find->CloseButton->Click();
        });
        // Answers the sort question that follows a find. After a cancelled find it is not asked,
        // and the answer stays unused.
        Choices.Answers.push_back(1);
        Picker->FindProviders();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // returns the picker.
        EXPECT_TRUE(ShowActive(Picker));
        return Picker;
    }
    TSelectProviderForm* Picker = nullptr;
};

// The add runs in this order: the editor asks for a region when it appears and is cancelled, asks
// again for the add and gets 002, and only then does the editor's own handler run. The list starts
// empty, so the single row found at the end must be the new provider.
TEST_F(ProviderEditor, APickerAddAsksTheRegionTheFindCancelledListIsEmptyAndTheNewProviderIsChosen) {
    OpenPicker(false);
    EXPECT_EQ(Picker->Caption(), "厂商选择编辑窗口");
    EXPECT_TRUE(Picker->ListEmpty());
    EXPECT_TRUE(Picker->Query->SQL().Text().contains("ORDER BY PROVIDER_ID")) << Picker->Query->SQL().Text().toStdString();
    EXPECT_TRUE(Choices.Asked.empty()) << "no sort question after a cancelled find";
    // With no provider in the list the click must only warn. The same call near the end of the
    // test closes the picker with mrOk.
    Picker->button_OkClick(nullptr);
    EXPECT_EQ(Boxes.LastText(), "必须选择一个厂商");
    int asked = 0;
    OnNextModal<TEditProviderForm>([&](TEditProviderForm* e) {
        EXPECT_EQ(e->Caption(), "厂商资料录入编辑窗口");
        EXPECT_EQ(e->ClientWidth(), 807);
        EXPECT_EQ(e->Button_Print->Caption(), "厂商区域");
        // Both region questions must be over by now, the cancelled one included.
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(e->Label24->Caption(), "西区");
        EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_REGION_ID")->AsString(), "002");
        // Blanks alone count as no number: the save is refused and the record stays in insert
        // state, so the values can still be completed.
        e->KVDBEdit_PROVIDER_ID->SetText("   ");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须输入厂商编号");
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
        e->EditDataSet->FieldByName("PROVIDER_ID")->SetAsString("H009");
        e->EditDataSet->FieldByName("PROVIDER_NAME")->SetAsString("新厂");
        e->EditDataSet->FieldByName("PROVIDER_PHONE")->SetAsString("6601");
        Press(e->button_save);
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse) << Boxes.LastText().toStdString();
        e->button_close->Click();
    });
    // The editor: the region question at show is cancelled, then the add asks again.
    OnNextModal<TSelectProviderRegionForm>([&](TSelectProviderRegionForm* first) {
        ++asked;
        // The second answer is queued while the first dialog is still open, so that it is ready
        // when the add asks again.
        OnNextModal<TSelectProviderRegionForm>([&](TSelectProviderRegionForm* picker) {
            ++asked;
            picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, "002"));
            picker->Button_ok->Click();
        });
        first->SetModalResult(mrCancel);
    });
    Picker->button_add->Click();
    EXPECT_EQ(Picker->Query->RecordCount(), 1);
    // PROVIDER_PHONE_NEW keeps the phone between two spaces, so 6601 is stored as " 6601 " and,
    // joined with region 002, reads " 6601 002".
    EXPECT_EQ(Value("SELECT PROVIDER_PHONE_NEW || PROVIDER_REGION_ID FROM KV_PROVIDER_TABLE WHERE PROVIDER_ID = 'H009'"),
              " 6601 002");
    Picker->button_OkClick(nullptr);
    EXPECT_EQ(Picker->ModalResult(), mrOk);
    EXPECT_EQ(Picker->Query->FieldByName("PROVIDER_NAME")->AsString(), "新厂");
}

TEST_F(ProviderEditor, EnterOnDateAndValueListEditorsAndThePickerDeleteGuard) {
    // These rows replace the built-in layout. The date in slot 5 lands at 63,30, the first place
    // of the second row, and type DT gives the text field an editor with a button.
    Exec("INSERT INTO SYS_PROVIDER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_ORDER) VALUES ('PROVIDER_ID', '厂商编号', 'String', 'T', 1), ('PROVIDER_NAME', '厂商名称', 'String', "
         "'T', 2), ('PROVIDER_DATE_FIELD1', '往来日期', 'Date', 'D', 5), ('PROVIDER_TEXT_FIELD1', '类别', 'String', "
         "'DT', 6)");
    OpenPicker(true);
    EXPECT_EQ(Picker->Query->RecordCount(), 2);
    // The edit button works on the current row, so the cursor is put on P1 first.
    ASSERT_TRUE(Locate(Picker->Query, "P1"));
    OnNextModal<TEditProviderForm>([&](TEditProviderForm* e) {
        EXPECT_EQ(e->EditDataSet->State(), dsEdit);
        TKVDBComboEdit* date = e->ChoiceEditor("PROVIDER_DATE_FIELD1");
        TKVDBComboEdit* list = e->ChoiceEditor("PROVIDER_TEXT_FIELD1");
        ASSERT_TRUE(date && list);
        EXPECT_EQ(date->Left(), 63);
        EXPECT_EQ(date->Top(), 30);
        int dates = 0, lists = 0;
        OnNextModal<TDateForm>([&](TDateForm* f) {
            ++dates;
            f->button_close->Click();
        });
        // OnSelect reports through this flag whether the focus stays in the editor. It is set to
        // false before each call, or a true left from the last one would hide a wrong answer.
        bool handled = false;
        date->OnSelect(handled);
        EXPECT_TRUE(handled) << "a cancelled calendar keeps the focus";
        e->EditDataSet->FieldByName("PROVIDER_DATE_FIELD1")->SetAsString("2024-01-02");
        handled = false;
        date->OnSelect(handled);
        EXPECT_FALSE(handled) << "a filled date editor moves on";
        e->EditDataSet->FieldByName("PROVIDER_TEXT_FIELD1")->SetAsString("甲");
        OnNextModal<TSelectEditForm>([&](TSelectEditForm* f) {
            ++lists;
            f->SetModalResult(mrCancel);
        });
        handled = false;
        list->OnSelect(handled);
        EXPECT_TRUE(handled);
        // The date editor was entered twice but opened its calendar only while it was empty.
        EXPECT_EQ(dates, 1);
        EXPECT_EQ(lists, 1) << "a value list opens even over a value";
        // The values typed above are cancelled before the window closes, so they are not saved to
        // P1.
        e->button_cancel->Click();
        e->button_close->Click();
    });
    Picker->button_edit->Click();
    // One purchase bill that points to P1 by its record id is enough to block the delete.
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, PROVIDER_RECORD_ID) VALUES ('B1', 'P1')");
    ASSERT_TRUE(Locate(Picker->Query, "P1"));
    // The user says yes, so the refusal comes from the bill check and not from the answer; both
    // providers remain.
    Boxes.Answers.push_back(true);
    Press(Picker->button_delete);
    EXPECT_EQ(Boxes.LastText(), ProviderBillRefusal) << "the picker refuses a provider with bills";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_TABLE"), 2);
}

}  // namespace
