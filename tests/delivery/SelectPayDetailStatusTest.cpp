// The bill entry window's "结帐[F3]": the status change of the bill shown, with its stock, and the
// checkout followed by the print of the bill.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "DeliveryBillFixture.h"
#include "DeliveryStatusUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "POSPayFormUnit.h"
#include "ReportsSchemaUnit.h"
#include "SelectPayDetailFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SetStatusFormUnit.h"
#include "VclTestSupport.h"

namespace {

// Drives the status button of a bill entry window laid over the fixture's bill query and checks
// the outcome in the tables. Each test opens the window with chosen rights, prepares the answers
// to the modal windows to come, and only then presses the button, since the press runs through
// those windows before it returns. Form is shared between the helpers and must be freed and
// cleared before another window is opened in the same test.
class SelectPayDetailStatusTest : public DeliveryWindowFixture {
protected:
    // The window uses the base fixture's query and update objects, so it is freed before the base
    // class tears them down. Posted events are delivered before the recorded errors are checked,
    // so that nothing still queued goes unnoticed.
    void TearDown() override {
        if (Form) Form->Free();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        DeliveryWindowFixture::TearDown();
    }
    void Open(bool print) {
        Form = CreateForm<TSelectPayDetailForm>(Application);
        Form->MasterDataSet = Query;
        Form->Rights.Add = Form->Rights.Verify = Form->Rights.Manage = true;
        Form->Rights.Print = print;
        Form->PriceDecimals = 2;
        Form->MoneyDecimals = 2;
        Form->StatusUpdateSQL = UpStatus;
        Form->HeaderUpdateSQL = UpdateSQL1;
        Form->PrintBinding = QStringLiteral("M,SendDududForm.Query");
        Form->Show();
    }
    // The status is captured by value because the chooser runs it later, inside the button press.
    static void Choose(const QString& status) {
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* chooser) {
            chooser->KVComboBox1->SetItemIndex(chooser->KVComboBox1->Items().IndexOf(status));
            chooser->Button_ok->Click();
        });
    }
    void PressOk() { Guarded(Form->button_Ok, [this] { Form->button_OkClick(Form->button_Ok); }); }

    TSelectPayDetailForm* Form = nullptr;
    TExceptionRecorder Errors;
};

TEST_F(SelectPayDetailStatusTest, DeliversAndBringsTheGoodsBackOnTheStatusStatements) {
    Open(true);
    Choose(SellStatusDelivered);
    PressOk();
    EXPECT_EQ(Stored("STATUS"), "已派送");
    // The bill takes 3 of the 100 in stock; setting it back to open below returns them.
    EXPECT_DOUBLE_EQ(Stock("P1"), 97);
    EXPECT_EQ(Stored("CLIENT_NAME"), "甲");
    // The status is saved through other statements, so the header's own must be back in place, or
    // the next header edit would be written with the wrong ones.
    EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);
    Choose(SellStatusOpen);
    PressOk();
    EXPECT_EQ(Stored("STATUS"), "未派送");
    EXPECT_DOUBLE_EQ(Stock("P1"), 100);

    // Without the verify right the button does nothing.
    Form->Rights.Verify = false;
    // Reached only if the window opens after all: the test then fails, and the cancel keeps it
    // from waiting for an answer.
    OnNextModal<TSetStatusForm>([](TSetStatusForm* chooser) {
        ADD_FAILURE() << "the status chooser was shown";
        chooser->SetModalResult(mrCancel);
    });
    PressOk();
    // The answer was never used, so it is removed before it can meet a later window.
    TForm::SetModalHook({});
}

TEST_F(SelectPayDetailStatusTest, CheckoutPrintsTheBillOnlyWithTheOptionAndThePrintRight) {
    const struct {
        bool Option, Right;
        int Prints;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        // Every round starts from an open bill, full stock and no month rows; the list is reopened
        // because these statements go past it.
        Exec("UPDATE KV_SELL_MASTER_TABLE SET STATUS = '未派送'");
        Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = 100 WHERE ENDPRODUCT_ID = 'P1'");
        Exec("DELETE FROM KV_ENDPRODUCT_MONTH_TABLE");
        OpenList();
        PrintBillOnCheckout = c.Option;
        Open(c.Right);
        int prints = 0;
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            ++prints;
            EXPECT_EQ(chooser->PrintIndex, "SelectPayDetailForm");
            chooser->SetModalResult(mrCancel);
        });
        OnNextModal<TPOSPayForm>([](TPOSPayForm* pay) { pay->Button_Save->Click(); });
        Choose(SellStatusSettledChoice);
        PressOk();
        EXPECT_EQ(Stored("STATUS"), "现金结账");
        EXPECT_DOUBLE_EQ(Stock("P1"), 97);
        EXPECT_EQ(prints, c.Prints);
        // Two of the rounds leave the print answer unused, and it refers to this round's counter.
        TForm::SetModalHook({});
        EXPECT_EQ(Query->UpdateObject(), UpdateSQL1);
        Form->Free();
        Form = nullptr;
    }
}

}  // namespace
