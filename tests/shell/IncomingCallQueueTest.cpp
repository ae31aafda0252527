/*
 * Drives the main form's queue of reported phone numbers tick by tick against a real test
 * database. Numbers enter through CallerNumberReported and stay queued until TimerTimer can write
 * them through the call window's query. A light form takes the place of the call window, so the
 * tests can count how often it is made and put its query into edit state. Refused saves are
 * produced by SQL triggers.
 */
#include <gtest/gtest.h>

#include "CallRulesUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "FormsUnit.h"
#include "KVQueryUnit.h"
#include "MainFormUnit.h"
#include "PhoneBoxUnit.h"
#include "ProgramUnit.h"
#include "RegistrySettingsUnit.h"
#include "ShellDatabaseFixture.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"
#include "WindowFactoryUnit.h"

namespace {

// A stand-in incoming-call window: a form that owns the call query named Query.
class TFakeCallWindow : public TForm {
public:
    explicit TFakeCallWindow(TComponent* AOwner) : TForm(AOwner) {
        SetName(QStringLiteral("ShowClientPhoneForm"));
        Query = new TKVQuery(this);
        Query->SetName(QStringLiteral("Query"));
        auto* update = new TUpdateSQL(this);
        SetCallUpdateSql(update);
        Query->SetDatabaseName(MainDatabaseName);
        Query->SetCachedUpdates(true);
        Query->SetRequestLive(true);
        Query->SetUpdateObject(update);
        RegisterCallRules(Query);
        ++Made;
    }
    TKVQuery* Query;
    // Static, so it outlives each window; SetUp resets it, or counts would carry over from one
    // test to the next.
    static inline int Made = 0;
};

class IncomingCallQueueTest : public ShellDatabaseTest {
protected:
    // The fake window is registered after RegisterAllWindows so that its factory is the one in
    // force for this key. Caller ID is not started by the setting; the status panel text is set by
    // hand instead, and the tick goes by that text.
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        RegisterAllWindows();
        RegisterWindowFactory(IncomingCallWindowKey, [](TComponent* owner) { return new TFakeCallWindow(owner); });
        TFakeCallWindow::Made = 0;
        CurrentUserName = QStringLiteral("王丽");
        CurrentDateText = QStringLiteral("2024-05-06");
        WriteSettingString("KVStartPhoneCOM", "0");
        Main = CreateForm<TMainForm>(nullptr);
        Main->KVStatusBar->Panels(2)->SetText(CallerIdOpenText);
        Boxes.Clear();
    }
    // The main form goes first, while the factory and the database fixture it was created with
    // still exist.
    void TearDown() override {
        delete Main;
        UnregisterWindowFactory(IncomingCallWindowKey);
        ShellDatabaseTest::TearDown();
    }
    void Queue(std::initializer_list<const char*> numbers) {
        for (const char* n : numbers)
            Main->CallerNumberReported(QString::fromLatin1(n));
    }
    // The inner ORDER BY feeds the rows to group_concat by PHONE_ID, so the text shows the order
    // of logging: 111 then 222 gives "111,222".
    QString Logged() {
        return Value("SELECT group_concat(PHONE_NUMBER, ',') FROM (SELECT PHONE_NUMBER FROM KV_CLIENT_PHONE_TABLE "
                     "ORDER BY PHONE_ID)");
    }
    // Null until a tick has made the window.
    TFakeCallWindow* Window() { return dynamic_cast<TFakeCallWindow*>(Main->IncomingCallForm.data()); }
    TMainForm* Main = nullptr;
};

TEST_F(IncomingCallQueueTest, OneTickLogsEveryQueuedNumberInArrivalOrderAndShowsTheWindowOnce) {
    // The padded " 222 " must be logged as 222.
    Queue({"111", " 222 ", "333"});
    Main->TimerTimer(Main);
    EXPECT_EQ(Logged(), "111,222,333");
    EXPECT_TRUE(Main->IncomingNumbers().isEmpty());
    ASSERT_TRUE(Window());
    EXPECT_TRUE(Window()->Visible());
    EXPECT_EQ(Window()->Query->RecordCount(), 3);
    EXPECT_TRUE(Main->Timer->Enabled());
    EXPECT_TRUE(Boxes.Shown.empty());
    // closed by the user: the next call reopens it with only that call
    Window()->Hide();
    Queue({"444"});
    Main->TimerTimer(Main);
    // The table now holds four calls, yet the reopened window lists only 444.
    EXPECT_EQ(Window()->Query->RecordCount(), 1);
    EXPECT_EQ(TFakeCallWindow::Made, 1);
}

TEST_F(IncomingCallQueueTest, NumbersWaitWhileTheyCannotBeLogged) {
    Queue({"111"});
    Main->KVStatusBar->Panels(2)->SetText(CallerIdClosedText);
    Main->TimerTimer(Main);
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"111"});
    Main->KVStatusBar->Panels(2)->SetText(CallerIdOpenText);

    // An open transaction, and after it a closed database, must each leave the number queued
    // without a message.
    DM->MainDatabase->StartTransaction();
    Main->TimerTimer(Main);
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"111"});
    DM->MainDatabase->Rollback();
    DM->MainDatabase->CloseForMaintenance();
    Main->TimerTimer(Main);
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"111"});
    DM->MainDatabase->ReopenAfterMaintenance();

    Main->TimerTimer(Main);
    EXPECT_EQ(Logged(), "111");
    // the user edits a call: the new number waits until the edit ends
    Window()->Query->EditRecord();
    Queue({"222"});
    Main->TimerTimer(Main);
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"222"});
    // Cancelling the edit frees the query, so the next tick can append 222.
    Window()->Query->CancelRecord();
    Main->TimerTimer(Main);
    EXPECT_EQ(Logged(), "111,222");
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(IncomingCallQueueTest, ARefusedSaveKeepsItsNumberAndShowsOneMessage) {
    // The trigger refuses inserts only while this table has a row, so deleting the row later lifts
    // the refusal.
    Exec("CREATE TABLE REFUSE_CALLS (X INTEGER)");
    Exec("INSERT INTO REFUSE_CALLS VALUES (1)");
    Exec("CREATE TRIGGER REFUSE_CALL BEFORE INSERT ON KV_CLIENT_PHONE_TABLE "
         "WHEN (SELECT COUNT(*) FROM REFUSE_CALLS) > 0 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Queue({"111", "222"});
    Main->TimerTimer(Main);
    EXPECT_EQ(Main->IncomingNumbers(), (QStringList{"111", "222"}));
    // The failed insert must not leave the query in an edit state, since a tick does not log while
    // a record is being edited.
    EXPECT_EQ(Window()->Query->State(), dsBrowse);
    const size_t shown = Boxes.Shown.size();
    EXPECT_GE(shown, 1u);
    Main->TimerTimer(Main);
    // The retry fails again but adds no further box.
    EXPECT_EQ(Boxes.Shown.size(), shown);
    Exec("DELETE FROM REFUSE_CALLS");
    Main->TimerTimer(Main);
    EXPECT_EQ(Logged(), "111,222");
    EXPECT_TRUE(Main->IncomingNumbers().isEmpty());
}

TEST_F(IncomingCallQueueTest, ACallRefusedAtItsLastTryIsReportedAndDropped) {
    Exec("CREATE TRIGGER REFUSE_CALL BEFORE INSERT ON KV_CLIENT_PHONE_TABLE "
         "WHEN NEW.PHONE_NUMBER = '111' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Queue({"111", "222"});
    // The last of these ticks gives up on 111 and leaves 222 queued; the tick after the loop logs
    // it.
    for (int i = 0; i < TIncomingNumberQueue::MaxTries; ++i)
        Main->TimerTimer(Main);
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_TRUE(Boxes.LastText().startsWith(QStringLiteral("111 的来电")));
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"222"});
    Main->TimerTimer(Main);
    EXPECT_EQ(Logged(), "222");
}

}  // namespace
