#pragma once
// TArchiveEditForm: the record editor of a numbered, named archive record (a client, a provider) on
// its caller's query. Its field panel is laid out from the record's field layout under the number
// and the name; it offers the region picker, the value lists of the six spare text fields, the
// three date pickers, the employee picker, verification and a status strip. Each descendant names
// its columns' prefix, captions and status chooser, and adds its own controls.

#include <array>
#include <vector>

#include "AttachmentStoreUnit.h"
#include "FieldsDataUnit.h"
#include "KVEditUnit.h"
#include "RegionRecordEditFormUnit.h"

class TDataSet;
class TKVQuery;

// What an archive editor is laid out from and names.
struct TArchiveEditKind {
    QString Prefix;  // of the record's columns: "CLIENT_", "PROVIDER_"
    const TPlacementParams& (*Placement)() = nullptr;
    QString IdLabel, NameLabel;          // Label1 and Label2 as designed
    std::vector<TPlacedRow> BuiltInRows;  // the layout when the layout table gives no rows
    // The caption globals the save refusals and the value lists name.
    QString* IdCaption = nullptr;
    QString* NameCaption = nullptr;
    std::array<QString*, 6> TextFieldCaptions{};
    bool (*ChooseStatus)(const QString& Current, QString& Chosen) = nullptr;
};

// What a list hands its archive editor: its query, rights, layout and checks, the pickers, the
// record and status statements and its owner sweep.
struct TArchiveListInputs {
    TKVQuery* Query = nullptr;
    TProgramRights Rights;
    TDataSet* Layout = nullptr;
    TCheckDataArrayRef Checks;
    TSelectCodeTreeForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TUpdateSQL* Record = nullptr;
    TUpdateSQL* Status = nullptr;
    TAttachmentSweep* Sweep = nullptr;
};

// The status strip's colour of a status: red while "未审核", the button face otherwise.
TColor ArchiveStatusColor(const QString& Status);

class TArchiveEditForm : public TRegionRecordEditForm {
public:
    // ---- inputs
    TDataSet* LayoutQuery = nullptr;
    QString RegionCode;
    TCheckDataArrayRef CheckData;
    bool AddOnShow = false;
    bool EditOnShow = false;
    // The caller's owner sweep that its before-delete step runs: the copies it noted are removed
    // once the delete is stored. Without it the delete is the query's own.
    TAttachmentSweep* Sweep = nullptr;

    void TakeListInputs(const TArchiveListInputs& Inputs);

    void Button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;

    void ApplyFieldLayout();
    bool ChooseRegion();
    // True when a value was chosen and written (N 1 to 6).
    bool ChooseTextField(int N);
    bool ChooseEmployee();
    // True when a date was picked and written (N 1 to 3).
    bool ChooseDate(int N);
    void ShowStatus();

    TKVDBEdit* PlainEditor(const QString& FieldName) const;
    TKVDBComboEdit* ChoiceEditor(const QString& FieldName) const;

protected:
    TArchiveEditForm(TComponent* AOwner, const QString& Name, const QString& Caption, TArchiveEditKind Kind);

    // The slot labels and the placed editors on Panel1, the number and name at the top, the
    // address and note lines full width.
    void BuildFieldPanel();
    void BindPickers();
    // At show: the field layout, the region line, then the add or edit the caller asked for.
    void ShowAsAsked(TObject* Sender);
    // Column of the record: Prefix + Name.
    QString Column(const char* Name) const;

    TKVDBEdit* FIdEdit = nullptr;
    TKVDBEdit* FNameEdit = nullptr;
    TKVDBEdit* FAddressEdit = nullptr;
    TKVDBEdit* FNoteEdit = nullptr;
    TKVDBComboEdit* FEmployeeEdit = nullptr;

private:
    TArchiveEditKind FKind;
};
