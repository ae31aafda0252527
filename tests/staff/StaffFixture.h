#pragma once
// A fresh main database with the staff, rights, grid-layout, report and value-list tables, the
// company "青岚公司", recorded message boxes, answered choices, a temporary program folder with its
// attachment store, and a main window for the staff windows to open under.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "BusinessWindowFixture.h"
#include "ChoiceFunUnit.h"
#include "DataSchemaUnit.h"
#include "EmployeeFieldLayoutUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SharedState.h"
#include "StaffSchemaUnit.h"
#include "TreeNodes.h"
#include "ValueListSchemaUnit.h"
#include "VclTestSupport.h"

class StaffTest : public BusinessWindowFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterStaffSchema();
        RegisterEmployeeFieldLayoutSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        RegisterValueListSchema();
        BusinessWindowFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-03-05");
        CurrentCompanyName = QStringLiteral("青岚公司");
        CurrentUserIsAdmin = true;
        MainClientWidth = 1000;
        MainClientHeight = 700;
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        BusinessWindowFixture::TearDown();
    }
    void Grant(const QString& program) {
        BusinessWindowFixture::Grant(QStringLiteral("基本数据录入编辑"), program,
                                     {"ADD_RIGHT", "EDIT_RIGHT", "DElETE_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT"});
    }
    // Departments as (code, parent, name); their order is their place in the list.
    void Depts(const std::vector<std::array<QString, 3>>& rows) {
        for (const auto& [code, parent, name] : rows)
            Exec(QStringLiteral("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, COMPANY_PHONE, "
                                "NOTE, ORDER_ID) VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(QuotedStr(code), QuotedStr(parent), QuotedStr(name), QuotedStr(name + "电话"),
                          QuotedStr(name + "备注"))
                     .arg(++FOrder));
    }
    void Employee(const QString& record, const QString& dept, const QString& number, const QString& name) {
        Exec(QStringLiteral("INSERT INTO KV_EMPLOYEE_TABLE (EMPLOYEE_RECORD_ID, COMPANY_ID, EMPLOYEE_ID, EMPLOYEE_NAME, "
                            "EMPLOYEE_ORDER_ID) VALUES (%1, %2, %3, %4, %5)")
                 .arg(QuotedStr(record), QuotedStr(dept), QuotedStr(number), QuotedStr(name))
                 .arg(++FOrder));
    }
    // A press whose refusal ends its handler, as the handler guard does in the running program.
    static void Press(TControl* button) {
        try {
            button->Click();
        } catch (const EAbort&) {
        }
    }

    QTemporaryDir Home;
    RecordingPresenter Boxes;
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
    int FOrder = 0;
};
