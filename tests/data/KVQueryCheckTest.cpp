// Validation at save: field checks, uniqueness with one regeneration of a generated number,
// ask-to-continue, existence checks that fill fields, and compared values that stay literals.
#include <functional>

#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "KVQueryTestFixture.h"
#include "StatementCacheUnit.h"

namespace {

// The query and the test share one Checks array. Entries added, changed or cleared after
// SetCheckData therefore take effect at a later save without being handed over again.
class KVQueryCheckTest : public KVQueryTest {
protected:
    void SetUp() override {
        KVQueryTest::SetUp();
        Query = MakeBillQuery();
        Checks = std::make_shared<TCheckDataArray>();
        Query->SetCheckData(Checks);
    }
    // A uniqueness check of KV_BILL_TABLE on one field.
    TCheckData& AddUniqueCheck(const QString& field, const QString& kind, const QString& message) {
        TCheckData check;
        check.SqlPrefix = "SELECT BILL_ID FROM KV_BILL_TABLE WHERE ";
        // The pair names the query's field first and the table's column second, with the kind of
        // value last. Here both names are the same; the existence check below compares CODE with
        // LINE_ID.
        check.Pairs[0] = {field, field, {}, {}, kind};
        check.TriggerField = field;
        check.Message = message;
        check.IsDuplicateCheck = true;
        Checks->push_back(check);
        // Refers to the entry inside the array, so callers can set further members in the same
        // statement. It ends with the entry, for instance at Checks->clear().
        return Checks->back();
    }
    // Leaves the query in dsInsert: nothing reaches the table until SaveRecord.
    void Append(const QString& id) {
        Query->AppendRecord();
        Query->FieldByName("BILL_ID")->SetAsString(id);
    }
    // Bills numbered 1 and 2, new bills numbered one above the largest, the number unique.
    void OpenWithNumberedOrders() {
        // With 1 and 2 stored, the first appended record receives 3. The uniqueness check on the
        // same field then decides at save whether that number is still free.
        AddBill("B1", "甲", "", 1);
        AddBill("B2", "乙", "", 2);
        AddUniqueCheck("ORDER_ID", "N", "序号重复");
        auto items = std::make_shared<TInsertDataArray>(1);
        (*items)[0].FieldName = "ORDER_ID";
        (*items)[0].Caption = "序号";
        (*items)[0].Kind = "C";
        Query->SetInsertData(items);
        Query->OpenQuery();
    }
    // Returns the count as text, so callers compare with "1" rather than 1. Without a condition it
    // counts the whole table.
    QString Rows(const QString& where = QStringLiteral("1=1")) {
        return Value(QStringLiteral("SELECT COUNT(*) FROM KV_BILL_TABLE WHERE ") + where);
    }

    TKVQuery* Query = nullptr;
    TCheckDataArrayRef Checks;
};

TEST_F(KVQueryCheckTest, FieldChecksStopAtTheFirstFailure) {
    // This edit is tied to no field. It shows that a required entry can be met by the text of its
    // control while the field itself is empty.
    TTestEdit* unbound = new TTestEdit(&Window, "Edit_client");
    auto fields = std::make_shared<TFieldsDataArray>(3);
    (*fields)[0] = Field("CLIENT_NAME", "客户名称");
    (*fields)[0].Required = true;
    (*fields)[1] = Field("CODE", "编码", "N");
    (*fields)[2] = Field("EDIT_DATE", "修改日期", "D");
    Query->SetFieldsData(fields);
    Query->OpenQuery();

    struct Case {
        const char* client;
        const char* unboundText;
        const char* code;
        const char* date;
        const char* message;  // '' when the record is stored
        const char* storedDate;
    };
    // Row two passes because the edit holds a text although the field is empty. " 12.5 " passes as
    // a number despite its spaces, "12a" does not. "2009-9-1" is accepted and stored as
    // 2009-09-01, while month 13 is refused. Empty CODE and EDIT_DATE values pass, since only
    // CLIENT_NAME is required.
    const Case cases[] = {
        {"", "", "1", "", "客户名称必须有一个值", ""},
        {"", "甲", "1", "", "", ""},
        {"甲", "", "12a", "", "编码是错误的数据", ""},
        {"甲", "", " 12.5 ", "2009-9-1", "", "2009-09-01"},
        {"甲", "", "", "2009-13-01", "修改日期是错误的数据", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The boxes of the previous case would otherwise be counted again in the comparison below.
        Boxes.Clear();
        (*fields)[0].Control = *c.unboundText ? unbound : nullptr;
        // Runs in every case, so a text left by an earlier one cannot satisfy the required check.
        unbound->setText(c.unboundText);
        const QString id = QStringLiteral("B%1").arg(++n);
        Append(id);
        Query->FieldByName("CLIENT_NAME")->SetAsString(c.client);
        Query->FieldByName("CODE")->SetAsString(c.code);
        Query->FieldByName("EDIT_DATE")->SetAsString(c.date);
        if (*c.message) {
            EXPECT_THROW(Query->SaveRecord(), EAbort) << c.message;
            EXPECT_EQ(Boxes.Texts(), std::vector<QString>{c.message});
            // A refused save keeps the record open with its values so that the user can correct
            // it. The test therefore has to cancel it before the next append.
            EXPECT_EQ(Query->State(), dsInsert);
            Query->CancelRecord();
        } else {
            Query->SaveRecord();
            EXPECT_TRUE(Boxes.Shown.empty()) << id.toStdString();
            // Reads the table rather than the field, to prove that the normalised date was really
            // written.
            EXPECT_EQ(Value("SELECT EDIT_DATE FROM KV_BILL_TABLE WHERE BILL_ID = '" + id + "'"), c.storedDate);
        }
    }
}

// The data type of an entry is read whatever its case and spaces; an entry without a check
// leaves its field alone.
TEST_F(KVQueryCheckTest, FieldTypesAreReadWhateverTheirCase) {
    auto fields = std::make_shared<TFieldsDataArray>(2);
    Query->SetFieldsData(fields);
    Query->OpenQuery();
    // Pairs a data type, in varying spelling, with the message it must lead to.
    struct Case {
        const char* type;
        const char* message;  // '' when the record is stored as written
    };
    const Case cases[] = {
        {"N", "编码是错误的数据"}, {" n ", "编码是错误的数据"}, {"d", "修改日期是错误的数据"},
        {" D", "修改日期是错误的数据"}, {"C", ""}, {"", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Decides which of the two entries gets the type under test; the other gets "C", which
        // checks nothing. The type is trimmed and upper-cased here so that " D" also lands on the
        // date field.
        const bool date = QString::fromLatin1(c.type).trimmed().toUpper() == "D";
        (*fields)[0] = Field("CODE", "编码", date ? "C" : c.type);
        (*fields)[1] = Field("EDIT_DATE", "修改日期", date ? c.type : "C");
        Boxes.Clear();
        const QString id = QStringLiteral("T%1").arg(++n);
        Append(id);
        // Both fields hold bad values in every case. A refusal can thus only come from the entry
        // whose type is being tested, and its message tells which one that was.
        Query->FieldByName("CODE")->SetAsString("12a");
        Query->FieldByName("EDIT_DATE")->SetAsString("2009-13-01");
        if (*c.message) {
            EXPECT_THROW(Query->SaveRecord(), EAbort) << c.type;
            EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QString::fromUtf8(c.message)}) << c.type;
            Query->CancelRecord();
            continue;
        }
        Query->SaveRecord();
        EXPECT_TRUE(Boxes.Shown.empty()) << c.type;
        // Without a check the date is not normalised either: 2009-13-01 is stored just as it was
        // entered.
        EXPECT_EQ(Value("SELECT CODE || ' ' || EDIT_DATE FROM KV_BILL_TABLE WHERE BILL_ID = '" + id + "'"),
                  QStringLiteral("12a 2009-13-01"))
            << c.type;
    }
}

TEST_F(KVQueryCheckTest, GeneratedNumberTakenMeanwhileIsGeneratedAnewOnce) {
    OpenWithNumberedOrders();

    Append("B3");
    // The number is assigned at append, as the largest stored one plus one: 2 + 1 = 3.
    EXPECT_EQ(Query->FieldByName("ORDER_ID")->AsString(), "3");
    AddBill("B9", "丙", "", 3);  // another window saved number 3 meanwhile
    // The check finds 3 taken by B9. As the number was generated and not touched since, the save
    // silently takes the next one, 3 + 1 = 4, and stores the record.
    Query->SaveRecord();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(Query->Succeeded);
    EXPECT_EQ(Value("SELECT ORDER_ID FROM KV_BILL_TABLE WHERE BILL_ID = 'B3'"), "4");
}

// A taken number the user typed is the user's to change: the check's message, nothing replaced.
TEST_F(KVQueryCheckTest, OnlyANumberTheComponentGeneratedIsGeneratedAnew) {
    OpenWithNumberedOrders();

    // Each start function brings the query into the state in which a user could type a number;
    // state is what must remain after the refusal.
    struct Case {
        const char* what;
        std::function<void()> start;
        TDataSetState state;
    };
    const Case cases[] = {
        {"record stored with its generated number",
         [&] {
             // Saving ends the number's status as freshly generated. Once B3 is stored, even its
             // own generated 3 is treated like any other value when the record is edited.
             Append("B3");
             Query->SaveRecord();
             Query->EditRecord();
         },
         dsEdit},
        {"edited record",
         [&] {
             // An ASSERT inside a lambda leaves only the lambda, so after a failure here the loop
             // body would still go on.
             ASSERT_TRUE(Locate(Query, "BILL_ID", "B2"));
             Query->EditRecord();
         },
         dsEdit},
        {"new record whose number was typed over", [&] { Append("B3"); }, dsInsert},
    };
    for (const Case& c : cases) {
        Boxes.Clear();
        c.start();
        // Number 1 belongs to B1 in all three cases. In the last one it overwrites a generated
        // number, after which the number counts as typed.
        Query->FieldByName("ORDER_ID")->SetAsInteger(1);
        EXPECT_THROW(Query->SaveRecord(), EAbort) << c.what;
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"序号重复"}) << c.what;
        EXPECT_EQ(Query->State(), c.state) << c.what;
        // The typed 1 must still be in the field: replacing it silently would store a number the
        // user never saw.
        EXPECT_EQ(Query->FieldByName("ORDER_ID")->AsString(), "1") << c.what;
        Query->CancelRecord();
    }
    // Only B1 holds number 1, so none of the three refused saves wrote anything.
    EXPECT_EQ(Rows("ORDER_ID = 1"), "1");
}

// A list window's check array outlives the editor that named its controls.
TEST_F(KVQueryCheckTest, ARefusalWhoseEditorWasFreedShowsItsMessage) {
    AddBill("B1", "甲");
    auto* editor = new TTestEdit(&Window, "Edit_id");
    // The same editor serves the uniqueness check and the required field, so both refusal paths
    // have to cope with its loss.
    AddUniqueCheck("BILL_ID", "C", "单据编号重复").Control = editor;
    auto fields = std::make_shared<TFieldsDataArray>(1, Field("CLIENT_NAME", "客户名称"));
    (*fields)[0].Required = true;
    (*fields)[0].Control = editor;
    Query->SetFieldsData(fields);
    // Deleting the widget clears both Control members by themselves, as the next two lines show. A
    // plain pointer would dangle, and a refusal would use it when moving the focus.
    delete editor;
    EXPECT_FALSE(Checks->front().Control);
    EXPECT_FALSE(fields->front().Control);
    Query->OpenQuery();

    // B2 is a free number but the client name is empty, so the first refusal comes from the field
    // check.
    Append("B2");
    EXPECT_THROW(Query->SaveRecord(), EAbort);
    Query->FieldByName("CLIENT_NAME")->SetAsString("乙");
    // With the name filled in, the taken B1 makes the uniqueness check refuse. The boxes are not
    // cleared in between, so both messages are expected, in this order.
    Query->FieldByName("BILL_ID")->SetAsString("B1");
    EXPECT_THROW(Query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"客户名称必须有一个值", "单据编号重复"}));
    EXPECT_EQ(Query->State(), dsInsert);
}

TEST_F(KVQueryCheckTest, UniquenessRunsOnNewRecordsAndChangedFieldsOnly) {
    AddBill("B1", "甲", "", 1);
    // Stored before any check exists, so B1 and B2 share number 1 from the start.
    AddBill("B2", "乙", "", 1);  // an old duplicate
    AddBill("B3", "丙", "", 2);
    AddUniqueCheck("ORDER_ID", "N", "序号重复");
    Query->OpenQuery();

    ASSERT_TRUE(Locate(Query, "BILL_ID", "B1"));
    Query->EditRecord();
    // Only the name changes. Were ORDER_ID checked as well, the old duplicate would block every
    // later edit of B1.
    Query->FieldByName("CLIENT_NAME")->SetAsString("丁");
    Query->SaveRecord();
    EXPECT_TRUE(Boxes.Shown.empty());

    ASSERT_TRUE(Locate(Query, "BILL_ID", "B3"));
    Query->EditRecord();
    // Changing B3 from 2 to 1 makes the field subject to the check, which finds the bills already
    // holding 1.
    Query->FieldByName("ORDER_ID")->SetAsInteger(1);
    EXPECT_THROW(Query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"序号重复"});
    EXPECT_EQ(Query->State(), dsEdit);
    Query->CancelRecord();

    Boxes.Clear();
    Append("B4");
    // The cancelled edit left B3 with 2, so a new record with 2 clashes. New records are checked
    // without any comparison with a former value.
    Query->FieldByName("ORDER_ID")->SetAsInteger(2);
    EXPECT_THROW(Query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"序号重复"});
}

TEST_F(KVQueryCheckTest, AskToContinueStoresOnYesAndKeepsEditingOnNo) {
    AddBill("B1", "甲");
    // Turns the refusal into a question: a duplicate is then allowed if the user agrees.
    AddUniqueCheck("CLIENT_NAME", "C", "客户重复,是否继续").AskToContinue = true;
    Query->OpenQuery();
    Append("B2");
    Query->FieldByName("CLIENT_NAME")->SetAsString("甲");

    // A no acts like a plain refusal: EAbort, with the record still in dsInsert and its values
    // kept.
    Boxes.Answers = {false};
    EXPECT_THROW(Query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"客户重复,是否继续 ?"});
    EXPECT_EQ(Query->State(), dsInsert);

    // The same record is saved again without entering anything anew. The question is asked a
    // second time, and the yes lets the duplicate through, so two bills carry the name.
    Boxes.Answers = {true};
    Query->SaveRecord();
    EXPECT_TRUE(Query->Succeeded);
    EXPECT_EQ(Rows("CLIENT_NAME = '甲'"), "2");
}

TEST_F(KVQueryCheckTest, ExistenceCheckFillsFieldsAndSkipsEmptyValues) {
    Exec("INSERT INTO KV_LINE_TABLE VALUES ('P1', '', '桶装水', '在售')");
    // IsDuplicateCheck is not set here, which reverses the meaning: the check fails when no row is
    // found.
    TCheckData check;
    check.SqlPrefix = "SELECT PRODUCT, STATUS FROM KV_LINE_TABLE WHERE ";
    check.Pairs[0] = {"CODE", "LINE_ID", {}, {}, "C"};
    check.TriggerField = "CODE";
    check.Message = "产品编号不存在";
    // Filled by position from the selected columns: PRODUCT goes to CLIENT_NAME and STATUS to
    // STATUS. Both lists must keep the same order.
    check.FillFields = "CLIENT_NAME, STATUS";
    // Without this, a bill with no code would be looked up by an empty value and refused.
    check.SkipIfEmpty = true;
    Checks->push_back(check);
    Query->OpenQuery();

    Append("B1");
    Query->SaveRecord();  // no code: not checked
    EXPECT_TRUE(Boxes.Shown.empty());

    Append("B2");
    Query->FieldByName("CODE")->SetAsString("P9");
    EXPECT_THROW(Query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"产品编号不存在"});

    // The refused record is still open, so correcting the code is enough. P1 exists, and its
    // product and status are copied into the bill before it is written.
    Query->FieldByName("CODE")->SetAsString("P1");
    Query->SaveRecord();
    EXPECT_EQ(Value("SELECT CLIENT_NAME || '/' || STATUS FROM KV_BILL_TABLE WHERE BILL_ID = 'B2'"), "桶装水/在售");

    // A statement the database refuses stops the save with the database message.
    Boxes.Clear();
    (*Checks)[0].SqlPrefix = "SELECT PRODUCT FROM NO_SUCH_TABLE WHERE ";
    Append("B3");
    Query->FieldByName("CODE")->SetAsString("P1");
    // The general database sentence appears instead of the check's own message, because a failed
    // statement says nothing about whether the product exists.
    EXPECT_THROW(Query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据库操作过程发生错误"});
    EXPECT_EQ(Query->State(), dsInsert);
}

TEST_F(KVQueryCheckTest, ComparedValuesCannotChangeTheStatement) {
    AddBill("B1", "O'Brien");
    AddBill("B2", "乙");
    // Gives both bills the code 7, so that the second check has something to find.
    Exec("UPDATE KV_BILL_TABLE SET CODE = '7'");
    AddUniqueCheck("CLIENT_NAME", "C", "客户重复");
    AddUniqueCheck("CODE", "N", "编码重复");
    Query->OpenQuery();

    struct Case {
        const char* client;
        const char* code;
        const char* message;
    };
    // Quotes and SQL words must be compared as plain data. If "x' OR 'a'='a" or "1 OR 1=1" became
    // part of the condition, it would match every row and the save would be refused; instead both
    // are stored. O'Brien is still found despite its quote, and code 7 is caught by the second
    // check after the first has passed.
    const Case cases[] = {
        {"O'Brien", "1", "客户重复"},
        {"x' OR 'a'='a", "1", ""},
        {"丙", "7", "编码重复"},
        {"丁", "1 OR 1=1", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        Boxes.Clear();
        Append(QStringLiteral("N%1").arg(++n));
        Query->FieldByName("CLIENT_NAME")->SetAsString(c.client);
        Query->FieldByName("CODE")->SetAsString(c.code);
        if (*c.message) {
            EXPECT_THROW(Query->SaveRecord(), EAbort) << c.client;
            EXPECT_EQ(Boxes.Texts(), std::vector<QString>{c.message}) << c.client;
            Query->CancelRecord();
        } else {
            Query->SaveRecord();
            EXPECT_TRUE(Boxes.Shown.empty()) << c.client;
        }
    }
}

}  // namespace

namespace {

// The checks and the write of a new record bind their values: a value finds what the literal of
// its kind found, and from the second record on no statement is prepared again.
TEST_F(KVQueryCheckTest, BoundValuesFindWhatTheirLiteralsFoundAndStayPrepared) {
    Exec("INSERT INTO KV_BILL_TABLE (BILL_ID, ORDER_ID, CODE, AMOUNT, BILL_DATE) VALUES ('B1', 12, '7', 12.5, "
         "'2024-05-06')");
    // One compared value per case; clash tells whether it must find the stored bill B1.
    struct Case {
        const char* field;
        const char* kind;
        const char* value;
        bool clash;
    };
    // Numbers match by value, so "12.50" finds the amount 12.5. CODE holds text, so " 7 " finds
    // '7' once its spaces are gone, but "7.0" does not. Dates are normalised before comparing:
    // "2024/5/6" finds 2024-05-06.
    const Case cases[] = {
        {"ORDER_ID", "N", "12", true},        {"ORDER_ID", "N", "13", false},  {"AMOUNT", "N", "12.50", true},
        {"CODE", "N", " 7 ", true},           {"CODE", "N", "7.0", false},     {"CODE", "C", "7", true},
        {"CODE", "C", "", false},             {"BILL_DATE", "D", "2024/5/6", true},
        {"BILL_DATE", "D", "2024-05-07", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Leaves just the check for the field at hand, so a clash in another field cannot produce
        // the box.
        Checks->clear();
        AddUniqueCheck(c.field, c.kind, "重复");
        Query->CloseQuery();
        Query->OpenQuery();
        Boxes.Clear();
        Append(QStringLiteral("N%1").arg(++n));
        Query->FieldByName(c.field)->SetAsString(c.value);
        if (c.clash) {
            EXPECT_THROW(Query->SaveRecord(), EAbort) << c.field << " " << c.value;
            Query->CancelRecord();
        } else {
            Query->SaveRecord();
        }
        // Counts the boxes in both branches: one for a clash, none for a stored record.
        EXPECT_EQ(Boxes.Texts().size(), c.clash ? 1u : 0u) << c.field << " " << c.value;
    }

    Checks->clear();
    AddUniqueCheck("BILL_ID", "C", "重复");
    AddUniqueCheck("ORDER_ID", "N", "重复");
    // A reference, so Prepared() gives the current count at each call.
    const Sqlite::TStatementCache& statements = DM->MainDatabase->Statements();
    int prepared = 0;
    for (int i = 100; i < 105; ++i) {
        // Read after K100 has been saved and before K101 starts. The first save may prepare the
        // two checks and the insert; the remaining four must reuse them and leave the count
        // unchanged.
        if (i == 101)
            prepared = statements.Prepared();
        Append(QStringLiteral("K%1").arg(i));
        Query->FieldByName("ORDER_ID")->SetAsInteger(i);
        Query->SaveRecord();
    }
    EXPECT_EQ(statements.Prepared(), prepared);
    // Confirms that all five records were stored, so the steady count does not come from saves
    // that were refused.
    EXPECT_EQ(Rows("BILL_ID LIKE 'K%'"), "5");
}

}  // namespace
