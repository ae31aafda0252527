// A user's text in a LIKE matches as text, through the literal and the bound forms, and bound
// statements take text and number values.
#include <gtest/gtest.h>

#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"
#include "SqlLikeUnit.h"

namespace {

class LikeConditionTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        ExecParamSql("CREATE TABLE T (ID INTEGER, NAME VARCHAR(20))", {});
        int id = 0;
        for (const char* name : {"a'b", "a%b", "a_b", "a\\b", "axb", "aXYb", "a\\\\b"})
            ExecParamSql("INSERT INTO T VALUES (:ID, :NAME)", {{"ID", ++id}, {"NAME", name}});
    }
    // The ids of the rows a condition selects, in order.
    static QString Ids(const QString& Condition, const TSqlParams& Params = {}) {
        Variant ids;
        GetSqlValueParam("SELECT group_concat(ID) FROM (SELECT ID FROM T WHERE " + Condition + " ORDER BY ID)", Params,
                         ids);
        return ids.AsString();
    }
};

TEST_F(LikeConditionTest, HostileTextMatchesLiterallyInTheLiteralAndTheBoundForm) {
    const struct {
        const char* text;
        const char* ids;  // the rows holding the text itself
    } cases[] = {{"'", "1"}, {"%", "2"}, {"_", "3"}, {"\\", "4,7"}, {"\\\\", "7"}, {"Y", "6"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Ids(LikeCondition("NAME", "%", c.text, "%")), c.ids) << c.text;
        EXPECT_EQ(Ids(LikeParamCondition("NAME", "P"), {{"P", LikeBindPattern("%", c.text, "%")}}), c.ids) << c.text;
    }
    EXPECT_EQ(Ids(LikeCondition("NAME", "a", "%", "b")), "2") << "prefix and suffix keep their wildcards";
    EXPECT_EQ(Ids(LikeCondition("NAME", "%", "", "%")), "1,2,3,4,5,6,7");
}

TEST_F(LikeConditionTest, BoundStatementsTakeTextsAndNumbers) {
    EXPECT_EQ(ExecParamSql("UPDATE T SET NAME = :NAME WHERE ID >= :FROM", {{"NAME", "O'Brien"}, {"FROM", 6}}), 2);
    EXPECT_EQ(Ids("NAME = :NAME", {{"NAME", "O'Brien"}}), "6,7");
    EXPECT_EQ(Ids("ID < :LIMIT", {{"LIMIT", 2.5}}), "1,2");
    auto q = OpenParamQuery("SELECT NAME FROM T WHERE ID = :ID", {{"ID", 3}});
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->Fields(0)->AsString(), "a_b");
    Variant none = "old";
    GetSqlValueParam("SELECT NAME FROM T WHERE ID = :ID", {{"ID", 99}}, none);
    EXPECT_EQ(none.AsString(), "");
    EXPECT_THROW(ExecParamSql("INSERT INTO NO_TABLE VALUES (:X)", {{"X", 1}}), std::exception);
}

}  // namespace
