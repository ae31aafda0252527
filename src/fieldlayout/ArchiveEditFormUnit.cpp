/*
 * Edits one archive record on the caller's query, with columns, captions and layout supplied by a
 * TArchiveEditKind, so that one class serves several record types. A descendant first builds the
 * panel and then binds the pickers; ShowAsAsked places the editors and starts the add or edit the
 * caller asked for. Adding, editing and deleting switch to the record statements before the
 * inherited step runs. The pickers write into the current record and do so only while it is being
 * edited.
 */
#include "ArchiveEditFormUnit.h"

#include "DialogControlsUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "KVFunUnit.h"
#include "SelectEmployeeFormUnit.h"

namespace {

// The editor a placement set names for a field: a fixed column's, else the first step's of the kind.
QString EditorNameOf(const TPlacementParams& Params, const QString& FieldName, bool Choice) {
    // Fixed columns are looked at first and win whatever Choice says.
    for (const TFixedColumn& c : Params.FixedColumns)
        if (c.FieldName == FieldName)
            return c.Editor;
    // A field can have a plain step and a choice or date step; Choice decides which of the two
    // editors is named.
    for (const TStepField& f : Params.Fields)
        if (f.FieldName == FieldName && (f.Step == psChoice || f.Step == psDate) == Choice)
            return f.Editor;
    return {};
}

}  // namespace

TColor ArchiveStatusColor(const QString& Status) {
    return Status == QStringLiteral("未审核") ? clRed : clBtnFace;
}

TArchiveEditForm::TArchiveEditForm(TComponent* AOwner, const QString& Name, const QString& Caption,
                                   TArchiveEditKind Kind)
    : TRegionRecordEditForm(AOwner, Name, Caption), FKind(std::move(Kind)) {
    // Points the inherited pointer at this form's own member, so a later change of RegionCode is
    // seen without setting it again.
    FRegion = &RegionCode;
    FStatusColor = ArchiveStatusColor;
    FShowCodeWhenUnnamed = true;
}

// Copies pointers to the caller's query, pickers and statements, so those objects must outlive
// their use here. Call it before showing, as the layout is applied then.
void TArchiveEditForm::TakeListInputs(const TArchiveListInputs& Inputs) {
    EditDataSet = Inputs.Query;
    Rights = Inputs.Rights;
    LayoutQuery = Inputs.Layout;
    CheckData = Inputs.Checks;
    RegionPicker = Inputs.RegionPicker;
    EmployeePicker = Inputs.EmployeePicker;
    StatusUpdateSQL = Inputs.Status;
    RecordUpdateSQL = Inputs.Record;
    Sweep = Inputs.Sweep;
}

// With the prefix "CLIENT_", the name "ID" gives CLIENT_ID.
QString TArchiveEditForm::Column(const char* Name) const { return FKind.Prefix + QLatin1String(Name); }

// The labels and editors must exist before they are captioned or looked up by name. The placement
// has to name plain editors for ID, NAME, ADD and TEXT_NOTE, since their pointers are used right
// away.
void TArchiveEditForm::BuildFieldPanel() {
    const TPlacementParams& params = FKind.Placement();
    AddSlotLabels(params);
    Labels[0]->SetCaption(FKind.IdLabel);
    Labels[1]->SetCaption(FKind.NameLabel);
    AddPlacementEditors(this, Panel1, params, 12);
    FIdEdit = PlainEditor(Column("ID"));
    FNameEdit = PlainEditor(Column("NAME"));
    FAddressEdit = PlainEditor(Column("ADD"));
    FNoteEdit = PlainEditor(Column("TEXT_NOTE"));
    FEmployeeEdit = ChoiceEditor(Column("EMPLOYEE_NAME"));
    FIdEdit->SetBounds(63, 10, 135, 20);
    FNameEdit->SetBounds(264, 10, 135, 20);
    FAddressEdit->SetWidth(738);
    FNoteEdit->SetWidth(738);
}

// Finds the editor by its component name; the result is null if there is none or it is of another
// class.
TKVDBEdit* TArchiveEditForm::PlainEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBEdit*>(FindComponent(EditorNameOf(FKind.Placement(), FieldName, false)));
}

TKVDBComboEdit* TArchiveEditForm::ChoiceEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBComboEdit*>(FindComponent(EditorNameOf(FKind.Placement(), FieldName, true)));
}

// Needs BuildFieldPanel to have run, because it uses the editors made there. The lambdas copy n,
// so each button keeps its own field number.
void TArchiveEditForm::BindPickers() {
    for (int n = 1; n <= 6; ++n)
        BindValueList(ChoiceEditor(Column("TEXT_FIELD%1").arg(n)), [this, n] { return ChooseTextField(n); });
    for (int n = 1; n <= 3; ++n)
        BindDatePicker(ChoiceEditor(Column("DATE_FIELD%1").arg(n)), [this, n] { return ChooseDate(n); });
    FEmployeeEdit->OnButtonClick = [this](TObject*) { ChooseEmployee(); };
}

// The fields are placed before the click, so that adding or editing starts on a finished panel. If
// both flags are set, adding wins.
void TArchiveEditForm::ShowAsAsked(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    ApplyFieldLayout();
    ShowRegionOnShow(AddOnShow);
    if (AddOnShow)
        Button_add->Click();
    else if (EditOnShow)
        button_edit->Click();
}

void TArchiveEditForm::ApplyFieldLayout() {
    const TPlacementParams& params = FKind.Placement();
    PlaceFields(params, LayoutQuery, FKind.BuiltInRows);
    // Only the number and name stand in the panel unbound; an unused line stays out of sight.
    for (const QString& line : {params.Address.FieldName, params.Note.FieldName}) {
        // The address or note editor without a bound field moves to HiddenTop. This changes the
        // computed placement, so it must happen before ShowPlacement applies it.
        TEditorPlace& place = FPlacement.Editors[PlainEditor(line)->Name()];
        if (!place.Bound)
            place.Top = params.HiddenTop;
    }
    ShowPlacement();
}

// Asks whether the region allows a new record before anything is changed, and writes the region
// once the inherited step has added the row.
void TArchiveEditForm::Button_addClick(TObject* Sender) {
    if (!MayAddInRegion())
        return;
    UseRecordStatements();
    TKVBasePopEditShowForm::Button_addClick(Sender);
    TakeRegionOnAdd();
    if (CheckData && !CheckData->empty())
        (*CheckData)[0].Control = FIdEdit->Widget();
    FIdEdit->SetFocus();
}

void TArchiveEditForm::button_editClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::button_editClick(Sender);
    FIdEdit->SetFocus();
}

// Refuses a number or name that is empty or just spaces, number first, and reaches the inherited
// save once both are filled.
void TArchiveEditForm::button_saveClick(TObject* Sender) {
    if (FIdEdit->Text().trimmed().isEmpty()) {
        Refuse(FIdEdit, QStringLiteral("必须输入") + *FKind.IdCaption);
        return;
    }
    if (FNameEdit->Text().trimmed().isEmpty()) {
        Refuse(FNameEdit, QStringLiteral("必须输入") + *FKind.NameCaption);
        return;
    }
    TKVBasePopEditShowForm::button_saveClick(Sender);
}

void TArchiveEditForm::button_cancelClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_cancelClick(Sender);
    // Cancelling can change which values the record shows, so the strip is drawn again.
    ShowStatus();
}

// The caller's before-delete step sweeps the attachment rows inside the delete's transaction; the
// copies go only once the delete is stored.
void TArchiveEditForm::button_deleteClick(TObject* Sender) {
    UseRecordStatements();
    // The sweep needs a current record. Without a sweep, or with no row to delete, the inherited
    // delete handles the click.
    if (Sweep && EditDataSet && EditDataSet->Active() && !EditDataSet->IsEmpty())
        DeleteOwnerRecord(EditDataSet, *Sweep);
    else
        TKVBasePopEditShowForm::button_deleteClick(Sender);
    ShowStatus();
}

// Changes the verification status: the status read before the chooser runs and the chosen one both
// go to StoreStatus.
void TArchiveEditForm::button_OkClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    const QString status = CurrentText("STATUS");
    QString chosen;
    FKind.ChooseStatus(status, chosen);
    StoreStatus(status, chosen);
    ShowStatus();
}

bool TArchiveEditForm::ChooseRegion() { return PickRegion(); }

bool TArchiveEditForm::ChooseTextField(int N) {
    if (!Editing() || N < 1 || N > 6)
        return false;
    // N counts from 1 and the captions from 0. For "CLIENT_" and N = 3 the caption is entry 2 and
    // the list table KV_CLIENT_TEXT_FIELD3_TABLE; the prefix brings its own underscore.
    return ChooseListValue(Column("TEXT_FIELD%1").arg(N), *FKind.TextFieldCaptions[static_cast<size_t>(N - 1)],
                           QStringLiteral("KV_%1TEXT_FIELD%2_TABLE ").arg(FKind.Prefix).arg(N));
}

bool TArchiveEditForm::ChooseEmployee() {
    if (!Editing() || !EmployeePicker)
        return false;
    // The picker comes from the caller, so its mode is set before each use.
    EmployeePicker->NodeOnly = false;
    // Editing is tested again because the record may have left edit mode while the picker was
    // open.
    if (EmployeePicker->ShowModal() != mrOk || !Editing())
        return false;
    EditDataSet->FieldByName(Column("EMPLOYEE_NAME"))
        ->SetAsString(EmployeePicker->Query_Select->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString());
    return true;
}

bool TArchiveEditForm::ChooseDate(int N) {
    if (!Editing() || N < 1 || N > 3)
        return false;
    const QString field = Column("DATE_FIELD%1").arg(N);
    return PickDateInto(ChoiceEditor(field), field);
}

void TArchiveEditForm::ShowStatus() { ShowStatusStrip(); }
