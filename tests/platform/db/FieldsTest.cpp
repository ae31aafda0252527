/*
 * Checks how fields convert, format, calculate, look up and copy their values, and how a dataset
 * finds and orders its fields. The query tests share the LINE and PRODUCT tables and an unopened
 * query Q; persistent, calculated and lookup fields are added while it is closed, then the test
 * opens it and edits. Most of the copying and naming tests use in-memory datasets instead, where a
 * single appended record serves as the target of many writes. Where two ways of writing must
 * agree, one gives the expected result for the other.
 */
#include <functional>

#include "ConvertUnit.h"
#include "DbFixture.h"
#include "MemDataSetUnit.h"

namespace {
class FieldsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("CREATE TABLE LINE (ID INTEGER PRIMARY KEY, PRODUCT_ID VARCHAR(4), QTY INTEGER, PRICE MONEY, "
             "BILL_DATE DATE, STAMP DATETIME, DONE BOOLEAN, NOTE VARCHAR(10));"
             "INSERT INTO LINE VALUES (1, 'P1', 2, 1.5, '2024-05-01', NULL, 0, 'a'), (2, 'P2', 3, 10, NULL, NULL, 1, 'b');"
             "CREATE TABLE PRODUCT (ID VARCHAR(4), NAME VARCHAR(20));"
             "INSERT INTO PRODUCT VALUES ('P1', '桶装水'), ('P2', '瓶装水'), ('P3', '矿泉水')");
        // Left unopened because fields have to be added before Open; tests open it when their
        // fields are ready.
        Q = Query("SELECT * FROM LINE ORDER BY ID");
        Q->SetCachedUpdates(true);
    }
    void TearDown() override {
        // The query is released before the base class destroys the database it reads from.
        Q.reset();
        DbTest::TearDown();
    }
    // The product name looked up by the line's PRODUCT_ID.
    TField* AddProductName(TDataSet* products) {
        // Reading goes from the line's PRODUCT_ID to the product row with that ID and on to its
        // NAME: P1 gives 桶装水. The products dataset belongs to the caller.
        TField* name = Q->AddField("PRODUCT_NAME", ftString, 20, fkLookup);
        name->SetKeyFields("PRODUCT_ID");
        name->SetLookupDataSet(products);
        name->SetLookupKeyFields("ID");
        name->SetLookupResultField("NAME");
        return name;
    }
    std::unique_ptr<TQuery> Q;
};
}  // namespace

TEST_F(FieldsTest, WritesConvertByFieldType) {
    Q->Open();
    Q->Edit();
    // Numbers are read without their surrounding blanks. An empty text makes a number or date
    // null, but in a string field it stays an empty text that is not null.
    struct TCase {
        const char* Field;
        const char* Text;
        const char* Stored;  // nullptr: null
    } cases[] = {
        {"QTY", " 42 ", "42"},          {"QTY", "", nullptr},
        {"PRICE", "12.50", "12.5"},     {"PRICE", "", nullptr},
        {"BILL_DATE", "2009-9-1", "2009-09-01"}, {"BILL_DATE", "", nullptr},
        {"STAMP", "2009-09-01 8:05", "2009-09-01 08:05:00"},
        {"DONE", "True", "True"},       {"NOTE", "", ""},
    };
    // The writes all go to the same record in one edit, so the last case of a field decides what
    // it holds afterwards; QTY, PRICE and BILL_DATE end up null.
    for (const TCase& c : cases) {
        TField* f = Q->FieldByName(c.Field);
        f->SetAsString(c.Text);
        EXPECT_EQ(f->IsNull(), c.Stored == nullptr) << c.Field << " " << c.Text;
        if (c.Stored) {
            EXPECT_EQ(f->AsString(), QString::fromLatin1(c.Stored)) << c.Field << " " << c.Text;
        }
    }
    struct TBad {
        const char* Field;
        const char* Text;
        const char* Message;
    } bad[] = {
        {"QTY", "12x", "'12x' is not a valid integer value"},
        {"PRICE", "1,2", "'1,2' is not a valid floating point value"},
        {"BILL_DATE", "2009-13-01", "'2009-13-01' is not a valid date"},
        {"STAMP", "yesterday", "'yesterday' is not a valid date and time"},
    };
    // A refused text leaves the cell as it was: PRICE is still null after '1,2', which the stored
    // row confirms at the end.
    for (const TBad& b : bad) {
        try {
            Q->FieldByName(b.Field)->SetAsString(b.Text);
            ADD_FAILURE() << b.Field;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(b.Message));
        }
    }
    // A date field keeps the day only, so 13:00 is lost.
    Q->FieldByName("BILL_DATE")->SetAsDateTime(QDateTime(QDate(2024, 2, 29), QTime(13, 0)));
    EXPECT_EQ(Q->FieldByName("BILL_DATE")->AsString(), QStringLiteral("2024-02-29"));
    // A fractional value is rounded for an integer field, 2.6 to 3, not cut off to 2.
    Q->FieldByName("QTY")->SetValue(Variant(2.6));
    EXPECT_EQ(Q->FieldByName("QTY")->AsInteger(), 3);
    Q->Post();
    Q->ApplyUpdates();  // without an update object: written by key
    // The row is read back as one text: 3, then 2024-02-29, then null, then 1. PRICE goes through
    // typeof because joining a null with || would make the whole text null.
    EXPECT_EQ(Value("SELECT QTY || BILL_DATE || typeof(PRICE) || DONE FROM LINE WHERE ID = 1"),
              QStringLiteral("32024-02-29null1"));
}

TEST_F(FieldsTest, ReadOnlyAndRequiredFields) {
    TField* id = Q->AddField("ID", ftInteger);
    id->SetReadOnly(true);
    TField* note = Q->AddField("NOTE", ftString, 10);
    note->SetRequired(true);
    note->SetDisplayLabel("备注");
    Q->Open();
    Q->Edit();
    try {
        id->SetAsInteger(5);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'ID' cannot be modified"));
    }
    // For a required field an empty text counts as no value, although a string cell holding it is
    // not null.
    note->SetAsString("");
    try {
        Q->Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        // The message names the field by its display label, not by its column name NOTE.
        EXPECT_EQ(e.Message(), QString::fromUtf8("Field '备注' must have a value"));
    }
    // A refused Post leaves the edit open, so the user's input can be corrected or cancelled.
    EXPECT_EQ(Q->State(), dsEdit);
    Q->Cancel();
}

TEST_F(FieldsTest, PersistentFieldsKeepTheirPropertiesAndPosition) {
    TField* qty = Q->AddField("QTY", ftInteger);
    qty->SetDisplayLabel("数量");
    qty->SetDisplayWidth(0);
    qty->SetVisible(false);
    qty->SetTag(7);
    Q->Open();
    EXPECT_EQ(Q->Fields(0), qty);  // persistent fields first, then the other columns
    // LINE has 8 columns; the persistent QTY field stands for its own column and is not created a
    // second time.
    EXPECT_EQ(Q->FieldCount(), 8);
    // Moving NOTE to the front pushes QTY to index 1. NOTE was made by Open and is not persistent,
    // so its position does not survive the reopening below and QTY is first again.
    Q->FieldByName("NOTE")->SetIndex(0);
    EXPECT_EQ(Q->Fields(0)->FieldName(), QStringLiteral("NOTE"));
    EXPECT_EQ(qty->Index(), 1);
    Q->Close();
    Q->Open();
    EXPECT_EQ(Q->FieldByName("qty"), qty);
    EXPECT_EQ(qty->Index(), 0);
    EXPECT_EQ(qty->DisplayLabel(), QString::fromUtf8("数量"));
    // A width of 0 that was set explicitly is kept, not taken as unset; NOTE, which has none set,
    // gets 10 from its column size.
    EXPECT_EQ(qty->DisplayWidth(), 0);
    EXPECT_FALSE(qty->Visible());
    EXPECT_EQ(qty->Tag(), 7);
    EXPECT_EQ(qty->AsInteger(), 2);
    EXPECT_EQ(qty->Alignment(), taRightJustify);
    EXPECT_EQ(Q->FieldByName("NOTE")->Alignment(), taLeftJustify);
    EXPECT_EQ(Q->FieldByName("NOTE")->DisplayWidth(), 10);
    Q->Close();
    TField* missing = Q->AddField("QTY2", ftInteger);  // no such column
    // A persistent field without a column in the result makes Open fail as a whole and leaves the
    // dataset closed.
    EXPECT_THROW(Q->Open(), EDatabaseError);
    EXPECT_FALSE(Q->Active());
    delete missing;  // a field freed by its owner leaves the dataset
    Q->Open();
    EXPECT_EQ(Q->FindField("QTY2"), nullptr);
}

TEST_F(FieldsTest, DisplayFormats) {
    Q->Open();
    TField* price = Q->FieldByName("PRICE");
    // One value has three texts: DisplayText with currency sign and two decimals, Text with the
    // decimals only, AsString with no padding.
    EXPECT_EQ(price->DisplayText(), QString::fromUtf8("￥1.50"));
    EXPECT_EQ(price->Text(), QStringLiteral("1.50"));
    EXPECT_EQ(price->AsString(), QStringLiteral("1.5"));
    price->SetDisplayFormat("0.########");
    EXPECT_EQ(price->DisplayText(), QStringLiteral("1.5"));
    Q->Next();
    // The # places show only digits that are needed, and the decimal point goes when none follow,
    // so 10 has no trailing point.
    EXPECT_EQ(price->DisplayText(), QStringLiteral("10"));
    TField* date = Q->FieldByName("BILL_DATE");
    Q->First();
    date->SetDisplayFormat("yyyy年mm月dd日");
    EXPECT_EQ(date->DisplayText(), QString::fromUtf8("2024年05月01日"));
    struct TCase {
        const char* Picture;
        double Value;
        const char* Text;
    } cases[] = {
        {"0.00", 3.14159, "3.14"}, {"#,##0.00", 1234567.891, "1,234,567.89"}, {"0.########", 12.5, "12.5"},
        {"0.########", 3, "3"},    {"#.##", 0.5, ".5"},                     {"0.00;(0.00)", -2.5, "(2.50)"},
        {"000", 7, "007"},         {"0.00", -0.001, "0.00"},                {"0", -2.5, "-3"},
    };
    // The less obvious cases: #.## drops the zero before the point, the part after a semicolon
    // formats negative values and supplies their sign, -0.001 rounds to zero and loses its minus,
    // and -2.5 rounds away from zero to -3.
    for (const TCase& c : cases)
        EXPECT_EQ(FormatFloat(c.Picture, c.Value), QString::fromLatin1(c.Text)) << c.Picture << " " << c.Value;
    // In these pictures mm is the month and nn the minutes, so 7:08:09 ends the text as 070809.
    EXPECT_EQ(FormatDateTime("yymmddhhnnss", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))), QStringLiteral("240506070809"));
    // Quoted characters are copied literally, which keeps the slashes.
    EXPECT_EQ(FormatDateTime("mm'/'dd'/'yyyy", QDateTime(QDate(2024, 5, 6), QTime())), QStringLiteral("05/06/2024"));
}

TEST_F(FieldsTest, CalculatedFieldsRunOnFetchAndAfterEachWrite) {
    TField* total = Q->AddField("TOTAL", ftFloat, 0, fkCalculated);
    int runs = 0;
    Q->OnCalcFields = [&](TDataSet* ds) {
        ++runs;
        // The handler runs in a state of its own, in which it may write the calculated field
        // although the dataset is only browsing.
        EXPECT_EQ(ds->State(), dsCalcFields);
        ds->FieldByName("TOTAL")->SetAsFloat(ds->FieldByName("QTY")->AsFloat() * ds->FieldByName("PRICE")->AsFloat());
    };
    Q->Open();
    EXPECT_EQ(total->AsFloat(), 3.0);
    EXPECT_EQ(runs, 1);  // the current record only
    Q->Next();
    EXPECT_EQ(total->AsFloat(), 30.0);
    // Another row read for a grid is calculated when first read, without moving the cursor.
    const int previous = Q->SetActiveRecord(0);
    EXPECT_EQ(total->AsFloat(), 3.0);
    Q->SetActiveRecord(previous);
    EXPECT_EQ(Q->RecNo(), 2);
    Q->Edit();
    Q->FieldByName("QTY")->SetAsInteger(4);
    // Writing QTY ran the handler at once, before any Post: 4 * 10 is 40.
    EXPECT_EQ(total->AsFloat(), 40.0);
    total->SetAsFloat(99);  // kept until the next run
    EXPECT_EQ(total->AsFloat(), 99.0);
    // A data write runs the handler again, and its result 4 * 2 replaces the 99 written by hand.
    Q->FieldByName("PRICE")->SetAsFloat(2);
    EXPECT_EQ(total->AsFloat(), 8.0);
    // With automatic calculation off, the new price leaves the total at 8 until Post runs the
    // handler: 4 * 3 is 12.
    Q->SetAutoCalcFields(false);
    Q->FieldByName("PRICE")->SetAsFloat(3);
    EXPECT_EQ(total->AsFloat(), 8.0);
    Q->Post();
    EXPECT_EQ(total->AsFloat(), 12.0);
}

TEST_F(FieldsTest, LookupFieldsReadAndWriteThroughTheirKey) {
    Exec("INSERT INTO PRODUCT VALUES ('P4', '矿泉水')");  // a second product of that name
    auto products = Open("SELECT * FROM PRODUCT");
    TField* name = AddProductName(products.get());
    Q->Open();
    EXPECT_EQ(name->AsString(), QString::fromUtf8("桶装水"));
    Q->Next();
    EXPECT_EQ(name->AsString(), QString::fromUtf8("瓶装水"));
    Q->Edit();
    // Writing a lookup field works backwards: the name is searched among the products and the ID
    // found is written to PRODUCT_ID. P3 and P4 share this name, and the first one wins.
    name->SetAsString("矿泉水");
    EXPECT_EQ(Q->FieldByName("PRODUCT_ID")->AsString(), QStringLiteral("P3"));
    EXPECT_EQ(name->AsString(), QString::fromUtf8("矿泉水"));
    Q->FieldByName("PRODUCT_ID")->SetAsString("P1");
    EXPECT_EQ(name->AsString(), QString::fromUtf8("桶装水"));
    // A name the lookup does not hold keeps the key, and the field shows what the key looks up.
    for (const char* unknown : {"纯净水", "", "桶装水 "}) {
        // The match is exact: the last of these texts differs from the product's name only by a
        // trailing blank and is still unknown.
        name->SetAsString(QString::fromUtf8(unknown));
        EXPECT_EQ(Q->FieldByName("PRODUCT_ID")->AsString(), QStringLiteral("P1")) << unknown;
        EXPECT_EQ(name->AsString(), QString::fromUtf8("桶装水")) << unknown;
    }
    // The name its key already looks up keeps the key, though another key has it too.
    Q->FieldByName("PRODUCT_ID")->SetAsString("P4");
    // Searching from the top would give P3; the key stays P4 because its own product already has
    // this name.
    name->SetAsString("矿泉水");
    EXPECT_EQ(Q->FieldByName("PRODUCT_ID")->AsString(), QStringLiteral("P4"));
    Q->Cancel();
    EXPECT_EQ(products->RecNo(), 1);  // the lookup dataset's cursor does not move
}

// Without a calculation handler the lookups are made again when next read; a calculated value
// written after a data field keeps until the next data write makes the fields again.
TEST_F(FieldsTest, CalculatedValuesFollowTheWritesInOrder) {
    auto products = Open("SELECT * FROM PRODUCT");
    TField* name = AddProductName(products.get());
    TField* mark = Q->AddField("MARK", ftString, 10, fkCalculated);
    Q->Open();
    Q->Edit();
    Q->FieldByName("PRODUCT_ID")->SetAsString("P2");
    mark->SetAsString("x");
    EXPECT_EQ(mark->AsString(), QStringLiteral("x"));
    EXPECT_EQ(name->AsString(), QString::fromUtf8("瓶装水"));
    // The data write makes the calculated fields anew. No handler fills MARK, so its "x" is gone,
    // while the product name is looked up by the new key.
    Q->FieldByName("PRODUCT_ID")->SetAsString("P3");
    EXPECT_EQ(mark->AsString(), QString());
    EXPECT_EQ(name->AsString(), QString::fromUtf8("矿泉水"));
    Q->FieldByName("QTY")->SetAsInteger(5);
    // Writing the name also writes PRODUCT_ID, a data write that would clear MARK, so "y" has to
    // come after it to be kept.
    name->SetAsString("桶装水");
    mark->SetAsString("y");
    EXPECT_EQ(Q->FieldByName("PRODUCT_ID")->AsString(), QStringLiteral("P1"));
    EXPECT_EQ(mark->AsString(), QStringLiteral("y"));
    Q->Post();
    EXPECT_EQ(name->AsString(), QString::fromUtf8("桶装水"));
    EXPECT_EQ(Q->FieldByName("QTY")->AsInteger(), 5);
}

// Among many fields too, a name is found whatever its case, the first of two fields of one name
// wins, and a field renamed or removed is found by its new name only; a lookup or locate follows.
TEST_F(FieldsTest, ManyFieldsAreFoundByNameWhateverTheirCase) {
    TMemDataSet wide;
    for (int i = 0; i < 20; ++i)
        wide.AddField(QStringLiteral("FIELD_%1").arg(i), ftString, 10);
    // Takes index 20 behind FIELD_0 to FIELD_19 and differs from FIELD_3 in case only, so the two
    // compete for one name.
    TField* again = wide.AddField(QStringLiteral("field_3"), ftString, 10);
    wide.CreateDataSet();
    wide.Append();
    wide.FieldByName("FIELD_7")->SetAsString("seven");
    wide.Post();
    for (int round = 0; round < 3; ++round) {  // past the first few lookups as well
        EXPECT_EQ(wide.FindField("field_7"), wide.Fields(7));
        EXPECT_EQ(wide.FindField("Field_3"), wide.Fields(3));
        EXPECT_EQ(wide.FindField("FIELD_20"), nullptr);
        EXPECT_EQ(wide.FindField(QString::fromUtf8("字段")), nullptr);
        EXPECT_TRUE(wide.Locate("FIELD_7", Variant("seven")));
    }
    // Any remembered name lookups must notice the rename: FIELD_7 had already been found in each
    // round above.
    wide.Fields(7)->SetFieldName("NAME");
    EXPECT_EQ(wide.FindField("FIELD_7"), nullptr);
    EXPECT_EQ(wide.FindField("name"), wide.Fields(7));
    EXPECT_TRUE(wide.Locate("NAME", Variant("seven")));
    // FindField answers an unknown name with nullptr, whereas Locate throws.
    EXPECT_THROW(wide.Locate("FIELD_7", Variant("seven")), EDatabaseError);
    wide.Close();
    // With the first of the two equal names gone, the search must reach the second and not return
    // the deleted field.
    delete wide.Fields(3);
    EXPECT_EQ(wide.FindField("FIELD_3"), again);
}

// Assign copies a cell its field's value would keep as it is; every stored kind of value in every
// column type comes out as SetValue of the source's Value makes it (or fails as that does).
TEST_F(FieldsTest, AssignCopiesStoredCellsAsTheirValueWould) {
    Exec("CREATE TABLE ODD (ID INTEGER PRIMARY KEY, N VARCHAR(10), I INTEGER, F MONEY, R FLOAT, M MEMO)");
    // Every literal is written to all five columns, so texts also land in number columns. The CAST
    // entries build their texts from raw bytes.
    const char* values[] = {"NULL", "''", "'abc'", "' 12 '", "12", "-7", "1.5", "2.0", "'桶装水'",
                            "CAST(x'EFBBBF616263' AS TEXT)", "CAST(x'61EFBBBF' AS TEXT)", "CAST(x'FF61' AS TEXT)",
                            "CAST(x'EDA080' AS TEXT)", "CAST(x'C080' AS TEXT)", "CAST(x'F48FBFBF' AS TEXT)",
                            "CAST(x'E4B8' AS TEXT)", "CAST(x'610062' AS TEXT)", "x'0102'"};
    for (const char* v : values)
        Exec(QStringLiteral("INSERT INTO ODD (N, I, F, R, M) VALUES (%1, %1, %1, %1, %1)").arg(QString::fromUtf8(v)));
    // Reading in ID order keeps the rows in step with the values array, which the failure messages
    // index by row.
    const auto from = Open("SELECT N, I, F, R, M FROM ODD ORDER BY ID");
    TMemDataSet byValue, assigned;
    // Both targets get the same fields as the source and one appended record that is never posted;
    // each source row overwrites the one before.
    for (TMemDataSet* d : {&byValue, &assigned}) {
        for (int c = 0; c < from->FieldCount(); ++c)
            d->AddField(from->Fields(c)->FieldName(), from->Fields(c)->DataType(), 40);
        d->CreateDataSet();
        d->Append();
    }
    // Turns a write into a pair: whether it succeeded, and the cell it left. An exception becomes
    // false with a default cell, so two writes that both fail count as agreeing and their cells
    // are not compared.
    const auto outcome = [](TField* target, const std::function<void()>& write) {
        try {
            write();
            return std::make_pair(true, TCellValue::Of(target->Cell()));
        } catch (const std::exception&) {
            return std::make_pair(false, TCellValue());
        }
    };
    for (int row = 0; !from->Eof(); from->Next(), ++row) {
        for (int c = 0; c < from->FieldCount(); ++c) {
            TField* source = from->Fields(c);
            TField* old = byValue.Fields(c);
            TField* fast = assigned.Fields(c);
            // SetValue sets the standard and Assign must match it, each on its own dataset so that
            // neither sees the other's cell.
            const auto expected = outcome(old, [&] { old->SetValue(source->Value()); });
            const auto got = outcome(fast, [&] { fast->Assign(source); });
            EXPECT_EQ(got.first, expected.first) << values[row] << ' ' << source->FieldName().toStdString();
            if (got.first && expected.first) {
                EXPECT_TRUE(SameCell(got.second.View(), expected.second.View()))
                    << values[row] << ' ' << source->FieldName().toStdString();
            }
        }
    }
}

// A date text is stored as the day it reads in "yyyy-MM-dd", a text already in that form as it is;
// no such day is refused.
TEST_F(FieldsTest, DateTextsAreStoredAsTheirDay) {
    TMemDataSet d;
    d.AddField("DAY", ftDate);
    d.CreateDataSet();
    d.Append();
    TField* day = d.FieldByName("DAY");
    // First come texts already in the stored form, including the first and last day of the range
    // and a leap day, then looser spellings of 2024-03-05.
    for (const char* text : {"2024-03-05", "0001-01-01", "9999-12-31", "2024-02-29", "2024-3-5", " 2024-03-05",
                             "2024-03-05 ", "2024/03/05", "24-03-05", "2024-03-05 10:30:00"}) {
        day->SetAsString(text);
        // TryStrToDate gives the expected day. A text it does not take must still be stored, as
        // 2024-03-05, the day that all the looser spellings share.
        const auto expected = TryStrToDate(QString::fromLatin1(text));
        if (expected)
            EXPECT_EQ(day->Cell().Text(), expected->toString(QStringLiteral("yyyy-MM-dd"))) << text;
        else
            EXPECT_EQ(day->Cell().Text(), QStringLiteral("2024-03-05")) << text;
    }
    // These have the length and dashes of a valid text, so checking the shape is not enough: year
    // 0, 29 February outside a leap year, months 13 and 0, day 32 and a letter among the digits.
    for (const char* text : {"0000-01-01", "2023-02-29", "2024-13-01", "2024-00-10", "2024-01-32", "2024-01-0x"})
        EXPECT_THROW(day->SetAsString(text), std::exception) << text;
}

// Assign takes a field's value as SetValue of its Value does, a date from its text.
TEST_F(FieldsTest, AssignTakesTheValueAsSetValueDoes) {
    TMemDataSet from, byValue, assigned;
    for (TMemDataSet* d : {&from, &byValue, &assigned}) {
        d->AddField("DAY", ftDate);
        d->AddField("AT", ftDateTime);
        d->AddField("NOTE", ftString, 20);
        d->CreateDataSet();
        d->Append();
    }
    // The same texts go into DAY and NOTE, so each is tried both as a converted date and as plain
    // text; the last one, empty, makes DAY null.
    const char* days[] = {"2024-05-01", "2024-5-1", "2024/05/01", " 2024-05-01 ", "2024-05-01 10:30:00", ""};
    for (const char* day : days) {
        from.FieldByName("DAY")->SetAsString(day);
        from.FieldByName("AT")->SetAsString("2024-05-01 10:30:00");
        from.FieldByName("NOTE")->SetAsString(day);
        for (const char* name : {"DAY", "AT", "NOTE"}) {
            byValue.FieldByName(name)->SetValue(from.FieldByName(name)->Value());
            assigned.FieldByName(name)->Assign(from.FieldByName(name));
            // The stored cells are compared, not only their texts; the text is printed just to
            // explain a failure.
            EXPECT_TRUE(SameCell(assigned.FieldByName(name)->Cell(), byValue.FieldByName(name)->Cell()))
                << day << ' ' << name << ' ' << assigned.FieldByName(name)->AsString().toStdString();
        }
    }
}
