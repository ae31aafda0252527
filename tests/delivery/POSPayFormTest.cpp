// The checkout window on a bill of the delivery list's header query: modes, change, the checks
// before settling, what is written and read back, refusals and cancelling.
#include <gtest/gtest.h>

#include <QTest>

#include "DeliveryBillFixture.h"
#include "POSPayFormUnit.h"
#include "VclTestSupport.h"

namespace {

// Opens the checkout window on the fixture's current bill, types into its boxes, presses its
// buttons or keys, and reads the result from ModalResult, the message boxes and the tables. Open
// must come after any direct SQL on the bill and after OpenList, because the window works on the
// query row as it was loaded. The window also depends on global captions and on CheckPaidAmount,
// so these are set before Open. Cash and ticket modes use separate boxes and separate stored
// columns.
class POSPayFormTest : public DeliveryBillFixture {
protected:
    void SetUp() override {
        DeliveryBillFixture::SetUp();
        // These are globals that tests in this class alter, so they are set again for each test.
        BillEmployeeNameCaption = QStringLiteral("收费人员");
        BillSellShouldMoneyCaption = QStringLiteral("应收金额");
        BillSellPaperNumberCaption = QStringLiteral("应收水票");
        CheckPaidAmount = false;
    }
    void TearDown() override {
        // The window works on Query, which belongs to Owner, so it goes before the base class
        // releases Owner. Tests that free the window themselves set Form to null so that it is not
        // freed twice here.
        if (Form) Form->Free();
        DeliveryBillFixture::TearDown();
    }
    void Open(const QString& oldStatus = SellStatusOpen) {
        // The checkout writes through whichever statements are installed, so the test installs the
        // status set before opening the window.
        Query->SetUpdateObject(UpStatus);
        Form = CreateForm<TPOSPayForm>(Application);
        TCheckoutSetup setup;
        setup.Bill = {Query, 2, QStringLiteral("四舍五入")};
        setup.MoneyDecimals = 2;
        setup.MoneyRule = QStringLiteral("四舍五入");
        // Decides whether settling posts goods: from 未派送 they go out, from 已派送 they are out
        // already.
        setup.OldStatus = oldStatus;
        FillCheckoutWindow(*Form, setup);
        // Shown without a modal loop, so the test goes on at once and can read ModalResult after
        // each click.
        Form->Show();
    }
    void Settle(TKVEdit* received, const char* text) {
        received->SetText(QString::fromUtf8(text));
        Form->Button_Save->Click();
    }
    // OpenList builds a new query, so Shown then reads values loaded from the table instead of the
    // row the window edited.
    void Reopen() {
        Query->SetUpdateObject(UpdateSQL1);
        OpenList();
    }
    TPOSPayForm* Form = nullptr;
};

TEST_F(POSPayFormTest, CashWithChangeStoresTheDueAmountCollectorAndNote) {
    Open();
    EXPECT_EQ(Form->Caption(), "收费结帐窗口");
    EXPECT_EQ(Form->ClientWidth(), 481);
    EXPECT_TRUE(Form->RadioButton1->Checked());
    EXPECT_EQ(Form->Panel3->Caption(), "现金结账");
    EXPECT_EQ(Form->KVEdit5->Text(), "30");
    EXPECT_EQ(Form->KVComboEdit3->Text(), "王五");
    EXPECT_EQ(Form->KVEdit4->Text(), "旧备注");
    Form->KVComboEdit3->SetText(QStringLiteral("李四"));
    Form->KVEdit4->SetText(QStringLiteral("结清"));
    Form->KVEdit2->SetText(QStringLiteral("50"));
    // The change follows the typed amount at once: 50 received - 30 due = 20.
    EXPECT_DOUBLE_EQ(Form->KVEdit3->Text().toDouble(), 20);
    Form->Button_Save->Click();
    EXPECT_EQ(Form->ModalResult(), mrOk);
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    EXPECT_DOUBLE_EQ(Stock("P1"), 97);

    Reopen();
    EXPECT_EQ(Shown("STATUS"), "现金结账");
    // The amount due is stored, not the 50 handed over, because 20 of it went back as change.
    EXPECT_DOUBLE_EQ(Shown("BILL_SELL_PAY_MONEY").toDouble(), 30);
    EXPECT_DOUBLE_EQ(Shown("BILL_SELL_OWE_MONEY").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Shown("BILL_PAY_PAPER_NUMBER").toDouble(), 0);
    EXPECT_EQ(Shown("BILL_EMPLOYEE_NAME"), "李四");
    EXPECT_EQ(Shown("BILL_TEXT_NOTE"), "结清");
    EXPECT_EQ(Shown("VERIFY_NAME"), "张三");
}

TEST_F(POSPayFormTest, TooLittleCashIsRefusedOrOwedByTheOption) {
    // Only the last case settles the bill. The first three leave it untouched, so each next case
    // can start from the same row without a reset, and a new settling case would have to go last.
    const struct {
        bool Check;
        std::deque<bool> Answers;
        const char* Received;
        const char* Message;
        bool Settled;
    } cases[] = {
        {true, {}, "20", "实收金额小于30，不能结账", false},
        {false, {false}, "20", "实收金额小于 30 欠款金额：10，是否欠款结账 ?", false},
        {false, {}, " ", "必须输入实收金额", false},
        {false, {true}, "20", "实收金额小于 30 欠款金额：10，是否欠款结账 ?", true},
    };
    for (const auto& c : cases) {
        CheckPaidAmount = c.Check;
        Boxes.Clear();
        // Queued replies for the question box. The cases that expect a plain message or a refusal
        // have none.
        Boxes.Answers = c.Answers;
        // Taken before the window opens, so a write made by merely opening it would show as well.
        const QStringList before = Snapshot();
        Open();
        Settle(Form->KVEdit2, c.Received);
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QString::fromUtf8(c.Message)});
        EXPECT_EQ(Form->ModalResult() == mrOk, c.Settled);
        if (!c.Settled) {
            EXPECT_EQ(Snapshot(), before);
        }
        Form->Free();
        Form = nullptr;
    }
    // What the last case stored: the 20 received, with 30 - 20 = 10 owed.
    EXPECT_DOUBLE_EQ(Stored("BILL_SELL_PAY_MONEY").toDouble(), 20);
    EXPECT_DOUBLE_EQ(Stored("BILL_SELL_OWE_MONEY").toDouble(), 10);
}

// A return (B2: -10 due, -2 tickets due) is checked out by size: a refund short of the amount due
// is stored as given and the rest stays owed; one at least as large stores the amount due.
TEST_F(POSPayFormTest, AReturnComparesTheRefundWithTheAmountDueBySize) {
    // Sizes are compared without the sign. A refund of -15 covers -10, so -10 is stored and 0
    // owed; -4 falls short, so -4 is stored and -10 - (-4) = -6 stays owed.
    const struct {
        bool Cash;
        bool Check;
        std::deque<bool> Answers;
        const char* Received;
        const char* Message;  // "" when nothing is shown
        bool Settled;
        // Values of the mode's own columns, money or tickets. They are not read for a case that
        // does not settle.
        double Paid, Owed;
    } cases[] = {
        {true, false, {}, "-15", "", true, -10, 0},
        {true, false, {}, "-10", "", true, -10, 0},
        {true, false, {true}, "-4", "实收金额小于 -10 欠款金额：-6，是否欠款结账 ?", true, -4, -6},
        {true, false, {false}, "-4", "实收金额小于 -10 欠款金额：-6，是否欠款结账 ?", false, 0, 0},
        {true, true, {}, "-4", "实收金额小于-10，不能结账", false, 0, 0},
        {false, false, {}, "-3", "", true, -2, 0},
        {false, false, {true}, "-1", "实收水票小于 -2，是否欠款结账 ?", true, -1, -1},
        {false, true, {}, "-1", "实收水票小于-2，不能结账", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Cash ? "cash " : "tickets ") << c.Received << (c.Check ? " checked" : ""));
        // Settled cases change the bill, so status and amounts are put back each time. Stock is
        // not reset, and this test does not check it.
        Exec("UPDATE KV_SELL_MASTER_TABLE SET STATUS = '未派送', BILL_SELL_PAY_MONEY = 0, BILL_SELL_OWE_MONEY = -10, "
             "BILL_PAY_PAPER_NUMBER = 0, BILL_OWE_PAPER_NUMBER = -2 WHERE BILL_RECORD_ID = 'B2'");
        OpenList("B2");
        CheckPaidAmount = c.Check;
        Boxes.Clear();
        Boxes.Answers = c.Answers;
        Open();
        // The bill has tickets due and opens in ticket mode, so the cash cases switch mode first;
        // the assertion below catches a switch that did not happen.
        if (c.Cash) QTest::mouseClick(Form->RadioButton1, Qt::LeftButton);
        ASSERT_EQ(Form->CashMode(), c.Cash);
        Settle(c.Cash ? Form->KVEdit2 : Form->KVEdit6, c.Received);
        EXPECT_EQ(Boxes.Texts(), *c.Message ? std::vector<QString>{QString::fromUtf8(c.Message)} : std::vector<QString>{});
        EXPECT_EQ(Form->ModalResult() == mrOk, c.Settled);
        if (c.Settled) {
            EXPECT_DOUBLE_EQ(Stored(c.Cash ? "BILL_SELL_PAY_MONEY" : "BILL_PAY_PAPER_NUMBER", "B2").toDouble(), c.Paid);
            EXPECT_DOUBLE_EQ(Stored(c.Cash ? "BILL_SELL_OWE_MONEY" : "BILL_OWE_PAPER_NUMBER", "B2").toDouble(), c.Owed);
        } else {
            EXPECT_EQ(Stored("STATUS", "B2"), "未派送");
        }
        Form->Free();
        Form = nullptr;
    }
}

TEST_F(POSPayFormTest, TicketsDueOpenInTicketModeAndStoreTheTickets) {
    // Tickets are set as due and as owed, since the test expects the owed count to fall from 5 to
    // 0.
    Exec("UPDATE KV_SELL_MASTER_TABLE SET BILL_SELL_PAPER_NUMBER = 5, BILL_OWE_PAPER_NUMBER = 5 WHERE "
         "BILL_RECORD_ID = 'B1'");
    OpenList();
    Open();
    EXPECT_TRUE(Form->RadioButton2->Checked());
    EXPECT_EQ(Form->Panel3->Caption(), "水票结账");
    EXPECT_FALSE(Form->Panel_money->Visible());
    EXPECT_EQ(Form->KVEdit6->Text(), "5");
    // The ticket mode has its own collector box, distinct from KVComboEdit3, which the cash test
    // fills.
    Form->KVComboEdit1->SetText(QStringLiteral("赵六"));
    WORD key = VK::F3;
    // F3 settles just as the save button does.
    Form->FormKeyDown(Form, key, {});
    EXPECT_EQ(Form->ModalResult(), mrOk);
    EXPECT_EQ(Stored("STATUS"), "水票结账");
    EXPECT_DOUBLE_EQ(Stored("BILL_PAY_PAPER_NUMBER").toDouble(), 5);
    // Settling by tickets leaves the money columns alone: the paid amount stays 0.
    EXPECT_DOUBLE_EQ(Stored("BILL_SELL_PAY_MONEY").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Stored("BILL_OWE_PAPER_NUMBER").toDouble(), 0);
    EXPECT_EQ(Stored("BILL_EMPLOYEE_NAME"), "赵六");
}

TEST_F(POSPayFormTest, ADeliveredBillPostsNothingAtCheckout) {
    StartAt(SellStatusDelivered);
    Open(SellStatusDelivered);
    Form->Button_Save->Click();
    EXPECT_EQ(Form->ModalResult(), mrOk);
    // StartAt already took the 3 out; a second posting would give 94.
    EXPECT_DOUBLE_EQ(Stock("P1"), 97);
    EXPECT_EQ(Stored("STATUS"), "现金结账");
}

TEST_F(POSPayFormTest, ARefusedPostingKeepsTheWindowOpenAndTheRowAsStored) {
    // Posting out and back again leaves the stock as it was but creates the ledger months, one of
    // which is then closed so that the checkout's posting is refused.
    StartAt(SellStatusDelivered);
    Exec("UPDATE KV_SELL_MASTER_TABLE SET STATUS = '未派送'");
    ASSERT_TRUE(PostDeliveryBillStock(QStringLiteral("B1"), QStringLiteral("2025-06-05"), 2, {}, false));
    Exec("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET STATUS = '已审核' WHERE ENDPRODUCT_ID = 'P2'");
    OpenList();
    const QStringList before = Snapshot();
    Open();
    Form->Button_Save->Click();
    EXPECT_NE(Form->ModalResult(), mrOk);
    EXPECT_EQ(Snapshot(), before);
    // The posting reports its own reason first and the window adds its general message after it.
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_TRUE(Boxes.Shown[0].Text.contains("已审核"));
    EXPECT_EQ(Boxes.Shown[1].Text, CheckoutStockErrorText);
    EXPECT_EQ(Shown("STATUS"), "未派送");
    EXPECT_EQ(Shown("BILL_EMPLOYEE_NAME"), "王五");
}

TEST_F(POSPayFormTest, EscapeAndCancelWriteNothing) {
    const QStringList before = Snapshot();
    Open();
    // A typed amount makes sure there is something to discard.
    Form->KVEdit2->SetText(QStringLiteral("50"));
    EXPECT_TRUE(Form->DialogKey(VK::Escape));
    EXPECT_EQ(Form->ModalResult(), mrCancel);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shown("STATUS"), "未派送");
}

TEST_F(POSPayFormTest, WithoutACollectorCaptionTheCollectorBoxesAreHiddenAndTheBillKeepsItsCollector) {
    // Cleared before Open, since the window takes the caption into account while it is being
    // filled.
    BillEmployeeNameCaption.clear();
    Open();
    for (TControl* c : std::initializer_list<TControl*>{Form->Label11, Form->KVComboEdit3, Form->Label9,
                                                         Form->KVComboEdit1})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_EQ(Form->KVComboEdit3->Text(), "");
    Form->Button_Save->Click();
    EXPECT_EQ(Form->ModalResult(), mrOk);
    EXPECT_EQ(Stored("BILL_EMPLOYEE_NAME"), "王五");  // the stored collector is not emptied
}

}  // namespace
