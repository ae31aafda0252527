// The client list printed from a fresh installation's template through its print button.
#include <gtest/gtest.h>

#include <memory>

#include "ClientListFixture.h"
#include "ClientsWindowsUnit.h"
#include "ShippedTemplatePrint.h"

namespace {

// Adds a template printer that works in the DataFile directory the base SetUp creates under Home.
class ClientListPrint : public ClientList {
protected:
    void SetUp() override {
        ClientList::SetUp();
        // The skip leaves SetUp at once and the test body is not run, but TearDown still is;
        // Shipped is then null, which reset accepts.
        if (!TShippedTemplatePrint::CanRead())
            GTEST_SKIP() << "pdftotext is not installed";
        RegisterClientsWindows();
        Shipped = std::make_unique<TShippedTemplatePrint>(Home.filePath("DataFile"));
        ASSERT_TRUE(Shipped->Ready);
    }
    void TearDown() override {
        Shipped.reset();
        ClientList::TearDown();
    }
    std::unique_ptr<TShippedTemplatePrint> Shipped;
};

// Numbers, phones and dates each on one printed line; names and addresses may wrap.
TEST_F(ClientListPrint, NumbersPhonesAndDatesPrintOnOneLine) {
    // The seeded clients give way to rows with long values. C2 has neither verify nor edit date,
    // so the print also meets null dates.
    Exec("DELETE FROM KV_CLIENT_TABLE");
    Exec("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_REGION_ID, CLIENT_ID, CLIENT_NAME, "
         "CLIENT_RELATION_NAME, CLIENT_PHONE, CLIENT_EMPLOYEE_NAME, CLIENT_ADD, CLIENT_TEXT_NOTE, STATUS, VERIFY_NAME, "
         "VERIFY_DATE, EDIT_NAME, EDIT_DATE, CREATE_NAME, CREATE_DATE) VALUES "
         "('C1', '001001', '2026000001', '深圳市青岚科技有限公司', '王五', '0755-12345678', '李四', "
         "'深圳市南山区科技园南区青岚大厦十二楼', '每周一上午送水', '已审核', '张三', '2026-12-28', '张三', "
         "'2026-12-29', '张三', '2026-12-27'), "
         "('C2', '002', '2026000002', '赵六', '赵六', '13912345678', '李四', '西区一号', '', '未审核', '', NULL, "
         "'', NULL, '张三', '2026-11-30')");
    Open();
    // The root lists the clients of all regions; 001001 or 002 alone would show one of the two.
    Select("G001");
    ASSERT_EQ(Listed().size(), 2);
    const QString text = Shipped->Print(Form->button_print, QStringLiteral("客户资料"));
    // A value is found only if its characters stand together in the extracted text, so a number
    // broken over two lines fails here.
    for (const char* value : {"2026000001", "2026000002", "0755-12345678", "13912345678", "2026-12-27", "2026-12-28",
                              "2026-12-29", "2026-11-30"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << " in\n" << text.toStdString();
    for (const char* caption : {"客户编号", "联系电话", "客户地址", "客户备注"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption << " in\n" << text.toStdString();
    // A message box raised while opening or printing fails the test too.
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
}

}  // namespace
