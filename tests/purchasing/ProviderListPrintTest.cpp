// The supplier list printed from a fresh installation's template through its print button.
#include <gtest/gtest.h>

#include <QPointer>
#include <memory>

#include "KVChildUnit.h"
#include "ProviderFormUnit.h"
#include "ProvidersFixture.h"
#include "PurchasingWindowsUnit.h"
#include "ReportsSchemaUnit.h"
#include "ShippedTemplatePrint.h"
#include "WindowFactoryUnit.h"

namespace {

// Adds the print helper and the list window to the provider fixture. Both members are still null
// when SetUp stops early, and TearDown copes with that.
class ProviderListPrint : public ProvidersTest {
protected:
    void SetUp() override {
        RegisterReportsSchema();
        ProvidersTest::SetUp();
        // GTEST_SKIP returns from SetUp, so the test body does not run, but TearDown still does.
        if (!TShippedTemplatePrint::CanRead())
            GTEST_SKIP() << "pdftotext is not installed";
        RegisterPurchasingWindows();
        Shipped = std::make_unique<TShippedTemplatePrint>(Home.filePath("DataFile"));
        ASSERT_TRUE(Shipped->Ready);
    }
    void TearDown() override {
        // The window goes first, while the print helper and the base fixture still exist. Deleting
        // a null pointer does nothing.
        delete Form.data();
        Shipped.reset();
        ProvidersTest::TearDown();
    }
    std::unique_ptr<TShippedTemplatePrint> Shipped;
    QPointer<TProviderForm> Form;
};

// Supplier numbers, phones, dates and totals each on one printed line; names and addresses may wrap.
TEST_F(ProviderListPrint, NumbersPhonesDatesAndTotalsPrintOnOneLine) {
    // The amounts agree with each other: 123456.5 bought less 100000 paid leaves 23456.5 owed. The
    // printed text is expected with two decimals, 123456.50.
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_ID = '2026000001', PROVIDER_NAME = '深圳市青岚饮用水有限公司', "
         "PROVIDER_PHONE = '0755-12345678', PROVIDER_ADD = '深圳市南山区科技园南区青岚大厦十二楼', "
         "PROVIDER_STOCK_NUMBER = 128, PROVIDER_STOCK_MONEY = 123456.5, PROVIDER_PAY_MONEY = 100000, "
         "PROVIDER_OWE_MONEY = 23456.5, CREATE_NAME = '张三', CREATE_DATE = '2026-12-27', VERIFY_NAME = '张三', "
         "VERIFY_DATE = '2026-12-28' WHERE PROVIDER_RECORD_ID = 'P1'");
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_ID = '2026000002', PROVIDER_PHONE = '13912345678' "
         "WHERE PROVIDER_RECORD_ID = 'P2'");
    // Queued before the window is created, because opening the list asks for the sort order.
    Choices.Answers.push_back(1);
    Form = dynamic_cast<TProviderForm*>(CreateRegisteredWindow(QStringLiteral("ProviderForm"), Main.get()));
    ASSERT_TRUE(Form);
    Form->KVChild->NotTopShow = true;
    Form->KVChild->ShowChild(ChildShowMode);
    Form->KVTreeView->SetSelected(Form->KVTreeView->RootNode());
    ASSERT_EQ(Listed(Form->Query).size(), 2);
    // A number broken over two lines would not appear as one run of characters in the text, so
    // contains would miss it and the check would fail.
    const QString text = Shipped->Print(Form->button_print, QStringLiteral("厂商资料"));
    for (const char* value : {"2026000001", "2026000002", "0755-12345678", "13912345678", "2026-12-27", "2026-12-28",
                              "123456.50", "23456.50", "100000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << " in\n" << text.toStdString();
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
}

}  // namespace
