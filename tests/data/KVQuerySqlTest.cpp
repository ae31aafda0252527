// Key conditions read from update statements, counter arithmetic and statement literals.
#include <gtest/gtest.h>

#include "KVQuerySqlUnit.h"
#include "SysUtilsUnit.h"

namespace {

// Wraps the field name in angle brackets, so the expected text shows which name BuildKeyCondition
// handed over: :OLD_COMPANY_ID has to arrive as COMPANY_ID, without its OLD_ prefix.
QString Literal(const QString& field) { return QStringLiteral("<%1>").arg(field); }

TEST(KVQueryKeyConditionTest, ReadsTheWhereClauseOfModifySql) {
    struct Case {
        const char* modifySql;
        const char* condition;
    };
    // Blanks in front of a column survive into the result, conditions are joined with AND even
    // where the statement says or, and a statement without a where clause yields an empty text.
    const Case cases[] = {
        {" update KV_CLIENT_REGION_TABLE set   CLIENT_REGION_NAME = :CLIENT_REGION_NAME where   "
         "CLIENT_REGION_ID = :OLD_CLIENT_REGION_ID",
         "  CLIENT_REGION_ID =<CLIENT_REGION_ID>"},
        {" update T set A = :A where   COMPANY_ID = :OLD_COMPANY_ID and   PRIOR_ID = :OLD_PRIOR_ID",
         "  COMPANY_ID =<COMPANY_ID> AND   PRIOR_ID =<PRIOR_ID>"},
        {" update T set A = :A where X=:OLD_X or Y=:OLD_Y", "X=<X> AND Y=<Y>"},
        {" update T set A = :A, B = :B", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildKeyCondition(QString::fromUtf8(c.modifySql), Literal), QString::fromUtf8(c.condition))
            << c.modifySql;
}

TEST(KVQueryCounterTest, NextCounterByKindAndWidth) {
    struct Case {
        TCounterKind kind;
        int length;
        const char* stored;
        bool fits;
        const char* counter;
    };
    // The number must fit its width: 999 at width 3 has no successor, while length 0 sets no limit
    // and no padding. For the dated kinds Length also counts characters outside the number:
    // lengths 10, 8 and 12 each leave four digits. Stored text that is no number, such as abc,
    // starts again at 001.
    const Case cases[] = {
        {TCounterKind::Plain, 3, "", true, "001"},
        {TCounterKind::Plain, 3, "002", true, "003"},
        {TCounterKind::Plain, 3, "998", true, "999"},
        {TCounterKind::Plain, 3, "999", false, ""},
        {TCounterKind::Plain, 0, "7", true, "8"},
        {TCounterKind::Plain, 0, "", true, "1"},
        {TCounterKind::Month, 10, "0041", true, "0042"},
        {TCounterKind::Year, 8, "", true, "0001"},
        {TCounterKind::Day, 12, "0009", true, "0010"},
        {TCounterKind::Plain, 3, "abc", true, "001"},
        {TCounterKind::Plain, 12, "", true, "000000000001"},
    };
    for (const Case& c : cases) {
        TCounterRequest request;
        request.Kind = c.kind;
        request.Length = c.length;
        QString counter;
        EXPECT_EQ(NextCounterText(request, QString::fromUtf8(c.stored), counter), c.fits) << c.stored;
        // The output is compared only after success; what a refused call leaves in counter is not
        // fixed here.
        if (c.fits) {
            EXPECT_EQ(counter, QString::fromUtf8(c.counter)) << c.stored;
        }
    }
}

TEST(KVQueryLiteralTest, DatesAndNumbers) {
    EXPECT_EQ(IsoDateText("2009-9-1"), "2009-09-01");
    EXPECT_EQ(IsoDateText(" 2009/12/31 "), "2009-12-31");
    // An impossible date gives an empty text here, whereas IsoDateOrRaise turns it into an
    // exception.
    EXPECT_EQ(IsoDateText("2009-13-01"), "");
    EXPECT_EQ(IsoDateText("2009-02-30"), "");
    EXPECT_THROW(IsoDateOrRaise("x"), EConvertError);
    EXPECT_EQ(NumberLiteral(" 12.5 "), "12.5");
    // Text that is not a number as a whole becomes a quoted string with inner quotes doubled, so
    // the words after the 1 stay part of the value.
    EXPECT_EQ(NumberLiteral("1 or 1=1"), "'1 or 1=1'");
    EXPECT_EQ(NumberLiteral("it's"), "'it''s'");
}

}  // namespace
