/*
 * Runs the batch operations of the client list (verify, move, delete and import) over a small set
 * of clients and checks rows, attachment copies, messages and the list afterwards. The queued
 * answers follow the order of the questions: the backup question, then the chooser, then whatever
 * the operation asks. Handlers for windows that an operation opens are registered before the batch
 * button is pressed. Several tests put a failing trigger on a table or act from within the run, to
 * show that a failure undoes the whole run while a stop keeps what was done.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>

#include "ClientListFixture.h"
#include "KVFindFormUnit.h"
#include "SelectClientExcelIntoFormUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SetStatusFormUnit.h"
#include "TKVThreadFormUnit.h"

namespace {

// The values are the answers given to the operation chooser, so they must match its numbering; 0
// is left for a chooser closed without a choice.
enum { Verify = 1, Move = 2, Delete = 3, Import = 4 };

// A user's click on Target at Point, queued as the window system queues it.
void PostClick(QWidget* Target, QPoint Point) {
    const QPointF global = Target->mapToGlobal(QPointF(Point));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(Target, new QMouseEvent(type, QPointF(Point), global, Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                             : Qt::NoButton,
                                                            Qt::NoModifier));
}

// The list of the root over five clients, two of them verified.
class ClientBatch : public ClientList {
protected:
    void SetUp() override {
        ClientList::SetUp();
        // With C1 (region 001001, 未审核) and C2 (region 002, 已审核) of the base fixture, this leaves
        // C1, C3 and C4 unverified and C2 and C5 verified.
        Client("C3", "001", "K003", "钱七", "未审核");
        Client("C4", "002", "K004", "孙八", "未审核");
        Client("C5", "002", "K005", "周九", "已审核");
    }
    // "批处理" with the backup question answered yes and the operation chosen.
    void Batch(int operation) {
        Boxes.Answers.push_back(true);
        if (operation == Delete)
            Boxes.Answers.push_back(true);  // and the delete's own question
        Choices.Answers.push_back(operation);
        Press(Form->button_save);
    }
    void ChooseStatus(const QString& status) {
        // To be called before Batch, because the window opens inside the run. The status is
        // captured by value since the handler runs after this method has returned.
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* f) {
            f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(status));
            f->Button_ok->Click();
        });
    }
    void ChooseRegion(const QString& code) {
        OnNextModal<TSelectClientRegionForm>([code](TSelectClientRegionForm* picker) {
            picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, code));
            picker->Button_ok->Click();
        });
    }
    // A document and a picture of a client, each with its stored copy.
    void Attach(const QString& client) {
        // The ids are the client's id with F or P in front, so C1 gets FC1 and PC1, and the copies
        // on disk carry the same names.
        Exec(QStringLiteral("INSERT INTO KV_CLIENT_MASTER_FILE_TABLE (CLIENT_RECORD_ID, FILE_RECORD_ID, "
                            "FILE_TITLE_NAME) VALUES ('%1', 'F%1', 'a.txt')").arg(client));
        Exec(QStringLiteral("INSERT INTO KV_CLIENT_MASTER_PICTURE_TABLE (CLIENT_RECORD_ID, PICTURE_RECORD_ID, "
                            "PICTURE_TITLE_NAME) VALUES ('%1', 'P%1', 'p.jpg')").arg(client));
        for (const QString& copy : {"F" + client, "P" + client}) {
            // The copies stay empty, since the tests only ask whether they exist.
            QFile f(Home.filePath("DataFile/" + copy));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QStringList Copies() { return QDir(Home.filePath("DataFile")).entryList(QDir::Files); }
    QStringList Stored() {
        QStringList ids;
        for (const QString& id : Value("SELECT group_concat(CLIENT_RECORD_ID, ',') FROM (SELECT CLIENT_RECORD_ID "
                                       "FROM KV_CLIENT_TABLE ORDER BY 1)")
                                     .split(',', Qt::SkipEmptyParts))
            ids << id;
        return ids;
    }
    // The columns may be an SQL expression, so several values can be compared as one string. In
    // SQL a null part makes the whole || result null, so columns that may be unset need IFNULL.
    QString Row(const QString& id, const QString& columns) {
        return Value("SELECT " + columns + " FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = '" + id + "'");
    }
};

struct TStartCase {
    bool BackedUp;
    int Choice;  // 0: the chooser closed
};

class BatchStart : public ClientBatch, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(BatchStart, NoBackupOrNoChoiceDoesNothing) {
    Open();
    Boxes.Answers.push_back(GetParam().BackedUp);
    Choices.Answers.push_back(GetParam().Choice);
    Boxes.Clear();
    // Counted before the press, so the check below measures only the choosers opened by it.
    const size_t asked = Choices.Asked.size();
    Press(Form->button_save);
    ASSERT_EQ(Boxes.Shown.size(), 1u) << "only the backup question";
    EXPECT_EQ(Boxes.Shown[0].Text, "请在批处理前做个数据备份，以便批处理过程中发生错误时用数据备份恢复数据，是否已经备份过数据 ?");
    // Saying no to the backup question must end the run before the chooser: the count grows by 1
    // with a backup and by 0 without.
    ASSERT_EQ(Choices.Asked.size(), asked + (GetParam().BackedUp ? 1 : 0));
    if (GetParam().BackedUp) {
        EXPECT_EQ(Choices.Asked.back().Caption, "操作选择");
    }
    EXPECT_EQ(Listed().size(), 5);
}

// In the first case Verify is queued but must not be reached; in the second the chooser is reached
// and closed.
INSTANTIATE_TEST_SUITE_P(Start, BatchStart, ::testing::Values(TStartCase{false, Verify}, TStartCase{true, 0}));

TEST_F(ClientBatch, VerifyChangesOnlyTheOtherStatusWithItsStampsAndBack) {
    Open();
    EXPECT_TRUE(Form->button_save->Enabled()) << "enabled with the add button";
    ChooseStatus("已审核");
    Batch(Verify);
    for (const char* id : {"C1", "C3", "C4"})
        EXPECT_EQ(Row(id, "STATUS || '/' || VERIFY_NAME || '/' || VERIFY_DATE || '/' || EDIT_NAME || '/' || EDIT_DATE"),
                  "已审核/张三/" + CurrentDateText + "/张三/" + CurrentDateText)
            << id;
    // C2 was verified from the start. Its empty stamps show that the run did not write to it,
    // which its status alone could not show.
    EXPECT_EQ(Row("C2", "IFNULL(VERIFY_NAME, '') || IFNULL(EDIT_NAME, '')"), "") << "already verified: passed over";
    ChooseStatus("未审核");
    Batch(Verify);
    // On the way back all five clients change, including C2 and C5, which the first run had passed
    // over.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE WHERE STATUS = '未审核'"), 5);
    EXPECT_FALSE(Form->KVThread->Active()) << "the progress window is closed";
}

TEST_F(ClientBatch, MoveTakesTheFoundClientsVerifiedOnesTooAndReloads) {
    Open();
    Select("002");
    Form->FindCondition = "(CLIENT_ID <> 'K005')";
    // The region stays the same, so its remembered code is cleared to have the list read again
    // with the new condition.
    Form->LoadedRegionCode.clear();
    Form->LoadClientList();
    ASSERT_EQ(Listed(), QStringList({"C2", "C4"}));
    ChooseRegion("001001");
    Batch(Move);
    // C2 is verified and still moves, unlike in a delete, which passes verified clients over.
    EXPECT_EQ(Row("C2", "CLIENT_REGION_ID || '/' || EDIT_NAME"), "001001/张三");
    EXPECT_EQ(Row("C4", "CLIENT_REGION_ID"), "001001");
    EXPECT_EQ(Row("C5", "CLIENT_REGION_ID"), "002") << "not found, not moved";
    EXPECT_TRUE(Listed().isEmpty()) << "the moved clients left the list";
}

TEST_F(ClientBatch, DeleteSkipsAndCountsVerifiedClientsAndTakesTheAttachments) {
    Attach("C1");
    Attach("C2");
    Open();
    Batch(Delete);
    // Index 0 is the backup question, so the delete's own question is the second box.
    EXPECT_EQ(Boxes.Shown[1].Text, "客户资料删除时，客户的电子文件记录也同时被删除，是否开始删除(状态是 已审核 的不删除) ?");
    // The two clients counted are C2 and C5, the verified ones.
    EXPECT_EQ(Boxes.LastText(), "2 个没被删除的客户是原因是：\n\r客户的状态是已审核。");
    EXPECT_EQ(Stored(), QStringList({"C2", "C5"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_MASTER_FILE_TABLE WHERE CLIENT_RECORD_ID = 'C1'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_MASTER_PICTURE_TABLE WHERE CLIENT_RECORD_ID = 'C1'"), 0);
    EXPECT_EQ(Copies(), QStringList({"FC2", "PC2"}));
    EXPECT_FALSE(Form->BatchDeleting);
    EXPECT_EQ(Listed(), QStringList({"C2", "C5"}));
}

TEST_F(ClientBatch, StopKeepsTheClientsDoneAndThoseNotReached) {
    Attach("C1");
    Attach("C3");
    Open();
    // The results below hold only if C1 is the first client the run deletes, so the order is
    // checked first.
    ASSERT_EQ(Listed().first(), "C1");
    int deleted = 0;
    // The stop button is clicked from inside the run, right after the first delete, and QTest
    // delivers the click at once.
    Form->Query->AfterDelete = [&](TDataSet*) {
        if (++deleted == 1)
            QTest::mouseClick(Form->KVThread->Form()->Button1, Qt::LeftButton);
    };
    Batch(Delete);
    EXPECT_EQ(deleted, 1);
    // C1 stays deleted, as the stop does not roll back. C3 and C4 could have been deleted too but
    // were not reached.
    EXPECT_EQ(Stored(), QStringList({"C2", "C3", "C4", "C5"}));
    EXPECT_EQ(Copies(), QStringList({"FC3", "PC3"})) << "the copies of the client done go after the commit";
    // The two boxes are the backup question and the delete question.
    EXPECT_EQ(Boxes.Shown.size(), 2u) << "no count after a stop";
}

// Clicks on the region tree and on 查找 made while a delete runs reach neither: the run deletes
// the clients listed when it started, and the list stays the one chosen.
TEST_F(ClientBatch, ClicksDuringADeleteReachNothingAndOnlyTheListedClientsGo) {
    Client("C6", "001001", "K006", "吴十", "未审核");
    Open();
    Select("001");
    // Region 001 also lists the clients of its subregion 001001, where C1 and C6 are.
    ASSERT_EQ(Listed(), QStringList({"C1", "C3", "C6"}));
    // The current hook can only be read by replacing it, so it is taken out and put straight back.
    // The copy is needed later to remove the find handler, which should stay unused.
    const TForm::TModalHook hooks = TForm::SetModalHook({});
    TForm::SetModalHook(hooks);
    bool found = false;
    OnNextModal<TKVFindForm>([&](TKVFindForm* find) {
        found = true;
        find->AllDataButton->Click();
    });
    int deleted = 0;
    Form->Query->AfterDelete = [&](TDataSet*) {
        if (++deleted != 1)
            return;
        QTreeWidget* tree = Form->KVTreeView;
        // Item rectangles are in viewport coordinates, so the click has to go to the viewport and
        // not to the tree itself.
        PostClick(tree->viewport(), tree->visualItemRect(NodeOf(Form->KVTreeView, "002")).center());
        PostClick(Form->button_find, Form->button_find->rect().center());
    };
    Batch(Delete);
    // Delivers clicks that are still waiting, so one merely held back until the end of the run
    // would also be noticed.
    QCoreApplication::sendPostedEvents();
    TForm::SetModalHook(hooks);
    EXPECT_FALSE(found) << "查找 was not run";
    EXPECT_EQ(Form->CurrentRegionCode, "001");
    EXPECT_EQ(Stored(), QStringList({"C2", "C4", "C5"}));
    EXPECT_TRUE(Listed().isEmpty());
}

// A statement of the run failing at the second client deleted rolls back the first as well.
class BatchDeleteFault : public ClientBatch, public ::testing::WithParamInterface<const char*> {};

TEST_P(BatchDeleteFault, ChangesNothing) {
    // C1 comes before C3 and has attachments as well, so work already done for it must be undone
    // when C3 fails.
    Attach("C1");
    Attach("C3");
    Open();
    // The three tables share the column CLIENT_RECORD_ID, so one trigger text fits each of them.
    Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE DELETE ON %1 WHEN OLD.CLIENT_RECORD_ID = 'C3' BEGIN "
                        "SELECT RAISE(ABORT, 'fault'); END")
             .arg(GetParam()));
    Batch(Delete);
    Exec("DROP TRIGGER FAULT");
    Errors.messages.clear();
    EXPECT_EQ(Stored(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_MASTER_FILE_TABLE"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_MASTER_PICTURE_TABLE"), 2);
    // Files cannot be rolled back with the tables. All four being present shows that no copy was
    // removed before the outcome of the run was known.
    EXPECT_EQ(Copies(), QStringList({"FC1", "FC3", "PC1", "PC3"}));
    // The first two boxes are the questions, so a third one is needed to report the failure.
    EXPECT_GE(Boxes.Shown.size(), 3u) << "the failure is shown";
    EXPECT_FALSE(Boxes.AnyShownInUnitOfWork()) << "shown after the rollback";
    EXPECT_EQ(Listed().size(), 5) << "the list is read again";
    EXPECT_FALSE(Form->BatchDeleting);
}

INSTANTIATE_TEST_SUITE_P(EachStatement, BatchDeleteFault,
                         ::testing::Values("KV_CLIENT_MASTER_FILE_TABLE", "KV_CLIENT_MASTER_PICTURE_TABLE",
                                           "KV_CLIENT_TABLE"));

TEST_F(ClientBatch, AFailedMoveOrVerifyRollsTheWholeRunBack) {
    Open();
    // The trigger stays in place for both runs below, and C4 is neither the first nor the last
    // client, so changes made before it must be taken back.
    Exec("CREATE TRIGGER FAULT BEFORE UPDATE ON KV_CLIENT_TABLE WHEN OLD.CLIENT_RECORD_ID = 'C4' BEGIN "
         "SELECT RAISE(ABORT, 'fault'); END");
    ChooseRegion("001");
    Batch(Move);
    ChooseStatus("已审核");
    Batch(Verify);
    Exec("DROP TRIGGER FAULT");
    Errors.messages.clear();
    EXPECT_EQ(Value("SELECT group_concat(CLIENT_REGION_ID || STATUS, ',') FROM (SELECT * FROM KV_CLIENT_TABLE ORDER "
                    "BY CLIENT_RECORD_ID)"),
              "001001未审核,002已审核,001未审核,002未审核,002已审核");
    // The edit stamps must be rolled back together with region and status.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE WHERE EDIT_NAME IS NOT NULL"), 0);
    EXPECT_EQ(Listed().size(), 5);
    EXPECT_EQ(Form->Query->State(), dsBrowse);
}

TEST_F(ClientBatch, ImportNeedsTheVerifyRightAndARegionAndGetsTheChecksBack) {
    Open();
    // The list starts at the root, which does not count as a region to import into.
    Batch(Import);
    EXPECT_EQ(Boxes.LastText(), "必须选择一个客户区域节点");
    Select("002");
    Form->Rights.Verify = false;
    Batch(Import);
    EXPECT_EQ(Boxes.LastText(), "有审核权限才能导入客户资料");
    Form->Rights.Verify = true;
    size_t checksWhileOpen = 0;
    OnNextModal<TSelectClientExcelIntoForm>([&](TSelectClientExcelIntoForm* window) {
        // Counted while the import window is open, because the checks are put back once it closes
        // and could not be seen afterwards.
        checksWhileOpen = Form->Query->CheckData()->size();
        EXPECT_EQ(window->TargetRegionCode, "002");
        EXPECT_EQ(window->TargetRegionName, "西区");
        EXPECT_EQ(window->ClientQuery, Form->Query);
        window->Button_Close->Click();
    });
    Batch(Import);
    EXPECT_EQ(checksWhileOpen, 1u) << "only the record id is checked while importing";
    // Compares pointers, not contents: an equal copy would fail, as the editor would then no
    // longer share its checks with the list.
    ASSERT_EQ(Form->Query->CheckData(), Form->CheckData.get()) << "the list's own array, shared with the editor";
    ASSERT_EQ(Form->CheckData->size(), 3u);
    EXPECT_EQ((*Form->CheckData)[0].Message, ClientIDCaption + "重复");
    EXPECT_EQ((*Form->CheckData)[1].Message, ClientNameCaption + "重复,是否保存");
}

TEST_F(ClientBatch, AnEmptyListRefusesTheRowOperationsAndVerifyNeedsItsRight) {
    Open();
    Form->Rights.Verify = false;
    Batch(Verify);
    EXPECT_EQ(Boxes.LastText(), "有审核权限才能审核客户资料");
    // C1, C3 and C4 are still unverified, so the refused run changed nothing.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE WHERE STATUS = '未审核'"), 3);
    Select("001");
    Form->FindCondition = "(CLIENT_ID = 'none')";
    Form->LoadedRegionCode.clear();
    Form->LoadClientList();
    // The verify right is still missing here, yet Verify reports the empty list, so that check
    // comes before the one for the right.
    for (int operation : {Verify, Move, Delete}) {
        Boxes.Clear();
        Batch(operation);
        EXPECT_EQ(Boxes.LastText(), "没有客户记录") << operation;
    }
}

}  // namespace
