/*
 * Clicks the payables menu command as a user with just the browse right and checks that the ledger
 * window opens without a message.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"

// The running program opens the payables ledger from its menu command.
using PayablesCommand = MainWindowTest;

TEST_F(PayablesCommand, OpensTheLedger) {
    // Both IDs are looked up by name and joined into the SQL unquoted, so the names must match the
    // program tables exactly.
    const QString group = SqlValueText("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = '产品采购管理'");
    const QString program = SqlValueText("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = "
                                         "'产品采购欠款台账管理' AND COMPOSE_ID = " + group);
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) VALUES ('U1', " + group + ", " +
         program + ", '是')");
    Main = CreateForm<TMainForm>(nullptr);
    // The command opens a search window modally, so its answer must be registered before the
    // click, which would otherwise not return.
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Main->MenuItem("N40")->Click();
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
    QPointer<TForm> form = Main->OpenWindows["ProviderMoneyMonthForm"];
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "产品采购欠款台账管理窗口");
    EXPECT_TRUE(form->findChild<QWidget*>("DBGrid1"));
}
