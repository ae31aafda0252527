#pragma once
// A main window on the shell's test database, opened as a logged-on user without rights: caller ID
// stays off, and the boxes it may have opened are closed afterwards.

#include "MainFormUnit.h"
#include "PhoneBoxUnit.h"
#include "ProgramUnit.h"
#include "RegistrySettingsUnit.h"
#include "ShellDatabaseFixture.h"

class MainWindowTest : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        RegisterAllWindows();
        CurrentUserID = "U1";
        CurrentUserName = "王丽";
        CurrentUserIsAdmin = false;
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
