/*
 * Gives stock window tests a seeded database, known globals and recorders for boxes, choices and
 * exceptions. SetUp registers the schemas, lets the base class create the database and main
 * window, then registers the windows and inserts the seed rows. Tests add to this with Ledger and
 * Grant and click through Press or AllData. TearDown fails a test that left an exception in
 * Errors.
 */
#pragma once
// A fresh main database with the ledger, product, rights and grid-layout tables, two product types,
// three units, two products, recorded boxes, answered choices and a main window to open under.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "BusinessWindowFixture.h"
#include "DataSchemaUnit.h"
#include "EndproductMonthFieldLayoutUnit.h"
#include "KVFindFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "ProductsSchemaUnit.h"
#include "ProductsWindowsUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SharedState.h"
#include "StockWindowsUnit.h"
#include "SysOptionsUnit.h"
#include "ValueListSchemaUnit.h"
#include "VclTestSupport.h"

class StockTest : public BusinessWindowFixture {
protected:
    void SetUp() override {
        // The schemas must be registered before the base SetUp, which builds the database from
        // them; a table registered later would be missing for the inserts below.
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterProductsSchema();
        RegisterEndproductMonthFieldLayoutSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        RegisterValueListSchema();
        BusinessWindowFixture::SetUp();
        RegisterProductsWindows();
        RegisterStockWindows();
        // Decimals cached by an earlier test in the same process must not answer for this test's
        // units.
        ClearUnitDecimalsCache();
        // These globals outlive a test, so they are set again each time. Grant writes its rights
        // row for this user id.
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-03-05");
        CurrentUserIsAdmin = false;
        EndproductIDCaption = QStringLiteral("产品编号");
        EndproductUnitCaption = QStringLiteral("单位");
        MainClientWidth = 1000;
        MainClientHeight = 700;
        // A failure here leaves SetUp at once, and GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        // 001001 lies below 001, and 001 and 002 lie below the root G001. Product K1 belongs to
        // 001001 and counts in 桶 without decimals; K2 belongs to 002 and counts in 瓶 with one.
        Exec("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) "
             "VALUES ('001', 'G001', '饮用水', 1), ('001001', '001', '桶装水', 2), ('002', 'G001', '茶', 3)");
        Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0), ('瓶', 1)");
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT) VALUES ('R1', '001001', 'K1', '甲', '桶'), ('R2', '002', 'K2', '乙', '瓶')");
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        // Outside an event loop the plain call does not deliver deferred deletions, so they are
        // requested by type. They run before the error check, which thus also sees what they
        // raise, and before the base class drops the main window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        BusinessWindowFixture::TearDown();
    }
    // Hides the base version and fixes the program group, so tests name only the program and its
    // rights columns.
    void Grant(const QString& program, const QStringList& columns) {
        BusinessWindowFixture::Grant(QStringLiteral("产品库存管理"), program, columns);
    }
    // A ledger row of a product, month and status.
    static void Ledger(const char* id, const char* type, const char* product, const char* name, const char* month,
                       const char* status, double prior = 0) {
        // The first arg call fills %1 to %6 by number, not by position in the text. The second
        // fills both %7 places, so a prior of 5 with nothing in or out also gives a closing
        // quantity of 5. The texts are put between quotes as they are and must not contain one.
        Exec(QStringLiteral("INSERT INTO KV_ENDPRODUCT_MONTH_TABLE (ENDPRODUCT_MONTH_ID, ENDPRODUCT_MONTH, "
                            "ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, BILL_START_DATE, "
                            "BILL_END_DATE, PRIOR_NUMBER, STOCK_INTO_NUMBER, SELL_OUT_NUMBER, TODAY_NUMBER, STATUS) "
                            "VALUES ('%1', '%5', '%2', '%3', '%4', '桶', '2024-03-01', '2024-03-31', %7, 0, 0, %7, "
                            "'%6')")
                 .arg(QLatin1String(id), QLatin1String(type), QLatin1String(product), QString::fromUtf8(name),
                      QString::fromUtf8(month), QString::fromUtf8(status))
                 .arg(prior));
    }
    // A press whose refusal ends its handler, as the handler guard does in the running program.
    static void Press(TControl* button) {
        // Only EAbort is swallowed; any other exception reaches the test.
        try {
            button->Click();
        } catch (const EAbort&) {
        }
    }
    static void AllData(TKVFindForm* f) { f->AllDataButton->Click(); }

    // Lives as long as the fixture object, so the program directory still exists while TearDown
    // runs.
    QTemporaryDir Home;
    RecordingPresenter Boxes;
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
};
