/*
 * Opens the product type and product unit windows from the main menu and checks name, caption and
 * visibility. SetUp logs on a user who is no administrator, the test grants rights for one program
 * at a time and clicks its menu item, and TearDown removes the window and restores the settings.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "KVFunUnit.h"
#include "MainFormUnit.h"
#include "PhoneBoxUnit.h"
#include "ProgramUnit.h"
#include "RegistrySettingsUnit.h"
#include "ShellDatabaseFixture.h"

// The running program opens the product type and unit windows from their menu commands.
class ProductCommands : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        RegisterAllWindows();
        CurrentUserID = "U1";
        CurrentUserName = "王丽";
        CurrentUserIsAdmin = false;
        // Written before a test creates the main window, and again in TearDown in case the test
        // changed it.
        WriteSettingString("KVStartPhoneCOM", "0");
    }
    void TearDown() override {
        delete Main;
        QNV_CloseDevice(255, 0);
        ubox_close();
        WriteSettingString("KVStartPhoneCOM", "0");
        WriteSettingString("KVPhoneCOM", "");
        ShellDatabaseTest::TearDown();
    }
    TMainForm* Main = nullptr;
};

TEST_F(ProductCommands, OpenTheirWindows) {
    const struct {
        const char* Item;
        const char* Program;
        const char* Key;
        const char* Caption;
    } cases[] = {
        {"N14", "产品类别资料录入编辑", "EndproductTypeForm", "产品类别资料录入编辑窗口"},
        {"N24", "产品单位资料录入编辑", "EndproductUnitForm", "产品单位资料录入编辑窗口"},
    };
    const QString group = SqlValueText("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = '基本数据录入编辑'");
    // The main window exists before the rights are inserted, so the commands must look rights up
    // when clicked and not when the window is built.
    Main = CreateForm<TMainForm>(nullptr);
    for (const auto& c : cases) {
        // The two-argument arg fills both places in one pass, so a percent sign in the program
        // name cannot be taken for a placeholder.
        const QString program = SqlValueText(QStringLiteral("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = "
                                                            "'%1' AND COMPOSE_ID = %2")
                                                 .arg(QString::fromUtf8(c.Program), group));
        Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT, ADD_RIGHT) VALUES ('U1', " +
             group + ", " + program + ", '是', '是')");
        Main->MenuItem(QLatin1String(c.Item))->Click();
        // The recorded boxes are not cleared between passes, so a message from the first command
        // fails the second pass as well.
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
        QPointer<TForm> form = Main->OpenWindows[QLatin1String(c.Key)];
        // Stops the test here, since the checks below dereference the pointer.
        ASSERT_TRUE(form) << c.Key;
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->objectName(), c.Key);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.Caption));
    }
}
