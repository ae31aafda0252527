/*
 * Opens the client editor from the list window and checks what its fields, buttons and dialogs do
 * to the dataset and to the stored row. The editor works on the list's own Query, so a test opens
 * the list and, where it needs one, moves to a client or region before it shows the editor. Show
 * returns at once and leaves the window open for the test to drive. A window that runs modally is
 * answered by a handler queued with OnNextModal before the step that opens it. Unsaved changes are
 * read from EditDataSet, saved ones by SQL from the tables.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ClientListFixture.h"
#include "DateFormUnit.h"
#include "EditClientFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVEditUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SetStatusFormUnit.h"
#include "StaffSchemaUnit.h"
#include "ValueListSchemaUnit.h"

namespace {

const QString S = QStringLiteral("String");

// Keeps the one editor a test works with. Open, Select, Locate and Form come from the list fixture
// below it, and a test has to call Open before Show, because Show asks Form to make the editor.
class ClientEditor : public ClientList {
protected:
    void SetUp() override {
        // The schemas are registered before the base SetUp runs, the order ClientsTest keeps too
        // for its own schemas.
        RegisterValueListSchema();
        RegisterStaffSchema();
        ClientList::SetUp();
    }
    void TearDown() override {
        // The editor edits through the list's Query, so it goes before the base takes the rest
        // down. The QPointer is null when no editor was made or it is already gone, and deleting
        // null does nothing.
        delete Editor.data();
        ClientList::TearDown();
    }
    // Replaces the whole field layout, so a field without a row here has no place in the panel.
    // Both callers run it before Open, so that the windows start from the new rows.
    void Layout(const std::vector<TLayoutRow>& rows) {
        Exec("DELETE FROM SYS_CLIENT_FIELD_TABLE");
        for (const TLayoutRow& row : rows)
            Exec(LayoutRowsInsertSql("SYS_CLIENT_FIELD_TABLE", {row}));
    }
    // The editor as the list opens it, shown without its modal loop.
    TEditClientForm* Show(bool add = false, bool edit = false) {
        Editor = Form->MakeClientEditor(add);
        // Set before Show, because the window acts on it while it is being shown: Show(false,
        // true) comes back with the dataset in dsEdit.
        Editor->EditOnShow = edit;
        Editor->Show();
        return Editor;
    }
    // Gives null both for an unknown name and for a component that is no TControl.
    TControl* Control(const char* name) { return dynamic_cast<TControl*>(Editor->FindComponent(name)); }
    QPointer<TEditClientForm> Editor;
};

// ---- the field panel from the layout

struct TPlaced {
    const char* Name;
    // The four columns stand at 63, 264, 465 and 666, 201 apart. An editor 135 wide fills one
    // column, 336 = 135 + 201 fills two, and 738 = 135 + 3 × 201 fills all four. Lines start at
    // Top 10 and follow every 20.
    int Left, Top, Width;  // Width 0: not checked
};
struct TPanelCase {
    const char* Title;
    std::vector<TLayoutRow> Rows;  // empty: the seeded default layout
    std::vector<TPlaced> Editors;
    // Label numbers count from 1 while the Labels array counts from 0, hence the n - 1 in the
    // test: Label22 is Labels[21].
    std::vector<int> HiddenLabels;
    std::vector<std::pair<int, QString>> Captions;
};

class EditorPanel : public ClientEditor, public ::testing::WithParamInterface<TPanelCase> {};

TEST_P(EditorPanel, EditorsStandWhereTheLayoutPutsThem) {
    const TPanelCase& c = GetParam();
    // An empty list has to skip Layout, which would otherwise delete the seeded rows and put
    // nothing in their place.
    if (!c.Rows.empty())
        Layout(c.Rows);
    Open();
    Show();
    for (const TPlaced& p : c.Editors) {
        SCOPED_TRACE(p.Name);
        TControl* e = Control(p.Name);
        // Stops the case here, since the lines below read through the pointer.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Left(), p.Left);
        EXPECT_EQ(e->Top(), p.Top);
        if (p.Width) {
            EXPECT_EQ(e->Width(), p.Width);
        }
        // Editors without a place are parked at Top 1000 rather than hidden, so they must also
        // leave the tab order. A text field can have a plain and a combo editor; the one not in
        // use is parked this way.
        EXPECT_EQ(e->TabStop(), p.Top < 1000) << "an editor out of sight takes no tab stop";
    }
    for (int n : c.HiddenLabels)
        EXPECT_FALSE(Editor->Labels[n - 1]->Visible()) << "Label" << n;
    for (const auto& [n, caption] : c.Captions) {
        EXPECT_TRUE(Editor->Labels[n - 1]->Visible()) << "Label" << n;
        EXPECT_EQ(Editor->Labels[n - 1]->Caption(), caption) << "Label" << n;
    }
}

// The last value of a layout row is its label number, and numbers up to 20 run four to a line.
// Number 6 falls on line (6 - 1) / 4 = 1, column (6 - 1) % 4 = 1, thus Left 264, Top 30. In the
// second case number 7 takes 336 because nothing is shown at 8. In the third, numbers 5 to 8 are
// unused, yet number 9 stays at Top 50 and does not move up to 30.
INSTANTIATE_TEST_SUITE_P(
    Layouts, EditorPanel,
    ::testing::Values(
        TPanelCase{"default",
                   {},
                   {{"KVDBEdit41", 63, 10, 135},
                    {"KVDBEdit5", 264, 10, 336},
                    {"KVDBEdit_CLIENT_RELATION_NAME", 666, 10, 135},
                    {"KVDBEdit_CLIENT_PHONE", 63, 30, 336},
                    {"KVDBComboEdit_CLIENT_EMPLOYEE_NAME", 465, 30, 135},
                    {"KVDBEdit_CLIENT_ADD", 63, 50, 738},
                    {"KVDBEdit_TEXT_NOTE", 63, 70, 738}},
                   {3, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                   {{9, "客户地址"}, {22, "客户备注"}, {1, "客户编号"}, {7, "主管员工"}}},
        TPanelCase{"choice twin out of sight",
                   {{"CLIENT_ID", "编号", S, 20, 13, "T", {}, 1},
                    {"CLIENT_NAME", "名称", S, 50, 30, "T", {}, 2},
                    {"CLIENT_TEXT_FIELD2", "片区", S, 50, 20, "DT", {}, 6},
                    {"CLIENT_TEXT_FIELD3", "楼层", S, 50, 20, "T", {}, 7},
                    {"CLIENT_NUMBER_FIELD1", "押金", "Float", 0, 10, "DT", {}, 8}},
                   {{"KVDBComboEdit_CLIENT_TEXT_FIELD2", 264, 30, 135},
                    {"KVDBEdit_CLIENT_TEXT_FIELD2", 63, 1000, 0},
                    {"KVDBEdit_CLIENT_TEXT_FIELD3", 465, 30, 336},
                    {"KVDBComboEdit_CLIENT_TEXT_FIELD3", 63, 1000, 0},
                    {"KVDBEdit_NUMBER_FIELD1", 63, 1000, 0},
                    {"KVDBEdit_CLIENT_ADD", 63, 1000, 0}},
                   {8, 21, 22},
                   {{6, "片区"}, {7, "楼层"}}},
        TPanelCase{"row 2 empty keeps both lines",
                   {{"CLIENT_ID", "编号", S, 20, 13, "T", {}, 1},
                    {"CLIENT_NAME", "名称", S, 50, 30, "T", {}, 2},
                    {"CLIENT_PHONE", "电话", S, 60, 20, "T", {}, 9},
                    {"CLIENT_TEXT_FIELD1", "一", S, 50, 20, "T", {}, 13},
                    {"CLIENT_DATE_FIELD1", "日期", "Date", 0, 10, "D", {}, 17},
                    {"CLIENT_ADD", "地址", S, 120, 60, "T", {}, 21},
                    {"CLIENT_TEXT_NOTE", "备注", S, 160, 80, "T", {}, 22}},
                   {{"KVDBEdit_CLIENT_PHONE", 63, 50, 738},
                    {"KVDBComboEdit_DATE_FIELD1", 63, 90, 135},
                    {"KVDBEdit_CLIENT_ADD", 63, 110, 738},
                    {"KVDBEdit_TEXT_NOTE", 63, 130, 738}},
                   {5, 6, 7, 8},
                   {{21, "地址"}, {22, "备注"}, {17, "日期"}}}),
    [](const auto& info) {
        QString name = QString::fromUtf8(info.param.Title);
        // GoogleTest accepts only letters, digits and underscores in a case name, so "choice twin
        // out of sight" becomes "choice_twin_out_of_sight".
        name.replace(' ', '_');
        return name.toStdString();
    });

// ---- opening from the list, adding and saving

TEST_F(ClientEditor, TheListsButtonsOpenItOnTheirClientAndAddIntoTheSelectedRegion) {
    Open();
    Select("002");
    // Queued before the click, since the click does not return until the modal window has closed.
    // The handler's last step closes it.
    OnNextModal<TEditClientForm>([this](TEditClientForm* e) {
        EXPECT_EQ(e->Caption(), "客户资料录入编辑窗口");
        EXPECT_EQ(e->EditDataSet, Form->Query);
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse) << "the edit button does not start an edit";
        EXPECT_EQ(e->Label24->Caption(), "西区");
        EXPECT_EQ(e->Panel3->Caption(), "已审核");
        e->button_close->Click();
    });
    Form->button_edit->Click();
    // A handler serves one window, so the add button needs its own.
    OnNextModal<TEditClientForm>([this](TEditClientForm* e) {
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
        EXPECT_EQ(e->EditDataSet->FieldByName("CLIENT_REGION_ID")->AsString(), "002") << "no picker needed";
        EXPECT_EQ(Focused(), e->KVDBEdit41->Widget());
        EXPECT_TRUE(e->Button_Print->Enabled()) << "the region button follows the save button";
        EXPECT_EQ(e->Panel3->Caption(), "未审核");
        EXPECT_EQ(e->Panel3->Color(), clRed);
        // Set through the dataset rather than typed, which leaves the focus and the keyboard out
        // of this part.
        e->EditDataSet->FieldByName("CLIENT_ID")->SetAsString("K009");
        e->EditDataSet->FieldByName("CLIENT_NAME")->SetAsString("孙八");
        e->EditDataSet->FieldByName("CLIENT_PHONE")->SetAsString("555");
        e->button_save->Click();
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse);
        EXPECT_FALSE(e->Button_Print->Enabled());
        e->button_close->Click();
    });
    Form->button_add->Click();
    // The phone was entered as 555 and is stored with a blank on either side. CREATE_NAME is the
    // CurrentUserName given in ClientsTest::SetUp. In SQLite a NULL in any of the joined columns
    // would make the whole value NULL, so the match also shows that each one was filled.
    EXPECT_EQ(Value("SELECT CLIENT_REGION_ID || '/' || CLIENT_PHONE_NEW || '/' || CREATE_NAME || '/' || STATUS "
                    "FROM KV_CLIENT_TABLE WHERE CLIENT_ID = 'K009'"),
              "002/ 555 /张三/未审核");
}

struct TSaveCase {
    const char* Number;
    const char* Name;
    QString Message;
    // Component name of the editor that must hold the focus after the refusal.
    const char* Focus;
};

class EditorSave : public ClientEditor, public ::testing::WithParamInterface<TSaveCase> {};

TEST_P(EditorSave, ARefusedSaveFocusesThisWindowsEditor) {
    const TSaveCase& c = GetParam();
    Open();
    Select("002");
    Show(true);
    Editor->EditDataSet->FieldByName("CLIENT_ID")->SetAsString(c.Number);
    Editor->EditDataSet->FieldByName("CLIENT_NAME")->SetAsString(c.Name);
    // Cleared so that LastText can only come from the save below.
    Boxes.Clear();
    // A refused save may leave the click as EAbort. It is caught here so that the checks after it
    // still run.
    try {
        Editor->button_save->Click();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Boxes.LastText(), c.Message);
    EXPECT_EQ(Editor->EditDataSet->State(), dsInsert);
    EXPECT_EQ(Focused(), Control(c.Focus)->Widget());
    // The two clients that were there before are still the only ones.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE"), 2);
    // Ends the insert, which the refusal left open, before the fixture is taken down.
    Editor->button_cancel->Click();
}

// A number of one blank counts as missing. K009 is free, so that case gets past the number and
// fails on the name; K002 is taken, so the third fails on the duplicate and goes back to the
// number editor.
INSTANTIATE_TEST_SUITE_P(Refusals, EditorSave,
                         ::testing::Values(TSaveCase{" ", "孙八", "必须输入客户编号", "KVDBEdit41"},
                                           TSaveCase{"K009", "", "必须输入客户名称", "KVDBEdit5"},
                                           TSaveCase{"K002", "孙八", "客户编号重复", "KVDBEdit41"}));

TEST_F(ClientEditor, AClientWithoutRegionAsksForOneAtShow) {
    Client("C3", "", "K003", "钱七", "未审核");
    Open();
    ASSERT_TRUE(Locate("C3"));
    // Records that the handler ran. If no picker came up, nothing inside the handler would be
    // executed or checked.
    bool asked = false;
    OnNextModal<TSelectClientRegionForm>([&](TSelectClientRegionForm* picker) {
        asked = true;
        picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, "001"));
        picker->Button_ok->Click();
    });
    Show(false, true);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Editor->RegionCode, "001");
    EXPECT_EQ(Editor->Label24->Caption(), "东区");
    EXPECT_EQ(Editor->EditDataSet->State(), dsEdit);
    // The region button while editing writes the chosen region.
    OnNextModal<TSelectClientRegionForm>([&](TSelectClientRegionForm* picker) {
        picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, "002"));
        picker->Button_ok->Click();
    });
    WORD key = VK::F11;
    // F11 does the work of the region button, so the second picker opens from here.
    Editor->FormKeyDown(Editor, key, 0);
    // The dataset shows the new region's name at once; the code reaches the table with the save
    // below.
    EXPECT_EQ(Editor->EditDataSet->FieldByName("CLIENT_REGION_NAME")->AsString(), "西区");
    Editor->button_save->Click();
    EXPECT_EQ(Value("SELECT CLIENT_REGION_ID FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'C3'"), "002");
}

// ---- value lists and dates on Enter

TEST_F(ClientEditor, EnterOpensTheValueListAndTheDatePickerOnlyWhereItShould) {
    Layout({{"CLIENT_ID", "编号", S, 20, 13, "T", {}, 1},
            {"CLIENT_NAME", "名称", S, 50, 30, "T", {}, 2},
            {"CLIENT_TEXT_FIELD2", "片区", S, 50, 20, "DT", {}, 6},
            {"CLIENT_DATE_FIELD1", "开户", "Date", 0, 10, "D", {}, 7},
            {"CLIENT_DATE_FIELD2", "到期", "Date", 0, 10, "D", {}, 8}});
    // Without a WHERE this fills every client. CLIENT_DATE_FIELD2 is left alone, so the test has
    // one date editor with a value and one without.
    Exec("UPDATE KV_CLIENT_TABLE SET CLIENT_TEXT_FIELD2 = '甲', CLIENT_DATE_FIELD1 = '2024-01-01'");
    Exec("INSERT INTO KV_CLIENT_TEXT_FIELD2_TABLE (CLIENT_TEXT_FIELD2) VALUES ('乙')");
    Open();
    ASSERT_TRUE(Locate("C1"));
    Show();
    TKVDBComboEdit* list = Editor->ChoiceEditor("CLIENT_TEXT_FIELD2");
    TKVDBComboEdit* first = Editor->ChoiceEditor("CLIENT_DATE_FIELD1");
    TKVDBComboEdit* second = Editor->ChoiceEditor("CLIENT_DATE_FIELD2");
    // RaiseSelect returns true when the focus is to stay in the editor and false when Enter may
    // move on.
    EXPECT_FALSE(RaiseSelect(list->Widget())) << "browsing: Enter just moves on";

    Editor->button_edit->Click();
    OnNextModal<TSelectEditForm>([](TSelectEditForm* f) {
        EXPECT_EQ(f->Caption(), "片区数据选择编辑窗口");
        f->button_close->Click();
    });
    EXPECT_TRUE(RaiseSelect(list->Widget())) << "a value already there still opens the list; no choice keeps the focus";
    // First goes to 乙, which differs from the stored 甲, so a choice taken over can be told from no
    // change.
    OnNextModal<TSelectEditForm>([](TSelectEditForm* f) {
        f->Query->First();
        f->button_Ok->Click();
    });
    EXPECT_FALSE(RaiseSelect(list->Widget())) << "a choice moves on";
    EXPECT_EQ(Editor->EditDataSet->FieldByName("CLIENT_TEXT_FIELD2")->AsString(), "乙");

    // No handler is queued at this point, so a date window must not open here; the two date
    // handlers come after it and serve the second editor.
    EXPECT_FALSE(RaiseSelect(first->Widget())) << "a date editor holding a date lets Enter move on";
    OnNextModal<TDateForm>([](TDateForm* f) { f->button_close->Click(); });
    EXPECT_TRUE(RaiseSelect(second->Widget())) << "no pick keeps the focus";
    OnNextModal<TDateForm>([](TDateForm* f) { f->button_ok->Click(); });
    EXPECT_FALSE(RaiseSelect(second->Widget()));
    const QString today = CurrentDateText;  // the edit took the working date afresh
    EXPECT_EQ(Editor->EditDataSet->FieldByName("CLIENT_DATE_FIELD2")->AsString(), today);
    EXPECT_EQ(Editor->EditDataSet->FieldByName("CLIENT_DATE_FIELD1")->AsString(), "2024-01-01");
    Editor->button_save->Click();
    EXPECT_EQ(Value("SELECT CLIENT_TEXT_FIELD2 || '/' || CLIENT_DATE_FIELD2 FROM KV_CLIENT_TABLE WHERE "
                    "CLIENT_RECORD_ID = 'C1'"),
              "乙/" + today);
}

TEST_F(ClientEditor, TheEmployeeButtonTakesTheChosenEmployeeWhileEditing) {
    Exec("INSERT INTO KV_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) VALUES "
         "('G001', 'R1', 'E1', '李四')");
    Open();
    ASSERT_TRUE(Locate("C1"));
    Show();
    // No handler is queued, so a picker opening here would hold the test up.
    Editor->KVDBComboEdit_CLIENT_EMPLOYEE_NAME->ButtonClick();  // browsing: no picker
    Editor->button_edit->Click();
    bool employeeMode = false;
    OnNextModal<TSelectEmployeeForm>([&](TSelectEmployeeForm* p) {
        employeeMode = !p->NodeOnly;
        p->Button_OK->Click();
    });
    // Starts from the opposite value, so employeeMode can become true only if the click itself
    // sets NodeOnly back.
    Editor->EmployeePicker->NodeOnly = true;
    Editor->KVDBComboEdit_CLIENT_EMPLOYEE_NAME->ButtonClick();
    EXPECT_TRUE(employeeMode);
    EXPECT_EQ(Editor->EditDataSet->FieldByName("CLIENT_EMPLOYEE_NAME")->AsString(), "李四");
    Editor->button_cancel->Click();
}

// ---- rights, verification and delete

struct TRightsCase {
    bool Add, Verify;
};

class EditorRights : public ClientEditor, public ::testing::WithParamInterface<TRightsCase> {};

TEST_P(EditorRights, ButtonsFollowTheCallersRights) {
    Open();
    Select("001");
    ASSERT_TRUE(Locate("C1"));
    // Made by hand instead of through Show, because the rights have to be in place before the
    // window is shown.
    Editor = Form->MakeClientEditor(false);
    Editor->Rights = {};
    Editor->Rights.Add = GetParam().Add;
    Editor->Rights.Verify = GetParam().Verify;
    Editor->Show();
    // Edit and delete follow the Add right as well. The casts give the list one element type, as
    // the buttons need not share a class.
    for (TControl* b : {(TControl*)Editor->Button_add, (TControl*)Editor->button_edit, (TControl*)Editor->button_delete})
        EXPECT_EQ(b->Enabled(), GetParam().Add) << b->Name().toStdString();
    EXPECT_EQ(Editor->button_Ok->Enabled(), GetParam().Verify);
    // The region button goes with an edit in progress, and nothing is being edited yet, whatever
    // the rights.
    EXPECT_FALSE(Editor->Button_Print->Enabled());
    WORD key = VK::F11;
    Editor->FormKeyDown(Editor, key, 0);  // no picker opens: the test would stop at it
    key = VK::F5;
    Editor->FormKeyDown(Editor, key, 0);
    // F5 starts a new client under the same right as the add button; with Verify alone the dataset
    // stays in browse.
    EXPECT_EQ(Editor->EditDataSet->State(), GetParam().Add ? dsInsert : dsBrowse);
    if (Editor->EditDataSet->State() != dsBrowse)
        Editor->button_cancel->Click();
}

INSTANTIATE_TEST_SUITE_P(Rights, EditorRights,
                         ::testing::Values(TRightsCase{false, false}, TRightsCase{true, false},
                                           TRightsCase{false, true}));

TEST_F(ClientEditor, VerifyWritesOnlyTheStatusAndTheSameStatusNothing) {
    Open();
    ASSERT_TRUE(Locate("C1"));
    Show();
    // Queues the answer and then clicks, so each call handles one status window. The choice is
    // looked up by its text, not by a fixed position.
    const auto verify = [&](const QString& choice) {
        OnNextModal<TSetStatusForm>([choice](TSetStatusForm* f) {
            f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(choice));
            f->Button_ok->Click();
        });
        Editor->button_Ok->Click();
    };
    Exec("UPDATE KV_CLIENT_TABLE SET CLIENT_NAME = '改名'");  // written elsewhere: only the status columns go
    verify("已审核");
    const QString row = "SELECT STATUS || '/' || VERIFY_NAME || '/' || CLIENT_NAME FROM KV_CLIENT_TABLE WHERE "
                        "CLIENT_RECORD_ID = 'C1'";
    // The editor still holds the old name, so writing the whole row would have put it back over
    // 改名.
    EXPECT_EQ(Value(row), "已审核/张三/改名");
    EXPECT_EQ(Editor->Panel3->Caption(), "已审核");
    EXPECT_EQ(Editor->Panel3->Color(), clBtnFace);
    // Verifying goes through a different update object for a moment. Later saves need the list's
    // UpdateSQL1, so it must be set again afterwards.
    EXPECT_EQ(Editor->EditDataSet->UpdateObject(), Form->UpdateSQL1) << "the row statement is back";
    // Marks the row: a second write would replace X with the current user, 张三.
    Exec("UPDATE KV_CLIENT_TABLE SET VERIFY_NAME = 'X'");
    verify("已审核");
    EXPECT_EQ(Value(row), "已审核/X/改名") << "the same status writes nothing";
}

TEST_F(ClientEditor, DeleteTakesTheAttachmentsAndTheirCopiesWithTheClient) {
    Exec("INSERT INTO KV_CLIENT_MASTER_FILE_TABLE (CLIENT_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) VALUES "
         "('C1', 'A1', 'a.txt')");
    // The copy is named after FILE_RECORD_ID, here A1, not after the title a.txt. It is closed
    // again so that no open handle keeps the file from being removed.
    QFile copy(Home.filePath("DataFile/A1"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.close();
    Open();
    ASSERT_TRUE(Locate("C1"));
    Show();
    // Makes SQLite refuse the client's own delete, so the test can see whether attachment rows and
    // copies outlive a failure.
    Exec("CREATE TRIGGER FAULT BEFORE DELETE ON KV_CLIENT_TABLE BEGIN SELECT RAISE(ABORT, 'fault'); END");
    Boxes.Answers.push_back(true);
    try {
        Editor->button_delete->Click();
    } catch (const EAbort&) {
    }
    Exec("DROP TRIGGER FAULT");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_MASTER_FILE_TABLE"), 1) << "a failed delete keeps the rows";
    EXPECT_TRUE(copy.exists());
    // The planted failure may have been recorded, and ClientsTest::TearDown fails the test on any
    // message left in Errors.
    Errors.messages.clear();
    ASSERT_TRUE(Locate("C1"));
    Boxes.Answers.push_back(true);
    Editor->button_delete->Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'C1'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_MASTER_FILE_TABLE"), 0);
    EXPECT_FALSE(copy.exists());
}

}  // namespace
