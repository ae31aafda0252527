/*
 * Supplies payment tests with seeded providers, regions and payments, and with a live list query
 * positioned on one payment. SetUp registers the schemas, inserts the rows and calls OpenList,
 * which builds the query, its region lookup and two update sets under a single owner form. Tests
 * may call OpenList again to move to another payment or to reload changed rows. The helpers then
 * compare what the database holds, read by separate statements, with what the query shows.
 */
#pragma once
// A main database with two providers, provider regions and three payments, and the payment list's
// query set up as the list sets it up, with its two statement sets.

#include <QStringList>
#include <memory>

#include "BusinessWindowFixture.h"
#include "DataSchemaUnit.h"
#include "FormsUnit.h"
#include "KVQueryUnit.h"
#include "PaymentListRulesUnit.h"
#include "PurchasingSchemaUnit.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "UpdateSqlUnit.h"

// Every test starts from the same three unverified payments; a test that changes stored rows
// behind the query has to call OpenList again if the query should show them.
class PaymentFixture : public BusinessWindowFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterPurchasingSchema();
        BusinessWindowFixture::SetUp();
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-01");
        // A small tree: 001001 hangs under 001, and 001 and 002 hang under the root code G001.
        Exec("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PROVIDER_REGION_NAME, PRIOR_ID, ORDER_ID) "
             "VALUES ('001', '华东', 'G001', 1), ('001001', '上海', '001', 1), ('002', '华北', 'G001', 2)");
        // R1 is consistent, 500 - 200 = 300 owed. R2 has null totals, so posting to it shows how
        // empty amounts are treated.
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_REGION_ID, "
             "PROVIDER_STOCK_MONEY, PROVIDER_PAY_MONEY, PROVIDER_OWE_MONEY) VALUES "
             "('R1', 'P01', '甲厂', '001001', 500, 200, 300), ('R2', 'P02', '乙厂', '002', NULL, NULL, NULL)");
        // The second payment is negative, so its posting moves the totals the other way. All three
        // carry an old verifier and date, which makes a rewrite of those stamps visible.
        Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, STOCK_PAY_ID, "
             "PROVIDER_REGION_ID, STOCK_PAY_DATE, STOCK_PAY_MONEY, STATUS, VERIFY_NAME, VERIFY_DATE) VALUES "
             "('R1', '240301000001', '2024000001', '001001', '2024-03-05', 100, '未审核', '旧人', '2024-03-06'), "
             "('R1', '240301000002', '2024000002', '001001', '2024-03-08', -30, '未审核', '旧人', '2024-03-06'), "
             "('R2', '240301000003', '2024000003', '002', '2024-03-09', 40, '未审核', '旧人', '2024-03-06')");
        OpenList();
    }
    void TearDown() override {
        // The queries go with their owner before the base class tears down what they work on.
        Owner.reset();
        BusinessWindowFixture::TearDown();
    }

    // The list query on every payment, on payment Current.
    void OpenList(const QString& Current = QStringLiteral("240301000001")) {
        CurrentDateText = QStringLiteral("2024-05-01");
        // Replacing the owner destroys the previous query objects, so pointers to them kept from
        // before this call are no longer valid. The members are all assigned again below.
        Owner = std::make_unique<TForm>(nullptr);
        Owner->SetName(QStringLiteral("StockPayMoneyForm"));
        Regions = Add<TQuery>(Owner.get(), "QyProviderRegion");
        Regions->SetDatabaseName(MainDatabaseName);
        Regions->SQL().SetText(QStringLiteral("SELECT * FROM KV_PROVIDER_REGION_TABLE"));
        // Opened before SetUpPaymentQuery receives it as the region source.
        Regions->Open();
        Query = Add<TKVQuery>(Owner.get(), "Query");
        UpdateSQL1 = Add<TUpdateSQL>(Owner.get(), "UpdateSQL1");
        UpStatus = Add<TUpdateSQL>(Owner.get(), "UpStatus");
        SetUpPaymentQuery(*Query, *UpdateSQL1, *UpStatus, Regions);
        GivePaymentArrays(*Query, PaymentQueryArrays(false));
        Query->SQL().SetText(PaymentListSql({}, {}, PaymentDefaultOrder));
        Query->OpenQuery();
        // The verifier name and date written by a status change come from these two; tests set
        // them to other values to control the stamps.
        Query->UserName = CurrentUserName;
        Query->WorkDate = CurrentDateText;
        // A fatal failure here leaves only OpenList, so the caller goes on unless it checks for
        // it.
        ASSERT_TRUE(Query->Locate(QStringLiteral("STOCK_PAY_RECORD_ID"), Current));
    }

    // Reads the table rather than the list query, so a test can tell a stored change from one that
    // is only shown.
    static QString Stored(const char* column, const char* pay = "240301000001") {
        return SqlValueText(QStringLiteral("SELECT %1 FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_RECORD_ID = '%2'")
                                .arg(QString::fromLatin1(column), QString::fromLatin1(pay)));
    }
    static double Provider(const char* column, const char* id = "R1") {
        return SqlNumber(QStringLiteral("SELECT %1 FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = '%2'")
                             .arg(QString::fromLatin1(column), QString::fromLatin1(id)));
    }
    // Sums over all months of the provider, so money posted to a wrong month still counts here;
    // the month itself needs its own check.
    static double LedgerOut(const char* id = "R1") {
        return SqlNumber(QStringLiteral("SELECT SUM(STOCK_OUT_MONEY) FROM KV_STOCK_MONEY_MONTH_TABLE WHERE "
                                        "PROVIDER_RECORD_ID = '%1'")
                             .arg(QString::fromLatin1(id)));
    }
    // The value in the list query's current row, which can differ from the stored one until the
    // query is refreshed.
    QString Shown(const char* column) const { return Query->FieldByName(QString::fromLatin1(column))->AsString(); }
    // Every row of the tables named, sorted: equal snapshots mean unchanged tables.
    static QStringList Snapshot(const QStringList& tables = {"KV_STOCK_PAY_MONEY_TABLE", "KV_PROVIDER_TABLE",
                                                             "KV_STOCK_MONEY_MONTH_TABLE"}) {
        QStringList rows;
        for (const QString& table : tables) {
            auto query = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM ") + table);
            for (query->First(); !query->Eof(); query->Next()) {
                // The table name leads each line, so equal rows of two tables stay distinct once
                // all lines are sorted together.
                QStringList cells{table};
                for (int i = 0; i < query->FieldCount(); ++i)
                    cells << query->Fields(i)->AsString();
                rows << cells.join(QLatin1Char('|'));
            }
        }
        // Sorting makes the comparison independent of the order in which the database returns the
        // rows.
        rows.sort();
        return rows;
    }

    std::unique_ptr<TForm> Owner;
    // This and the pointers below belong to Owner and are null until OpenList has run.
    TQuery* Regions = nullptr;
    TKVQuery* Query = nullptr;
    TUpdateSQL* UpdateSQL1 = nullptr;
    TUpdateSQL* UpStatus = nullptr;
    RecordingPresenter Boxes;
};
