/*
 * Checks how datasets behave while they are edited: the order of events, operations aborted by a
 * handler, the cursor around unposted records, searching, bookmarks and master-detail links. The
 * query tests fill a CLIENT table of three rows, each in its own database, and those that edit
 * switch cached updates on first. TEventLog gathers dataset events and state changes in one list,
 * which is read and emptied after each step. The last two tests work on in-memory datasets and
 * need no database.
 */
#include "DataSourceUnit.h"
#include "DbFixture.h"
#include "MemDataSetUnit.h"
#include "SysUtilsUnit.h"

namespace {
// Records every dataset event and the data source's notifications in order.
struct TEventLog {
    QStringList Items;
    // Declared after Items and so destroyed before it: a notification raised while the source goes
    // away would still find the list.
    TDataSource Source;

    // The handlers capture this object's address, so the log must stay in place and outlive the
    // events of the dataset. The test using it closes its query while the log still exists.
    explicit TEventLog(TDataSet& ds) {
        const auto add = [this](const char* name) {
            return [this, name](TDataSet*) { Items << QString::fromLatin1(name); };
        };
        ds.BeforeOpen = add("BeforeOpen");
        ds.AfterOpen = add("AfterOpen");
        ds.BeforeClose = add("BeforeClose");
        ds.AfterClose = add("AfterClose");
        ds.BeforeInsert = add("BeforeInsert");
        ds.AfterInsert = add("AfterInsert");
        ds.OnNewRecord = add("OnNewRecord");
        ds.BeforeEdit = add("BeforeEdit");
        ds.AfterEdit = add("AfterEdit");
        ds.BeforePost = add("BeforePost");
        ds.AfterPost = add("AfterPost");
        ds.BeforeCancel = add("BeforeCancel");
        ds.AfterCancel = add("AfterCancel");
        ds.BeforeDelete = add("BeforeDelete");
        ds.AfterDelete = add("AfterDelete");
        ds.BeforeScroll = add("BeforeScroll");
        ds.AfterScroll = add("AfterScroll");
        // The state is logged as its number: in the expectations 0 is closed, 1 browsing, 2
        // editing and 3 inserting.
        Source.OnStateChange = [this](TDataSource* s) { Items << QStringLiteral("State:%1").arg(s->State()); };
        Source.SetDataSet(&ds);
    }
    // Empties the list as well, so each expectation covers only the calls made since the previous
    // Take.
    QString Take() {
        const QString s = Items.join(QLatin1Char(' '));
        Items.clear();
        return s;
    }
};

// C1 and C2 have a null VERIFY_NAME and VERIFY_DATE and only C3 has both filled; the Locate checks
// depend on this and on the row order.
const char* ClientTable =
    "CREATE TABLE CLIENT (ID VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20), STATUS VARCHAR(10), "
    "VERIFY_NAME VARCHAR(10), VERIFY_DATE DATE, QTY INTEGER);"
    "INSERT INTO CLIENT VALUES ('C1', 'Ann', '未审核', NULL, NULL, 1), ('C2', 'Bob', '未审核', NULL, NULL, 2),"
    "('C3', 'Cy', '已审核', 'boss', '2024-01-02', 3);";
}  // namespace

TEST_F(DbTest, EventsInTheClassLibrarysOrder) {
    Exec(ClientTable);
    auto q = Query("SELECT * FROM CLIENT ORDER BY ID");
    q->SetCachedUpdates(true);
    TEventLog log(*q);
    q->Open();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeOpen State:1 AfterOpen AfterScroll"));
    q->Next();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeScroll AfterScroll"));
    q->Append();
    // The state is already dsInsert when OnNewRecord runs, so that handler can fill fields of the
    // new record.
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeInsert BeforeScroll State:3 OnNewRecord AfterInsert AfterScroll"));
    q->FieldByName("ID")->SetAsString("C9");
    q->Post();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforePost State:1 AfterPost"));
    q->Edit();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeEdit State:2 AfterEdit"));
    q->Cancel();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeCancel State:1 AfterCancel"));
    q->Delete();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeDelete BeforeScroll AfterDelete AfterScroll"));
    q->Edit();
    // Drops the events of Edit, already checked above, so that the next expectation starts with
    // the implicit post.
    log.Take();
    q->FieldByName("NAME")->SetAsString("x");
    q->Next();  // a modified record is posted before the cursor moves
    EXPECT_EQ(log.Take(), QStringLiteral("BeforePost State:1 AfterPost BeforeScroll AfterScroll"));
    q->Close();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeClose State:0 AfterClose"));
}

TEST_F(DbTest, AHandlerAbortsItsOperation) {
    Exec(ClientTable);
    auto q = Query("SELECT * FROM CLIENT ORDER BY ID");
    q->SetCachedUpdates(true);
    q->Open();
    // Abort throws EAbort out of the handler and through Post before the record is stored, so the
    // dataset stays in dsEdit until Cancel brings back Ann.
    q->BeforePost = [](TDataSet*) { Abort(); };
    q->Edit();
    q->FieldByName("NAME")->SetAsString("changed");
    EXPECT_THROW(q->Post(), EAbort);
    EXPECT_EQ(q->State(), dsEdit);
    q->Cancel();
    EXPECT_EQ(q->FieldByName("NAME")->AsString(), QStringLiteral("Ann"));

    q->BeforeInsert = [](TDataSet*) { Abort(); };
    EXPECT_THROW(q->Append(), EAbort);
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_EQ(q->RecordCount(), 3);

    // With this handler left in place Insert would stop before OnNewRecord. The move to C2 then
    // makes the position worth checking, as a cursor reset to the first row would show C1.
    q->BeforeInsert = nullptr;
    q->Next();
    // The abort comes later than in BeforeInsert: the new record is there and has its ID set, so
    // Insert must drop it and restore both state and cursor.
    q->OnNewRecord = [](TDataSet* ds) {
        ds->FieldByName("ID")->SetAsString("new");
        Abort();
    };
    EXPECT_THROW(q->Insert(), EAbort);
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(q->FieldByName("ID")->AsString(), QStringLiteral("C2"));  // back on the record before
}

TEST_F(DbTest, ChainedHandlersRunInFrontOfTheSavedOnes) {
    Exec(ClientTable);
    auto q = Query("SELECT * FROM CLIENT");
    QStringList calls;
    q->BeforeEdit = [&](TDataSet*) { calls << "window"; };
    // The earlier handler is copied before it is replaced, and the new lambda captures the copy by
    // value. Calling q->BeforeEdit from inside the lambda instead would call itself without end.
    TDataSetNotifyEvent saved = q->BeforeEdit;
    q->BeforeEdit = [&, saved](TDataSet* ds) {
        calls << "component";
        // Covers a dataset that had no handler before the chaining.
        if (saved)
            saved(ds);
    };
    q->SetCachedUpdates(true);
    q->Open();
    q->Edit();
    EXPECT_EQ(calls, QStringList({"component", "window"}));
}

TEST_F(DbTest, InsertAppendCancelAndTheCursor) {
    Exec(ClientTable);
    auto q = Open("SELECT * FROM CLIENT ORDER BY ID");
    q->SetCachedUpdates(true);
    q->Next();  // C2
    // The new record goes in front of C2 and takes its position, 2. The buffer count includes it,
    // 3 stored rows plus 1 pending, while RecordCount does not until Post.
    q->Insert();
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_EQ(q->RecordCount(), 3);  // the unposted record is not counted
    EXPECT_EQ(q->RecordBufferCount(), 4);
    EXPECT_FALSE(q->IsEmpty());
    q->Cancel();
    EXPECT_EQ(q->FieldByName("ID")->AsString(), QStringLiteral("C2"));
    q->Append();
    q->FieldByName("ID")->SetAsString("C4");
    q->Post();
    EXPECT_EQ(q->RecNo(), 4);
    EXPECT_EQ(q->RecordCount(), 4);
    // An unmodified new record is dropped when the cursor moves.
    q->Append();
    q->First();
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(q->State(), dsBrowse);
    // Edit on an empty dataset inserts.
    auto none = Open("SELECT * FROM CLIENT WHERE ID = 'none'");
    none->SetCachedUpdates(true);
    none->Edit();
    EXPECT_EQ(none->State(), dsInsert);
    none->Cancel();
    EXPECT_THROW(none->Delete(), EDatabaseError);
}

TEST_F(DbTest, LocateLookupAndBookmarks) {
    Exec(ClientTable);
    auto q = Open("SELECT * FROM CLIENT ORDER BY ID");
    q->SetCachedUpdates(true);
    // Names separated by semicolons pair up with the array's elements, and one row must match them
    // all: Bob with 2 is row 2, Bob with 3 is no row.
    EXPECT_TRUE(q->Locate("NAME;QTY", Variant::Array({"Bob", 2})));
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_FALSE(q->Locate("NAME;QTY", Variant::Array({"Bob", 3})));
    EXPECT_EQ(q->RecNo(), 2);  // not found: the cursor stays
    // Both options are needed for "c" to find Cy: one accepts a prefix, the other ignores case.
    // With loPartialKey alone the same search fails below.
    EXPECT_TRUE(q->Locate("NAME", "c", loCaseInsensitive | loPartialKey));
    EXPECT_EQ(q->FieldByName("ID")->AsString(), QStringLiteral("C3"));
    EXPECT_FALSE(q->Locate("NAME", "c", loPartialKey));
    EXPECT_TRUE(q->Locate("VERIFY_DATE", "2024-01-02"));
    // A null key matches a null cell. The cursor stands on C3 here and the search still finds C1,
    // so it is not limited to the rows after the cursor.
    EXPECT_TRUE(q->Locate("VERIFY_NAME", Variant::Null()));
    EXPECT_EQ(q->FieldByName("ID")->AsString(), QStringLiteral("C1"));
    // One result field gives a plain value, several give an array in the order of the names, and a
    // key that is not found gives null.
    EXPECT_EQ(q->Lookup("ID", "C2", "NAME"), Variant("Bob"));
    EXPECT_EQ(q->Lookup("ID", "C2", "NAME;QTY"), Variant::Array({"Bob", 2}));
    EXPECT_TRUE(q->Lookup("ID", "none", "NAME").IsNull());
    EXPECT_EQ(q->RecNo(), 1);  // Lookup does not move the cursor
    // A key that cannot be converted to the field's type raises an error rather than counting as
    // not found.
    EXPECT_THROW(q->Locate("QTY", "two"), EConvertError);

    q->Last();
    // C3 is row 3 now and row 4 once C0 is inserted in front, so a bookmark that kept only the
    // position would lead to C2.
    const TBookmark bm = q->GetBookmark();
    q->First();
    q->Insert();  // rows before the bookmark move; the bookmark stays with its record
    q->FieldByName("ID")->SetAsString("C0");
    q->Post();
    EXPECT_TRUE(q->BookmarkValid(bm));
    q->GotoBookmark(bm);
    EXPECT_EQ(q->FieldByName("ID")->AsString(), QStringLiteral("C3"));
    q->Delete();
    EXPECT_FALSE(q->BookmarkValid(bm));
    EXPECT_THROW(q->GotoBookmark(bm), EDatabaseError);
}

TEST_F(DbTest, ReadOnlyResultsRefuseEditing) {
    Exec(ClientTable);
    // Cached updates stay off here, unlike in the editing tests above, and the result refuses
    // changes.
    auto q = Open("SELECT * FROM CLIENT");
    EXPECT_FALSE(q->CanModify());
    try {
        q->Edit();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot modify a read-only dataset"));
    }
    EXPECT_THROW(q->FieldByName("NAME")->SetAsString("x"), EDatabaseError);  // browse state
}

TEST(MemDataSet, AppendedAndNeverWritten) {
    TMemDataSet m;
    m.AddField("NAME", ftString, 10);
    m.AddField("QTY", ftInteger);
    m.CreateDataSet();
    EXPECT_TRUE(m.IsEmpty());
    for (int i = 1; i <= 3; ++i) {
        m.Append();
        m.FieldByName("NAME")->SetAsString(QStringLiteral("n%1").arg(i));
        m.FieldByName("QTY")->SetAsInteger(i);
        m.Post();
    }
    EXPECT_EQ(m.RecordCount(), 3);
    EXPECT_TRUE(m.Locate("QTY", 2));
    m.Edit();
    // The text is converted to the field's integer type, so it reads back as the number 20.
    m.FieldByName("QTY")->SetAsString("20");
    m.Post();
    EXPECT_EQ(m.FieldByName("QTY")->AsInteger(), 20);
    m.Delete();
    EXPECT_EQ(m.RecordCount(), 2);
    m.Close();
    m.Open();  // persistent fields, no rows
    EXPECT_EQ(m.FieldCount(), 2);
    EXPECT_TRUE(m.IsEmpty());

    TMemDataSet copy;
    copy.CopyStructure(m);
    copy.CreateDataSet();
    copy.Append();
    copy.FieldByName("NAME")->SetAsString("x");
    copy.Post();
    EXPECT_EQ(copy.FieldByName("NAME")->Size(), 10);
    copy.EmptyDataSet();
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(MasterDetail, TheDetailKnowsItsMaster) {
    TMemDataSet master, detail;
    detail.SetMasterDataSet(&master);
    EXPECT_EQ(detail.MasterDataSet(), &master);
    ASSERT_EQ(master.DetailCount(), 1);
    EXPECT_EQ(master.Details(0), &detail);
    {
        TMemDataSet other;
        // The inner dataset takes itself off the master's list when it is destroyed at the end of
        // the block, so the count falls from 2 back to 1.
        other.SetMasterDataSet(&master);
        EXPECT_EQ(master.DetailCount(), 2);
    }
    EXPECT_EQ(master.DetailCount(), 1);
    auto* m2 = new TMemDataSet;
    // A detail has one master at a time: setting the new one removes it from the old one's list.
    detail.SetMasterDataSet(m2);
    EXPECT_EQ(master.DetailCount(), 0);
    // Destroying a master clears the link in its detail, which would otherwise keep a dangling
    // pointer.
    delete m2;
    EXPECT_EQ(detail.MasterDataSet(), nullptr);
}
