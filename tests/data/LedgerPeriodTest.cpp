/*
 * Checks how a date and a cut-off day are turned into a ledger month with its first and last day.
 * A table of single dates fixes the exact results, then a walk over two years for every cut-off
 * day from 0 to 31 proves that neighbouring periods touch without sharing a day. Dates that do not
 * exist must raise EConvertError instead of giving a period.
 */
#include <gtest/gtest.h>

#include "LedgerPeriodUnit.h"
#include "SysUtilsUnit.h"

namespace {

struct PeriodCase {
    int cutDay;
    const char* date;
    const char* month;
    const char* start;
    const char* end;
};

// GoogleTest finds this overload through the namespace of PeriodCase and uses it to name the
// failing case; without it the parameter would be printed as raw bytes.
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.cutDay << " " << c.date; }

// The parameterized suite is registered with its CutDays prefix, so the plain tests further down
// can carry the same suite name without a clash of fixtures.
class LedgerMonthPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(LedgerMonthPeriodTest, MonthAndPeriodOfADate) {
    const PeriodCase& c = GetParam();
    QString month, start, end;
    EXPECT_TRUE(GetLedgerMonthPeriod(c.cutDay, QString::fromLatin1(c.date), month, start, end));
    EXPECT_EQ(month, QString::fromUtf8(c.month)) << c.cutDay << " " << c.date;
    EXPECT_EQ(start, QString::fromLatin1(c.start)) << c.cutDay << " " << c.date;
    EXPECT_EQ(end, QString::fromLatin1(c.end)) << c.cutDay << " " << c.date;
}

// A worked case: with cut-off day 29, February 2023 has only 28 days and closes on the 28th. It
// opens on 30 January, the day after January's cut-off, and 1 March already starts the next
// period.
INSTANTIATE_TEST_SUITE_P(CutDays, LedgerMonthPeriodTest,
                         ::testing::Values(
                             // no cut-off day, or one past any month: calendar months
                             PeriodCase{0, "2024-02-10", "2024年02月", "2024-02-01", "2024-02-29"},
                             PeriodCase{32, "2024-02-10", "2024年02月", "2024-02-01", "2024-02-29"},
                             PeriodCase{-3, "2023-12-31", "2023年12月", "2023-12-01", "2023-12-31"},
                             PeriodCase{31, "2024-01-31", "2024年01月", "2024-01-01", "2024-01-31"},
                             PeriodCase{31, "2024-03-01", "2024年03月", "2024-03-01", "2024-03-31"},
                             PeriodCase{31, "2023-02-28", "2023年02月", "2023-02-01", "2023-02-28"},
                             // a date after the cut-off day belongs to the next month
                             PeriodCase{25, "2024-01-28", "2024年02月", "2024-01-26", "2024-02-25"},
                             PeriodCase{25, "2024-01-25", "2024年01月", "2023-12-26", "2024-01-25"},
                             PeriodCase{28, "2023-12-29", "2024年01月", "2023-12-29", "2024-01-28"},
                             // a cut-off day beyond a month's length is cut to that month's last day
                             PeriodCase{30, "2024-01-31", "2024年02月", "2024-01-31", "2024-02-29"},
                             PeriodCase{30, "2024-02-29", "2024年02月", "2024-01-31", "2024-02-29"},
                             PeriodCase{30, "2024-03-01", "2024年03月", "2024-03-01", "2024-03-30"},
                             PeriodCase{29, "2023-02-28", "2023年02月", "2023-01-30", "2023-02-28"},
                             PeriodCase{29, "2023-03-01", "2023年03月", "2023-03-01", "2023-03-29"},
                             PeriodCase{1, "2024-12-02", "2025年01月", "2024-12-02", "2025-01-01"},
                             PeriodCase{1, "2024-03-01", "2024年03月", "2024-02-02", "2024-03-01"}));

TEST(LedgerMonthPeriodTest, ConsecutivePeriodsJoinWithoutGapOrOverlap) {
    // The names of the previous period are declared inside this loop, so each cut-off day starts
    // its walk without a predecessor.
    for (int cut = 0; cut <= 31; ++cut) {
        QString month, start, end, previousMonth, previousEnd;
        for (QDate d(2023, 1, 1); d <= QDate(2024, 12, 31); d = d.addDays(1)) {
            GetLedgerMonthPeriod(cut, d.toString("yyyy-MM-dd"), month, start, end);
            // Dates in yyyy-MM-dd form sort as text in calendar order, so string comparison is
            // enough to show that the day lies inside its own period.
            ASSERT_LE(start, d.toString("yyyy-MM-dd"));
            ASSERT_GE(end, d.toString("yyyy-MM-dd"));
            // The check runs only on the day the month changes. The old period must have ended
            // exactly one day earlier: a later end would be an overlap, an earlier one a gap.
            if (!previousMonth.isEmpty() && month != previousMonth) {
                ASSERT_GT(month, previousMonth) << cut;
                ASSERT_EQ(QDate::fromString(previousEnd, "yyyy-MM-dd").addDays(1), d) << cut;
            }
            previousMonth = month;
            previousEnd = end;
        }
    }
}

TEST(LedgerMonthPeriodTest, NoDateRaisesTheConversionError) {
    QString month, start, end;
    EXPECT_THROW(GetLedgerMonthPeriod(25, "2024-02-30", month, start, end), EConvertError);
    EXPECT_THROW(GetLedgerMonthPeriod(25, "", month, start, end), EConvertError);
    // Message dates are written month first, the form the range refusals of the ledgers show
    // beside the stored ISO dates.
    EXPECT_EQ(LedgerMessageDate("2024-01-05"), "01/05/2024");
}

}  // namespace
