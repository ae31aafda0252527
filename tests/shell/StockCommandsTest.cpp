/*
 * Opens two stock windows through their menu items in a real main window. For each command the
 * test grants user U1 the browse right, clicks the item, answers the find dialog with all data and
 * checks the window that appears. The rights are written before the main window is created.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "QueuedChoices.h"

// The running program opens the stock ledger and the stocktaking list from their menu commands.
using StockCommands = MainWindowTest;

TEST_F(StockCommands, OpenTheLedgerAndTheStocktakingList) {
    const QString group = SqlValueText("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = '产品库存管理'");
    const struct {
        const char *Item, *Program, *Window, *Caption;
    } commands[] = {{"N55", "产品进出库平衡台账管理", "EndproductMonthForm", "产品进出平衡台帐管理窗口"},
                    {"N57", "产品库存盘点资料管理", "EndproductCheckForm", "产品库存盘点资料管理窗口"}};
    for (const auto& c : commands) {
        // The program is looked up by name within its group, so a program of the same name in
        // another group cannot be picked.
        const QString program = SqlValueText(QStringLiteral("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE "
                                                            "PROGRAM_NAME = '%1' AND COMPOSE_ID = %2")
                                                 .arg(QString::fromUtf8(c.Program), group));
        Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) VALUES ('U1', " + group +
             ", " + program + ", '是')");
    }
    TQueuedChoices sortOrders;  // the stocktaking list asks its sort order at its first load
    Main = CreateForm<TMainForm>(nullptr);
    for (const auto& c : commands) {
        // The find dialog opens inside Click, so a script is registered anew for each command.
        OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
        Main->MenuItem(c.Item)->Click();
        // An empty list means the command ran without any message, such as a refusal.
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
        // QPointer turns null when the form is destroyed, so a window that was already deleted
        // fails here instead of being read.
        QPointer<TForm> form = Main->OpenWindows[c.Window];
        ASSERT_TRUE(form) << c.Window;
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_TRUE(form->findChild<QWidget*>("DBGrid1"));
    }
}
