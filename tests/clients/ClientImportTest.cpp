/*
 * Tests the import without its window: the row loop, the generated record ids and the stored
 * column map. ImportClientRows takes a sheet, an open client query and an open map query, and
 * reports stored, refused and blank rows, reopens and error lines in its result. A row the
 * database refuses is left out and listed, while an error that ends the run undoes all its rows.
 * The map tests read the layout first and the stored pairs second, since pairs are matched against
 * the layout's fields. Triggers named FAULT make chosen statements fail.
 */
#include <gtest/gtest.h>

#include "ClientImportFixture.h"

namespace {

const QString Name = QStringLiteral("客户名称");
const QString Phone = QStringLiteral("联系电话");

// Maps three columns for each test. Many sheets here have no date column, so a mapped column that
// the sheet lacks must simply be passed over.
class ClientImport : public ClientImportTest {
protected:
    void SetUp() override {
        ClientImportTest::SetUp();
        Map({{Name, "CLIENT_NAME"}, {Phone, "CLIENT_PHONE"}, {QStringLiteral("日期"), "CLIENT_DATE_FIELD1"}});
    }
    int Clients() { return Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE"); }
};

TEST_F(ClientImport, MappedColumnsGoIntoTheTargetRegionWithTheListDefaults) {
    // Name, an unmapped note and the phone: 5 client rows, 30 blank rows, 3 client rows.
    TSheetRows rows = {{Name, QStringLiteral("备注"), Phone}, {QStringLiteral("王五"), QStringLiteral("不导入"), "139 1"}};
    // Takes the rows by reference and appends to them, so the calls below build the sheet from top
    // to bottom.
    const auto clients = [&rows](int first, int last) {
        for (int i = first; i <= last; ++i)
            rows.push_back({QStringLiteral("客户%1").arg(i), QStringLiteral("x"), QString::number(i)});
    };
    clients(1, 4);
    AddBlankRows(rows, 30);
    clients(5, 7);
    auto sheet = Sheet(rows);
    const TClientImportResult result = Import(sheet.get());

    EXPECT_TRUE(result.Finished()) << result.Failure.toStdString();
    // One named client, four before the gap and three after it make 8. The 30 blank rows are
    // counted but do not end the run.
    EXPECT_EQ(result.Stored, 8);
    EXPECT_EQ(result.Blank, 30);
    EXPECT_TRUE(result.ErrorLines.isEmpty()) << result.ErrorLines.join('\n').toStdString();
    EXPECT_EQ(Clients(), 8);
    // COALESCE keeps an empty note from turning the joined text into NULL. The note has to be
    // empty because its column is not in the map, and the phone search text carries a space at
    // both ends.
    EXPECT_EQ(Value("SELECT CLIENT_PHONE_NEW || '|' || CLIENT_REGION_ID || '|' || STATUS || '|' || CREATE_NAME || '|' || "
                    "COALESCE(CLIENT_TEXT_NOTE, '') FROM KV_CLIENT_TABLE WHERE CLIENT_NAME = '王五'"),
              QStringLiteral(" 139 1 |001|未审核|张三|"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE WHERE CLIENT_REGION_ID = '001'"), 8);
    // One progress step per row of the sheet, blank ones too.
    ASSERT_EQ(Positions.size(), rows.size() - 1);
    // The sheet has 39 rows with its captions, so the positions run from 0 to 37, one for each of
    // the 38 rows below the captions.
    EXPECT_EQ(Positions.front(), 0);
    EXPECT_EQ(Positions.back(), static_cast<int>(rows.size()) - 2);
}

TEST_F(ClientImport, RecordIdsAreTheGeneratedIdFollowedByTheCounter) {
    TSheetRows rows = {{Name, Phone}};
    AddClientRows(rows, 1, 5);
    auto sheet = Sheet(rows);
    ASSERT_EQ(Import(sheet.get()).Stored, 5);
    // The names are padded with zeros, so sorting by name gives back the order of the sheet.
    auto q = OpenSqlQuery(MainDatabaseName, "SELECT CLIENT_RECORD_ID FROM KV_CLIENT_TABLE ORDER BY CLIENT_NAME");
    int counter = 0;
    for (; !q->Eof(); q->Next(), ++counter) {
        const QString id = q->Fields(0)->AsString();
        // Twelve characters of date and time plus one digit of counter. The counter goes from 0 to
        // 4 even if the clock passes to the next second during the run, because a later time does
        // not reset it.
        ASSERT_EQ(id.size(), 13) << id.toStdString();
        EXPECT_EQ(id.right(1), QString::number(counter));
        EXPECT_TRUE(QDateTime::fromString(id.left(12), "yyMMddHHmmss").isValid()) << id.toStdString();
    }
}

// Describes a sheet by the sizes of its blocks, together with the result expected from it.
struct TBlankCase {
    const char* Name;
    int Before, Blank, After, Tail;  // client rows, blank rows, client rows, blank rows at the end
    int Stored;
    bool Stop;
};
class BlankRows : public ClientImport, public ::testing::WithParamInterface<TBlankCase> {};

TEST_P(BlankRows, AreCountedOverTheSheetAndTheHundredthEndsTheImport) {
    const TBlankCase& c = GetParam();
    TSheetRows rows = {{Name, Phone}};
    AddClientRows(rows, 1, c.Before);
    AddBlankRows(rows, c.Blank);
    // Numbering starts at 100 to keep these names apart from the first block. With After at 0 the
    // range is 100 to 99, and no row is added.
    AddClientRows(rows, 100, 99 + c.After);
    AddBlankRows(rows, c.Tail);
    // Three more clients always follow the tail. They are stored only if the run gets past the
    // blank rows, which makes an early stop visible in the count.
    AddClientRows(rows, 500, 502);
    auto sheet = Sheet(rows);
    const TClientImportResult result = Import(sheet.get());
    EXPECT_EQ(result.Stored, c.Stored);
    EXPECT_EQ(result.BlankStop, c.Stop);
    EXPECT_EQ(Clients(), c.Stored);
}

// Blank rows add up over the whole sheet and are not reset by a client row: 60 and 40 reach 100,
// so only 2 + 2 clients are stored. With 60 and 39 the run goes on to the end and stores 2 + 2 + 3
// = 7. The names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sheets, BlankRows,
                         ::testing::Values(TBlankCase{"PassedBetweenRows", 5, 30, 3, 0, 11, false},
                                           TBlankCase{"StopAfterTheRows", 4, 100, 0, 0, 4, true},
                                           TBlankCase{"ScatteredHundred", 2, 60, 2, 40, 4, true},
                                           TBlankCase{"NinetyNineScattered", 2, 60, 2, 39, 7, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClientImport, TheClientQueryIsReopenedBeforeThe51stAndThe102ndRow) {
    TSheetRows rows = {{Name, Phone}};
    AddClientRows(rows, 1, 120);
    auto sheet = Sheet(rows);
    std::vector<int> storedAtOpen;
    // Set after the fixture has opened the query, so only the reopens of the run are recorded.
    Query->AfterOpen = [&](TDataSet*) { storedAtOpen.push_back(Clients()); };
    const TClientImportResult result = Import(sheet.get());
    EXPECT_EQ(result.Stored, 120);
    EXPECT_EQ(result.Reopens, 2);
    // The first reopen comes with 50 rows stored, the second 51 rows later with 101. The count
    // includes rows of the running import, since it is read over the same database connection.
    EXPECT_EQ(storedAtOpen, (std::vector<int>{50, 101}));
    EXPECT_EQ(Clients(), 120);
    EXPECT_EQ(Query->RecordCount(), 120);
}

// The list after the run holds the clients of the region as the last reopen found them, in the
// list's order, and then the clients appended since; each reopen read only about a screen, and the
// statement's later rows include clients the run wrote, which are not listed twice.
TEST_F(ClientImport, TheListHoldsTheLastReopenAndTheClientsAppendedSince) {
    const QString number = QStringLiteral("客户编号");
    Map({{Name, "CLIENT_NAME"}, {number, "CLIENT_ID"}});
    // Numbers are even, K000 to K078. Every fourth client goes to region 002, that is 10 of them,
    // which leaves 30 in region 001.
    for (int i = 0; i < 40; ++i)
        Exec(QStringLiteral("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_REGION_ID, CLIENT_ID, CLIENT_NAME) "
                            "VALUES ('P%1', '%2', 'K%3', 'p')")
                 .arg(i)
                 .arg(i % 4 == 0 ? "002" : "001")
                 .arg(2 * i, 3, 10, QLatin1Char('0')));
    TSheetRows rows = {{Name, number}};
    QStringList sinceReopen;
    for (int i = 1; i <= 120; ++i) {
        // The new numbers are odd, K003 to K241, so many of them sort between the existing
        // clients. A reopened list therefore mixes old and new rows.
        const QString id = QStringLiteral("K%1").arg(2 * i + 1, 3, 10, QLatin1Char('0'));
        rows.push_back({QStringLiteral("客户%1").arg(i), id});
        // The second reopen comes before row 102, so rows 102 to 120 are the ones appended after
        // it.
        if (i >= 102)
            sinceReopen << id;
    }
    auto sheet = Sheet(rows);
    int buffered = 0;
    TClientImportInput input;
    input.Sheet = sheet.get();
    input.ClientQuery = Query.get();
    input.Mapping = Mapping.get();
    input.TargetRegionCode = QStringLiteral("001");
    input.Progress = [&](int position) {
        // Positions count from 0 and are reported before the row is stored. At 110 the rows at
        // positions 101 to 109 have been appended since the reopen, which makes nine.
        if (position == 110)
            buffered = Query->RecordBufferCount();
    };
    const TClientImportResult result = ImportClientRows(input);
    ASSERT_TRUE(result.Finished()) << result.Failure.toStdString();
    EXPECT_EQ(result.Reopens, 2);
    EXPECT_EQ(buffered, 50 + 9) << "the second reopen read a screen, then nine clients were appended";

    QStringList expected;
    auto stored = OpenSqlQuery(MainDatabaseName, "SELECT CLIENT_ID FROM KV_CLIENT_TABLE WHERE CLIENT_REGION_ID = '001' "
                                                 "ORDER BY CLIENT_ID");
    // Builds the order the list must have: everything the last reopen could find, sorted by
    // number, and then the later rows in the order of the sheet, even where their numbers would
    // sort earlier.
    for (; !stored->Eof(); stored->Next())
        if (!sinceReopen.contains(stored->Fields(0)->AsString()))
            expected << stored->Fields(0)->AsString();
    expected << sinceReopen;
    QStringList listed;
    // Walking to the end makes the query fetch the rest of its statement. Those rows are where a
    // client appended by the run could turn up a second time.
    for (Query->First(); !Query->Eof(); Query->Next())
        listed << Query->FieldByName("CLIENT_ID")->AsString();
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(Query->RecordCount(), 30 + 120);
    // The small packet size used for the reopens must not stay on the query after the run.
    EXPECT_EQ(Query->PacketRecords(), -1);
}

TEST_F(ClientImport, ABadDateIsListedWithItsCellsAndTheOtherRowsAreStored) {
    const QString date = QStringLiteral("日期");
    // Only the text abc is refused as a date. The last row leaves the date empty and is stored, so
    // an empty cell counts as no value and not as an error.
    const TSheetRows rows = {{Name, Phone, date, QStringLiteral("备注")},
                             {QStringLiteral("王五"), "111", "2024-03-05", ""},
                             {QStringLiteral("赵六"), "222", "abc", "x"},
                             {QStringLiteral("钱七"), "333", "", ""}};
    auto sheet = Sheet(rows);
    const TClientImportResult result = Import(sheet.get());
    EXPECT_TRUE(result.Finished());
    EXPECT_EQ(result.Stored, 2);
    EXPECT_EQ(result.Refused, 1);
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("王五"), QStringLiteral("钱七")}));
    EXPECT_EQ(Value("SELECT CLIENT_DATE_FIELD1 FROM KV_CLIENT_TABLE WHERE CLIENT_NAME = '王五'"), "2024-03-05");
    // The six lines are the name, two cells, the reason, the general message and a line of dashes.
    // The checks below find the last two from the end.
    ASSERT_EQ(result.ErrorLines.size(), 6) << result.ErrorLines.join('|').toStdString();
    EXPECT_EQ(result.ErrorLines.mid(0, 3), (QStringList{QStringLiteral("客户资料:赵六"), "222", "abc"}));
    EXPECT_EQ(result.ErrorLines[result.ErrorLines.size() - 2],
              QStringLiteral("该客户资料导入过程发生错误，没能导入到客户资料库中"));
    EXPECT_EQ(result.ErrorLines.back(), QString(50, '-'));
    // Why it failed is listed with it, and no box was shown while the import ran.
    EXPECT_FALSE(result.ErrorLines[3].isEmpty());
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ClientImport, TheThirdCellIsListedOnlyWhenTheSheetHasMoreThanThreeColumns) {
    // The same refused row as in the test above, but in a sheet of exactly three columns. The line
    // after the phone is then already the reason, although the bad date stands in the third cell.
    const TSheetRows rows = {{Name, Phone, QStringLiteral("日期")}, {QStringLiteral("赵六"), "222", "abc"}};
    auto sheet = Sheet(rows);
    const TClientImportResult result = Import(sheet.get());
    ASSERT_GE(result.ErrorLines.size(), 3);
    EXPECT_EQ(result.ErrorLines.mid(0, 2), (QStringList{QStringLiteral("客户资料:赵六"), "222"}));
    EXPECT_NE(result.ErrorLines[2], "abc");
}

// A write that the database refuses leaves exactly that row out, wherever it stands.
class RefusedWrite : public ClientImport, public ::testing::WithParamInterface<int> {};

TEST_P(RefusedWrite, LeavesOnlyThatRowOut) {
    TSheetRows rows = {{Name, Phone}};
    AddClientRows(rows, 1, 5);
    // Row 0 holds the captions, so the parameter counts client rows from 1.
    const QString refused = rows[static_cast<size_t>(GetParam())][0];
    // The trigger stops only the row with this name, and the other inserts go through.
    Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE INSERT ON KV_CLIENT_TABLE WHEN NEW.CLIENT_NAME = %1 "
                        "BEGIN SELECT RAISE(ABORT, 'fault'); END")
             .arg(QuotedStr(refused)));
    auto sheet = Sheet(rows);
    const TClientImportResult result = Import(sheet.get());
    EXPECT_TRUE(result.Finished());
    EXPECT_EQ(result.Stored, 4);
    EXPECT_EQ(result.Refused, 1);
    EXPECT_EQ(Clients(), 4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE WHERE CLIENT_NAME = " + QuotedStr(refused)), 0);
    ASSERT_FALSE(result.ErrorLines.isEmpty());
    EXPECT_EQ(result.ErrorLines.front(), QStringLiteral("客户资料:") + refused);
    // The failed insert must not stay pending in the query, which matters most when the refused
    // row is the last one and no later row follows to clear it.
    EXPECT_EQ(Query->State(), dsBrowse);
}

// The first, a middle and the last of the five rows.
INSTANTIATE_TEST_SUITE_P(Rows, RefusedWrite, ::testing::Values(1, 3, 5));

TEST_F(ClientImport, AnErrorThatEndsTheRunUndoesEveryRowOfIt) {
    TSheetRows rows = {{Name, Phone}};
    AddClientRows(rows, 1, 60);
    auto sheet = Sheet(rows);
    TClientImportInput input;
    input.Sheet = sheet.get();
    input.ClientQuery = Query.get();
    input.Mapping = Mapping.get();
    input.TargetRegionCode = QStringLiteral("001");
    // The statement breaks before the reopen after 50 rows.
    input.Progress = [this](int position) {
        // Fifty rows are written before the broken statement is used for the first time, at the
        // reopen before row 51. The failure therefore hits a run that has something to undo.
        if (position == 40)
            Query->SQL().SetText(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"));
    };
    const TClientImportResult result = ImportClientRows(input);
    EXPECT_FALSE(result.Finished());
    // Stored goes back to 0 and does not stay at 50, so it agrees with the empty table. The
    // transaction has to be closed as well, or later work would run inside it.
    EXPECT_EQ(result.Stored, 0);
    EXPECT_EQ(Clients(), 0);
    EXPECT_FALSE(DM->MainDatabase->InTransaction());
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST(ImportRecordIds, CountAndSkipWhatIsTaken) {
    const QString base = QStringLiteral("240305235959");
    // The function returns the ids already taken for a base. Here 0 and 1 are in use for this
    // second, and none for any other.
    TImportRecordIds ids([&](const QString& b) {
        return b == base ? QSet<QString>{base + "0", base + "1"} : QSet<QString>{};
    });
    EXPECT_EQ(ids.Next(base), base + "2");
    EXPECT_EQ(ids.Next(base), base + "3");
    QString last;
    // The counters 4 to 999 use up the base. The counter then returns to 0, and the next call has
    // to change the base.
    for (int i = 4; i < 1000; ++i)
        last = ids.Next(base);
    EXPECT_EQ(last, base + "999");
    EXPECT_EQ(ids.Counter(), 0);
    // The thousand of that second are taken: the next second, the counter from 0 again.
    EXPECT_EQ(ids.Next(base), QStringLiteral("2403060000000"));
    // Adding a second to 23:59:59 on 5 March carries over into the next day, so the base becomes
    // 240306000000. It stays in use although the caller still passes the old one.
    EXPECT_EQ(ids.Next(base), QStringLiteral("2403060000001"));
    // A later generated id keeps the counter going.
    EXPECT_EQ(ids.Next(QStringLiteral("240306000005")), QStringLiteral("2403060000052"));
}

TEST(ImportRecordIds, AnIdWithoutATimeIsGivenOnceItsCountersAreUsed) {
    // An empty function is accepted here, and no id is then taken as in use.
    TImportRecordIds ids({});
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(ids.Next("X"), "X" + QString::number(i));
    // X cannot be read as a time, so there is no next second to move to, and the first id is given
    // again.
    EXPECT_EQ(ids.Next("X"), "X0");
}

// ---- the column map ------------------------------------------------------------------------

class ImportMap : public ClientImportTest {
protected:
    // Returns a map with the layout's fields and captions but no pairs, which is the state
    // ReadImportMapPairs expects.
    TImportMap Offered() {
        TImportMap map;
        auto layout = OpenSqlQuery(MainDatabaseName, ImportLayoutSelect);
        ReadImportMapFields(layout.get(), map);
        return map;
    }
    // Writes each stored pair as column>field>order. The cast makes the order print as a whole
    // number however the column stores it.
    QStringList Stored() {
        QStringList pairs;
        auto q = OpenSqlQuery(MainDatabaseName, "SELECT EXCEL_FIELD_NAME || '>' || TABLE_FIELD_NAME || '>' || "
                                                "CAST(FIELD_ORDER AS INTEGER) FROM KV_INTO_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER");
        for (; !q->Eof(); q->Next())
            pairs << q->Fields(0)->AsString();
        return pairs;
    }
};

TEST_F(ImportMap, OffersTheLayoutFieldsWithoutTheRegionName) {
    Exec("INSERT INTO SYS_CLIENT_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_ORDER) VALUES "
         "('CLIENT_REGION_NAME', '客户区域', 3)");
    const TImportMap map = Offered();
    // The region name is in the layout table now but is not offered, and the other fields keep the
    // order of the layout.
    EXPECT_EQ(map.FieldNames, (QStringList{"CLIENT_ID", "CLIENT_NAME", "CLIENT_RELATION_NAME", "CLIENT_PHONE",
                                           "CLIENT_EMPLOYEE_NAME", "CLIENT_ADD", "CLIENT_TEXT_NOTE"}));
    EXPECT_EQ(map.Captions[1], QStringLiteral("客户名称"));
}

TEST_F(ImportMap, AStoredPairWhoseFieldLeftTheLayoutIsPassedOver) {
    // The middle pair names a field the layout does not have. It is dropped without shifting the
    // columns and captions of its neighbours against each other. No sheet is involved at this
    // point, so a column name that no workbook has is still kept.
    Map({{"姓名", "CLIENT_NAME"}, {"旧字段", "CLIENT_TEXT_FIELD9"}, {"缺列", "CLIENT_PHONE"}});
    TImportMap map = Offered();
    ReadImportMapPairs(Mapping.get(), map);
    EXPECT_EQ(map.ExcelColumns, (QStringList{"姓名", "缺列"}));
    EXPECT_EQ(map.ClientCaptions, (QStringList{QStringLiteral("客户名称"), QStringLiteral("联系电话")}));
}

TEST_F(ImportMap, APairIsRefusedWhenEitherSideIsMissingOrTaken) {
    TImportMap map = Offered();
    map.ExcelColumns = {"姓名"};
    map.ClientCaptions = {QStringLiteral("客户名称")};
    // Each case carries the message and the combo that should get the focus. Only a missing side
    // moves the focus; a repeated one does not, and an empty text means the pair is accepted.
    struct {
        QString Excel, Client, Text;
        TImportMapFocus Focus;
    } const cases[] = {
        {"", QStringLiteral("联系电话"), QStringLiteral("必须选择EXCEL导入字段"), TImportMapFocus::ExcelCombo},
        {"电话", "", QStringLiteral("必须选择客户资料导入字段"), TImportMapFocus::ClientCombo},
        {"姓名", QStringLiteral("联系电话"), QStringLiteral("已有此项EXCEL导入字段"), TImportMapFocus::None},
        {"电话", QStringLiteral("客户名称"), QStringLiteral("已有此项客户资料导入字段"), TImportMapFocus::None},
        {"电话", QStringLiteral("联系电话"), QString(), TImportMapFocus::None},
    };
    for (const auto& c : cases) {
        const TImportPairRefusal r = ImportPairRefusal(map, c.Excel, c.Client);
        EXPECT_EQ(r.Text, c.Text) << c.Excel.toStdString() << " " << c.Client.toStdString();
        EXPECT_EQ(r.Focus, c.Focus);
    }
}

TEST_F(ImportMap, TheRewriteReplacesTheStoredPairsInTheirOrder) {
    Map({{"旧", "CLIENT_ADD"}});
    TImportMap map = Offered();
    // An empty map is refused before anything is deleted, so the old pair is still stored
    // afterwards.
    EXPECT_EQ(RewriteImportMap(Mapping.get(), map), QStringLiteral("没有设置要导入的字段"));
    EXPECT_EQ(Stored(), QStringList{"旧>CLIENT_ADD>0"});
    map.ExcelColumns = {"电话", "姓名"};
    map.ClientCaptions = {QStringLiteral("联系电话"), QStringLiteral("客户名称")};
    // An empty text means success. The captions are turned back into field names, and the order
    // numbers start at 0.
    EXPECT_EQ(RewriteImportMap(Mapping.get(), map), QString());
    EXPECT_EQ(Stored(), (QStringList{"电话>CLIENT_PHONE>0", "姓名>CLIENT_NAME>1"}));
    // Offered again at the next import.
    TImportMap again = Offered();
    // Reopened so that the pairs are read back from the table and not from rows the query still
    // holds.
    Mapping->CloseQuery();
    Mapping->OpenQuery();
    ReadImportMapPairs(Mapping.get(), again);
    EXPECT_EQ(again.ExcelColumns, map.ExcelColumns);
    EXPECT_EQ(again.ClientCaptions, map.ClientCaptions);
}

// A statement of the rewrite that the database refuses, in turn: the old map stays.
class MapFault : public ImportMap, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapFault, LeavesTheStoredMapUnchanged) {
    Map({{"旧一", "CLIENT_ADD"}, {"旧二", "CLIENT_NAME"}});
    // The trigger is created only after Map, whose own delete and inserts it would otherwise stop.
    Exec(QString::fromUtf8(GetParam()));
    TImportMap map = Offered();
    // Three pairs are needed, because the last trigger waits for order number 2.
    map.ExcelColumns = {"电话", "姓名", "地址"};
    map.ClientCaptions = {QStringLiteral("联系电话"), QStringLiteral("客户名称"), QStringLiteral("客户地址")};
    const QString refusal = RewriteImportMap(Mapping.get(), map);
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(Stored(), (QStringList{"旧一>CLIENT_ADD>0", "旧二>CLIENT_NAME>1"}));
    EXPECT_FALSE(DM->MainDatabase->InTransaction());
    // The caller's map query has to remain usable after the failure, open and holding the two old
    // rows.
    EXPECT_TRUE(Mapping->GetActive());
    EXPECT_EQ(Mapping->RecordCount(), 2);
    EXPECT_TRUE(Boxes.Shown.empty());
}

// The four cases fail at the delete and at the first, second and third insert. In the last one the
// old rows are already deleted and two new ones written, so keeping the old map means undoing all
// of that.
INSTANTIATE_TEST_SUITE_P(
    Statements, MapFault,
    ::testing::Values("CREATE TRIGGER FAULT BEFORE DELETE ON KV_INTO_CLIENT_FIELD_TABLE BEGIN SELECT RAISE(ABORT, 'f'); END",
                      "CREATE TRIGGER FAULT BEFORE INSERT ON KV_INTO_CLIENT_FIELD_TABLE WHEN NEW.FIELD_ORDER = 0 "
                      "BEGIN SELECT RAISE(ABORT, 'f'); END",
                      "CREATE TRIGGER FAULT BEFORE INSERT ON KV_INTO_CLIENT_FIELD_TABLE WHEN NEW.FIELD_ORDER = 1 "
                      "BEGIN SELECT RAISE(ABORT, 'f'); END",
                      "CREATE TRIGGER FAULT BEFORE INSERT ON KV_INTO_CLIENT_FIELD_TABLE WHEN NEW.FIELD_ORDER = 2 "
                      "BEGIN SELECT RAISE(ABORT, 'f'); END"));

}  // namespace
