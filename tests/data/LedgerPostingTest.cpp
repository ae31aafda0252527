/*
 * Runs the payables and the stock ledger against a real test database and reads the tables back
 * with SQL. A posting finds or creates the month row for its date, changes that month's amounts
 * and moves the balances of all later months by the same difference; the stock ledger also moves
 * the product's stock. Refused or failed postings must show a message and leave the tables as they
 * were, which is checked by comparing snapshots taken before and after. Each fixture writes its
 * starting rows directly, so the tests do not depend on earlier postings.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "PayablesLedgerUnit.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "SharedState.h"
#include "StockLedgerUnit.h"
#include "SysOptionsUnit.h"
#include "SysUtilsUnit.h"

namespace {

// Common ground of both ledgers: database setup, a fixed user and date, and short helpers for
// running SQL and reading results.
class LedgerPostingTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        MainDatabaseFixture::SetUp();
        // Decimals per unit are cached outside the database, so the cache is emptied before a test
        // brings its own unit rows.
        ClearUnitDecimalsCache();
        // Rows created by a posting carry this user and date, and the expected texts contain both;
        // with the real date those comparisons would change from day to day.
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-01");
    }

    // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper. The
    // calling test runs on, although it is already marked as failed.
    static void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    static double Number(const QString& sql) { return SqlNumber(sql); }
    static QString Text(const QString& sql) { return SqlValueText(sql); }

    // Every row of the table as text, sorted: equal snapshots mean an unchanged table.
    static QStringList Snapshot(const QString& table) {
        auto query = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM ") + table);
        QStringList rows;
        for (query->First(); !query->Eof(); query->Next()) {
            QStringList cells;
            // Cells follow the column order of the table, so a literal expected row depends on the
            // schema. A null is spelled out to keep it distinct from an empty string.
            for (int i = 0; i < query->FieldCount(); ++i)
                cells << (query->Fields(i)->IsNull() ? QStringLiteral("<null>") : query->Fields(i)->AsString());
            rows << cells.join(QLatin1Char('|'));
        }
        // The SELECT has no ORDER BY and SQL promises no row order without one; sorting keeps
        // equal tables equal.
        rows.sort();
        return rows;
    }
};

// ---- payables ledger ----------------------------------------------------------------------------

class PayablesLedgerTest : public LedgerPostingTest {
protected:
    // Writes a month row past the posting code. The incoming amount is derived as today minus
    // prior with nothing going out, so the row adds up by itself: prior 80 and today 90 give 10
    // in.
    static void AddMonth(const char* month, const char* start, const char* end, double prior, double today,
                         const char* status = "未审核") {
        // The first arg call fills the four texts at once; the single calls after it take the
        // lowest placeholder left, so their order must stay prior, incoming, today.
        Exec(QStringLiteral("INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (MONEY_MONTH, PROVIDER_RECORD_ID, STATUS, "
                            "MONEY_START_DATE, MONEY_END_DATE, STOCK_PRIOR_MONEY, STOCK_INTO_MONEY, STOCK_OUT_MONEY, "
                            "STOCK_TODAY_MONEY) VALUES ('%1', 'R1', '%2', '%3', '%4', %5, %6, 0, %7)")
                 .arg(QString::fromUtf8(month), QString::fromUtf8(status), start, end)
                 .arg(prior)
                 .arg(today - prior)
                 .arg(today));
    }
    // The supplier is fixed: R1 is the key of the ledger rows, while P01 and 甲厂 turn up in the
    // messages. With post set to false the same amounts are taken back.
    static bool Post(const char* date, const char* into, const char* out, bool post = true) {
        return PostStockMoneyMonth(date, "P01", "甲厂", "R1", into, out, post);
    }
    // The column name goes into the SELECT as it stands, so it has to be a literal name of the
    // table.
    static double Column(const char* column, const char* month) {
        return Number(QStringLiteral("SELECT %1 FROM KV_STOCK_MONEY_MONTH_TABLE WHERE PROVIDER_RECORD_ID = 'R1' "
                                     "AND MONEY_MONTH = '%2'")
                          .arg(column, QString::fromUtf8(month)));
    }
};

// No cut-off option is stored, so 10 February falls into the calendar month. Without an earlier
// row the prior balance is 0, unlike the stock ledger, which opens with the current stock.
TEST_F(PayablesLedgerTest, FirstPostingCreatesTheMonthFromZero) {
    RecordingPresenter boxes;
    ASSERT_TRUE(Post("2024-02-10", "100.5", "0"));
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_EQ(Snapshot("KV_STOCK_MONEY_MONTH_TABLE"),
              QStringList{"2024年02月|R1|未审核|2024-02-01|2024-02-29|0|100.5|0|100.5|<null>|张三|2024-05-01|<null>|"
                          "<null>|<null>|<null>"});
}

TEST_F(PayablesLedgerTest, CutOffDayComesFromItsOption) {
    SaveSysIDValue(SysIDKey::StockMoneyMonthCutDay, "25");
    // The month name alone could not tell the two options apart: with day 10 the date 28 January
    // would also belong to February, but to the range from 11 January to 10 February.
    SaveSysIDValue(SysIDKey::EndproductMonthCutDay, "10");  // the stock ledger's day is not used here
    ASSERT_TRUE(Post("2024-01-28", "10", "0"));
    EXPECT_EQ(Text("SELECT MONEY_MONTH || ' ' || MONEY_START_DATE || ' ' || MONEY_END_DATE FROM "
                   "KV_STOCK_MONEY_MONTH_TABLE"),
              "2024年02月 2024-01-26 2024-02-25");
}

// March has no row and neither has February, so the opening comes from January, the nearest
// earlier row: 50 + 30.25 = 80.25.
TEST_F(PayablesLedgerTest, NewMonthTakesThePriorOfTheMonthBeforeAndShiftsLaterMonths) {
    AddMonth("2024年01月", "2024-01-01", "2024-01-31", 0, 50);
    AddMonth("2024年04月", "2024-04-01", "2024-04-30", 80, 90, "已审核");
    ASSERT_TRUE(Post("2024-03-05", "30.25", "0"));
    EXPECT_DOUBLE_EQ(Column("STOCK_PRIOR_MONEY", "2024年03月"), 50);
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年03月"), 80.25);
    // a closed later month still moves
    EXPECT_DOUBLE_EQ(Column("STOCK_PRIOR_MONEY", "2024年04月"), 110.25);
    // April moves by the difference, 90 + 30.25 = 120.25. Its prior of 80 never matched January's
    // closing of 50, so recomputing the chain from March would give other figures than these.
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年04月"), 120.25);
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年01月"), 50);

    // a payment lowers the balances of its month and of the later ones
    ASSERT_TRUE(Post("2024-03-20", "0", "20"));
    // The 20 paid out is kept as a positive amount in its own column and subtracted from the
    // balances: 80.25 - 20 = 60.25 in March, 120.25 - 20 = 100.25 in April.
    EXPECT_DOUBLE_EQ(Column("STOCK_OUT_MONEY", "2024年03月"), 20);
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年03月"), 60.25);
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年04月"), 100.25);
}

TEST_F(PayablesLedgerTest, UnpostingReversesThePostingExactly) {
    AddMonth("2024年02月", "2024-02-01", "2024-02-29", 10, 40);
    AddMonth("2024年03月", "2024-03-01", "2024-03-31", 40, 45);
    // The comparison covers all columns, so a posting and its reversal may not leave a user name
    // or date behind in rows that had none.
    const QStringList before = Snapshot("KV_STOCK_MONEY_MONTH_TABLE");
    ASSERT_TRUE(Post("2024-02-14", "12.5", "0"));
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年02月"), 52.5);
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年03月"), 57.5);
    ASSERT_TRUE(Post("2024-02-14", "12.5", "0", false));
    EXPECT_EQ(Snapshot("KV_STOCK_MONEY_MONTH_TABLE"), before);

    // a purchase return carries a negative amount and lowers the balance
    ASSERT_TRUE(Post("2024-02-15", "-4", "0"));
    // Back at 40 after the reversal, the negative incoming amount gives 40 - 4 = 36.
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年02月"), 36);
}

// Taking back a posting does not create a missing month here: the count stays at 2 and only March
// drops by 5.5, from 50 and 70 to 44.5 and 64.5. The stock ledger differs and inserts a negative
// row.
TEST_F(PayablesLedgerTest, UnpostingWithoutTheMonthsRowMovesOnlyLaterMonths) {
    AddMonth("2024年01月", "2024-01-01", "2024-01-31", 0, 50);
    AddMonth("2024年03月", "2024-03-01", "2024-03-31", 50, 70);
    ASSERT_TRUE(Post("2024-02-10", "5.5", "0", false));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM KV_STOCK_MONEY_MONTH_TABLE"), 2);
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年01月"), 50);
    EXPECT_DOUBLE_EQ(Column("STOCK_PRIOR_MONEY", "2024年03月"), 44.5);
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年03月"), 64.5);
}

// The amount columns keep what was passed in; rounding applies to the difference that moves the
// balance: 10.126 - 0.001 = 10.125, which becomes 10.13.
TEST_F(PayablesLedgerTest, DifferenceIsRoundedToCents) {
    ASSERT_TRUE(Post("2024-02-10", "10.126", "0.001"));
    EXPECT_DOUBLE_EQ(Column("STOCK_INTO_MONEY", "2024年02月"), 10.126);
    EXPECT_DOUBLE_EQ(Column("STOCK_TODAY_MONEY", "2024年02月"), 10.13);
}

// One refusal, described by the rows to start from, the posting to try and the full message text.
struct PayablesRefusalCase {
    // Becomes the last part of the test's name, so GoogleTest accepts only letters and digits
    // here, and no name twice.
    const char* name;
    const char* setup;  // rows of supplier R1 (month, start, end, status)
    const char* date;
    bool post;
    const char* text;
};

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// mixed in; TestWithParam would bring in that base a second time.
class PayablesRefusalTest : public PayablesLedgerTest, public ::testing::WithParamInterface<PayablesRefusalCase> {};

TEST_P(PayablesRefusalTest, RefusesWithItsTextAndWritesNothing) {
    const PayablesRefusalCase& c = GetParam();
    // Rows are separated by semicolons and fields by commas. Each case needs at least one row with
    // all four fields, because splitting an empty text still yields one piece and the indexes
    // below would run past its end.
    for (const QString& row : QString::fromUtf8(c.setup).split(QLatin1Char(';'))) {
        const QStringList f = row.split(QLatin1Char(','));
        AddMonth(f[0].toUtf8().constData(), f[1].toLatin1().constData(), f[2].toLatin1().constData(), 0, 10,
                 f[3].toUtf8().constData());
    }
    // Taken after the starting rows are in, so any difference later on comes from the refused
    // posting.
    const QStringList before = Snapshot("KV_STOCK_MONEY_MONTH_TABLE");
    RecordingPresenter boxes;
    EXPECT_FALSE(Post(c.date, "8", "0", c.post));
    // An assertion that stops the test, because the lines below index the first message.
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(boxes.Shown[0].Caption, "提示信息");
    EXPECT_EQ(boxes.Shown[0].Text, QString::fromUtf8(c.text));
    EXPECT_EQ(Snapshot("KV_STOCK_MONEY_MONTH_TABLE"), before);
}

// How the cases arise: 20 January lies in both rows of TwoRows. In OtherMonth the row around 10
// February is named March. ClosedMonth meets a row with status 已审核. In OtherRange no row contains
// 2 February, yet a February row exists and starts on the 5th, while the cut-off rule gives the
// 1st to the 29th. OtherMonth is refused even for a reversal.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PayablesRefusalTest,
    ::testing::Values(
        PayablesRefusalCase{"TwoRows",
                            "2024年01月,2024-01-01,2024-01-31,未审核;2024年02月,2024-01-15,2024-02-29,未审核",
                            "2024-01-20", true,
                            "帐款日期:2024-01-20\n\r厂商编号:P01\r\n厂商名称:甲厂\r\n"
                            "该日期包含在 2 个台帐记录里,请先修改这些台帐的起始和结束日期范围"},
        PayablesRefusalCase{"OtherMonth", "2024年03月,2024-02-01,2024-02-29,未审核", "2024-02-10", false,
                            "帐款日期:2024-02-10\n\r厂商编号:P01\r\n厂商名称:甲厂\r\n"
                            "该帐款日期在台帐里记录包含在台帐年月 2024年03月 里\r\n请先修改台帐里的台帐年月"},
        PayablesRefusalCase{"ClosedMonth", "2024年02月,2024-02-01,2024-02-29,已审核", "2024-02-10", true,
                            "台帐年月:2024年02月\r\n厂商编号:P01\r\n厂商名称:甲厂\r\n"
                            "台帐数据库中该厂商名称该年月的台帐记录是已审核的，不能审核该项收款记录"},
        PayablesRefusalCase{"OtherRange", "2024年02月,2024-02-05,2024-02-29,未审核", "2024-02-02", true,
                            "厂商编号:P01\r\n厂商名称:甲厂\r\n台帐年月:2024年02月\r\n"
                            "日期范围 02/01/2024 <----> 02/29/2024\r\n台帐年月:2024年02月\r\n"
                            "日期范围 2024-02-05 <----> 2024-02-29\r\n"
                            "同一台帐年月,不同的日期范围,不能审核记录,请修改台帐里面的该台帐年月的日期范围"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PayablesLedgerTest, FailedStatementLeavesTheLedgerAsItWas) {
    AddMonth("2024年04月", "2024-04-01", "2024-04-30", 80, 90);
    // The trigger fails only the update of April. The new March row is therefore already written
    // when the error comes, and the snapshot can match only if that insert is undone as well.
    Exec(
        "CREATE TRIGGER NO_LATER BEFORE UPDATE ON KV_STOCK_MONEY_MONTH_TABLE WHEN OLD.MONEY_MONTH = '2024年04月' "
        "BEGIN SELECT RAISE(ABORT, 'no'); END");
    const QStringList before = Snapshot("KV_STOCK_MONEY_MONTH_TABLE");
    RecordingPresenter boxes;
    EXPECT_FALSE(Post("2024-03-05", "30", "0"));  // the month row is written, the later month fails
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Kind, TMessageKind::Error);
    EXPECT_EQ(boxes.Shown[0].Text, "修改产品采购欠款台帐数据库时发生错误");
    EXPECT_EQ(Snapshot("KV_STOCK_MONEY_MONTH_TABLE"), before);
}

TEST_F(PayablesLedgerTest, PostingJoinsTheCallersTransaction) {
    {
        // The posting runs inside a transaction opened by its caller and must not commit for good:
        // after the caller's rollback the month row is gone.
        TKVTransaction caller(MainDatabaseName);
        ASSERT_TRUE(Post("2024-02-10", "10", "0"));
        caller.Rollback();
    }
    EXPECT_EQ(Number("SELECT COUNT(*) FROM KV_STOCK_MONEY_MONTH_TABLE"), 0);

    AddMonth("2024年04月", "2024-04-01", "2024-04-30", 80, 90);
    Exec(
        "CREATE TRIGGER NO_LATER BEFORE UPDATE ON KV_STOCK_MONEY_MONTH_TABLE WHEN OLD.MONEY_MONTH = '2024年04月' "
        "BEGIN SELECT RAISE(ABORT, 'no'); END");
    RecordingPresenter boxes;
    TKVTransaction caller(MainDatabaseName);
    // Stands for work the caller did before the posting. It has to survive the failed posting, so
    // undoing everything back to the start of the transaction would be wrong.
    Exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('caller', 'step')");
    EXPECT_FALSE(Post("2024-03-05", "30", "0"));
    // only the posting's own steps are undone; the caller decides on its own
    EXPECT_EQ(Number("SELECT COUNT(*) FROM KV_STOCK_MONEY_MONTH_TABLE"), 1);
    // One ledger row is left, the April row added beforehand, and the caller's own row is still
    // there although the posting returned false.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM SYS_ID_TABLE"), 1);
    caller.Commit();
    EXPECT_EQ(Number("SELECT COUNT(*) FROM SYS_ID_TABLE"), 1);
}

TEST_F(PayablesLedgerTest, QuotesInKeys) {
    // Supplier number, name and key all hold a single quote, and the posting has to store the key
    // unchanged; the query below finds it by doubling the quote.
    ASSERT_TRUE(PostStockMoneyMonth("2024-02-10", "P'1", "O'Neil", "R'1", "7", "0", true));
    EXPECT_DOUBLE_EQ(
        Number("SELECT STOCK_TODAY_MONEY FROM KV_STOCK_MONEY_MONTH_TABLE WHERE PROVIDER_RECORD_ID = 'R''1'"), 7);
}

TEST_F(PayablesLedgerTest, DateWithoutALedgerMonthIsRefusedWithTheLedgersText) {
    const QStringList before = Snapshot("KV_STOCK_MONEY_MONTH_TABLE");
    RecordingPresenter boxes;
    // Covers a month that does not exist, an empty date and a 30 February with slashes. The period
    // function raises an error on such dates, but the posting has to answer with false and a
    // message.
    for (const char* date : {"2024-13-01", "", "2024/02/30"}) {
        SCOPED_TRACE(date);
        // The recorder is shared by the three dates, so it is emptied each time to let the count
        // of one hold for each.
        boxes.Clear();
        EXPECT_FALSE(Post(date, "7", "0"));
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Kind, TMessageKind::Error);
        EXPECT_EQ(boxes.Shown[0].Text, "厂商编号:P01\r\n厂商名称:甲厂\r\n台帐年月数据错误");
    }
    EXPECT_EQ(Snapshot("KV_STOCK_MONEY_MONTH_TABLE"), before);
}

// ---- stock ledger -------------------------------------------------------------------------------

class StockLedgerTest : public LedgerPostingTest {
protected:
    // The inherited setup has to come first: it prepares the database these inserts write to and
    // clears the cached decimals.
    void SetUp() override {
        LedgerPostingTest::SetUp();
        // Unit 桶 has no decimals and 升 has one; the rounding test relies on both, and on 箱 having
        // no row. Below, P1 and P2 share type and number and differ by name, so a posting that
        // ignored the name would move the wrong stock.
        Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0), ('升', 1)");
        Exec(
            "INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
            "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES ('P1', '001', '001', '纯净水', '桶', 40), "
            "('P2', '001', '001', '矿泉水', '桶', 7)");
    }
    // Like the payables helper, this derives the incoming quantity from today minus prior. Tests
    // that add several rows pass an id of their own, since the default is the same each time.
    static void AddMonth(const char* month, const char* start, const char* end, double prior, double today,
                         const char* status = "未审核", const char* id = "240101000000") {
        Exec(QStringLiteral("INSERT INTO KV_ENDPRODUCT_MONTH_TABLE (ENDPRODUCT_MONTH_ID, ENDPRODUCT_MONTH, "
                            "ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, BILL_START_DATE, "
                            "BILL_END_DATE, PRIOR_NUMBER, STOCK_INTO_NUMBER, SELL_OUT_NUMBER, TODAY_NUMBER, STATUS) "
                            "VALUES ('%1', '%2', '001', '001', '纯净水', '桶', '%3', '%4', %5, %6, 0, %7, '%8')")
                 .arg(id, QString::fromUtf8(month), start, end)
                 .arg(prior)
                 .arg(today - prior)
                 .arg(today)
                 .arg(QString::fromUtf8(status)));
    }
    // Moves product P1 unless the test goes to the posting function directly. The unit can be
    // replaced because it decides how the difference is rounded.
    static bool Move(const char* date, const char* into, const char* out, bool post = true, const char* unit = "桶") {
        return PostEndproductMonth(date, "001", "001", "纯净水", unit, "0", into, out, 2, "四舍五入", post);
    }
    // Filters by name as well as number, because the number 001 belongs to two products.
    static double Column(const char* column, const char* month) {
        return Number(QStringLiteral("SELECT %1 FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_ID = '001' AND "
                                     "ENDPRODUCT_NAME = '纯净水' AND ENDPRODUCT_MONTH = '%2'")
                          .arg(column, QString::fromUtf8(month)));
    }
    static double Stock() {
        return Number("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_RECORD_ID = 'P1'");
    }
    // Joins ledger and product rows, so one comparison shows that neither the months nor the stock
    // have changed.
    QStringList Tables() const { return Snapshot("KV_ENDPRODUCT_MONTH_TABLE") + Snapshot("BOM_ENDPRODUCT_TABLE"); }
};

// With no ledger row at all, the opening is the product's stock before the movement: 40 + 10 = 50,
// and the stock follows to 50.
TEST_F(StockLedgerTest, FirstMovementOpensWithTheCurrentStock) {
    RecordingPresenter boxes;
    ASSERT_TRUE(Move("2024-02-10", "10", "0"));
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_DOUBLE_EQ(Column("PRIOR_NUMBER", "2024年02月"), 40);
    EXPECT_DOUBLE_EQ(Column("STOCK_INTO_NUMBER", "2024年02月"), 10);
    EXPECT_DOUBLE_EQ(Column("SELL_OUT_NUMBER", "2024年02月"), 0);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年02月"), 50);
    EXPECT_DOUBLE_EQ(Stock(), 50);
    // The product with the same number but another name keeps its 7.
    EXPECT_DOUBLE_EQ(Number("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_RECORD_ID = 'P2'"), 7);
    EXPECT_EQ(Text("SELECT ENDPRODUCT_TYPE_ID || ENDPRODUCT_UNIT || BILL_START_DATE || BILL_END_DATE || STATUS || "
                   "CREATE_NAME || CREATE_DATE FROM KV_ENDPRODUCT_MONTH_TABLE"),
              "001桶2024-02-012024-02-29未审核张三2024-05-01");
    // The id is made by the posting, so only its form is checked: twelve digits.
    EXPECT_TRUE(QRegularExpression("^\\d{12}$")
                    .match(Text("SELECT ENDPRODUCT_MONTH_ID FROM KV_ENDPRODUCT_MONTH_TABLE"))
                    .hasMatch());

    // deliveries go out, a return line (negative) comes back
    ASSERT_TRUE(Move("2024-02-11", "0", "3"));
    ASSERT_TRUE(Move("2024-02-12", "0", "-1"));
    // The return is netted in the outgoing column: 3 - 1 = 2, which leaves 50 - 2 = 48.
    EXPECT_DOUBLE_EQ(Column("SELL_OUT_NUMBER", "2024年02月"), 2);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年02月"), 48);
    EXPECT_DOUBLE_EQ(Stock(), 48);
}

TEST_F(StockLedgerTest, EarlierMonthOpensFromTheMonthBeforeAndShiftsLaterMonths) {
    AddMonth("2024年01月", "2024-01-01", "2024-01-31", 30, 35, "已审核", "240101000001");
    AddMonth("2024年04月", "2024-04-01", "2024-04-30", 35, 40, "已审核", "240401000001");
    ASSERT_TRUE(Move("2024-03-15", "0", "5"));
    // The opening is January's closing of 35, not the current stock of 40, since the stock already
    // includes April's movement.
    EXPECT_DOUBLE_EQ(Column("PRIOR_NUMBER", "2024年03月"), 35);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年03月"), 30);
    // Both neighbours are closed, yet April still moves by -5 and stays chained to March: it opens
    // at 30, where March closes.
    EXPECT_DOUBLE_EQ(Column("PRIOR_NUMBER", "2024年04月"), 30);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年04月"), 35);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年01月"), 35);
    EXPECT_DOUBLE_EQ(Stock(), 35);
}

// No earlier row exists, so the opening is taken from the prior of the first later month, 35, and
// not from the stock of 40. January closes at 30 and April shifts down to open at 30.
TEST_F(StockLedgerTest, MonthBeforeAllLedgerMonthsOpensWithTheFirstLaterOpening) {
    AddMonth("2024年04月", "2024-04-01", "2024-04-30", 35, 40);
    ASSERT_TRUE(Move("2024-01-15", "0", "5"));
    EXPECT_DOUBLE_EQ(Column("PRIOR_NUMBER", "2024年01月"), 35);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年01月"), 30);
    EXPECT_DOUBLE_EQ(Column("PRIOR_NUMBER", "2024年04月"), 30);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年04月"), 35);
    EXPECT_DOUBLE_EQ(Stock(), 35);
}

// Whatever the order of the postings, each month closes at opening + in - out, opens with the
// closing of the month before, and the last month closes at the product's stock.
TEST_F(StockLedgerTest, PostingsInAnyOrderKeepTheLedgerChained) {
    struct Movement {
        const char* date;
        const char* into;
        const char* out;
        bool post = true;
    };
    // The first order traced: March opens at 40 and closes at 60. January, posted later, takes
    // March's opening of 40 and closes at 50, which moves March to 50 and 70; the stock ends at 40
    // + 20 + 10 = 70. The second order ends with a reversal in an existing month, the third with
    // one in a month that has no row yet.
    const std::vector<std::vector<Movement>> orders = {
        {{"2024-03-10", "20", "0"}, {"2024-01-10", "10", "0"}},
        {{"2024-02-05", "5", "0"}, {"2024-04-01", "0", "3"}, {"2024-01-20", "2", "0"}, {"2024-03-15", "0", "1"},
         {"2024-02-05", "5", "0", false}},
        {{"2024-05-01", "0", "4"}, {"2024-03-01", "0", "-2"}, {"2024-01-01", "7", "1"}, {"2024-02-01", "1", "0", false}},
    };
    for (size_t n = 0; n < orders.size(); ++n) {
        // All orders run in one test on the same database, so ledger and stock go back to their
        // starting state first.
        Exec("DELETE FROM KV_ENDPRODUCT_MONTH_TABLE");
        Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = 40 WHERE ENDPRODUCT_RECORD_ID = 'P1'");
        for (const Movement& m : orders[n]) ASSERT_TRUE(Move(m.date, m.into, m.out, m.post)) << n;
        auto rows = OpenSqlQuery(MainDatabaseName,
                                 "SELECT ENDPRODUCT_MONTH, PRIOR_NUMBER, STOCK_INTO_NUMBER, SELL_OUT_NUMBER, TODAY_NUMBER "
                                 "FROM KV_ENDPRODUCT_MONTH_TABLE ORDER BY ENDPRODUCT_MONTH");
        // Starts at the stock before any movement, which the earliest month has to open with,
        // however late its row was created.
        double previousClosing = 40;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const QString month = rows->Fields(0)->AsString();
            const double prior = rows->Fields(1)->AsFloat();
            const double closing = rows->Fields(4)->AsFloat();
            EXPECT_DOUBLE_EQ(prior, previousClosing) << n << " " << month.toStdString();
            EXPECT_DOUBLE_EQ(closing, prior + rows->Fields(2)->AsFloat() - rows->Fields(3)->AsFloat())
                << n << " " << month.toStdString();
            previousClosing = closing;
        }
        // After the loop this holds the closing of the last month, the one that must agree with
        // the product table.
        EXPECT_DOUBLE_EQ(previousClosing, Stock()) << n;
    }
}

TEST_F(StockLedgerTest, UnpostingRestoresLedgerAndStock) {
    AddMonth("2024年02月", "2024-02-01", "2024-02-29", 30, 40);
    // Opens at February's closing of 40 and has no movement of its own, so any change in it comes
    // from the shift.
    AddMonth("2024年03月", "2024-03-01", "2024-03-31", 40, 40, "未审核", "240301000000");
    const QStringList before = Tables();
    ASSERT_TRUE(Move("2024-02-20", "12", "0"));
    EXPECT_DOUBLE_EQ(Stock(), 52);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年03月"), 52);
    ASSERT_TRUE(Move("2024-02-20", "12", "0", false));
    EXPECT_EQ(Tables(), before);
}

// Unlike the payables ledger, a reversal in a month without a row inserts one: it opens with the
// stock of 40, holds -10 as incoming and closes at 30.
TEST_F(StockLedgerTest, UnpostingWithoutTheMonthsRowCreatesItNegative) {
    ASSERT_TRUE(Move("2024-02-20", "10", "0", false));
    EXPECT_DOUBLE_EQ(Column("PRIOR_NUMBER", "2024年02月"), 40);
    EXPECT_DOUBLE_EQ(Column("STOCK_INTO_NUMBER", "2024年02月"), -10);
    EXPECT_DOUBLE_EQ(Column("SELL_OUT_NUMBER", "2024年02月"), 0);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年02月"), 30);
    EXPECT_DOUBLE_EQ(Stock(), 30);
}

TEST_F(StockLedgerTest, DifferenceIsRoundedToTheUnitsDecimals) {
    ASSERT_TRUE(Move("2024-02-20", "2.5", "0"));  // 桶: whole numbers
    // The column keeps the 2.5 as passed, while the difference is rounded to a whole 3 before it
    // moves balance and stock: 40 + 3 = 43.
    EXPECT_DOUBLE_EQ(Column("STOCK_INTO_NUMBER", "2024年02月"), 2.5);
    EXPECT_DOUBLE_EQ(Column("TODAY_NUMBER", "2024年02月"), 43);
    EXPECT_DOUBLE_EQ(Stock(), 43);
    ASSERT_TRUE(Move("2024-02-21", "1.25", "0", true, "升"));  // one decimal
    // The unit given with the movement decides, not the product's own 桶: 1.25 becomes 1.3 and 43 +
    // 1.3 = 44.3. The next step rounds 1.125 to 1.13 and reaches 45.43.
    EXPECT_DOUBLE_EQ(Stock(), 44.3);
    ASSERT_TRUE(Move("2024-02-22", "1.125", "0", true, "箱"));  // no unit row: two decimals
    EXPECT_DOUBLE_EQ(Stock(), 45.43);
}

TEST_F(StockLedgerTest, CutOffDayComesFromItsOption) {
    SaveSysIDValue(SysIDKey::EndproductMonthCutDay, "28");
    // The 29th is the first day after the cut-off, so the movement opens the January period of the
    // next year.
    ASSERT_TRUE(Move("2023-12-29", "1", "0"));
    EXPECT_EQ(Text("SELECT ENDPRODUCT_MONTH || ' ' || BILL_START_DATE || ' ' || BILL_END_DATE FROM "
                   "KV_ENDPRODUCT_MONTH_TABLE"),
              "2024年01月 2023-12-29 2024-01-28");
}

// Same idea as the payables cases, with the message kind added because the stock ledger does not
// use the same kind for all refusals.
struct StockRefusalCase {
    const char* name;
    const char* setup;  // ledger rows (month, start, end, status, id)
    const char* date;
    bool post;
    TMessageKind kind;
    const char* text;  // after the product's two lines
};

class StockRefusalTest : public StockLedgerTest, public ::testing::WithParamInterface<StockRefusalCase> {};

TEST_P(StockRefusalTest, RefusesWithItsTextAndChangesNothing) {
    const StockRefusalCase& c = GetParam();
    // The rows need five fields here, as the id comes last. All of them open at 30 and close at
    // 40.
    for (const QString& row : QString::fromUtf8(c.setup).split(QLatin1Char(';'))) {
        const QStringList f = row.split(QLatin1Char(','));
        AddMonth(f[0].toUtf8().constData(), f[1].toLatin1().constData(), f[2].toLatin1().constData(), 30, 40,
                 f[3].toUtf8().constData(), f[4].toLatin1().constData());
    }
    const QStringList before = Tables();
    RecordingPresenter boxes;
    // The outgoing 4 would change both ledger and stock if the refusal came too late.
    EXPECT_FALSE(Move(c.date, "0", "4", c.post));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Kind, c.kind);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("产品编号：001\r\n产品名称：纯净水\r\n") + QString::fromUtf8(c.text));
    EXPECT_EQ(Tables(), before);
}

// The four situations are those of the payables ledger, but here an ambiguous date and a row under
// another month's name are errors, while a closed month and a differing range stay warnings.
INSTANTIATE_TEST_SUITE_P(
    Refusals, StockRefusalTest,
    ::testing::Values(
        StockRefusalCase{"TwoRows",
                         "2024年01月,2024-01-01,2024-01-31,未审核,1;2024年02月,2024-01-15,2024-02-29,未审核,2",
                         "2024-01-20", true, TMessageKind::Error,
                         "该日期包含在 2 个台帐记录里,请先修改这些台帐的起始和结束日期范围"},
        StockRefusalCase{"OtherMonth", "2024年03月,2024-02-01,2024-02-29,未审核,1", "2024-02-10", false,
                         TMessageKind::Error,
                         "该帐款日期在台帐里记录包含在台帐年月 2024年03月 里\r\n请先修改台帐里的台帐年月"},
        StockRefusalCase{"ClosedMonth", "2024年02月,2024-02-01,2024-02-29,已审核,1", "2024-02-10", true,
                         TMessageKind::Warning, "台帐数据库中该产品该年月的台帐记录是已审核的，不能审核该项收款记录"},
        StockRefusalCase{"OtherRange", "2024年02月,2024-02-05,2024-02-29,未审核,1", "2024-02-02", false,
                         TMessageKind::Warning,
                         "台帐年月:2024年02月\r\n日期范围 02/01/2024 <----> 02/29/2024\r\n台帐年月:2024年02月\r\n"
                         "日期范围 2024-02-05 <----> 2024-02-29\r\n"
                         "同一台帐年月,不同的日期范围,不能审核记录,请修改台帐里面的该台帐年月的日期范围"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StockLedgerTest, FailedStatementsLeaveLedgerAndStockAsTheyWere) {
    AddMonth("2024年04月", "2024-04-01", "2024-04-30", 35, 40);
    const QStringList before = Tables();
    RecordingPresenter boxes;

    // Blocks the product update only, which leads to the message about the product table. The
    // trigger is dropped afterwards so that the second attempt can get as far as the ledger.
    Exec("CREATE TRIGGER NO_STOCK BEFORE UPDATE ON BOM_ENDPRODUCT_TABLE BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(Move("2024-03-05", "6", "0"));
    Exec("DROP TRIGGER NO_STOCK");
    EXPECT_EQ(Tables(), before);

    // Only updates are blocked, so inserting the March row still works and the shift of April
    // fails. The stock change must be undone together with the ledger rows.
    Exec("CREATE TRIGGER NO_LATER BEFORE UPDATE ON KV_ENDPRODUCT_MONTH_TABLE BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(Move("2024-03-05", "6", "0"));
    EXPECT_EQ(Tables(), before);

    // The recorder was not cleared between the attempts, so the messages stand in the order of the
    // two failures.
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Kind, TMessageKind::Error);
    EXPECT_EQ(boxes.Shown[0].Text, "产品编号：001\r\n产品名称：纯净水\r\n修改该产品数据库时发生错误");
    EXPECT_EQ(boxes.Shown[1].Text, "产品编号：001\r\n产品名称：纯净水\r\n该产品在写进产品进出台帐数据库时发生错误");
}

TEST_F(StockLedgerTest, StatementsThatChangeNoRowHaveFailed) {
    AddMonth("2024年03月", "2024-03-01", "2024-03-31", 35, 40);
    RecordingPresenter boxes;

    // a product without a row in the product table has no stock to move
    const QStringList before = Tables();
    // The update of a missing product matches no row, which is no error in SQL. The posting has to
    // notice the zero count itself and undo what it wrote.
    EXPECT_FALSE(PostEndproductMonth("2024-03-05", "001", "009", "无此产品", "桶", "0", "6", "0", 2, "四舍五入", true));
    EXPECT_EQ(Tables(), before);

    // RAISE(IGNORE) skips the row without reporting an error, so the statement succeeds but
    // changes nothing. March already has a row, so the posting has to go through this update.
    Exec("CREATE TRIGGER SKIP_MONTH BEFORE UPDATE ON KV_ENDPRODUCT_MONTH_TABLE BEGIN SELECT RAISE(IGNORE); END");
    EXPECT_FALSE(Move("2024-03-05", "6", "0"));
    EXPECT_EQ(Tables(), before);

    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{"产品编号：009\r\n产品名称：无此产品\r\n修改该产品数据库时发生错误",
                                                   "产品编号：001\r\n产品名称：纯净水\r\n"
                                                   "该产品在写进产品进出台帐数据库时发生错误"}));
}

// A bill of many new products posted within a second or so: every new month row gets an id that
// no other row of the ledger holds, past the stamps rows already hold.
TEST_F(StockLedgerTest, RowsMadeInOneSecondGetIdsNoOtherRowHolds) {
    // The same twelve-digit form as the ids, taken from the clock. Storing a row under it means
    // the stamp of the current second is already in use when the postings begin.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmss"));
    AddMonth("2024年01月", "2024-01-01", "2024-01-31", 30, 35, "未审核", now.toLatin1().constData());
    const int products = 1000;
    // All products are posted within one open transaction, so the ids must also differ from those
    // of rows that are not committed yet.
    TKVTransaction transaction(MainDatabaseName);
    for (int i = 0; i < products; ++i)
        Exec(QStringLiteral(
                 "INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
                 "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES ('M%1', '001', 'M%1', '桶装%1', "
                 "'桶', 0)")
                 .arg(i));
    // Each product is new to the ledger, so each posting has to insert a month row and needs an id
    // of its own.
    for (int i = 0; i < products; ++i)
        ASSERT_TRUE(PostEndproductMonth("2024-02-10", "001", QStringLiteral("M%1").arg(i),
                                        QStringLiteral("桶装%1").arg(i), "桶", "0", "1", "0", 2, "四舍五入", true))
            << i;
    transaction.Commit();
    EXPECT_EQ(Number("SELECT COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE"), products + 1);
    EXPECT_EQ(Number("SELECT COUNT(DISTINCT ENDPRODUCT_MONTH_ID) FROM KV_ENDPRODUCT_MONTH_TABLE"), products + 1);
    // Ids of equal length made of digits alone sort as text like numbers, so the comparison finds
    // those past the stamp. The row stored under the stamp itself is not greater, which leaves
    // exactly the new ones.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE WHERE length(ENDPRODUCT_MONTH_ID) = 12 AND "
                     "ENDPRODUCT_MONTH_ID NOT GLOB '*[^0-9]*' AND ENDPRODUCT_MONTH_ID > '" +
                     now + "'"),
              products);
}

TEST_F(StockLedgerTest, DateWithoutALedgerMonthIsRefusedUnderTheBuiltInCaptions) {
    const QStringList before = Tables();
    RecordingPresenter boxes;
    // The recorder is not cleared in between: three dates must give three messages, one for each
    // refusal.
    for (const char* date : {"2024-13-01", "", "2024/02/30"}) EXPECT_FALSE(Move(date, "1", "0")) << date;
    EXPECT_EQ(Tables(), before);
    ASSERT_EQ(boxes.Shown.size(), 3u);
    EXPECT_EQ(boxes.Shown[0].Kind, TMessageKind::Error);
    EXPECT_EQ(boxes.Shown[0].Text, "产品编号：001\r\n产品名称：纯净水\r\n台帐年月数据错误");
}

}  // namespace
