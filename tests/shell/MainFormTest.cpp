/*
 * Drives the main window through its menu items, and the TKVMain object behind it, covering the
 * rights gate, the list of open windows, caller id, and the stored colour and picture. The window
 * reads the company, captions and settings while it is created, so a test writes those before it
 * calls Create; rights are looked up at the click and may be written later. Results are judged
 * mainly by the exact messages gathered in Boxes, so a test clears Boxes before a step whose
 * messages it wants to see alone. The KVMainTest cases use TKVMain without a main window.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "DialogsUnit.h"
#include "KVButtonUnit.h"
#include "KVFindFormUnit.h"
#include "KVMainUnit.h"
#include "MainCommandsTableUnit.h"
#include "MainFormUnit.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "PasswordChangeFormUnit.h"
#include "PhoneBoxUnit.h"
#include "PickServiceUnit.h"
#include "ProgramUnit.h"
#include "RegistrySettingsUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "ShellDatabaseFixture.h"
#include "SingleInstanceUnit.h"
#include "StockEndproductFormUnit.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"

namespace {

TEST(MainFormFolders, TheProgramFolderIsTheTextBeforeTheLastSeparator) {
    // Both kinds of separator count, and the separator itself is dropped: C:\Data gives C: and not
    // C:\. A path without one comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"D:\\Dudud\\Data", "D:\\Dudud"}, {"C:\\Data", "C:"}, {"/home/a/data", "/home/a"}, {"Data", "Data"}};
    for (const auto& [path, parent] : cases)
        EXPECT_EQ(ParentFolderOf(QString::fromUtf8(path)), QString::fromUtf8(parent)) << path;
}

TEST(MainCommandsTable, EveryProgramCommandNamesAShippedProgramOfItsGroup) {
    for (const TProgramCommand& c : ProgramCommands()) {
        // A window key is the object name of its window, which goes without the T of the class:
        // TClientForm has the key ClientForm.
        EXPECT_FALSE(c.WindowKey.startsWith('T')) << c.Item.toStdString();
        // Comparing addresses asks for the table's own entry. It also fails if two commands share
        // an Item, since the search can return just one of them.
        EXPECT_EQ(FindProgramCommand(c.Item), &c);
    }
    EXPECT_EQ(RightsRefusalText("数据修复"), QStringLiteral("您没有在程序\"数据修复\"中的权限"));
}

class MainFormTest : public MainWindowTest {
protected:
    // Sets the fixture's Main, which WindowMenu and the tests go through. Rows and settings that
    // creation reads must be in place before this call.
    TMainForm* Create() {
        Main = CreateForm<TMainForm>(nullptr);
        return Main;
    }
    // Adds a row for user U1 and does not replace an earlier one. The numbers are the COMPOSE_ID
    // of the program group and the PROGRAM_ID within it.
    void Grant(int group, int program, const char* browse) {
        Exec(QStringLiteral("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) "
                            "VALUES ('U1', %1, %2, '%3')")
                 .arg(group)
                 .arg(program)
                 .arg(QString::fromUtf8(browse)));
    }
    // Hands out what has been posted so far, as no event loop runs between the steps of a test.
    void Deliver() { QCoreApplication::sendPostedEvents(); }
    // Found by position, so a menu inserted before it would make the tests look at the wrong one.
    TMenuItem* WindowMenu() { return Main->MainMenu->Items()->Items(6); }
};

TEST_F(MainFormTest, CreationReadsCompanyCaptionsAndStateAndShowNamesTheCompany) {
    Exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, COMPANY_PHONE) "
         "VALUES ('G001', 'G002', '青山水站', '010-1')");
    // A caption is stored for the id alone; the name column is expected to show 员工姓名 without a row
    // written here.
    Exec("INSERT INTO SYS_EMPLOYEE_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME) VALUES ('EMPLOYEE_ID', '工号')");
    Create();
    // The company is already read at this point, but the caption takes its name on Show:
    // 青岚zezodered turns into 青山水站zezodered.
    EXPECT_EQ(Main->Caption(), QStringLiteral("青岚zezodered"));
    EXPECT_EQ(CurrentCompanyName, QStringLiteral("青山水站"));
    EXPECT_EQ(CompanyPhone, QStringLiteral("010-1"));
    EXPECT_EQ(EmployeeIDCaption, QStringLiteral("工号"));
    EXPECT_EQ(EmployeeNameCaption, QStringLiteral("员工姓名"));
    EXPECT_EQ(Main->KVStatusBar->Panels(2)->Text(), CallerIdClosedText);
    EXPECT_TRUE(Main->KVStatusBar->Panels(1)->Text().endsWith(QStringLiteral("日")));
    EXPECT_EQ(Main->FunctionPanel(), 1);
    EXPECT_FALSE(Main->MenuItem("N35")->Visible());
    Main->Show();
    EXPECT_EQ(Main->Caption(), QStringLiteral("青山水站zezodered"));
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("是否备份数据 ?")});
    EXPECT_TRUE(Main->Timer->Enabled());
    Main->KVButton3->Click();
    EXPECT_EQ(Main->FunctionPanel(), 3);
    EXPECT_TRUE(Main->PanelEndProduct->Visible());
    EXPECT_FALSE(Main->PanelSell->Visible());
}

TEST_F(MainFormTest, NoBackupIsOfferedRightAfterEnrolmentAndAMissingCompanyLeavesTheBareCaption) {
    // Has to be set before Show, which otherwise asks about a backup, as the test above expects.
    JustEnrolled = true;
    Create()->Show();
    EXPECT_EQ(Main->Caption(), QStringLiteral("zezodered"));
    EXPECT_TRUE(Boxes.Shown.empty());
}

// Every program command of the menus, the two windows the main window opens by key and every pick
// service one folder offers the others finds its window: none answers that it is not provided.
TEST_F(MainFormTest, EveryMenuCommandAndPickServiceHasItsWindow) {
    Create();
    QStringList keys, reached;
    // Walks submenus to any depth; it is a std::function because a lambda held in auto could not
    // call itself this way. The keys found are opened below, while reached serves the opposite
    // check, that no command of the table is missing from the menus.
    std::function<void(TMenuItem*)> walk = [&](TMenuItem* item) {
        for (int i = 0; i < item->Count(); ++i) {
            if (const TProgramCommand* command = FindProgramCommand(item->Items(i)->Name())) {
                keys << command->WindowKey;
                reached << command->Item;
            }
            walk(item->Items(i));
        }
    };
    walk(Main->MainMenu->Items());
    for (const TProgramCommand& c : ProgramCommands())
        EXPECT_TRUE(reached.contains(c.Item)) << c.Item.toStdString() << " is on no menu";
    keys << QStringLiteral("SetPhoneForm") << IncomingCallWindowKey;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(HasWindowFactory(key));
        QPointer<TForm> window = CreateRegisteredWindow(key, Main);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->objectName(), key);
        // Each window goes before the next is made, so the keys are tried independently of one
        // another.
        delete window.data();
    }
    // Posted events are sent while the instance is still held, so whatever its creation posted is
    // delivered before it is let go. The list below is evaluated in written order, one service
    // after another.
    const auto made = [this](auto instance) {
        QCoreApplication::sendPostedEvents();
        return instance != nullptr;
    };
    const std::pair<QString, bool> services[] = {
        {IClientPicker::ServiceCaption(), made(CreatePickService<IClientPicker>(Main))},
        {ICallerClientList::ServiceCaption(), made(CreatePickService<ICallerClientList>(Main))},
        {IProductPicker::ServiceCaption(), made(CreatePickService<IProductPicker>(Main))},
        {IProductCard::ServiceCaption(), made(CreatePickService<IProductCard>(Main))},
        {IProviderCard::ServiceCaption(), made(CreatePickService<IProviderCard>(Main))},
        {ICostPricePopup::ServiceCaption(), made(CreatePickService<ICostPricePopup>(Main))},
        {ICallerBillList::ServiceCaption(), made(CreatePickService<ICallerBillList>(Main))},
        {IPurchaseLinesPopup::ServiceCaption(), made(CreatePickService<IPurchaseLinesPopup>(Main))},
    };
    for (const auto& [caption, found] : services)
        EXPECT_TRUE(found) << caption.toStdString();
    for (const QString& text : Boxes.Texts())
        EXPECT_FALSE(text.contains(QStringLiteral("尚未提供"))) << text.toStdString();
}

TEST_F(MainFormTest, TheGateRefusesWithoutTheBrowseRightAndReportsWindowsNotBuiltYet) {
    UnregisterWindowFactory("StockProviderSumForm");  // stands for a window not built yet
    Grant(2, 5, "是");  // 产品采购单据统计报表
    Grant(1, 2, "否");  // 送水单据录入编辑
    CurrentUserIsAdmin = true;  // administrators pass only the administrator-only commands
    Create();
    // N13 has a row that says 否 and N73 has no row at all; both are refused in the same way.
    Main->MenuItem("N13")->Click();
    Main->MenuItem("N73")->Click();
    Main->MenuItem("N42")->Click();
    // N42 alone has its right, so it alone gets as far as the search for a window. Rights are
    // checked before the factory is.
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{RightsRefusalText("送水单据录入编辑"),
                                                   RightsRefusalText("客户来电记录管理"),
                                                   NotAvailableText("产品采购单据统计报表")}));
    Boxes.Clear();
    // The same granted command now gives a different message, so the maintenance block is tested
    // before the missing window is noticed.
    Main->KVMain->MaintenanceWindowOpen = true;
    Main->MenuItem("N42")->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{WindowOpeningBlockedText});
}

// A stand-in for the client list, registered by a function of its folder as RegisterClientsWindows
// registers the real one.
class TClientForm : public TForm {
public:
    // The name equals the key it is registered under. The caption ends in 窗口, while the entry in
    // the window menu is expected without that ending.
    explicit TClientForm(TComponent* AOwner) : TForm(AOwner) {
        ++Made;
        SetName("ClientForm");
        SetCaption("客户资料录入编辑窗口");
    }
    // Counts constructions, which tells a window brought forward from a second one made in its
    // place.
    static inline int Made = 0;
};
void RegisterFixtureClientsWindows() {
    RegisterWindowFactory("ClientForm", [](TComponent* Owner) -> TForm* { return CreateForm<TClientForm>(Owner); });
}

TEST_F(MainFormTest, AWindowAFolderRegisteredPassesTheGateAndComesForwardTheSecondTime) {
    struct TUnregister {
        ~TUnregister() { UnregisterWindowFactory("ClientForm"); }
    } unregister;
    // The counter is static and keeps its value between tests in one process.
    TClientForm::Made = 0;
    RegisterFixtureClientsWindows();
    UnregisterWindowFactory("StockProviderSumForm");  // stands for a window not built yet
    Create();
    // Without the right the factory must not even run, hence Made stays at 0.
    Main->MenuItem("N30")->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{RightsRefusalText("客户资料录入编辑")});
    EXPECT_EQ(TClientForm::Made, 0);

    Grant(1, 1, "是");  // 客户资料录入编辑
    Grant(2, 5, "是");  // 产品采购单据统计报表
    Boxes.Clear();
    Main->MenuItem("N30")->Click();
    QPointer<TForm> first = Main->OpenWindows["ClientForm"];
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Owner(), Main);
    ASSERT_EQ(WindowMenu()->Count(), 1);
    EXPECT_EQ(WindowMenu()->Items(0)->Caption(), QStringLiteral("客户资料录入编辑"));
    // The second click has to find the open window: same pointer, Made still 1 and one entry in
    // the list.
    Main->MenuItem("N30")->Click();
    EXPECT_EQ(Main->OpenWindows["ClientForm"], first);
    EXPECT_EQ(TClientForm::Made, 1);
    EXPECT_EQ(Main->KVMain->OpenWindows().size(), 1u);
    Main->MenuItem("N42")->Click();  // a key no folder has registered yet
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{NotAvailableText("产品采购单据统计报表")});
}

TEST_F(MainFormTest, AnOpenWindowIsBroughtForwardAndLeavesTheListWhenItCloses) {
    Create();
    Main->MenuItem("CHANGEPASSWORDMENU")->Click();
    QPointer<TForm> first = Main->OpenWindows["PasswordChangeForm"];
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    ASSERT_EQ(Main->KVMain->OpenWindows().size(), 1u);
    EXPECT_TRUE(WindowMenu()->Visible());
    EXPECT_EQ(WindowMenu()->Caption(), QStringLiteral("打开的窗口"));
    ASSERT_EQ(WindowMenu()->Count(), 1);
    EXPECT_EQ(WindowMenu()->Items(0)->Caption(), QStringLiteral("用户口令修改"));
    WindowMenu()->Items(0)->Click();  // the entry runs the same command
    Main->MenuItem("CHANGEPASSWORDMENU")->Click();
    EXPECT_EQ(Main->OpenWindows["PasswordChangeForm"], first);
    EXPECT_EQ(Main->KVMain->OpenWindows().size(), 1u);
    EXPECT_EQ(WindowMenu()->Count(), 1);
    // the main window refuses to close while the window is open
    Main->Show();
    // Show has just asked about the backup; that message would otherwise stand before the one from
    // Close.
    Boxes.Clear();
    Main->Close();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("请先关闭打开的全部子程序后,才能退出系统")});
    EXPECT_TRUE(Main->isVisible());
    // other administrative commands wait for it
    CurrentUserIsAdmin = true;
    Boxes.Clear();
    // The user is an administrator now, so the refusal comes from the open window and not from the
    // administrator check.
    Main->MenuItem("N19")->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("请先关闭其它的窗口")});
    // Closing takes two rounds. Deliver sends what the close has posted, and the deferred deletion
    // is then requested by type, because a plain sendPostedEvents leaves it waiting when no event
    // loop runs.
    first->Close();
    Deliver();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Main->KVMain->OpenWindows().empty());
    EXPECT_FALSE(WindowMenu()->Visible());
    EXPECT_EQ(WindowMenu()->Caption(), QString());
}

TEST_F(MainFormTest, AWindowGoneWithoutItsMessageIsDroppedAndOpenedAgain) {
    Create();
    Main->MenuItem("CHANGEPASSWORDMENU")->Click();
    // Destroying the window directly skips its close, so the list still holds an entry for it
    // while the QPointer has turned null. The next click must drop that entry and open a new
    // window, leaving one entry and not two.
    delete Main->OpenWindows["PasswordChangeForm"].data();
    Main->MenuItem("CHANGEPASSWORDMENU")->Click();
    ASSERT_TRUE(Main->OpenWindows["PasswordChangeForm"]);
    EXPECT_EQ(Main->KVMain->OpenWindows().size(), 1u);
    EXPECT_EQ(WindowMenu()->Count(), 1);
}

TEST_F(MainFormTest, AdministratorCommandsAndPanelIconsRefuseAsTheySay) {
    Create();
    Main->MenuItem("N19")->Click();
    Main->MenuItem("N54")->Click();
    Main->MenuItem("USERMENU")->Click();
    // With N30 disabled the icon answers that other windows must be closed first. No rights
    // refusal appears for it, so the disabled item is noticed before the gate is asked.
    Main->MenuItem("N30")->SetEnabled(false);
    auto* icon = dynamic_cast<TControl*>(Main->FindComponent("Image6"));
    ASSERT_NE(icon, nullptr);
    // Runs the handler directly with the icon as sender, as a click on it would.
    icon->OnClick(icon);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{QStringLiteral("只有系统管理员才能有设置修改编号方式的权限"),
                                                   QStringLiteral("只有系统管理员才能有恢复数据库的权限"),
                                                   RightsRefusalText("用户管理"),
                                                   QStringLiteral("请先关闭打开的其它窗口")}));
}

TEST_F(MainFormTest, CallerIdStartsAKindZeroBoxForAnEmptyKindAndQueuesTrimmedNumbers) {
    WriteSettingString("KVStartPhoneCOM", "1");
    WriteSettingString("KVPhoneCOM", "");
    Create();
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{QStringLiteral("润普语音盒初始化设备成功"),
                                                   QStringLiteral("已启动来电显示,处于等待来电状态")}));
    EXPECT_TRUE(Main->CallerIdOpen());
    EXPECT_TRUE(QNV_DeviceOpen(0));
    // The number is reported with blanks around it and queued without them. A report of nothing
    // but blanks, as made below, adds nothing, so the queue stays at one.
    SimulatedPhoneLine().Ring(QStringLiteral(" 13800001111 "));
    Deliver();
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"13800001111"});
    EXPECT_EQ(Main->LastCallerNumber, QStringLiteral("13800001111"));
    Main->CallerNumberReported("   ");
    EXPECT_EQ(Main->IncomingNumbers().size(), 1);
    // the tick logs the call through the incoming-call window and shows it
    Boxes.Clear();
    // Calling the tick directly spares the test the wait for the timer. One tick takes the number
    // off the queue, stores it and shows the call window.
    Main->TimerTimer(Main);
    EXPECT_EQ(Value("SELECT PHONE_NUMBER FROM KV_CLIENT_PHONE_TABLE"), "13800001111");
    EXPECT_TRUE(Main->IncomingNumbers().isEmpty());
    ASSERT_TRUE(Main->IncomingCallForm);
    EXPECT_TRUE(Main->IncomingCallForm->Visible());
    // The timer has to be on after the tick, or the next number would stay in the queue.
    EXPECT_TRUE(Main->Timer->Enabled());
}

TEST_F(MainFormTest, AMissingUsbBoxIsReported) {
    WriteSettingString("KVStartPhoneCOM", "1");
    WriteSettingString("KVPhoneCOM", "2");
    // The simulated line is shared, so the box is attached again as soon as Create has met it
    // missing.
    SimulatedPhoneLine().SetAttached(2, false);
    Create();
    SimulatedPhoneLine().SetAttached(2, true);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("没有找到USB录音盒，请插上录音盒连接线")});
    EXPECT_FALSE(Main->CallerIdOpen());
}

// Answers the colour dialog with a chosen colour and the open dialog with a picture path.
struct TChoosingDialogs : ICommonDialogPresenter {
    // Installs itself for its lifetime and puts the previous presenter back at the end, so nested
    // instances must end in reverse order.
    TChoosingDialogs() { Previous = SetCommonDialogPresenter(this); }
    ~TChoosingDialogs() override { SetCommonDialogPresenter(Previous); }
    // The type of the dialog decides what is filled in; returning true reports it as confirmed.
    // Picture may change between calls, as it is read when the dialog is presented.
    bool Present(TCommonDialog& Dialog) override {
        if (auto* colour = dynamic_cast<TColorDialog*>(&Dialog))
            colour->SetColor(0x00336699);
        if (auto* open = dynamic_cast<TOpenDialog*>(&Dialog))
            open->SetFileName(Picture);
        return true;
    }
    ICommonDialogPresenter* Previous;
    QString Picture;
};

TEST_F(MainFormTest, TheHiddenColourAndPictureCommandsStoreWhatTheMainWindowReadsAtCreation) {
    TChoosingDialogs dialogs;
    dialogs.Picture = DataFolder + QStringLiteral("/missing.jpg");
    Create();
    Main->MenuItem("N44")->Click();
    EXPECT_EQ(Main->Panel1->Color(), 0x00336699);
    QString stored;
    ReadSettingString("KVCheageColor", stored);
    // The setting holds the colour as decimal text: 0x00336699 is stored as 3368601.
    EXPECT_EQ(stored, QString::number(0x00336699));
    EXPECT_TRUE(Boxes.LastText().startsWith(QStringLiteral("如果有主窗口图像，只有在\"改变主窗口图像\"")));
    // Starts with a text so that the clearing shows: a chosen file that does not exist must empty
    // the variable and not leave the old path in it.
    QString picture = "x";
    Main->KVMain->ChooseBackgroundImage(picture);
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("图像文件不存在"));
    EXPECT_EQ(picture, QString());
    QImage(4, 4, QImage::Format_RGB32).save(DataFolder + QStringLiteral("/b.jpg"));
    dialogs.Picture = DataFolder + QStringLiteral("/b.jpg");
    Main->KVMain->ChooseBackgroundImage(picture);
    EXPECT_EQ(picture, dialogs.Picture);
    // A new main window has to pick up the colour and picture from the settings alone. Main is set
    // to null so that it does not dangle until Create assigns it.
    delete Main;
    Main = nullptr;
    Create();
    EXPECT_EQ(Main->Panel1->Color(), 0x00336699);
    EXPECT_FALSE(Main->Image1->Picture().isNull());
    Main->KVMain->ClearBackgroundImage();
    Main->KVMain->GetBackgroundImage(picture);
    EXPECT_EQ(picture, QString());
    WriteSettingString("KVCheageColor", "");
}

class KVMainTest : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        // The object is made without a form, so the test names the database itself before any
        // right is looked up. SetUp can do this because fixture members are constructed before it
        // runs.
        Main.DataBaseName = MainDatabaseName;
        // U1 has one program allowed and one refused. The doubled quote stores the user id O'1.
        Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) VALUES "
             "('U1', 1, 1, '是'), ('U1', 1, 2, '否'), ('O''1', 1, 1, '是')");
    }
    TKVMain Main{nullptr};
};

TEST_F(KVMainTest, TheBrowseRightOfTheUsersRowDecides) {
    struct Case {
        const char *Group, *Program, *User;
        bool Right;
        const char* Message;
    };
    // A row with 否, a program without a row and a user without a row are all refused silently. A
    // message comes up when the group or the program itself is unknown, and it repeats the name
    // with its quote intact.
    const Case cases[] = {
        {"送水管理", "客户资料录入编辑", "U1", true, ""},
        {"送水管理", "送水单据录入编辑", "U1", false, ""},
        {"送水管理", "客户来电记录管理", "U1", false, ""},
        {"送水管理", "客户资料录入编辑", "U2", false, ""},
        {"送水管理", "客户资料录入编辑", "O'1", true, ""},
        {"送水管理", "客户资料录入编辑", "U1' OR '1'='1", false, ""},
        {"送水'管理", "客户资料录入编辑", "U1", false, "送水'管理程序组找不到"},
        {"送水管理", "客户'资料", "U1", false, "客户'资料程序找不到"},
    };
    for (const Case& c : cases) {
        // Without this, the message of one case would still be the last text in the next.
        Boxes.Clear();
        EXPECT_EQ(Main.HasProgramRight(QString::fromUtf8(c.Group), QString::fromUtf8(c.Program), QString::fromUtf8(c.User)),
                  c.Right)
            << c.Program << " " << c.User;
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(c.Message));
    }
}

TEST_F(KVMainTest, ASecondCopyIsToldTheProgramRunsAndTheFirstComesForward) {
    TSingleInstance running;
    int broughtForward = 0;
    // Plays the first copy within this process; the callback counts how often it is asked to come
    // forward.
    ASSERT_TRUE(running.Acquire(QStringLiteral("zz-title"), [&] { ++broughtForward; }));
    Main.CheckSingleInstance(QStringLiteral("zz-title"));
    EXPECT_TRUE(Main.Terminated());
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("程序已经运行")});
    // The request reaches the first copy through the event loop, so the test waits up to five
    // seconds for it.
    QTRY_COMPARE_WITH_TIMEOUT(broughtForward, 1, 5000);
    // Once the title is released, a later copy may take it and is not terminated.
    running.Release();
    TKVMain next(nullptr);
    next.CheckSingleInstance(QStringLiteral("zz-title"));
    EXPECT_FALSE(next.Terminated());
}

TEST_F(KVMainTest, ASecondMainObjectOnOneWindowIsRefused) {
    TForm* form = CreateForm<TForm>(nullptr);
    // This one is owned by the form and goes with it at Free. The second throws while being
    // constructed, so there is nothing of it to free.
    new TKVMain(form);
    EXPECT_THROW(TKVMain{form}, EInvalidOperation);
    form->Free();
}

}  // namespace

// The product type and unit windows open from their menu commands.
TEST_F(MainFormTest, ProductTypeAndUnitCommandsOpenTheirWindows) {
    const struct {
        const char* Item;
        const char* Program;
        const char* Key;
        const char* Caption;
    } cases[] = {
        {"N14", "产品类别资料录入编辑", "EndproductTypeForm", "产品类别资料录入编辑窗口"},
        {"N24", "产品单位资料录入编辑", "EndproductUnitForm", "产品单位资料录入编辑窗口"},
    };
    // Ids are looked up by name here, the program within its group, so the test does not depend on
    // how the tables are numbered.
    const QString group = SqlValueText("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = '基本数据录入编辑'");
    Create();
    for (const auto& c : cases) {
        const QString program = SqlValueText(QStringLiteral("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = "
                                                            "'%1' AND COMPOSE_ID = %2")
                                                 .arg(QString::fromUtf8(c.Program), group));
        // The right is added after the main window exists and still counts, because the gate reads
        // the table at the click.
        Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT, ADD_RIGHT) VALUES ('U1', " +
             group + ", " + program + ", '是', '是')");
        Main->MenuItem(QLatin1String(c.Item))->Click();
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
        QPointer<TForm> form = Main->OpenWindows[QLatin1String(c.Key)];
        ASSERT_TRUE(form) << c.Key;
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->objectName(), c.Key);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.Caption));
    }
}

TEST_F(MainFormTest, ThePurchaseBillCommandOpensTheBillListAndItsAddOpensTheEntryWindow) {
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT, ADD_RIGHT) "
         "VALUES ('U1', 2, 2, '是', '是')");  // 产品采购单据管理
    Create();
    // Has to be set before the click: the list opens with a find dialog, and the click does not
    // return until that is answered.
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Main->MenuItem("N36")->Click();
    // The cast gives null both when no window was opened and when it is of another class, so one
    // assertion covers both; the last message tells why.
    auto* list = dynamic_cast<TStockEndproductForm*>(Main->OpenWindows["StockEndproductForm"].data());
    ASSERT_TRUE(list) << Boxes.LastText().toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("产品采购单据管理窗口"));
    EXPECT_TRUE(list->Query->Active());
    bool shown = false;
    // The checks inside run only if the entry window really opens, which is why shown is tested
    // afterwards. Setting mrCancel ends the window, so that the click on the add button can
    // return.
    OnNextModal<TSelectStockEndproductDetailForm>([&](TSelectStockEndproductDetailForm* entry) {
        shown = true;
        EXPECT_EQ(entry->Caption(), QStringLiteral("产品采购单据录入编辑窗口"));
        // The entry window works on the list's own query and not on a copy of it.
        EXPECT_EQ(entry->MasterDataSet, list->Query);
        entry->SetModalResult(mrCancel);
    });
    ASSERT_TRUE(list->button_add->Enabled());
    list->button_add->Click();
    EXPECT_TRUE(shown);
    // The add button must be usable again after the entry window was cancelled.
    EXPECT_TRUE(list->button_add->Enabled());
}
