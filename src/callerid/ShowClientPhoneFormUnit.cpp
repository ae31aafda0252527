#include "ShowClientPhoneFormUnit.h"

#include <QDateTime>

#include "CallPlacementSetsUnit.h"
#include "CallRulesUnit.h"
#include "CallerRecordsUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientPhoneListUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "KVEditUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "ModalDialogUnit.h"
#include "FindValuePickerUnit.h"
#include "QueryUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SetStatusFormUnit.h"
#include "DateFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

const QString CallFieldOrder[] = {
    "STATUS", "PHONE_ID", "PHONE_NUMBER", "PHONE_DATE_TIME", "CLIENT_NAME", "CLIENT_RELATION_NAME", "CLIENT_PHONE",
    "CLIENT_PHONE_NEW", "CLIENT_REGION_NAME", "CLIENT_ADD", "PHONE_DATE_FIELD1", "PHONE_DATE_FIELD2",
    "PHONE_DATE_FIELD3", "PHONE_TEXT_FIELD1", "PHONE_TEXT_FIELD2", "PHONE_TEXT_FIELD3", "PHONE_TEXT_FIELD4",
    "PHONE_TEXT_FIELD5", "PHONE_TEXT_FIELD6", "PHONE_TEXT_NOTE", "PHONE_NUMBER_FIELD1", "PHONE_NUMBER_FIELD2",
    "PHONE_NUMBER_FIELD3", "VERIFY_NAME", "VERIFY_DATE", "EDIT_NAME", "EDIT_DATE", "CREATE_NAME", "CREATE_DATE",
    "PHONE_DATE", "PHONE_TIME", "CLIENT_REGION_ID"};

// The client layout the caller's client list starts with when the table is empty.
const std::vector<TLayoutRow>& CallerClientLayoutRows() {
    static const std::vector<TLayoutRow> rows = {
        {"CLIENT_ID", "客户编号", "String", 20, 13, "T", "是", 1},
        {"CLIENT_NAME", "客户名称", "String", 50, 30, "T", "是", 2},
        {"CLIENT_RELATION_NAME", "联系人员", "String", 20, 20, "T", "", 4},
        {"CLIENT_PHONE", "联系电话", "String", 60, 20, "T", "", 5},
        {"CLIENT_TEXT_FIELD4", "邮编", "String", 50, 10, "T", "", 6},
        {"CLIENT_EMPLOYEE_NAME", "主管员工", "String", 20, 20, "DT", "是", 7},
        {"CLIENT_ADD", "客户地址", "String", 120, 60, "DT", "是", 21},
        {"CLIENT_TEXT_NOTE", "客户备注", "String", 160, 80, "T", "", 22},
    };
    return rows;
}

TFieldsData Column(const QString& field, const QString& caption, int width = 0, bool required = false) {
    TFieldsData d;
    d.FieldName = field;
    d.Caption = caption;
    d.DisplayWidth = width;
    d.Required = required;
    d.DataType = QStringLiteral("C");
    return d;
}

const QString UnhandledStatus = QStringLiteral("未处理");

// The window's client layout, region lookup and pickers, handed to a client list of another folder.
template <class TList>
void HandOverClientInputs(TShowClientPhoneForm* Form, TList* List) {
    List->SetLayoutQuery(Form->QyClientFieldName);
    List->SetRegionQuery(Form->QyClientRegion);
    List->SetRegionPicker(Form->RegionPicker);
    List->SetEmployeePicker(Form->EmployeePicker);
}

}  // namespace

bool CallRowColours(const QString& Status, bool Selected, int& Background, int& Text) {
    if (Status != UnhandledStatus)
        return false;
    Background = 0x00FFD9D9;  // red 217, green 217, blue 255
    Text = Selected ? 0x00FFD2FF : clWindowText;
    return true;
}

TShowClientPhoneForm::TShowClientPhoneForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("ShowClientPhoneForm"));
    SetCaption(QStringLiteral("客户来电录入编辑窗口"));
    SetConstraints({813, 400, 813, 500});
    SetBounds(Left(), Top(), 813, 500);
    CreateParams();
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("客户来电记录管理");

    auto* header = Add<TPanel>(this, "Panel4", Panel1);    header->SetAlign(alTop); header->SetHeight(24);
    auto* numberCaption = Add<TLabel>(this, "Label23", header);  numberCaption->SetBounds(8, 5, 60, 14);
    numberCaption->SetCaption(QStringLiteral("电话号码:"));
    LabelNumber = Add<TLabel>(this, "LabelNumber", header);     LabelNumber->SetBounds(70, 5, 200, 14);
    auto* timeCaption = Add<TLabel>(this, "Label24", header);    timeCaption->SetBounds(300, 5, 60, 14);
    timeCaption->SetCaption(QStringLiteral("来电时间:"));
    LabelTime = Add<TLabel>(this, "LabelTime", header);         LabelTime->SetBounds(362, 5, 200, 14);
    header->lower();

    button_add->SetVisible(false);
    button_find->SetVisible(false);
    Button_Print->SetVisible(false);
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    SpeedButton3 = AddPopupButton(this, Panel2, "SpeedButton3", "客户区域选择", 6, 37, 96);
    SpeedButton1 = AddPopupButton(this, Panel2, "SpeedButton1", "来电客户资料", 104, 37, 96);
    SpeedButton2 = AddPopupButton(this, Panel2, "SpeedButton2", "来电送水资料", 202, 37, 96);
    SpeedButton3->SetEnabled(false);
    BuildRecordPanel();

    QyFieldName = Add<TQuery>(this, "QyFieldName");
    QyFieldName->SetDatabaseName(MainDatabaseName);
    QyFieldName->SQL().SetText(QStringLiteral("SELECT * FROM SYS_CLIENT_PHONE_FIELD_TABLE ORDER BY FIELD_ORDER"));
    QyClientFieldName = Add<TKVQuery>(this, "QyClientFieldName");
    QyClientFieldName->SetDatabaseName(MainDatabaseName);
    QyClientFieldName->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER"));
    QyClientRegion = Add<TKVQuery>(this, "QyClientRegion");
    QyClientRegion->SetDatabaseName(MainDatabaseName);
    QyClientRegion->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));

    Query->SetDatabaseName(MainDatabaseName);
    Query->SetRequestLive(true);
    QStringList order;
    for (const QString& f : CallFieldOrder)
        order << f;
    AddCallFields(Query, QyClientRegion, order);
    SetCallUpdateSql(UpdateSQL1);
    RegisterCallRules(Query);
    FColumns = std::make_shared<TFieldsDataArray>();
    Query->SetFieldsData(FColumns);
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid)) {
        grid->SetFieldsData(FColumns);
        grid->LayoutFormName = QStringLiteral("ShowClientPhoneForm");
        grid->LayoutUserID = CurrentUserID;
        grid->LayoutDatabaseName = MainDatabaseName;
        grid->LayoutTableName = QStringLiteral("SYS_SHOW_CLIENT_PHONE_DBGRID_TABLE");
        grid->SetFillEmptyRows(true);
        grid->OnApplyCellAttr = [this](TObject* s, TField* f, TCanvas* c, TGridDrawState st) {
            DBGridApplyCellAttr(s, f, c, st);
        };
    }
    const TDataSetNotifyEvent calc = Query->OnCalcFields;
    Query->OnCalcFields = [this, calc](TDataSet* ds) {
        calc(ds);
        ShowCallHeader();
    };
    Query->AfterInsert = [this](TDataSet* ds) { QueryAfterInsert(ds); };
    Query->AfterPost = [this](TDataSet* ds) { QueryAfterPost(ds); };
    Query->AfterScroll = [this](TDataSet* ds) { QueryAfterScroll(ds); };
    DS->OnStateChange = [this](TObject* s) { DSStateChange(s); };
    SpeedButton1->OnClick = Bind(&TShowClientPhoneForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TShowClientPhoneForm::SpeedButton2Click);
    SpeedButton3->OnClick = Bind(&TShowClientPhoneForm::SpeedButton3Click);
}

TShowClientPhoneForm::~TShowClientPhoneForm() = default;

void TShowClientPhoneForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    PrepareQuery(Query);
    QyFieldName->Open();
    if (QyFieldName->IsEmpty()) {
        FillEmptyLayoutTable(ClientPhoneFieldLayout(), IncomingCallDefaultRows());
        QyFieldName->Close();
        QyFieldName->Open();
    }
    QyClientRegion->Open();
    OrderCallFields();
    ResetCallColumns();
    ApplyCallFieldLayout();
}

void TShowClientPhoneForm::BuildRecordPanel() {
    const TPlacementParams& params = IncomingCallPlacement();
    // Each caption ends two pixels left of its slot's editor; the address and note lines' captions
    // stand left of their boxes.
    for (int n = 1; n <= 22; ++n) {
        auto* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), Panel3);
        label->SetAutoSize(false);
        label->SetAlignment(taRightJustify);
        label->SetCaption(QStringLiteral("未定义"));
        if (n <= 20)
            label->SetBounds(params.Lefts[(n - 1) % 4] - 62, SlotTop(params, n) + params.LabelOffset, 60, 14);
        else
            label->SetBounds(1, n == 21 ? params.Address.LabelTop : params.Note.LabelTop, 60, 14);
    }
    AddPlacementEditors(this, Panel3, params);
    BindRecordPanelPickers();
}

void TShowClientPhoneForm::BindRecordPanelPickers() {
    auto button = [this](const QString& field) {
        return dynamic_cast<TKVDBComboEdit*>(FindComponent(CallButtonEditorName(field)));
    };
    if (TKVDBComboEdit* name = button(QStringLiteral("CLIENT_NAME"))) {
        name->OnButtonClick = [this](TObject*) { PickClientByName(); };
        name->OnSelect = [this](bool& Handled) {
            PickClientByName();
            Handled = false;
        };
    }
    for (int n = 1; n <= 6; ++n)
        if (TKVDBComboEdit* edit = button(QStringLiteral("PHONE_TEXT_FIELD%1").arg(n))) {
            edit->OnButtonClick = [this, n](TObject*) { PickPhoneTextValue(n); };
            edit->OnSelect = [this, n](bool& Handled) { Handled = PhoneTextValueEnter(n); };
        }
    for (int n = 1; n <= 3; ++n)
        if (TKVDBComboEdit* edit = button(QStringLiteral("PHONE_DATE_FIELD%1").arg(n))) {
            edit->OnButtonClick = [this, n](TObject*) { PickPhoneDate(n); };
            edit->OnSelect = [this, n](bool& Handled) { Handled = PhoneDateEnter(n); };
        }
}

void TShowClientPhoneForm::CreateParams() {
    auto* owner = dynamic_cast<QWidget*>(Owner());
    Qt::WindowFlags flags = (windowFlags() & ~Qt::WindowType_Mask) | Qt::Window;
    setParent(owner ? owner->window() : nullptr, flags);
    SetFormStyle(TFormStyle::fsStayOnTop);
}

bool TShowClientPhoneForm::EditingCall() const { return Query->State() == dsEdit || Query->State() == dsInsert; }

void TShowClientPhoneForm::PickClientByName() {
    if (!EditingCall())
        return;
    EnsurePickers();
    std::unique_ptr<IClientPicker> picker = CreatePickService<IClientPicker>(this);
    if (!picker)
        return;
    HandOverClientInputs(this, picker.get());
    const TBoundCondition c = ClientSearchCondition(Query->FieldByName(QStringLiteral("CLIENT_NAME"))->AsString());
    picker->SetFindCondition(c.Condition, c.Params);
    TPickedClient client;
    if (!picker->Execute(client) || !EditingCall())
        return;
    Query->FieldByName(QStringLiteral("CLIENT_NAME"))->SetAsString(client.ClientName);
    Query->FieldByName(QStringLiteral("CLIENT_RELATION_NAME"))->SetAsString(client.ClientRelationName);
    Query->FieldByName(QStringLiteral("CLIENT_PHONE"))->SetAsString(client.ClientPhone);
    Query->FieldByName(QStringLiteral("CLIENT_ADD"))->SetAsString(client.ClientAdd);
    Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(client.ClientRegionID);
}

bool TShowClientPhoneForm::PickPhoneTextValue(int N) {
    if (!EditingCall() || N < 1 || N > 6)
        return false;
    const QString field = QStringLiteral("PHONE_TEXT_FIELD%1").arg(N);
    const QString* captions[] = {&PhoneTextField1Caption, &PhoneTextField2Caption, &PhoneTextField3Caption,
                                 &PhoneTextField4Caption, &PhoneTextField5Caption, &PhoneTextField6Caption};
    auto* chooser = CreateForm<TSelectEditForm>(this);
    chooser->Setup(field, *captions[N - 1], PhoneValueListTable(field) + QLatin1Char(' '));
    QString value;
    bool chosen = false;
    ExecuteDialog(chooser, [&] {
        chosen = true;
        value = chooser->Query->FieldByName(field)->AsString();
    });
    if (!chosen || !EditingCall())
        return false;
    Query->FieldByName(field)->SetAsString(value);
    return true;
}

bool TShowClientPhoneForm::PickPhoneDate(int N) {
    if (!EditingCall() || N < 1 || N > 3)
        return false;
    TField* field = Query->FieldByName(QStringLiteral("PHONE_DATE_FIELD%1").arg(N));
    QString picked;
    PickDate(field->AsString(), CurrentDateText, picked);
    if (picked.isEmpty() || !EditingCall())
        return false;
    field->SetAsString(picked);
    return true;
}

bool TShowClientPhoneForm::PhoneTextValueEnter(int N) { return EditingCall() && !PickPhoneTextValue(N); }

bool TShowClientPhoneForm::PhoneDateEnter(int N) {
    auto* box = dynamic_cast<TKVDBComboEdit*>(FindComponent(CallButtonEditorName(QStringLiteral("PHONE_DATE_FIELD%1").arg(N))));
    if (!EditingCall() || !box || !box->Text().trimmed().isEmpty())
        return false;
    return !PickPhoneDate(N);
}

void TShowClientPhoneForm::ApplyCallFieldLayout() {
    const TPlacementParams& params = IncomingCallPlacement();
    TFieldPlacement placement = StartPlacement(params);
    ApplyFieldLayout(placement, params, ReadPlacedRows(*QyFieldName));
    ApplyPlacementToControls(placement, this, DS);
    if (placement.PanelHeight > 0)
        Panel3->SetHeight(placement.PanelHeight);
}

void TShowClientPhoneForm::FormShow(TObject* Sender) {
    TKVAppPopForm::FormShow(Sender);
    DSStateChange(DS);
}

void TShowClientPhoneForm::OrderCallFields() {
    int i = 0;
    for (QyFieldName->First(); !QyFieldName->Eof(); QyFieldName->Next(), ++i)
        if (TField* f = Query->FindField(QyFieldName->FieldByName(QStringLiteral("FIELD_NAME"))->AsString()))
            f->SetIndex(i + 3);
}

void TShowClientPhoneForm::KeepCallFieldCaption(const QString& FieldName, const QString& Caption) {
    ::KeepCallFieldCaption(FieldName, Caption);
}

void TShowClientPhoneForm::ResetCallColumns() {
    FColumns->clear();
    LoadCallColumns();
}

void TShowClientPhoneForm::LoadCallColumns() {
    TFieldsDataArray& c = *FColumns;
    TFieldsData status = Column(QStringLiteral("STATUS"), QStringLiteral("状态"), 8, true);
    status.Footer = QStringLiteral("合计");
    c.push_back(status);
    TFieldsData number = Column(QStringLiteral("PHONE_NUMBER"), QStringLiteral("来电号码"), 8);
    number.Footer = QStringLiteral("@Count");
    c.push_back(number);
    c.push_back(Column(QStringLiteral("PHONE_DATE_TIME"), QStringLiteral("来电时间"), 8));
    for (QyFieldName->First(); !QyFieldName->Eof(); QyFieldName->Next()) {
        const QString name = QyFieldName->FieldByName(QStringLiteral("FIELD_NAME"))->AsString();
        const QString caption = QyFieldName->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
        TFieldsData d = Column(name, caption, QyFieldName->FieldByName(QStringLiteral("FIELD_DISPLAY_WIDTH"))->AsInteger());
        GetFieldTypeCode(QyFieldName->FieldByName(QStringLiteral("FIELD_TYPE"))->AsString(), d.DataType);
        if (d.DataType == QLatin1String("N"))
            d.Footer = QStringLiteral("@Sum");
        c.push_back(d);
        KeepCallFieldCaption(name, caption);
        if (name == QLatin1String("CLIENT_NAME"))
            c.push_back(Column(QStringLiteral("CLIENT_REGION_NAME"), QStringLiteral("客户区域")));
    }
    c.push_back(Column(QStringLiteral("VERIFY_NAME"), QStringLiteral("审核人员")));
    c.push_back(Column(QStringLiteral("VERIFY_DATE"), QStringLiteral("审核日期")));
    c.push_back(Column(QStringLiteral("CREATE_NAME"), QStringLiteral("建档人员")));
    c.push_back(Column(QStringLiteral("CREATE_DATE"), QStringLiteral("建档日期")));
    c.push_back(Column(QStringLiteral("EDIT_NAME"), QStringLiteral("修改人员")));
    c.push_back(Column(QStringLiteral("EDIT_DATE"), QStringLiteral("修改日期")));
    c.push_back(Column(QStringLiteral("PHONE_ID"), QStringLiteral("纪录编号"), 0, true));
    for (const char* hidden : {"CLIENT_REGION_ID", "CLIENT_PHONE_NEW"}) {
        TFieldsData d = Column(QString::fromLatin1(hidden), QString(), -2);
        d.Visible = false;
        c.push_back(d);
    }
}

void TShowClientPhoneForm::QueryAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("PHONE_DATE"))->SetAsString(CurrentDateText);
    DataSet->FieldByName(QStringLiteral("PHONE_TIME"))->SetAsString(QTime::currentTime().toString(QStringLiteral("hh:mm")));
}

void TShowClientPhoneForm::QueryAfterPost(TDataSet*) { MatchCallerToClient(); }

void TShowClientPhoneForm::QueryAfterScroll(TDataSet*) { ShowCallHeader(); }

void TShowClientPhoneForm::ShowCallHeader() {
    const bool call = Query->Active() && !Query->IsEmpty();
    LabelNumber->SetCaption(call ? Query->FieldByName(QStringLiteral("PHONE_NUMBER"))->AsString() : QString());
    LabelTime->SetCaption(call ? Query->FieldByName(QStringLiteral("PHONE_DATE_TIME"))->AsString() : QString());
}

void TShowClientPhoneForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, int) {
    if (!Field || !Field->DataSet())
        return;
    const QString status = Field->DataSet()->FieldByName(QStringLiteral("STATUS"))->AsString();
    int background = 0, text = 0;
    if (CallRowColours(status, Canvas->Brush->Color == clHighlight, background, text)) {
        if (Canvas->Brush->Color != clHighlight)
            Canvas->Brush->Color = background;
        Canvas->Font->Color = text;
    }
}

void TShowClientPhoneForm::DSStateChange(TObject*) {
    SpeedButton3->SetEnabled(Query->State() == dsEdit || Query->State() == dsInsert);
}

bool TShowClientPhoneForm::HasCurrentCall() const { return Query->Active() && !Query->IsEmpty(); }

QString TShowClientPhoneForm::CurrentNumber() const {
    return Query->FieldByName(QStringLiteral("PHONE_NUMBER"))->AsString().trimmed();
}

void TShowClientPhoneForm::EnsurePickers() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    if (!ProductTypePicker)
        ProductTypePicker = CreateForm<TSelectEndproductTypeForm>(this);
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectClientRegionForm>(this);
    if (!QyClientFieldName->Active())
        QyClientFieldName->Open();
}

void TShowClientPhoneForm::MatchCallerToClient() {
    if (Query->State() == dsEdit || Query->State() == dsInsert || !HasCurrentCall())
        return;
    const QString number = CurrentNumber();
    if (number.isEmpty() || !Query->FieldByName(QStringLiteral("CLIENT_NAME"))->AsString().isEmpty())
        return;
    EnsurePickers();
    IClientPicker* picker = KeptPickService(ClientPicker, this);
    if (!picker)
        return;
    HandOverClientInputs(this, picker);
    const TCallerPhoneCondition match = CallerPhoneCondition(number);
    picker->LoadCondition(match.Condition, match.Params);
    TPickedClient client;
    const int count = picker->ClientCount();
    if (count == 0 || (count == 1 && !picker->CurrentClient(client)) || (count > 1 && !picker->Execute(client)))
        return;
    TakeClient(client);
}

void TShowClientPhoneForm::TakeClient(const TPickedClient& Client) {
    try {
        Query->InternalChange = true;
        Query->EditRecord();
        Query->FieldByName(QStringLiteral("CLIENT_NAME"))->SetAsString(Client.ClientName);
        Query->FieldByName(QStringLiteral("CLIENT_RELATION_NAME"))->SetAsString(Client.ClientRelationName);
        Query->FieldByName(QStringLiteral("CLIENT_PHONE"))->SetAsString(Client.ClientPhone);
        Query->FieldByName(QStringLiteral("CLIENT_ADD"))->SetAsString(Client.ClientAdd);
        Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(Client.ClientRegionID);
        Query->InternalChange = true;
        Query->SaveRecord();
    } catch (...) {
        // The match is a convenience: its failure leaves the call without client.
        try {
            if (Query->State() == dsEdit || Query->State() == dsInsert)
                Query->CancelRecord();
        } catch (...) {
        }
    }
    Query->InternalChange = false;
}

void TShowClientPhoneForm::ChooseCallRegion() {
    if (Query->State() != dsEdit && Query->State() != dsInsert)
        return;
    EnsurePickers();
    if (RegionPicker->ShowModal() != mrOk)
        return;
    if (Query->State() != dsEdit && Query->State() != dsInsert)
        return;
    if (RegionPicker->SelectedNodeID != Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->AsString())
        Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(RegionPicker->SelectedNodeID);
}

void TShowClientPhoneForm::SpeedButton3Click(TObject*) { ChooseCallRegion(); }

void TShowClientPhoneForm::button_OkClick(TObject*) {
    if (!HasCurrentCall())
        return;
    VerifyCurrentCall(this, Query);
}

void TShowClientPhoneForm::SeedClientLayout() {
    if (!QyClientFieldName->Active())
        QyClientFieldName->Open();
    if (QyClientFieldName->IsEmpty() && FillEmptyLayoutTable(ClientFieldLayout(), CallerClientLayoutRows())) {
        QyClientFieldName->Close();
        QyClientFieldName->Open();
    }
}

TCallerRecords TShowClientPhoneForm::CallerRecords() {
    return {this, KVChild, Query, QyClientFieldName, QyClientRegion, UpdateSQL1, RegionPicker, EmployeePicker,
            ProductTypePicker, ProductPicker.get()};
}

void TShowClientPhoneForm::SpeedButton1Click(TObject*) {
    if (!HasCurrentCall())
        return;
    SpeedButton1->SetEnabled(false);
    struct TEnableAgain {
        TBitBtn* Button;
        ~TEnableAgain() { Button->SetEnabled(true); }
    } again{SpeedButton1};
    SeedClientLayout();
    EnsurePickers();
    ShowCallerClients(CallerRecords());
}

void TShowClientPhoneForm::SpeedButton2Click(TObject*) {
    if (!HasCurrentCall())
        return;
    EnsurePickers();
    if (!ProductPicker && HasPickService<IProductPicker>())
        ProductPicker = CreatePickService<IProductPicker>(this);
    TCallerRecords records = CallerRecords();
    records.Owner = nullptr;
    ShowCallerBills(records, [this](bool busy) {
        SpeedButton2->SetEnabled(!busy);
        if (busy)
            raise();
    });
}
