/*
 * Tests the password change twice over: ChangeUserPassword directly, with its text, box number and
 * success flag, and then the window that shows its outcome. SetUp stores the user being changed
 * and a second user who must stay untouched. Results are confirmed through the logon functions
 * rather than by reading the digest.
 */
#include <gtest/gtest.h>

#include "PasswordChangeFormUnit.h"
#include "PasswordDigestUnit.h"
#include "ShellDatabaseFixture.h"
#include "UserTableUnit.h"

namespace {

class PasswordChangeTest : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        // The quote in the ID would end a string literal in SQL put together from text, so the
        // tests also hold the password code to handling such IDs.
        ExecParamSql("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) VALUES "
                     "(:I, '王丽', :P, '是', '有效')",
                     {{"I", "A'1"}, {"P", PasswordDigest("old")}});
        // B2 is the control row: an update that reached beyond the current user would overwrite
        // its password.
        ExecParamSql("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) VALUES "
                     "('B2', '李强', 'other', '否', '有效')",
                     {});
        CurrentUserID = "A'1";
    }
};

TEST_F(PasswordChangeTest, RefusalsNameTheBoxAndLeaveThePasswordAlone) {
    struct Case {
        const char *Old, *New, *Confirm, *Text;
        int Field;
    };
    // Field counts the boxes: 0 old, 1 new, 2 confirmation. A single blank counts as empty, and an
    // empty confirmation is reported as such before the two new entries are compared, so "n"
    // against "" gives field 2 and not the mismatch text.
    const Case cases[] = {
        {" ", "n", "n", "必须输入老口令", 0},           {"wrong", "n", "n", "错误的老口令", 0},
        {"old", " ", "n", "必须输入新口令", 1},         {"old", "n", "", "必须输入新口令", 2},
        {"old", "n1", "n2", "新口令与确认的新口令不一致", 1},
    };
    for (const Case& c : cases) {
        const TPasswordChangeResult r = ChangeUserPassword(CurrentUserID, c.Old, c.New, c.Confirm);
        EXPECT_EQ(r.Text, QString::fromUtf8(c.Text)) << c.Text;
        EXPECT_EQ(r.Field, c.Field) << c.Text;
        EXPECT_FALSE(r.Changed);
    }
    EXPECT_TRUE(CheckUserPassword(CurrentUserID, "old"));
    EXPECT_EQ(ChangeUserPassword("nobody", "old", "n", "n").Text, QStringLiteral("错误的老口令"));
}

TEST_F(PasswordChangeTest, TheNewPasswordIsStoredTrimmedAndTheLogonAcceptsIt) {
    // Both new entries trim to n'ew and so agree, though they differ as typed.
    const TPasswordChangeResult r = ChangeUserPassword(CurrentUserID, " old ", "n'ew ", " n'ew");
    EXPECT_EQ(r.Text, QStringLiteral("口令改变成功"));
    EXPECT_TRUE(r.Changed);
    TLogonUser user;
    EXPECT_TRUE(FindLogonUser("王丽", "n'ew", user));
    EXPECT_FALSE(FindLogonUser("王丽", "old", user));
    EXPECT_EQ(Value("SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE USE_ID = 'B2'"), QStringLiteral("other"));
}

TEST_F(PasswordChangeTest, TheWindowShowsTheOutcomeAndClosesAfterASuccess) {
    TPasswordChangeForm* form = CreateForm<TPasswordChangeForm>(nullptr);
    // Becomes null if closing destroys the form, which lets the end of the test tell a deleted
    // window from a hidden one.
    QPointer<TPasswordChangeForm> alive = form;
    form->Show();
    EXPECT_EQ(form->KVEdit3->PasswordChar(), QLatin1Char('*'));
    form->KVEdit3->SetText("wrong");
    form->Button_ok->Click();
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("错误的老口令"));
    EXPECT_TRUE(form->isVisible());
    form->KVEdit3->SetText("old");
    form->KVEdit1->SetText("new");
    form->KVEdit2->SetText("new");
    WORD f3 = VK::F3;
    form->FormKeyDown(form, f3, 0);
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("口令改变成功"));
    for (const auto& box : Boxes.Shown)
        EXPECT_FALSE(box.Text.contains("new") || box.Text.contains("old"));
    // Deferred deletion normally waits for the event loop, which does not run here, so it is
    // carried out by hand. If the form is already gone, the delete below acts on null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    delete alive.data();
}

}  // namespace
