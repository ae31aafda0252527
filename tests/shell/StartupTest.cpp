/*
 * Runs the whole program start on an empty installation, with the modal dialogs played by scripts
 * registered before StartProgram. Enrol makes the first start and leaves the main window in Main;
 * Restart ends that program, resets the session globals and starts again on the same data, so it
 * needs Enrol before it. A start that ends early leaves Main null, which the tests check together
 * with the message boxes. The alias configuration, the data folder and the globals are shared by
 * the process, so they are cleaned before and after each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "AppPathsUnit.h"
#include "DataModuleUnit.h"
#include "EnrolFormUnit.h"
#include "KVMainUnit.h"
#include "LogonFormUnit.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "PasswordChangeFormUnit.h"
#include "ProgramUnit.h"
#include "RecordingPresenter.h"
#include "RegistrySettingsUnit.h"
#include "SessionUnit.h"
#include "SetAutoIDFormUnit.h"
#include "SharedState.h"
#include "SingleInstanceUnit.h"
#include "StartupUnit.h"
#include "TemplateStoreUnit.h"

namespace {

// Each test starts on a fresh installation: no alias configuration and no default data folder.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override {
        // The program is ended and the data module deleted before Clean, so the database is no
        // longer in use when its folder is removed.
        if (Main)
            EndProgram(Main);
        delete DM;
        DM = nullptr;
        Clean();
    }
    static void Clean() {
        QFile::remove(Session().ConfigFileName());
        QDir(AppPaths::DefaultDataDirectory()).removeRecursively();
        ResetSharedState();
        WriteSettingString("KVStartPhoneCOM", "0");
    }
    // The first start: the enrolment of 青山水站 and its administrator A01, options confirmed.
    void Enrol() {
        // Both dialogs open inside StartProgram, which does not return until they are closed, so
        // their scripts must be waiting beforehand.
        OnNextModal<TSetAutoIDForm>([](TSetAutoIDForm* f) { f->Button_ok->Click(); });
        OnNextModal<TEnrolForm>([](TEnrolForm* f) {
            f->KVEdit1->SetText("青山水站");
            f->KVEdit8->SetText("010-1");
            f->KVEdit9->SetText("山路1号");
            f->KVEdit4->SetText("A01");
            f->KVEdit5->SetText("王丽");
            f->KVEdit2->SetText("pw");
            f->KVEdit3->SetText("pw");
            f->Button_Ok->Click();
        });
        Main = StartProgram({0});
    }
    // A later start of the program (a new process: the session globals start afresh).
    void Restart(std::function<void(TLogonForm*)> logon) {
        EndProgram(Main);
        // The reset stands in for the new process: without it the user of the last logon would
        // still be set. The files on disk stay, so the enrolled user can log on.
        ResetSharedState();
        OnNextModal<TLogonForm>(std::move(logon));
        Main = StartProgram({0});
    }
    RecordingPresenter Boxes;
    // Null before the first start and after a start that ended without a main window.
    TMainForm* Main = nullptr;
};

TEST_F(StartupTest, EnrolmentThenRestartLogonAndAMenuCommand) {
    Enrol();
    ASSERT_NE(Main, nullptr);
    EXPECT_TRUE(Main->isVisible());
    EXPECT_EQ(Main->Caption(), QStringLiteral("青山水站zezodered"));
    EXPECT_EQ(Main->MainMenu->Items()->Items(0)->Caption(), QStringLiteral("送水管理"));
    EXPECT_EQ(Main->KVStatusBar->Panels(2)->Text(), CallerIdClosedText);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("您的用户名称是：王丽\n\r用户编号是：A01")});
    // The shipped templates are written at the first start, and a missing one at a later start.
    const QString bill = TemplateFilePath(DataDirectory, QStringLiteral("200700000008"));
    const QString sheet = TemplateFilePath(DataDirectory, QStringLiteral("200700000004"));
    EXPECT_TRUE(QFile::exists(bill));
    // The removal succeeds only if the template was there, so it proves the first start wrote it
    // and also prepares the missing file for the restart.
    EXPECT_TRUE(QFile::remove(sheet));

    Boxes.Clear();
    Restart([](TLogonForm* f) {
        // Two wrong passwords stay below the limit, and the third try passes with the name in
        // place of the number and blanks around it. The boxes are therefore two errors and then
        // the backup question, which comes after the logon.
        for (const char* wrong : {"x", "y"}) {
            f->UserIDBox->SetText("A01");
            f->PasswordEdit->SetText(wrong);
            f->ButtonOK->Click();
        }
        f->UserIDBox->SetText(" 王丽 ");
        f->PasswordEdit->SetText("pw");
        f->ButtonOK->Click();
    });
    ASSERT_NE(Main, nullptr);
    EXPECT_TRUE(QFile::exists(sheet));
    EXPECT_EQ(CurrentUserID, QStringLiteral("A01"));
    EXPECT_TRUE(CurrentUserIsAdmin);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{QStringLiteral("错误的用户编号或错误的口令"),
                                                   QStringLiteral("错误的用户编号或错误的口令"),
                                                   QStringLiteral("是否备份数据 ?")}));
    Main->MenuItem("CHANGEPASSWORDMENU")->Click();
    EXPECT_TRUE(Main->OpenWindows["PasswordChangeForm"]);
    EXPECT_EQ(Main->KVMain->OpenWindows().size(), 1u);
    Main->OpenWindows["PasswordChangeForm"]->Close();
    // The closed window leaves the list through a posted event, and no event loop runs here to
    // deliver it.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Main->KVMain->OpenWindows().empty());
}

TEST_F(StartupTest, TheFourthWrongAnswerAndACancelledLogonEndWithoutTheMainWindow) {
    Enrol();
    ASSERT_NE(Main, nullptr);
    Boxes.Clear();
    Restart([](TLogonForm* f) {
        f->UserIDBox->SetText("A01");
        // The password stays empty, so all four clicks fail. Each shows one box, and the fourth
        // shows the final refusal and ends the logon.
        for (int i = 0; i < 4; ++i)
            f->ButtonOK->Click();
    });
    EXPECT_EQ(Main, nullptr);
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("您可能是非法的用户,不能登陆系统"));
    EXPECT_EQ(Boxes.Shown.size(), 4u);  // no backup offered: the main window was never shown
    Boxes.Clear();
    // Cancelling ends the start without a single box.
    Restart([](TLogonForm* f) { f->ButtonCancel->Click(); });
    EXPECT_EQ(Main, nullptr);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(StartupTest, ASecondCopyEndsWithTheRunningMessage) {
    TSingleInstance running;
    // The test itself takes the place of the first copy under the program's title. The object must
    // stay in scope until StartProgram has returned.
    ASSERT_TRUE(running.Acquire(ApplicationTitle, {}));
    Main = StartProgram({0});
    EXPECT_EQ(Main, nullptr);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("程序已经运行")});
}

}  // namespace
