/*
 * Builds the call editor window and drives one call at a time on the query it shares with the call
 * log. The constructor creates the record panel's editors from a placement table, then binds
 * pickers to them by component name, so a field's name leads to its box. On show, the layout is
 * applied first, then an add or edit may start by itself, and the status display follows. Adding,
 * editing and deleting put the ordinary record statements in force first, since status changes go
 * through the same query.
 */
#include "EditClientPhoneFormUnit.h"

#include "CallPlacementSetsUnit.h"
#include "CallRulesUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "ClientPhoneListUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "FindValuePickerUnit.h"
#include "KVFunUnit.h"
#include "PickServiceUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SharedState.h"

namespace {

QString* TextFieldCaption(int N) {
    static QString* const captions[] = {&PhoneTextField1Caption, &PhoneTextField2Caption, &PhoneTextField3Caption,
                                        &PhoneTextField4Caption, &PhoneTextField5Caption, &PhoneTextField6Caption};
    // N must be 1 to 6, as nothing is checked here; ChooseTextField tests the range first. The
    // pointer leads to the global itself, so a caption changed by a layout reload is seen at the
    // next click.
    return captions[N - 1];
}

QString DateFieldName(int N) {
    return N == 0 ? QStringLiteral("PHONE_DATE") : QStringLiteral("PHONE_DATE_FIELD%1").arg(N);
}

}  // namespace

TColor CallStatusColor(const QString& Status) { return Status == CallOpenStatus ? clRed : clBtnFace; }

// Blanks count as empty. With both boxes empty only the number is reported, and button_saveClick
// moves the focus in the same order. The time box is not looked at.
QString CallSaveRefusal(const QString& NumberText, const QString& DateText) {
    if (NumberText.trimmed().isEmpty())
        return QStringLiteral("必须输入来电号码");
    if (DateText.trimmed().isEmpty())
        return QStringLiteral("必须输入来电时间");
    return {};
}

TEditClientPhoneForm::TEditClientPhoneForm(TComponent* AOwner)
    : TRegionRecordEditForm(AOwner, QStringLiteral("EditClientPhoneForm"), QStringLiteral("客户来电记录录入编辑窗口")) {
    FRegion = &RememberedRegion;
    FStatusColor = CallStatusColor;
    FNoTextWhenEmpty = true;
    Panel1->SetHeight(203);
    BuildRecordPanel();
    BuildBottomRow();

    WireRegionButtons();
    // Must follow the two build calls, since it looks editors up by name and uses the CLIENT_NAME
    // one without a null test.
    BindPickers();
}

// Runs before the window's components are freed.
void TEditClientPhoneForm::FormDestroy(TObject* Sender) {
    // The list query keeps its checks: none of them may point at this window's box.
    if (CallChecks && !CallChecks->empty() && (*CallChecks)[0].Control == KVDBEdit_PHONE_NUMBER->Widget())
        (*CallChecks)[0].Control = nullptr;
    // Comes last because the test above still reads the number box. That test leaves alone a check
    // that points at another control.
    TKVBasePopEditShowForm::FormDestroy(Sender);
}

void TEditClientPhoneForm::BuildRecordPanel() {
    const TPlacementParams& params = CallEditorPlacement();
    AddSlotLabels(params);
    AddPlacementEditors(this, Panel1, params);
}

void TEditClientPhoneForm::BuildBottomRow() {
    Panel5 = Add<TPanel>(this, "Panel5", Panel1);      Panel5->SetAlign(alBottom); Panel5->SetHeight(30);
    Label25 = Add<TLabel>(this, "Label25", Panel5);    Label25->SetBounds(8, 8, 54, 14);
    Label25->SetCaption(QStringLiteral("来电号码"));
    KVDBEdit_PHONE_NUMBER = Add<TKVDBEdit>(this, "KVDBEdit_PHONE_NUMBER", Panel5);
    KVDBEdit_PHONE_NUMBER->SetBounds(63, 4, 135, 20);  KVDBEdit_PHONE_NUMBER->SetDataSource(DS);
    KVDBEdit_PHONE_NUMBER->SetDataField(QStringLiteral("PHONE_NUMBER"));
    KVDBEdit_PHONE_NUMBER->SetTabOrder(23);
    Label26 = Add<TLabel>(this, "Label26", Panel5);    Label26->SetBounds(210, 8, 54, 14);
    Label26->SetCaption(QStringLiteral("来电时间"));
    KVDBComboEdit_PHONE_DATE = Add<TKVDBComboEdit>(this, "KVDBComboEdit_PHONE_DATE", Panel5);
    KVDBComboEdit_PHONE_DATE->SetBounds(264, 4, 110, 20);
    KVDBComboEdit_PHONE_DATE->SetEditType(etDate);
    KVDBComboEdit_PHONE_DATE->SetDataSource(DS);
    KVDBComboEdit_PHONE_DATE->SetDataField(QStringLiteral("PHONE_DATE"));
    KVDBComboEdit_PHONE_DATE->SetTabOrder(24);
    KVDBEdit_PHONE_TIME = Add<TKVDBEdit>(this, "KVDBEdit_PHONE_TIME", Panel5);
    KVDBEdit_PHONE_TIME->SetBounds(378, 4, 50, 20);    KVDBEdit_PHONE_TIME->SetMaxLength(5);
    KVDBEdit_PHONE_TIME->SetDataSource(DS);
    KVDBEdit_PHONE_TIME->SetDataField(QStringLiteral("PHONE_TIME"));
    KVDBEdit_PHONE_TIME->SetTabOrder(25);
    Panel3 = Add<TPanel>(this, "Panel3", Panel5);      Panel3->SetBounds(666, 3, 135, 23);
    for (TControl* box : {static_cast<TControl*>(KVDBEdit_PHONE_NUMBER), static_cast<TControl*>(KVDBComboEdit_PHONE_DATE),
                          static_cast<TControl*>(KVDBEdit_PHONE_TIME)})
        box->SetTabStop(true);
}

// Null when no component has that name or when it is of another class; the same holds for
// ButtonEditor. Callers must test the result or be sure of the placement table.
TKVDBEdit* TEditClientPhoneForm::PlainEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBEdit*>(FindComponent(CallPlainEditorName(FieldName)));
}

TKVDBComboEdit* TEditClientPhoneForm::ButtonEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBComboEdit*>(FindComponent(CallButtonEditorName(FieldName)));
}

void TEditClientPhoneForm::BindPickers() {
    for (int n = 1; n <= 6; ++n)
        BindValueList(ButtonEditor(QStringLiteral("PHONE_TEXT_FIELD%1").arg(n)), [this, n] { return ChooseTextField(n); });
    // Number 0 is the call date in the fixed bottom row, which has its own member; 1 to 3 are
    // looked up by name, 2 for example as PHONE_DATE_FIELD2.
    for (int n = 0; n <= 3; ++n)
        BindDatePicker(n == 0 ? KVDBComboEdit_PHONE_DATE : ButtonEditor(DateFieldName(n)),
                       [this, n] { return ChooseDate(n); });
    ButtonEditor(QStringLiteral("CLIENT_NAME"))->OnButtonClick = [this](TObject*) { PickClient(); };
}

void TEditClientPhoneForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    ApplyFieldLayout();
    ShowRegionOnShow(StartAdding);
    // With the add button hidden, the other five take positions of their own, 76 apart from 213 to
    // 517.
    if (!Button_add->Visible()) {
        const std::pair<TBitBtn*, int> lefts[] = {
            {button_edit, 213}, {button_delete, 289}, {button_save, 365}, {button_cancel, 441}, {Button_Print, 517}};
        for (const auto& [button, left] : lefts)
            button->SetLeft(left);
    }
    // StartAdding wins if both flags are set; with neither, the window opens without starting a
    // change.
    if (StartAdding)
        Button_addClick(Button_add);
    else if (StartEditing)
        button_editClick(button_edit);
    Button_Print->SetEnabled(button_save->Enabled());
    ShowCallStatus();
}

void TEditClientPhoneForm::ApplyFieldLayout() {
    PlaceFields(CallEditorPlacement(), CallLayoutQuery);
    ShowPlacement();
}

// A call's region is not required: with no region to choose the call is added without one.
void TEditClientPhoneForm::Button_addClick(TObject* Sender) {
    // Put in force before the base starts the insert, so the new call does not depend on the
    // statements an earlier status change left behind.
    UseRecordStatements();
    TKVBasePopEditShowForm::Button_addClick(Sender);
    TakeRegionOnAdd();
    // The checks belong to the list query and outlive this window, so the box set here is taken
    // out again in FormDestroy.
    if (CallChecks && !CallChecks->empty())
        (*CallChecks)[0].Control = KVDBEdit_PHONE_NUMBER->Widget();
    if (KVDBEdit_PHONE_NUMBER->CanFocus())
        KVDBEdit_PHONE_NUMBER->SetFocus();
}

void TEditClientPhoneForm::button_editClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::button_editClick(Sender);
    if (KVDBEdit_PHONE_NUMBER->CanFocus())
        KVDBEdit_PHONE_NUMBER->SetFocus();
}

void TEditClientPhoneForm::button_saveClick(TObject* Sender) {
    // Tested before the base saves: on a refusal the base method is not called, so the entries
    // stay in the window and the user can complete them.
    const QString refusal = CallSaveRefusal(KVDBEdit_PHONE_NUMBER->Text(), KVDBComboEdit_PHONE_DATE->Text());
    if (!refusal.isEmpty()) {
        ShowWarningOwned(this, refusal);
        TControl* box = KVDBEdit_PHONE_NUMBER->Text().trimmed().isEmpty() ? static_cast<TControl*>(KVDBEdit_PHONE_NUMBER)
                                                                          : KVDBComboEdit_PHONE_DATE;
        if (box->CanFocus())
            box->SetFocus();
        return;
    }
    TKVBasePopEditShowForm::button_saveClick(Sender);
}

void TEditClientPhoneForm::button_cancelClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_cancelClick(Sender);
    ShowCallStatus();
}

void TEditClientPhoneForm::button_deleteClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::button_deleteClick(Sender);
    ShowCallStatus();
}

void TEditClientPhoneForm::button_OkClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    const QString status = CurrentText("STATUS");
    QString chosen;
    try {
        ChooseCallStatus(this, status, chosen);
    } catch (...) {
        // A failure in the chooser puts the ordinary statements back before it travels on, so a
        // later save does not run with others.
        UseRecordStatements();
        throw;
    }
    if (StoreStatus(status, chosen))
        ShowCallStatus();
}

void TEditClientPhoneForm::ShowCallStatus() { ShowStatusStrip(); }

void TEditClientPhoneForm::ChooseCallRegion() { PickRegion(); }

bool TEditClientPhoneForm::PickClient() {
    if (!Editing())
        return false;
    if (ClientLayoutQuery && !ClientLayoutQuery->Active())
        ClientLayoutQuery->OpenQuery();
    std::unique_ptr<IClientPicker> picker = CreatePickService<IClientPicker>(this);
    if (!picker)
        return false;
    picker->SetLayoutQuery(ClientLayoutQuery);
    picker->SetRegionQuery(nullptr);
    picker->SetRegionPicker(dynamic_cast<TSelectClientRegionForm*>(RegionPicker));
    picker->SetEmployeePicker(EmployeePicker);
    const TBoundCondition c = ClientSearchCondition(ButtonEditor(QStringLiteral("CLIENT_NAME"))->Text());
    picker->SetFindCondition(c.Condition, c.Params);
    TPickedClient client;
    // Editing is tested again because the state may have changed while the dialog was open;
    // without it the field writes below could reach a query that is no longer in edit state.
    if (!picker->Execute(client) || !Editing())
        return false;
    const std::pair<const char*, const QString*> columns[] = {
        {"CLIENT_NAME", &client.ClientName}, {"CLIENT_RELATION_NAME", &client.ClientRelationName},
        {"CLIENT_PHONE", &client.ClientPhone}, {"CLIENT_ADD", &client.ClientAdd},
        {"CLIENT_REGION_ID", &client.ClientRegionID}};
    // Empty values are written as well, so nothing of a previous client stays in these five
    // columns.
    for (const auto& [field, value] : columns)
        EditDataSet->FieldByName(QString::fromLatin1(field))->SetAsString(*value);
    // The region name is the lookup of the region code just written.
    return true;
}

bool TEditClientPhoneForm::ChooseTextField(int N) {
    if (!Editing() || N < 1 || N > 6)
        return false;
    const QString field = QStringLiteral("PHONE_TEXT_FIELD%1").arg(N);
    return ChooseListValue(field, *TextFieldCaption(N), PhoneValueListTable(field) + QLatin1Char(' '));
}

bool TEditClientPhoneForm::ChooseDate(int N) {
    if (!Editing() || N < 0 || N > 3)
        return false;
    // The same N picks box and field: 0 pairs the bottom-row box with PHONE_DATE, 3 pairs the
    // panel's editor with PHONE_DATE_FIELD3.
    return PickDateInto(N == 0 ? KVDBComboEdit_PHONE_DATE : ButtonEditor(DateFieldName(N)), DateFieldName(N));
}
