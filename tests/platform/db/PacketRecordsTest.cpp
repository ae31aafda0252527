// A query that reads its rows as they are needed answers every operation as one that read its
// whole result at open: the same script runs on both, over a statement whose order comes from an
// index (so the engine hands rows out as it walks), and leaves the same traces.
#include <functional>

#include "DataSourceUnit.h"
#include "DbFixture.h"
#include "SqliteUnit.h"
#include "UpdateSqlUnit.h"

namespace {

const QString Select = QStringLiteral("SELECT * FROM T ORDER BY K");

using TScript = std::vector<std::function<void(TQuery&)>>;

// A new row's values; the table numbers a row without an id.
void SetRow(TQuery& q, const QString& id, const QString& k) {
    if (!id.isEmpty())
        q.FieldByName("ID")->SetAsString(id);
    q.FieldByName("K")->SetAsString(k);
    q.FieldByName("V")->SetAsString("new");
}

class PacketTest : public DbTest {
protected:
    // Twelve rows k00, k02 ... k22, so that new keys fall between them.
    void Fill() {
        Exec("DROP TABLE IF EXISTS T;"
             "CREATE TABLE T (ID INTEGER PRIMARY KEY, K VARCHAR(10), V VARCHAR(10));"
             "CREATE INDEX T_K ON T (K)");
        for (int i = 0; i < 12; ++i)
            Exec(QStringLiteral("INSERT INTO T VALUES (%1, 'k%2', 'v%1')").arg(i + 1).arg(2 * i, 2, 10, QLatin1Char('0')));
    }
    std::unique_ptr<TQuery> Lazy(int packet) {
        auto q = Query(Select);
        q->SetPacketRecords(packet);
        q->SetRequestLive(true);
        return q;
    }
    // Where the cursor stands, without reading further rows.
    static QString At(TQuery& q) {
        if (q.IsEmpty())
            return "empty";
        return QStringLiteral("%1:%2%3%4").arg(q.FieldByName("ID")->AsString(), q.FieldByName("K")->AsString(),
                                              q.Bof() ? "^" : "", q.Eof() ? "$" : "");
    }
    // Every record in order, then the count and the position it ends on.
    static QString Walk(TQuery& q) {
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next())
            rows << q.FieldByName("ID")->AsString() + ":" + q.FieldByName("K")->AsString() + ":" +
                        q.FieldByName("V")->AsString();
        return rows.join(' ') + QStringLiteral(" #%1 @%2").arg(q.RecordCount()).arg(q.RecNo());
    }
    // Runs the script on a fresh table with that packet size; the trace after each step.
    QStringList Run(int packet, const TScript& script, bool inUnitOfWork = true) {
        Fill();
        auto q = Lazy(packet);
        std::unique_ptr<TKVTransaction> tx;
        if (inUnitOfWork)
            tx = std::make_unique<TKVTransaction>(*Db);
        q->Open();
        QStringList trace{At(*q)};
        for (const auto& step : script) {
            step(*q);
            trace << At(*q);
        }
        trace << Walk(*q);
        if (tx)
            tx->Commit();
        return trace;
    }
};

class PacketSizes : public PacketTest, public ::testing::WithParamInterface<int> {};

const TScript Browsing = {
    [](TQuery& q) { q.Next(); },
    [](TQuery& q) { q.MoveBy(3); },
    [](TQuery& q) { q.Prior(); },
    [](TQuery& q) { EXPECT_EQ(q.RecNo(), 4); },
    [](TQuery& q) { EXPECT_TRUE(q.Locate("K", Variant("k14"))); },
    [](TQuery& q) { EXPECT_FALSE(q.Locate("K", Variant("k99"))); },
    [](TQuery& q) { EXPECT_EQ(q.Lookup("K", Variant("k20"), "V"), Variant("v11")); },
    [](TQuery& q) { q.First(); },
    [](TQuery& q) { q.MoveBy(100); },
    [](TQuery& q) { q.MoveBy(-100); },
    [](TQuery& q) { q.SetRecNo(9); },
    [](TQuery& q) { q.Last(); },
};

TEST_P(PacketSizes, BrowseAsAWholeResult) {
    EXPECT_EQ(Run(GetParam(), Browsing), Run(-1, Browsing));
}

// The query's own writes, each of a row the statement has still to pass or has passed.
const TScript Writing = {
    [](TQuery& q) { q.Next(); },
    // Appended with keys before and after the rows read; neither shows twice.
    [](TQuery& q) { q.Append(); SetRow(q, "20", "k19"); q.Post(); },
    [](TQuery& q) { q.Append(); SetRow(q, "21", "k01"); q.Post(); },
    [](TQuery& q) { q.First(); },
    [](TQuery& q) { q.Next(); },
    // A row read is moved ahead of the rows unread.
    [](TQuery& q) { q.Edit(); q.FieldByName("K")->SetAsString("k23"); q.Post(); },
    [](TQuery& q) { q.Insert(); SetRow(q, "22", "k03"); q.Post(); },
    [](TQuery& q) { q.Delete(); },
    [](TQuery& q) { q.Append(); SetRow(q, "23", "k09"); q.Cancel(); },
    // A record the table numbers as it stores it.
    [](TQuery& q) { q.Append(); SetRow(q, "", "k13"); q.Post(); },
    [](TQuery& q) { EXPECT_TRUE(q.Locate("K", Variant("k19"))); },
    [](TQuery& q) { q.Delete(); },
};

TEST_P(PacketSizes, OwnWritesAsAWholeResult) {
    EXPECT_EQ(Run(GetParam(), Writing), Run(-1, Writing));
    EXPECT_EQ(Run(GetParam(), Writing, false), Run(-1, Writing, false));
}

const TScript Cached = {
    [](TQuery& q) { q.Next(); },
    [](TQuery& q) { q.Edit(); q.FieldByName("K")->SetAsString("k21"); q.Post(); },
    [](TQuery& q) { q.Append(); SetRow(q, "20", "k07"); q.Post(); },
    [](TQuery& q) { q.First(); q.Delete(); },
    [](TQuery& q) { q.ApplyUpdates(); },
    [](TQuery& q) { q.Append(); SetRow(q, "21", "k15"); q.Post(); },
    [](TQuery& q) { q.MoveBy(-1); q.Delete(); },
    [](TQuery& q) { q.CancelUpdates(); },
};

TEST_P(PacketSizes, CachedUpdatesAsAWholeResult) {
    auto cached = Cached;
    cached.insert(cached.begin(), [](TQuery& q) {
        q.Close();
        q.SetCachedUpdates(true);
        q.Open();
    });
    EXPECT_EQ(Run(GetParam(), cached), Run(-1, cached));
}

INSTANTIATE_TEST_SUITE_P(Rows, PacketSizes, ::testing::Values(1, 2, 5, 12, 50));

// Any other write on the connection reads the rest first: the rows are those of the open.
TEST_F(PacketTest, AnotherWriteReadsTheRestFirst) {
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> writers = {
        {"database", [this](const QString& sql) { Exec(sql); }},
        {"query", [this](const QString& sql) { Query(sql)->ExecSQL(); }},
        {"script", [this](const QString& sql) { Sqlite::ExecScript(Db->Handle(), sql); }},
    };
    for (const auto& [name, write] : writers) {
        Fill();
        auto q = Lazy(2);
        q->Open();
        ASSERT_EQ(q->RecordBufferCount(), 2) << name;
        write("UPDATE T SET V = 'changed'; INSERT INTO T VALUES (30, 'k05', 'x')");
        EXPECT_EQ(q->RecordBufferCount(), 12) << name;
        EXPECT_FALSE(q->Locate("V", Variant("changed"))) << name;
        EXPECT_FALSE(q->Locate("ID", Variant(30))) << name;
        EXPECT_EQ(q->RecordCount(), 12) << name;
    }
}

// The query's own posts leave the rest unread, the row written is passed over when the statement
// brings it; a result of two tables has no such key and is read first.
TEST_F(PacketTest, OwnWritesLeaveTheRestUnread) {
    Fill();
    Exec("CREATE TABLE U (ID INTEGER PRIMARY KEY, N VARCHAR(10)); INSERT INTO U VALUES (1, 'n1')");
    TKVTransaction tx(*Db);
    auto q = Lazy(2);
    q->Open();
    q->Append();
    SetRow(*q, "20", "k19");
    q->Post();
    q->Edit();
    q->FieldByName("V")->SetAsString("again");
    q->Post();
    EXPECT_EQ(q->RecordBufferCount(), 3);
    EXPECT_EQ(Walk(*q).count("k19"), 1);
    q->Last();
    EXPECT_EQ(q->FieldByName("K")->AsString(), "k19");
    EXPECT_EQ(q->FieldByName("V")->AsString(), "again");

    auto joined = Query("SELECT T.*, U.N FROM T LEFT JOIN U ON U.ID = T.ID ORDER BY T.K");
    joined->SetPacketRecords(2);
    joined->SetRequestLive(true);
    joined->Open();
    joined->Edit();
    joined->FieldByName("V")->SetAsString("x");
    joined->Post();
    EXPECT_EQ(joined->RecordBufferCount(), 13);
    tx.Commit();
}

// The data sources learn of the rows read later; closing drops the statement.
TEST_F(PacketTest, SourcesFollowTheRowsRead) {
    Fill();
    auto q = Lazy(3);
    TDataSource source;
    source.SetDataSet(q.get());
    int changes = 0;
    source.OnDataChange = [&](TDataSource*, TField* field) {
        if (!field)
            ++changes;
    };
    q->Open();
    changes = 0;
    q->FetchAll();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(q->RecordBufferCount(), 12);
    q->Close();
    q->Open();
    q->Close();
    Exec("DROP TABLE T");  // no statement of the query is left open on it
}

}  // namespace
