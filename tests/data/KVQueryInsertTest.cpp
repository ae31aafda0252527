// Values given to a new record at append: counters per prefix and period, fixed values, switches,
// copies from another dataset, time stamps, and their failures.
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <functional>

#include "KVQueryTestFixture.h"

namespace {

// Gives a bill query a description of the values a new record gets, appends a record and reads the
// filled fields back. Tests with a single item go through the helpers here: one builds the item,
// one stores the rows a counter or time stamp has to take into account, and one attaches the item
// to a query with a fixed month and day. Failures are read from the message boxes the base fixture
// records, together with the query's state and row count. What a query is to see at opening must
// be in the table before it opens.
class KVQueryInsertTest : public KVQueryTest {
protected:
    // The period is set to fixed text instead of the clock, so expected counters can be written as
    // literals. A test that needs another period overwrites YearMonth or Day after this call and
    // before the append.
    TKVQuery* QueryWith(const TInsertData& item) {
        TKVQuery* query = MakeBillQuery();
        Items = std::make_shared<TInsertDataArray>(1, item);
        query->SetInsertData(Items);
        query->YearMonth = "202405";
        query->Day = "20240506";
        return query;
    }
    // Row keys run R1, R2 and so on and restart at R1 with each call, so the table has to be
    // emptied before a second call. The quoted value is filled in last, which keeps a percent sign
    // inside it from being taken for a placeholder.
    void Store(const QString& column, const QStringList& values) {
        int n = 0;
        for (const QString& v : values)
            Exec(QStringLiteral("INSERT INTO KV_BILL_TABLE (BILL_ID, CLIENT_NAME, %1) VALUES ('R%2', '甲', %3)")
                     .arg(column)
                     .arg(++n)
                     .arg(QuotedStr(v)));
    }
    TInsertDataArrayRef Items;
};

// The caption is the same for every item built here, which is why the field messages expected
// below begin with 编号.
TInsertData Item(const char* kind, const char* field, int length = 0, const char* prefix = "", const char* value = "") {
    TInsertData item;
    item.FieldName = field;
    item.Caption = "编号";
    item.Kind = kind;
    item.Length = length;
    item.Prefix = prefix;
    item.Value = value;
    return item;
}

TEST_F(KVQueryInsertTest, CountersFollowTheLargestStoredValue) {
    struct Case {
        const char* what;
        TInsertData item;
        QStringList stored;
        const char* expected;
        // Overridden by the yearly case, which needs a year different from the one stored.
        const char* yearMonth = "202405";
    };
    // The lower-case kind is expected to count just as the upper-case one does.
    TInsertData where = Item("c", "CODE", 3, "G");
    where.Where = "CLIENT_NAME = '乙'";
    // The length covers period and counter but not the prefix: XS with length 8 in 2009 gives XS,
    // 2009 and 0001, and XS20080007 does not count because it belongs to another year. In the same
    // way G002005 is ignored behind prefix G001. The values 9 and 10 must give 11; compared as
    // text, 9 would be the largest and the result would be 10. A character outside the basic plane
    // is two units in a QString but one character to SQLite, so a prefix length taken from one and
    // used in the other would cut the number wrongly.
    const Case cases[] = {
        {"first code", Item("C", "CODE", 3), {}, "001"},
        {"code behind its prefix", Item("C", "CODE", 3, "G001"), {"G001001", "G001002", "G002005"}, "G001003"},
        {"plain number", Item("C", "ORDER_ID"), {"1", "2", "3", "4", "5", "6", "7"}, "8"},
        {"plain number in a text column", Item("C", "CODE"), {"9", "10"}, "11"},
        {"monthly number", Item("M", "CODE", 10), {"2024050041", "2024040099"}, "2024050042"},
        {"yearly number behind a prefix", Item("Y", "CODE", 8, "XS"), {"XS20080007"}, "XS20090001", "200905"},
        {"daily number", Item("D", "CODE", 12), {"202405060009", "202405050099"}, "202405060010"},
        {"extra condition", where, {}, "G001"},
        {"prefix outside the basic plane", Item("C", "CODE", 3, "𠀀A"), {"𠀀A001", "𠀀A002", "B009"}, "𠀀A003"},
        {"monthly number behind such a prefix", Item("M", "CODE", 10, "😀"), {"😀2024050041"}, "😀2024050042"},
    };
    for (const Case& c : cases) {
        // Rows of the previous case would raise the largest value found, and their keys would
        // collide with the ones Store assigns again.
        Exec("DELETE FROM KV_BILL_TABLE");
        Store(c.item.FieldName, c.stored);
        TKVQuery* query = QueryWith(c.item);
        query->YearMonth = c.yearMonth;
        query->OpenQuery();
        query->AppendRecord();
        EXPECT_EQ(query->State(), dsInsert) << c.what;
        EXPECT_EQ(query->FieldByName(c.item.FieldName)->AsString(), c.expected) << c.what;
        EXPECT_TRUE(Boxes.Shown.empty()) << c.what;
        query->CancelRecord();
    }
}

// A failed item cancels the append and ends the caller's handler: no record is left to be saved
// without its value.
TEST_F(KVQueryInsertTest, FailedItemsShowTheirMessageThenTheInsertErrorAndCancel) {
    struct Case {
        const char* what;
        TInsertData item;
        std::vector<QString> messages;
        // False takes the table name away from the query, leaving the counter nothing to search.
        bool withTable = true;
    };
    const Case cases[] = {
        {"day number without a day", Item("D", "CODE", 12), {"没有Day值", "数据插入错误"}},
        {"fixed value that is empty", Item("A", "STATUS"), {"编号字段需插入的值是空的", "数据插入错误"}},
        {"unknown kind", Item("Q", "STATUS", 0, "", "x"), {"数据插入错误"}},
        {"counter without a table names the query",
         Item("C", "CODE", 3),
         {"Query必须有一个表名", "数据插入错误"},
         false},
    };
    // One stored row makes the final row count meaningful: 1 means the refused record was dropped,
    // 2 would mean it stayed.
    AddBill("B1", "甲");
    for (const Case& c : cases) {
        Boxes.Clear();
        TKVQuery* query = QueryWith(c.item);
        // Emptied for every case, though just the daily counter depends on it.
        query->Day = "";
        if (!c.withTable) {
            // With no table name the query still needs a statement to open, so the text is
            // supplied directly.
            query->SetTableName("");
            query->SQL().SetText("SELECT * FROM KV_BILL_TABLE");
        }
        query->OpenQuery();
        EXPECT_THROW(query->AppendRecord(), EAbort) << c.what;
        // The comparison covers the whole list in order: the specific reason first, then the
        // general insert error. An unknown kind has no specific reason to show.
        EXPECT_EQ(Boxes.Texts(), c.messages) << c.what;
        EXPECT_EQ(Boxes.Shown.back().Kind, TMessageKind::Error) << c.what;
        EXPECT_EQ(query->State(), dsBrowse) << c.what;
        EXPECT_EQ(query->RecordCount(), 1) << c.what;
    }
}

// Three digits end at 999, so the number after G001999 would need a fourth digit. The append is
// refused with the counter's own message alone, without the general insert error that follows
// other failures.
TEST_F(KVQueryInsertTest, ExhaustedCounterRefusesTheAppend) {
    Store("CODE", {"G001998", "G001999"});
    TKVQuery* query = QueryWith(Item("C", "CODE", 3, "G001"));
    query->OpenQuery();
    EXPECT_THROW(query->AppendRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"编号编号已用完"});
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_EQ(query->RecordCount(), 2);
}

TEST_F(KVQueryInsertTest, FixedValuesSwitchesCopiesAndTimeStamps) {
    Exec("INSERT INTO KV_LINE_TABLE VALUES ('L1', 'B1', '桶装水', '')");
    auto lines = std::make_unique<TQuery>();
    lines->SetDatabaseName(MainDatabaseName);
    lines->SQL().SetText("SELECT * FROM KV_LINE_TABLE");
    lines->Open();

    TKVQuery* query = MakeBillQuery();
    Items = std::make_shared<TInsertDataArray>();
    Items->push_back(Item("a", "STATUS", 0, "", "未审核"));
    Items->push_back(Item("L", "PAID", 0, "", "否"));
    // For this kind the value is a field name: PRODUCT is read from the other dataset's current
    // row, here 桶装水.
    Items->push_back(Item("B", "CLIENT_NAME", 0, "", "PRODUCT"));
    // A plain pointer, so the dataset has to stay alive and open until the append has read from
    // it.
    Items->back().DataSet = lines.get();
    Items->push_back(Item("T", "BILL_ID", 0, "R"));
    query->SetInsertData(Items);
    query->OpenQuery();

    // The clock may pass into the next second during the append, so the stamp is compared with the
    // time on both sides of it.
    const QString before = QDateTime::currentDateTime().toString("yyMMddHHmmss");
    query->AppendRecord();
    const QString after = QDateTime::currentDateTime().toString("yyMMddHHmmss");
    EXPECT_EQ(query->FieldByName("STATUS")->AsString(), "未审核");
    // Tested apart from the value, so that false is known to have been stored and not just read
    // from an unset field.
    EXPECT_FALSE(query->FieldByName("PAID")->IsNull());
    EXPECT_FALSE(query->FieldByName("PAID")->AsBoolean());
    EXPECT_EQ(query->FieldByName("CLIENT_NAME")->AsString(), "桶装水");
    const QString id = query->FieldByName("BILL_ID")->AsString();
    // One prefix character plus twelve digits of date and time.
    ASSERT_EQ(id.size(), 13);
    EXPECT_TRUE(id.mid(1) == before || id.mid(1) == after) << id.toStdString();
    EXPECT_TRUE(id.startsWith('R'));

    // Only the time and counter kinds can be generated anew.
    EXPECT_FALSE(query->RegenerateInsertValue("STATUS"));
    EXPECT_TRUE(query->RegenerateInsertValue("BILL_ID"));
    EXPECT_FALSE(query->RegenerateInsertValue("NO_SUCH_FIELD"));
    EXPECT_TRUE(Boxes.Shown.empty());
}

// Ids stamped within one second no longer clash: each append takes the first second whose id no
// stored row and no other row of the query holds.
TEST_F(KVQueryInsertTest, TimeStampsSkipTheIdsRowsAlreadyHold) {
    const QDateTime now = QDateTime::currentDateTime();
    QStringList stored;
    // Six ids, from one second before now to four after, so the clock alone cannot supply a free
    // one and the append has to move past the whole block.
    for (int s = -1; s <= 4; ++s) stored << "R" + now.addSecs(s).toString("yyMMddHHmmss");
    for (const QString& id : stored) Exec("INSERT INTO KV_BILL_TABLE (BILL_ID) VALUES ('" + id + "')");
    TKVQuery* query = QueryWith(Item("T", "BILL_ID", 0, "R"));
    query->OpenQuery();

    QStringList ids;
    // The first record goes to the table and the other two stay in the cache, so both places have
    // to be searched for ids in use.
    for (const bool write : {true, false, false}) {
        query->AppendRecord();
        ids << query->FieldByName("BILL_ID")->AsString();
        query->LocalOnly = !write;  // the later ones stay in the query's cached rows
        query->SaveRecord();
    }
    EXPECT_TRUE(Boxes.Shown.empty());
    for (const QString& id : ids) {
        EXPECT_FALSE(stored.contains(id)) << id.toStdString();
        // Text order equals time order here because the prefix is the same and the digits have a
        // fixed width.
        EXPECT_GT(id, stored.last()) << "the stored next seconds are skipped";
    }
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 3) << ids.join(',').toStdString();
}

// Rows of the query that only hold a stamp in memory count too, whatever the prefix's characters;
// an id that merely starts with a stamp does not.
TEST_F(KVQueryInsertTest, TimeStampsSkipIdsHeldOnlyByTheQuery) {
    const QDateTime now = QDateTime::currentDateTime();
    // The added 7 makes this id 14 characters long, so it shares its beginning with this second's
    // stamp without being equal to it.
    Exec("INSERT INTO KV_BILL_TABLE (BILL_ID) VALUES ('单" + now.toString("yyMMddHHmmss") + "7')");
    TKVQuery* query = QueryWith(Item("T", "BILL_ID", 0, "单"));
    query->OpenQuery();
    query->LocalOnly = true;
    QStringList ids;
    QString firstFrom, firstTo;
    for (int i = 0; i < 3; ++i) {
        const QString from = "单" + QDateTime::currentDateTime().toString("yyMMddHHmmss");
        query->AppendRecord();
        ids << query->FieldByName("BILL_ID")->AsString();
        // The first id alone is compared with the clock; later ones may run ahead of it to avoid
        // their predecessors.
        if (i == 0) {
            firstFrom = from;
            firstTo = "单" + QDateTime::currentDateTime().toString("yyMMddHHmmss");
        }
        query->SaveRecord();
    }
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_GE(ids.first(), firstFrom);
    EXPECT_LE(ids.first(), firstTo) << "the longer stored id takes no second";
    for (const QString& id : ids) {
        EXPECT_EQ(id.size(), 13) << id.toStdString();
        EXPECT_TRUE(id.startsWith(QStringLiteral("单"))) << id.toStdString();
    }
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 3) << ids.join(',').toStdString();
}

// Rows changed after the query's first stamp are seen by the next one, whether they gave up a
// stamp or took one.
TEST_F(KVQueryInsertTest, TimeStampsFollowRowsChangedAfterTheFirstStamp) {
    TKVQuery* query = QueryWith(Item("T", "BILL_ID", 0, "R"));
    query->OpenQuery();
    const auto appendRow = [query] {
        query->AppendRecord();
        query->LocalOnly = true;
        query->SaveRecord();
    };
    // Rewrites the key of every row through plain Edit and Post, bypassing the record operations,
    // and returns the ids given out. The row's position, counted from 0, selects the id.
    const auto setIds = [query](const std::function<QString(int)>& idOf) {
        QSet<QString> ids;
        query->First();
        for (int i = 0; !query->Eof(); ++i, query->Next()) {
            query->Edit();
            query->FieldByName("BILL_ID")->SetAsString(idOf(i));
            query->Post();
            ids.insert(idOf(i));
        }
        return ids;
    };
    // Six appends in quick succession push the stamps up to five seconds ahead of the clock.
    for (int i = 0; i < 6; ++i) appendRow();
    // The stamps given up are free again.
    setIds([](int i) { return QStringLiteral("X%1").arg(i); });
    query->AppendRecord();
    const QString freed = query->FieldByName("BILL_ID")->AsString();
    // Had the old stamps still counted as taken, this id would lie in the future.
    EXPECT_LE(freed, "R" + QDateTime::currentDateTime().toString("yyMMddHHmmss"));
    query->LocalOnly = true;
    query->SaveRecord();
    // The stamps taken are passed over.
    const QDateTime now = QDateTime::currentDateTime();
    // Seven rows now hold the seconds from now to now plus 6.
    const QSet<QString> taken = setIds([&now](int i) { return "R" + now.addSecs(i).toString("yyMMddHHmmss"); });
    query->AppendRecord();
    const QString next = query->FieldByName("BILL_ID")->AsString();
    EXPECT_FALSE(taken.contains(next)) << next.toStdString();
    query->CancelRecord();
    EXPECT_TRUE(Boxes.Shown.empty());
}

}  // namespace
