/*
 * Drives the client list window the way a user would, then checks the outcome in the window and,
 * with direct SQL, in the tables behind it. Open loads the window, Select moves the region tree,
 * and Locate puts the list on a client before a button acts on it. A button that opens a dialog
 * runs it modally, so its handler has to be queued with OnNextModal before the click, and a yes/no
 * question takes its answer from Boxes.Answers. Several tests change the database behind the open
 * window to tell a fresh read or write apart from what the list already holds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ClientFieldLayoutUnit.h"
#include "ClientFormUnit.h"
#include "ClientListFixture.h"
#include "KVGridLayoutSchemaUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "KVExcelUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetClientFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "WindowFactoryUnit.h"
#include "ClientsWindowsUnit.h"

namespace {

TEST_F(ClientList, OpensFromItsKeySeedsTheLayoutOnceAndAsksTheOrder) {
    RegisterClientsWindows();
    // The table has to be empty here, otherwise the rows counted after Open could not be put down
    // to the opening.
    ASSERT_EQ(Count("SELECT COUNT(*) FROM SYS_CLIENT_FIELD_TABLE"), 0);
    Open();
    const int rows = Count("SELECT COUNT(*) FROM SYS_CLIENT_FIELD_TABLE");
    EXPECT_GT(rows, 0);
    EXPECT_EQ(Form->Caption(), "客户资料录入编辑窗口");
    EXPECT_EQ(Form->objectName(), "ClientForm");
    for (const char* name : {"KVTreeView", "DBGrid1", "SpeedButton5", "SpeedButton7", "Query", "PopupMenu1"})
        EXPECT_NE(Form->FindComponent(name), nullptr) << name;
    // Opening asks for the sort order exactly once; the region test below relies on the same count
    // to show that a tree change does not ask again.
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Caption, "排序方式选择");
    EXPECT_EQ(Listed().size(), 2);
    EXPECT_EQ(Form->button_save->Caption(), "批处理");
    EXPECT_EQ(Form->button_cancel->Caption(), "移动");
    EXPECT_FALSE(Form->Button_Other->Visible()) << "the designer is for administrators";
    EXPECT_EQ(Form->KVTreeView->PopupMenu(), nullptr) << "no region add right, no tree menu";
    // The first window is gone before the second is made through the registry, which needs the
    // earlier RegisterClientsWindows call. The second opening finds the layout rows in place and
    // must leave their number unchanged.
    delete Form.data();
    TForm* again = CreateRegisteredWindow(QStringLiteral("ClientForm"), Main.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_CLIENT_FIELD_TABLE"), rows) << "seeded once";
    delete again;
}

TEST_F(ClientList, RegionsFilterAndTheSameRegionIsNotReadAgain) {
    Open();
    Select("001");
    // C1 is stored under region 001001, so choosing 001 finds it only because the filter takes in
    // the regions below the chosen one.
    EXPECT_EQ(Listed(), QStringList({"C1"})) << "a region lists its subregions' clients";
    Select("002");
    EXPECT_EQ(Listed(), QStringList({"C2"}));
    // C3 goes straight into the table after region 002 was listed, so it can show up only if the
    // list reads the database again.
    Client("C3", "002", "K003", "钱七", "未审核");
    // The handler is called directly with the node that is already selected, so the test does not
    // depend on the tree reporting a change.
    Form->KVTreeViewChange(Form->KVTreeView, Form->KVTreeView->Selected());
    EXPECT_EQ(Listed(), QStringList({"C2"})) << "the same region is not read again";
    Select("G001");
    // C1, C2 and C3 are all below G001. The third one proves that C3 was stored and that a
    // different region does cause a new read.
    EXPECT_EQ(Listed().size(), 3);
    EXPECT_EQ(Choices.Asked.size(), 1u) << "a tree change keeps the chosen order";
}

TEST_F(ClientList, EditorButtonsAdviseWithoutARegionBelowTheRoot) {
    Open();
    Form->button_add->Click();
    EXPECT_EQ(Boxes.LastText(), "必须选择一个客户区域节点");
    delete Form.data();
    // The regions are removed while no window exists, so the next Open starts with no region at
    // all. This is a different case from the one above, where regions exist but none below the
    // root is chosen.
    Exec("DELETE FROM KV_CLIENT_REGION_TABLE");
    Open();
    Boxes.Clear();
    Form->button_add->Click();
    Form->button_edit->Click();
    Form->DBGrid1DblClick(Form->DBGrid1);
    // Add, edit and double click each have their own wording, and the vector follows the order of
    // the three calls. Clearing the boxes first keeps out whatever Open showed.
    EXPECT_EQ(Boxes.Texts(),
              (std::vector<QString>{"必须先关闭这个窗口，然后打开“客户区域录入编辑”窗口输入客户区域资料",
                                    "必须先在“客户区域录入编辑”按钮下打开“客户区域录入编辑”窗口输入客户区域资料",
                                    "必须先在“基本数据录入编辑”菜单下打开“客户区域录入编辑”窗口输入客户区域资料"}));
}

TEST_F(ClientList, VerifyBothWaysAndTheSameStatusWritesNothing) {
    Open();
    const auto verify = [&](const QString& id, const QString& choice) {
        // A failed assertion inside a lambda leaves only the lambda, so the test would carry on
        // with the value checks after it.
        ASSERT_TRUE(Locate(id));
        OnNextModal<TSetStatusForm>([choice](TSetStatusForm* f) {
            f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(choice));
            f->Button_ok->Click();
        });
        Form->button_check->Click();
    };
    // The text ends at the equals sign, and each use appends a quoted id. IFNULL is needed because
    // joining a NULL name with || would make the whole result NULL.
    const QString status = "SELECT STATUS || '/' || IFNULL(VERIFY_NAME, '') FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = ";
    verify("C1", "已审核");
    EXPECT_EQ(Value(status + "'C1'"), "已审核/张三");
    verify("C2", "未审核");
    EXPECT_EQ(Value(status + "'C2'"), "未审核/张三");
    // The marker X is written behind the window. If choosing the same status still saved the
    // record, the verifier's name would replace it.
    Exec("UPDATE KV_CLIENT_TABLE SET VERIFY_NAME = 'X' WHERE CLIENT_RECORD_ID = 'C2'");
    verify("C2", "未审核");
    EXPECT_EQ(Value(status + "'C2'"), "未审核/X") << "the same status stores nothing";
}

TEST_F(ClientList, MoveRefusesVerifiedClientsAndMovesAnother) {
    Open();
    // C2 is verified, so the press ends in a message box and no picker handler is queued for it.
    ASSERT_TRUE(Locate("C2"));
    Form->button_cancel->Click();
    EXPECT_EQ(Boxes.LastText(), "只有客户状态是“未审核”客户记录才能被移动");
    ASSERT_TRUE(Locate("C1"));
    OnNextModal<TSelectClientRegionForm>([](TSelectClientRegionForm* picker) {
        picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, "002"));
        picker->Button_ok->Click();
    });
    Form->button_cancel->Click();
    EXPECT_EQ(Value("SELECT CLIENT_REGION_ID FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'C1'"), "002");
    // Besides the stored code, the list's current row must show the new region's name.
    EXPECT_EQ(Form->Query->FieldByName("CLIENT_REGION_NAME")->AsString(), "西区");
}

TEST_F(ClientList, AMoveTheStoreRefusesLeavesTheListBrowsing) {
    Open();
    ASSERT_TRUE(Locate("C1"));
    // The row disappears while the list still shows it, so the move's update has no row left to
    // change.
    Exec("DELETE FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'C1'");
    OnNextModal<TSelectClientRegionForm>([](TSelectClientRegionForm* picker) {
        picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, "002"));
        picker->Button_ok->Click();
    });
    Boxes.Clear();
    Form->button_cancel->Click();
    EXPECT_FALSE(Boxes.Texts().empty()) << "the user is told";
    EXPECT_EQ(Form->Query->State(), dsBrowse);
    // The region code has to return to C1's old value. A list in browse state that still showed
    // 002 would display a move that was never stored.
    EXPECT_EQ(Form->Query->FieldByName("CLIENT_REGION_ID")->AsString(), "001001");
}

TEST_F(ClientList, EverySaveFillsThePhoneSearchColumn) {
    Open();
    ASSERT_TRUE(Locate("C1"));
    // The record is edited through the query itself and not through an editor window, so the
    // search column has to be filled by the save and not by a form. The stored text is the phone
    // with one space before and one after it.
    Form->Query->EditRecord();
    Form->Query->FieldByName("CLIENT_PHONE")->SetAsString("8801 139001");
    Form->Query->SaveRecord();
    EXPECT_EQ(Value("SELECT CLIENT_PHONE_NEW FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'C1'"), " 8801 139001 ");
}

TEST_F(ClientList, ADeleteThatFailsAnywhereChangesNothing) {
    // The names match the record ids inserted below, and each gets a one-byte file in DataFile, so
    // the test can compare table rows with files on disk.
    const QString files[] = {"A1", "A2", "B1"};
    Exec("INSERT INTO KV_CLIENT_MASTER_FILE_TABLE (CLIENT_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) VALUES "
         "('C1', 'A1', 'a.txt'), ('C1', 'A2', 'b.txt')");
    Exec("INSERT INTO KV_CLIENT_MASTER_PICTURE_TABLE (CLIENT_RECORD_ID, PICTURE_RECORD_ID, PICTURE_TITLE_NAME) "
         "VALUES ('C1', 'B1', 'p.jpg')");
    for (const QString& f : files) {
        QFile copy(Home.filePath("DataFile/" + f));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("x");
    }
    // Gives the counts as clients/files/pictures, so the starting state reads 2/2/1.
    const auto rows = [&] {
        return Value("SELECT (SELECT COUNT(*) FROM KV_CLIENT_TABLE) || '/' || (SELECT COUNT(*) FROM "
                     "KV_CLIENT_MASTER_FILE_TABLE) || '/' || (SELECT COUNT(*) FROM KV_CLIENT_MASTER_PICTURE_TABLE)");
    };
    const auto copies = [&] { return QDir(Home.filePath("DataFile")).entryList(QDir::Files).size(); };
    Open();
    // Each round lets a different table refuse its delete. Whichever one fails, the rows of the
    // other two and the three files must still be there, so no file may be removed before all row
    // deletes have succeeded.
    for (const char* table : {"KV_CLIENT_TABLE", "KV_CLIENT_MASTER_FILE_TABLE", "KV_CLIENT_MASTER_PICTURE_TABLE"}) {
        SCOPED_TRACE(table);
        Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'fault'); END")
                 .arg(table));
        ASSERT_TRUE(Locate("C1"));
        Boxes.Clear();
        Boxes.Answers.push_back(true);
        Press(Form->button_delete);
        // The trigger is dropped before the checks because the next round creates one with the
        // same name.
        Exec("DROP TRIGGER FAULT");
        EXPECT_EQ(rows(), "2/2/1");
        EXPECT_EQ(copies(), 3);
        // One box is the question answered with yes, so a second one is needed to report the
        // failure.
        EXPECT_GE(Boxes.Shown.size(), 2u) << "the failure is shown";
        Errors.messages.clear();
        // Closing the query and clearing the remembered region code makes the load start afresh
        // for the next round; the window otherwise skips a region it has already read.
        Form->Query->CloseQuery();
        Form->LoadedRegionCode.clear();
        Form->LoadClientList();
    }
    ASSERT_TRUE(Locate("C1"));
    Boxes.Answers.push_back(true);
    Press(Form->button_delete);
    // With no trigger left, the same press removes C1, its two file rows, its picture row and all
    // three copies.
    EXPECT_EQ(rows(), "1/0/0");
    EXPECT_EQ(copies(), 0);
    ASSERT_TRUE(Locate("C2"));
    Boxes.Answers.push_back(true);
    Press(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE"), 1) << "the status lock keeps a verified client";
}

}  // namespace

namespace {

TEST_F(ClientList, TheDesignerRebuildsAndThePrintButtonGivesTheChooserItsInputs) {
    // Set before Open, since the designer button's visibility is checked on the freshly opened
    // window; without the flag it stays hidden, as the first test shows.
    CurrentUserIsAdmin = true;
    Open();
    EXPECT_TRUE(Form->Button_Other->Visible());
    OnNextModal<TSetClientFieldForm>([](TSetClientFieldForm* designer) {
        EXPECT_EQ(designer->Caption(), "客户资料字段设置窗口");
        designer->SetModalResult(mrCancel);
    });
    Form->Button_Other->Click();
    // The chooser's values are checked inside the handler, while the dialog is running. Cancelling
    // ends it without going on to print.
    OnNextModal<TSelectPrintTableForm>([this](TSelectPrintTableForm* chooser) {
        EXPECT_EQ(chooser->PrintIndex, "ClientFormMaster");
        EXPECT_EQ(chooser->DataSetBinding1, "M,ClientForm.Query");
        EXPECT_EQ(chooser->TemplateKind, 1);
        EXPECT_TRUE(chooser->ExcelEnabled());
        EXPECT_EQ(chooser->ExcelFields.size(), Form->Arrays.Print.size());
        EXPECT_EQ(chooser->KVExcel->ReportName, "客户资料");
        chooser->SetModalResult(mrCancel);
    });
    Form->button_print->Click();
    // The list has to stay open after both dialogs, the designer and the print chooser.
    EXPECT_TRUE(Form->Query->GetActive());
}

}  // namespace
