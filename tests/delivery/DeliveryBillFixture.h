#pragma once
// A main database with two products in stock, a delivery bill of two lines and a return of one,
// and a bill-header query set up as the delivery list sets it up, with its two statement sets; and
// the same with the tables a delivery window opens on.

#include <QStringList>
#include <memory>

#include "BusinessWindowFixture.h"
#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "DeliveryStockUnit.h"
#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "KVQueryUnit.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SharedState.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

class DeliveryBillFixture : public BusinessWindowFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterDeliverySchema();
        BusinessWindowFixture::SetUp();
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2025-06-10");
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES "
             "('R1', 'G001001', 'P1', '桶装水', '桶', 100), ('R2', 'G001001', 'P2', '矿泉水', '箱', 50)");
        Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, CLIENT_NAME, "
             "BILL_SELL_MONEY, BILL_SELL_SHOULD_MONEY, BILL_SELL_PAY_MONEY, BILL_SELL_OWE_MONEY, "
             "BILL_SELL_PAPER_NUMBER, BILL_PAY_PAPER_NUMBER, BILL_OWE_PAPER_NUMBER, BILL_TEXT_NOTE, "
             "BILL_EMPLOYEE_NAME) VALUES "
             "('B1', '0001', '送水单', '未派送', '2025-06-05', '甲', 30, 30, 0, 30, 0, 0, 0, '旧备注', '王五'), "
             "('B2', '0002', '退货单', '未派送', '2025-06-05', '乙', -10, -10, 0, -10, -2, 0, -2, '', '')");
        Exec("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_SELL_NUMBER, DETAIL_SELL_SHOULD_MONEY) VALUES "
             "('B1', 1, 'G001001', 'P1', '桶装水', '桶', 3, 24), ('B1', 2, 'G001001', 'P2', '矿泉水', '箱', 2, 6), "
             "('B2', 1, 'G001001', 'P1', '桶装水', '桶', -2, -10)");
        OpenList();
    }
    void TearDown() override {
        Owner.reset();
        BusinessWindowFixture::TearDown();
    }

    // The header query on every bill, ordered by number, on bill Current.
    void OpenList(const QString& Current = QStringLiteral("B1")) {
        Owner = std::make_unique<TForm>(nullptr);
        Owner->SetName(QStringLiteral("SendDududForm"));
        Regions = Add<TQuery>(Owner.get(), "QyRegion");
        Regions->SetDatabaseName(MainDatabaseName);
        Regions->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
        Regions->Open();
        Query = Add<TKVQuery>(Owner.get(), "Query");
        UpdateSQL1 = Add<TUpdateSQL>(Owner.get(), "UpdateSQL1");
        UpStatus = Add<TUpdateSQL>(Owner.get(), "UpStatus");
        TSellHeaderOptions options;
        options.MoneyDecimals = 2;
        options.MoneyRule = QStringLiteral("四舍五入");
        SetUpSellHeaderQuery(*Query, *UpdateSQL1, *UpStatus, Regions, options);
        Query->SQL().SetText(QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE ORDER BY BILL_ID"));
        Query->OpenQuery();
        Query->UserName = CurrentUserName;
        Query->WorkDate = CurrentDateText;
        ASSERT_TRUE(Query->Locate(QStringLiteral("BILL_RECORD_ID"), Current));
    }

    static double Stock(const char* product) {
        return SqlNumber(QStringLiteral("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_ID = '%1'")
                             .arg(QString::fromLatin1(product)));
    }
    // The quantity out of the product's ledger months.
    static double LedgerOut(const char* product) {
        return SqlNumber(QStringLiteral("SELECT SUM(SELL_OUT_NUMBER) FROM KV_ENDPRODUCT_MONTH_TABLE WHERE "
                                        "ENDPRODUCT_ID = '%1'")
                             .arg(QString::fromLatin1(product)));
    }
    static QString Stored(const char* column, const char* bill = "B1") {
        return SqlValueText(QStringLiteral("SELECT %1 FROM KV_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = '%2'")
                                .arg(QString::fromLatin1(column), QString::fromLatin1(bill)));
    }
    QString Shown(const char* column) const { return Query->FieldByName(QString::fromLatin1(column))->AsString(); }
    // Every row of the tables a status change writes, sorted: equal snapshots mean unchanged tables.
    static QStringList Snapshot() {
        QStringList rows;
        for (const char* table : {"BOM_ENDPRODUCT_TABLE", "KV_ENDPRODUCT_MONTH_TABLE", "KV_SELL_MASTER_TABLE"}) {
            auto query = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM ") + QString::fromLatin1(table));
            for (query->First(); !query->Eof(); query->Next()) {
                QStringList cells{QString::fromLatin1(table)};
                for (int i = 0; i < query->FieldCount(); ++i) cells << query->Fields(i)->AsString();
                rows << cells.join(QLatin1Char('|'));
            }
        }
        rows.sort();
        return rows;
    }
    // Puts bill B1 in Status with its goods out of stock, as a change to it leaves it.
    void StartAt(const QString& status, const char* bill = "B1") {
        if (status != SellStatusOpen) {
            ASSERT_TRUE(PostDeliveryBillStock(QString::fromLatin1(bill), QStringLiteral("2025-06-05"), 2, {}, true));
            Exec(QStringLiteral("UPDATE KV_SELL_MASTER_TABLE SET STATUS = '%1', BILL_SELL_PAY_MONEY = 30, "
                                "BILL_SELL_OWE_MONEY = 0 WHERE BILL_RECORD_ID = '%2'")
                     .arg(status, QString::fromLatin1(bill)));
        }
        OpenList(QString::fromLatin1(bill));
    }

    std::unique_ptr<TForm> Owner;
    TQuery* Regions = nullptr;
    TKVQuery* Query = nullptr;
    TUpdateSQL* UpdateSQL1 = nullptr;
    TUpdateSQL* UpStatus = nullptr;
    RecordingPresenter Boxes;
};

// The same with the layout, grid-layout and report tables a delivery window opens on, for user U01.
class DeliveryWindowFixture : public DeliveryBillFixture {
protected:
    void SetUp() override {
        RegisterSellFieldLayoutSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        DeliveryBillFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
    }
};
