/*
 * Checks how column widths are fitted and how two selection windows let a value be picked. The
 * width function is tested alone first, then through the columns of a shown TSelectForm.
 * TSelectEditForm adds editing: its tests walk through adding, saving, cancelling, searching and
 * picking, and compare the form's query with what the table really holds. Both forms get their
 * query or their Setup before Show, and keys go straight to the OnKeyDown handlers.
 */
#include <gtest/gtest.h>

#include "PickersFixture.h"
#include "SelectEditFormUnit.h"
#include "SelectFormUnit.h"

// The cases turn on a sum of 102. Below it the gap is shared out: 102 - 30 = 72, 72 / 3 - 1 = 23,
// and 10 becomes 33. From 102 on, d = round((sum - 102) / n - 1): a sum of 130 gives 8.33, so d =
// 8 and 100 - 32 = 68, while 20 stays because it is not above 3d = 24. With four columns summing
// to 180, 3d = 54 separates 60, which shrinks, from 50, which does not. Empty input gives an empty
// result, with no column count to divide by.
TEST(SelectFormWidths, GrowOrShrinkTowardsTheFittedSum) {
    const struct {
        std::vector<int> in, out;
    } cases[] = {
        {{10, 10, 10}, {33, 33, 33}},          // round(72 / 3 - 1) = 23
        {{34, 34, 34}, {38, 38, 38}},          // the sum is 102: d = -1, every width grows by 4
        {{100, 20, 10}, {68, 20, 10}},         // d = 8: only the widest shrinks, by 4d
        {{100, 9}, {92, 7}},                   // d = round(2.5) = 2 (halves to even): 4d and d
        {{60, 50, 40, 30}, {42, 50, 40, 30}},  // d = round(18.5) = 18, halves to even: 60 > 3d loses d
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitSelectColumnWidths(c.in), c.out) << c.in.size();
}

class SelectFormTest : public PickersTest {};

TEST_F(SelectFormTest, KeysAndDoubleClickEndThePick) {
    Exec("INSERT INTO KV_CLIENT_TEXT_FIELD1_TABLE (CLIENT_TEXT_FIELD1) VALUES ('a')");
    auto* form = CreateForm<TSelectForm>(nullptr);
    EXPECT_EQ(form->Caption(), "数据选择窗口");
    EXPECT_TRUE(form->DBGrid->FillEmptyRows());
    form->Query_Select->SetDatabaseName(MainDatabaseName);
    // The condition is false for every row, so the query opens with its column but no record,
    // although the table has one.
    form->Query_Select->SQL().SetText("SELECT CLIENT_TEXT_FIELD1 FROM KV_CLIENT_TEXT_FIELD1_TABLE WHERE 1 = 0");
    form->Query_Select->Open();
    form->Show();
    form->DBGridDblClick(form->DBGrid);
    EXPECT_EQ(form->ModalResult(), mrNone) << "no row: a double click picks nothing";
    // The result set is still empty here, so F3 and Return end with mrOk even without a row,
    // unlike the double click.
    for (auto [key, result] : {std::pair{VK::F3, mrOk}, std::pair{VK::Return, mrOk}, std::pair{VK::F12, mrCancel}}) {
        // Reset for each key, or the mrOk left by F3 would satisfy the check for Return.
        form->SetModalResult(mrNone);
        // The handler gets a copy, so a failure still prints the key that was sent.
        WORD k = key;
        form->OnKeyDown(form, k, 0);
        EXPECT_EQ(form->ModalResult(), result) << key;
    }
    form->Query_Select->Close();
    // Without the condition the row inserted at the start comes back, and the same double click
    // now picks it.
    form->Query_Select->SQL().SetText("SELECT CLIENT_TEXT_FIELD1 FROM KV_CLIENT_TEXT_FIELD1_TABLE");
    form->Query_Select->Open();
    form->SetModalResult(mrNone);
    form->DBGridDblClick(form->DBGrid);
    EXPECT_EQ(form->ModalResult(), mrOk);
    form->Free();
}

TEST_F(SelectFormTest, TheFittedWidthsReachTheColumns) {
    auto* form = CreateForm<TSelectForm>(nullptr);
    form->Query_Select->SetDatabaseName(MainDatabaseName);
    form->Query_Select->SQL().SetText(
        "SELECT CLIENT_TEXT_FIELD1, CREATE_NAME, CREATE_DATE FROM KV_CLIENT_TEXT_FIELD1_TABLE");
    form->Query_Select->Open();
    // Read before Show, which replaces the display widths with the fitted ones.
    std::vector<int> widths;
    for (int i = 0; i < form->Query_Select->FieldCount(); ++i)
        widths.push_back(form->Query_Select->Fields(i)->DisplayWidth());
    const std::vector<int> fitted = FitSelectColumnWidths(widths);
    // If fitting changed nothing, the comparison below would pass even for a form that never
    // applied it.
    ASSERT_NE(fitted, widths);
    form->Show();
    for (int i = 0; i < form->Query_Select->FieldCount(); ++i) {
        TField* field = form->Query_Select->Fields(i);
        EXPECT_EQ(field->DisplayWidth(), fitted[static_cast<size_t>(i)]);
        EXPECT_EQ(form->DBGrid->ColumnOfField(field->FieldName())->Width(), form->DBGrid->DefaultColumnWidth(field))
            << field->FieldName().toStdString();
    }
    form->Free();
}

class SelectEditFormTest : public PickersTest {
protected:
    TSelectEditForm* Open() {
        auto* form = CreateForm<TSelectEditForm>(nullptr);
        // The second argument reappears in the window caption, the label and the duplicate
        // message. The table name ends in a blank, so each test that uses Open runs with such a
        // name.
        form->Setup("CLIENT_TEXT_FIELD1", "客户类别", "KV_CLIENT_TEXT_FIELD1_TABLE ");
        form->Show();
        return form;
    }
    static void Key(TForm* form, WORD key) { form->OnKeyDown(form, key, 0); }
    int Rows() { return Count("SELECT COUNT(*) FROM KV_CLIENT_TEXT_FIELD1_TABLE"); }
};

TEST_F(SelectEditFormTest, AddSaveAndPickAValue) {
    auto* form = Open();
    EXPECT_EQ(form->Caption(), "客户类别数据选择编辑窗口");
    EXPECT_EQ(form->Label1->Caption(), "按回车键进行查找");
    EXPECT_TRUE(form->KVEdit1->Visible());
    Key(form, VK::F3);
    EXPECT_EQ(Boxes.LastText(), "必须选择一个记录") << "OK on an empty list";
    EXPECT_EQ(form->ModalResult(), mrNone);

    Key(form, VK::F5);
    ASSERT_EQ(form->Query->State(), dsInsert);
    EXPECT_EQ(form->Label1->Caption(), "客户类别");
    EXPECT_TRUE(form->KVDBEdit1->Visible());
    EXPECT_FALSE(form->KVDBEdit1->ReadOnly());
    EXPECT_FALSE(form->button_Ok->Enabled());
    form->KVDBEdit1->SetText("桶装");
    // Drops the earlier refusal, so the empty check below covers only what this F3 raises.
    Boxes.Clear();
    Key(form, VK::F3);
    EXPECT_EQ(form->ModalResult(), mrNone) << "F3 while adding does nothing";
    EXPECT_TRUE(Boxes.Shown.empty());
    form->Close();
    EXPECT_EQ(Boxes.LastText(), "必须保存或取消新增、修改的数据");
    EXPECT_TRUE(form->isVisible());

    Key(form, VK::F8);
    EXPECT_EQ(form->Query->State(), dsBrowse);
    // Read from the table, not from the form's query: the save has to reach the database with the
    // creator's name and the fixture's CurrentDateText.
    EXPECT_EQ(Value("SELECT CREATE_NAME || '/' || CREATE_DATE FROM KV_CLIENT_TEXT_FIELD1_TABLE"
                    " WHERE CLIENT_TEXT_FIELD1 = '桶装'"),
              "张三/2024-03-05");
    EXPECT_EQ(form->KVEdit1->Text(), "桶装") << "the search box shows the saved value";
    EXPECT_TRUE(form->button_Ok->Enabled());
    Key(form, VK::F3);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(form->Query->FieldByName("CLIENT_TEXT_FIELD1")->AsString(), "桶装");
    form->Free();
}

TEST_F(SelectEditFormTest, ADuplicateIsRefusedAndAnEditIsStamped) {
    Exec("INSERT INTO KV_CLIENT_TEXT_FIELD1_TABLE (CLIENT_TEXT_FIELD1) VALUES ('甲'), ('乙')");
    auto* form = Open();
    Key(form, VK::F5);
    form->KVDBEdit1->SetText("甲");
    // The refusal leaves the handler as EAbort and keeps the query in dsInsert, so the typed value
    // can still be corrected; F9 then drops it and the two rows remain.
    EXPECT_THROW(Key(form, VK::F8), EAbort);
    EXPECT_EQ(Boxes.LastText(), "客户类别重复");
    EXPECT_EQ(form->Query->State(), dsInsert);
    Key(form, VK::F9);
    EXPECT_EQ(Rows(), 2);

    // F6 edits the current record, so the cursor has to stand on this row first.
    ASSERT_TRUE(form->Query->Locate("CLIENT_TEXT_FIELD1", Variant(QStringLiteral("乙"))));
    Key(form, VK::F6);
    form->KVDBEdit1->SetText("丙");
    Key(form, VK::F8);
    EXPECT_EQ(Value("SELECT EDIT_NAME || '/' || EDIT_DATE FROM KV_CLIENT_TEXT_FIELD1_TABLE"
                    " WHERE CLIENT_TEXT_FIELD1 = '丙'"),
              "张三/2024-03-05");
    // The old value is gone, which shows that the row was changed and not added a second time.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TEXT_FIELD1_TABLE WHERE CLIENT_TEXT_FIELD1 = '乙'"), 0);
    form->Free();
}

TEST_F(SelectEditFormTest, TheValueColumnIsSixtyCharactersWide) {
    auto* form = Open();
    TField* field = form->Query->FieldByName("CLIENT_TEXT_FIELD1");
    EXPECT_EQ(field->DisplayWidth(), 60);
    const int width = form->DBGrid->ColumnOfField("CLIENT_TEXT_FIELD1")->Width();
    EXPECT_EQ(width, form->DBGrid->DefaultColumnWidth(field));
    // A lower bound only, as a column may be wider than the sixty digits it has to hold.
    EXPECT_GE(width, 60 * form->DBGrid->View()->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    form->Free();
}

TEST_F(SelectEditFormTest, SearchFindsQuotesAndAllDataListsEverything) {
    Exec("INSERT INTO KV_CLIENT_TEXT_FIELD1_TABLE (CLIENT_TEXT_FIELD1) VALUES ('o''k'), ('ok'), ('x')");
    auto* form = Open();
    EXPECT_EQ(form->Query->RecordCount(), 3);
    // The stored value is o'k, with no blanks around the quote, so this finds it only if the
    // search text is trimmed.
    form->KVEdit1->SetText(" ' ");
    WORD enter = VK::Return;
    form->KVEdit1->OnKeyDown(form->KVEdit1, enter, 0);
    ASSERT_EQ(form->Query->RecordCount(), 1);
    EXPECT_EQ(form->Query->FieldByName("CLIENT_TEXT_FIELD1")->AsString(), "o'k");
    // The search narrows the form's query and leaves the three rows in the table.
    EXPECT_EQ(Rows(), 3);
    form->button_All->Click();
    EXPECT_EQ(form->Query->RecordCount(), 3);
    Exec("INSERT INTO KV_CLIENT_TEXT_FIELD1_TABLE (CLIENT_TEXT_FIELD1) VALUES ('5%')");
    form->KVEdit1->SetText("%");
    // Set again because the handler received the variable itself and may have changed it.
    enter = VK::Return;
    form->KVEdit1->OnKeyDown(form->KVEdit1, enter, 0);
    // The table now has four rows; a % taken as a wildcard would list them all.
    ASSERT_EQ(form->Query->RecordCount(), 1) << "a typed % matches itself";
    EXPECT_EQ(form->Query->FieldByName("CLIENT_TEXT_FIELD1")->AsString(), "5%");
    form->Free();
}
