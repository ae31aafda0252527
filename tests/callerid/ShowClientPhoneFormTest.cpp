/*
 * Drives the incoming-call window through rings, client matching, status changes and the lists it
 * opens for a caller. The fixture replaces the client picker, the client list and the bill list
 * with fakes that write what they are handed into one shared log, and a test reads that log after
 * acting on the window. LogCall puts a call into the window's query, where the number is matched
 * against the clients: one match is copied, several go to the picker, none leaves the call without
 * a client. The log is reset and the services registered before the window is made, and the window
 * is deleted before they are withdrawn.
 */
#include <gtest/gtest.h>

#include "CallerIdFixture.h"
#include "CallerServiceFakes.h"
#include "DateFormUnit.h"
#include "KVEditUnit.h"
#include "SelectEditFormUnit.h"
#include "ValueListSchemaUnit.h"
#include "ClientsWindowsUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "ProductsSchemaUnit.h"
#include "StaffSchemaUnit.h"
#include "FindValuePickerUnit.h"
#include "QueryUnit.h"
#include "RightsSchemaUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "ShowClientPhoneFormUnit.h"

namespace {

// What the fake pick services were handed, and how the client picker answers.
struct TServiceLog {
    // Counts how often the picker was shown to the user. Loads counts the unseen loads separately,
    // so a test can tell a silent match from a question.
    int PickerRuns = 0;
    int Loads = 0;
    bool PickerConfirms = false;
    // The client the picker hands back when PickerConfirms is set, listed as name, contact, phone,
    // address, region number and region name.
    TPickedClient Picked;
    QString Condition;
    TSqlParams Params;
    QString Caption;
    int ListRuns = 0;
    QString BillSql;
    TSqlParams BillParams;
    QString BillLabel;
    int BillRuns = 0;
};
// Lives outside the fakes because the factories build a new service object on each request, and
// what it was handed must still be readable once that object is gone. SetUp clears it for each
// test.
TServiceLog Log;

// Beyond logging, this picker runs the condition on the test database. The window can thus ask how
// many clients match and take a single one without showing a list.
class TFakeClientPicker : public TLoggingClientPicker<TServiceLog> {
public:
    TFakeClientPicker() : TLoggingClientPicker(Log) {}
    // The list loaded without showing: the clients of the condition, as the owner's picker lists them.
    void LoadCondition(const QString& Condition, const TSqlParams& Params) override {
        ++Log.Loads;
        SetFindCondition(Condition, Params);
        // The left join keeps a client whose region has no row; its region name is then simply
        // empty. Sorting by name fixes which client comes first, and that is the one CurrentClient
        // reports.
        FRows = OpenParamQuery(
            "SELECT C.CLIENT_NAME, C.CLIENT_RELATION_NAME, C.CLIENT_PHONE, C.CLIENT_ADD, C.CLIENT_REGION_ID, "
            "R.CLIENT_REGION_NAME FROM KV_CLIENT_TABLE C LEFT JOIN KV_CLIENT_REGION_TABLE R "
            "ON R.CLIENT_REGION_ID = C.CLIENT_REGION_ID WHERE " + Condition + " ORDER BY C.CLIENT_NAME",
            Params);
    }
    // Before the first load there is no result set, and the count is then zero instead of a null
    // access.
    int ClientCount() override { return FRows ? FRows->RecordCount() : 0; }
    bool CurrentClient(TPickedClient& Client) override {
        // With nothing loaded or nothing found, the caller's Client is left untouched and false is
        // returned.
        if (!FRows || FRows->IsEmpty())
            return false;
        // Filled by position: the six columns of the SELECT above must stay in the order of the
        // members of TPickedClient. Swapping two columns would still compile, as all of them are
        // strings.
        Client = {FRows->Fields(0)->AsString(), FRows->Fields(1)->AsString(), FRows->Fields(2)->AsString(),
                  FRows->Fields(3)->AsString(), FRows->Fields(4)->AsString(), FRows->Fields(5)->AsString()};
        return true;
    }

private:
    std::unique_ptr<TQuery> FRows;
};

class TFakeClientList : public TLoggingClientList<TServiceLog> {
public:
    TFakeClientList() : TLoggingClientList(Log) {}
};

// Stands in for the bill list. It keeps the label, the SQL and its parameters for the test and
// imitates the one side effect on the call query that the window has to undo.
class TFakeBillList : public TFakeCallerBillList {
public:
    // Takes a reference to the fixture's pointer, not a copy, so the record set later through
    // SetCallerRecord is visible in the test. The fixture therefore has to outlive the service.
    explicit TFakeBillList(TKVQuery*& seen) : FSeen(seen) {}
    void SetCallerRecord(TDataSet* Record) override { FSeen = dynamic_cast<TKVQuery*>(Record); }
    void SetLabelText(const QString& Text) override { Log.BillLabel = Text; }
    void SetCallerSelectSql(const QString& Sql, const TSqlParams& Params) override {
        Log.BillSql = Sql;
        Log.BillParams = Params;
    }
    void Execute() override {
        ++Log.BillRuns;
        // the bill list binds the call query to statements of its own meanwhile
        if (FSeen)
            FSeen->SetUpdateObject(nullptr);
    }

private:
    TKVQuery*& FSeen;
};

class ShowClientPhoneFormTest : public CallerIdFixture {
protected:
    void SetUp() override {
        CallerIdFixture::SetUp();
        // The tables these calls register are used by the window and by the tests' own statements,
        // so they come before the window is created below.
        RegisterGridLayoutSchema();
        RegisterRightsSchema();
        RegisterClientFieldLayoutSchema();
        RegisterClientPhoneFieldLayoutSchema();
        RegisterProductsSchema();
        RegisterStaffSchema();
        RegisterValueListSchema();
        CurrentUserID = "U1";
        Log = {};
        RegisterPickService<IClientPicker>([](TComponent*) { return std::make_unique<TFakeClientPicker>(); });
        RegisterPickService<ICallerClientList>([](TComponent*) { return std::make_unique<TFakeClientList>(); });
        // This factory captures the fixture in order to pass on SeenQuery. TearDown has to
        // unregister it, or a later request would reach a fixture that no longer exists.
        RegisterPickService<ICallerBillList>(
            [this](TComponent*) { return std::make_unique<TFakeBillList>(SeenQuery); });
        Run("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, CLIENT_REGION_NAME) VALUES ('G00101', '东区')");
        Form = CreateForm<TShowClientPhoneForm>(nullptr);
        // No call has the number 0, so the window starts on an open query without rows, ready for
        // a call to be appended.
        Form->Query->SQL().SetText("SELECT * FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID= '0'");
        Form->Query->OpenQuery();
    }
    void TearDown() override {
        // The window goes first, while the services and the database it was built on still exist.
        delete Form;
        UnregisterPickService<IClientPicker>();
        UnregisterPickService<ICallerClientList>();
        UnregisterPickService<ICallerBillList>();
        CallerIdFixture::TearDown();
    }
    void AddClient(const char* name, const char* phone) {
        // The name serves three times, as record number, client number and client name, because %1
        // is repeated. The phone is stored twice: plain, and with a blank on both sides, so "333"
        // becomes " 333 " and can be searched as a whole word.
        Run(QStringLiteral("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_ID, CLIENT_NAME, CLIENT_RELATION_NAME, CLIENT_PHONE, "
                           "CLIENT_PHONE_NEW, CLIENT_ADD, CLIENT_REGION_ID) VALUES (%1, %1, %1, '联系人', %2, %3, '青山路1号', "
                           "'G00101')")
                .arg(QuotedStr(QString::fromUtf8(name)), QuotedStr(QString::fromUtf8(phone)),
                     QuotedStr(" " + QString::fromUtf8(phone) + " ")));
    }
    QString Field(const char* name) { return Form->Query->FieldByName(name)->AsString(); }
    // Finds the box by its component name, which is built from the field. An unknown field or
    // another kind of control gives null, so a caller should check the result.
    TKVDBComboEdit* Box(const char* field) {
        return dynamic_cast<TKVDBComboEdit*>(Form->FindComponent(QStringLiteral("KVDBComboEdit_") + field));
    }
    TShowClientPhoneForm* Form = nullptr;
    TKVQuery* SeenQuery = nullptr;
};

TEST_F(ShowClientPhoneFormTest, SeedsTheLayoutAndBuildsColumnsInLayoutOrder) {
    // No test code has filled the layout table; its six rows come from creating the window in
    // SetUp.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_CLIENT_PHONE_FIELD_TABLE"), "6");
    QStringList columns;
    for (const TFieldsData& d : *Form->Query->FieldsData())
        columns << d.FieldName;
    // The layout decides the leading columns, while the three technical ones close the list. Field
    // 3 counts from zero, so it is the fourth column, CLIENT_NAME.
    EXPECT_EQ(columns.mid(0, 5), (QStringList{"STATUS", "PHONE_NUMBER", "PHONE_DATE_TIME", "CLIENT_NAME",
                                              "CLIENT_REGION_NAME"}));
    EXPECT_EQ(columns.mid(columns.size() - 3),
              (QStringList{"PHONE_ID", "CLIENT_REGION_ID", "CLIENT_PHONE_NEW"}));
    EXPECT_EQ(Form->Query->Fields(3)->FieldName(), "CLIENT_NAME");
    EXPECT_EQ(PhoneTextField6Caption, QStringLiteral("来电内容"));
    auto* name = dynamic_cast<TControl*>(Form->FindComponent("KVDBComboEdit_CLIENT_NAME"));
    ASSERT_TRUE(name);
    // The box sits in the first slot of the form, and Label1 carries the display name the layout
    // gives to that field.
    EXPECT_EQ(name->Top(), 10);
    EXPECT_EQ(name->Left(), 63);
    EXPECT_EQ(dynamic_cast<TLabel*>(Form->FindComponent("Label1"))->Caption(), QStringLiteral("客户名称"));
    EXPECT_EQ(Form->Width(), 813);
    EXPECT_EQ(Form->Caption(), QStringLiteral("客户来电录入编辑窗口"));
}

TEST(CallRowColoursTest, OnlyUnhandledCallsAreTinted) {
    int background = 0, text = 0;
    EXPECT_TRUE(CallRowColours(QStringLiteral("未处理"), false, background, text));
    // VCL colours are written blue, green, red, so this is a pale blue. The second argument
    // changes the text colour, while the return value says whether the row is tinted at all.
    EXPECT_EQ(background, 0x00FFD9D9);
    EXPECT_EQ(text, clWindowText);
    EXPECT_TRUE(CallRowColours(QStringLiteral("未处理"), true, background, text));
    EXPECT_EQ(text, 0x00FFD2FF);
    EXPECT_FALSE(CallRowColours(QStringLiteral("已处理"), false, background, text));
    EXPECT_FALSE(CallRowColours(QStringLiteral("已取消"), true, background, text));
}

TEST_F(ShowClientPhoneFormTest, OneMatchingClientIsTakenWithoutAsking) {
    // Just the first client matches: " 111 222 " contains " 222 " as a word, whereas in " 2223 "
    // the digits run on. That leaves a single match, and no picker is shown.
    AddClient("甲店", "111 222");
    AddClient("乙店", "2223");
    LogCall(Form->Query, "222");
    EXPECT_EQ(Log.PickerRuns, 0);
    EXPECT_EQ(Field("CLIENT_NAME"), QStringLiteral("甲店"));
    EXPECT_EQ(Field("CLIENT_REGION_NAME"), QStringLiteral("东区"));
    // The search column joins the client's phones and the calling number: "111 222", a blank, then
    // "222", with a blank at both ends. The number appears twice because it is appended even when
    // the client already has it.
    EXPECT_EQ(Value("SELECT CLIENT_NAME || CLIENT_RELATION_NAME || CLIENT_ADD || CLIENT_REGION_ID || CLIENT_PHONE_NEW "
                    "FROM KV_CLIENT_PHONE_TABLE"),
              QStringLiteral("甲店联系人青山路1号G00101 111 222 222 "));
    EXPECT_FALSE(Field("PHONE_TIME").isEmpty());
    EXPECT_EQ(Form->LabelNumber->Caption(), "222");
    EXPECT_TRUE(Form->LabelTime->Caption().startsWith("2024-05-06 "));
}

TEST_F(ShowClientPhoneFormTest, SeveralClientsAreOfferedAndACancelLeavesTheCallWithout) {
    AddClient("甲店", "333");
    AddClient("乙店", "444 333");
    // Both phones contain 333 as a word, so the match is ambiguous and the picker runs once. Since
    // it is not confirmed, the call is still logged, unhandled and without a client.
    LogCall(Form->Query, "333");
    EXPECT_EQ(Log.PickerRuns, 1);
    EXPECT_TRUE(Field("CLIENT_NAME").isEmpty());
    EXPECT_EQ(Field("STATUS"), QStringLiteral("未处理"));
    EXPECT_EQ(Log.Condition, CallerPhoneCondition("333").Condition) << "the kept list loaded by the number";
    ASSERT_EQ(Log.Params.size(), 2u);
    // The number is searched with blanks inside the wildcards, which is what keeps 333 from
    // matching 3334.
    EXPECT_EQ(Log.Params[0].second.AsString(), "% 333 %");

    Log.PickerConfirms = true;
    Log.Picked = {"乙店", "王", "444 333", "路", "G00101", "东区"};
    LogCall(Form->Query, "333");
    EXPECT_EQ(Log.PickerRuns, 2);
    EXPECT_EQ(Field("CLIENT_NAME"), QStringLiteral("乙店"));

    LogCall(Form->Query, "999");  // nobody's number
    EXPECT_EQ(Log.PickerRuns, 2);
    EXPECT_TRUE(Field("CLIENT_NAME").isEmpty());
}

TEST_F(ShowClientPhoneFormTest, TheClientFoldersPickerGivesTheMatchsThreeOutcomes) {
    // Puts the real client selection window behind the picker service in place of the fake from
    // SetUp. The checks below therefore look at the form that opens and not at the log.
    RegisterClientsWindows();
    AddClient("甲店", "333");
    AddClient("乙店", "444 333");
    AddClient("丙店", "555");
    LogCall(Form->Query, "777");
    EXPECT_TRUE(Field("CLIENT_NAME").isEmpty()) << "no client: nothing";
    LogCall(Form->Query, "555");
    EXPECT_EQ(Field("CLIENT_NAME"), QStringLiteral("丙店")) << "one client: taken unseen";
    int listed = 0;
    // Accepts any form and then checks its name, because the window's class is not known here. Its
    // query and button are reached through their component names.
    OnNextModal<TForm>([&](TForm* f) {
        EXPECT_EQ(f->Name(), "SelectClientForm");
        auto* query = dynamic_cast<TDataSet*>(f->FindComponent("Query"));
        ASSERT_TRUE(query);
        listed = query->RecordCount();
        // Moves off the first of the two rows before confirming. The call must get the client that
        // was current in the list, not whichever came first.
        query->Last();
        dynamic_cast<TBitBtn*>(f->FindComponent("button_Ok"))->Click();
    });
    LogCall(Form->Query, "333");
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(Field("CLIENT_NAME"), QStringLiteral("甲店")) << "several: the one confirmed";
    EXPECT_EQ(Field("CLIENT_REGION_NAME"), QStringLiteral("东区"));
}

TEST_F(ShowClientPhoneFormTest, TheClientNameBoxPicksOnlyWhileEditing) {
    LogCall(Form->Query, "999");
    // The query is browsing after the ring, so the request is dropped before any picker is built.
    Form->PickClientByName();
    EXPECT_EQ(Log.PickerRuns, 0);
    Log.PickerConfirms = true;
    Log.Picked = {"丙店", "李", "666", "海路", "G00101", "东区"};
    Form->Query->EditRecord();
    Form->Query->FieldByName("CLIENT_NAME")->SetAsString(" 丙 ");
    Form->PickClientByName();
    EXPECT_EQ(Log.PickerRuns, 1);
    // The typed " 丙 " is trimmed before it is wrapped in wildcards. With the blanks kept, a name
    // such as 丙店 would not be found.
    EXPECT_EQ(Log.Params.at(1).second.AsString(), QStringLiteral("%丙%"));
    EXPECT_EQ(Field("CLIENT_NAME") + Field("CLIENT_PHONE") + Field("CLIENT_REGION_NAME"),
              QStringLiteral("丙店666东区"));
    // The pick fills the fields but does not save them; the edit stays open, so the user can still
    // cancel the chosen client.
    EXPECT_EQ(Form->Query->State(), dsEdit);
}

TEST_F(ShowClientPhoneFormTest, ClearingTheClientMatchesAgainOnSave) {
    AddClient("甲店", "555");
    LogCall(Form->Query, "555");
    Form->Query->EditRecord();
    // An empty name makes the save look the client up by number again. As one client has 555, the
    // cleared name comes back, and the call cannot be left without its client this way.
    Form->Query->FieldByName("CLIENT_NAME")->SetAsString("");
    Form->Query->SaveRecord();
    EXPECT_EQ(Field("CLIENT_NAME"), QStringLiteral("甲店"));
}

TEST_F(ShowClientPhoneFormTest, TheStatusChooserOffersTheOtherStatusAndChangesOnlyOnADifference) {
    LogCall(Form->Query, "555");
    // Each pair holds the status the chooser should preselect and the one then chosen. The new
    // call is unhandled, so 已处理 is offered; once it is handled, 未处理 is offered and 已取消 is chosen
    // instead.
    const std::pair<const char*, const char*> steps[] = {{"已处理", "已处理"}, {"未处理", "已取消"}};
    for (const auto& [preselected, chosen] : steps) {
        QString offered;
        // The init-capture copies chosen into the lambda, because a structured binding cannot be
        // captured by name before C++20.
        OnNextModal<TSetStatusForm>([&, chosen = chosen](TSetStatusForm* f) {
            offered = f->KVComboBox1->Text();
            f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(QString::fromUtf8(chosen)));
            f->Button_ok->Click();
        });
        Form->button_OkClick(Form);
        EXPECT_EQ(offered, QString::fromUtf8(preselected));
        EXPECT_EQ(Value("SELECT STATUS || VERIFY_NAME FROM KV_CLIENT_PHONE_TABLE"),
                  QString::fromUtf8(chosen) + QStringLiteral("张三"));
    }
    const QString edited = Value("SELECT VERIFY_DATE FROM KV_CLIENT_PHONE_TABLE");
    // Chooses 已取消 again for a call that is already cancelled, so the chosen status equals the
    // stored one and must still be 已取消 afterwards.
    OnNextModal<TSetStatusForm>([](TSetStatusForm* f) {
        f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(QStringLiteral("已取消")));
        f->Button_ok->Click();
    });
    Form->button_OkClick(Form);
    EXPECT_EQ(Value("SELECT STATUS FROM KV_CLIENT_PHONE_TABLE"), QStringLiteral("已取消"));
}

TEST_F(ShowClientPhoneFormTest, TheRegionButtonWorksOnlyWhileEditing) {
    LogCall(Form->Query, "555");
    // Called by hand to set the button for the state after the ring. The later changes between
    // edit and browse must reach the button without such a call.
    Form->DSStateChange(Form->DS);
    EXPECT_FALSE(Form->SpeedButton3->Enabled());
    Form->Query->EditRecord();
    EXPECT_TRUE(Form->SpeedButton3->Enabled());
    Form->Query->CancelRecord();
    EXPECT_FALSE(Form->SpeedButton3->Enabled());
}

TEST_F(ShowClientPhoneFormTest, TheCallersClientsAndBillsAreRequestedByTheNumber) {
    LogCall(Form->Query, "555");
    Form->SpeedButton1Click(Form);
    EXPECT_EQ(Log.ListRuns, 1);
    EXPECT_EQ(Log.Caption, QStringLiteral("联系电话 等于 555"));
    EXPECT_EQ(Log.Condition, CallerPhoneCondition("555").Condition);
    // The test puts no rows into the client field layout; the eight found here were seeded on the
    // way to opening the client list.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_CLIENT_FIELD_TABLE"), "8");
    EXPECT_TRUE(Form->SpeedButton1->Enabled());

    Boxes.Clear();
    // Without the browse right the bill list is not run, and one message names the program. The
    // right is inserted next for U1, the current user set in SetUp, and the same click then
    // succeeds.
    Form->SpeedButton2Click(Form);
    EXPECT_EQ(Log.BillRuns, 0);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("您没有在程序\"送水单据录入编辑\"中的权限")});

    Run("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) VALUES ('U1', 1, 2, '是')");
    Form->SpeedButton2Click(Form);
    EXPECT_EQ(Log.BillRuns, 1);
    EXPECT_EQ(Log.BillLabel, QStringLiteral("联系电话 等于 555"));
    // The bill list gets the literal form of the condition, with the number inside the text, while
    // the client list above gets the form with parameters. That is why the parameters are expected
    // to be empty.
    EXPECT_EQ(Log.BillSql, "SELECT * FROM KV_SELL_MASTER_TABLE WHERE " + CallerPhoneCondition("555").Literal);
    EXPECT_TRUE(Log.BillParams.empty()) << "the number travels quoted in the text";
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
    EXPECT_TRUE(Form->SpeedButton2->Enabled());
}

TEST_F(ShowClientPhoneFormTest, AnUnprovidedClientListIsReported) {
    // Withdraws a single service after the window was created, so the window must look it up at
    // the click. The missing service leads to one message instead of a null access.
    UnregisterPickService<ICallerClientList>();
    LogCall(Form->Query, "555");
    Boxes.Clear();
    Form->SpeedButton1Click(Form);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{PickServiceMissingText(ICallerClientList::ServiceCaption())});
}

// Enter in a box: the picker it opens (or none) and how it answers, then whether the focus stays.
struct TEnterCase {
    const char* Box;
    // Whether the query is put into edit first. In browse state Text is not written and After is
    // not compared.
    bool Editing;
    const char* Text;    // the box's field before Enter
    const char* Answer;  // "ok", "cancel", or "" when no picker may open
    // The value RaiseSelect must return: true holds the focus in the box, false lets Enter go on
    // to the next one.
    bool KeepsFocus;
    const char* After;  // the field afterwards ("*": the working date)
};

TEST_F(ShowClientPhoneFormTest, EnterInThePickerBoxesOpensTheirPickersAndMovesOnOnlyAfterAChoice) {
    Run("INSERT INTO KV_PHONE_TEXT_FIELD6_TABLE (PHONE_TEXT_FIELD6) VALUES ('订水')");
    Run("INSERT INTO SYS_CLIENT_PHONE_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
        "FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) VALUES ('PHONE_DATE_FIELD1', '回访日期', 'Date', 'D', 0, 10, 6)");
    // The boxes are built from the layout when the window is created, so the added date field
    // appears only in a new window.
    delete Form;  // again with the date box in the layout
    Form = CreateForm<TShowClientPhoneForm>(nullptr);
    Form->Query->SQL().SetText("SELECT * FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID= '0'");
    Form->Query->OpenQuery();
    LogCall(Form->Query, "999");
    // The boxes differ on a cancel: the value list and the calendar hold the focus, the client box
    // lets it go. A filled date box opens nothing at all, and an empty one that is confirmed takes
    // the working date.
    const TEnterCase cases[] = {
        {"PHONE_TEXT_FIELD6", false, "", "", false, ""},
        {"PHONE_TEXT_FIELD6", true, "旧", "cancel", true, "旧"},
        {"PHONE_TEXT_FIELD6", true, "旧", "ok", false, "订水"},
        {"PHONE_DATE_FIELD1", false, "", "", false, ""},
        {"PHONE_DATE_FIELD1", true, "2024-01-02", "", false, "2024-01-02"},
        {"PHONE_DATE_FIELD1", true, "", "cancel", true, ""},
        {"PHONE_DATE_FIELD1", true, "", "ok", false, "*"},  // the working date
        {"CLIENT_NAME", false, "", "", false, ""},
        {"CLIENT_NAME", true, "丙", "cancel", false, "丙"},
        {"CLIENT_NAME", true, "丙", "ok", false, "丙店"},
    };
    for (const TEnterCase& c : cases) {
        const std::string at = std::string(c.Box) + " " + c.Answer + " " + (c.Editing ? "editing" : "browsing");
        // The previous case may have left its edit open. It is cancelled so that one case's typing
        // cannot reach the next.
        if (Form->Query->State() != dsBrowse)
            Form->Query->CancelRecord();
        if (c.Editing) {
            Form->Query->EditRecord();
            Form->Query->FieldByName(c.Box)->SetAsString(QString::fromUtf8(c.Text));
        }
        const bool ok = QLatin1String(c.Answer) == QLatin1String("ok");
        Log.PickerConfirms = ok;
        Log.Picked = {"丙店", "李", "666", "海路", "G00101", "东区"};
        const int pickerRuns = Log.PickerRuns;
        int shown = 0;
        // One handler answers both kinds of window by finding out which one opened. The client
        // picker never gets here, because the fake shows no form; it is steered through Log
        // instead.
        auto answer = [&](TForm* f) {
            ++shown;
            if (auto* list = dynamic_cast<TSelectEditForm*>(f)) {
                list->Query->First();
                (ok ? list->button_Ok : list->button_close)->Click();
            } else if (auto* dates = dynamic_cast<TDateForm*>(f)) {
                (ok ? dates->button_ok : dates->button_close)->Click();
            }
        };
        OnNextModal<TForm>(answer);
        TKVDBComboEdit* box = Box(c.Box);
        ASSERT_TRUE(box) << at;
        EXPECT_EQ(RaiseSelect(box->Widget()), c.KeepsFocus) << at;
        const bool client = QLatin1String(c.Box) == QLatin1String("CLIENT_NAME");
        // Adds the windows opened and the fake picker's new runs, so one number covers both kinds.
        // A case with an answer expects exactly one picker, a case with an empty answer expects
        // none.
        EXPECT_EQ(shown + Log.PickerRuns - pickerRuns, *c.Answer ? 1 : 0) << at;
        TForm::SetModalHook(nullptr);  // the hook of a picker that was not to open
        const QString after = QLatin1String(c.After) == QLatin1String("*") ? CurrentDateText : QString::fromUtf8(c.After);
        if (c.Editing) {
            EXPECT_EQ(Field(c.Box), after) << at;
        }
        if (client && ok) {
            EXPECT_EQ(Field("CLIENT_PHONE") + Field("CLIENT_REGION_NAME"), QStringLiteral("666东区"));
        }
    }
}

TEST_F(ShowClientPhoneFormTest, TheWindowStaysOnTopAndIsTopLevelWithoutOwner) {
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Form->isWindow());
    EXPECT_EQ(Form->parentWidget(), nullptr) << "its own task-bar entry";
    // Tool is compared under the type mask because window types share bits; testing the single
    // flag would also be true for other types.
    EXPECT_FALSE((Form->windowFlags() & Qt::WindowType_Mask) == Qt::Tool);

    TCallTestWindow owner;
    auto* inner = new TCallTestWindow;
    // Makes inner a child inside owner and not a window of its own. The form created on it must
    // then be parented to the enclosing window, owner, instead of to inner.
    inner->setParent(&owner);
    auto* owned = CreateForm<TShowClientPhoneForm>(inner);
    EXPECT_EQ(owned->parentWidget(), &owner) << "a window of its owner's window";
    EXPECT_TRUE(owned->isWindow());
    EXPECT_TRUE(owned->windowFlags() & Qt::WindowStaysOnTopHint);
    // Deleted while owner still exists; inner needs no delete, as Qt destroys it along with its
    // parent.
    delete owned;
}

TEST_F(ShowClientPhoneFormTest, TheBillListIsHandedTheBillsOfTheCallersNumber) {
    Run("CREATE TABLE IF NOT EXISTS KV_SELL_MASTER_TABLE (SELL_ID VARCHAR(20), CLIENT_PHONE_NEW VARCHAR(200))");
    // B2 and B5 contain 555 inside a longer number and must stay out. B4 has no blank after its
    // last 555 and still counts, so a number at the end of the text is a whole word too.
    const std::pair<const char*, const char*> bills[] = {{"B1", " 555 "},      {"B2", " 0555 "},   {"B3", " 666 555 "},
                                                         {"B4", " 555-1 555"}, {"B5", " 5555 "},   {"B6", " 5'5 "},
                                                         {"B7", " 5%5 "}};
    for (const auto& [id, phone] : bills)
        Run(QStringLiteral("INSERT INTO KV_SELL_MASTER_TABLE VALUES (%1, %2)").arg(QuotedStr(id), QuotedStr(phone)));
    Run("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, BROWSE_RIGHT) VALUES ('U1', 1, 2, '是')");
    // 5'5 checks that a quote inside the number does not end the SQL literal. 5_5 has to find
    // nothing: if the underscore acted as a wildcard, it would match B1, B6 and B7.
    const std::pair<const char*, const char*> calls[] = {{"555", "B1,B3,B4"}, {"5'5", "B6"}, {"5_5", ""}};
    for (const auto& [number, expected] : calls) {
        LogCall(Form->Query, QString::fromUtf8(number));
        Form->SpeedButton2Click(Form);
        // Runs the SQL that the window handed over, sorted by bill number, so the joined result
        // can be compared with a fixed text.
        auto selected = OpenParamQuery(Log.BillSql + " ORDER BY SELL_ID", Log.BillParams);
        QStringList ids;
        for (selected->First(); !selected->Eof(); selected->Next())
            ids << selected->Fields(0)->AsString();
        EXPECT_EQ(ids.join(','), QString::fromUtf8(expected)) << number;
    }
}

}  // namespace
