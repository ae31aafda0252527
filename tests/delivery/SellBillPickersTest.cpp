// The find conditions of the bill entry window's client and product lookups, run on small tables:
// typed quotes, "%" and "_" match only themselves; and the value lists of the spare texts.
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"
#include "SellBillPickersUnit.h"
#include "SharedState.h"

namespace {

// Runs the find conditions of the client and product lookups as real queries over a few rows and
// compares the ids they return. The rows come in near pairs, so a wildcard or quote taken
// literally finds one row and one taken as syntax finds another or fails. A condition and its
// parameters belong together and are passed on as one value.
class SellBillPickersTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterDataSchema();
        Exec("CREATE TABLE IF NOT EXISTS KV_CLIENT_TABLE (CLIENT_ID VARCHAR(20), CLIENT_NAME VARCHAR(50), "
             "CLIENT_RELATION_NAME VARCHAR(20), CLIENT_PHONE_NEW VARCHAR(80))");
        // C3 is the near miss for two searches: its name contains 50 without a percent sign, and
        // its phone has one character more than C1's. Phones are stored with a blank on either
        // side, which lets a number be matched as a whole word. C5 has neither name nor contact.
        Exec("INSERT INTO KV_CLIENT_TABLE VALUES "
             "('C1', '王''记水站', '张三', ' 0571-1 13900001111 '), ('C2', '50%折扣店', '李四', ' 88 '), "
             "('C3', '500号', '王五', ' 13900001111x '), ('C4', '东方', '小_明', ' 77 13900002222 '), "
             "('C5', NULL, NULL, ' 66 ')");
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME) VALUES "
             "('E1', 'P1', 'A''B水'), ('E2', 'P2', '50%水'), ('E3', 'P3', '500水'), ('E4', 'P''4', '桶装')");
    }
    static void Exec(const char* sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, QString::fromUtf8(sql))) << sql; }
    // An empty condition leaves out the WHERE and returns the whole table. Typed text reaches the
    // statement through the parameters.
    static QStringList Ids(const QString& table, const QString& id, const TSellFindCondition& find) {
        const QString where = find.Condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + find.Condition;
        auto q = OpenParamQuery(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %1").arg(id, table, where), find.Params);
        QStringList ids;
        for (q->First(); !q->Eof(); q->Next()) ids << q->Fields(0)->AsString();
        return ids;
    }
};

TEST_F(SellBillPickersTest, ClientsByNumberNameContactOrPhoneWord) {
    struct Case {
        const char* Typed;
        QStringList Found;
    };
    // 王 with blanks around it finds C1 by name and C3 by contact. A phone one digit short finds
    // nobody. Empty input returns all but C5, because no comparison with its NULL name and contact
    // is true.
    const Case cases[] = {{"C2", {"C2"}},
                          {" 王 ", {"C1", "C3"}},
                          {"王'", {"C1"}},
                          {"50%", {"C2"}},
                          {"_", {"C4"}},
                          {"13900001111", {"C1"}},
                          {"13900002222", {"C4"}},
                          {"1390000111", {}},
                          {"", {"C1", "C2", "C3", "C4"}}};
    for (const Case& c : cases)
        EXPECT_EQ(Ids("KV_CLIENT_TABLE", "CLIENT_ID", SellClientFindCondition(QString::fromUtf8(c.Typed))), c.Found)
            << c.Typed;
}

TEST_F(SellBillPickersTest, ProductLookupConditionAndLabel) {
    EndproductIDCaption = QStringLiteral("编号");
    EndproductNameCaption = QStringLiteral("名称");
    struct Case {
        bool ByName;
        const char* Typed;
        bool Filter;
        const char* Label;
        QStringList Found;
    };
    // A code has to be equal, while a name only has to contain the typed text. With the filter off
    // or only blanks typed, the label ends after its colon and every product is returned; P'4 then
    // comes first because the apostrophe sorts before digits.
    const Case cases[] = {{false, "P1", true, "查找条件：编号 等于 P1", {"P1"}},
                          {false, "P'4", true, "查找条件：编号 等于 P'4", {"P'4"}},
                          {true, "A'B", true, "查找条件：名称 相似 A'B", {"P1"}},
                          {true, "50%", true, "查找条件：名称 相似 50%", {"P2"}},
                          {true, "水", true, "查找条件：名称 相似 水", {"P1", "P2", "P3"}},
                          {true, "水", false, "查找条件：", {"P'4", "P1", "P2", "P3"}},
                          {false, "  ", true, "查找条件：", {"P'4", "P1", "P2", "P3"}}};
    for (const Case& c : cases) {
        const TSellProductLookup lookup = SellProductLookup(c.ByName, QString::fromUtf8(c.Typed), c.Filter);
        EXPECT_EQ(lookup.Label, QString::fromUtf8(c.Label)) << c.Typed;
        EXPECT_EQ(Ids("BOM_ENDPRODUCT_TABLE", "ENDPRODUCT_ID", lookup.Find), c.Found) << c.Typed;
    }
}

TEST_F(SellBillPickersTest, ValueListsOfTheSpareTexts) {
    // The captions are set before the lists are built, since each list takes its caption from
    // them.
    SellBillTextField3Caption = QStringLiteral("楼层");
    SellTextField2Caption = QStringLiteral("规格");
    const TSellValueList header = BillTextValueList(3);
    EXPECT_EQ(header.Field, "BILL_TEXT_FIELD3");
    EXPECT_EQ(header.Caption, "楼层");
    // The trailing blank belongs to the table name and is part of the comparison.
    EXPECT_EQ(header.Table, "KV_SELL_BILL_TEXT_FIELD3_TABLE ");
    const TSellValueList line = LineTextValueList(2);
    EXPECT_EQ(line.Field, "SELL_TEXT_FIELD2");
    EXPECT_EQ(line.Caption, "规格");
    EXPECT_EQ(line.Table, "KV_SELL_TEXT_FIELD2_TABLE ");
}

}  // namespace
