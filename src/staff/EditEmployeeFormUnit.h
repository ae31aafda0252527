#pragma once
// TEditEmployeeForm: "员工资料录入编辑窗口", the single-employee popup on its caller's employee query.
// Its twenty slots and note row are laid out from the employee field layout; the department path
// stands in the title band, and the value lists and the calendar sit behind the button editors.

#include <array>

#include "AttachmentStoreUnit.h"
#include "FieldPlacementUnit.h"
#include "FieldsDataUnit.h"
#include "KV3DLABELUnit.h"
#include "KVBasePopEditShowFormUnit.h"
#include "KVEditUnit.h"
#include "KVPanelUnit.h"
#include "StdCtrlsUnit.h"

class TDataSet;

// The employee editor's placement: slots 3 to 20 in five rows of four, the number and name fixed in
// slots 1 and 2 (the name widened over free neighbours), the note row moved up into an empty row.
const TPlacementParams& EmployeeEditorPlacement();
// The placement of the layout rows; without rows the built-in captions of number, name and note.
// Label1 and Label2 stay visible, and every editor the layout does not bind stays out of sight.
TFieldPlacement PlaceEmployeeFields(const std::vector<TPlacedRow>& Rows);

class TEditEmployeeForm : public TKVBasePopEditShowForm {
public:
    explicit TEditEmployeeForm(TComponent* AOwner);

    TPanel* Panel4;     // the title band
    TKVPanel* KVPanel1;
    TKV3DLabel* Label24;  // the department path
    TLabel* Label22;      // "排列序号"
    TKVDBEdit* KVDBEdit1;   // EMPLOYEE_ORDER_ID
    TKVDBEdit* KVDBEdit41;  // EMPLOYEE_ID
    TKVDBEdit* KVDBEdit5;   // EMPLOYEE_NAME
    TKVDBEdit* KVDBEdit_EMPLOYEE_TEXT_NOTE;
    std::array<TLabel*, 21> Labels{};  // Label1 ... Label21
    // The editor of each slot 1 .. 20 the text placers and the name filled (index 0 unused).
    std::array<TControl*, 21> SlotEditors{};

    // ---- inputs
    TDataSet* LayoutQuery = nullptr;
    QString DeptID;
    QString DeptFullName;
    TCheckDataArrayRef CheckData;
    bool AddOnShow = false;
    bool EditOnShow = false;
    // The list's owner sweep run by its before-delete step; the copies go once the delete is stored.
    TAttachmentSweep* Sweep = nullptr;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;

    void ApplyFieldLayout();
    // The value list of text field N; True when no value was chosen.
    bool ChooseTextFieldValue(int N);
    // The calendar of date field N; True when no date was picked.
    bool ChooseDateValue(int N);
    TKVDBComboEdit* ComboEditor(const QString& FieldName) const;
    TKVDBEdit* PlainEditor(const QString& FieldName) const;

private:
    bool Editing() const;
    void ShowTitle(const QString& Text);
    void ShowTitleOfCurrent();
};
