/*
 * Checks the repair offered when the program meets a damaged database file while connecting at its
 * start. The fixture fills a small database, Wreck overwrites one b-tree root page and closes the
 * connection, and Start connects again with the damage error handed to RepairDamagedFileAtStart.
 * The answers to questions, the folder for the copy and the clock are set beforehand through Boxes
 * and Choices, so a test can compare the boxes shown, the copy made and the live file. Rows a test
 * needs must be written before Wreck, because the connection is closed from there until the start.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "DBErrorsUnit.h"
#include "DamagedPages.h"
#include "DataModuleUnit.h"
#include "DataRebuildFormUnit.h"
#include "ErrorMsgFormUnit.h"
#include "FieldsUnit.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "OutsideWriter.h"
#include "PasswordDigestUnit.h"
#include "RepairAdminFormUnit.h"
#include "ShellDatabaseFixture.h"
#include "StartRepairUnit.h"
#include "UserTableUnit.h"
#include "VclTestSupport.h"

namespace {

const QString Question = QStringLiteral(" ?");
const QString NotRepaired = QStringLiteral("数据库文件没有修复好，软件不能使用这个文件，即将退出。");

// A file that cannot be opened gives an empty array instead of failing the test.
QByteArray Digest(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// An installation whose database file was damaged on disk while the program was not running.
class StartRepairTest : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        DataDirectory = DataFolder;
        // The tests lean on these two users: A01 is an active administrator, B02 is active but no
        // administrator. Both passwords are stored as digests.
        ExecParamSql("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) VALUES "
                     "('A01', '王丽', :P, '是', '有效'), ('B02', '李强', :Q, '否', '有效')",
                     {{"P", PasswordDigest("pw")}, {"Q", PasswordDigest("other")}});
        // The table and KV_A_NAME have b-trees of their own. Garbage over the index leaves the
        // rows readable, while garbage over the table destroys them.
        Exec("CREATE TABLE KV_A_TABLE (A_ID VARCHAR(10) NOT NULL PRIMARY KEY, A_NAME VARCHAR(20));"
             "CREATE INDEX KV_A_NAME ON KV_A_TABLE (A_NAME);"
             "INSERT INTO KV_A_TABLE VALUES ('1', '甲'), ('2', '乙')");
        // The folder for copies carries the name of this test's data folder but lies outside it.
        Copies = qEnvironmentVariable("ZEZODERED_HOME") + "/copies-" + QFileInfo(DataFolder).fileName() + "/";
        Choices.ChooseFolder = [this](QString& folder) {
            folder = Copies;
            return true;
        };
        // A fixed clock makes the name of the copy's folder predictable: CopyFolder builds it from
        // this same time.
        Choices.Time = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    }
    // Garbage over the first page of a table's or an index's b-tree, the program stopped.
    void Wreck(const QString& name) {
        // The root page and the page size have to be asked while the connection is open; the next
        // step closes it.
        const int page = Value("SELECT rootpage FROM sqlite_master WHERE name='" + name + "'").toInt();
        const int pageSize = Value("PRAGMA page_size").toInt();
        DM->MainDatabase->Close();
        // A failing ASSERT leaves only this helper, so the calling test would still run on.
        ASSERT_TRUE(WreckPage(DM->MainDatabase->FilePath(), page, pageSize));
        // Boxes shown so far are forgotten, so the tests count from the first box of the start.
        Boxes.Clear();
    }
    // The start's connection with the repair offered in place of the refusal.
    bool Start() {
        // The handler reads Choices through the fixture when the damage is reported, so a test may
        // change them up to the call of Start. Its result decides whether the start goes on.
        DM->OnDamagedFile = [this](const EDatabaseFileError& e) {
            return RepairDamagedFileAtStart(*DM->MainDatabase, e, Choices);
        };
        return DM->ConnectMainDatabase(false);
    }
    QString LiveFile() const { return DM->MainDatabase->FilePath(); }
    QString CopyFolder() const { return PreRepairCopyName(Copies, Choices.Time); }

    QString Copies;
    TStartRepairChoices Choices;
    TExceptionRecorder Reported;
};

TEST_F(StartRepairTest, AnAdministratorRepairsTheFileAndTheStartGoesOn) {
    Wreck("KV_A_NAME");
    const QString question = RepairAtStartQuestion(LiveFile()) + Question;
    // One answer is enough for the six boxes expected below: only the first is a yes or no
    // question.
    Boxes.Answers = {true};
    // The form is modal inside Start, so its script is registered first. It makes three tries in
    // one showing: B02 has the right password but is no administrator, 王丽 gets a wrong one, and "
    // pw " passes because the blanks around it do not count. That gives the two refusals in the
    // list of boxes.
    OnNextModal<TRepairAdminForm>([](TRepairAdminForm* f) {
        f->UserIDEdit->SetText("B02");  // not an administrator
        f->PasswordEdit->SetText("other");
        f->Button_ok->Click();
        // A refusal empties the password, so each further try has to enter it again.
        EXPECT_TRUE(f->PasswordEdit->Text().isEmpty());
        f->UserIDEdit->SetText("王丽");
        f->PasswordEdit->SetText("wrong");
        f->Button_ok->Click();
        f->PasswordEdit->SetText(" pw ");
        f->Button_ok->Click();
    });
    ASSERT_TRUE(Start());
    const QString refused = QStringLiteral("只有系统管理员才能修复数据库文件,请输入系统管理员的用户名称和口令");
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{question, refused, refused,
                                                   "修复前需要备份一下数据库文件,请选择保存备份文件的位置",
                                                   "数据库文件成功备份到：" + CopyFolder(), "数据库文件修复完成"}));
    EXPECT_TRUE(DM->MainDatabase->Connected());
    EXPECT_FALSE(DM->MainDatabase->OpenedForRepair());
    // The integrity check also compares the index with its table, so it covers the rebuilt
    // KV_A_NAME, which reading the rows alone would not prove.
    EXPECT_EQ(Value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Value("SELECT group_concat(A_ID || A_NAME) FROM KV_A_TABLE"), "1甲,2乙");
    EXPECT_EQ(Value("SELECT count(*) FROM SYS_USER_TABLE"), "2");
    // After the repair the connection must again keep other writers out of the live file.
    EXPECT_EQ(OutsideWrite(LiveFile()), TOutsideWrite::Refused);
    EXPECT_TRUE(Reported.messages.isEmpty()) << Reported.messages.join("\n").toStdString();
    // The copy holds the file as it was found.
    try {
        // The check throws on damage. If it returned, the copy would have been taken after the
        // repair instead of before it.
        DM->MainDatabase->CheckDatabaseFile(CopyFolder() + "/" + DM->MainDatabase->FileName());
        ADD_FAILURE() << "the copy passed the check";
    } catch (const EDatabaseFileError& e) {
        EXPECT_EQ(e.Reason(), EngineCode::FileDamaged);
    }
}

// Without an administrator to ask (none enrolled yet) the repair runs at once.
TEST_F(StartRepairTest, NobodyIsAskedWhenThereIsNoAdministrator) {
    // With A01 demoted no administrator is left. This has to happen before Wreck closes the
    // connection.
    Exec("UPDATE SYS_USER_TABLE SET SYS_USER = '否'");
    Wreck("KV_A_NAME");
    bool asked = false;
    // The assignment returns true, so an unexpected call would let the repair go on and still be
    // noticed by the flag.
    Choices.ConfirmAdministrator = [&] { return asked = true; };
    Boxes.Answers = {true};
    EXPECT_TRUE(Start());
    EXPECT_FALSE(asked);
    EXPECT_EQ(Boxes.LastText(), "数据库文件修复完成");
}

// Every way out before the repair ends the start and leaves the file as it was found.
TEST_F(StartRepairTest, DecliningAtAnyQuestionEndsTheStartWithTheFileUntouched) {
    // One damaged file serves all three cases, which works because each must leave it byte for
    // byte the same.
    Wreck("KV_A_NAME");
    const QByteArray damaged = Digest(LiveFile());
    struct Case {
        const char* What;
        bool Repair;
        bool Administrator;
        bool Folder;
        // The boxes expected: the question alone gives 1, and the request to choose a place for
        // the copy makes it 2.
        size_t Boxes;
    };
    const Case cases[] = {
        {"no to the question", false, true, true, 1},
        {"no administrator confirmed", true, false, true, 1},
        {"no folder for the copy", true, true, false, 2},
    };
    for (const Case& c : cases) {
        Boxes.Clear();
        Boxes.Answers = {c.Repair};
        Choices.ConfirmAdministrator = [&] { return c.Administrator; };
        // The folder is filled in even when the choice is refused, so the start must go by the
        // returned value and not by the text.
        Choices.ChooseFolder = [&](QString& folder) {
            folder = Copies;
            return c.Folder;
        };
        EXPECT_FALSE(Start()) << c.What;
        EXPECT_EQ(Boxes.Shown.size(), c.Boxes) << c.What;
        EXPECT_FALSE(DM->MainDatabase->Connected()) << c.What;
        EXPECT_EQ(Digest(LiveFile()), damaged) << c.What;
        EXPECT_FALSE(QFileInfo::exists(CopyFolder())) << c.What;
    }
}

// A table whose own pages are gone cannot be rebuilt: its lines are shown, then why the start ends.
TEST_F(StartRepairTest, ATableThatCannotBeRebuiltEndsTheStart) {
    // The two short rows fit on the table's root page, so wrecking it leaves nothing to rebuild
    // them from.
    Wreck("KV_A_TABLE");
    Choices.ConfirmAdministrator = [] { return true; };
    Boxes.Answers = {true};
    QStringList shown;
    OnNextModal<TErrorMsgForm>([&](TErrorMsgForm* f) {
        // Carriage returns and empty lines are dropped, so only the two lines with content are
        // compared.
        shown = f->Memo1->Lines().Text().remove(QLatin1Char('\r')).split("\n", Qt::SkipEmptyParts);
        f->Button_Close->Click();
    });
    EXPECT_FALSE(Start());
    EXPECT_EQ(shown, (QStringList{"KV_A_TABLE 数据文件修复失败！", "---------------------------------------------------"}));
    EXPECT_EQ(Boxes.LastText(), NotRepaired);
    EXPECT_FALSE(DM->MainDatabase->Connected());
    // The copy is made before the rebuild and must outlast its failure.
    EXPECT_TRUE(QFileInfo::exists(CopyFolder() + "/" + DM->MainDatabase->FileName()));
}

// The start itself offers the repair, after it dealt with a restore that was stopped.
TEST_F(StartRepairTest, TheStartOffersTheRepairAfterClearingAStoppedRestore) {
    Wreck("KV_A_NAME");
    const QString question = RepairAtStartQuestion(LiveFile()) + Question;
    QDir().mkpath(DataFolder + "/.restore-stopped/new");
    // The single answer is no, so the start ends at the question. The stopped restore's folder
    // must be gone all the same, and without a box of its own.
    Boxes.Answers = {false};
    EXPECT_EQ(StartMainWindow(), nullptr);  // the data module goes with the start
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{question});
    EXPECT_FALSE(QFileInfo::exists(DataFolder + "/.restore-stopped"));
}

TEST_F(StartRepairTest, OnlyActiveAdministratorsWithTheirPasswordPass) {
    // Both rows hold their password as plain text instead of a digest. C03 is an administrator
    // whose right was stopped, D04 an active one.
    Exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) VALUES "
         "('C03', '停用', 'plain', '是', '停用'), ('D04', '老管理员', 'legacy', '是', '有效')");
    // The key may be a user's number or name, with blanks around it. The password ignores outer
    // blanks but not case: "pw " passes for 王丽, "PW" fails for A01. C03 fails in spite of the
    // right password, D04 passes with its plain text, and a key with quotes is only a name nobody
    // has.
    const struct {
        const char *Key, *Password;
        bool Passes;
    } cases[] = {
        {"A01", "pw", true},   {" 王丽 ", "pw ", true}, {"A01", "PW", false},     {"B02", "other", false},
        {"C03", "plain", false}, {"D04", "legacy", true}, {"' OR '1'='1", "pw", false}, {"", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAdministratorPassword(c.Key, c.Password), c.Passes) << c.Key << " / " << c.Password;
    EXPECT_EQ(Value("SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE USE_ID = 'D04'"), "legacy");  // nothing written
}

}  // namespace
