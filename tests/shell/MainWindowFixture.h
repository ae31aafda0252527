/*
 * Sets up a shell session for user U1 and undoes it afterwards. SetUp registers the window
 * factories, fills the current-user globals and writes the caller-ID setting, but builds no
 * window: a test first adds the rights and rows it needs, then assigns Main and drives the program
 * through it. TearDown deletes that window before the base fixture's own clean-up runs. A test
 * that needs filled registers calls SeedEveryRegister before it opens windows.
 */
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
        // The base fixture goes first, so the globals and the setting below are laid over whatever
        // it prepares.
        ShellDatabaseTest::SetUp();
        RegisterAllWindows();
        // Rights rows count for this user only if they carry the same ID. Changing it means
        // changing SeedEveryRegister and the tests that insert into SYS_RIGHT_TABLE.
        CurrentUserID = "U1";
        CurrentUserName = "王丽";
        CurrentUserIsAdmin = false;
        WriteSettingString("KVStartPhoneCOM", "0");
    }
    void TearDown() override {
        // The window is destroyed while the database and the settings it was opened on are still
        // in place.
        delete Main;
        QNV_CloseDevice(255, 0);
        ubox_close();
        // Settings outlive the fixture object, so values a test changed are written back here for
        // the next one.
        WriteSettingString("KVStartPhoneCOM", "0");
        WriteSettingString("KVPhoneCOM", "");
        ShellDatabaseTest::TearDown();
    }
    // Every right for every program, and one open record in every register, filed under a
    // first-level node of its tree.
    void SeedEveryRegister() {
        // The rights are copied from SYS_PROGRAM_TABLE as it stands at the call, one row per
        // program; a program added to the table afterwards gets none.
        Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT, EDIT_RIGHT, DElETE_RIGHT, "
             "BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT) SELECT 'U1', COMPOSE_ID, PROGRAM_ID, '是', "
             "'是', '是', '是', '是', '是', '是' FROM SYS_PROGRAM_TABLE");
        // The rows refer to one another by literal key: client C1 lies in region 001, product P1
        // has type 001 and unit 桶, and provider V1 stands behind payment M1, its month row and
        // stock bill B1. Renaming a key means changing the rows that quote it. Dates are computed
        // from today, so month periods run from a month ago until now and do not age.
        const char* rows[] = {
            "INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, ORDER_ID) "
            "VALUES ('001', 'G001', '东区', 1)",
            "INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, ORDER_ID) "
            "VALUES ('001', 'G001', '东区', 1)",
            "INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) "
            "VALUES ('G001', 'G002', '青山水站', 0), ('001', 'G001', '送水组', 1)",
            "INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) "
            "VALUES ('001', 'G001', '桶装水', 1)",
            "INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0)",
            "INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_REGION_ID, CLIENT_ID, CLIENT_NAME, STATUS) "
            "VALUES ('C1', '001', 'K1', '王五', '未审核')",
            "INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
            "ENDPRODUCT_NAME, ENDPRODUCT_UNIT) VALUES ('R1', '001', 'P1', '桶装水', '桶')",
            "INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_REGION_ID, PROVIDER_ID, PROVIDER_NAME, "
            "STATUS) VALUES ('V1', '001', 'G1', '厂甲', '未审核')",
            "INSERT INTO KV_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) "
            "VALUES ('001', 'E1', 'E1', '张三')",
            "INSERT INTO KV_CLIENT_PHONE_TABLE (PHONE_ID, PHONE_NUMBER, PHONE_DATE, STATUS, CLIENT_REGION_ID) "
            "VALUES ('H1', '13800001111', date(), '未处理', '001')",
            "INSERT INTO KV_STOCK_PAY_MONEY_TABLE (STOCK_PAY_RECORD_ID, STOCK_PAY_ID, PROVIDER_RECORD_ID, "
            "PROVIDER_REGION_ID, STATUS) VALUES ('M1', 'M1', 'V1', '001', '未审核')",
            "INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (MONEY_MONTH, PROVIDER_RECORD_ID, STATUS, MONEY_START_DATE, "
            "MONEY_END_DATE) VALUES (strftime('%Y年%m月', 'now'), 'V1', '未审核', date('now', '-1 month'), date())",
            "INSERT INTO KV_ENDPRODUCT_MONTH_TABLE (ENDPRODUCT_MONTH_ID, ENDPRODUCT_MONTH, ENDPRODUCT_TYPE_ID, "
            "ENDPRODUCT_ID, BILL_START_DATE, BILL_END_DATE, STATUS) VALUES ('T1', strftime('%Y年%m月', 'now'), "
            "'001', 'P1', date('now', '-1 month'), date(), '未审核')",
            "INSERT INTO KV_ENDPRODUCT_CHECK_TABLE (ENDPRODUCT_CHECK_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, STATUS) "
            "VALUES ('K1', 'P1', '桶装水', '未审核')",
            "INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, CLIENT_REGION_ID, "
            "BILL_DATE) VALUES ('S1', 'S1', '送水单', '未派送', '001', date())",
            "INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, PROVIDER_RECORD_ID, BILL_DATE) "
            "VALUES ('B1', 'V1', date())",
        };
        // Array order is insertion order: regions, types and units come before the clients,
        // products and providers that name them, and those before their bills.
        for (const char* row : rows)
            Exec(QString::fromUtf8(row));
    }
    // Owned by the fixture once a test assigns it, so a test must not delete it. A test that never
    // creates it is fine, as deleting a null pointer does nothing.
    TMainForm* Main = nullptr;
};
