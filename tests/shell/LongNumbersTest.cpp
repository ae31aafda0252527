// The numbers the system writes into its code columns, whole in the shipped lists' prints and in a
// fresh installation's list grids, reached from the windows the menu opens.
#include <gtest/gtest.h>

#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QPointer>
#include <functional>
#include <memory>

#include "DBGridEhUnit.h"
#include "DailySettlementUnit.h"
#include "KVFindFormUnit.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "QueuedChoices.h"
#include "ShippedTemplatePrint.h"
#include "TemplateStoreUnit.h"

namespace {

class LongNumbers : public MainWindowTest {
protected:
    // Settles the checked-out bills of today.
    void Settle() {
        const QDate today = QDate::currentDate();
        TSettlementContext context{today.toString(QStringLiteral("yyyyMMdd")), CurrentUserName, 2,
                                   QStringLiteral("四舍五入"), today, 0};
        TSettlementHooks hooks;
        hooks.PickDate = [today](QString& text) {
            text = today.toString(Qt::ISODate);
            return true;
        };
        hooks.AskNote = [] { return QString(); };
        Boxes.Answers.push_back(true);
        ASSERT_TRUE(RunDailySettlement(context, hooks));
        Boxes.Clear();
    }
    // Opens the menu command Item's window Window, its opening find answered with all rows.
    TForm* OpenFromMenu(const char* Item, const char* Window) {
        OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
        Main->MenuItem(QString::fromLatin1(Item))->Click();
        return Main->OpenWindows[QString::fromLatin1(Window)];
    }
};

// A delivery bill numbered by day, a settled one, and a stocktaking record, each numbered at the
// longest its numbering writes; the delivery lists also where the layout was saved with the number
// ten characters wide.
using PrintedNumbers = LongNumbers;

TEST_F(PrintedNumbers, EachListPrintsTheLongestNumberOfItsNumberingOnOneLine) {
    if (!TShippedTemplatePrint::CanRead())
        GTEST_SKIP() << "pdftotext is not installed";
    SeedEveryRegister();
    Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, CLIENT_REGION_ID, "
         "CLIENT_NAME, BILL_DATE) VALUES ('S2', '202612290002', '送水单', '现金结账', '001', '李四', date())");
    Settle();
    Exec("UPDATE KV_SELL_MASTER_TABLE SET BILL_ID = '202612290001' WHERE BILL_RECORD_ID = 'S1'");
    Exec("UPDATE KV_ENDPRODUCT_CHECK_TABLE SET ENDPRODUCT_CHECK_ID = '202600000001'");
    const QString savedNarrow =
        "UPDATE SYS_SELL_MASTER_FIELD_TABLE SET FIELD_DISPLAY_WIDTH = 10 WHERE FIELD_NAME = 'BILL_ID'";
    const struct {
        const char* Item;
        const char* Window;
        const char* PrintID;
        const char* Title;
        const char* Number;
        QString Saved;  // run on the layouts the window wrote before the template is written
    } cases[] = {
        {"N13", "SendDududForm", "200700000007", "送水单资料", "202612290001", {}},
        {"N13", "SendDududForm", "200700000007", "送水单资料", "202612290001", savedNarrow},
        {"N102", "QueryPayMoneyForm", "200700000002", "已日结送水单资料", "202612290002", {}},
        {"N102", "QueryPayMoneyForm", "200700000002", "已日结送水单资料", "202612290002", savedNarrow},
        {"N57", "EndproductCheckForm", "200700000048", "库房产品盘点报表", "202600000001", {}},
    };
    TQueuedChoices sortOrders;
    Main = CreateForm<TMainForm>(nullptr);
    std::unique_ptr<TShippedTemplatePrint> shipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Title) + (c.Saved.isEmpty() ? "" : ", saved layout"));
        const QPointer<TForm> window = OpenFromMenu(c.Item, c.Window);
        ASSERT_TRUE(window);
        if (!c.Saved.isEmpty())
            Exec(c.Saved);
        shipped.reset();
        QFile::remove(TemplateFilePath(DataFolder, c.PrintID));
        shipped = std::make_unique<TShippedTemplatePrint>(DataFolder);
        ASSERT_TRUE(shipped->Ready);
        auto* print = dynamic_cast<TControl*>(window->findChild<QObject*>(QStringLiteral("button_print")));
        ASSERT_TRUE(print);
        const QString text = shipped->Print(print, QString::fromUtf8(c.Title));
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.Number))) << c.Number << " in\n" << text.toStdString();
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
        Boxes.Clear();
    }
}

using ListedNumbers = LongNumbers;

// A delivery bill numbered by day and one by year, and a purchase bill, in the lists a fresh
// installation opens with its default layouts: each number drawn whole inside its column.
TEST_F(ListedNumbers, AFreshInstallationsBillListsShowTheirBillNumbersWhole) {
    SeedEveryRegister();
    Exec("UPDATE KV_SELL_MASTER_TABLE SET BILL_ID = '202612290001' WHERE BILL_RECORD_ID = 'S1'");
    Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, CLIENT_REGION_ID, "
         "BILL_DATE) VALUES ('S3', '20260000001', '送水单', '未派送', '001', date())");
    Exec("UPDATE KV_STOCK_MASTER_TABLE SET BILL_ID = '20260000001' WHERE BILL_RECORD_ID = 'B1'");
    const struct {
        const char* Item;
        const char* Window;
        QStringList Numbers;
    } cases[] = {
        {"N13", "SendDududForm", {"202612290001", "20260000001"}},
        {"N36", "StockEndproductForm", {"20260000001"}},
    };
    TQueuedChoices sortOrders;
    Main = CreateForm<TMainForm>(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Window);
        const QPointer<TForm> window = OpenFromMenu(c.Item, c.Window);
        ASSERT_TRUE(window);
        auto* grid = dynamic_cast<TCustomDBGrid*>(window->findChild<QObject*>(QStringLiteral("DBGrid1")));
        ASSERT_TRUE(grid);
        int logical = -1;
        for (int i = 0; i < grid->ColumnCount(); ++i)
            if (grid->Columns(i)->Field()->FieldName() == QLatin1String("BILL_ID"))
                logical = i;
        ASSERT_GE(logical, 0);
        // A cell draws its text two pixels in from each side.
        const int room = grid->View()->horizontalHeader()->sectionSize(logical) - 4;
        const QFontMetrics metrics(grid->View()->font());
        QStringList shown;
        for (int row = 0; row < grid->RecordRowCount(); ++row)
            shown << grid->CellText(row, grid->Columns(logical));
        for (const QString& number : c.Numbers) {
            EXPECT_TRUE(shown.contains(number)) << number.toStdString() << " in " << shown.join(',').toStdString();
            EXPECT_LE(metrics.horizontalAdvance(number), room) << number.toStdString();
        }
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
    }
}

}  // namespace
