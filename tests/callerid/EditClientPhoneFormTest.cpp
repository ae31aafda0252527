// The call record editor on the call log's query: regions, saves, the client lookup, the status
// change and navigation.
#include <gtest/gtest.h>

#include <QTest>

#include "CallLogFixture.h"
#include "DateFormUnit.h"
#include "EditClientPhoneFormUnit.h"
#include "FindValuePickerUnit.h"
#include "KVEditUnit.h"
#include "QueryUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SetStatusFormUnit.h"

namespace {

// The second row leaves both values blank and still expects the number's message, so the number is
// checked before the date. "  " and " " are refused like empty text, which shows that blanks do
// not count as input. An empty refusal means the save may go on.
TEST(CallEditorRulesTest, SavesNeedANumberThenADateAndTheStatusPanelIsRedWhileOpen) {
    const struct {
        const char* Number;
        const char* Date;
        const char* Refusal;
    } cases[] = {{"", "2024-05-06", "必须输入来电号码"},
                 {"  ", "", "必须输入来电号码"},
                 {"139", " ", "必须输入来电时间"},
                 {"139", "2024-05-06", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CallSaveRefusal(QString::fromUtf8(c.Number), QString::fromUtf8(c.Date)), QString::fromUtf8(c.Refusal))
            << c.Number << "/" << c.Date;
    // Red marks just the unhandled status. Handled and cancelled calls share the plain button
    // face, so the colour alone cannot tell those two apart.
    EXPECT_EQ(CallStatusColor("未处理"), clRed);
    EXPECT_EQ(CallStatusColor("已处理"), clBtnFace);
    EXPECT_EQ(CallStatusColor("已取消"), clBtnFace);
}

class CallEditor : public CallLogTest {
protected:
    // The rights are granted before any test opens the list or the editor. A test that needs other
    // rights has to change them before it calls Open or Show.
    void SetUp() override {
        CallLogTest::SetUp();
        Grant("客户来电记录管理", {"ADD_RIGHT", "BROWSE_RIGHT", "VERIFY_RIGHT"});
    }
    void TearDown() override {
        // The editor goes before the base tears down, since it works on the query of the list
        // form. A test may have deleted it already; the QPointer then yields null, and deleting
        // null does nothing.
        delete Editor.data();
        CallLogTest::TearDown();
    }
    // The editor as the list opens it, shown without its modal loop.
    TEditClientPhoneForm* Show(bool add = false, bool edit = false) {
        // With add set, showing the editor starts the new call and may ask for its region.
        // NextRegion therefore has to be called before Show(true), or no handler is waiting when
        // the picker opens.
        Editor = Form->MakeCallEditor(add, edit);
        Editor->Show();
        return Editor;
    }
    // The next region picker answers with Code (empty: closed); Asked counts the showings.
    void NextRegion(const QString& code) {
        // The code is captured by value because the picker opens after this method has returned.
        // The handler belongs to the next picker; a test that expects a second question has to
        // call NextRegion again.
        OnNextModal<TSelectClientRegionForm>([this, code](TSelectClientRegionForm* picker) {
            ++RegionAsks;
            if (code.isEmpty()) {
                picker->SetModalResult(mrCancel);
                return;
            }
            // The choice is written straight into the picker and its modal result, so neither its
            // tree nor its buttons take part. These tests check what the editor does with an
            // answer, not how the picker arrives at one.
            picker->SelectedNodeID = code;
            picker->SetModalResult(mrOk);
        });
    }
    // Reads the query's field rather than the box, so an expectation built on it shows what a save
    // would work with, not what is painted.
    QString Field(const char* name) const { return Editor->EditDataSet->FieldByName(name)->AsString(); }
    // What a user's typing leaves in the box and its field.
    template <class TBox>
    void Type(TBox* box, const QString& text) {
        // The field is found through the box's own binding, so one helper serves plain and button
        // edits alike. No key events are sent and no focus moves; the tests call it while the
        // query is inserting or editing.
        Editor->EditDataSet->FieldByName(box->BoundFieldName())->SetAsString(text);
        box->SetText(text);
    }
    // A guarded pointer, because a test can delete the editor itself and TearDown still looks at
    // it afterwards.
    QPointer<TEditClientPhoneForm> Editor;
    int RegionAsks = 0;
};

// Covers the region a new call gets: the first add asks, and the second one in the same editor
// reuses the answer. RegionAsks must stay at 1 through both saves.
TEST_F(CallEditor, AddAsksTheRegionOnceAndASecondCallTakesIt) {
    Open(Cancel);  // an empty list: the current call has no region
    NextRegion("G001001");
    Show(true);
    EXPECT_EQ(RegionAsks, 1) << "asked while showing, not again by the add";
    EXPECT_EQ(Editor->Caption(), "客户来电记录录入编辑窗口");
    EXPECT_EQ(Editor->EditDataSet->State(), dsInsert);
    EXPECT_EQ(Field("CLIENT_REGION_ID"), "G001001");
    EXPECT_EQ(Field("CLIENT_REGION_NAME"), "东区");
    EXPECT_EQ(Editor->Label24->Caption(), "东区");
    EXPECT_EQ(Field("STATUS"), "未处理");
    EXPECT_EQ(Editor->Panel3->Color(), clRed);
    EXPECT_FALSE(Editor->Button_Print->Enabled() == false) << "the region button works while adding";

    Type(Editor->KVDBEdit_PHONE_NUMBER, "13900001111");
    Editor->button_save->Click();
    EXPECT_EQ(Editor->EditDataSet->State(), dsBrowse);
    // One string compares five columns at once. IFNULL is needed because a single null operand
    // would turn the whole SQL concatenation into null. The search column starts with two blanks:
    // a blank, the empty client phone, a blank, the number and a closing blank.
    EXPECT_EQ(Value("SELECT PHONE_NUMBER || '|' || IFNULL(PHONE_TIME, '') || '|' || CLIENT_REGION_ID || '|' || "
                    "PHONE_DATE || '|' || CLIENT_PHONE_NEW FROM KV_CLIENT_PHONE_TABLE"),
              "13900001111||G001001|" + CurrentDateText + "|  13900001111 ")
        << "an empty time is stored empty";
    EXPECT_FALSE(Editor->Button_Print->Enabled());

    // No picker handler is waiting here. The new call takes G001001 from the remembered choice,
    // and the count of 2 below shows that both calls were stored under it.
    Editor->Button_add->Click();
    EXPECT_EQ(RegionAsks, 1);
    EXPECT_EQ(Field("CLIENT_REGION_ID"), "G001001");
    Type(Editor->KVDBEdit_PHONE_NUMBER, "555");
    Editor->button_save->Click();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_CLIENT_PHONE_TABLE WHERE CLIENT_REGION_ID = 'G001001'"), "2");
}

TEST_F(CallEditor, WithoutRegionsTheAddGoesOnUnaskedAndTheEditorStaysLeavable) {
    Exec("DELETE FROM KV_CLIENT_REGION_TABLE");
    Open(All);
    // A region picker would show the lone root: 确定 is refused, then the user closes it.
    TEveryModal<TSelectClientRegionForm> pickers([](TSelectClientRegionForm* picker) {
        picker->Button_ok->Click();
        picker->Button_Close->Click();
    });
    // The start values differ from the expected ones: dsInactive is neither dsInsert nor dsBrowse,
    // and "-" is not the empty region. If the editor never opened and the handler never ran, the
    // checks below would fail instead of passing by accident.
    TDataSetState state = dsInactive, cancelled = dsInactive, againState = dsInactive;
    bool closeEnabled = false, closed = false;
    std::vector<QString> first, again;
    QString region = "-";
    // Here the list opens the editor in its real modal loop, so the handler does all the work
    // while that loop runs. It copies states and texts out, and they are compared once the key
    // press on the list has returned.
    OnNextModal<TEditClientPhoneForm>([&](TEditClientPhoneForm* e) {
        first = Boxes.Texts();
        state = e->EditDataSet->State();
        region = e->EditDataSet->FieldByName("CLIENT_REGION_ID")->AsString();
        // F9 cancels the insert and brings the query back to browse. The close button is read
        // right after that, as this is the moment when the user must be able to leave.
        QTest::keyClick(e, Qt::Key_F9);
        cancelled = e->EditDataSet->State();
        closeEnabled = e->button_close->Enabled();
        Boxes.Clear();
        QTest::keyClick(e, Qt::Key_F5);  // the editor's own add goes on alike
        again = Boxes.Texts();
        againState = e->EditDataSet->State();
        QTest::keyClick(e, Qt::Key_F9);
        QTest::keyClick(e, Qt::Key_F12);
        closed = AskedToClose(e, e->button_cancel, e->button_close);
    });
    // Boxes is emptied just before the key press, so the messages collected in the handler come
    // from this add and not from opening the list.
    Boxes.Clear();
    QTest::keyClick(Form, Qt::Key_F5);
    EXPECT_EQ(first, std::vector<QString>{});
    EXPECT_EQ(again, std::vector<QString>{});
    EXPECT_EQ(state, dsInsert);
    EXPECT_EQ(region, "") << "no region was chosen";
    EXPECT_EQ(againState, dsInsert);
    EXPECT_EQ(pickers.Count, 0) << "no region to choose: no picker";
    EXPECT_EQ(cancelled, dsBrowse);
    EXPECT_TRUE(closeEnabled);
    EXPECT_TRUE(closed) << "F9 then F12 leaves the editor";
    // The editor shares the list's query, so an insert left open by the editor would show up here
    // as a list that is still inserting.
    EXPECT_EQ(Form->Query->State(), dsBrowse);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_CLIENT_PHONE_TABLE"), "0");
}

TEST_F(CallEditor, ACallWithARegionShowsItAndTheAddAsksForTheNewOne) {
    AddCall("2405000001", "139", "未处理", "G001001001");
    Open(All);
    // The handler is set although the current call has a region: an add does not take over the
    // region of the call it started from. Closing the picker leaves the new call's region empty,
    // and the caption is blank as well.
    NextRegion("");  // the add's question, closed: the new call has no region
    Show(true);
    EXPECT_EQ(RegionAsks, 1);
    EXPECT_EQ(Editor->Label24->Caption(), "");
    EXPECT_TRUE(Field("CLIENT_REGION_ID").isEmpty());
    Editor->button_cancel->Click();
    EXPECT_EQ(Editor->Label24->Caption(), "") << "the region line keeps the remembered region";
    // The list holds a single call, so this moves to the record already current. It is the
    // navigation that renews the region line; the cancel before it did not.
    Editor->button1_firstClick(Editor);
    EXPECT_EQ(Editor->Label24->Caption(), "东区青山");
}

// Both refusals are met in turn within one insert: first without a number, then with a number but
// no date. The query stays in insert after them, so the user can correct the call and save again.
TEST_F(CallEditor, TheSaveRefusalsKeepTheCallInInsertAndNothingIsStored) {
    Open(Cancel);
    NextRegion("G001002");
    Show(true);
    Boxes.Clear();
    Editor->button_save->Click();
    EXPECT_EQ(Boxes.LastText(), "必须输入来电号码");
    Type(Editor->KVDBEdit_PHONE_NUMBER, "139");
    // The date has to be emptied by hand, because an add fills it in; without this step the save
    // would find a date and not be refused.
    Type(Editor->KVDBComboEdit_PHONE_DATE, "");
    Editor->button_save->Click();
    EXPECT_EQ(Boxes.LastText(), "必须输入来电时间");
    EXPECT_EQ(Boxes.Shown.back().Owner, Editor.data());
    EXPECT_EQ(Editor->EditDataSet->State(), dsInsert);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_CLIENT_PHONE_TABLE"), "0");
    Editor->button_cancel->Click();
}

TEST_F(CallEditor, AfterTheEditorIsGoneARefusedNumberNeedsNoBox) {
    AddCall("2405000001", "139", "未处理", "G001001");
    Open(All);
    NextRegion("G001002");  // the new call's region
    Show(true);
    Type(Editor->KVDBEdit_PHONE_NUMBER, "555");
    Editor->button_save->Click();
    ASSERT_EQ(Editor->EditDataSet->State(), dsBrowse);
    // The query's first check rule holds the widget to focus when a value is refused. The editor
    // put its number box there, and that link must not outlive the box: it reads null once the
    // editor is deleted.
    EXPECT_EQ((*Form->Query->CheckData())[0].Control, Editor->KVDBEdit_PHONE_NUMBER->Widget());
    delete Editor.data();
    EXPECT_EQ((*Form->Query->CheckData())[0].Control, nullptr);

    // The list's own save of a clashing record number: the message, and no box to focus.
    TKVQuery* q = Form->Query;
    // The call just saved as 555 is given the record number of the first call, 2405000001. That
    // makes the save clash on a rule of the query itself, with the editor already gone.
    ASSERT_TRUE(q->Locate("PHONE_NUMBER", Variant("555")));
    q->EditRecord();
    q->FieldByName("PHONE_ID")->SetAsString("2405000001");
    Boxes.Clear();
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(Boxes.LastText(), "纪录编号重复");
    // The refused save leaves the edit pending, so it is dropped before the fixture takes the list
    // down.
    q->CancelRecord();
}

TEST_F(CallEditor, TheClientLookupSearchesByTheTypedTextAndCopiesTheChosenClient) {
    AddCall("2405000001", "139", "未处理", "G001001");
    Open(All);
    // The search word 138 sits in a different column in R1 to R4: client number, name, contact,
    // phone. R5 is the counterexample, since " 91380 " contains the digits but not " 138 " as a
    // word between blanks.
    Exec("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_ID, CLIENT_NAME, CLIENT_RELATION_NAME, CLIENT_PHONE, "
         "CLIENT_PHONE_NEW) VALUES ('R1', '138', '甲店', '王', '777', ' 777 '), ('R2', 'K2', '店138号', '李', '1', ' 1 '), "
         "('R3', 'K3', '乙店', '张138', '2', ' 2 '), ('R4', 'K4', '丙店', '赵', '66 138', ' 66 138 '), "
         "('R5', 'K5', '丁店', '钱', '91380', ' 91380 ')");
    Show(false, true);
    ASSERT_EQ(Editor->EditDataSet->State(), dsEdit);
    TKVDBComboEdit* name = Editor->ButtonEditor("CLIENT_NAME");
    // The blanks around the text are part of the test. The search finds clients by 138 without
    // them, while the field itself keeps " 138 " after the picker is closed.
    Type(name, " 138 ");
    CallLog.PickerConfirms = false;
    Editor->PickClient();
    EXPECT_EQ(CallLog.PickerRuns, 1);
    // The condition handed to the picker is run against the table instead of being compared as
    // text. Its wording may change as long as it selects the same clients.
    auto found = OpenParamQuery("SELECT CLIENT_RECORD_ID FROM KV_CLIENT_TABLE WHERE " + CallLog.Condition +
                                    " ORDER BY CLIENT_RECORD_ID",
                                CallLog.Params);
    QStringList ids;
    for (; !found->Eof(); found->Next())
        ids << found->Fields(0)->AsString();
    EXPECT_EQ(ids.join(","), "R1,R2,R3,R4") << "number, name, contact and phone word; not inside 91380";
    EXPECT_EQ(Field("CLIENT_NAME"), " 138 ") << "closing the picker changes nothing";
    EXPECT_TRUE(Field("CLIENT_ADD").isEmpty());

    CallLog.PickerConfirms = true;
    // The values follow the order name, contact, phone, address, region number, region name. The
    // concatenated check below reads the fields in that same order, so two swapped values would be
    // noticed.
    CallLog.Picked = {"丙店", "赵", "66 138", "海路9号", "G001002", "西区"};
    EXPECT_TRUE(Editor->PickClient());
    EXPECT_EQ(Field("CLIENT_NAME") + Field("CLIENT_RELATION_NAME") + Field("CLIENT_PHONE") + Field("CLIENT_ADD") +
                  Field("CLIENT_REGION_ID") + Field("CLIENT_REGION_NAME"),
              "丙店赵66 138海路9号G001002西区");
    EXPECT_EQ(Editor->Label24->Caption(), "东区") << "the lookup leaves the region line alone";
    Editor->button_cancel->Click();
    // After the cancel the query is browsing, so the lookup returns false without opening a
    // picker, and the run count stays at 2.
    EXPECT_FALSE(Editor->PickClient()) << "only while editing";
    EXPECT_EQ(CallLog.PickerRuns, 2);
}

TEST_F(CallEditor, TheStatusChangeWritesOnlyTheStatusColumnsAndColoursThePanel) {
    AddCall("2405000001", "139", "未处理", "G001001");
    AddCall("2405000002", "555", "已取消", "G001002");
    Open(All);
    Show();
    // The rest of the test relies on the first call being current, so a different order in the
    // list stops it here rather than confusing the later checks.
    ASSERT_EQ(Field("PHONE_ID"), "2405000001");
    EXPECT_EQ(Editor->Panel3->Caption(), "未处理");
    EXPECT_EQ(Editor->Panel3->Color(), clRed);
    QString offered;
    // The chooser is accepted unchanged, so the preselected status is the one that gets stored.
    // From 未处理 it offers 已处理; from 已取消, further down, it offers 未处理.
    OnNextModal<TSetStatusForm>([&](TSetStatusForm* f) {
        offered = f->KVComboBox1->Text();
        f->Button_ok->Click();
    });
    WORD key = VK::F3;
    Editor->FormKeyDown(Editor, key, 0);
    EXPECT_EQ(offered, "已处理");
    // Joins the status with the name and date of the one who changed it, so one comparison shows
    // that all three were written together.
    EXPECT_EQ(Value("SELECT STATUS || VERIFY_NAME || VERIFY_DATE FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = "
                    "'2405000001'"),
              "已处理张三" + CurrentDateText);
    EXPECT_EQ(Editor->Panel3->Color(), clBtnFace);
    EXPECT_EQ(Editor->EditDataSet->UpdateObject(), Form->UpdateSQL1) << "back on the ordinary statements";

    // A cancelled call cannot be edited, but its status still changes.
    Editor->button1_nextClick(Editor);
    ASSERT_EQ(Field("PHONE_ID"), "2405000002");
    EXPECT_EQ(Editor->Label24->Caption(), "西区");
    Boxes.Clear();
    EXPECT_THROW(Editor->button_edit->Click(), EAbort) << "the status lock refuses";
    EXPECT_EQ(Editor->EditDataSet->State(), dsBrowse);
    EXPECT_FALSE(Boxes.Shown.empty());
    OnNextModal<TSetStatusForm>([&](TSetStatusForm* f) {
        offered = f->KVComboBox1->Text();
        f->Button_ok->Click();
    });
    // The button takes the same route as F3 above. It works on the cancelled call that the edit
    // button has just refused, because the status change does not go through an ordinary edit.
    Editor->button_Ok->Click();
    EXPECT_EQ(offered, "未处理");
    EXPECT_EQ(Value("SELECT STATUS FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = '2405000002'"), "未处理");
    EXPECT_EQ(Editor->Panel3->Color(), clRed);

    Boxes.Clear();
    Editor->button1_nextClick(Editor);
    EXPECT_EQ(Boxes.LastText(), "已到最后一个纪录");
}

TEST_F(CallEditor, EveryDateBoxAndValueListAnswersEnterAndItsButtonAlike) {
    AddCall("2405000001", "139", "未处理", "G001001");
    // Gives each of the six value lists one entry of its own, 值1 to 值6. A box wired to the wrong
    // list would then pick a text with the wrong digit.
    for (int n = 1; n <= 6; ++n)
        Exec(QStringLiteral("INSERT INTO KV_PHONE_TEXT_FIELD%1_TABLE (PHONE_TEXT_FIELD%1) VALUES ('值%1')").arg(n));
    Open(All);
    Show();
    std::vector<TKVDBComboEdit*> dates = {Editor->KVDBComboEdit_PHONE_DATE};
    for (int n = 1; n <= 3; ++n)
        dates.push_back(Editor->ButtonEditor(QStringLiteral("PHONE_DATE_FIELD%1").arg(n)));
    // RaiseSelect acts as Enter in the box. True means that the focus stays, false that it may
    // move on; while browsing it is false and no calendar opens.
    for (TKVDBComboEdit* box : dates)
        EXPECT_FALSE(RaiseSelect(box->Widget())) << "browsing: Enter moves on";
    EXPECT_FALSE(Editor->ChooseTextField(1));

    Editor->button_edit->Click();
    ASSERT_EQ(Editor->EditDataSet->State(), dsEdit);
    EXPECT_FALSE(RaiseSelect(dates[0]->Widget())) << "a date already there lets Enter move on";
    // Starts at 1 because the call's own date is already filled. The index then equals the digit
    // in PHONE_DATE_FIELD1 to PHONE_DATE_FIELD3, which the field check below depends on.
    for (size_t i = 1; i < dates.size(); ++i) {
        SCOPED_TRACE(i);
        OnNextModal<TDateForm>([](TDateForm* f) { f->button_close->Click(); });
        EXPECT_TRUE(RaiseSelect(dates[i]->Widget())) << "a cancelled calendar keeps the focus";
        OnNextModal<TDateForm>([](TDateForm* f) { f->button_ok->Click(); });
        EXPECT_FALSE(RaiseSelect(dates[i]->Widget()));
        EXPECT_EQ(Field(QStringLiteral("PHONE_DATE_FIELD%1").arg(i).toLatin1().constData()), CurrentDateText);
    }
    // The button opens the calendar even for a box that has a date, where Enter just moved on.
    // Accepting it unchanged must give back the stored 2024-05-01.
    OnNextModal<TDateForm>([](TDateForm* f) { f->button_ok->Click(); });
    dates[0]->ButtonClick();
    EXPECT_EQ(Field("PHONE_DATE"), "2024-05-01") << "the calendar starts on the box's date";

    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        TKVDBComboEdit* box = Editor->ButtonEditor(QStringLiteral("PHONE_TEXT_FIELD%1").arg(n));
        OnNextModal<TSelectEditForm>([](TSelectEditForm* f) { f->button_close->Click(); });
        EXPECT_TRUE(RaiseSelect(box->Widget()));
        // The same list is opened twice per box: by Enter and closed, which keeps the focus, then
        // by the button and confirmed, which fills the field.
        OnNextModal<TSelectEditForm>([](TSelectEditForm* f) {
            f->Query->First();
            f->button_Ok->Click();
        });
        box->ButtonClick();
        EXPECT_EQ(Field(QStringLiteral("PHONE_TEXT_FIELD%1").arg(n).toLatin1().constData()), QStringLiteral("值%1").arg(n));
    }
    Editor->button_cancel->Click();
    EXPECT_EQ(Editor->EditDataSet->State(), dsBrowse);
}

}  // namespace
