// The daily settlement on a fixture database: what moves, the totals, the ids, the prune, the
// dialogs' answers and a failure at every statement of the moving.
#include <gtest/gtest.h>

#include "CompensatedSum.h"
#include "ConvertUnit.h"
#include "SettlementFixture.h"

namespace {

// The general message that ends a failed run; a step with a message of its own shows that one
// first.
const QString Failed = QStringLiteral("日结过程发生错误");

// The parameterized suites further down derive from this class too, so a change to Fixture or to
// the base reaches them as well.
class DailySettlement : public SettlementTest {
protected:
    // Checked-out bills of several days, a delivered bill, a return and the lines of a bill
    // deleted from the list.
    void Fixture() {
        // The P1 lines add to 3 + 2 - 1 = 4 pieces once B3, which is not checked out, is left
        // aside. The cost price 1.333 of P2 gives 3 * 1.333 = 3.999, which tests the rounding of
        // the cost and the gain.
        Bill("B1", "现金结账", 36, 1, "2025-12-30");
        Line("B1", 1, "P1", 5, 3, 30);
        Line("B1", 2, "P2", 1.333, 3, 6);
        Bill("B2", "水票结账", 20, 1, "2025-12-31");
        Line("B2", 1, "P1", 5, 2, 20);
        Bill("B3", "已派送", 10, 1, "2026-01-03");
        Line("B3", 1, "P1", 5, 1, 10);
        Bill("B4", "现金结账", 10, -1, "2026-01-02");
        Line("B4", 1, "P1", 5, -1, -10);
        // BX has a line but no bill. After the run it must be neither in the year's lines nor
        // among the open ones.
        Line("BX", 1, "P1", 5, 1, 10);
    }
};

TEST_F(DailySettlement, MovesTheCheckedOutBillsIntoTheYearOfTheDate) {
    Fixture();
    ASSERT_TRUE(Run("2026-01-03", "今日备注"));
    // The dialog is offered today's date, 2026-01-05, and the sheet id is built from that day as
    // well, followed by a two-digit number. The date settled, 2026-01-03, shows up in the summary
    // rows instead.
    EXPECT_EQ(PresetDate, "2026-01-05");
    EXPECT_EQ(Sheets, QStringList{"2026010501"});
    EXPECT_EQ(Boxes.Texts().front(), "日结日期:2026年01月03日,状态不是:\"现金结账、水票结账\"的单据将保留不做日结,是否开始日结 ?");

    EXPECT_EQ(Value("SELECT group_concat(BILL_RECORD_ID || ':' || SUM_RECORD_ID) FROM "
                    "(SELECT * FROM KV_2026_SELL_MASTER_TABLE ORDER BY BILL_RECORD_ID)"),
              "B1:2026010501,B2:2026010501,B4:2026010501");
    EXPECT_EQ(Value("SELECT group_concat(BILL_RECORD_ID || DETAIL_RECORD_ID) FROM "
                    "(SELECT * FROM KV_2026_SELL_DETAIL_TABLE ORDER BY 1, 2)"),
              "B11.0,B12.0,B21.0,B41.0");
    // The bill is dated 2025 but lies in the 2026 table: the year of the settlement date picks the
    // table, not the bill's own date.
    EXPECT_EQ(Value("SELECT CLIENT_NAME || BILL_DATE FROM KV_2026_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = 'B2'"),
              "客户B22025-12-31");
    EXPECT_EQ(Value("SELECT group_concat(BILL_RECORD_ID) FROM KV_SELL_MASTER_TABLE"), "B3");
    EXPECT_EQ(Value("SELECT group_concat(BILL_RECORD_ID) FROM KV_SELL_DETAIL_TABLE"), "B3");
    EXPECT_EQ(Rows("KV_SUM_YEAR_TABLE"), QStringList{"2026"});

    // The amount due is 36 + 20 - 10 = 46, with the return B4 counted negative. The cost of 23.0
    // is not the 20.0 + 4.0 of the product rows below, so the header total must not be derived
    // from them.
    EXPECT_EQ(Value("SELECT SUM_DATE || '|' || BILL_SELL_COST_MONEY || '|' || BILL_SELL_SHOULD_MONEY || '|' ||"
                    " BILL_SELL_PAPER_NUMBER || '|' || SUM_NOTE || '|' || CREATE_NAME || '|' || CREATE_DATE"
                    " FROM KV_SELL_SUM_MASTER_TABLE"),
              "2026-01-03|23.0|46.0|1.0|今日备注|张三|2026-01-03");
    // P1 costs 5 * 4 = 20 and is due 30 + 20 - 10 = 40, a gain of 20. For P2 the cost 3.999 is
    // stored as 4.0 and the gain 6 - 3.999 = 2.001 as 2.0. ORDER BY 4 means the table's fourth
    // column, so moving columns in the schema can change the order expected here.
    EXPECT_EQ(Value("SELECT group_concat(ENDPRODUCT_ID || ':' || NDETAIL_SELL_NUMBER || ':' || DETAIL_SELL_COST_MONEY"
                    " || ':' || DETAIL_SELL_GAIN_MONEY || ':' || NDETAIL_SELL_SHOULD_MONEY || ':' ||"
                    " NDELAIL_SELL_PAPER_NUMBER, ' ') FROM (SELECT * FROM KV_SELL_SUM_DETAIL_TABLE ORDER BY 4)"),
              "P1:4.0:20.0:20.0:40.0:4.0 P2:3.0:4.0:2.0:6.0:3.0");
    // A row id is 12 characters followed by the product counter without padding, so the ids of the
    // first nine products are 13 long.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_SELL_SUM_DETAIL_TABLE WHERE length(DETAIL_RECORD_ID) = 13"
                    " AND CREATE_DATE = '2026-01-03' AND SUM_RECORD_ID = '2026010501'"),
              "2");
}

TEST_F(DailySettlement, SecondRunOfTheYearMakesNoTablesAndTakesTheNextId) {
    Bill("B1", "现金结账", 10);
    ASSERT_TRUE(Run("2026-01-03"));
    // This extra row is the witness: it is still there after the second run only if the year table
    // was neither made anew nor emptied. The final count of 3 is B1, OLD and B2.
    Exec("INSERT INTO KV_2026_SELL_MASTER_TABLE (SUM_RECORD_ID, BILL_RECORD_ID, BILL_ID) VALUES ('2026010501', 'OLD', 'X')");
    Bill("B2", "水票结账", 5);
    ASSERT_TRUE(Run("2026-02-01"));
    // Both ids carry today's date although the second run settles 2026-02-01; just the number at
    // the end moves on, from 01 to 02.
    EXPECT_EQ(Sheets, QStringList({"2026010501", "2026010502"}));
    EXPECT_EQ(Count("KV_2026_SELL_MASTER_TABLE"), 3);  // the second run left the table as it was
    EXPECT_EQ(Rows("KV_SUM_YEAR_TABLE"), QStringList{"2026"});
}

TEST_F(DailySettlement, TypedDateWithoutFourYearDigitsSettlesIntoTheConvertedYear) {
    Bill("B1", "现金结账", 10);
    // The expected year comes from the same conversion, so the test holds whatever field order or
    // century the conversion applies to 25-1-2. What matters is that the table name uses the
    // converted year and not the first characters typed.
    const std::optional<QDate> date = TryStrToDate("25-1-2");
    ASSERT_TRUE(date);
    const QString year = date->toString("yyyy");
    ASSERT_TRUE(Run("25-1-2"));
    EXPECT_EQ(Rows("KV_SUM_YEAR_TABLE"), QStringList{year});
    EXPECT_EQ(Count(QStringLiteral("KV_%1_SELL_MASTER_TABLE").arg(year)), 1);
}

TEST_F(DailySettlement, ClosedDialogOrNoChangesNothing) {
    Bill("B1", "现金结账", 10);
    const QStringList before = Rows("KV_SELL_MASTER_TABLE");
    // An empty date stands for the closed dialog: the run stops before it asks anything, so no box
    // is shown and no answer has to be queued.
    EXPECT_FALSE(RunDailySettlement(Context(), Hooks(QString())));
    EXPECT_TRUE(Boxes.Shown.empty());
    // Now a date is given and the question is answered with no. The year row is still missing
    // afterwards, so it must not be written until the question has been answered with yes.
    Boxes.Answers.push_back(false);
    EXPECT_FALSE(RunDailySettlement(Context(), Hooks("2026-01-03")));
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_TRUE(Rows("KV_SUM_YEAR_TABLE").isEmpty());
    EXPECT_TRUE(Rows("KV_2026_SELL_MASTER_TABLE").isEmpty());
    EXPECT_EQ(Rows("KV_SELL_MASTER_TABLE"), before);
}

TEST_F(DailySettlement, NoCheckedOutBillsOnlyAddsTheYear) {
    Bill("B3", "已派送", 10);
    // Run reports false although it has changed the database: the year row is added before the
    // bills are looked for, and it stays when none is found.
    EXPECT_FALSE(Run("2026-01-03"));
    EXPECT_EQ(Boxes.LastText(), "没有找到未日结的状态是 已结账 的费用单据");
    EXPECT_EQ(Rows("KV_SUM_YEAR_TABLE"), QStringList{"2026"});
    EXPECT_EQ(Count("KV_SELL_SUM_MASTER_TABLE"), 0);
    EXPECT_TRUE(Sheets.isEmpty());
}

TEST_F(DailySettlement, ProductRowCounterWrapsAfter9999) {
    // The counter runs from 1 to 9999 and then on to 0, not back to 1, which gives 10000 different
    // values.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {9998, 9999}, {9999, 0}};
    for (const auto& [counter, next] : cases)
        EXPECT_EQ(NextProductCounter(counter), next) << counter;
}

TEST_F(DailySettlement, TenThousandProductsGetDistinctRowIds) {
    Bill("B1", "现金结账", 10);
    // The recursive query makes 10001 lines, each with its own product code. The padded codes
    // P00001 to P10001 sort as text in the same order as the numbers.
    Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10001)"
         " INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, DETAIL_SELL_NUMBER)"
         " SELECT 'B1', i, printf('P%05d', i), 1 FROM n");
    ASSERT_TRUE(Run("2026-01-03"));
    EXPECT_EQ(Count("KV_SELL_SUM_DETAIL_TABLE"), 10001);
    // Products 1 to 9999 take their own number, the 10000th takes 0 and the 10001st takes 1 again.
    // So 0 occurs once, and the counter alone doesn't tell all rows apart.
    EXPECT_EQ(Count("KV_SELL_SUM_DETAIL_TABLE", "substr(DETAIL_RECORD_ID, 13) = '0'"), 1);
}

// The second bar follows the bills as they move block by block, drops to 0, then follows the
// product rows; a delivered bill among them stays open.
TEST_F(DailySettlement, SecondBarFollowsTheBillsThenTheProducts) {
    // 450 bills are written and number 300 is not checked out, so 449 move. It lies inside the
    // second block on purpose, where it must not count towards the bar.
    Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450)"
         " INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, CLIENT_NAME,"
         " BILL_SELL_SHOULD_MONEY) SELECT printf('B%03d', i), printf('N%03d', i), '送水单',"
         " CASE WHEN i = 300 THEN '已送货' ELSE '现金结账' END, '2025-12-30', '客户', 1 FROM n");
    // Codes compare as text: B001 to B099 get P1, which makes 99 lines, and B100 to B450 get P2,
    // which makes 351. Without B300, 350 lines of P2 are settled.
    Exec("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, DETAIL_SELL_NUMBER)"
         " SELECT BILL_RECORD_ID, 1, CASE WHEN BILL_RECORD_ID < 'B100' THEN 'P1' ELSE 'P2' END, 1"
         " FROM KV_SELL_MASTER_TABLE");
    std::vector<std::pair<int, int>> steps;
    TSettlementHooks hooks = Hooks("2026-01-03");
    // The recorder replaces the progress hook after Hooks has filled the set. The run is called
    // directly to pass these hooks, so its yes has to be queued here.
    hooks.Progress = [&](int position, int max) { steps.emplace_back(position, max); };
    Boxes.Answers.push_back(true);
    ASSERT_TRUE(RunDailySettlement(Context(), hooks));
    EXPECT_EQ(Count("KV_2026_SELL_MASTER_TABLE"), 449);
    // Blocks of 200 give 200, 400 and the remaining 449. The drop to 0 still carries the old
    // maximum; the maximum changes to 2, the number of products, with the first product row.
    const std::vector<std::pair<int, int>> expected{{200, 449}, {400, 449}, {449, 449}, {0, 449}, {1, 2}, {2, 2}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(Count("KV_2026_SELL_DETAIL_TABLE"), 449);
    EXPECT_EQ(Value("SELECT NDETAIL_SELL_NUMBER FROM KV_SELL_SUM_DETAIL_TABLE WHERE ENDPRODUCT_ID = 'P2'").toDouble(), 350);
    EXPECT_EQ(Count("KV_SELL_MASTER_TABLE"), 1);
    EXPECT_EQ(Count("KV_SELL_DETAIL_TABLE"), 1);
}

// A fault at the 300th of 449 bills, after the first block of 200 moved: the progress got that far
// and every table is as it was.
TEST_F(DailySettlement, StoppedMidwayChangesNothing) {
    Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 449)"
         " INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, STATUS, BILL_SELL_SHOULD_MONEY)"
         " SELECT printf('B%03d', i), printf('N%03d', i), '现金结账', 1 FROM n");
    Exec("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, DETAIL_SELL_NUMBER)"
         " SELECT BILL_RECORD_ID, 1, 'P1', 1 FROM KV_SELL_MASTER_TABLE");
    // The year tables are made ahead of the run because a trigger can only be created on a table
    // that exists.
    ASSERT_TRUE(CreateYearTables("2026"));
    // The condition lets the first 299 lines through, so the failure comes when rows have already
    // been written to the year tables.
    Exec("CREATE TRIGGER FAULT BEFORE INSERT ON KV_2026_SELL_DETAIL_TABLE WHEN NEW.BILL_RECORD_ID = 'B300'"
         " BEGIN SELECT RAISE(ABORT, 'fault'); END");
    const QStringList open = Rows("KV_SELL_MASTER_TABLE"), lines = Rows("KV_SELL_DETAIL_TABLE");
    std::vector<std::pair<int, int>> steps;
    TSettlementHooks hooks = Hooks("2026-01-03");
    hooks.Progress = [&](int position, int max) { steps.emplace_back(position, max); };
    Boxes.Answers.push_back(true);
    EXPECT_FALSE(RunDailySettlement(Context(), hooks));
    // B300 belongs to the second block, 201 to 400, which is never reported. The 200 bills
    // reported before it have to be taken back as well, hence the zero counts below.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{200, 449}}));
    EXPECT_EQ(Boxes.Texts().back(), Failed);
    EXPECT_EQ(Rows("KV_SELL_MASTER_TABLE"), open);
    EXPECT_EQ(Rows("KV_SELL_DETAIL_TABLE"), lines);
    for (const char* table : {"KV_SELL_SUM_MASTER_TABLE", "KV_SELL_SUM_DETAIL_TABLE", "KV_2026_SELL_MASTER_TABLE",
                              "KV_2026_SELL_DETAIL_TABLE"})
        EXPECT_EQ(Count(table), 0) << table;
}

// The product rows as GROUP BY makes them: one a type, code, name and unit (a missing type groups
// apart from an empty one and is stored empty; code and name that join to the same text stay apart;
// a code stored as bytes groups after the texts), numbered in byte order with missing values first;
// missing amounts add nothing, a product with none sums to 0. The lines of bills deleted from the
// list go also when no open bill stays.
TEST_F(DailySettlement, ProductRowsGroupAndNumberAsTheGroupedQuery) {
    Bill("B1", "现金结账", 10);
    Bill("B2", "水票结账", 10);
    // The expected order follows from bytes: P10 comes before P2 because 1 sorts before 2, and the
    // name with a trailing space is a product of its own. The two T1/P2 lines of 1.5 and 2.5 join
    // to 4 pieces, money 3 + 5 = 8 and cost 2 * 1.5 + 2 * 2.5 = 8.
    Exec("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID,"
         " ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_SELL_COST_PRICE, DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY) VALUES"
         " ('B1', 1, 'T1', 'P2', '水', '桶', 2, 1.5, 3), ('B1', 2, 'T1', 'P10', '水', '桶', 1, 2, NULL),"
         " ('B2', 1, 'T1', 'P2', '水', '桶', 2, 2.5, 5), ('B2', 2, NULL, 'P2', '水', '桶', NULL, 1, 1),"
         " ('B2', 3, '', 'P2', '水', '桶', 1, 1, 1), ('B2', 4, 'T1', 'P2', '水 ', '桶', 1, 1, 1),"
         " ('B2', 5, 'T1', 'P2', '水桶', '', 1, 1, 1), ('B2', 6, 'T1', 'P2水', '桶', '', 1, 1, 1),"
         " ('B2', 7, 'T1', X'5032', '水', '桶', 1, 1, 1),"
         " ('BX', 1, 'T1', 'P1', '水', '桶', 1, 1, 1)");
    ASSERT_TRUE(Run("2026-01-03"));
    // The tail of the id is turned into a number by the 0 + so that rows sort by counter and not
    // as text. COALESCE would print null for a type stored as NULL; row 1 shows an empty one. Its
    // missing cost price gives a cost of 0.0, and the missing money of P10 gives 0.0 too.
    EXPECT_EQ(Value("SELECT group_concat(row, ' ') FROM (SELECT substr(DETAIL_RECORD_ID, 13) || ':' ||"
                    " COALESCE(ENDPRODUCT_TYPE_ID, 'null') || '/' || ENDPRODUCT_ID || '/' || ENDPRODUCT_NAME || '=' ||"
                    " NDETAIL_SELL_NUMBER || ',' || NDETAIL_SELL_MONEY || ',' || DETAIL_SELL_COST_MONEY AS row"
                    " FROM KV_SELL_SUM_DETAIL_TABLE ORDER BY 0 + substr(DETAIL_RECORD_ID, 13))"),
              "1:/P2/水=1.0,1.0,0.0 2:/P2/水=1.0,1.0,1.0 3:T1/P10/水=2.0,0.0,2.0 4:T1/P2/水=4.0,8.0,8.0"
              " 5:T1/P2/水 =1.0,1.0,1.0 6:T1/P2/水桶=1.0,1.0,1.0 7:T1/P2水/桶=1.0,1.0,1.0 8:T1/P2/水=1.0,1.0,1.0");
    // The line of BX is gone as well, and its product P1 has no row above.
    EXPECT_EQ(Count("KV_SELL_DETAIL_TABLE"), 0);
    EXPECT_EQ(Count("KV_SELL_MASTER_TABLE"), 0);
}

// A line holding a text where an amount belongs: the product rows are what the grouped statement
// makes of the year's lines.
TEST_F(DailySettlement, ATextAmountSumsAsTheGroupedStatementSumsIt) {
    Bill("B1", "现金结账", 10);
    Line("B1", 1, "P1", 2, 3, 30);
    Line("B1", 2, "P1", 2, 1, 10);
    Exec("UPDATE KV_SELL_DETAIL_TABLE SET DETAIL_SELL_MONEY = '5元', DETAIL_SELL_NUMBER = '1件' WHERE DETAIL_RECORD_ID = 2");
    ASSERT_TRUE(Run("2026-01-03"));
    // The expected values are computed from the lines after they moved, so the texts must also
    // reach the year table unchanged; a line cleaned up on the way would alter the right-hand side
    // too.
    EXPECT_EQ(Value("SELECT NDETAIL_SELL_NUMBER || ',' || NDETAIL_SELL_MONEY || ',' || DETAIL_SELL_COST_MONEY || ',' ||"
                    " DETAIL_SELL_GAIN_MONEY FROM KV_SELL_SUM_DETAIL_TABLE"),
              Value("SELECT SUM(DETAIL_SELL_NUMBER) || ',' || SUM(DETAIL_SELL_MONEY) || ',' ||"
                    " SUM(DETAIL_SELL_COST_PRICE*DETAIL_SELL_NUMBER) || ',' ||"
                    " SUM(DETAIL_SELL_SHOULD_MONEY-DETAIL_SELL_COST_PRICE*DETAIL_SELL_NUMBER) FROM KV_2026_SELL_DETAIL_TABLE"));
    // SQLite's SUM takes the number a text starts with, 5 from 5元, so the money is 30 + 5 = 35.
    // The fixed value keeps the test from passing when both sides are wrong in the same way.
    EXPECT_EQ(Value("SELECT NDETAIL_SELL_MONEY FROM KV_SELL_SUM_DETAIL_TABLE"), "35");
}

// One product's lines add in the year table's order, bill then line, as the grouped statement
// adds them: the stored sums are the same doubles whichever bill was written first and whether
// another product's line, holding a text amount, leaves the sums to the grouped statement.
TEST_F(DailySettlement, AProductSumsItsLinesInBillThenLineOrder) {
    const struct {
        QStringList Written;
        bool TextAmount;
    } cases[] = {{{"B2", "B1"}, false}, {{"B2", "B1"}, true}, {{"B1", "B2"}, false}, {{"B1", "B2"}, true}};
    const QStringList sums = {"NDETAIL_SELL_NUMBER", "NDETAIL_SELL_MONEY", "NDETAIL_SEKICKBACK_MONEY",
                              "NDETAIL_SELL_SHOULD_MONEY", "NDELAIL_SELL_PAPER_NUMBER"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Written.join(',').toStdString() + (c.TextAmount ? " with a text amount" : ""));
        // The summary rows of the case before would otherwise still be there, and the query for P1
        // below could read an old row first.
        for (const char* table : {"KV_SELL_SUM_MASTER_TABLE", "KV_SELL_SUM_DETAIL_TABLE"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        for (const QString& bill : c.Written) {
            Bill(bill, "现金结账", 1);
            // B2 holds 0.1 on line 1, B1 0.2 on line 2 and 0.3 on line 1 (written in that order).
            const std::vector<std::pair<int, const char*>> lines =
                bill == "B2" ? std::vector<std::pair<int, const char*>>{{1, "0.1"}}
                             : std::vector<std::pair<int, const char*>>{{2, "0.2"}, {1, "0.3"}};
            for (const auto& [n, v] : lines)
                Exec(QStringLiteral("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID,"
                                    " ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT,"
                                    " DETAIL_SELL_COST_PRICE, DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY,"
                                    " DETAIL_SEKICKBACK_MONEY, DETAIL_SELL_SHOULD_MONEY, DETAIL_SELL_PAPER_NUMBER)"
                                    " VALUES ('%1', %2, 'T1', 'P1', '水', '桶', 1, %3, %3, %3, %3, %3)")
                         .arg(bill)
                         .arg(n)
                         .arg(QLatin1String(v)));
        }
        // The text amount sits on another product, P9, so the sums of P1 have to stay the same to
        // the last bit.
        if (c.TextAmount)
            Exec("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID,"
                 " ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_SELL_MONEY) VALUES ('B1', 3, 'T1', 'P9', '茶', '盒', '5元')");
        ASSERT_TRUE(Run("2026-01-03"));
        auto row = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT %1 FROM KV_SELL_SUM_DETAIL_TABLE WHERE"
                                                                 " ENDPRODUCT_ID = 'P1'")
                                                      .arg(sums.join(',')));
        ASSERT_FALSE(row->Eof());
        // Seventeen significant digits tell any two doubles apart; with fewer, both results could
        // print as 0.6.
        for (int i = 0; i < sums.size(); ++i)
            EXPECT_EQ(QString::asprintf("%.17g", row->Fields(i)->AsFloat()).toStdString(), "0.59999999999999998") << sums[i].toStdString();
    }
}

// A product's sums are what the grouped statement makes of its lines on the connection's engine,
// whether its SUM() adds plainly or compensates the rounding: lines 0.1, 0.2 and 0.3 add to
// 0.6000000000000001 one by one and to 0.6 compensated.
class SettlementEngineSum : public DailySettlement, public ::testing::WithParamInterface<bool> {};

TEST_P(SettlementEngineSum, ProductSumsAreTheGroupedStatementsOnTheEngine) {
    const bool compensating = GetParam();
    if (compensating) {
        // The replacement is made on the connection the settlement uses and before the run, so the
        // product sums and the comparison query below add in the same way.
        ASSERT_TRUE(UseCompensatedSum(DM->MainDatabase->Handle()));
    }
    Bill("B1", "现金结账", 1);
    for (const auto& [n, v] : {std::pair{1, "0.1"}, std::pair{2, "0.2"}, std::pair{3, "0.3"}})
        Exec(QStringLiteral("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID,"
                            " ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_SELL_COST_PRICE, DETAIL_SELL_NUMBER,"
                            " DETAIL_SELL_MONEY, DETAIL_SEKICKBACK_MONEY, DETAIL_SELL_SHOULD_MONEY,"
                            " DETAIL_SELL_PAPER_NUMBER) VALUES ('B1', %1, 'T1', 'P1', '水', '桶', 1, %2, %2, %2, %2, %2)")
                 .arg(n)
                 .arg(QLatin1String(v)));
    ASSERT_TRUE(Run("2026-01-03"));
    const char* const sums[][2] = {{"NDETAIL_SELL_NUMBER", "DETAIL_SELL_NUMBER"},
                                   {"NDETAIL_SELL_MONEY", "DETAIL_SELL_MONEY"},
                                   {"NDETAIL_SEKICKBACK_MONEY", "DETAIL_SEKICKBACK_MONEY"},
                                   {"NDETAIL_SELL_SHOULD_MONEY", "DETAIL_SELL_SHOULD_MONEY"},
                                   {"NDELAIL_SELL_PAPER_NUMBER", "DETAIL_SELL_PAPER_NUMBER"}};
    const auto digits = [](const QString& sql) {
        return QString::asprintf("%.17g", OpenSqlQuery(MainDatabaseName, sql)->Fields(0)->AsFloat()).toStdString();
    };
    for (const auto& [stored, line] : sums) {
        SCOPED_TRACE(stored);
        const std::string sum = digits(QStringLiteral("SELECT %1 FROM KV_SELL_SUM_DETAIL_TABLE").arg(QLatin1String(stored)));
        // The year table holds the lines of a single product here, so the grouped query returns
        // one row and its first field is the sum to compare with.
        EXPECT_EQ(sum, digits(QStringLiteral("SELECT SUM(%1) FROM KV_2026_SELL_DETAIL_TABLE GROUP BY ENDPRODUCT_ID")
                                  .arg(QLatin1String(line))));
        // A fixed value is expected only with the compensating sum. In the other case the result
        // depends on how the engine's own SUM adds, so agreement with the grouped query is all
        // that is asked.
        if (compensating) {
            EXPECT_EQ(sum, "0.59999999999999998");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SettlementEngineSum, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Compensating" : "AsShipped";
                         });

// Reservations 160 days and older go only after a completed run; under yearly numbering the
// current year's highest stays.
struct TPruneCase {
    int Period;
    bool Settled;
    const char* Kept;
};

class ReservationPrune : public DailySettlement, public ::testing::WithParamInterface<TPruneCase> {};

TEST_P(ReservationPrune, KeepsWhatTheNumberingNeeds) {
    // R1 is exactly 160 days old and goes; R4 is 159 days old and stays. R2 has a time after its
    // date and must still count as old. R3 is older than both but holds the highest 2026 number,
    // so it stays in the case with period 2.
    const TPruneCase c = GetParam();
    // Today is 2026-01-05: 160 days before is 2025-07-29.
    Exec("INSERT INTO KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID, BILL_ID, CREATE_DATE) VALUES"
         " ('R1', '20250101001', '2025-07-29'), ('R2', '20260000001', '2025-07-28 10:00:00'),"
         " ('R3', '20260000002', '2025-07-01'), ('R4', '20250000009', '2025-07-30')");
    // Without a checked-out bill the run returns false, and then even the oldest reservation has
    // to stay.
    if (c.Settled)
        Bill("B1", "现金结账", 10);
    TSettlementContext context = Context();
    context.BillNumberPeriod = c.Period;
    EXPECT_EQ(Run("2026-01-03", QString(), &context), c.Settled);
    EXPECT_EQ(Value("SELECT group_concat(BILL_RECORD_ID) FROM (SELECT * FROM KV_SELL_MASTER_ID_TABLE ORDER BY 1)"),
              c.Kept);
}

INSTANTIATE_TEST_SUITE_P(Runs, ReservationPrune,
                         ::testing::Values(TPruneCase{0, true, "R4"}, TPruneCase{2, true, "R3,R4"},
                                           TPruneCase{2, false, "R1,R2,R3,R4"}));

// A trigger raising at each statement of the moving leaves every table as it was, apart from the
// year tables and the year row made before it.
struct TFault {
    // Table and event at which the trigger raises; both are put into the CREATE TRIGGER statement
    // as they stand.
    const char* Table;
    const char* Event;
    const char* StepText;  // the step's own message before the general one, or ""
};

class SettlementFault : public DailySettlement, public ::testing::WithParamInterface<TFault> {};

TEST_P(SettlementFault, RollsEverythingBack) {
    const TFault f = GetParam();
    Fixture();
    // This reservation is old enough to be pruned, so finding it unchanged shows that a failed run
    // prunes nothing.
    Exec("INSERT INTO KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID, BILL_ID, CREATE_DATE) VALUES ('R1', '1', '2020-01-01')");
    // The year tables exist already and hold a bill of an earlier run, so the take-over is tried.
    ASSERT_TRUE(CreateYearTables("2026"));
    // SQLite fires a trigger for each row a statement touches. Without these rows of B1 the two
    // DELETE cases on the year tables would touch nothing, no fault would be raised and the run
    // would succeed.
    Exec("INSERT INTO KV_2026_SELL_MASTER_TABLE (SUM_RECORD_ID, BILL_RECORD_ID, BILL_ID) VALUES ('2026010101', 'B1', 'N1')");
    Exec("INSERT INTO KV_2026_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID) VALUES ('B1', 9)");
    const QStringList tables = {"KV_SELL_MASTER_TABLE",      "KV_SELL_DETAIL_TABLE",      "KV_SELL_SUM_MASTER_TABLE",
                                "KV_SELL_SUM_DETAIL_TABLE",  "KV_2026_SELL_MASTER_TABLE", "KV_2026_SELL_DETAIL_TABLE",
                                "KV_SELL_MASTER_ID_TABLE"};
    // The rows are read after all the preparations and before the trigger exists; a trigger made
    // earlier could also abort the inserts above.
    std::vector<QStringList> before;
    for (const QString& t : tables)
        before.push_back(Rows(t));
    Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'fault'); END")
             .arg(f.Event, f.Table));
    EXPECT_FALSE(Run("2026-01-03"));
    QStringList expected;
    if (*f.StepText)
        expected << f.StepText;
    expected << Failed;
    const std::vector<QString> texts = Boxes.Texts();
    // The first box is the question that starts the run, so it is skipped; the rest must be the
    // step's message, if it has one, and then the general one.
    EXPECT_EQ(QStringList(texts.begin() + 1, texts.end()), expected);
    for (qsizetype i = 0; i < tables.size(); ++i)
        EXPECT_EQ(Rows(tables[i]), before[size_t(i)]) << tables[i].toStdString();
    // A sheet must not be reported when its run was rolled back, even if the fault came at one of
    // the last statements.
    EXPECT_TRUE(Sheets.isEmpty());
}

// KV_SELL_SUM_MASTER_TABLE appears twice because the run both inserts the header and updates it,
// and each can fail by itself. A new statement in the moving needs a case here, with its own
// message if it shows one.
INSTANTIATE_TEST_SUITE_P(
    EveryStatement, SettlementFault,
    ::testing::Values(TFault{"KV_SELL_SUM_MASTER_TABLE", "INSERT", ""},
                      TFault{"KV_2026_SELL_MASTER_TABLE", "DELETE", ""},
                      TFault{"KV_2026_SELL_MASTER_TABLE", "INSERT", ""},
                      TFault{"KV_2026_SELL_DETAIL_TABLE", "DELETE", "日结单据过时数据删除过程发生错误"},
                      TFault{"KV_2026_SELL_DETAIL_TABLE", "INSERT", "日结费用明细发生错误"},
                      TFault{"KV_SELL_SUM_MASTER_TABLE", "UPDATE", ""},
                      TFault{"KV_SELL_SUM_DETAIL_TABLE", "INSERT", ""},
                      TFault{"KV_SELL_MASTER_TABLE", "DELETE", "已日结的费用单据删除过程发生错误"},
                      TFault{"KV_SELL_DETAIL_TABLE", "DELETE", "已日结的费用单据费用明细删除过程发生错误"}));

}  // namespace
