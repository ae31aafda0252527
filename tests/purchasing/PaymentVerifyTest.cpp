// Verifying payments: the status write, the ledger's money out and the provider's totals as one
// unit of work; refusals, a payment deleted meanwhile and fault injection.
#include <gtest/gtest.h>

#include "PaymentFixture.h"
#include "PaymentVerifyUnit.h"

namespace {

// Checks that verifying a payment changes its status, the provider's totals and the ledger month
// together or not at all. Tests call Verify on the query's current payment and then compare stored
// values or whole table snapshots from before and after. They also check that the query gets
// UpdateSQL1 back as its update object, since the status is written through the other set. Closed
// months, deleted payments and failing statements go through the same call.
class PaymentVerifyTest : public PaymentFixture {
protected:
    TPaymentVerifyResult Verify(const QString& status) {
        return VerifyPayment(Query, UpStatus, UpdateSQL1, status);
    }
    // Stores a verified ledger month for R1 from 1 to 31 March. The payment of 2024-03-05 falls
    // inside it, so its status may no longer change.
    void CloseMarch() {
        Exec("INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (MONEY_MONTH, PROVIDER_RECORD_ID, STATUS, MONEY_START_DATE, "
             "MONEY_END_DATE, STOCK_PRIOR_MONEY, STOCK_INTO_MONEY, STOCK_OUT_MONEY, STOCK_TODAY_MONEY) VALUES "
             "('2024年03月', 'R1', '已审核', '2024-03-01', '2024-03-31', 0, 0, 0, 0)");
    }
};

struct TVerifyCase {
    const char* Pay;
    const char* Provider;
    double Paid, Owed, Out;  // after verifying
};

TEST_F(PaymentVerifyTest, VerifyAndUnverifyMoveThePaidAndOwedTotalsAndTheLedgerMonth) {
    // Paid rises and owed falls by the amount. For R1, 200 + 100 = 300 and 300 - 100 = 200; with
    // -30 it is 170 and 330. Each case is unverified again at the end, so the second also starts
    // from 200 and 300.
    const TVerifyCase cases[] = {
        {"240301000001", "R1", 300, 200, 100},
        {"240301000002", "R1", 170, 330, -30},
        {"240301000003", "R2", 40, -40, 40},  // empty totals count as 0
    };
    for (const TVerifyCase& c : cases) {
        SCOPED_TRACE(c.Pay);
        OpenList(QString::fromLatin1(c.Pay));
        // Read before verifying, as the values that unverifying has to bring back.
        const double paid = Provider("PROVIDER_PAY_MONEY", c.Provider), owed = Provider("PROVIDER_OWE_MONEY", c.Provider);
        ASSERT_EQ(Verify(PaymentVerified), TPaymentVerifyResult::Stored);
        EXPECT_EQ(Stored("STATUS", c.Pay), PaymentVerified);
        EXPECT_EQ(Stored("VERIFY_NAME", c.Pay), "张三");
        EXPECT_EQ(Stored("VERIFY_DATE", c.Pay), "2024-05-01");
        EXPECT_EQ(Shown("STATUS"), PaymentVerified);
        EXPECT_DOUBLE_EQ(Provider("PROVIDER_PAY_MONEY", c.Provider), c.Paid);
        EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY", c.Provider), c.Owed);
        EXPECT_DOUBLE_EQ(LedgerOut(c.Provider), c.Out);
        // The month comes from the payment date in March, not from the work date 2024-05-01 that
        // goes into the stamp.
        EXPECT_EQ(SqlValueText(QStringLiteral("SELECT MONEY_MONTH FROM KV_STOCK_MONEY_MONTH_TABLE WHERE "
                                              "PROVIDER_RECORD_ID = '%1'").arg(QLatin1String(c.Provider))),
                  "2024年03月");
        EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);

        // Unverifying posts the opposite amounts, so the provider's figures return and the
        // ledger's money out sums to 0.
        ASSERT_EQ(Verify(PaymentUnverified), TPaymentVerifyResult::Stored);
        EXPECT_EQ(Stored("STATUS", c.Pay), PaymentUnverified);
        EXPECT_DOUBLE_EQ(Provider("PROVIDER_PAY_MONEY", c.Provider), paid);
        EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY", c.Provider), owed);
        EXPECT_DOUBLE_EQ(LedgerOut(c.Provider), 0);
        EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    }
}

TEST_F(PaymentVerifyTest, TheSameStatusWritesNothing) {
    const QStringList before = Snapshot();
    EXPECT_EQ(Verify(PaymentUnverified), TPaymentVerifyResult::Unchanged);
    EXPECT_EQ(Snapshot(), before);
    // The stored status decides: a row shown stale is not posted twice.
    Exec("UPDATE KV_STOCK_PAY_MONEY_TABLE SET STATUS = '已审核' WHERE STOCK_PAY_RECORD_ID = '240301000001'");
    const QStringList verified = Snapshot();
    // The query was loaded before the direct update and still shows the payment as unverified.
    // Going by the shown status would post 100 a second time; the stored one gives Unchanged, and
    // the shown status is brought up to date.
    EXPECT_EQ(Verify(PaymentVerified), TPaymentVerifyResult::Unchanged);
    EXPECT_EQ(Snapshot(), verified);
    EXPECT_EQ(Shown("STATUS"), PaymentVerified);
}

TEST_F(PaymentVerifyTest, AClosedMonthRefusesBothWaysAndOnlyTheRestoringStampsChange) {
    CloseMarch();
    for (const QString& status : {PaymentVerified, PaymentUnverified}) {
        SCOPED_TRACE(status.toStdString());
        // The row is first stored with the opposite status, so each pass asks for a real change
        // and is refused because of the closed month, not as unchanged.
        const QString old = status == PaymentVerified ? PaymentUnverified : PaymentVerified;
        Exec(QStringLiteral("UPDATE KV_STOCK_PAY_MONEY_TABLE SET STATUS = '%1' WHERE STOCK_PAY_RECORD_ID = "
                            "'240301000001'").arg(old));
        // Reloads the query so that the shown status agrees with the one just stored.
        OpenList();
        // The payment table is left out because the refused attempt still writes the verifier and
        // date there, as checked below.
        const QStringList before = Snapshot({"KV_PROVIDER_TABLE", "KV_STOCK_MONEY_MONTH_TABLE"});
        Boxes.Clear();
        EXPECT_EQ(Verify(status), TPaymentVerifyResult::Refused);
        EXPECT_EQ(Snapshot({"KV_PROVIDER_TABLE", "KV_STOCK_MONEY_MONTH_TABLE"}), before);
        EXPECT_EQ(Stored("STATUS"), old);
        EXPECT_EQ(Shown("STATUS"), old);
        EXPECT_EQ(Stored("VERIFY_NAME"), "张三");
        EXPECT_EQ(Stored("VERIFY_DATE"), "2024-05-01");
        EXPECT_FALSE(Boxes.Shown.empty());
        EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);
    }
}

TEST_F(PaymentVerifyTest, APaymentDeletedMeanwhilePostsNothing) {
    Exec("DELETE FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_RECORD_ID = '240301000001'");
    // Taken after the delete, while the query still holds the loaded row, so the call works from a
    // payment that is no longer stored.
    const QStringList before = Snapshot();
    EXPECT_EQ(Verify(PaymentVerified), TPaymentVerifyResult::Refused);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Boxes.LastText(), "该记录已被其它用户删除或在其它窗口被删除");
}

// A statement that fails: each trigger raises at the status write or at one posting statement.
class PaymentVerifyFaultTest : public PaymentVerifyTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PaymentVerifyFaultTest, AFailureAnywhereLeavesEveryTableAsStored) {
    // The restoring write gives the stamps the row already has.
    Query->UserName = QStringLiteral("旧人");
    Query->WorkDate = QStringLiteral("2024-03-06");
    Exec(QString::fromUtf8(GetParam()));
    const QStringList before = Snapshot();
    // A failing statement may end in a refusal or in an exception. Both are accepted, since what
    // counts is the state checked afterwards.
    try {
        EXPECT_EQ(Verify(PaymentVerified), TPaymentVerifyResult::Refused);
    } catch (const std::exception&) {
    }
    // The default snapshot includes the payment table, so a partial status write would show up as
    // well as a partial posting.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shown("STATUS"), PaymentUnverified);
    EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);
}

// The first trigger fires only when the new status is verified, so the write that restores the old
// status can pass. The second stops the new ledger month, which has to be inserted because none
// exists yet, and the third stops the update of the provider's totals.
INSTANTIATE_TEST_SUITE_P(
    Statements, PaymentVerifyFaultTest,
    ::testing::Values("CREATE TRIGGER T BEFORE UPDATE ON KV_STOCK_PAY_MONEY_TABLE WHEN NEW.STATUS = '已审核' "
                      "BEGIN SELECT RAISE(ABORT, 'x'); END",
                      "CREATE TRIGGER T BEFORE INSERT ON KV_STOCK_MONEY_MONTH_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END",
                      "CREATE TRIGGER T BEFORE UPDATE ON KV_PROVIDER_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END"));

}  // namespace
