#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "AppPathsUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "ProgramUnit.h"
#include "RecordingPresenter.h"
#include "SessionUnit.h"
#include "SharedState.h"

// One program start per test process: the first start creates alias, folder and database.
TEST(Program, FirstStartCreatesAliasDatabaseAndMainWindow) {
    RecordingPresenter boxes;
    auto window = StartMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("青岚zezodered"));
    EXPECT_TRUE(Session().IsAlias("ZADevizLink"));
    EXPECT_EQ(QDir(Session().GetAliasPath("ZADevizLink")), QDir(AppPaths::DefaultDataDirectory()));
    EXPECT_TRUE(DM->MainDatabase->TableExists("SYS_ID_TABLE"));
    DM->MainDatabase->SetConnected(false);
    const QStringList files = QDir(AppPaths::DefaultDataDirectory()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 1) << files.join(",").toStdString();
    window.reset();
    delete DM;
}

TEST(Program, MissingAliasShowsTheTextAndNoMainWindow) {
    RecordingPresenter boxes;
    { auto first = StartMainWindow(); }  // the installation exists
    delete DM;
    Session().DeleteAlias("ZADevizLink");
    auto window = StartMainWindow();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(DatabaseMissing);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, MissingAliasText);
    EXPECT_TRUE(MissingAliasText.contains(QStringLiteral("恢复数据")));
    EXPECT_EQ(MissingAliasText.count(QStringLiteral("\n\r")), 1);
    QString path = "x";
    GetAliasPath("ZADevizLink", path);
    EXPECT_EQ(path, QString());
}

#include <QPushButton>
#include <QTest>

#include "ApplicationUnit.h"

// An exception thrown in a handler reaches the system's handler once; the silent abort reaches nothing.
TEST(Program, HandlerExceptionsReachTheGlobalHandler) {
    InstallExceptionHandler();
    RecordingPresenter boxes;
    EXPECT_FALSE(Guarded(nullptr, [] { throw EConvertError("'2009/13/01' is not a valid date"); }));
    EXPECT_FALSE(Guarded(nullptr, [] { Abort(); }));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{QStringLiteral("请按格式YYYY-MM-DD 输入日期")});
    Application->OnException = nullptr;
}
