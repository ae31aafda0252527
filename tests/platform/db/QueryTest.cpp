/*
 * Checks a query from its text to its rows: parameter names are parsed out of the SQL, values
 * bound to them, the statement opened or executed, and the result read back through fields and
 * cursor moves. Most tests build their own tables with Exec, then go through Query, which leaves
 * the statement unopened so that parameters can be set, or through Open, which hands back a result
 * ready to read. Only the parser test needs no database. The last test writes its rows with a
 * prepared statement inside a transaction and reads them back through a query, so both ends of the
 * value conversion are compared.
 */
#include "DbFixture.h"
#include "ParamsUnit.h"
#include "SqliteUnit.h"

namespace {
// One column for each declared type under test, and two rows: the first filled throughout, the
// second with nothing but its ID, so that the other columns read as null.
const char* KindsTable =
    "CREATE TABLE K (ID INTEGER PRIMARY KEY, NAME VARCHAR(20), NOTE MEMO, QTY INTEGER, PRICE REAL, "
    "AMOUNT MONEY, BILL_DATE DATE, STAMP DATETIME, PAID BOOLEAN, PIC BLOB);"
    "INSERT INTO K VALUES (1, '张三', 'n', 3, 12.5, 1234.5, '2009-09-01', '2009-09-01 08:30:00', 1, x'0102');"
    "INSERT INTO K (ID) VALUES (2);";
}

TEST(ParseSqlParams, NamesOutsideLiteralsAndComments) {
    QStringList names;
    // Names match without regard to case and keep the spelling met first: :a becomes ?1, :B
    // becomes ?2, and the later :A shares ?1 instead of adding a third. A doubled colon outside a
    // literal stands for one colon, so 1::2 comes out as 1:2, while '12::00' stays as written
    // because it is inside quotes.
    const QString sql = ParseSqlParams(
        "SELECT ':X', \":Y\" FROM T -- :Z\nWHERE A = :a AND B = :B /* :W */ OR C = :A AND T = '12::00' AND D = 1::2",
        names);
    EXPECT_EQ(names, QStringList({"a", "B"}));
    EXPECT_EQ(sql, QStringLiteral("SELECT ':X', \":Y\" FROM T -- :Z\nWHERE A = ?1 AND B = ?2 /* :W */ OR C = ?1 AND "
                                  "T = '12::00' AND D = 1:2"));
}

TEST_F(DbTest, ParametersBoundByNameAndLiteralsLeftAlone) {
    Exec("CREATE TABLE T (ID INTEGER, NAME VARCHAR(20), D DATE, X REAL);"
         "INSERT INTO T VALUES (1, 'a:b', '2024-05-01', 1.5), (2, 'O''Brien', '2024-05-02', 2.5)");
    // The :NAME and :name here are one parameter, hence three in total and not four. The second
    // row matches by its name; the first matches by day, its X of 1.5 being above 1. That needs a
    // midnight date-time to be bound in a form equal to the stored text '2024-05-01'.
    auto q = Query("SELECT ID FROM T WHERE NAME = :NAME OR (D = :DAY AND X > :x) OR ID = :name");
    ASSERT_EQ(q->ParamCount(), 3);
    q->ParamByName("name")->SetAsString("O'Brien");
    q->ParamByName("DAY")->SetAsDateTime(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    q->ParamByName("X")->SetAsFloat(1);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_THROW(q->ParamByName("Missing"), EDatabaseError);

    // Changing the text keeps the values of parameters of the same name.
    q->SQL().SetText("SELECT ID FROM T WHERE NAME = :NAME");
    // A new text closes the query, so it has to be opened again before the rows are read. The name
    // set earlier still applies and finds the second row without being set anew.
    EXPECT_FALSE(q->Active());
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 2);

    auto literal = Query("SELECT ID, ':00' AS T FROM T WHERE NAME = 'a:b'");
    literal->SetParamCheck(false);
    literal->Open();
    EXPECT_EQ(literal->ParamCount(), 0);
    EXPECT_EQ(literal->RecordCount(), 1);
    EXPECT_EQ(literal->FieldByName("T")->AsString(), QStringLiteral(":00"));

    // A cleared parameter is bound as NULL, so the condition holds for both rows and the count is
    // 2.
    auto nulls = Query("SELECT count(*) FROM T WHERE :P IS NULL");
    nulls->ParamByName("P")->Clear();
    nulls->Open();
    EXPECT_EQ(nulls->Fields(0)->AsInteger(), 2);
}

TEST_F(DbTest, FieldTypesFromDeclaredColumnTypes) {
    Exec(KindsTable);
    auto q = Open("SELECT * FROM K ORDER BY ID");
    // What a field should report for the filled row. Size is the declared length for the VARCHAR
    // column and 0 for the others; PIC is checked apart because it is compared as bytes.
    struct TCase {
        const char* Name;
        TFieldType Type;
        int Size;
        const char* Text;
    } cases[] = {
        {"ID", ftInteger, 0, "1"},          {"NAME", ftString, 20, "张三"},
        {"NOTE", ftMemo, 0, "n"},           {"QTY", ftInteger, 0, "3"},
        {"PRICE", ftFloat, 0, "12.5"},      {"AMOUNT", ftCurrency, 0, "1234.5"},
        {"BILL_DATE", ftDate, 0, "2009-09-01"}, {"STAMP", ftDateTime, 0, "2009-09-01 08:30:00"},
        {"PAID", ftBoolean, 0, "True"},
    };
    ASSERT_EQ(q->FieldCount(), 10);
    for (const TCase& c : cases) {
        TField* f = q->FieldByName(c.Name);
        EXPECT_EQ(f->DataType(), c.Type) << c.Name;
        EXPECT_EQ(f->Size(), c.Size) << c.Name;
        EXPECT_EQ(f->AsString(), QString::fromUtf8(c.Text)) << c.Name;
    }
    // Fields counts from zero, and a lookup by name ignores case and returns the same field
    // object, not a copy.
    EXPECT_EQ(q->Fields(1), q->FieldByName("name"));
    EXPECT_EQ(q->FieldByName("PIC")->DataType(), ftBlob);
    EXPECT_EQ(q->FieldByName("PIC")->AsBytes(), QByteArray("\x01\x02", 2));
    EXPECT_EQ(q->FieldByName("BILL_DATE")->AsDateTime(), QDateTime(QDate(2009, 9, 1), QTime(0, 0)));
    EXPECT_EQ(q->FieldByName("STAMP")->AsDateTime(), QDateTime(QDate(2009, 9, 1), QTime(8, 30)));
    EXPECT_TRUE(q->FieldByName("PAID")->AsBoolean());
    EXPECT_EQ(q->FieldByName("QTY")->Value(), Variant(3));
    EXPECT_EQ(q->FieldByName("AMOUNT")->AsFloat(), 1234.5);
    // The display text carries the currency sign, grouping and two decimals, while AsString gives
    // the bare 1234.5.
    EXPECT_EQ(q->FieldByName("AMOUNT")->DisplayText(), QString::fromUtf8("￥1,234.50"));
    EXPECT_EQ(q->FieldByName("ID")->Origin(), QStringLiteral("K.ID"));

    q->Next();  // the row of nulls
    EXPECT_EQ(q->RecNo(), 2);
    // A null reads as an empty string or zero through the typed getters, so only IsNull and a null
    // Value tell it from a stored empty or zero.
    for (const char* name : {"NAME", "QTY", "PRICE", "BILL_DATE", "PAID"}) {
        TField* f = q->FieldByName(name);
        EXPECT_TRUE(f->IsNull()) << name;
        EXPECT_EQ(f->AsString(), QString()) << name;
        EXPECT_EQ(f->AsFloat(), 0) << name;
        EXPECT_TRUE(f->Value().IsNull()) << name;
    }
    EXPECT_FALSE(q->FieldByName("PAID")->AsBoolean());
    EXPECT_FALSE(q->FieldByName("BILL_DATE")->AsDateTime().isValid());
    // FindField answers an unknown name with a null pointer; FieldByName throws, so its result can
    // be used without a check.
    EXPECT_EQ(q->FindField("NOPE"), nullptr);
    try {
        q->FieldByName("NOPE");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'NOPE' not found"));
    }
}

TEST_F(DbTest, ExpressionColumnsTakeTheTypeOfTheirValues) {
    Exec("CREATE TABLE T (A INTEGER, B REAL, C VARCHAR(5)); INSERT INTO T VALUES (1, 1.5, 'xy'), (2, 2, 'abcd')");
    // Computed columns have no declared type, so the type follows the value: 1.5 + 2 gives the
    // float 3.5, count an integer. The second C is the sixth column, index 5.
    auto q = Open("SELECT count(*) AS N, sum(B) AS S, upper(C) AS U, max(NULL) AS E, C, C FROM T");
    EXPECT_EQ(q->FieldByName("N")->DataType(), ftInteger);
    EXPECT_EQ(q->FieldByName("S")->DataType(), ftFloat);
    EXPECT_EQ(q->FieldByName("S")->AsFloat(), 3.5);
    EXPECT_EQ(q->FieldByName("U")->DataType(), ftString);
    EXPECT_EQ(q->FieldByName("E")->AsFloat(), 0);
    EXPECT_EQ(q->Fields(5)->FieldName(), QStringLiteral("C_1"));  // a repeated column name
    // An aggregate without GROUP BY returns one row even when no record qualifies; the result is
    // therefore not empty, but its sum is null.
    auto empty = Open("SELECT sum(B) AS S FROM T WHERE A > 5");
    EXPECT_FALSE(empty->IsEmpty());
    EXPECT_TRUE(empty->Fields(0)->IsNull());
}

TEST_F(DbTest, ExecSqlRunsEveryStatementAndCountsRows) {
    // The three statements share the one parameter V, giving rows 7 and 8. RowsAffected adds up
    // both inserts, and the later update doubles the rows to 14 and 16.
    auto q = Query("CREATE TABLE T (A INTEGER);\nINSERT INTO T VALUES (:V);\nINSERT INTO T VALUES (:V + 1);");
    q->ParamByName("V")->SetAsInteger(7);
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 2);
    auto u = Query("UPDATE T SET A = A * 2 WHERE A > :MIN");
    u->ParamByName("MIN")->SetAsInteger(0);
    u->ExecSQL();
    EXPECT_EQ(u->RowsAffected(), 2);
    EXPECT_EQ(Value("SELECT group_concat(A) FROM T"), QStringLiteral("14,16"));
    // ExecSQL is refused while a result is open, and a text of blanks cannot be opened.
    auto open = Open("SELECT * FROM T");
    EXPECT_THROW(open->ExecSQL(), EDatabaseError);
    auto empty = Query("  ");
    EXPECT_THROW(empty->Open(), EDatabaseError);
}

TEST_F(DbTest, NavigationOverABufferedResult) {
    Exec("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1), (2), (3)");
    auto q = Open("SELECT A FROM T ORDER BY A");
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());
    QStringList seen;
    for (q->First(); !q->Eof(); q->Next())
        seen << q->Fields(0)->AsString();
    EXPECT_EQ(seen, QStringList({"1", "2", "3"}));
    // Running off the end sets Eof but leaves the cursor on the last record, so RecNo is 3 and not
    // 4, and Prior goes to record 2.
    EXPECT_EQ(q->RecNo(), 3);
    q->Prior();
    EXPECT_EQ(q->Fields(0)->AsInteger(), 2);
    // MoveBy returns the distance really moved: from record 2 only one step back is possible, so
    // -5 yields -1 and sets Bof.
    EXPECT_EQ(q->MoveBy(-5), -1);
    EXPECT_TRUE(q->Bof());
    q->Last();
    EXPECT_TRUE(q->Eof());
    q->SetRecNo(2);
    EXPECT_EQ(q->Fields(0)->AsInteger(), 2);

    auto none = Open("SELECT A FROM T WHERE A > 9");
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_TRUE(none->Bof() && none->Eof());
    EXPECT_EQ(none->RecNo(), 0);
    EXPECT_TRUE(none->Fields(0)->IsNull());
    q->Close();
    EXPECT_EQ(q->FieldCount(), 0);  // the fields made at open go with the close
}

// Rows are written straight into the record buffer: values of every size come back exactly, also
// texts and bytes that outgrow the room left in a block of the buffer or a block itself.
TEST_F(DbTest, FetchedValuesOfEverySizeComeBackExactly) {
    Exec("CREATE TABLE T (ID INTEGER, NOTE TEXT, PIC BLOB, QTY REAL, EMPTY TEXT)");
    // Each fifth character is a Chinese one, three bytes in UTF-8, so the byte length differs from
    // the character count: size 5 takes 7 bytes. Starting from the row number makes neighbouring
    // rows differ.
    const auto text = [](int row, int size) {
        QString s;
        for (int i = 0; i < size; ++i) s += i % 5 == 4 ? QChar(0x4E00 + (row + i) % 100) : QChar('a' + (row + i) % 26);
        return s;
    };
    // The pattern runs through zero bytes too, so a value cut at a terminator would not compare
    // equal.
    const auto bytes = [](int row, int size) {
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i) b[i] = static_cast<char>((row * 7 + i) % 256);
        return b;
    };
    // Empty and very short values, lengths either side of 4, 8 and 16, two large ones, then a
    // short one straight after the largest. With the 300 added below there are 313 rows.
    std::vector<int> sizes = {0, 1, 3, 4, 7, 8, 9, 16, 17, 100, 70000, 300000, 5};
    for (int i = 0; i < 300; ++i) sizes.push_back(1000 + i);  // many rows across the buffer's blocks
    {
        // One transaction around the inserts spares a commit for each row.
        TKVTransaction tx(*Db);
        Sqlite::TStatement insert(Db->Handle(), "INSERT INTO T VALUES (?1, ?2, ?3, ?4, NULL)");
        for (size_t row = 0; row < sizes.size(); ++row) {
            const int size = sizes[row];
            insert.Bind(1, TCellValue::OfInt(static_cast<qint64>(row)).View());
            insert.Bind(2, TCellValue::OfText(text(static_cast<int>(row), size)).View());
            insert.Bind(3, TCellValue::OfBytes(bytes(static_cast<int>(row), size)).View());
            // A quarter is exact in binary floating point, so the value read back can be compared
            // for equality.
            insert.Bind(4, TCellValue::OfFloat(size + 0.25).View());
            insert.Step();
            // SQLite takes new bindings only once a stepped statement has been reset.
            insert.Reset();
        }
        tx.Commit();
    }
    auto q = Open("SELECT * FROM T ORDER BY ID");
    ASSERT_EQ(q->RecordCount(), static_cast<int>(sizes.size()));
    for (size_t row = 0; row < sizes.size(); ++row, q->Next()) {
        const int size = sizes[row];
        ASSERT_EQ(q->Fields(0)->AsInteger(), static_cast<qint64>(row));
        ASSERT_EQ(q->Fields(1)->AsString(), text(static_cast<int>(row), size)) << size;
        ASSERT_EQ(q->Fields(2)->AsBytes(), bytes(static_cast<int>(row), size)) << size;
        ASSERT_EQ(q->Fields(3)->AsFloat(), size + 0.25);
        ASSERT_TRUE(q->Fields(4)->IsNull());
    }
}
