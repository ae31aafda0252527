#include "RegionRecordEditFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "DateFormUnit.h"
#include "FieldLayoutKindUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "RecordEditPickersUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {
const QString RootCode = QStringLiteral("G001");
}  // namespace

TRegionRecordEditForm::TRegionRecordEditForm(TComponent* AOwner, const QString& Name, const QString& Caption)
    : TKVBasePopEditShowForm(AOwner) {
    FRegionFullName = GetClientRegionFullName;
    SetName(Name);
    SetCaption(Caption);
    SetClientSize(807, 307);
    Panel2->SetHeight(72);
    Panel4 = Add<TPanel>(this, "Panel4", this);        Panel4->SetAlign(alTop); Panel4->SetHeight(32);
    Label24 = Add<TLabel>(this, "Label24", Panel4);    Label24->SetAutoSize(false);
    Label24->SetBounds(15, 8, 777, 16);                Label24->SetAlignment(TAlignment::taCenter);
}

void TRegionRecordEditForm::WireRegionButtons() {
    Button_Print->SetCaption(FRegionCaption);
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    DS->Button_Print = nullptr;  // the region button follows the save button
    DS->Button_Check = button_Ok;
    Button_Print->OnClick = Bind(&TRegionRecordEditForm::Button_PrintClick);
    DS->OnStateChange = Bind(&TRegionRecordEditForm::DSStateChange);
}

void TRegionRecordEditForm::AddSlotLabels(const TPlacementParams& Params) {
    for (int n = 1; n <= 22; ++n) {
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), Panel1);
        label->SetAutoSize(false);
        label->SetCaption(UndefinedSlotText);
        label->SetAlignment(TAlignment::taRightJustify);
        if (n <= 20)
            label->SetBounds(Params.Lefts[(n - 1) % 4] - 62, SlotTop(Params, n) + 4, 60, 14);
        else
            label->SetBounds(1, n == 21 ? 114 : 134, 60, 14);
        Labels[n - 1] = label;
    }
}

void TRegionRecordEditForm::BindValueList(TKVDBComboEdit* Edit, std::function<bool()> Choose) {
    BindValueListEditor(Edit, [this] { return Editing(); }, std::move(Choose));
}

void TRegionRecordEditForm::BindDatePicker(TKVDBComboEdit* Edit, std::function<bool()> Choose) {
    BindDatePickerEditor(Edit, [this] { return Editing(); }, std::move(Choose));
}

bool TRegionRecordEditForm::Editing() const {
    return EditDataSet && (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert);
}

QString TRegionRecordEditForm::CurrentText(const char* Field) const {
    if (!EditDataSet || !EditDataSet->Active() || (FNoTextWhenEmpty && EditDataSet->IsEmpty()))
        return {};
    return EditDataSet->FieldByName(QString::fromLatin1(Field))->AsString();
}

QString TRegionRecordEditForm::RegionText() const {
    if (!EditDataSet || !EditDataSet->Active() || (FNoTextWhenEmpty && EditDataSet->IsEmpty()))
        return {};
    return EditDataSet->FieldByName(FRegionField)->AsString();
}

void TRegionRecordEditForm::UseRecordStatements() {
    if (EditDataSet && RecordUpdateSQL)
        EditDataSet->SetUpdateObject(RecordUpdateSQL);
}

void TRegionRecordEditForm::PlaceFields(const TPlacementParams& Params, TDataSet* Layout,
                                        const std::vector<TPlacedRow>& Fallback) {
    FPlacement = StartPlacement(Params);
    std::vector<TPlacedRow> rows;
    if (Layout && Layout->Active())
        rows = ReadPlacedRows(*Layout);
    if (rows.empty())
        rows = Fallback;
    ::ApplyFieldLayout(FPlacement, Params, rows);
}

void TRegionRecordEditForm::ShowPlacement() { ApplyPlacementToControls(FPlacement, this, DS); }

void TRegionRecordEditForm::ShowRegionLine(const QString& Code) {
    QString text = FShowCodeWhenUnnamed ? Code : QString();
    if (FShowCodeWhenUnnamed || !Code.isEmpty())
        FRegionFullName(Code, text);
    Label24->SetCaption(text);
}

void TRegionRecordEditForm::ShowRegionOnShow(bool AddFollows) {
    const QString own = RegionText();
    const QString region = own.isEmpty() ? *FRegion : own;
    if (!region.isEmpty() && region != RootCode)
        ShowRegionLine(region);
    else if (!AddFollows || RegionToChoose())
        PickRegion();
}

bool TRegionRecordEditForm::RegionToChoose() const { return !RegionPicker || RegionPicker->HasChoice(); }

bool TRegionRecordEditForm::MayAddInRegion() {
    if ((!FRegion->isEmpty() && *FRegion != RootCode) || RegionToChoose())
        return true;
    ShowWarning(RegionPicker->Refusal());
    return false;
}

void TRegionRecordEditForm::TakeRegionOnAdd() {
    if ((FRegion->isEmpty() || *FRegion == RootCode) && RegionToChoose())
        PickRegion();
    ShowRegionLine(*FRegion);
    if (Editing())
        EditDataSet->FieldByName(FRegionField)->SetAsString(*FRegion);
}

void TRegionRecordEditForm::ShowRegionAfterMove() {
    ShowStatusStrip();
    const QString own = RegionText();
    ShowRegionLine(own.isEmpty() ? *FRegion : own);
}

bool TRegionRecordEditForm::PickRegion() {
    if (!RegionPicker || RegionPicker->ShowModal() != mrOk)
        return false;
    const QString code = RegionPicker->SelectedNodeID;
    if (code == RegionText())
        return false;
    if (Editing())
        EditDataSet->FieldByName(FRegionField)->SetAsString(code);
    *FRegion = code;
    ShowRegionLine(code);
    return true;
}

bool TRegionRecordEditForm::ChooseListValue(const QString& Field, const QString& Caption, const QString& Table) {
    return ChooseListValueInto(EditDataSet, Field, Caption, Table);
}

bool TRegionRecordEditForm::PickDateInto(TKVDBComboEdit* Edit, const QString& Field) {
    return PickDateIntoField(EditDataSet, Edit, Field);
}

bool TRegionRecordEditForm::StoreStatus(const QString& Status, const QString& Chosen) {
    struct TRestore {
        TRegionRecordEditForm* F;
        ~TRestore() { F->UseRecordStatements(); }
    } restore{this};
    if (Chosen.isEmpty() || Chosen == Status)
        return false;
    if (StatusUpdateSQL)
        EditDataSet->SetUpdateObject(StatusUpdateSQL);
    EditDataSet->VerifyRecord(Chosen);
    return true;
}

void TRegionRecordEditForm::ShowStatusStrip() {
    const QString status = CurrentText("STATUS");
    Panel3->SetCaption(status);
    Panel3->SetColor(FStatusColor(status));
}

void TRegionRecordEditForm::button1_firstClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_firstClick(Sender);
    ShowRegionAfterMove();
}
void TRegionRecordEditForm::button1_priorClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_priorClick(Sender);
    ShowRegionAfterMove();
}
void TRegionRecordEditForm::button1_nextClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_nextClick(Sender);
    ShowRegionAfterMove();
}
void TRegionRecordEditForm::button1_lastClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_lastClick(Sender);
    ShowRegionAfterMove();
}

void TRegionRecordEditForm::Button_PrintClick(TObject*) { PickRegion(); }

void TRegionRecordEditForm::DSStateChange(TObject*) {
    ShowStatusStrip();
    Button_Print->SetEnabled(button_save->Enabled());
}
