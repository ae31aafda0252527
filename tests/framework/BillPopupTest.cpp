/*
 * Exercises a popup window that edits a bill header in KV_BILL together with its lines in KV_LINE,
 * and checks what reaches the SQLite database, what stays local and which messages appear. The
 * list form owns the header query and the popup works on that same query as its MasterDataSet,
 * while the popup owns the line query; a scroll in the header query reloads the lines. Keys are
 * passed straight to the popup's handler. Steps, the two RefuseNew flags and the triggers on
 * KV_LINE let a test make a save or a new record fail at a chosen place, after which the stored
 * rows, the dataset states and the typed values are compared with those from before.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "FrameworkFixture.h"
#include "KVAppPopBillFormUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

// Builds the three statements from a column list and a key. For KV_BILL the update becomes "update
// KV_BILL set BILL_ID = :BILL_ID, CLIENT = :CLIENT, STATUS = :STATUS where BILL_ID =
// :OLD_BILL_ID", so a row whose key was retyped is still found by its old key.
void MakeEditable(TKVQuery* query, TUpdateSQL* update, const QString& table, const QString& key,
                  const QStringList& columns) {
    QStringList sets, params;
    for (const QString& c : columns) {
        sets << QStringLiteral("%1 = :%1").arg(c);
        params << ":" + c;
    }
    // The arg overload with several strings replaces all places in one pass, so a percent sign
    // inside an inserted text is not taken for another place.
    update->ModifySQL().SetText(QStringLiteral("update %1 set %2 where %3 = :OLD_%3").arg(table, sets.join(", "), key));
    update->InsertSQL().SetText(
        QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(", "), params.join(", ")));
    update->DeleteSQL().SetText(QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(table, key));
    query->SetDatabaseName(MainDatabaseName);
    // Cached updates hold posted rows in memory until they are applied. This is what lets a new
    // header stand in the list while KV_BILL does not have it yet.
    query->SetCachedUpdates(true);
    query->SetRequestLive(true);
    query->SetUpdateObject(update);
    query->SetTableName(table);
}

// The list window's bill-header query, as a caller hands it in.
class TTestBillList : public TForm {
public:
    TTestBillList() : TForm(nullptr) {
        Query = Add<TKVQuery>(this, "Query");
        MakeEditable(Query, Add<TUpdateSQL>(this, "UpdateSQL1"), "KV_BILL", "BILL_ID", {"BILL_ID", "CLIENT", "STATUS"});
        Query->SQL().SetText("SELECT * FROM KV_BILL ORDER BY BILL_ID");
        Query->SetStatusEditValue("未审核");
        Query->OnNewRecord = [this](TDataSet* ds) {
            // Refuses before Counter moves and before any field is set, so a refused header uses
            // up no number.
            if (RefuseNew) Abort();
            ds->FieldByName("BILL_ID")->SetAsString(QStringLiteral("N%1").arg(++Counter));
            ds->FieldByName("STATUS")->SetAsString("未审核");
        };
    }
    TKVQuery* Query;
    // Number of the last generated key. It is raised before use, so 0 leads to N1, and a cancelled
    // bill does not give its number back. A test that needs a certain key sets it first.
    int Counter = 0;
    bool RefuseNew = false;
};

// A bill window over KV_LINE: a line belongs to its bill by BILL_ID and is found by its product,
// which it needs.
class TTestBillForm : public TKVAppPopBillForm {
public:
    TTestBillForm() : TKVAppPopBillForm(nullptr) {
        Lines = Add<TKVQuery>(this, "QueryDetail");
        MakeEditable(Lines, Add<TUpdateSQL>(this, "UpdateSQL2"), "KV_LINE", "PRODUCT",
                     {"BILL_ID", "PRODUCT", "CREATE_NAME"});
        // BILL_ID is filled in by ReloadLines. PRODUCT is the primary key of the whole table, so
        // two bills cannot hold the same product.
        Lines->SQL().SetText("SELECT * FROM KV_LINE WHERE BILL_ID = :BILL_ID ORDER BY PRODUCT");
        auto fields = std::make_shared<TFieldsDataArray>();
        TFieldsData product;
        product.FieldName = "PRODUCT";
        product.Caption = "产品";
        // Makes a save of a line without a product fail with 产品必须有一个值, which begins with the
        // caption set above.
        product.Required = true;
        fields->push_back(product);
        Lines->SetFieldsData(fields);
        Lines->OnNewRecord = [this](TDataSet* ds) {
            // Throws a database error where the header query uses a silent Abort, so both ways of
            // failing are covered.
            if (RefuseNew) throw EDatabaseError("no new line");
            ds->FieldByName("CREATE_NAME")->SetAsString(CurrentUserName);
        };
        Lines->BeforePost = [this](TDataSet* ds) {
            // The key is copied when the line is posted, not when it is started, so a line follows
            // a header whose BILL_ID was retyped in the meantime.
            ds->FieldByName("BILL_ID")->SetAsString(MasterDataSet->FieldByName("BILL_ID")->AsString());
        };
    }
    // Captions and line query are set before the base FormShow runs. The captions come back in the
    // messages, such as 是否删除该送水单据 ? and 删除单个送水明细.
    void FormShow(TObject* Sender) override {
        BillCaption = "送水单据";
        LineCaption = "送水明细";
        DetailQuery = Lines;
        PrepareQuery(Lines);
        TKVAppPopBillForm::FormShow(Sender);
    }
    void SaveBillSteps() override {
        // Steps is empty in most tests, and calling an empty std::function would throw.
        if (Steps) Steps();
    }
    // Shows the lines of the current bill.
    void ReloadLines() {
        // An open query would go on showing the lines of the bill it was opened with, so it is
        // closed before the parameter changes.
        Lines->CloseQuery();
        Lines->ParamByName("BILL_ID")->SetAsString(MasterDataSet->FieldByName("BILL_ID")->AsString());
        Lines->OpenQuery();
    }
    TKVQuery* Lines;
    std::function<void()> Steps;
    bool RefuseNew = false;
};

}  // namespace

class BillPopup : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Exec("CREATE TABLE KV_BILL (BILL_ID VARCHAR(10) PRIMARY KEY, CLIENT VARCHAR(20), STATUS VARCHAR(10))");
        Exec("CREATE TABLE KV_LINE (BILL_ID VARCHAR(10), PRODUCT VARCHAR(20) PRIMARY KEY, CREATE_NAME VARCHAR(20))");
        Exec("INSERT INTO KV_BILL VALUES ('A1', '老王', '未审核')");
        // The database refuses a line of the product "坏".
        for (const char* verb : {"INSERT", "UPDATE"})
            Exec(QStringLiteral("CREATE TRIGGER REFUSE_%1 BEFORE %1 ON KV_LINE WHEN NEW.PRODUCT = '坏' BEGIN "
                                "SELECT RAISE(ABORT, 'refused'); END")
                     .arg(QString::fromLatin1(verb)));
        List = std::make_unique<TTestBillList>();
        Bill = CreateForm<TTestBillForm>();
        // The popup gets the list's query itself, not a copy, so edits in the popup are visible
        // through List->Query. The popup does not own it.
        Bill->MasterDataSet = List->Query;
        List->Query->AfterScroll = [this](TDataSet*) {
            // The test for Active keeps ReloadLines from reading BILL_ID out of a closed header
            // query.
            if (Bill->MasterDataSet && Bill->MasterDataSet->Active()) Bill->ReloadLines();
        };
        List->Query->OpenQuery();
        Bill->Show();
        // Drops what Main received during the set-up, so a later Take() reports only what the test
        // itself caused.
        Main->Take();
    }
    void TearDown() override {
        // The popup goes first because it still points to the query that List owns.
        Bill->Free();
        List.reset();
        FrameworkTest::TearDown();
    }
    int Count(const QString& table) { return Value("SELECT COUNT(*) FROM " + table).toInt(); }
    // Every stored header and line.
    QString Stored() {
        // Gives bills in order of BILL_ID, a bar, then lines in order of PRODUCT, as in
        // "A1:老王,N1:小李 | N1:桶装水". GROUP_CONCAT over no rows is NULL, which would turn the whole
        // text into NULL, hence the outer IFNULLs; the inner one keeps a bill without a client in
        // the list.
        return Value(
            "SELECT IFNULL((SELECT GROUP_CONCAT(BILL_ID || ':' || IFNULL(CLIENT, ''), ',') FROM (SELECT * FROM KV_BILL "
            "ORDER BY BILL_ID)), '') || ' | ' || IFNULL((SELECT GROUP_CONCAT(BILL_ID || ':' || PRODUCT, ',') FROM "
            "(SELECT * FROM KV_LINE ORDER BY PRODUCT)), '')");
    }
    QString Header(const char* field) { return List->Query->FieldByName(field)->AsString(); }
    QString Line() { return Bill->Lines->FieldByName("PRODUCT")->AsString(); }
    // A new bill started with 新单, or the stored bill A1 with one line put into edit.
    void StartBill(bool newBill) {
        if (newBill)
            Key(VK::F3);
        else
            EditStoredBill();
    }
    // A stored bill A1 with one line, shown and put into edit as 编辑 does.
    void EditStoredBill() {
        Exec("INSERT INTO KV_LINE VALUES ('A1', '矿泉水', NULL)");
        ASSERT_TRUE(List->Query->Locate("BILL_ID", Variant(QStringLiteral("A1"))));
        // The line was inserted behind the query, and locating the bill that is already current
        // need not cause a scroll, so the lines are fetched explicitly.
        Bill->ReloadLines();
        Key(VK::F6);
        ASSERT_EQ(List->Query->State(), dsEdit);
        ASSERT_EQ(Bill->Lines->State(), dsEdit);
    }
    // 增行 while a line is being typed: its button is off then, so the descendants call the handler.
    void AddLine() {
        Guarded(Bill, [&] { Bill->button_addClick(Bill); });
    }
    void Key(WORD key) {
        // A refusal thrown inside the handler does not end the test, which goes on to check what
        // the refusal left behind.
        Guarded(Bill, [&] { Bill->OnKeyDown(Bill, key, 0); });
    }

    std::unique_ptr<TTestBillList> List;
    TTestBillForm* Bill = nullptr;
    // Answers count from 1 in the order of the items shown: 1 deletes the single line, 2 the whole
    // bill. With no answer queued the choice is closed and nothing is deleted.
    TQueuedChoices Choices;
};

TEST_F(BillPopup, NewBillLinesAndSaveWriteHeaderAndEachLineOnce) {
    Key(VK::F3);
    EXPECT_TRUE(Bill->NewBillPending);
    // A new header counts as a row in edit, not in insert. That it has not been written yet shows
    // in PendingInsert and NewBillPending, not in this state.
    EXPECT_EQ(List->Query->State(), dsEdit);
    EXPECT_EQ(Bill->Lines->State(), dsInsert);
    EXPECT_EQ(Count("KV_BILL"), 1) << "the new header stays local until saved";
    EXPECT_EQ(Bill->ModalResult(), mrNone) << "F3 starts a bill, it does not press OK";

    Key(VK::F5);
    EXPECT_EQ(Bill->Lines->State(), dsInsert) << "增行 is off while a line is typed";
    AddLine();  // an empty line: nothing to save, no second line
    EXPECT_EQ(Bill->Lines->State(), dsInsert);
    EXPECT_EQ(Count("KV_LINE"), 0);
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
    // Writes the first line, and with it the header, then starts a second line.
    AddLine();
    EXPECT_EQ(Count("KV_LINE"), 1);
    EXPECT_EQ(Bill->Lines->State(), dsInsert);
    EXPECT_EQ(Bill->Lines->FieldByName("PRODUCT")->AsString(), "");
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("矿泉水");
    List->Query->FieldByName("CLIENT")->SetAsString("小李");
    // The header row N1 already exists from the first AddLine, so this save must update it with
    // the client and not insert it again. A1 and N1 make two bills, and the second product makes
    // two lines.
    Key(VK::F8);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_BILL WHERE BILL_ID = 'N1' AND CLIENT = '小李'"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_LINE WHERE BILL_ID = 'N1'"), "2");
    EXPECT_EQ(Count("KV_BILL"), 2);
    EXPECT_FALSE(Bill->NewBillPending);
    EXPECT_EQ(List->Query->State(), dsBrowse);
    EXPECT_EQ(Bill->Lines->State(), dsBrowse);
    EXPECT_TRUE(Main->Take().empty()) << "a bill popup posts no window message";
}

TEST_F(BillPopup, CancellingALinelessNewBillLeavesNoRowAndReturnsToThePreviousBill) {
    Key(VK::F3);
    Key(VK::F9);
    EXPECT_EQ(Count("KV_BILL"), 1);
    EXPECT_EQ(List->Query->RecordCount(), 1);
    EXPECT_EQ(List->Query->FieldByName("BILL_ID")->AsString(), "A1");
    // Here the lines end up closed; a cancel after a saved line leaves them open in browse state
    // instead.
    EXPECT_FALSE(Bill->Lines->Active());
    EXPECT_FALSE(Bill->NewBillPending);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(BillPopup, CancelAfterASavedLineKeepsTheBill) {
    Key(VK::F3);
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
    AddLine();
    // The second line that AddLine opened is dropped, while the first is already stored, so one
    // line remains.
    Key(VK::F9);
    EXPECT_EQ(Stored(), "A1:老王,N1: | N1:桶装水") << "the line was written with its header";
    EXPECT_EQ(List->Query->RecordCount(), 2) << "the header is not deleted once a line was saved";
    EXPECT_EQ(List->Query->FieldByName("BILL_ID")->AsString(), "N1");
    EXPECT_EQ(Bill->Lines->State(), dsBrowse);
    EXPECT_EQ(Bill->Lines->RecordCount(), 1);
    EXPECT_TRUE(Bill->Lines->Active());
}

TEST_F(BillPopup, AnInvalidLineStopsTheSaveOfTheHeaderToo) {
    Key(VK::F3);
    List->Query->FieldByName("CLIENT")->SetAsString("小李");
    // The line has no product yet. The header must not be written ahead of that check, so KV_BILL
    // still holds just A1 although the client was filled in.
    Key(VK::F8);
    EXPECT_EQ(Boxes.LastText(), "产品必须有一个值");
    EXPECT_EQ(Count("KV_BILL"), 1);
    EXPECT_EQ(List->Query->State(), dsEdit);
    EXPECT_TRUE(Bill->NewBillPending);
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
    Key(VK::F8);
    EXPECT_EQ(Count("KV_BILL"), 2);
    EXPECT_EQ(Count("KV_LINE"), 1);
}

TEST_F(BillPopup, DeletingAsksForTheBillOrOffersLineOrBill) {
    // A1 has no lines at this point, so F7 asks a plain yes or no question about the bill. With a
    // line present it offers the choice of line or bill, and once that line is deleted the plain
    // question returns.
    Bill->ReloadLines();
    Key(VK::F7);
    EXPECT_EQ(Boxes.LastText(), "是否删除该送水单据 ?");
    EXPECT_EQ(Count("KV_BILL"), 1) << "answered No";

    Exec("INSERT INTO KV_LINE VALUES ('A1', '桶装水', NULL)");
    Bill->ReloadLines();
    Key(VK::F7);
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items, (QStringList{"删除单个送水明细", "删除该送水单据"}));
    EXPECT_EQ(Choices.Asked[0].Caption, "删除选择窗口");
    EXPECT_EQ(Count("KV_LINE"), 1) << "closing the choice deletes nothing";
    Choices.Answers = {1};
    Key(VK::F7);
    EXPECT_EQ(Count("KV_LINE"), 0);
    EXPECT_EQ(Count("KV_BILL"), 1);
    Boxes.Answers.push_back(true);
    Key(VK::F7);
    EXPECT_EQ(Count("KV_BILL"), 0);
}

TEST_F(BillPopup, AddingALineNeedsABillAndClosingWaitsForTheLines) {
    Exec("DELETE FROM KV_BILL");
    List->Query->Close();
    List->Query->OpenQuery();
    // ReloadLines takes the key from the current header, and the list is empty here, so the line
    // query gets its parameter and is opened directly.
    Bill->Lines->ParamByName("BILL_ID")->SetAsString("");
    Bill->Lines->OpenQuery();
    Key(VK::F5);
    EXPECT_EQ(Boxes.LastText(), "请按[新单F3]按钮增加一个新送水单据");
    Key(VK::F3);
    EXPECT_FALSE(Bill->CloseQuery());
    EXPECT_EQ(Boxes.LastText(), "必须先保存或取消新增的数据或修改后的数据");
    // Cancelling ends both edits, and with them the reason to keep the window open.
    Key(VK::F9);
    EXPECT_TRUE(Bill->CloseQuery());
    EXPECT_TRUE(Main->Take().empty());
}

// 保存 writes the header, the line and the descendant's steps in one transaction: a refusal of any
// of them leaves the tables as they were and the bill as typed, ready to be corrected and saved.
TEST_F(BillPopup, ARefusedSaveWritesNothingAndKeepsTheBillAsTyped) {
    enum TBill { NewBill, StoredBill };
    enum TRefusal { ByTheDatabase, ByTheSteps };
    for (TBill bill : {NewBill, StoredBill})
        for (TRefusal refusal : {ByTheDatabase, ByTheSteps}) {
            SCOPED_TRACE(testing::Message() << "bill " << bill << " refusal " << refusal);
            // Each round starts with A1 as the only bill and with no lines. PRODUCT is unique in
            // KV_LINE, so the 桶装水 saved by the round before would otherwise clash with this one.
            Exec("DELETE FROM KV_LINE");
            Exec("DELETE FROM KV_BILL WHERE BILL_ID <> 'A1'");
            List->Query->CloseQuery();
            List->Query->OpenQuery();
            StartBill(bill == NewBill);
            // Taken once the bill is in edit and before anything is typed, so the checks after F8
            // compare with the state the refused save had to preserve.
            const QString before = Stored();
            const int lines = Bill->Lines->RecordCount();
            const bool pending = Bill->NewBillPending;
            const TBookmark mark = Bill->MasterBookmark;
            List->Query->FieldByName("CLIENT")->SetAsString("小李");
            Bill->Lines->FieldByName("PRODUCT")->SetAsString(refusal == ByTheDatabase ? "坏" : "桶装水");
            // The line is in dsInsert for a new bill and in dsEdit for the stored one. The refused
            // save has to give back the same state, or the corrected save would use the wrong
            // statement.
            const TDataSetState lineState = Bill->Lines->State();
            bool refuse = true;
            // Does nothing in the rounds where the trigger refuses. The variable refuse is
            // captured by reference, so clearing it below lets the same function pass at the
            // second F8.
            Bill->Steps = [&] {
                if (refusal == ByTheSteps && refuse) {
                    // The warning is the last message a user sees, as Abort adds none of its own.
                    // A refusal by the trigger is reported with the general text 数据保存过程发生错误
                    // instead.
                    ShowWarning("步骤拒绝");
                    Abort();
                }
            };
            Boxes.Clear();
            Key(VK::F8);
            EXPECT_EQ(Boxes.LastText(), refusal == ByTheDatabase ? "数据保存过程发生错误" : "步骤拒绝");
            EXPECT_EQ(Stored(), before);
            EXPECT_EQ(List->Query->State(), dsEdit);
            EXPECT_EQ(Header("CLIENT"), "小李");
            EXPECT_EQ(List->Query->PendingInsert, bill == NewBill);
            EXPECT_EQ(Bill->Lines->State(), lineState);
            EXPECT_EQ(Line(), refusal == ByTheDatabase ? "坏" : "桶装水");
            EXPECT_EQ(Bill->Lines->RecordCount(), lines);
            EXPECT_EQ(Bill->NewBillPending, pending);
            EXPECT_EQ(Bill->MasterBookmark, mark);
            // A transaction left open would keep the half-written bill alive and get in the way of
            // the second save.
            EXPECT_FALSE(DM->MainDatabase->InTransaction());

            // Corrected, the bill is written once.
            Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
            refuse = false;
            Key(VK::F8);
            // Each round with a new bill presses F3 once, so its key is N1 in the first round and
            // N2 in the second; the refused save must not have drawn another number.
            const QString id = bill == NewBill ? "N" + QString::number(List->Counter) : "A1";
            EXPECT_EQ(Value("SELECT CLIENT FROM KV_BILL WHERE BILL_ID = " + QuotedStr(id)), "小李");
            // A result of 桶装水 alone also shows that the stored bill's 矿泉水 was changed in place and
            // not joined by a second line.
            EXPECT_EQ(Value("SELECT GROUP_CONCAT(PRODUCT) FROM KV_LINE WHERE BILL_ID = " + QuotedStr(id)), "桶装水");
            EXPECT_EQ(List->Query->State(), dsBrowse);
            EXPECT_EQ(Bill->Lines->State(), dsBrowse);
            EXPECT_FALSE(Bill->NewBillPending);
            EXPECT_FALSE(List->Query->UpdatesPending());
        }
}

// After a refused save of a stored bill, 取消 shows the bill as it is stored.
TEST_F(BillPopup, CancelAfterARefusedSaveShowsTheStoredBill) {
    EditStoredBill();
    List->Query->FieldByName("CLIENT")->SetAsString("小李");
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("坏");
    // The trigger refuses 坏, so client and line are still only typed when F9 follows.
    Key(VK::F8);
    Key(VK::F9);
    EXPECT_EQ(Header("CLIENT"), "老王");
    EXPECT_EQ(Line(), "矿泉水");
    EXPECT_EQ(Stored(), "A1:老王 | A1:矿泉水");
}

// 增行 goes on to the next line only when the line was written; the first line of a new bill takes
// its header with it or neither is written.
TEST_F(BillPopup, ALineRefusedAtAddLineStaysInEditAndNothingIsCounted) {
    for (bool newBill : {true, false}) {
        SCOPED_TRACE(newBill ? "new bill" : "stored bill");
        StartBill(newBill);
        const QString before = Stored();
        const int lines = Bill->Lines->RecordCount();
        // The stored bill starts on its existing line in dsEdit. This AddLine saves that line
        // unchanged, so before and lines stay valid, and both rounds go on from a line in
        // dsInsert.
        if (!newBill) {
            AddLine();  // the edited line is saved, a new one started
            ASSERT_EQ(Bill->Lines->State(), dsInsert);
        }
        Bill->Lines->FieldByName("PRODUCT")->SetAsString("坏");
        Boxes.Clear();
        AddLine();
        EXPECT_EQ(Boxes.LastText(), "数据保存过程发生错误");
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(Bill->Lines->State(), dsInsert);
        EXPECT_EQ(Line(), "坏");
        EXPECT_EQ(Bill->Lines->RecordCount(), lines);
        // For a new bill the header was to be written along with this first line, so after the
        // refusal it must still count as unwritten.
        EXPECT_EQ(List->Query->PendingInsert, newBill);
        EXPECT_EQ(List->Query->State(), dsEdit);

        Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
        AddLine();
        EXPECT_EQ(Bill->Lines->State(), dsInsert);
        EXPECT_EQ(Line(), "");
        // One more than before, since the line that was refused as 坏 is now stored as 桶装水. The
        // line just started is not counted.
        EXPECT_EQ(Bill->Lines->RecordCount(), lines + 1);
        EXPECT_FALSE(List->Query->PendingInsert);
        EXPECT_EQ(List->Query->State(), dsEdit) << "the header stays open for the rest of the bill";
        Key(VK::F9);
        EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_LINE WHERE PRODUCT = '桶装水' AND BILL_ID = " +
                        QuotedStr(Header("BILL_ID"))),
                  "1");
        // Frees the product names for the next round, as PRODUCT is unique across bills.
        Exec("DELETE FROM KV_LINE");
    }
}

TEST_F(BillPopup, CancelAfterTheFirstLineKeepsTheStoredHeaderAndDropsLaterEdits) {
    Key(VK::F3);
    List->Query->FieldByName("CLIENT")->SetAsString("小李");
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
    AddLine();
    EXPECT_EQ(Stored(), "A1:老王,N1:小李 | N1:桶装水");
    // AddLine stored the header with 小李, so that is the state F9 returns to; 小王 was typed later
    // and never written.
    List->Query->FieldByName("CLIENT")->SetAsString("小王");
    Key(VK::F9);
    EXPECT_EQ(Header("CLIENT"), "小李");
    EXPECT_EQ(Stored(), "A1:老王,N1:小李 | N1:桶装水");
    EXPECT_EQ(List->Query->RecordCount(), 2);
}

// A new bill that was never written takes nothing with it, even when its key is a stored bill's:
// no delete event of the header query runs (the list's own one deletes a bill's lines by its key)
// and no statement changes anything.
TEST_F(BillPopup, DroppingANewBillLeavesAStoredBillOfTheSameKey) {
    Exec("INSERT INTO KV_LINE VALUES ('A1', '矿泉水', NULL)");
    int deleteEvents = 0;
    // Acts like a list that removes a bill's lines by key. If it ran for the dropped header with
    // the typed key A1, it would delete the line of the stored A1.
    List->Query->BeforeDelete = [&](TDataSet* ds) {
        ++deleteEvents;
        ExecParamSql("DELETE FROM KV_LINE WHERE BILL_ID = :B", {{"B", Variant(ds->FieldByName("BILL_ID")->AsString())}});
    };
    List->Query->AfterDelete = [&](TDataSet*) { ++deleteEvents; };
    // sqlite3_total_changes counts every row inserted, updated or deleted on this connection. It
    // would notice a row that was deleted and written again, which comparing Stored() cannot.
    sqlite3* db = TDatabase::Find(MainDatabaseName)->Handle();
    for (bool byDelete : {false, true})
        for (bool typed : {false, true}) {
            SCOPED_TRACE(testing::Message() << (byDelete ? "删除" : "取消") << (typed ? " typed key" : " generated key"));
            // Makes F3 generate N1 in each round. In the untyped rounds a stored N1 is put in
            // first, so the new header has the same key as a stored bill without any typing.
            List->Counter = 0;
            if (!typed) {
                Exec("INSERT INTO KV_BILL VALUES ('N1', '老张', '未审核')");  // the next generated number
                List->Query->CloseQuery();
                List->Query->OpenQuery();
            }
            const QString before = Stored();
            deleteEvents = 0;
            Key(VK::F3);
            // Read after F3, so the comparison covers only the cancel or the delete.
            const int changes = sqlite3_total_changes(db);
            if (typed) List->Query->FieldByName("BILL_ID")->SetAsString("A1");
            if (byDelete) {
                // 删除 is off while the bill is typed: a descendant calls it.
                Choices.Answers = {2};
                Guarded(Bill, [&] { Bill->button_deleteClick(Bill); });
            } else {
                Key(VK::F9);
            }
            EXPECT_EQ(sqlite3_total_changes(db), changes);
            EXPECT_EQ(deleteEvents, 0);
            EXPECT_EQ(Stored(), before);
            EXPECT_FALSE(Bill->NewBillPending);
            EXPECT_FALSE(List->Query->UpdatesPending());
            EXPECT_EQ(List->Query->State(), dsBrowse);
            // Needed before the next untyped round can insert N1 again; after a typed round there
            // is no such row and nothing is deleted.
            Exec("DELETE FROM KV_BILL WHERE BILL_ID = 'N1'");
            List->Query->CloseQuery();
            List->Query->OpenQuery();
        }
}

TEST_F(BillPopup, NewBillIsRefusedWhileABillOrALineIsBeingTyped) {
    for (bool newBill : {true, false}) {
        SCOPED_TRACE(newBill ? "new bill" : "stored bill");
        StartBill(newBill);
        const int bills = List->Query->RecordCount();
        List->Query->FieldByName("CLIENT")->SetAsString("小李");
        Boxes.Clear();
        // The refusal must come before anything is touched: no further header is added and the
        // typed client stays.
        Key(VK::F3);
        EXPECT_EQ(Boxes.LastText(), "必须先保存或取消新增的数据或修改后的数据");
        EXPECT_EQ(List->Query->RecordCount(), bills);
        EXPECT_EQ(Header("CLIENT"), "小李");
        EXPECT_EQ(List->Query->State(), dsEdit);
        EXPECT_EQ(Bill->NewBillPending, newBill);
        // Ends the edit so that the next round can start its own bill; without it the F6 of that
        // round would meet a bill still being typed.
        Key(VK::F9);
    }
}

// A 新单 that fails part-way leaves neither a local header nor the header query's flags behind.
TEST_F(BillPopup, AFailedNewBillLeavesNothingBehind) {
    for (bool atTheLine : {false, true}) {
        SCOPED_TRACE(atTheLine ? "the line refused" : "the header refused");
        (atTheLine ? Bill->RefuseNew : List->RefuseNew) = true;
        // With the header refused, nothing has been added yet. With the line refused, the local
        // header already exists and has to be taken back, which is the harder of the two cases.
        Key(VK::F3);
        // Both flags are cleared at once, so that the next round and the final F3 meet only the
        // refusal they ask for.
        List->RefuseNew = Bill->RefuseNew = false;
        TKVQuery* header = List->Query;
        EXPECT_EQ(header->State(), dsBrowse);
        EXPECT_EQ(header->RecordCount(), 1);
        EXPECT_EQ(Header("BILL_ID"), "A1");
        EXPECT_FALSE(header->InternalChange);
        EXPECT_FALSE(header->HeaderPreSave);
        EXPECT_FALSE(header->LocalOnly);
        EXPECT_FALSE(header->PendingInsert);
        EXPECT_FALSE(header->UpdatesPending());
        EXPECT_FALSE(Bill->NewBillPending);
        EXPECT_TRUE(Boxes.Shown.empty());
        // The failed attempt need not leave the lines of A1 open, so they are shown again before
        // the next round.
        Bill->ReloadLines();
    }
    // The next 新单 starts a bill as usual.
    Key(VK::F3);
    EXPECT_TRUE(Bill->NewBillPending);
    EXPECT_EQ(Bill->Lines->State(), dsInsert);
    Key(VK::F9);
}
