/*
 * Damages a small database in controlled ways and checks the table rebuild, the repair window, the
 * copy made before a repair and the command that opens the window. The fixture's KV_A_TABLE with
 * its name index is the table that can be repaired, and KV_B_TABLE is the one that cannot.
 * RebuildDatabaseTables collects failures as text lines, and the window shows either a success
 * message or those lines in an error dialog.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "DataRebuildFormUnit.h"
#include "DatabaseUnit.h"
#include "ErrorMsgFormUnit.h"
#include "ModalDriver.h"
#include "OutsideWriter.h"
#include "SessionUnit.h"
#include "ShellDatabaseFixture.h"
#include "SharedState.h"

namespace {

class RepairTest : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        Exec("CREATE TABLE KV_A_TABLE (A_ID VARCHAR(10) NOT NULL PRIMARY KEY, A_NAME VARCHAR(20));"
             "CREATE INDEX KV_A_NAME ON KV_A_TABLE (A_NAME);"
             "INSERT INTO KV_A_TABLE VALUES ('1', '甲'), ('2', '乙')");
    }
    // The index's entries no longer match what it claims to index.
    void DamageIndex() {
        // Writable_schema allows the stored statement to be edited without touching the index
        // itself. Its entries still hold the names 甲 and 乙, while the schema now says it indexes
        // A_ID.
        Exec("PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='CREATE INDEX KV_A_NAME ON KV_A_TABLE (A_ID)' "
             "WHERE name='KV_A_NAME'; PRAGMA writable_schema=OFF");
        // SQLite keeps the parsed schema in memory, so the edited statement counts only after the
        // database is opened again.
        DM->MainDatabase->Close();
        DM->MainDatabase->Open();
    }
    // A table whose rows its own statement refuses, so it cannot be rebuilt.
    void AddUnrebuildableTable() {
        // The CHECK is suspended just long enough to store 'x'. Once it is back on, copying that
        // row into a new table with the same statement is refused.
        Exec("CREATE TABLE KV_B_TABLE (B_ID VARCHAR(10) CHECK (B_ID <> 'x')); PRAGMA ignore_check_constraints=ON;"
             "INSERT INTO KV_B_TABLE VALUES ('x'); PRAGMA ignore_check_constraints=OFF");
    }
};

TEST_F(RepairTest, DamagedIndexIsRebuiltAndTheDatabasePassesItsCheck) {
    DamageIndex();
    // Makes sure the damage took hold; otherwise the "ok" at the end would say nothing about the
    // repair.
    ASSERT_NE(Value("PRAGMA integrity_check"), "ok");
    TBDEUtil util;
    QStringList lines;
    std::vector<int> progress;
    RebuildDatabaseTables(*DM->MainDatabase, util, lines, [&](int i) { progress.push_back(i); });
    EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
    QStringList tables;
    DM->MainDatabase->GetTableNames(tables);
    // Progress is reported once for each table with a zero-based index, so the last value is one
    // below the number of tables.
    ASSERT_EQ(progress.size(), static_cast<size_t>(tables.size()));
    EXPECT_EQ(progress.back(), tables.size() - 1);
    EXPECT_EQ(Value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Value("SELECT group_concat(A_ID || A_NAME) FROM KV_A_TABLE"), "1甲,2乙");
}

TEST_F(RepairTest, WindowSaysDoneOnlyWhenEveryTableWasRepaired) {
    auto* form = CreateForm<TDataRebuildForm>(nullptr);
    form->Show();
    EXPECT_FALSE(form->PBProgressBar->Visible());
    EXPECT_TRUE(form->Label1->Visible());
    DamageIndex();
    QStringList tables;
    DM->MainDatabase->GetTableNames(tables);
    form->RebuildTables();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据库文件修复完成"});
    EXPECT_EQ(form->PBProgressBar->Max(), tables.size() - 1);
    EXPECT_TRUE(form->Label1->Visible());

    Boxes.Clear();
    AddUnrebuildableTable();
    QStringList shown;
    OnNextModal<TErrorMsgForm>([&](TErrorMsgForm* f) {
        // Carriage returns and empty lines are dropped so that the comparison sees only the
        // failure line and the separator.
        shown = f->Memo1->Lines().Text().remove(QLatin1Char('\r')).split("\n", Qt::SkipEmptyParts);
        f->Button_Close->Click();
    });
    form->RebuildTables();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(shown, (QStringList{"KV_B_TABLE 数据文件修复失败！", "---------------------------------------------------"}));
    // The list of names was read before KV_B_TABLE was added, so its old size equals the last
    // index of the longer run.
    EXPECT_EQ(form->PBProgressBar->Max(), tables.size());
    EXPECT_EQ(Value("SELECT count(*) FROM KV_B_TABLE"), "1");  // left as it was
    // The check is limited to KV_A_TABLE because the 'x' row still violates the CHECK of
    // KV_B_TABLE. It shows that one failing table does not spoil the others.
    EXPECT_EQ(Value("PRAGMA integrity_check(KV_A_TABLE)"), "ok");

    // An engine failure ends the run without the success message and reaches the caller.
    Session().DeleteAlias("ZADevizLink");
    EXPECT_THROW(form->RebuildTables(), EDatabaseError);
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_FALSE(form->PBProgressBar->Visible());
    // Puts the alias back before the form is freed and the fixture is torn down.
    Session().AddAlias("ZADevizLink", DataFolder);
    form->Free();
}

TEST_F(RepairTest, PreRepairCopyIsMadeOnlyWhenAFolderIsChosen) {
    Exec("CREATE TABLE KV_OPEN_TABLE (X INTEGER)");
    TQuery open;
    open.SetDatabaseName(MainDatabaseName);
    open.SQL().SetText("SELECT * FROM KV_OPEN_TABLE");
    open.Open();
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 7));
    const QString target = qEnvironmentVariable("ZEZODERED_HOME") + "/copies/";
    EXPECT_EQ(PreRepairCopyName(target, when), target + "zezodered数据修复前2024-03-05 09.07备份文件");

    // The chooser reports a cancelled choice. By then the open query has already been closed, but
    // the database still keeps its connection.
    EXPECT_FALSE(CopyDataFolderWith(*DM->MainDatabase, DataFolder, [](QString&) { return false; }, when));
    EXPECT_FALSE(open.Active());
    EXPECT_TRUE(DM->MainDatabase->KeepConnection());
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"修复前需要备份一下数据库文件,请选择保存备份文件的位置"});

    Boxes.Clear();
    // Returns the folder through its reference parameter; the result true means that one was
    // chosen.
    const auto chooser = [&](QString& folder) {
        folder = target;
        return true;
    };
    EXPECT_FALSE(CopyDataFolderWith(*DM->MainDatabase, DataFolder + "/none", chooser, when));
    EXPECT_EQ(Boxes.Shown.size(), 1u);  // a missing data folder ends silently
    EXPECT_TRUE(CopyDataFolderWith(*DM->MainDatabase, DataFolder, chooser, when));
    const QString copy = PreRepairCopyName(target, when);
    EXPECT_EQ(Boxes.LastText(), "数据库文件成功备份到：" + copy);
    EXPECT_TRUE(QFile::exists(copy + "/" + DM->MainDatabase->FileName()));
    // The live file was read through its own connection: the lock holds, and its journal stays behind.
    EXPECT_EQ(OutsideWrite(DM->MainDatabase->FilePath()), TOutsideWrite::Refused);
    EXPECT_TRUE(QFile::exists(DM->MainDatabase->FilePath() + "-journal"));
    EXPECT_FALSE(QFile::exists(copy + "/" + DM->MainDatabase->FileName() + "-journal"));
    DM->MainDatabase->CheckDatabaseFile(copy + "/" + DM->MainDatabase->FileName());
}

// Other open windows are refused first, then users who are not administrators. The third call
// opens the window, where BDEUtil must already exist.
TEST_F(RepairTest, TheCommandRefusesOthersAndNonAdministrators) {
    DataRebuildCommand(nullptr, true);
    CurrentUserIsAdmin = false;
    DataRebuildCommand(nullptr, false);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"请先关闭其它的窗口", "您没有在程序\"数据修复\"中的权限"}));
    CurrentUserIsAdmin = true;
    bool shown = false;
    OnNextModal<TDataRebuildForm>([&](TDataRebuildForm* f) {
        shown = f->BDEUtil() != nullptr;
        f->Button_Close->Click();
    });
    DataRebuildCommand(nullptr, false);
    EXPECT_TRUE(shown);
}

}  // namespace
