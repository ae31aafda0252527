// Record operations of the query component: the status lock, saves written through to the table by
// key, deletes, verification, and the one-use flags.
#include <functional>

#include "DatabaseUnit.h"
#include "KVQueryTestFixture.h"

namespace {

// Runs record operations of the query component against real tables and compares what the
// component reports with what the database holds. A test usually stores rows, opens a query, sets
// one-use flags, performs an edit, append, delete or verification, and then checks the state,
// Succeeded, the recorded message boxes and the table. Flags must be set before the operation they
// are meant for, since the operation that uses them clears them. Some failures end in an exception
// and others return with Succeeded false, so the tests pin down which way each one goes.
const QString Audited = QStringLiteral("已审核");
const QString Open = QStringLiteral("未审核");

// The helpers read through separate statements and not through the query under test, so a change
// that exists just in the query's cache does not show up in their results.
class KVQueryLifecycleTest : public KVQueryTest {
protected:
    // Returns the count as text, which is why callers compare it with quoted numbers.
    QString Rows(const QString& where = QStringLiteral("1=1")) {
        return Value(QStringLiteral("SELECT COUNT(*) FROM KV_BILL_TABLE WHERE ") + where);
    }
    // Both placeholders are filled in one call, so a percent sign in the id is not treated as
    // another placeholder.
    QString Column(const QString& column, const QString& id) {
        return Value(QStringLiteral("SELECT %1 FROM KV_BILL_TABLE WHERE BILL_ID = %2").arg(column, QuotedStr(id)));
    }
    // Sets up one stamp, which writes the given name into EDIT_NAME when an edit begins.
    void EditStamps(TKVQuery* query, const QString& name) {
        Stamps = std::make_shared<TEditDataArray>();
        Stamps->push_back({QStringLiteral("EDIT_NAME"), QStringLiteral("修改人"), name});
        query->SetEditData(Stamps);
    }
    // Kept in the fixture so a test can alter the stamp's value after handing the array over.
    TEditDataArrayRef Stamps;
};

TEST_F(KVQueryLifecycleTest, StatusLockRefusesWithItsSixMessages) {
    AddBill("B1", "甲", Audited);
    AddBill("B2", "乙", Open);
    // The line's own status is the editable one, so a refusal on the detail query can come from
    // its master alone.
    Exec("INSERT INTO KV_LINE_TABLE VALUES ('L1', 'B1', '桶装水', '未审核')");
    TKVQuery* master = MakeBillQuery();
    master->ActiveStatus = true;
    master->SetStatusEditValue(Open);
    TKVQuery* detail = MakeLineQuery();
    detail->ActiveStatus = true;
    detail->SetStatusEditValue(Open);
    detail->QyMaster = master;
    master->OpenQuery();
    detail->OpenQuery();
    // The detail lock looks at the master's current row, so the master has to stand on the audited
    // bill.
    ASSERT_TRUE(Locate(master, "BILL_ID", "B1"));

    struct Case {
        const char* what;
        TKVQuery* query;
        std::function<void(TKVQuery*)> operation;
        QString message;
    };
    const auto edit = [](TKVQuery* q) { q->EditRecord(); };
    const auto append = [](TKVQuery* q) { q->AppendRecord(); };
    const auto remove = [](TKVQuery* q) { q->DeleteRecord(); };
    // The texts are compared exactly, including the spaces around the closing quotation mark,
    // which differ from one message to another.
    const Case cases[] = {
        {"edit, own status", master, edit, QStringLiteral("状态为： “ ") + Audited + " ”  " + "的记录不能编辑"},
        {"edit, master's status", detail, edit,
         QStringLiteral("主档纪录状态为： “ ") + Audited + " ”" + "的记录不能编辑"},
        {"insert, master's status", detail, append,
         QStringLiteral("主档纪录状态为： “ ") + Audited + " ”" + "的从档不能增加新记录"},
        {"delete, own status", master, remove, QStringLiteral("状态为： “ ") + Audited + " ”  " + " 的记录不能删除"},
        {"delete, master's status", detail, remove,
         QStringLiteral("主档纪录状态为： “ ") + Audited + " ”  " + " 的记录不能删除"},
    };
    for (const Case& c : cases) {
        Boxes.Clear();
        EXPECT_THROW(c.operation(c.query), EAbort) << c.what;
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{c.message}) << c.what;
        EXPECT_EQ(c.query->State(), dsBrowse) << c.what;
    }

    // A detail row cannot be added while the master has no rows.
    master->CloseQuery();
    // The master is reopened with an empty result while the detail stays open, which gives the
    // sixth message: no master row to add a line to.
    master->SQL().SetText("SELECT * FROM KV_BILL_TABLE WHERE BILL_ID = 'none'");
    master->OpenQuery();
    Boxes.Clear();
    EXPECT_THROW(detail->AppendRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"主数据库页面没有数据纪录，从数据页面不能有新的纪录"});
    EXPECT_EQ(detail->State(), dsBrowse);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_LINE_TABLE"), "1");
}

// An empty status passes although it differs from the editable value, and InternalChange lets an
// audited row through. The save that ends the change clears InternalChange, so the next edit is
// checked again.
TEST_F(KVQueryLifecycleTest, StatusLockPassesEmptyStatusesAndProgramDrivenChanges) {
    AddBill("B1", "甲", "");
    AddBill("B2", "乙", Audited);
    TKVQuery* query = MakeBillQuery();
    query->ActiveStatus = true;
    query->SetStatusEditValue(Open);
    query->OpenQuery();

    ASSERT_TRUE(Locate(query, "BILL_ID", "B1"));
    query->EditRecord();
    EXPECT_EQ(query->State(), dsEdit);
    query->CancelRecord();

    ASSERT_TRUE(Locate(query, "BILL_ID", "B2"));
    query->InternalChange = true;
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("丙");
    query->SaveRecord();
    EXPECT_TRUE(query->Succeeded);
    EXPECT_FALSE(query->InternalChange);
    EXPECT_EQ(Column("CLIENT_NAME", "B2"), "丙");
    EXPECT_TRUE(Boxes.Shown.empty());
}

// The row breaks two rules a user's save would meet: its status is not the editable one and its
// required client name is empty. Verification is expected to get past both without a message and
// to end in browse state.
TEST_F(KVQueryLifecycleTest, VerifyRecordStoresStatusAndStampsWithoutChecks) {
    AddBill("B1", "", Open);
    TKVQuery* query = MakeBillQuery();
    query->ActiveStatus = true;
    query->SetStatusEditValue(QStringLiteral("未处理"));  // the user could not edit this row
    auto fields = std::make_shared<TFieldsDataArray>(1);
    (*fields)[0] = Field("CLIENT_NAME", "客户名称");
    (*fields)[0].Required = true;
    query->SetFieldsData(fields);
    EditStamps(query, "王五");
    TFakeDataSource source;
    query->KVDS = &source;
    query->UserName = "李四";
    query->WorkDate = "2024-05-06";
    query->OpenQuery();

    query->VerifyRecord(Audited);

    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(query->Succeeded);
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_FALSE(query->InternalChange);
    EXPECT_TRUE(source.Following);
    EXPECT_EQ(Column("STATUS", "B1"), Audited);
    // The verifier and date come from UserName and WorkDate, while the editor's name comes from
    // the stamp array, so the two names differ on purpose.
    EXPECT_EQ(Column("VERIFY_NAME", "B1"), "李四");
    EXPECT_EQ(Column("VERIFY_DATE", "B1"), "2024-05-06");
    EXPECT_EQ(Column("EDIT_NAME", "B1"), "王五");
}

TEST_F(KVQueryLifecycleTest, SavingARowDeletedMeanwhileKeepsEditingOrAppendsWhenPending) {
    AddBill("B1", "甲");
    TKVQuery* query = MakeBillQuery();
    query->OpenQuery();
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("乙");
    // Deletes the row behind the open edit, so the save finds nothing under its key.
    Exec("DELETE FROM KV_BILL_TABLE");

    // Returns without throwing: the message is shown and the typed values stay in the record,
    // still in edit state.
    query->SaveRecord();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"该记录已被其它用户删除或在其它窗口被删除"});
    EXPECT_EQ(query->State(), dsEdit);
    EXPECT_FALSE(query->Succeeded);
    EXPECT_EQ(Rows(), "0");

    Boxes.Clear();
    // The same save now inserts the record instead of looking for a stored row, and a successful
    // insert clears the flag.
    query->PendingInsert = true;
    query->SaveRecord();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(query->Succeeded);
    EXPECT_FALSE(query->PendingInsert);
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_EQ(Column("CLIENT_NAME", "B1"), "乙");
}

TEST_F(KVQueryLifecycleTest, NewBillHeaderStaysLocalUntilItsFirstRealSave) {
    TKVQuery* query = MakeBillQuery();
    query->OpenQuery();
    query->HeaderPreSave = true;
    query->InternalChange = true;
    query->AppendRecord();
    query->FieldByName("BILL_ID")->SetAsString("B9");
    // LocalOnly keeps this save out of the table, and PendingInsert outlives it to record that the
    // row has yet to be inserted.
    query->LocalOnly = true;
    query->PendingInsert = true;
    query->SaveRecord();
    EXPECT_TRUE(query->Succeeded);
    EXPECT_EQ(Rows(), "0");

    query->NotEdit = true;
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("甲");
    // The record is in edit state and has no row in the table, so an update by key would find
    // nothing. The pending flag turns this save into the insert of B9.
    query->SaveRecord();
    EXPECT_TRUE(query->Succeeded);
    EXPECT_EQ(Column("CLIENT_NAME", "B9"), "甲");
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(KVQueryLifecycleTest, NoDeleteConfirmAndNotEditLastOneOperation) {
    AddBill("B1", "甲");
    AddBill("B2", "乙");
    TKVQuery* query = MakeBillQuery();
    EditStamps(query, "王五");
    query->OpenQuery();

    // Suppresses the editor's stamp for one edit. EditRecord clears the flag at once, so the
    // second edit writes 王五.
    query->NotEdit = true;
    query->EditRecord();
    EXPECT_FALSE(query->NotEdit);
    EXPECT_EQ(query->FieldByName("EDIT_NAME")->AsString(), "");
    query->SaveRecord();
    query->EditRecord();
    EXPECT_EQ(query->FieldByName("EDIT_NAME")->AsString(), "王五");
    query->CancelRecord();

    // Skips the question for one delete; the next one asks again.
    query->NoDeleteConfirm = true;
    query->DeleteRecord();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(query->Succeeded);
    EXPECT_FALSE(query->NoDeleteConfirm);
    EXPECT_EQ(Rows(), "1");

    // Queues a refusal as the answer to the question. The delete then ends in EAbort with the row
    // still stored.
    Boxes.Answers = {false};
    EXPECT_THROW(query->DeleteRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"请确认是否删除 ?"});
    EXPECT_FALSE(query->Succeeded);
    EXPECT_EQ(Rows(), "1");
}

TEST_F(KVQueryLifecycleTest, KeyValueWithQuotesChangesOnlyItsOwnRow) {
    // Put between quotes unescaped, this key would turn the condition into BILL_ID = 'X' OR
    // 'a'='a', which matches every row. An update would then rename all three bills, so the test
    // counts the rows that received 丁.
    const QString tricky = QStringLiteral("X' OR 'a'='a");
    AddBill(tricky, "甲");
    AddBill("A'B", "乙");
    AddBill("C", "丙");
    TKVQuery* query = MakeBillQuery();
    query->OpenQuery();

    ASSERT_TRUE(Locate(query, "BILL_ID", tricky));
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("丁");
    query->SaveRecord();
    EXPECT_TRUE(query->Succeeded);
    EXPECT_EQ(Rows("CLIENT_NAME = '丁'"), "1");
    EXPECT_EQ(Column("CLIENT_NAME", tricky), "丁");

    ASSERT_TRUE(Locate(query, "BILL_ID", "A'B"));
    query->NoDeleteConfirm = true;
    query->DeleteRecord();
    // Three bills less the one whose key contains a quote.
    EXPECT_EQ(Rows(), "2");
    EXPECT_EQ(Column("CLIENT_NAME", "C"), "丙");
    EXPECT_EQ(Column("CLIENT_NAME", tricky), "丁");
}

// The insert must not fall back to updating the stored row of the same key. The record stays in
// insert state, so the user can still correct the key, and the stored client name is unchanged.
TEST_F(KVQueryLifecycleTest, NewRecordWithAStoredKeyIsRefusedNotWrittenOver) {
    AddBill("B1", "甲");
    TKVQuery* query = MakeBillQuery();
    query->OpenQuery();
    query->AppendRecord();
    query->FieldByName("BILL_ID")->SetAsString("B1");
    query->FieldByName("CLIENT_NAME")->SetAsString("乙");
    query->SaveRecord();
    EXPECT_FALSE(query->Succeeded);
    EXPECT_EQ(query->State(), dsInsert);
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("数据库主键重复"));
    EXPECT_EQ(Column("CLIENT_NAME", "B1"), "甲");
    EXPECT_EQ(Rows(), "1");
}

TEST_F(KVQueryLifecycleTest, WindowHandlersRunOnceBehindTheComponentsOwn) {
    AddBill("B1", "甲");
    TKVQuery* query = MakeBillQuery();
    int posts = 0, scrolls = 0, inserts = 0;
    // The handler captures these by reference, so flipping them changes its behaviour without
    // assigning it again.
    bool refuse = false, fail = false;
    query->BeforePost = [&](TDataSet*) {
        ++posts;
        if (refuse) {
            ShowWarning("不能保存");
            Abort();
        }
        if (fail) throw EDatabaseError("locked");
    };
    query->AfterScroll = [&](TDataSet*) { ++scrolls; };
    query->BeforeInsert = [&](TDataSet*) { ++inserts; };
    query->OpenQuery();
    // Opening moves to the first row and fires the scroll handler once.
    EXPECT_EQ(scrolls, 1);

    query->AppendRecord();
    EXPECT_EQ(inserts, 1);
    query->FieldByName("BILL_ID")->SetAsString("B2");
    query->SaveRecord();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(Rows(), "2");

    // A refusal of the window's handler ends the save with its own message alone.
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("乙");
    refuse = true;
    // An abort raised by the handler passes through to the caller, and no general save error is
    // added to the handler's warning.
    EXPECT_THROW(query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"不能保存"});
    EXPECT_EQ(query->State(), dsEdit);
    EXPECT_EQ(Column("CLIENT_NAME", "B2"), "");

    // Any other error of the window's handler is a failed save: reported, the record kept editable.
    Boxes.Clear();
    refuse = false;
    fail = true;
    // Set to show that a failed save clears this flag too; otherwise the next edit would slip past
    // the status lock.
    query->InternalChange = true;
    // Unlike the abort above, the database error does not reach the caller: it becomes a message
    // and Succeeded turns false.
    query->SaveRecord();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据保存过程发生错误"});
    EXPECT_FALSE(query->Succeeded);
    EXPECT_FALSE(query->InternalChange);
    EXPECT_EQ(query->State(), dsEdit);
    EXPECT_EQ(Column("CLIENT_NAME", "B2"), "");
}

TEST_F(KVQueryLifecycleTest, WithoutAKeyTheSaveAppliesTheCachedUpdates) {
    AddBill("B1", "甲");
    TKVQuery* query = MakeBillQuery();
    // The statement has no condition, so it changes every row of the table. That is one row for
    // the first save and two for the second, which is what makes the second fail.
    query->UpdateObject()->ModifySQL().SetText("update KV_BILL_TABLE set CLIENT_NAME = :CLIENT_NAME");
    EditStamps(query, "王五");
    int errors = 0;
    query->OnUpdateError = [&](TDataSet*, EDatabaseError&, TUpdateKind, TUpdateAction&) { ++errors; };
    query->OpenQuery();
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("乙");
    query->SaveRecord();
    EXPECT_TRUE(query->Succeeded);
    EXPECT_EQ(Column("CLIENT_NAME", "B1"), "乙");

    // The statement now changes two rows: the apply fails and the record is back in edit state
    // without new stamps.
    AddBill("B2", "丙");
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("丁");
    (*Stamps)[0].Value = "赵六";
    // On this path the database error itself reaches the caller, where a write by key would turn
    // it into a message.
    EXPECT_THROW(query->SaveRecord(), EDatabaseError);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(query->State(), dsEdit);
    EXPECT_EQ(query->FieldByName("EDIT_NAME")->AsString(), "王五");
    // The statement had touched this row too, so the old name shows that the update was undone.
    EXPECT_EQ(Column("CLIENT_NAME", "B2"), "丙");
}

TEST_F(KVQueryLifecycleTest, FailedWriteThroughReportsAndKeepsTheRecord) {
    TKVQuery* query = MakeBillQuery();
    // The unknown column makes the database reject the insert, which stands for a failure during
    // the write itself. The new record stays in insert state with nothing stored.
    query->UpdateObject()->InsertSQL().SetText("insert into KV_BILL_TABLE (NO_SUCH_COLUMN) values (:BILL_ID)");
    query->OpenQuery();
    query->AppendRecord();
    query->FieldByName("BILL_ID")->SetAsString("B1");
    query->SaveRecord();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据保存过程发生错误"});
    EXPECT_FALSE(query->Succeeded);
    EXPECT_EQ(query->State(), dsInsert);
    EXPECT_EQ(Rows(), "0");
}

// A table without a unique key: a save keyed on the wrong row would overwrite that row.
TEST_F(KVQueryLifecycleTest, EveryPathIntoEditKeysTheSaveOnItsOwnRecord) {
    Exec("CREATE TABLE KV_NOTE_TABLE (NOTE_ID VARCHAR(10), TEXT VARCHAR(20))");
    Exec("INSERT INTO KV_NOTE_TABLE VALUES ('N1', '一'), ('N2', '二')");
    TKVQuery* query = MakeQuery("KV_NOTE_TABLE", "NOTE_ID", {"NOTE_ID", "TEXT"});
    query->OpenQuery();
    // Joins the texts of all rows with this id, so a save that left two rows under one key would
    // show both texts.
    const auto text = [&](const char* id) {
        return Value(QStringLiteral("SELECT GROUP_CONCAT(TEXT) FROM KV_NOTE_TABLE WHERE NOTE_ID = '%1'").arg(id));
    };

    ASSERT_TRUE(Locate(query, "NOTE_ID", "N1"));
    query->EditRecord();
    query->FieldByName("TEXT")->SetAsString("甲");
    query->SaveRecord();
    ASSERT_TRUE(Locate(query, "NOTE_ID", "N2"));
    // Starts the edit without EditRecord, which could leave the key of the previous edit in place.
    // A save using N1 would then overwrite the first note with the second one's values.
    query->Edit();  // as a data-aware control starts an edit
    query->FieldByName("TEXT")->SetAsString("乙");
    query->SaveRecord();

    EXPECT_TRUE(query->Succeeded);
    EXPECT_EQ(text("N1"), "甲");
    EXPECT_EQ(text("N2"), "乙");
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(KVQueryLifecycleTest, NewRecordWithAnEmptyKeyIsRefusedBeforeAnythingIsWritten) {
    TKVQuery* query = MakeBillQuery();
    // The caption given here appears at the start of the refusal message.
    auto fields = std::make_shared<TFieldsDataArray>(1, Field("BILL_ID", "单据编号"));
    query->SetFieldsData(fields);
    query->OpenQuery();
    query->AppendRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("甲");
    // An empty key ends in EAbort, whereas a duplicate key returns with Succeeded false. Both
    // leave the record in insert state.
    EXPECT_THROW(query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"单据编号必须有一个值"});
    EXPECT_EQ(query->State(), dsInsert);
    EXPECT_FALSE(query->Succeeded);
    EXPECT_EQ(Rows(), "0");

    // a key typed afterwards saves the record once
    query->FieldByName("BILL_ID")->SetAsString("B1");
    query->SaveRecord();
    EXPECT_TRUE(query->Succeeded);
    // Exactly one row shows that the refused attempt left nothing behind to be inserted along with
    // the corrected record.
    EXPECT_EQ(Rows(), "1");

    // a key emptied in an edit is refused as well
    query->EditRecord();
    // The row is still stored under B1, so the refusal must come before any write that would blank
    // its key.
    query->FieldByName("BILL_ID")->SetAsString("");
    Boxes.Clear();
    EXPECT_THROW(query->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"单据编号必须有一个值"});
    EXPECT_EQ(Column("CLIENT_NAME", "B1"), "甲");
}

TEST_F(KVQueryLifecycleTest, WriteThroughsSettleTheCacheAndARolledBackRecordIsReadAgain) {
    AddBill("B1", "甲", Open);
    TKVQuery* query = MakeBillQuery();
    query->OpenQuery();
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("乙");
    query->SaveRecord();
    // The row was written directly, so its cached change has to be marked as done; left pending, a
    // later apply would write it a second time.
    EXPECT_FALSE(query->UpdatesPending());
    query->AppendRecord();
    query->FieldByName("BILL_ID")->SetAsString("B2");
    query->SaveRecord();
    EXPECT_FALSE(query->UpdatesPending());

    // an approval encloses the verification in its own transaction and rolls it back
    ASSERT_TRUE(Locate(query, "BILL_ID", "B1"));
    query->UserName = "李四";
    {
        // The verification runs inside this outer transaction, so its own success is not final
        // until the outer one commits.
        TKVTransaction approval(MainDatabaseName);
        query->VerifyRecord(Audited);
        // The query already shows the new status. Rolling back changes the database but not the
        // values held in memory.
        EXPECT_EQ(query->FieldByName("STATUS")->AsString(), Audited);
        approval.Rollback();
    }
    EXPECT_EQ(Column("STATUS", "B1"), Open);
    // Reads the current row from the table again, which removes the status and verifier that were
    // rolled back. The client name stays 乙 because that save was completed before the transaction
    // began.
    EXPECT_TRUE(query->RefreshRecord());
    EXPECT_EQ(query->FieldByName("BILL_ID")->AsString(), "B1");
    EXPECT_EQ(query->FieldByName("STATUS")->AsString(), Open);
    EXPECT_EQ(query->FieldByName("VERIFY_NAME")->AsString(), "");
    EXPECT_EQ(query->FieldByName("CLIENT_NAME")->AsString(), "乙");
    EXPECT_FALSE(query->UpdatesPending());
    EXPECT_EQ(query->RecordCount(), 2);

    // the record saved again is keyed on what it holds now
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("丙");
    query->SaveRecord();
    EXPECT_EQ(Column("CLIENT_NAME", "B1"), "丙");

    Exec("DELETE FROM KV_BILL_TABLE WHERE BILL_ID = 'B2'");
    ASSERT_TRUE(Locate(query, "BILL_ID", "B2"));
    // With its row gone there is nothing to read: the call returns false and the query stays on
    // the record it had.
    EXPECT_FALSE(query->RefreshRecord());
    EXPECT_EQ(query->FieldByName("BILL_ID")->AsString(), "B2");
}

// A window encloses a save in its own transaction and rolls it back: the kept record comes back as
// it was before the save, whether the save had stored it, and a second save or a cancel then acts
// as on the record never saved.
TEST_F(KVQueryLifecycleTest, ASaveRolledBackByItsCallerIsPutBackAsBefore) {
    // The starting points differ in what a second save has to do: update under the old key, update
    // while changing the key, insert a new record, or insert one that is in edit state.
    enum TStart { EditStored, EditStoredKey, Insert, EditPending };
    // The record as the save finds it: a stored one edited (its key too), a new one, or a new one
    // kept locally as a pending insert and edited again.
    const auto begin = [](TKVQuery* query, TStart start) {
        if (start == EditStored || start == EditStoredKey) {
            query->EditRecord();
            if (start == EditStoredKey) query->FieldByName("BILL_ID")->SetAsString("B7");
            return;
        }
        query->AppendRecord();
        query->FieldByName("BILL_ID")->SetAsString("B9");
        if (start == EditPending) {
            query->LocalOnly = true;
            query->PendingInsert = true;
            query->SaveRecord();
            // The flag applies to the one edit that follows.
            query->NotEdit = true;
            query->EditRecord();
        }
    };
    for (TStart start : {EditStored, EditStoredKey, Insert, EditPending}) {
        Exec("DELETE FROM KV_BILL_TABLE");
        AddBill("B1", "甲");
        AddBill("B2", "乙");
        TKVQuery* query = MakeBillQuery();
        query->OpenQuery();
        // The edit cases work on the current row, and the later checks expect that row to be B1.
        ASSERT_TRUE(Locate(query, "BILL_ID", "B1"));
        begin(query, start);
        query->FieldByName("CLIENT_NAME")->SetAsString("丙");
        // Taken after the last field change and before the save, because the save replaces the
        // state, key and pending flag that have to come back.
        const TKVKeptRecord kept = query->KeepRecord();
        {
            TKVTransaction caller(MainDatabaseName);
            query->SaveRecord();
            ASSERT_TRUE(query->Succeeded) << start;
            // Takes the stored row back while the query still believes it was saved; RestoreRecord
            // closes that gap.
            caller.Rollback();
        }
        query->RestoreRecord(kept);
        EXPECT_EQ(query->State(), start == Insert ? dsInsert : dsEdit) << start;
        EXPECT_EQ(query->FieldByName("CLIENT_NAME")->AsString(), "丙") << start;
        // A successful save clears the pending flag. Were it not put back, the second save of the
        // local record would look for a row that does not exist.
        EXPECT_EQ(query->PendingInsert, start == EditPending) << start;
        EXPECT_EQ(Rows(), "2") << start;
        // The rollback has returned the table to its two original rows, so B1 still carries its
        // first name.
        EXPECT_EQ(Column("CLIENT_NAME", "B1"), "甲") << start;

        query->SaveRecord();
        ASSERT_TRUE(query->Succeeded) << start;
        // With the key edited, the second save has to find the row under B1 although the field
        // holds B7. The row is renamed and the count stays 2; the two inserts of B9 raise it to 3.
        const QString id = start == EditStoredKey ? "B7" : (start == EditStored ? "B1" : "B9");
        EXPECT_EQ(Column("CLIENT_NAME", id), "丙") << start;
        EXPECT_EQ(Rows(), start == EditStored || start == EditStoredKey ? "2" : "3") << start;
        EXPECT_FALSE(query->UpdatesPending()) << start;
        // The next round empties the table and begins with a new query, so no cached rows carry
        // over.
        delete query;
    }

    // A cancel after the put-back drops only the edit: the stored values show again, a new record goes.
    for (TStart start : {EditStored, Insert, EditPending}) {
        Exec("DELETE FROM KV_BILL_TABLE");
        // One stored row this time, so the count after the cancel tells whether the new record
        // went away.
        AddBill("B1", "甲");
        TKVQuery* query = MakeBillQuery();
        query->OpenQuery();
        begin(query, start);
        query->FieldByName("CLIENT_NAME")->SetAsString("丙");
        const TKVKeptRecord kept = query->KeepRecord();
        {
            TKVTransaction caller(MainDatabaseName);
            query->SaveRecord();
            caller.Rollback();
        }
        query->RestoreRecord(kept);
        query->CancelRecord();
        // Cancelling an insert removes B9 and leaves B1. A record already kept locally loses just
        // its latest edit, so B1 and B9 both remain.
        EXPECT_EQ(query->RecordCount(), start == EditPending ? 2 : 1) << start;
        if (start == EditStored) {
            EXPECT_EQ(query->FieldByName("CLIENT_NAME")->AsString(), "甲");
        }
        EXPECT_EQ(query->UpdatesPending(), start == EditPending) << "only the pending insert stays cached";
        delete query;
    }
}

// A write that should change one row and changes none (here a trigger swallows it) has failed.
TEST_F(KVQueryLifecycleTest, WritesThatChangeNoRowAreReportedAsFailed) {
    AddBill("B1", "甲");
    AddBill("B2", "乙");
    // RAISE(IGNORE) abandons the change to the row without an error, so the statement succeeds and
    // reports no changed row. The affected count is the one sign that the write failed.
    Exec(
        "CREATE TRIGGER KEEP_B1 BEFORE UPDATE ON KV_BILL_TABLE WHEN OLD.BILL_ID = 'B1' BEGIN SELECT RAISE(IGNORE); "
        "END");
    Exec(
        "CREATE TRIGGER KEEP_B2 BEFORE DELETE ON KV_BILL_TABLE WHEN OLD.BILL_ID = 'B2' BEGIN SELECT RAISE(IGNORE); "
        "END");
    TKVQuery* query = MakeBillQuery();
    query->OpenQuery();

    ASSERT_TRUE(Locate(query, "BILL_ID", "B1"));
    query->EditRecord();
    query->FieldByName("CLIENT_NAME")->SetAsString("丙");
    query->SaveRecord();
    // The save returns normally and the record stays in edit state, so the typed name is not lost.
    EXPECT_FALSE(query->Succeeded);
    EXPECT_EQ(query->State(), dsEdit);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据保存过程发生错误"});
    query->CancelRecord();

    Boxes.Clear();
    ASSERT_TRUE(Locate(query, "BILL_ID", "B2"));
    query->NoDeleteConfirm = true;
    // A failed delete throws, unlike the failed save above, so code after the call does not run as
    // if the row were gone.
    EXPECT_THROW(query->DeleteRecord(), EAbort);
    EXPECT_FALSE(query->Succeeded);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据删除过程发生错误"});
    EXPECT_EQ(query->RecordCount(), 2);
    // The row is back in view and is still the current one.
    EXPECT_EQ(query->FieldByName("BILL_ID")->AsString(), "B2");
    EXPECT_EQ(Rows(), "2");

    // a record that exists only locally has no row to find
    query->LocalOnly = true;
    query->AppendRecord();
    query->FieldByName("BILL_ID")->SetAsString("B9");
    // Marks the record as having no stored row, so deleting it may find nothing in the table and
    // still succeed.
    query->PendingInsert = true;
    query->SaveRecord();
    query->NoDeleteConfirm = true;
    query->DeleteRecord();
    EXPECT_TRUE(query->Succeeded);
    EXPECT_EQ(query->RecordCount(), 2);
}

TEST_F(KVQueryLifecycleTest, DatabaseErrorsOfOpenAndDeleteShowTheirMessage) {
    AddBill("B1", "甲");
    TKVQuery* query = MakeBillQuery();
    int scrolls = 0;
    query->AfterScroll = [&](TDataSet*) { ++scrolls; };
    // The open fails in the database: the query stays closed and the scroll handler does not run.
    query->SQL().SetText("SELECT * FROM NO_SUCH_TABLE");
    EXPECT_THROW(query->OpenQuery(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据库操作过程发生错误"});
    EXPECT_FALSE(query->GetActive());
    EXPECT_EQ(scrolls, 0);

    Boxes.Clear();
    query->SQL().SetText("SELECT * FROM KV_BILL_TABLE");
    query->OpenQuery();
    EXPECT_EQ(scrolls, 1);
    // Takes the table away after the rows were read, so the delete fails at the database although
    // the query still shows the row.
    Exec("ALTER TABLE KV_BILL_TABLE RENAME TO KV_BILL_OLD");
    query->NoDeleteConfirm = true;
    EXPECT_THROW(query->DeleteRecord(), EAbort);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据删除过程发生错误"});
    EXPECT_FALSE(query->Succeeded);
    // the row the table still holds stays in view
    EXPECT_EQ(query->RecordCount(), 1);
    EXPECT_EQ(query->FieldByName("BILL_ID")->AsString(), "B1");
    // A delete left in the cache would remove the row with a later apply, after the user had been
    // told that it failed.
    EXPECT_FALSE(query->UpdatesPending());
}

TEST_F(KVQueryLifecycleTest, LocalChangesStayCachedAndAKeyedCancelDropsThem) {
    AddBill("B1", "甲", Audited);
    TKVQuery* query = MakeBillQuery();
    query->ActiveStatus = true;
    query->SetStatusEditValue(Open);
    query->OpenQuery();

    // Set before the append and still in force at the save, which keeps B2 in the cache and then
    // clears the flag.
    query->LocalOnly = true;
    query->AppendRecord();
    query->FieldByName("BILL_ID")->SetAsString("B2");
    query->SaveRecord();
    EXPECT_FALSE(query->LocalOnly);
    EXPECT_EQ(query->RecordCount(), 2);
    EXPECT_EQ(Rows(), "1");

    // A local delete passes the own-status lock and leaves the table alone.
    ASSERT_TRUE(Locate(query, "BILL_ID", "B1"));
    // B1 is audited, so an ordinary delete would be refused by the status lock. The flag has to be
    // set again because the previous save used it up.
    query->LocalOnly = true;
    query->NoDeleteConfirm = true;
    query->DeleteRecord();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(query->RecordCount(), 1);
    EXPECT_EQ(Rows(), "1");

    // With this flag the cancel discards the earlier cached changes as well as the new record.
    query->KeyedWrite = true;
    query->AppendRecord();
    query->LocalOnly = true;
    query->CancelRecord();
    // The count is 1 before and after, but for a different row: earlier B2 alone was visible, now
    // the local delete of B1 and the local append of B2 are both undone.
    EXPECT_EQ(query->RecordCount(), 1);
    ASSERT_TRUE(Locate(query, "BILL_ID", "B1"));
    EXPECT_FALSE(Locate(query, "BILL_ID", "B2"));
}

}  // namespace

// The handler trims the typed key during the post, so the record is stored as B7. Looking it up
// under the key as typed, with its spaces, would find no row and report a failure for a save that
// worked.
TEST_F(KVQueryLifecycleTest, NewRecordIsReadBackByTheKeyItsBeforePostLeftIt) {
    TKVQuery* query = MakeBillQuery();
    // Changes the dataset that is being posted, so the key is not settled until this handler has
    // returned.
    query->BeforePost = [&](TDataSet* ds) {
        ds->FieldByName("BILL_ID")->SetAsString(ds->FieldByName("BILL_ID")->AsString().trimmed());
    };
    query->OpenQuery();
    query->AppendRecord();
    query->FieldByName("BILL_ID")->SetAsString("  B7 ");
    query->SaveRecord();
    EXPECT_TRUE(query->Succeeded);
    EXPECT_TRUE(Boxes.Texts().empty());
    EXPECT_EQ(Value("SELECT BILL_ID FROM KV_BILL_TABLE"), "B7");
}

// A window may free its master or detail query first: the other forgets it and goes on.
TEST_F(KVQueryLifecycleTest, MasterOrDetailFreedFirstIsForgotten) {
    AddBill("B1", "甲", Audited);
    Exec("INSERT INTO KV_LINE_TABLE VALUES ('L1', 'B1', '桶装水', '')");
    TKVQuery* master = MakeBillQuery();
    TKVQuery* detail = MakeLineQuery();
    master->ActiveStatus = true;
    detail->ActiveStatus = true;
    // The two queries point at each other, so freeing either one has to clear the pointer held by
    // the other.
    master->QyDetail = detail;
    detail->QyMaster = master;
    master->OpenQuery();
    detail->OpenQuery();

    delete master;
    EXPECT_EQ(detail->QyMaster, nullptr);
    // The freed master stood on an audited bill, which would have locked this line. The line's own
    // status is empty and passes.
    detail->EditRecord();  // no master whose status locks it
    detail->FieldByName("PRODUCT")->SetAsString("纯净水");
    detail->SaveRecord();
    EXPECT_EQ(Value("SELECT PRODUCT FROM KV_LINE_TABLE WHERE LINE_ID = 'L1'"), "纯净水");

    TKVQuery* other = MakeBillQuery();
    // Links the detail to a second master in order to test the other direction, where the detail
    // goes first.
    other->QyDetail = detail;
    delete detail;
    EXPECT_EQ(other->QyDetail, nullptr);
    other->OpenQuery();  // closes its detail query first, when it has one
    // Closing and opening again goes through the detail link a second time, which must find it
    // empty.
    other->CloseQuery();
    other->OpenQuery();
    EXPECT_TRUE(other->GetActive());
}
