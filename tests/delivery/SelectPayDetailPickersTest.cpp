// The bill entry window's header pickers: dates by button and Enter, the spare texts' value lists,
// the client lookup through the client picker, and the region picker.
#include <gtest/gtest.h>

#include "DateFormUnit.h"
#include "ModalDriver.h"
#include "PickServiceFakes.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPayDetailFixture.h"
#include "StaffSchemaUnit.h"
#include "ValueListSchemaUnit.h"

namespace {

// Plays the client picker. The base class gets the Condition and Params of the test's record, so
// the search can be examined after the picker is gone. An empty answer stands for no match and for
// a cancelled dialog alike.
class TFakeClientPicker : public TFakeClientService<IClientPicker> {
public:
    struct TSeen {
        QString Condition;
        TSqlParams Params;
        TKVQuery* Layout = nullptr;
        int Shown = 0;
    };
    TFakeClientPicker(TSeen* seen, std::optional<TPickedClient> answer)
        : TFakeClientService(seen->Condition, seen->Params), FSeen(seen), FAnswer(std::move(answer)) {}
    void SetLayoutQuery(TKVQuery* Query) override { FSeen->Layout = Query; }
    // Passes on to SetFindCondition, so the search lands in the same record whichever of the two
    // calls the window uses.
    void LoadCondition(const QString& Condition, const TSqlParams& Params) override { SetFindCondition(Condition, Params); }
    int ClientCount() override { return FAnswer ? 1 : 0; }
    // Leaves Client untouched when there is no answer, in step with ClientCount giving 0.
    bool CurrentClient(TPickedClient& Client) override {
        if (FAnswer) Client = *FAnswer;
        return FAnswer.has_value();
    }
    bool Execute(TPickedClient& Client) override {
        // Counted before the answer is looked at, so a cancelled dialog counts as shown.
        ++FSeen->Shown;
        if (!FAnswer) return false;
        Client = *FAnswer;
        return true;
    }

private:
    TSeen* FSeen;
    std::optional<TPickedClient> FAnswer;
};

class SelectPayDetailPickersTest : public SelectPayDetailFixture {
protected:
    void SetUp() override {
        SelectPayDetailFixture::SetUp();
        RegisterValueListSchema();
    }
    void TearDown() override {
        UnregisterPickService<IClientPicker>();
        // One test creates this form without an owner, so it is freed here; in the others the
        // pointer is null.
        if (Regions) Regions->Free();
        SelectPayDetailFixture::TearDown();
    }
    TCustomEdit* Edit(const char* name) const { return Control<TCustomEdit>(name); }
    // Reads the list's query, which is the window's MasterDataSet, so edits made in the window
    // show here before they are saved.
    QString HeaderText(const char* field) const { return List->Query->FieldByName(QString::fromLatin1(field))->AsString(); }
    // Answers the next date dialog: records where its calendar starts, then OK on Date or cancel.
    QDate AnswerDate(const QDate& date) {
        // Shared because the handler runs later, when the dialog opens and this function has long
        // returned. AnswerDate({}) passes an invalid date, which makes the handler cancel.
        auto started = std::make_shared<QDate>();
        OnNextModal<TDateForm>([started, date](TDateForm* f) {
            *started = f->Calendar->Date();
            if (date.isValid()) f->Calendar->SetDate(date);
            f->SetModalResult(date.isValid() ? mrOk : mrCancel);
        });
        // Replaced at each call, so Started tells about the latest dialog only. It points to an
        // invalid date until that dialog has opened.
        Started = started;
        return date;
    }

    std::shared_ptr<QDate> Started;
    TSelectClientRegionForm* Regions = nullptr;
};

// SelectHeaderDate returns true to keep the focus in the editor and false to let it move on. The
// editor is tried empty, with a loosely written date and with a full one.
TEST_F(SelectPayDetailPickersTest, DateEnterAcceptsAValidDateAndOtherwiseOpensTheCalendar) {
    Open();
    // Browsed: nothing.
    EXPECT_FALSE(Form->SelectHeaderDate(QStringLiteral("BILL_DATE")));
    Form->button_editClick(Form);
    // The calendar starts on this day when the editor holds no date.
    CurrentDateText = QStringLiteral("2026-03-15");
    TCustomEdit* date = Edit("KVDBComboEdit_BILL_DATE");

    date->SetText(QString());
    AnswerDate({});
    EXPECT_TRUE(Form->SelectHeaderDate(QStringLiteral("BILL_DATE"))) << "cancelled: the focus stays";
    EXPECT_EQ(*Started, QDate(2026, 3, 15));
    EXPECT_TRUE(Boxes.Shown.empty()) << "an empty date is refused silently";

    // Without leading zeros the date is refused with one message, yet it is still understood: the
    // calendar starts on 5 March, and the 6 March chosen there is what gets stored.
    date->SetText(QStringLiteral("2024-3-5"));
    AnswerDate(QDate(2024, 3, 6));
    EXPECT_FALSE(Form->SelectHeaderDate(QStringLiteral("BILL_DATE")));
    EXPECT_EQ(*Started, QDate(2024, 3, 5));
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(HeaderText("BILL_DATE"), "2024-03-06");

    Boxes.Clear();
    // The full form is accepted as typed. No dialog answer is armed, since none should open.
    date->SetText(QStringLiteral("2024-03-05"));
    EXPECT_FALSE(Form->SelectHeaderDate(QStringLiteral("BILL_DATE")));
    EXPECT_TRUE(Boxes.Shown.empty());

    // The button opens the calendar on the typed date.
    AnswerDate(QDate(2025, 1, 2));
    // Nothing was typed in this second date field, so its calendar starts on CurrentDateText.
    Form->PickHeaderDate(QStringLiteral("BILL_DATE_FIELD1"));
    EXPECT_EQ(*Started, QDate(2026, 3, 15));
    EXPECT_EQ(HeaderText("BILL_DATE_FIELD1"), "2025-01-02");
}

TEST_F(SelectPayDetailPickersTest, SpareTextValueListsFromButtonAndEnter) {
    Exec("INSERT INTO KV_SELL_BILL_TEXT_FIELD2_TABLE (BILL_TEXT_FIELD2) VALUES ('三楼'), ('五楼')");
    // The caption becomes the front part of the dialog title checked below.
    SellBillTextField2Caption = QStringLiteral("楼层");
    Open();
    Form->button_editClick(Form);
    QString title;
    OnNextModal<TSelectEditForm>([&](TSelectEditForm* f) {
        title = f->windowTitle();
        f->SetModalResult(mrCancel);
    });
    // The argument is false for Enter and true for the button. With an empty editor Enter opens
    // the list, and cancelling it returns true.
    EXPECT_TRUE(Form->ChooseBillTextField2(false)) << "cancelled from Enter: the focus stays";
    EXPECT_EQ(title, "楼层数据选择编辑窗口");

    OnNextModal<TSelectEditForm>([](TSelectEditForm* f) {
        // OK takes the row the list stands on, so the handler moves to the wanted value first.
        f->Query->Locate(QStringLiteral("BILL_TEXT_FIELD2"), Variant(QStringLiteral("五楼")));
        f->SetModalResult(mrOk);
    });
    EXPECT_FALSE(Form->ChooseBillTextField2(false));
    EXPECT_EQ(HeaderText("BILL_TEXT_FIELD2"), "五楼");
    // A typed value stays on Enter; the button opens the list whatever the editor holds.
    Edit("KVDBComboEdit_BILL_TEXT_FIELD2")->SetText(QStringLiteral("顶楼"));
    // No dialog is armed here: with a text in the editor Enter has to return at once.
    EXPECT_FALSE(Form->ChooseBillTextField2(false));
    OnNextModal<TSelectEditForm>([](TSelectEditForm* f) {
        f->Query->Locate(QStringLiteral("BILL_TEXT_FIELD2"), Variant(QStringLiteral("三楼")));
        f->SetModalResult(mrOk);
    });
    Form->ChooseBillTextField2(true);
    EXPECT_EQ(HeaderText("BILL_TEXT_FIELD2"), "三楼");
}

TEST_F(SelectPayDetailPickersTest, LineDateAndValueListPickers) {
    Exec("INSERT INTO KV_SELL_TEXT_FIELD2_TABLE (SELL_TEXT_FIELD2) VALUES ('大桶')");
    Open();
    EXPECT_FALSE(Form->PickLineTextField2(true)) << "browsed: nothing";
    Form->button_editClick(Form);
    // 30 February does not exist, so the warning comes first and the calendar follows. The leap
    // day 2024-02-29 chosen afterwards is valid.
    Edit("KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD2")->SetText(QStringLiteral("2024-02-30"));
    AnswerDate({});
    EXPECT_TRUE(Form->SelectLineDate(2)) << "cancelled: the focus stays";
    EXPECT_EQ(Boxes.Shown.size(), 1u) << "the date warning first";
    AnswerDate(QDate(2024, 2, 29));
    Form->PickLineDate(2);
    EXPECT_EQ(Line("SELL_DATE_FIELD2"), "2024-02-29");

    // The table has a single row, so OK takes it without a Locate.
    OnNextModal<TSelectEditForm>([](TSelectEditForm* f) { f->SetModalResult(mrOk); });
    EXPECT_FALSE(Form->PickLineTextField2(false));
    EXPECT_EQ(Line("SELL_TEXT_FIELD2"), "大桶");
    // The picker of the second text field must not write into the first.
    EXPECT_EQ(Line("SELL_TEXT_FIELD1"), "");
}

TEST_F(SelectPayDetailPickersTest, TheEmployeePickerInEmployeeModeNamesTheDeliveryEmployee) {
    RegisterStaffSchema();
    Exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('001', 'G001', '送水组', 1)");
    Exec("INSERT INTO KV_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) "
         "VALUES ('001', 'R1', 'E1', '赵六')");
    auto* picker = CreateForm<TSelectEmployeeForm>(nullptr);
    // Serves as a marker: the window switches it off when it really uses the picker, so it has to
    // stay true after the call in browse mode.
    picker->NodeOnly = true;
    Open();
    Form->EmployeePicker = picker;
    Form->PickBillEmployee();
    EXPECT_TRUE(picker->NodeOnly) << "browsed: no picker";
    Form->button_editClick(Form);
    OnNextModal<TSelectEmployeeForm>([](TSelectEmployeeForm* f) { f->Button_OK->Click(); });
    Form->PickBillEmployee();
    EXPECT_FALSE(picker->NodeOnly);
    EXPECT_EQ(HeaderText("BILL_EMPLOYEE_NAME"), "赵六");
    // The window lives on until TearDown, so it must forget the picker before the picker is freed.
    Form->EmployeePicker = nullptr;
    picker->Free();
}

TEST_F(SelectPayDetailPickersTest, ClientLookupCopiesTheSixColumnsAndThePhoneColumnWaitsForTheSave) {
    TFakeClientPicker::TSeen seen;
    RegisterPickService<IClientPicker>([&](TComponent*) {
        return std::make_unique<TFakeClientPicker>(
            &seen, TPickedClient{"王记水站", "王五", "13900001111", "东路1号", "001", "东区"});
    });
    Exec("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, CLIENT_REGION_NAME) VALUES ('001', '东区')");
    // The region query was opened in the list's constructor, before the insert above, and shows
    // the new region only after being opened again.
    List->Regions->Close();
    List->Regions->Open();
    Open();
    EXPECT_FALSE(Form->LookUpBillClient());
    EXPECT_EQ(seen.Shown, 0) << "browsed: no picker";

    Form->button_editClick(Form);
    // A quote and a percent sign in the name would upset SQL text built by joining strings. The
    // condition must therefore not contain the name, while one of the parameters must.
    List->Query->FieldByName("CLIENT_NAME")->SetAsString("王'%");
    EXPECT_FALSE(Form->LookUpBillClient());
    ASSERT_EQ(seen.Shown, 1);
    EXPECT_FALSE(seen.Condition.contains(QStringLiteral("王")));
    bool bound = false;
    // Looks only for the first two characters in any parameter, so neither its name nor the signs
    // around the text matter.
    for (const auto& [name, value] : seen.Params) bound = bound || value.AsString().contains(QStringLiteral("王'"));
    EXPECT_TRUE(bound);
    for (const auto& [field, value] : {std::pair{"CLIENT_NAME", "王记水站"}, {"CLIENT_RELATION_NAME", "王五"},
                                       {"CLIENT_PHONE", "13900001111"}, {"CLIENT_ADD", "东路1号"},
                                       {"CLIENT_REGION_ID", "001"}, {"CLIENT_REGION_NAME", "东区"}})
        EXPECT_EQ(HeaderText(field), QString::fromUtf8(value)) << field;
    // Still empty after the pick; the save fills it with the phone number and a space on each
    // side, as the table shows below.
    EXPECT_EQ(HeaderText("CLIENT_PHONE_NEW"), "");
    Form->button_saveClick(Form);
    // A refused save would leave the query in edit mode. The test stops then and prints the last
    // message as the likely reason.
    ASSERT_FALSE(List->Query->State() == dsEdit) << Boxes.LastText().toStdString();
    EXPECT_EQ(SqlValueText("SELECT CLIENT_PHONE_NEW FROM KV_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = 'B1'"),
              " 13900001111 ");
}

TEST_F(SelectPayDetailPickersTest, ChoosingTheBillsOwnRegionWritesNothing) {
    Exec("UPDATE KV_SELL_MASTER_TABLE SET CLIENT_REGION_ID = '001' WHERE BILL_RECORD_ID = 'B1'");
    // The region was changed directly in the table, so the header query has to be opened again to
    // carry 001.
    List->Query->CloseQuery();
    List->Query->OpenQuery();
    Regions = CreateForm<TSelectClientRegionForm>(nullptr);
    Open();
    Form->RegionPicker = Regions;
    Form->button_editClick(Form);
    int writes = 0;
    // Counts real assignments to the field, which comparing the final value alone would not show.
    List->Query->FieldByName("CLIENT_REGION_ID")->OnChange = [&](TField*) { ++writes; };
    // B1 already has region 001, so the first choice must not write; 002 then writes once, which
    // makes one write in all.
    for (const char* node : {"001", "002"}) {
        OnNextModal<TSelectClientRegionForm>([node](TSelectClientRegionForm* f) {
            f->SelectedNodeID = QString::fromLatin1(node);
            f->SelectedNodeName = QStringLiteral("西区");
            f->SetModalResult(mrOk);
        });
        Form->KVDBComboEdit_CLIENT_REGION_NAMEButtonClick(Form);
    }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(HeaderText("CLIENT_REGION_ID"), "002");
    // The handler refers to the local counter, while the query lives on until TearDown.
    List->Query->FieldByName("CLIENT_REGION_ID")->OnChange = nullptr;
}

}  // namespace
