/*
 * Drives a query carrying the call rules against a real database and reads the stored rows back
 * with plain SQL, so numbering, stamps, the status lock and the search column are checked where
 * they end up. The later part runs PhoneMatchCondition over pairs of a stored search column and a
 * typed number, one test for each pair.
 */
#include <gtest/gtest.h>

#include "CallerIdFixture.h"
#include "PhoneMatchUnit.h"

namespace {

using CallRulesTest = CallerIdFixture;

TEST_F(CallRulesTest, NumbersRunPerMonthFromOne) {
    TKVQuery* query = MakeCallQuery();
    EXPECT_EQ(LogCall(query, "13800000001"), "2024050001");
    EXPECT_EQ(LogCall(query, "13800000002"), "2024050002");
    query->CloseQuery();
    // CurrentDateText stays in May, so the 202406 prefix expected below has to come from
    // YearMonth. The sequence restarts at 0001 although the table already holds two calls.
    query->YearMonth = "202406";
    query->OpenQuery();
    EXPECT_EQ(LogCall(query, "13800000003"), "2024060001");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_CLIENT_PHONE_TABLE"), "3");
    // LogCall sets only the number, so these four values are filled in without the caller. In SQL
    // a NULL in one of them would make the whole concatenation NULL and fail the comparison.
    EXPECT_EQ(Value("SELECT CREATE_NAME || STATUS || PHONE_DATE || CREATE_DATE FROM KV_CLIENT_PHONE_TABLE "
                    "WHERE PHONE_ID = '2024050001'"),
              QStringLiteral("张三未处理2024-05-062024-05-06"));
}

TEST_F(CallRulesTest, FullMonthIsRefused) {
    Run("INSERT INTO KV_CLIENT_PHONE_TABLE (PHONE_ID, PHONE_NUMBER) VALUES ('2024059999', '1')");
    TKVQuery* query = MakeCallQuery();
    // Whether the refusal throws is left open. What counts is the state afterwards: browsing, the
    // message shown and still one row.
    try {
        query->AppendRecord();
    } catch (...) {
    }
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("纪录编号已用完"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_CLIENT_PHONE_TABLE"), "1");
}

TEST_F(CallRulesTest, PhoneSearchColumnAndDateTimeAreWritten) {
    Run("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, CLIENT_REGION_NAME) VALUES ('01', '东区')");
    TKVQuery* query = MakeCallQuery();
    query->AppendRecord();
    query->FieldByName("PHONE_NUMBER")->SetAsString("555");
    query->FieldByName("CLIENT_PHONE")->SetAsString("111 222");
    query->FieldByName("PHONE_TIME")->SetAsString("09:05");
    query->FieldByName("CLIENT_REGION_ID")->SetAsString("01");
    query->SaveRecord();
    // The client's numbers come first, then the caller's, with a blank at both ends, so that the
    // first and last numbers are bounded words too.
    EXPECT_EQ(Value("SELECT CLIENT_PHONE_NEW FROM KV_CLIENT_PHONE_TABLE"), " 111 222 555 ");
    EXPECT_EQ(query->FieldByName("PHONE_DATE_TIME")->AsString(), "2024-05-06 09:05");
    EXPECT_EQ(query->FieldByName("CLIENT_REGION_NAME")->AsString(), QStringLiteral("东区"));
}

TEST_F(CallRulesTest, OnlyOpenCallsAreEditedButStatusStillChanges) {
    TKVQuery* query = MakeCallQuery();
    const QString id = LogCall(query, "555");
    query->VerifyRecord(CallHandledStatus);
    EXPECT_EQ(Value("SELECT STATUS || VERIFY_NAME FROM KV_CLIENT_PHONE_TABLE"), QStringLiteral("已处理张三"));
    // Cleared so that the two boxes counted below belong to the refused edit and the refused
    // delete.
    Boxes.Clear();
    EXPECT_ANY_THROW(query->EditRecord());
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_ANY_THROW(query->DeleteRecord());
    EXPECT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_CLIENT_PHONE_TABLE"), "1");
    query->VerifyRecord(CallCancelledStatus);
    EXPECT_EQ(Value("SELECT STATUS FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = '" + id + "'"), CallCancelledStatus);
}

TEST_F(CallRulesTest, EditStampsAndWriteBackByOldKey) {
    TKVQuery* query = MakeCallQuery();
    LogCall(query, "555");
    CurrentUserName = QStringLiteral("李四");
    // The condition holds for each row, so the logged call is current and can be edited; the
    // default condition would list nothing.
    TKVQuery* other = MakeCallQuery("1 = 1");
    other->EditRecord();
    other->FieldByName("PHONE_NUMBER")->SetAsString("666");
    other->SaveRecord();
    EXPECT_EQ(Value("SELECT PHONE_NUMBER || EDIT_NAME || EDIT_DATE FROM KV_CLIENT_PHONE_TABLE"),
              QStringLiteral("666李四2024-05-06"));
}

// A caller number against one stored phone search column.
struct TMatchCase {
    const char* Column;
    const char* Number;
    bool Matches;
};

class PhoneMatchTest : public CallerIdFixture, public ::testing::WithParamInterface<TMatchCase> {};

TEST_P(PhoneMatchTest, MatchesWholeWordsOnly) {
    const TMatchCase& c = GetParam();
    Run("CREATE TABLE MATCHED (CLIENT_PHONE_NEW VARCHAR(80))");
    Run("INSERT INTO MATCHED VALUES (" + QuotedStr(QString::fromUtf8(c.Column)) + ")");
    const TPhoneMatch match = PhoneMatchCondition("CLIENT_PHONE_NEW", QString::fromUtf8(c.Number));
    Variant found;
    GetSqlValueParam("SELECT COUNT(*) FROM MATCHED WHERE " + match.Condition, match.Params, found);
    EXPECT_EQ(found.AsString(), c.Matches ? "1" : "0") << c.Column << " / " << c.Number;
}

// Only blanks separate words, so 222 is not found in "111-222" or "111,222". The wildcard cases
// would match under a plain LIKE: "12%" and "1234_" both fit 12345, yet must count 0.
INSTANTIATE_TEST_SUITE_P(Cases, PhoneMatchTest,
                         ::testing::Values(TMatchCase{" 111 222 333 ", "222", true},
                                           TMatchCase{" 111 222 333 ", "  333 ", true},
                                           TMatchCase{" 111 222", "222", true},
                                           TMatchCase{" 1222 ", "222", false},
                                           TMatchCase{" 22233 ", "222", false},
                                           TMatchCase{" 111-222 ", "222", false},
                                           TMatchCase{" 111,222 ", "222", false},
                                           TMatchCase{" 12%4 ", "12%4", true},
                                           TMatchCase{" 12345 ", "12%", false},
                                           TMatchCase{" 12345 ", "1234_", false},
                                           TMatchCase{" o'neil ", "o'neil", true},
                                           TMatchCase{" 111 ", "' OR 1=1 --", false}));

}  // namespace
