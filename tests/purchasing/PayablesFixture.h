/*
 * Gives the payables tests the same starting state each time and the helpers they share for
 * driving windows. SetUp registers the schemas, runs the base fixture, registers the windows,
 * resets the program-wide settings and inserts a small region tree with two suppliers. Tests then
 * add rights with Grant and ledger rows with Month before opening a window. Boxes, Choices and
 * Errors stand by to take messages, answer choices and record exceptions, and TearDown fails the
 * test if Errors holds anything.
 */
#pragma once
// A fresh main database with the payables ledger, suppliers in two regions, their ledger months,
// payments and bills, recorded boxes and answered choices, and a main window to open under.

#include <QCoreApplication>

#include "BusinessWindowFixture.h"
#include "DataSchemaUnit.h"
#include "KVFindFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "PurchasingSchemaUnit.h"
#include "PurchasingWindowsUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SharedState.h"
#include "StockFieldLayoutUnit.h"
#include "SysOptionsUnit.h"
#include "VclTestSupport.h"

class PayablesTest : public BusinessWindowFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterPurchasingSchema();
        RegisterStockFieldLayoutSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        BusinessWindowFixture::SetUp();
        RegisterPurchasingWindows();
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-03-05");
        CurrentUserIsAdmin = false;
        // These settings are globals and outlive a test, so each one starts from fixed values. The
        // captions are emptied so that a test can see a window fill them.
        FinancialFormat = false;
        ProviderIDCaption.clear();
        ProviderNameCaption.clear();
        MainClientWidth = 1000;
        MainClientHeight = 700;
        // 001 and 002 lie under the root G001, and 001001 lies under 001. Supplier P1 sits in the
        // lower level, so a filter on 001 finds it only if it includes subregions.
        Exec("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, ORDER_ID) "
             "VALUES ('001', 'G001', '华东', 1), ('001001', '001', '上海', 2), ('002', 'G001', '华南', 3)");
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_REGION_ID, PROVIDER_ID, PROVIDER_NAME) "
             "VALUES ('P1', '001001', 'S01', '甲厂'), ('P2', '002', 'S02', '乙厂')");
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions need their own call, as the plain one above does not promise to run
        // them. Both come before the check so that errors raised meanwhile still count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        BusinessWindowFixture::TearDown();
    }
    void Grant(const QStringList& columns) {
        BusinessWindowFixture::Grant(QStringLiteral("产品采购管理"), QStringLiteral("产品采购欠款台账管理"), columns);
    }
    // A ledger month of a supplier.
    static void Month(const char* provider, const char* month, const char* start, const char* end, const char* status,
                      double prior, double into, double out) {
        // The closing balance is worked out here: prior 100, into 50 and out 20 store 130.
        Exec(QStringLiteral("INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (MONEY_MONTH, PROVIDER_RECORD_ID, STATUS, "
                            "MONEY_START_DATE, MONEY_END_DATE, STOCK_PRIOR_MONEY, STOCK_INTO_MONEY, STOCK_OUT_MONEY, "
                            "STOCK_TODAY_MONEY) VALUES ('%1', '%2', '%3', '%4', '%5', %6, %7, %8, %9)")
                 .arg(QString::fromUtf8(month), QLatin1String(provider), QString::fromUtf8(status),
                      QLatin1String(start), QLatin1String(end))
                 .arg(prior)
                 .arg(into)
                 .arg(out)
                 .arg(prior + into - out));
    }
    // A press whose refusal ends its handler, as the handler guard does in the running program.
    static void Press(TControl* button) {
        try {
            button->Click();
        } catch (const EAbort&) {
        }
    }
    static void AllData(TKVFindForm* f) { f->AllDataButton->Click(); }

    RecordingPresenter Boxes;
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
};
