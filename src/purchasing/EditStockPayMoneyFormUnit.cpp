/*
 * Builds the window for one payment and drives it through EditDataSet, the caller's query. The
 * constructor creates the controls and wires the buttons; FormShow then installs the defaults and
 * checks, places the fields by the layout, and either starts a new payment or titles the current
 * one. Current and SetCurrent read and write the row, and Editing decides whether a picker may
 * change it. Cancel, delete and the four moves end in AfterMove, which brings the status strip and
 * title back in line with the row. The inputs have to be set before the form is shown.
 */
#include "EditStockPayMoneyFormUnit.h"

#include "AttachmentStoreUnit.h"
#include "DataFileUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "PaymentListRulesUnit.h"
#include "PaymentSlotEditorsUnit.h"
#include "PaymentVerifyUnit.h"
#include "ProviderPickUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SharedState.h"
#include "ShowProviderFormUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "UpdateSqlUnit.h"

namespace {
// This region code stands for no real choice: Button_addClick looks past it for a better default,
// and button_saveClick refuses it.
const QString RootCode = QStringLiteral("G001");

TBitBtn* PlaceButton(TBitBtn* Button, int Left, int Top, int Width = 75, int Height = 25) {
    Button->SetBounds(Left, Top, Width, Height);
    return Button;
}
}  // namespace

TColor PaymentStatusColor(const QString& Status) { return Status == PaymentUnverified ? clRed : clBtnFace; }

TEditStockPayMoneyForm::TEditStockPayMoneyForm(TComponent* AOwner) : TKVBasePopEditShowForm(AOwner) {
    SetName(QStringLiteral("EditStockPayMoneyForm"));
    SetCaption(QStringLiteral("产品采购付款资料录入编辑窗口"));
    SetClientSize(807, 291);
    Panel4 = Add<TKVPanel>(this, "Panel4", this);     Panel4->SetAlign(alTop); Panel4->SetHeight(32);
    Panel4->SetColor(16761414);
    KV3DLabel1 = Add<TKV3DLabel>(this, "KV3DLabel1", Panel4);
    KV3DLabel1->SetAutoSize(false);
    KV3DLabel1->SetBounds(15, 8, 777, 16);
    KV3DLabel1->SetAlignment(TAlignment::taCenter);
    KV3DLabel1->SetCaption(QStringLiteral("查找条件："));
    Panel1->SetHeight(162);
    Panel2->SetHeight(97);
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);     Panel3->SetAlign(alBottom); Panel3->SetHeight(24);

    const TPlacementParams& params = StockPayEditorPlacement();
    Labels = AddPaymentSlotLabels(this, Panel1, params);
    // Creates the editors under names derived from their fields. It has to run before the
    // PlainEditor and ChoiceEditor lookups below, which find them by those names.
    AddPlacementEditors(this, Panel1, params, 12);
    PlainEditor(QStringLiteral("STOCK_PAY_TEXT_NOTE"))->SetWidth(738);

    Button_Type = Add<TBitBtn>(this, "Button_Type", Panel2);
    Button_Type->SetCaption(QStringLiteral("厂商区域选择"));
    PlaceButton(Button_Type, 297, 8, 107, 27);
    Button_Provider = Add<TBitBtn>(this, "Button_Provider", Panel2);
    Button_Provider->SetCaption(QStringLiteral("厂商资料"));
    PlaceButton(Button_Provider, 404, 8, 107, 27);
    // Nine buttons of width 75 at a pitch of 76: the first starts at 61, the last at 61 + 8 * 76 =
    // 669 and ends at 744, inside the client width of 807.
    int left = 61;
    for (TBitBtn* b : {Button_add, button_edit, button_delete, button_save, button_cancel, button1_first, button1_prior,
                       button1_next, button1_last}) {
        PlaceButton(b, left, 35);
        left += 76;
    }
    // Second row on the same pitch: 289 is 61 + 3 * 76, so these three stand under the fourth,
    // fifth and sixth buttons above.
    PlaceButton(Button_Print, 289, 62);
    PlaceButton(button_Ok, 365, 62);
    PlaceButton(button_close, 441, 62);
    Button_Print->SetCaption(QStringLiteral("打印[F11]"));
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    // The inherited OK button serves as the verify button here; its click arrives in
    // button_OkClick.
    DS->Button_Check = button_Ok;
    DS->Button_Print = Button_Print;

    Button_Type->OnClick = Bind(&TEditStockPayMoneyForm::Button_TypeClick);
    Button_Provider->OnClick = Bind(&TEditStockPayMoneyForm::Button_ProviderClick);
    Button_Print->OnClick = Bind(&TEditStockPayMoneyForm::Button_PrintClick);
    DS->OnStateChange = Bind(&TEditStockPayMoneyForm::DSStateChange);

    // In browse the pickers' buttons do nothing.
    BindPaymentPickers(this, [this] { return Editing(); }, [this]() -> TDataSet* { return EditDataSet; });
    // Assigned after BindPaymentPickers, so this handler is the one that stays even if that call
    // also set one for the employee editor.
    ChoiceEditor(QStringLiteral("STOCK_PAY_EMPLOYEE_NAME"))->OnButtonClick = [this](TObject*) { PickPayEmployee(); };

    // The default picker, which a caller can replace. It captures this, so the queries and picker
    // forms are read at the click and not now, while they are still null.
    PickProvider = [this](TPickedPaymentProvider& p) {
        std::map<QString, QString> picked;
        if (!RunProviderPicker(ProviderLayoutQuery, ProviderRegionQuery, RegionPicker, EmployeePicker, picked))
            return false;
        // Indexing the map gives an empty string for a column the picker did not fill, so such a
        // column is cleared in the payment.
        const auto at = [&picked](const char* column) { return picked[QString::fromLatin1(column)]; };
        p = {at("PROVIDER_RECORD_ID"), at("PROVIDER_ID"),    at("PROVIDER_NAME"),      at("PROVIDER_RELATION_NAME"),
             at("PROVIDER_PHONE"),     at("PROVIDER_ADD"),   at("PROVIDER_REGION_ID"), at("PROVIDER_REGION_NAME")};
        return true;
    };
    // The leading :: is needed because the member has the same name as the free function and would
    // otherwise be found first.
    ShowProviderCard = [](const QString& RecordID, TKVQuery* Layout) { ::ShowProviderCard(RecordID, Layout); };
}

// Gives null when the component found under that name is not a plain editor; ChoiceEditor does the
// same for combo editors.
TKVDBEdit* TEditStockPayMoneyForm::PlainEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBEdit*>(FindComponent(QStringLiteral("KVDBEdit_") + FieldName));
}

TKVDBComboEdit* TEditStockPayMoneyForm::ChoiceEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBComboEdit*>(FindComponent(QStringLiteral("KVDBComboEdit_") + FieldName));
}

bool TEditStockPayMoneyForm::Editing() const {
    return EditDataSet && (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert);
}

// Without a dataset, with a closed one or with no rows the answer is an empty string, so callers
// cannot tell a missing row from an empty column.
QString TEditStockPayMoneyForm::Current(const char* Field) const {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return {};
    return EditDataSet->FieldByName(QString::fromLatin1(Field))->AsString();
}

// Makes no checks itself; the callers test Editing first.
void TEditStockPayMoneyForm::SetCurrent(const char* Field, const QString& Value) {
    EditDataSet->FieldByName(QString::fromLatin1(Field))->SetAsString(Value);
}

void TEditStockPayMoneyForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    KV3DLabel1->SetCaption(QString());
    Button_Provider->SetCaption(QStringLiteral("厂商资料"));
    SetTop(50);
    // The arrays must be installed before the Click below, so that the new row gets its defaults.
    // AutoPayID adds the generated payment number and its duplicate check.
    const TPaymentArrays arrays = PaymentQueryArrays(AutoPayID);
    EditDataSet->SetInsertData(arrays.Inserts);
    EditDataSet->SetCheckData(arrays.Checks);
    ApplyFieldLayout();
    if (AddOnShow)
        Button_add->Click();
    else
        ShowProviderTitle();
    ShowPaymentStatus();
}

void TEditStockPayMoneyForm::ApplyFieldLayout() {
    const TPlacementParams& params = StockPayEditorPlacement();
    FPlacement = StartPlacement(params);
    std::vector<TPlacedRow> rows;
    // With no open layout the rows stay empty and the placement is worked out from the parameters
    // alone.
    if (LayoutQuery && LayoutQuery->Active())
        rows = ReadPlacedRows(*LayoutQuery);
    ::ApplyFieldLayout(FPlacement, params, rows);
    // The payment date is bound whether or not the layout places it.
    TEditorPlace& date = FPlacement.Editors[QStringLiteral("KVDBComboEdit_STOCK_PAY_DATE")];
    // button_saveClick reads this editor's text and refuses an empty one, so the binding must
    // exist before the placement is applied, even when the layout leaves the date out.
    date.Bound = true;
    date.DataField = QStringLiteral("STOCK_PAY_DATE");
    ApplyPlacementToControls(FPlacement, this, DS);
}

void TEditStockPayMoneyForm::Button_addClick(TObject* Sender) {
    // Selects the full-record statements for the coming insert, since verification works with
    // StatusUpdateSQL on the same dataset.
    if (RecordUpdateSQL)
        EditDataSet->SetUpdateObject(RecordUpdateSQL);
    // The region is settled before the inherited add, because afterwards Current would read the
    // new row. With a default of G001 the new payment takes over the region of the row being left;
    // if there is no such row it starts without one, and saving asks for it.
    QString region = DefaultRegionID, name = DefaultRegionName;
    if (region.isEmpty() || region == RootCode) {
        region = Current("PROVIDER_REGION_ID");
        name = Current("PROVIDER_REGION_NAME");
    }
    TKVBasePopEditShowForm::Button_addClick(Sender);
    // The inherited add may end without an open insert, and SetCurrent needs one.
    if (!Editing())
        return;
    SetCurrent("PROVIDER_REGION_ID", region);
    SetCurrent("PROVIDER_REGION_NAME", name);
    ShowProviderTitle();
}

void TEditStockPayMoneyForm::button_saveClick(TObject* Sender) {
    // Abort leaves by an exception, so the first failed check ends the save and the inherited step
    // is not reached. The checks below need no return of their own.
    const auto refuse = [](const char* text) {
        ShowWarning(QString::fromUtf8(text));
        Abort();
    };
    if (ChoiceEditor(QStringLiteral("STOCK_PAY_DATE"))->Text().trimmed().isEmpty())
        refuse("付款日期字段必须输入");
    if (PlainEditor(QStringLiteral("STOCK_PAY_MONEY"))->Text().trimmed().isEmpty())
        refuse("付款金额字段必须输入");
    if (Current("PROVIDER_RECORD_ID").isEmpty())
        refuse("必须选择一个厂商");
    const QString region = Current("PROVIDER_REGION_ID");
    if (region.isEmpty() || region == RootCode)
        refuse("必须选择厂商区域");
    TKVBasePopEditShowForm::button_saveClick(Sender);
    ShowProviderTitle();
}

// Brings the strip and title in line with the row that is current after a move, cancel or delete.
void TEditStockPayMoneyForm::AfterMove() {
    ShowPaymentStatus();
    ShowProviderTitle();
}

void TEditStockPayMoneyForm::button_cancelClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_cancelClick(Sender);
    AfterMove();
}
void TEditStockPayMoneyForm::button_deleteClick(TObject* Sender) {
    // With a sweep the delete goes through DeletePayment, which also deals with the payment's
    // documents; without one the inherited delete runs.
    if (Sweep && EditDataSet && EditDataSet->Active())
        DeletePayment(EditDataSet, RecordUpdateSQL, *Sweep);
    else
        TKVBasePopEditShowForm::button_deleteClick(Sender);
    AfterMove();
}
void TEditStockPayMoneyForm::button1_firstClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_firstClick(Sender);
    AfterMove();
}
void TEditStockPayMoneyForm::button1_priorClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_priorClick(Sender);
    AfterMove();
}
void TEditStockPayMoneyForm::button1_nextClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_nextClick(Sender);
    AfterMove();
}
void TEditStockPayMoneyForm::button1_lastClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_lastClick(Sender);
    AfterMove();
}

void TEditStockPayMoneyForm::button_OkClick(TObject*) {
    // The inherited OK handler is not called. The title is left alone, as verification concerns
    // the status and not the provider.
    RunPaymentVerifyButton(EditDataSet, StatusUpdateSQL, RecordUpdateSQL);
    ShowPaymentStatus();
}

void TEditStockPayMoneyForm::Button_TypeClick(TObject*) {
    if (!Editing() || !RegionPicker)
        return;
    ForceWindowFocus(RegionPicker);
    // Editing is tested again because the row may have left edit state while the dialog was open.
    if (RegionPicker->ShowModal() != mrOk || !Editing())
        return;
    SetCurrent("PROVIDER_REGION_ID", RegionPicker->SelectedNodeID);
    SetCurrent("PROVIDER_REGION_NAME", RegionPicker->SelectedNodeName);
    // The chosen region also becomes the default for later adds, so a run of payments for one
    // region needs a single pick.
    DefaultRegionID = RegionPicker->SelectedNodeID;
    DefaultRegionName = RegionPicker->SelectedNodeName;
    ShowProviderTitle();
}

void TEditStockPayMoneyForm::Button_ProviderClick(TObject*) {
    // An empty dataset is still accepted during an insert, when a provider has to be chosen for
    // the first row.
    if (!EditDataSet || !EditDataSet->Active() || (EditDataSet->IsEmpty() && !Editing()))
        return;
    Button_Provider->SetEnabled(false);
    // The destructor enables the button again on each way out, including the early returns and an
    // exception from the picker.
    struct TEnable {
        TBitBtn* B;
        ~TEnable() { B->SetEnabled(true); }
    } enable{Button_Provider};
    // Opened ahead of the branch because both the card and the default picker use this layout.
    if (ProviderLayoutQuery && !ProviderLayoutQuery->Active())
        ProviderLayoutQuery->OpenQuery();
    if (!Editing()) {
        ShowProviderCard(Current("PROVIDER_RECORD_ID"), ProviderLayoutQuery);
        return;
    }
    TPickedPaymentProvider p;
    if (!PickProvider(p) || !Editing())
        return;
    SetCurrent("PROVIDER_RECORD_ID", p.ProviderRecordID);
    SetCurrent("PROVIDER_ID", p.ProviderID);
    SetCurrent("PROVIDER_NAME", p.ProviderName);
    SetCurrent("PROVIDER_RELATION_NAME", p.RelationName);
    SetCurrent("PROVIDER_PHONE", p.Phone);
    SetCurrent("PROVIDER_ADD", p.Add);
    // The provider's own region replaces one picked earlier; DefaultRegionID is not touched, so
    // the next add does not follow it.
    SetCurrent("PROVIDER_REGION_ID", p.RegionID);
    SetCurrent("PROVIDER_REGION_NAME", p.RegionName);
    ShowProviderTitle();
}

bool TEditStockPayMoneyForm::PickPayEmployee() {
    if (!Editing() || !EmployeePicker)
        return false;
    EmployeePicker->NodeOnly = false;
    ForceWindowFocus(EmployeePicker);
    if (EmployeePicker->ShowModal() != mrOk || !Editing())
        return false;
    // The name alone is stored, so the payment keeps no key to the employee record.
    SetCurrent("STOCK_PAY_EMPLOYEE_NAME",
               EmployeePicker->Query_Select->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString());
    return true;
}

void TEditStockPayMoneyForm::Button_PrintClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    // Works on a copy, so clearing DetailField does not alter the form's PrintFields.
    TPrintFieldsArray fields = PrintFields;
    for (TPrintFields& f : fields)
        f.DetailField = false;
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    chooser->SingleTitle = QStringLiteral("设置采购付款单据打印(报表模版)");
    chooser->MasterFields = fields;
    chooser->TemplateTable.clear();
    chooser->TemplateFolder = DataDirectory;
    chooser->PrintIndex = QStringLiteral("EditStockPayMoneyForm");
    chooser->TemplateKind = 1;
    chooser->PrintDataSet = EditDataSet;
    RunTemplateChooser(chooser, EditDataSet);
}

void TEditStockPayMoneyForm::ShowProviderTitle() {
    const QString region = Current("PROVIDER_REGION_ID"), id = Current("PROVIDER_ID"), name = Current("PROVIDER_NAME");
    // A region that becomes empty does not count as a change by itself, but an emptied id or name
    // does, so moving from a named provider to a blank row clears the title.
    const bool changed =
        (!region.isEmpty() && region != FShownRegion) || id != FShownProviderID || name != FShownProviderName;
    if (!changed)
        return;
    FShownRegion = region;
    FShownProviderID = id;
    FShownProviderName = name;
    QStringList parts;
    if (!id.isEmpty())
        parts << ProviderIDCaption + QStringLiteral(":") + id;
    if (!name.isEmpty())
        parts << ProviderNameCaption + QStringLiteral(":") + name;
    KV3DLabel1->SetCaption(parts.join(QStringLiteral("  ")));
}

void TEditStockPayMoneyForm::ShowPaymentStatus() {
    const QString status = Current("STATUS");
    // Without a row the status is empty, which leaves a blank strip in the button colour.
    Panel3->SetCaption(status);
    Panel3->SetColor(PaymentStatusColor(status));
}

void TEditStockPayMoneyForm::DSStateChange(TObject*) {
    ShowPaymentStatus();
    Button_Type->SetEnabled(Editing());
    // The caption follows the two branches of Button_ProviderClick: pick while editing, show the
    // card otherwise.
    Button_Provider->SetCaption(Editing() ? QStringLiteral("厂商选择") : QStringLiteral("厂商资料"));
}
