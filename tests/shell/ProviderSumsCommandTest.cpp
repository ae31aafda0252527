/*
 * Grants user U1 the browse right on two report programs, creates the main window and opens each
 * report from its menu item. Opening a report brings up a modal find dialog: closing it leaves a
 * list that shows no data, while its all-data button, reached again through the list's own find
 * button, changes the condition label and leaves the query active. Each dialog handler is queued
 * before the click that needs it, because a modal dialog holds that click until something closes
 * it.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "QueuedChoices.h"

// The running program opens the purchase bill sums and the payment sums from their menu commands.
using ProviderSumsCommands = MainWindowTest;

TEST_F(ProviderSumsCommands, OpenTheSumsWindowsAndFindAgain) {
    const QString group = SqlValueText("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = '产品采购管理'");
    const struct {
        const char *Item, *Program, *Window, *Caption;
    } commands[] = {{"N42", "产品采购单据统计报表", "StockProviderSumForm", "产品采购单据统计报表窗口"},
                    {"N69", "产品采购付款统计报表", "StockPayMoneySumForm", "产品采购付款统计报表窗口"}};
    for (const auto& c : commands) {
        const QString program = SqlValueText(QStringLiteral("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE "
                                                            "PROGRAM_NAME = '%1' AND COMPOSE_ID = %2")
                                                 .arg(QString::fromUtf8(c.Program), group));
        // Only BROWSE_RIGHT is filled in, and the check on the disabled print button below depends
        // on that.
        Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) VALUES ('U1', " + group +
             ", " + program + ", '是')");
    }
    TQueuedChoices sortOrders;
    Main = CreateForm<TMainForm>(nullptr);
    for (const auto& c : commands) {
        OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->CloseButton->Click(); });
        Main->MenuItem(c.Item)->Click();
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
        // QPointer turns null when the window is destroyed, so a form that closed itself fails the
        // assertion instead of being read after its release.
        QPointer<TForm> form = Main->OpenWindows[c.Window];
        ASSERT_TRUE(form) << c.Window;
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.Caption));
        auto* list = dynamic_cast<TKVDForm*>(form.data());
        ASSERT_TRUE(list);
        auto* label = dynamic_cast<TLabel*>(list->FindComponent("KV3DLabel1"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Caption(), "查找条件：不显示资料");
        OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
        list->button_find->Click();
        EXPECT_NE(label->Caption(), "查找条件：不显示资料");
        EXPECT_TRUE(list->Query->GetActive());
        EXPECT_FALSE(list->button_print->Enabled()) << "without the print right";
    }
}
