// The new bill number window: refusals of an empty or taken number, trimmed numbers, both tables.
#include <gtest/gtest.h>

#include <QTest>

#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "ModalDriver.h"
#include "RecordingPresenter.h"
#include "SetBillIDFormUnit.h"

namespace {

// Gives each test a sales and a stock table with a few numbered bills, and records the message
// boxes raised.
class SetBillIDFormTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        for (const char* table : {"KV_SELL_MASTER_TABLE", "KV_STOCK_MASTER_TABLE"})
            ASSERT_TRUE(ExecSql(MainDatabaseName,
                                QStringLiteral("CREATE TABLE %1 (BILL_RECORD_ID VARCHAR(20), BILL_ID VARCHAR(20), "
                                               "BILL_TYPE VARCHAR(20))")
                                    .arg(table)));
        // The doubled quote stores the number X'1, which the lookup test searches for.
        ASSERT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO KV_SELL_MASTER_TABLE VALUES "
                                                             "('B1', '88', '送水单'), ('B2', 'X''1', '送水单')")));
        ASSERT_TRUE(ExecSql(MainDatabaseName,
                            QStringLiteral("INSERT INTO KV_STOCK_MASTER_TABLE VALUES ('S1', '77', '进货单')")));
    }
    RecordingPresenter Boxes;
};

// The mode chooses the table and the type narrows the search within it: 88 is taken as a 送水单 in
// the sales table, but free under another type or in the stock table. The two numbers with quotes
// must be compared as plain text: X'1 is found, while the one containing OR matches no row instead
// of every row.
TEST_F(SetBillIDFormTest, TakenNumbersAreLookedUpByTypeInTheChosenTable) {
    const struct {
        int Mode;
        const char *Type, *Number;
        bool Taken;
    } cases[] = {
        {btmDelivery, "送水单", "88", true},   {btmDelivery, "退货单", "88", false},
        {btmDelivery, "送水单", "X'1", true},  {btmDelivery, "送水单", "' OR '1'='1", false},
        {btmDelivery, "进货单", "77", false},  {btmPurchase, "进货单", "77", true},
        {btmPurchase, "送水单", "88", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BillNumberTaken(c.Mode, QString::fromUtf8(c.Type), QString::fromUtf8(c.Number)), c.Taken)
            << c.Mode << " " << c.Type << " " << c.Number;
}

TEST_F(SetBillIDFormTest, OkRefusesEmptyAndTakenNumbersAndAcceptsATrimmedFreeOne) {
    const struct {
        const char* Typed;
        bool ByEsc;
        const char* Refusal;  // nullptr: accepted
    } cases[] = {
        {"", false, "必须输入单据编号"},
        {"   ", true, "必须输入单据编号"},
        {" 88 ", false, "已有此单据编号,单据编号重复"},
        {" 89 ", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // The recorder lasts for the whole test, so each case starts by emptying it.
        Boxes.Clear();
        std::unique_ptr<TSetBillIDForm> form(CreateForm<TSetBillIDForm>(nullptr));
        // Only the type is set here; the refusal of 88 shows that the form's initial mode looks in
        // the sales table.
        form->BillType = QStringLiteral("送水单");
        bool stayedOpen = false;
        bool numberFocused = false;
        OnNextModal<TSetBillIDForm>([&](TSetBillIDForm* f) {
            f->KVEdit1->SetText(QString::fromUtf8(c.Typed));
            // Esc acts as OK, not as Close, because the OK button has Cancel set.
            if (c.ByEsc)
                QTest::keyClick(f->KVEdit1, Qt::Key_Escape);
            else
                f->Button_ok->Click();
            stayedOpen = f->ModalResult() == mrNone;
            numberFocused = f->KVEdit1->Focused();
            // A refused number leaves the window open, so it has to be closed here or ShowModal
            // would not return.
            if (stayedOpen)
                f->Button_Close->Click();
        });
        const TModalResult result = form->ShowModal();
        if (c.Refusal) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(result, mrCancel);
            EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QString::fromUtf8(c.Refusal)});
            // Trimming applies to the check and the result; a refused text stays in the box as it
            // was typed.
            EXPECT_EQ(form->KVEdit1->Text(), QString::fromUtf8(c.Typed));
            // True for the empty and the blank text, whose trimmed form starts with the
            // terminating zero; focus is not checked for the taken number.
            if (!*QByteArray(c.Typed).trimmed().constData()) {
                EXPECT_TRUE(numberFocused);
            }
        } else {
            EXPECT_EQ(result, mrOk);
            EXPECT_TRUE(Boxes.Shown.empty());
            EXPECT_EQ(form->BillID(), "89");
        }
    }
}

TEST_F(SetBillIDFormTest, TheWindowAsLaidOut) {
    std::unique_ptr<TSetBillIDForm> form(CreateForm<TSetBillIDForm>(nullptr));
    EXPECT_EQ(form->Caption(), "新单据编号输入窗口");
    EXPECT_EQ(form->KVEdit1->MaxLength(), 16);
    EXPECT_TRUE(form->Button_ok->Cancel());
    EXPECT_EQ(form->Button_ok->Caption(), "确定");
    EXPECT_EQ(form->Button_Close->Caption(), "关闭");
    // Focus is checked from inside the modal run, while the window is shown, and the final click
    // on Close ends that run.
    OnNextModal<TSetBillIDForm>([](TSetBillIDForm* f) {
        EXPECT_TRUE(f->KVEdit1->Focused());
        EXPECT_EQ(f->KVEdit1->ColorOnFocus(), DefaultFocusColor);
        EXPECT_TRUE(f->KVEdit1->ImeName().isEmpty());
        // Enter in the number moves on to OK.
        QTest::keyClick(f->KVEdit1, Qt::Key_Return);
        EXPECT_TRUE(f->Button_ok->Focused());
        f->Button_Close->Click();
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
}

}  // namespace
