/*
 * Checks logging on at two levels: FindLogonUser and the user queries called directly, and
 * TLogonForm driven through its controls. SetUp adds the same users before each test, and the
 * tests name them by id or name, so a changed row alters what several tests expect. A logon also
 * writes to the table when it meets a password kept as plain text, which two tests follow down to
 * the stored value and the bytes of the database file. The dialog tests read its messages from
 * Boxes and, after a success, the result from the CurrentUser globals.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "LogonFormUnit.h"
#include "PasswordDigestUnit.h"
#include "RegistrySettingsUnit.h"
#include "ModalDriver.h"
#include "ShellDatabaseFixture.h"
#include "UserTableUnit.h"

namespace {

class LogonTest : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        // The counts and lists below rely on A01 being the one administrator and C03 the one
        // stopped user.
        AddUser("A01", "王丽", PasswordDigest("pw1"), "是", "有效");
        AddUser("B02", "李强", PasswordDigest("pw2"), "否", "有效");
        AddUser("C03", "张停", PasswordDigest("pw3"), "否", "停用");
        AddUser("D04", "赵旧", "old", "否", "有效");  // a password kept as plain text
        // A quote in the id, the name and the password breaks any lookup that pastes them into SQL
        // unescaped.
        AddUser("E'5", "O'Neil", PasswordDigest("a'b"), "否", "有效");
    }
    void AddUser(const QString& id, const QString& name, const QString& password, const QString& admin,
                 const QString& state) {
        // Values are bound as parameters, so the quotes in E'5 and O'Neil need no doubling here.
        ExecParamSql(QStringLiteral("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) "
                                    "VALUES (:I, :N, :P, :A, :S)"),
                     {{"I", id}, {"N", name}, {"P", password}, {"A", admin}, {"S", state}});
    }
    QString Stored(const QString& id) {
        return Value(QStringLiteral("SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE USE_ID = ") + QuotedStr(id));
    }
};

TEST_F(LogonTest, FindsActiveUsersByIdOrNameWithTheirPassword) {
    struct Case {
        const char* Key;
        const char* Password;
        const char* Found;  // '' when refused
    };
    // The padded 王丽 row shows that key and password are trimmed, a01 that the case of an id
    // counts, and C03 that a stopped user is refused even with the right password. The OR rows
    // would find someone if an entry were run as SQL.
    const Case cases[] = {
        {"A01", "pw1", "A01"},     {" 王丽 ", " pw1 ", "A01"}, {"B02", "pw2", "B02"},  {"李强", "pw2", "B02"},
        {"A01", "pw2", ""},        {"a01", "pw1", ""},        {"C03", "pw3", ""},     {"张停", "pw3", ""},
        {"E'5", "a'b", "E'5"},     {"O'Neil", "a'b", "E'5"},  {"' OR '1'='1", "x", ""}, {"A01", "' OR '1'='1", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        TLogonUser user;
        const bool found = FindLogonUser(QString::fromUtf8(c.Key), QString::fromUtf8(c.Password), user);
        EXPECT_EQ(found ? user.ID : QString(), QString::fromUtf8(c.Found)) << c.Key << " / " << c.Password;
    }
    TLogonUser admin;
    ASSERT_TRUE(FindLogonUser("王丽", "pw1", admin));
    EXPECT_EQ(admin.Name, QStringLiteral("王丽"));
    EXPECT_TRUE(admin.IsAdmin);
}

TEST_F(LogonTest, APlainTextPasswordIsReplacedByItsDigestAtTheFirstLogon) {
    TLogonUser user;
    // A failed logon must leave the stored text as it was; the row changes with the first success.
    EXPECT_FALSE(FindLogonUser("D04", "wrong", user));
    EXPECT_EQ(Stored("D04"), QStringLiteral("old"));
    ASSERT_TRUE(FindLogonUser("D04", " old", user));
    EXPECT_TRUE(IsPasswordDigest(Stored("D04")));
    // This logon is checked against the digest, so it also proves that the digest was made from
    // "old" without the space typed before it.
    EXPECT_TRUE(FindLogonUser("赵旧", "old", user));
}

// The exclusive lock keeps the rollback journal between transactions; the page images it holds of
// the replaced row would still show the password.
TEST_F(LogonTest, AReplacedPlainTextPasswordIsLeftReadableNowhere) {
    const QByteArray password = "Zq7plainSecret";
    AddUser("F06", "钱旧", QString::fromLatin1(password), "否", "有效");
    Exec("UPDATE SYS_USER_TABLE SET NOTE = 'x' WHERE USE_ID = 'A01'");  // a journal of an earlier write
    TLogonUser user;
    ASSERT_TRUE(FindLogonUser("F06", QString::fromLatin1(password), user));
    ASSERT_TRUE(IsPasswordDigest(Stored("F06")));
    const QString file = DM->MainDatabase->FilePath();
    for (const QString& path : {file + QStringLiteral("-journal"), file}) {
        QFile f(path);
        // The journal need not exist, so a file that cannot be opened is passed over.
        if (!f.open(QIODevice::ReadOnly)) continue;
        EXPECT_FALSE(f.readAll().contains(password)) << path.toStdString();
    }
    Exec("UPDATE SYS_USER_TABLE SET NOTE = 'y' WHERE USE_ID = 'A01'");
    EXPECT_TRUE(FindLogonUser("钱旧", QString::fromLatin1(password), user)) << "later writes still work";
}

TEST_F(LogonTest, TheListOffersActiveUsersAndAdministratorsAreCounted) {
    // Order counts in this comparison; C03 is left out because it is stopped.
    EXPECT_EQ(ActiveUserNames(), (QStringList{"王丽", "李强", "赵旧", "O'Neil"}));
    EXPECT_EQ(CountAdministrators(), 1);
    Exec("UPDATE SYS_USER_TABLE SET SYS_USER = '否'");
    EXPECT_EQ(CountAdministrators(), 0);
}

TEST_F(LogonTest, ThreeWrongAnswersAreAllowedTheFourthEndsTheDialog) {
    // The form has no owner, so the test has to free it itself.
    TLogonForm* form = CreateForm<TLogonForm>(nullptr);
    EXPECT_EQ(form->UserIDBox->Items().List(), ActiveUserNames());
    form->UserIDBox->SetText("A01");
    form->PasswordEdit->SetText("nope");
    // A wrong answer keeps the dialog open, which shows as mrNone; the click after the loop is the
    // fourth.
    for (int i = 0; i < 3; ++i) {
        form->ButtonOK->Click();
        EXPECT_EQ(form->ModalResult(), mrNone);
    }
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>(3, QStringLiteral("错误的用户编号或错误的口令")));
    form->ButtonOK->Click();
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("您可能是非法的用户,不能登陆系统"));
    EXPECT_NE(form->ModalResult(), mrOk);
    // No message may repeat the password that was typed.
    for (const auto& box : Boxes.Shown)
        EXPECT_FALSE(box.Text.contains("nope"));
    form->Free();
}

TEST_F(LogonTest, ASuccessfulLogonFillsTheUserAndEndsWithOk) {
    WriteSettingString("KVCheageImes", "拼音");
    TLogonForm* form = CreateForm<TLogonForm>(nullptr);
    form->UserIDBox->SetText("王丽");
    form->PasswordEdit->SetText("nope");
    form->ButtonOK->Click();
    form->PasswordEdit->SetText("pw1");
    WORD f3 = VK::F3;
    // F3 stands in for the OK button: it submits pw1 and ends the dialog with mrOk.
    form->FormKeyDown(form, f3, 0);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(CurrentUserID, QStringLiteral("A01"));
    EXPECT_EQ(CurrentUserName, QStringLiteral("王丽"));
    EXPECT_TRUE(CurrentUserIsAdmin);
    EXPECT_EQ(CurrentImeName, QStringLiteral("拼音"));
    // The earlier miss stays counted after the success.
    EXPECT_EQ(form->WrongAnswers(), 1);
    form->Free();
}

TEST_F(LogonTest, CancelEscapeAndF4EndWithoutOkAndWithoutAMessage) {
    for (int way = 0; way < 3; ++way) {
        TLogonForm* form = CreateForm<TLogonForm>(nullptr);
        int result = mrNone;
        // The handler has to be set before ShowModal, which does not return until the dialog ends.
        // Way 0 clicks Cancel, 1 presses Escape and 2 presses F4.
        OnNextModal<TForm>([way](TForm* f) {
            auto* logon = static_cast<TLogonForm*>(f);
            if (way == 0)
                logon->ButtonCancel->Click();
            else
                QTest::keyClick(logon->UserIDBox, way == 1 ? Qt::Key_Escape : Qt::Key_F4);
        });
        result = form->ShowModal();
        EXPECT_NE(result, mrOk) << way;
        form->Free();
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

}  // namespace
