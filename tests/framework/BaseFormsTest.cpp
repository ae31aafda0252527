/*
 * Drives list windows, an analysis window and a page control through key presses, clicks and
 * direct calls, then checks button states, message texts, window messages and the rows of T_LIST.
 * The fixture creates that table before a window exists, and rights are granted before a window is
 * shown. Questions and warnings go through Boxes, where a test queues answers and reads the last
 * text, while Main collects the window messages. A test ends a window by Free or by closing it; a
 * closed window is gone only after the deferred deletes have been delivered.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QPointer>
#include <QTest>

#include "FrameworkFixture.h"
#include "KVAnalyzeFormUnit.h"
#include "KVDFormUnit.h"
#include "KVPageControlUnit.h"
#include "MenusUnit.h"
#include "SharedState.h"
#include "VclTestSupport.h"

namespace {

// A list window over T_LIST in the program 客户资料录入编辑 of 送水管理 (ids 1 and 1).
class TTestListForm : public TKVDForm {
public:
    // With named = false the window has no group and program name. It then gets the add, edit,
    // delete and print buttons without any granted right, so tests that are not about rights need
    // no Grant.
    explicit TTestListForm(TComponent* owner, bool named = true) : TKVDForm(owner), FNamed(named) {}
    void FormCreate(TObject* Sender) override {
        TKVDForm::FormCreate(Sender);
        if (FNamed) {
            GroupName = "送水管理";
            ProgramName = "客户资料录入编辑";
        }
        Query->SetTableName("T_LIST");
        // OLD_ID holds the key as it was before the edit, so a row is still found when its ID
        // itself is changed.
        UpdateSQL1->ModifySQL().SetText("update T_LIST set ID = :ID, NAME = :NAME where ID = :OLD_ID");
        UpdateSQL1->InsertSQL().SetText("insert into T_LIST (ID, NAME) values (:ID, :NAME)");
        UpdateSQL1->DeleteSQL().SetText("delete from T_LIST where ID = :OLD_ID");
        Query->SetRequestLive(true);
    }
    void FormShow(TObject* Sender) override {
        TKVDForm::FormShow(Sender);
        // Rows are read when the window is shown. A row inserted later by Exec appears only after
        // the query is closed and opened again.
        Query->OpenQuery();
    }
    void button_addClick(TObject* Sender) override {
        TKVDForm::button_addClick(Sender);
        // Counted after the base handler returns, so a press that never reaches the handler, or
        // one that ends in an exception, leaves the number as it was.
        ++Adds;
    }
    int Adds = 0;

private:
    bool FNamed;
};

}  // namespace

class ListWindow : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Exec("CREATE TABLE T_LIST (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(20), STATUS VARCHAR(10))");
    }
    // Returns a plain pointer. A test that looks at the window after closing it keeps it in a
    // QPointer, which turns null on deletion.
    TTestListForm* Open(bool named = true) {
        auto* form = CreateForm<TTestListForm>(Main.get(), named);
        form->KVChild->NotTopShow = true;
        form->KVChild->ShowChild(ChildShowMode);
        return form;
    }
    // Calls the key handler directly instead of sending a key event, so neither focus nor a
    // running event loop matters.
    static void Key(TForm* form, WORD key) { form->OnKeyDown(form, key, 0); }
};

TEST_F(ListWindow, FunctionKeysPressOnlyEnabledVisibleButtonsWithHandlers) {
    Exec("INSERT INTO T_LIST VALUES ('1', 'a', '未审核')");
    Grant("U01", 1, 1, {"ADD_RIGHT", "BROWSE_RIGHT"});
    QPointer<TTestListForm> form = Open();
    Key(form, VK::F5);
    EXPECT_EQ(form->Query->State(), dsInsert);
    EXPECT_TRUE(form->Adding);
    Key(form, VK::F5);
    EXPECT_EQ(form->Adds, 1) << "add is disabled while inserting";
    form->Query->FieldByName("ID")->SetAsString("2");
    // F8 saves the typed row "2" beside the existing row "1", which gives the count of 2; the
    // confirmed delete further down brings it back to 1.
    Key(form, VK::F8);
    EXPECT_EQ(form->Query->State(), dsBrowse);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM T_LIST"), "2");
    Key(form, VK::F10);  // no find handler in the base
    Key(form, VK::F11);  // no print right
    form->button_add->SetVisible(false);
    Key(form, VK::F5);
    EXPECT_EQ(form->Adds, 1) << "a hidden button is not pressed";
    // Queued before the key press, because the question is asked and answered inside the F7
    // handler.
    Boxes.Answers.push_back(true);
    Key(form, VK::F7);
    EXPECT_EQ(Boxes.LastText(), "请确认是否删除 ?");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM T_LIST"), "1");
    Key(form, VK::F12);
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete has to
    // be delivered by hand before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "a list window frees itself on close";
}

TEST_F(ListWindow, RightsSwitchTheButtons) {
    // Edit and delete follow ADD_RIGHT, as add does: the second case grants their own columns
    // without ADD_RIGHT and expects all three buttons off. The third case has no names and no
    // rights row, and gets everything but the check right.
    const struct {
        QStringList columns;
        bool named, add, print, check;
    } cases[] = {
        {{"ADD_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"}, true, true, true, true},
        {{"EDIT_RIGHT", "DElETE_RIGHT", "BROWSE_RIGHT"}, true, false, false, false},
        {{}, false, true, false, false},
    };
    for (const auto& c : cases) {
        // Rights of the previous case would otherwise add to those of this one.
        Exec("DELETE FROM SYS_RIGHT_TABLE");
        if (!c.columns.isEmpty()) Grant("U01", 1, 1, c.columns);
        auto* form = Open(c.named);
        for (TToolButton* b : {form->button_add, form->button_edit, form->button_delete})
            EXPECT_EQ(b->Enabled(), c.add) << c.columns.join(",").toStdString() << " " << b->Name().toStdString();
        EXPECT_EQ(form->button_print->Enabled(), c.print);
        EXPECT_EQ(form->DS->RightPrint, c.print);
        EXPECT_EQ(form->DS->RightCheck, c.check);
        // Save and cancel depend on an edit being open, not on rights, so they are off in each
        // case.
        EXPECT_FALSE(form->button_save->Enabled());
        EXPECT_FALSE(form->button_cancel->Enabled());
        form->Free();
    }
}

TEST_F(ListWindow, ClosingIsRefusedWhileEditingAndTheMainWindowHearsOfIt) {
    Grant("U01", 1, 1, {"ADD_RIGHT"});
    QPointer<TTestListForm> form = Open();
    form->KVChild->RestoreTop = 160;
    const LPARAM h = WindowHandle(form.data());
    // Each call takes the messages gathered since the previous call, so an expectation lists just
    // what the steps before it caused. Every message must also carry this window's handle.
    auto names = [&] {
        QStringList out;
        for (const auto& m : Main->Take()) {
            EXPECT_EQ(m.Handle, h);
            out << m.Name;
        }
        return out;
    };
    EXPECT_EQ(names(), QStringList{ShowFormMessageName});
    form->SetTop(160);
    const int restoredTop = form->Top();  // where the stand-in puts a window given Top 160
    // Moves the window away from the restore position. The Top checked after showNormal can then
    // come only from RestoreTop = 160 and not from where the window was minimized.
    form->SetTop(20);
    form->showMinimized();
    EXPECT_EQ(names(), QStringList{HideFormMessageName});
    form->showNormal();
    EXPECT_EQ(names(), QStringList{ShowFormMessageName});
    EXPECT_EQ(form->Top(), restoredTop);

    Key(form, VK::F5);
    Key(form, VK::F12);
    EXPECT_EQ(Boxes.LastText(), "必须先保存或取消新增的数据或修改后的数据");
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(names().isEmpty());
    // F9 cancels the insert, which was the one thing holding the window open, so the next F12
    // closes it.
    Key(form, VK::F9);
    Key(form, VK::F12);
    EXPECT_EQ(names(), QStringList{CloseFormMessageName});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(ListWindow, NavigationTellsTheEnds) {
    auto* form = Open(false);
    form->button_next->Click();
    EXPECT_EQ(Boxes.LastText(), "没有数据记录");
    Exec("INSERT INTO T_LIST VALUES ('1', 'a', NULL)");
    Exec("INSERT INTO T_LIST VALUES ('2', 'b', NULL)");
    // The rows were inserted behind the open query, which has to be reopened to see them.
    form->Query->Close();
    form->Query->OpenQuery();
    Boxes.Shown.clear();
    form->button_Prior->Click();
    EXPECT_EQ(Boxes.LastText(), "已到第一个纪录");
    EXPECT_EQ(form->Query->FieldByName("ID")->AsString(), "1");
    // Goes to row "2" first, so that the next step forward has nowhere to go.
    form->button_Last->Click();
    form->button_next->Click();
    EXPECT_EQ(Boxes.LastText(), "已到最后一个纪录");
    EXPECT_EQ(form->Query->FieldByName("ID")->AsString(), "2");
    form->Free();
}

TEST_F(ListWindow, PreparedQueryTakesTheWorkingMonthAndTheComputersDay) {
    auto* form = CreateForm<TTestListForm>(Main.get(), false);
    // The working date 2020-02-03 gives YearMonth 202002 and is passed on whole as WorkDate. Day
    // ignores it and comes from the computer's clock.
    CurrentDateText = "2020-02-03";
    form->PrepareQuery(form->Query);
    EXPECT_EQ(form->Query->YearMonth, "202002");
    EXPECT_EQ(form->Query->Day, QDate::currentDate().toString("yyyyMMdd"));
    EXPECT_EQ(form->Query->WorkDate, "2020-02-03");
    EXPECT_EQ(form->Query->UserName, "张三");
    EXPECT_EQ(form->Query->DatabaseName(), MainDatabaseName);
    form->Free();
}

TEST_F(ListWindow, AMainMenuGroupStaysLockedUntilTheLastWindowHoldingItIsGone) {
    auto* menu = Add<TMainMenu>(Main.get(), "MainMenu");
    auto* top = Add<TMenuItem>(Main.get(), "N23");
    menu->Items()->Add(top);
    auto* item = Add<TMenuItem>(Main.get(), "N30");
    item->SetTag(100);
    top->Add(item);
    auto open = [&] {
        auto* form = CreateForm<TTestListForm>(Main.get(), false);
        form->MainMenuA = menu;
        form->KVChild->NotTopShow = true;
        form->KVChild->ShowChild(ChildShowMode);
        return form;
    };
    auto* first = open();
    EXPECT_FALSE(item->Enabled());
    auto* second = open();
    first->Close();
    // Makes sure the first window is really destroyed before the item is checked; otherwise the
    // lock could be held by a window that is merely closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(item->Enabled());
    second->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item->Enabled());
}

TEST_F(ListWindow, AnAnalysisWindowPressesF5EvenWhenItsButtonIsHidden) {
    Grant("U01", 2, 5, {"ADD_RIGHT"});
    auto* form = CreateForm<TKVAnalyzeForm>(Main.get());
    form->GroupName = "产品采购管理";
    form->ProgramName = "产品采购单据统计报表";
    int analyses = 0;
    form->button_analyze->OnClick = [&](TObject*) { ++analyses; };
    form->KVChild->NotTopShow = true;
    form->KVChild->ShowChild(ChildShowMode);
    EXPECT_TRUE(form->button_analyze->Enabled());
    EXPECT_FALSE(form->button_print->Enabled());
    // A list window ignores F5 once its add button is hidden; here the handler must still run.
    form->button_analyze->SetVisible(false);
    WORD key = VK::F5;
    form->OnKeyDown(form, key, 0);
    EXPECT_EQ(analyses, 1);
    form->button_next->Click();
    EXPECT_TRUE(Boxes.Shown.empty()) << "no message on an empty analysis";
    form->Free();
}

TEST_F(ListWindow, PageChangesWaitForEditsAndForAMasterRow) {
    auto* form = CreateForm<TTestListForm>(Main.get(), false);
    auto* pages = Add<TKVPageControl>(form, "PageControl1", form->Panel1);
    for (const char* name : {"Sheet1", "Sheet2", "Sheet3"}) Add<TTabSheet>(form, name, nullptr)->SetPageControl(pages);
    int asked = 0;
    pages->OnChanging = [&](TObject*, bool&) { ++asked; };
    // Comes after OnChanging is assigned. That handler is still called, but in this test only
    // once: for the last change, made with a master row present and no edit open.
    pages->HookChanging();
    pages->QyMaster = form->Query;
    pages->DataSource1 = form->DS;
    form->Query->OpenQuery();
    // CheckPageChange answers through this reference, so it is set back to true before each call;
    // a former refusal would otherwise be read as a new one.
    bool allow = true;
    pages->CheckPageChange(pages, allow);
    EXPECT_FALSE(allow);
    EXPECT_EQ(Boxes.LastText(), "没有主档数据记录，不能改变页面");
    // From the page at index 1 the same empty master no longer blocks the change, and the page
    // control's own handler is still not asked.
    pages->SetActivePageIndex(1);
    allow = true;
    pages->CheckPageChange(pages, allow);
    EXPECT_TRUE(allow);
    EXPECT_EQ(asked, 0);
    form->Query->Append();
    allow = true;
    pages->CheckPageChange(pages, allow);
    EXPECT_FALSE(allow);
    EXPECT_EQ(Boxes.LastText(), "必须先保存或取消新增的数据或修改后的数据");
    form->Query->FieldByName("ID")->SetAsString("1");
    // Leaves a master row and no open edit, so both reasons for a refusal are gone.
    form->Query->Post();
    allow = true;
    pages->CheckPageChange(pages, allow);
    EXPECT_TRUE(allow);
    EXPECT_EQ(asked, 1);
    form->Free();
}
