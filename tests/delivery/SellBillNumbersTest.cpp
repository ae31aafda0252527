// Bill number reservations: the next number of the period, the reopened query, the N + 1 / N + 2
// test, and statements that bind a typed number.
#include <gtest/gtest.h>

#include <QDate>

#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "KVFunUnit.h"
#include "KVQueryTestFixture.h"
#include "SellBillNumbersUnit.h"
#include "SellBillRecordsUnit.h"
#include "SharedState.h"

namespace {

// Reserves bill numbers through a query set up for a day, month or year period and reads the
// reservation table back. Rows placed there directly play the part of earlier reservations, from
// which the next number must continue. The working date is fixed in SetUp, whereas day numbers
// follow the computer's clock, so the expected day numbers are built at run time.
class SellBillNumbersTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterDataSchema();
        RegisterDeliverySchema();
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2026-03-15");
    }
    // Deleting a component takes it off the window's list, so the loop goes from the last one down
    // until none is left, while the database is still there.
    void TearDown() override {
        while (Window.ComponentCount() > 0) delete Window.Components(Window.ComponentCount() - 1);
        MainDatabaseFixture::TearDown();
    }
    // No reservation in these tests has the number A, so the query opens empty and has to find the
    // previous number in the table, not among its own rows.
    TKVQuery* Reservations(int period) {
        auto* query = new TKVQuery(&Window);
        auto* update = new TUpdateSQL(&Window);
        Arrays = SetUpSellReservationQuery(*query, *update, period);
        query->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_SELL_MASTER_ID_TABLE WHERE BILL_ID = 'A'"));
        return query;
    }
    static void Reserve(const QString& id, const QString& record) {
        ASSERT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID, "
                                                             "BILL_ID) VALUES (%1, %2)")
                                                  .arg(QuotedStr(record), QuotedStr(id))));
    }
    // The order is that of text, which puts numbers beginning with a digit before those beginning
    // with a letter.
    static QStringList Stored() {
        QStringList ids;
        auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT BILL_ID FROM KV_SELL_MASTER_ID_TABLE ORDER BY BILL_ID"));
        for (q->First(); !q->Eof(); q->Next()) ids << q->Fields(0)->AsString();
        return ids;
    }

    TTestWindow Window;
    TSellHeaderArrays Arrays;
};

TEST_F(SellBillNumbersTest, EachPeriodContinuesItsOwnSequence) {
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    struct Case {
        int Period;
        QString Stored, First, Second;
    };
    // Day numbers count by the computer's date, month and year numbers by the working date.
    const Case cases[] = {{0, today + QStringLiteral("0007"), today + QStringLiteral("0008"), today + QStringLiteral("0009")},
                          {1, QStringLiteral("202602000009"), QStringLiteral("202603000001"), QStringLiteral("202603000002")},
                          {1, QStringLiteral("202603000004"), QStringLiteral("202603000005"), QStringLiteral("202603000006")},
                          {2, QStringLiteral("20250000041"), QStringLiteral("20260000001"), QStringLiteral("20260000002")}};
    for (const Case& c : cases) {
        // Numbers left from the previous period would otherwise appear in the stored list checked
        // below.
        ASSERT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM KV_SELL_MASTER_ID_TABLE")));
        Reserve(c.Stored, QStringLiteral("R1"));
        TKVQuery* query = Reservations(c.Period);
        // February's 000009 does not carry over into March, which starts at 000001, while March's
        // own 000004 goes on to 000005. The year case restarts in the same way after 2025.
        EXPECT_EQ(ReserveBillNumber(*query), c.First) << c.Period;
        EXPECT_EQ(ReserveBillNumber(*query), c.Second) << c.Period;
        EXPECT_EQ(Stored(), QStringList({c.Stored, c.First, c.Second})) << c.Period;
    }
}

TEST_F(SellBillNumbersTest, TheQueryIsEmptiedAfterFiftyRowsAndTheSequenceGoesOn) {
    TKVQuery* query = Reservations(1);
    QStringList got;
    // 52 reservations go past the limit of rows the query keeps, so the emptying happens within
    // the loop.
    for (int i = 0; i < 52; ++i) got << ReserveBillNumber(*query);
    EXPECT_LE(query->RecordCount(), ReservationQueryRows + 1);
    // The counter is padded to six digits: the first number ends in 000001 and the last in 000052,
    // without a gap or repeat where the query was emptied.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(got[i], QStringLiteral("202603%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    // Emptying the query removes no reservation from the table.
    EXPECT_EQ(Stored().size(), 52);
}

TEST_F(SellBillNumbersTest, NextNumbersAndBoundStatements) {
    EXPECT_EQ(NextBillNumberText(QStringLiteral("202603150007"), 1), "202603150008");
    EXPECT_EQ(NextBillNumberText(QStringLiteral("202603150007"), 2), "202603150009");
    Reserve(QStringLiteral("202603150009"), QStringLiteral("R1"));
    // 0008 is free, but 0009 is reserved, and one of the two following numbers is enough. For 0009
    // itself the numbers 0010 and 0011 count, not its own reservation.
    EXPECT_TRUE(NextBillNumbersReserved(QStringLiteral("202603150007")));
    EXPECT_FALSE(NextBillNumbersReserved(QStringLiteral("202603150009")));

    // A typed number with a quote is stored as typed and touches no other reservation.
    Reserve(QStringLiteral("202603150010"), QStringLiteral("R2"));
    MoveBillNumberReservation(QStringLiteral("202603150010"), QStringLiteral("A'1' OR '1'='1"));
    EXPECT_EQ(Stored(), QStringList({"202603150009", "A'1' OR '1'='1"}));
    // This text would match every row if it became part of the statement; as a value it equals no
    // number, and both rows stay.
    DeleteBillNumberReservation(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(Stored().size(), 2);
    DeleteBillNumberReservation(QStringLiteral("A'1' OR '1'='1"));
    EXPECT_EQ(Stored(), QStringList({"202603150009"}));
}

TEST_F(SellBillNumbersTest, ReservationMovesOnlyForAPendingTypedOverNumber) {
    // Both flags, a non-empty old number and a different new one are needed together; each false
    // case takes away one of them.
    EXPECT_TRUE(ReservationMoves(true, true, "1", "2"));
    EXPECT_FALSE(ReservationMoves(true, true, "1", "1"));
    EXPECT_FALSE(ReservationMoves(false, true, "1", "2"));
    EXPECT_FALSE(ReservationMoves(true, false, "1", "2"));
    EXPECT_FALSE(ReservationMoves(true, true, "", "2"));
}

}  // namespace
