/*
 * Opens the client region window through menu item N61 of the main window and checks that no
 * message appears and the right form, with its tree, is visible. The user's right is stored before
 * the main window is created.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "KVFunUnit.h"
#include "MainWindowFixture.h"

// The running program opens the region window from its menu command.
using ClientRegionCommand = MainWindowTest;

TEST_F(ClientRegionCommand, OpensTheRegionWindow) {
    // Both ids are looked up by name, so the right row fits whatever ids the database holds.
    const QString group = SqlValueText("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = '基本数据录入编辑'");
    const QString program = SqlValueText("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = "
                                         "'客户区域资料录入编辑' AND COMPOSE_ID = " + group);
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT, ADD_RIGHT) VALUES ('U1', " +
         group + ", " + program + ", '是', '是')");
    Main = CreateForm<TMainForm>(nullptr);
    Main->MenuItem("N61")->Click();
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
    QPointer<TForm> form = Main->OpenWindows["ClientRegionForm"];
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->objectName(), "ClientRegionForm");
    EXPECT_EQ(form->windowTitle(), "客户区域资料录入编辑窗口");
    EXPECT_TRUE(form->findChild<QWidget*>("KVTreeView"));
}
