/*
 * Builds settlement scenarios in SQL and runs the daily settlement on them with canned answers in
 * place of dialogs. A test writes a master row with Bill and its lines with Line under the same
 * bill id, then calls Run, which joins the fixed day of Context with the callbacks of Hooks.
 * Results come back as text through Value, Rows and Count, and through Sheets, PresetDate and
 * Boxes, which fill up while the settlement runs.
 */
#pragma once
// A main database with the delivery tables, a recording message presenter and helpers that write
// open bills with their lines and read tables back as text.

#include <QStringList>

#include "DailySettlementUnit.h"
#include "DeliverySchemaUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "SharedState.h"

class SettlementTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        RegisterDeliverySchema();
        MainDatabaseFixture::SetUp();
        CurrentUserName = QStringLiteral("张三");
    }
    // ASSERT_TRUE returns from this helper alone, so after a failed statement the calling test is
    // marked failed but still runs on.
    void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    QString Value(const QString& sql) { return SqlValueText(sql); }

    // An open bill; Sign -1 makes it a return with negative amounts and tickets.
    void Bill(const QString& id, const QString& status, double should, int sign = 1, const QString& date = "2025-12-30") {
        // The sign also serves as the ticket count: should 30 with sign -1 gives a 退货单 with sum
        // -30, cost -15 and -1 ticket owed.
        const double s = sign * should;
        Exec(QStringLiteral("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE,"
                            " CLIENT_NAME, BILL_SELL_COST_MONEY, BILL_SELL_MONEY, BILL_SELL_KICKBACK_MONEY,"
                            " BILL_SELL_SHOULD_MONEY, BILL_SELL_PAY_MONEY, BILL_SELL_OWE_MONEY,"
                            " BILL_SELL_PAPER_NUMBER, BILL_PAY_PAPER_NUMBER, BILL_OWE_PAPER_NUMBER)"
                            " VALUES ('%1', 'N%1', '%2', '%3', '%4', '客户%1', %5, %6, 0, %6, %6, 0, %7, 0, %7)")
                 .arg(id, sign < 0 ? QStringLiteral("退货单") : QStringLiteral("送水单"), status, date)
                 .arg(s / 2)
                 .arg(s)
                 .arg(sign));
    }
    // A bill line of a product at cost price Cost.
    void Line(const QString& bill, int n, const QString& product, double cost, double number, double should) {
        // The quantity fills the ticket column too, and should fills both money columns: cost 5,
        // number 3, should 30 stores 3 pieces, 3 tickets and 30 in money.
        Exec(QStringLiteral("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID,"
                            " ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_SELL_COST_PRICE,"
                            " DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY, DETAIL_SEKICKBACK_MONEY,"
                            " DETAIL_SELL_SHOULD_MONEY, DETAIL_SELL_PAPER_NUMBER)"
                            " VALUES ('%1', %2, 'T1', '%3', '桶装水%3', '桶', %4, %5, %6, 0, %6, %5)")
                 .arg(bill)
                 .arg(n)
                 .arg(product)
                 .arg(cost)
                 .arg(number)
                 .arg(should));
    }
    // Every row of the table, fields joined by '|', rows sorted; "" for a table that is missing.
    QStringList Rows(const QString& table) {
        // Looks the table up first, so that a missing one is not queried; the caller gets the same
        // empty list as for a table without rows.
        if (Value(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = %1").arg(QuotedStr(table)))
                .isEmpty())
            return {};
        auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList rows;
        for (; !q->Eof(); q->Next()) {
            QStringList fields;
            for (int i = 0; i < q->FieldCount(); ++i)
                fields << q->Fields(i)->AsString();
            rows << fields.join('|');
        }
        // Sorting the joined texts lets two snapshots be compared whatever order the query
        // returns.
        rows.sort();
        return rows;
    }
    int Count(const QString& table, const QString& where = "1 = 1") {
        return Value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }

    // Hooks that pick DateText, type Note and record the sheet's id.
    TSettlementHooks Hooks(const QString& dateText, const QString& note = QString()) {
        TSettlementHooks hooks;
        hooks.PickDate = [this, dateText](QString& text) {
            // Keeps the date the settlement proposes before it is overwritten. A null dateText
            // then stands for a cancelled dialog, while an empty but non-null one is passed on as
            // a blank choice.
            PresetDate = text;
            if (dateText.isNull())
                return false;
            text = dateText;
            return true;
        };
        hooks.AskNote = [note] { return note; };
        hooks.ShowSheet = [this](const QString& id) { Sheets << id; };
        return hooks;
    }
    // Day and Today are the same date in two forms and have to be changed together; tests also
    // expect sheet ids that begin with Day.
    TSettlementContext Context() const {
        return {.Day = QStringLiteral("20260105"),
                .UserName = QStringLiteral("张三"),
                .MoneyDecimals = 2,
                .MoneyRule = QStringLiteral("四舍五入"),
                .Today = QDate(2026, 1, 5),
                .BillNumberPeriod = 0};
    }
    bool Run(const QString& dateText, const QString& note = QString(), const TSettlementContext* context = nullptr) {
        // Queues a yes for the confirmation before the settlement starts, since the question comes
        // up inside the call.
        Boxes.Answers.push_back(true);
        return RunDailySettlement(context ? *context : Context(), Hooks(dateText, note));
    }

    RecordingPresenter Boxes;
    QStringList Sheets;
    QString PresetDate;
};
