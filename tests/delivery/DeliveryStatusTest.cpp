// Status changes of a delivery bill with its stock, the checkout write, and the change routine the
// bill windows run: transitions, returns, refusals, fault injection and the statement swap.
#include <gtest/gtest.h>

#include "DeliveryBillFixture.h"
#include "DeliveryStatusUnit.h"

namespace {

// Runs status changes on bill B1 or B2 of the fixture and compares both the tables and the query's
// current row with what is expected. The first tests call ChangeDeliveryStatus through Change, or
// WriteCheckout directly, and swap the update statements themselves. The later ones call
// RunDeliveryStatusChange with recording hooks in place of windows, and there the swap and its
// undoing are the routine's own work. Stored, Stock and LedgerOut read the database, while Shown
// reads the open row, so a test can tell a failed write from a row left half changed.
class DeliveryStatusTest : public DeliveryBillFixture {
protected:
    TDeliveryBill Bill() const { return {Query, 2, QStringLiteral("四舍五入")}; }
    bool Change(const QString& to) {
        Query->SetUpdateObject(UpStatus);
        const bool stored = ChangeDeliveryStatus(Bill(), to);
        Query->SetUpdateObject(UpdateSQL1);
        return stored;
    }
};

struct TTransition {
    const char* From;
    const char* To;
    // Bill B1 takes 3 of P1 and 2 of P2, so goods out means 97 and 48, and goods in means 100 and
    // 50.
    double StockP1, StockP2;  // after the change, from 100 and 50
    // Kept as text because it is compared with the stored text, so "30" must match exactly.
    const char* OweMoney;
};

class DeliveryTransitionTest : public DeliveryStatusTest, public ::testing::WithParamInterface<TTransition> {};

TEST_P(DeliveryTransitionTest, PostsTheGoodsTheChangeMovesAndStoresTheStatus) {
    const TTransition& t = GetParam();
    // Any start other than 未派送 has its goods posted out and 30 stored as paid with 0 owed, so the
    // change has both stock and money to put right.
    StartAt(QString::fromUtf8(t.From));
    ASSERT_TRUE(Change(QString::fromUtf8(t.To)));
    EXPECT_DOUBLE_EQ(Stock("P1"), t.StockP1);
    EXPECT_DOUBLE_EQ(Stock("P2"), t.StockP2);
    // The ledger must account for the whole difference from the opening stock: 100 - 97 gives 3
    // out, and a bill taken back to 未派送 must net to 0.
    EXPECT_DOUBLE_EQ(LedgerOut("P1"), 100 - t.StockP1);
    EXPECT_DOUBLE_EQ(LedgerOut("P2"), 50 - t.StockP2);
    EXPECT_EQ(Stored("STATUS"), QString::fromUtf8(t.To));
    EXPECT_EQ(Stored("VERIFY_NAME"), "张三");
    EXPECT_EQ(Stored("VERIFY_DATE"), "2025-06-10");
    // Payment is dropped by each of these changes: a start with 30 paid and 0 owed ends with 0
    // paid and 30 owed.
    EXPECT_DOUBLE_EQ(Stored("BILL_SELL_PAY_MONEY").toDouble(), 0);
    EXPECT_EQ(Stored("BILL_SELL_OWE_MONEY"), QString::fromLatin1(t.OweMoney));
    // A column the change does not concern must come through the status statements unaltered.
    EXPECT_EQ(Stored("CLIENT_NAME"), "甲");
    // The query is not reopened after the change, so this checks that the row in memory agrees
    // with the table.
    EXPECT_EQ(Shown("STATUS"), QString::fromUtf8(t.To));
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
}

// From 现金结账 to 已派送 the stock stays at 97 and 48 because the goods are already out; only the steps
// to 未派送 bring them back.
INSTANTIATE_TEST_SUITE_P(Statuses, DeliveryTransitionTest,
                         ::testing::Values(TTransition{"未派送", "已派送", 97, 48, "30"},
                                           TTransition{"已派送", "未派送", 100, 50, "30"},
                                           TTransition{"现金结账", "已派送", 97, 48, "30"},
                                           TTransition{"现金结账", "未派送", 100, 50, "30"},
                                           TTransition{"水票结账", "未派送", 100, 50, "30"}));

// The stock goes 97, 100, 97. A ledger total of 3 instead of 6 shows that the way back is netted
// in the same column as the way out.
TEST_F(DeliveryStatusTest, DeliveredAndBackAgainLeavesTheStockOfOneDelivery) {
    ASSERT_TRUE(Change(SellStatusDelivered));
    ASSERT_TRUE(Change(SellStatusOpen));
    ASSERT_TRUE(Change(SellStatusDelivered));
    EXPECT_DOUBLE_EQ(Stock("P1"), 97);
    EXPECT_DOUBLE_EQ(LedgerOut("P1"), 3);
}

TEST_F(DeliveryStatusTest, ADeliveredReturnRaisesTheStock) {
    OpenList(QStringLiteral("B2"));
    ASSERT_TRUE(Change(SellStatusDelivered));
    // The return's line has quantity -2, so posting it out gives 100 - (-2) = 102; it has no line
    // for P2, which stays at 50.
    EXPECT_DOUBLE_EQ(Stock("P1"), 102);
    EXPECT_DOUBLE_EQ(Stock("P2"), 50);
    EXPECT_EQ(Stored("STATUS", "B2"), "已派送");
}

// The result is a sign: 1 takes goods out, -1 brings them back, 0 moves nothing. Delivered and
// settled bills both count as goods out, so going from one to the other gives 0.
TEST_F(DeliveryStatusTest, StockMovesOfTheChooser) {
    EXPECT_EQ(DeliveryStockMove(SellStatusOpen, SellStatusDelivered), 1);
    EXPECT_EQ(DeliveryStockMove(SellStatusOpen, SellStatusSettledChoice), 1);
    EXPECT_EQ(DeliveryStockMove(SellStatusDelivered, SellStatusSettledChoice), 0);
    EXPECT_EQ(DeliveryStockMove(SellStatusCash, SellStatusSettledChoice), 0);
    EXPECT_EQ(DeliveryStockMove(SellStatusTickets, SellStatusOpen), -1);
    EXPECT_EQ(DeliveryStockMove(SellStatusOpen, SellStatusOpen), 0);
}

// A statement that fails: each trigger raises at one posting statement or at the status write.
class DeliveryFaultTest : public DeliveryStatusTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DeliveryFaultTest, AFailureAnywhereLeavesEveryTableAndTheRowAsStored) {
    Exec(QString::fromUtf8(GetParam()));
    // Taken after the trigger is created and before any change, so it holds the state that both
    // failing attempts below must leave.
    const QStringList before = Snapshot();
    // A failure may come back as false or as EAbort, and either is accepted; only a result of true
    // fails here.
    try {
        EXPECT_FALSE(Change(SellStatusDelivered));
    } catch (const EAbort&) {
    }
    // A trigger on P2 or on the bill table can fire when rows for P1 are already written, so
    // equality requires the whole posting to be undone, not just the failing statement.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shown("STATUS"), "未派送");
    EXPECT_EQ(Shown("VERIFY_NAME"), "");
    EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);
    EXPECT_FALSE(Boxes.Shown.empty());

    // The checkout of the same bill keeps the window's values off the table too.
    Boxes.Clear();
    Query->SetUpdateObject(UpStatus);
    // The braces hold the new status, the cash received, the tickets received, the note and the
    // collector.
    const TCheckoutResult result =
        WriteCheckout(Bill(), SellStatusOpen, {SellStatusCash, "30", "0", "结清", "李四"});
    Query->SetUpdateObject(UpdateSQL1);
    EXPECT_NE(result, TCheckoutResult::Stored);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shown("STATUS"), "未派送");
    EXPECT_EQ(Shown("BILL_EMPLOYEE_NAME"), "王五");
    EXPECT_DOUBLE_EQ(Shown("BILL_SELL_PAY_MONEY").toDouble(), 0);
    ASSERT_FALSE(Boxes.Shown.empty());
    // The closing message depends on the result: a refused posting gives the stock text, any other
    // failure the save text.
    EXPECT_EQ(Boxes.LastText(), result == TCheckoutResult::Refused ? CheckoutStockErrorText : CheckoutSaveErrorText);
}

// Two triggers for each product cover the ledger insert and the stock update, and the last covers
// the bill's own row. Every case expects a failure, so a first posting has to insert a ledger
// month for both products.
INSTANTIATE_TEST_SUITE_P(
    Statements, DeliveryFaultTest,
    ::testing::Values(
        "CREATE TRIGGER T BEFORE INSERT ON KV_ENDPRODUCT_MONTH_TABLE WHEN NEW.ENDPRODUCT_ID = 'P1' "
        "BEGIN SELECT RAISE(ABORT, 'x'); END",
        "CREATE TRIGGER T BEFORE UPDATE ON BOM_ENDPRODUCT_TABLE WHEN NEW.ENDPRODUCT_ID = 'P1' "
        "BEGIN SELECT RAISE(ABORT, 'x'); END",
        "CREATE TRIGGER T BEFORE INSERT ON KV_ENDPRODUCT_MONTH_TABLE WHEN NEW.ENDPRODUCT_ID = 'P2' "
        "BEGIN SELECT RAISE(ABORT, 'x'); END",
        "CREATE TRIGGER T BEFORE UPDATE ON BOM_ENDPRODUCT_TABLE WHEN NEW.ENDPRODUCT_ID = 'P2' "
        "BEGIN SELECT RAISE(ABORT, 'x'); END",
        "CREATE TRIGGER T BEFORE UPDATE ON KV_SELL_MASTER_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END"));

TEST_F(DeliveryStatusTest, AClosedLedgerMonthRefusesWithOnlyItsOwnMessage) {
    // Going out and back creates the ledger months while leaving the stock at 100 and 50, so there
    // is a P2 month to close in the next step.
    ASSERT_TRUE(Change(SellStatusDelivered));
    ASSERT_TRUE(Change(SellStatusOpen));
    Exec("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET STATUS = '已审核' WHERE ENDPRODUCT_ID = 'P2'");
    const QStringList before = Snapshot();
    EXPECT_FALSE(Change(SellStatusDelivered));
    // Only P2's month is closed, yet P1 must stay unposted too: one refused line refuses the bill.
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_TRUE(Boxes.LastText().contains("已审核")) << Boxes.LastText().toStdString();
}

TEST_F(DeliveryStatusTest, CheckoutWritesPaymentCollectorAndGoodsOut) {
    Query->SetUpdateObject(UpStatus);
    ASSERT_EQ(WriteCheckout(Bill(), SellStatusOpen, {SellStatusCash, "20", "0", "结清", "李四"}),
              TCheckoutResult::Stored);
    Query->SetUpdateObject(UpdateSQL1);
    EXPECT_EQ(Stored("STATUS"), "现金结账");
    EXPECT_DOUBLE_EQ(Stored("BILL_SELL_PAY_MONEY").toDouble(), 20);
    // 30 is due and 20 is received, so 10 stays owed.
    EXPECT_DOUBLE_EQ(Stored("BILL_SELL_OWE_MONEY").toDouble(), 10);
    EXPECT_EQ(Stored("BILL_TEXT_NOTE"), "结清");
    EXPECT_EQ(Stored("BILL_EMPLOYEE_NAME"), "李四");
    EXPECT_EQ(Stored("VERIFY_NAME"), "张三");
    EXPECT_DOUBLE_EQ(Stock("P1"), 97);

    // A settled bill checked out again moves no stock.
    Query->SetUpdateObject(UpStatus);
    // The old status is passed in by the caller and decides the posting: from SellStatusCash the
    // goods are already out, so P1 stays at 97 and does not fall to 94.
    ASSERT_EQ(WriteCheckout(Bill(), SellStatusCash, {SellStatusTickets, "0", "0", "", "李四"}),
              TCheckoutResult::Stored);
    EXPECT_DOUBLE_EQ(Stock("P1"), 97);
    EXPECT_EQ(Stored("STATUS"), "水票结账");
}

// ---- the change routine of the windows

class StatusChangeRunTest : public DeliveryStatusTest {
protected:
    // Both statement sets are handed over so that the routine can install the first for the change
    // and put the second back.
    TStatusChangeInput Input(bool manage = true, bool print = false) {
        TStatusChangeInput input;
        input.Bill = Bill();
        input.StatusSQL = UpStatus;
        input.HeaderSQL = UpdateSQL1;
        input.Manage = manage;
        input.PrintAfterCheckout = print;
        return input;
    }
    // Builds hooks that record their calls in the members below. A null answer plays a closed
    // chooser, which returns false; any other text is the status picked.
    TStatusChangeHooks Hooks(const QString& answer) {
        TStatusChangeHooks hooks;
        hooks.ChooseStatus = [this, answer](const QString& current, QString& chosen) {
            ++Chosen;
            Preset = current;
            chosen = answer;
            return !answer.isNull();
        };
        hooks.Checkout = [this](const QString& old) {
            OldAtCheckout = old;
            // Records which statements are installed while the checkout runs, which cannot be seen
            // once the routine has returned.
            StatementsAtCheckout = Query->UpdateObject();
            return CheckoutAnswer;
        };
        hooks.PrintBill = [this] { ++Printed; };
        hooks.Refresh = [this] { ++Refreshed; };
        return hooks;
    }
    int Chosen = 0, Printed = 0, Refreshed = 0;
    QString Preset, OldAtCheckout;
    TUpdateSQL* StatementsAtCheckout = nullptr;
    bool CheckoutAnswer = true;
};

TEST_F(StatusChangeRunTest, TheUnchangedChoiceOrAClosedChooserWritesNothing) {
    const QStringList before = Snapshot();
    RunDeliveryStatusChange(Input(), Hooks(SellStatusOpen));
    RunDeliveryStatusChange(Input(), Hooks(QString()));
    EXPECT_EQ(Snapshot(), before);
    // The chooser ran both times, so it is the answer, not an earlier refusal, that stopped the
    // write.
    EXPECT_EQ(Chosen, 2);
    EXPECT_EQ(Preset, "未派送");
    EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);
}

TEST_F(StatusChangeRunTest, ASettledBillNeedsTheManageRight) {
    StartAt(SellStatusCash);
    const QStringList before = Snapshot();
    RunDeliveryStatusChange(Input(false), Hooks(SellStatusOpen));
    // The refusal comes before the chooser opens, so a user without the right is never asked for a
    // status.
    EXPECT_EQ(Chosen, 0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{SettledBillRightsText});

    RunDeliveryStatusChange(Input(true), Hooks(SellStatusOpen));
    EXPECT_EQ(Stored("STATUS"), "未派送");
    EXPECT_DOUBLE_EQ(Stock("P1"), 100);
}

TEST_F(StatusChangeRunTest, CheckoutRunsOnTheStatusStatementsAndPrintsOnlyWhenAllowed) {
    // The recording checkout writes nothing, so the bill is still 未派送 at the start of every case
    // and the loop needs no reset. The last case shows that an unsettled checkout does not print
    // even when printing is allowed.
    const struct {
        bool Settled, Allowed;
        int Prints;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        Printed = 0;
        CheckoutAnswer = c.Settled;
        RunDeliveryStatusChange(Input(true, c.Allowed), Hooks(SellStatusSettledChoice));
        EXPECT_EQ(OldAtCheckout, "未派送");
        EXPECT_EQ(StatementsAtCheckout, UpStatus);
        EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);
        EXPECT_EQ(Printed, c.Prints);
    }
}

TEST_F(StatusChangeRunTest, AnErrorStillPutsTheOrdinaryStatementsBack) {
    // The trigger stops the write of the bill itself, so any goods posted along with it have to be
    // returned: P1 must read 100 again.
    Exec("CREATE TRIGGER T BEFORE UPDATE ON KV_SELL_MASTER_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END");
    try {
        RunDeliveryStatusChange(Input(), Hooks(SellStatusDelivered));
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);
    EXPECT_EQ(Shown("STATUS"), "未派送");
    EXPECT_DOUBLE_EQ(Stock("P1"), 100);
    // Refreshing is not reserved for success; it must happen at least twice even though this
    // change fails.
    EXPECT_GE(Refreshed, 2);
}

}  // namespace
