/*
 * Checks enrolment from the bottom up: first the input check on its own, then the functions that
 * write the company, administrator, rights and print names, and last the window that joins them.
 * The database tests read the tables back with SQL after each write, and seed rows beforehand
 * where a replacement has to be told from an addition. The window tests fill the form from the
 * same sample input, click its button, and look at the message boxes, the logged-on user's globals
 * and the stored options.
 */
#include <gtest/gtest.h>

#include "EnrolFormUnit.h"
#include "ModalDriver.h"
#include "PasswordDigestUnit.h"
#include "SetAutoIDFormUnit.h"
#include "ShellDatabaseFixture.h"
#include "SysOptionsUnit.h"
#include "UserTableUnit.h"

namespace {

// A complete input that passes the check, so a test need change only the field it is about. The
// apostrophe in the password has to survive the SQL that stores it.
TEnrolInput Filled() {
    return {"青山水站", "100000", "010-1", "010-2", "山路1号", "A01", "王丽", "pw'1", "pw'1"};
}

TEST(EnrolInput, RefusesInTheFieldOrderAndComparesTrimmedPasswords) {
    struct Case {
        QString TEnrolInput::*Field;
        const char* Value;
        const char* Text;
        int Focus;
    };
    // Focus is the field the refusal points to, and -1 with an empty text means accepted. A lone
    // space counts as no company name. A confirmation of pw'2 sends the user back to the password,
    // not to the confirmation, while pw'1 with spaces around it matches. Postcode and fax may stay
    // empty.
    const Case cases[] = {
        {&TEnrolInput::Company, " ", "必须输入企业名称", efCompany},
        {&TEnrolInput::Phone, "", "必须输入电话", efPhone},
        {&TEnrolInput::Address, "", "必须输入地址", efAddress},
        {&TEnrolInput::UserID, "", "必须输入用户编号", efUserID},
        {&TEnrolInput::UserName, "", "必须输入用户姓名", efUserName},
        {&TEnrolInput::Password, "", "必须输入用户口令", efPassword},
        {&TEnrolInput::Confirm, "", "必须确认用户口令", efConfirm},
        {&TEnrolInput::Confirm, "pw'2", "口令确认错误", efPassword},
        {&TEnrolInput::Confirm, " pw'1 ", "", -1},
        {&TEnrolInput::Postcode, "", "", -1},
        {&TEnrolInput::Fax, "", "", -1},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one case's bad field does not carry over into the
        // next.
        TEnrolInput in = Filled();
        in.*c.Field = QString::fromUtf8(c.Value);
        const TEnrolRefusal refusal = CheckEnrolInput(in);
        EXPECT_EQ(refusal.Text, QString::fromUtf8(c.Text)) << c.Text;
        EXPECT_EQ(refusal.Field, c.Focus) << c.Text;
    }
}

class EnrolTest : public ShellDatabaseTest {
protected:
    // Text that is not a number converts to 0. The counts expected in these tests are above zero,
    // so an unreadable result cannot pass for a right one.
    int Count(const QString& sql) { return Value(sql).toInt(); }
};

TEST_F(EnrolTest, TheCompanyRowIsInsertedOnceAndUpdatedAfter) {
    TEnrolInput in = Filled();
    ASSERT_TRUE(WriteEnrolCompany(in));
    // The second write differs only in the name, so one row holding the new name proves an update.
    // The apostrophe would end an SQL literal if it were not escaped or bound.
    in.Company = "O'Brien水站";
    ASSERT_TRUE(WriteEnrolCompany(in));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_COMPANY_TABLE"), 1);
    EXPECT_EQ(Value("SELECT COMPANY_NAME || '|' || PRIOR_ID || '|' || ORDER_ID || '|' || CREATE_NAME FROM "
                    "SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001'"),
              QStringLiteral("O'Brien水站|G002|1|王丽"));
}

TEST_F(EnrolTest, TheAdministratorReplacesOnlyTheUserOfItsIdAndGetsEveryRight) {
    // A01 starts as a stopped ordinary user, so each column read back below must have changed; B02
    // is there to show that other users' rows stay.
    Exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) VALUES "
         "('A01', '旧名', 'x', '否', '停用'), ('B02', '李强', 'y', '否', '有效')");
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) VALUES "
         "('A01', 1, 1, '否'), ('B02', 1, 1, '是')");
    ASSERT_TRUE(WriteEnrolAdministrator(Filled()));
    ASSERT_TRUE(WriteAdministratorRights("A01"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_USER_TABLE"), 2);
    EXPECT_EQ(Value("SELECT USE_NAME || SYS_USER || STOP_RIGHT || CREATE_NAME FROM SYS_USER_TABLE WHERE USE_ID = 'A01'"),
              QStringLiteral("王丽是有效王丽"));
    const QString stored = Value("SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE USE_ID = 'A01'");
    EXPECT_TRUE(IsPasswordDigest(stored));
    EXPECT_TRUE(PasswordMatches(stored, "pw'1"));
    // The seeded A01 right has to be replaced too: left beside the new ones it would make 30.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'A01'"), 29);
    // Joining with a NULL gives NULL, which equals nothing, so a row missing any one of the seven
    // rights drops out of this count.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'A01' AND ADD_RIGHT || EDIT_RIGHT || "
                    "DElETE_RIGHT || BROWSE_RIGHT || PRINT_RIGHT || VERIFY_RIGHT || CURRENCY_RIGHT = '是是是是是是是'"),
              29);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'B02'"), 1);
    // every rights row names a shipped program
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE r JOIN SYS_PROGRAM_TABLE p ON p.COMPOSE_ID = r.COMPOSE_ID "
                    "AND p.PROGRAM_ID = r.PROGRAM_ID WHERE r.USE_ID = 'A01'"),
              29);
}

TEST_F(EnrolTest, TheDefaultTemplateNamesAreWrittenOnceInTheirOrder) {
    std::vector<int> progress;
    ASSERT_TRUE(WriteDefaultPrintNames([&](int row) { progress.push_back(row); }));
    // The second run has no progress callback, which is optional, and must add no rows to the 24.
    ASSERT_TRUE(WriteDefaultPrintNames());
    EXPECT_EQ(progress.size(), 24u);
    EXPECT_EQ(progress.back(), 24);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE"), 24);
    EXPECT_EQ(Value("SELECT PRINT_INDEX || PRINT_NAME || PRINT_TYPE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = "
                    "'200700000038'"),
              QStringLiteral("SelectStockEndproduct产品采购退货单MD"));
}

// Drives the enrolment window: the options window that follows is confirmed unchanged.
class EnrolWindowTest : public EnrolTest {
protected:
    void Fill(TEnrolForm* form, const TEnrolInput& in) {
        // Edits and values are paired by position, and the edit numbers do not follow the field
        // order: KVEdit6 takes the postcode, KVEdit2 the password. A new field needs an entry at
        // the same place in both arrays and a higher loop bound.
        TKVEdit* edits[] = {form->KVEdit1, form->KVEdit6, form->KVEdit7, form->KVEdit8, form->KVEdit9,
                            form->KVEdit4, form->KVEdit5, form->KVEdit2, form->KVEdit3};
        const QString values[] = {in.Company, in.Postcode, in.Fax,      in.Phone,  in.Address,
                                  in.UserID,  in.UserName, in.Password, in.Confirm};
        for (int i = 0; i < 9; ++i)
            edits[i]->SetText(values[i]);
    }
};

TEST_F(EnrolWindowTest, OkEnrolsLogsOnShowsTheDesignOptionsAndNamesNoPassword) {
    TEnrolForm* form = CreateForm<TEnrolForm>(nullptr);
    Fill(form, Filled());
    bool optionsShown = false;
    // Both handlers must be set before ShowModal, which returns only once the form has closed; the
    // options window opens while that call is still running.
    OnNextModal<TSetAutoIDForm>([&](TSetAutoIDForm* options) {
        optionsShown = true;
        options->Button_ok->Click();
    });
    OnNextModal<TEnrolForm>([](TEnrolForm* f) { f->Button_Ok->Click(); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    form->Free();
    EXPECT_TRUE(optionsShown);
    EXPECT_TRUE(CurrentUserIsAdmin);
    EXPECT_EQ(CurrentUserID, QStringLiteral("A01"));
    EXPECT_EQ(CurrentUserName, QStringLiteral("王丽"));
    EXPECT_EQ(CurrentCompanyName, QStringLiteral("青山水站"));
    EXPECT_TRUE(JustEnrolled);
    // Stops the test here unless there is exactly one box, since the next lines index it.
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, QStringLiteral("您的用户名称是：王丽\n\r用户编号是：A01"));
    EXPECT_FALSE(Boxes.Shown[0].Text.contains("pw"));
    // the design states of the options window were stored
    for (const TAutoIDOption& option : AutoIDOptions()) {
        QString stored;
        GetSysIDText(option.Key, stored);
        // The two flags are compared as an exclusive or: ticked by design stores 是, but 否 if the
        // option stores no when ticked; unticked with that reversal stores 是.
        EXPECT_EQ(stored, option.DesignTicked != option.StoresNoWhenTicked ? QStringLiteral("是") : QStringLiteral("否"))
            << option.Name;
    }
    QString period;
    GetSysIDText(SysIDKey::BillNumberPeriod, period);
    EXPECT_EQ(period, QStringLiteral("0"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE"), 24);
    EXPECT_EQ(CountAdministrators(), 1);
}

TEST_F(EnrolWindowTest, AFailedWriteIsReportedAndTheDialogStaysOpen) {
    // Without this table the rights cannot be written, so enrolment fails at that step.
    Exec("DROP TABLE SYS_RIGHT_TABLE");
    TEnrolForm* form = CreateForm<TEnrolForm>(nullptr);
    Fill(form, Filled());
    form->Button_Ok->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("用户权限注册错误")});
    // The form is not shown modally here, so a result still at mrNone is what stands for the
    // dialog staying open.
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_FALSE(CurrentUserIsAdmin);
    Boxes.Clear();
    // With every field empty only the first refusal, the company's, is shown. The boxes are
    // cleared first so that the earlier error is not compared again.
    Fill(form, {"", "", "", "", "", "", "", "", ""});
    form->Button_Ok->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("必须输入企业名称")});
    form->Free();
}

}  // namespace
