#pragma once
// TRegionRecordEditForm: a record edit popup whose field panel is laid out from a field layout, with
// a region line above the panel, a status strip, the region button ("客户区域") and verification
// ("审核[F3]") on the upper button row, and the pickers behind the value-list and date editors. The
// client and call record editors build on it; each names its own fields, captions and tables, the
// region it remembers, how the region line reads an unnamed code and the colour of a status.

#include <array>
#include <functional>
#include <vector>

#include "FieldPlacementUnit.h"
#include "KVBasePopEditShowFormUnit.h"
#include "StdCtrlsUnit.h"

class TDataSet;
class TKVDBComboEdit;
class TSelectCodeTreeForm;
class TSelectEmployeeForm;
class TUpdateSQL;

class TRegionRecordEditForm : public TKVBasePopEditShowForm {
public:
    TPanel* Panel4;   // the region line's strip
    TLabel* Label24;  // the region line
    TPanel* Panel3 = nullptr;          // the status strip, made by the descendant
    std::array<TLabel*, 22> Labels{};  // Label1 ... Label22

    // ---- inputs
    TSelectCodeTreeForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TUpdateSQL* RecordUpdateSQL = nullptr;
    TUpdateSQL* StatusUpdateSQL = nullptr;

    // The placement applied at show, with its SlotEditors.
    const TFieldPlacement& Placement() const { return FPlacement; }

    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;
    void Button_PrintClick(TObject* Sender);
    void DSStateChange(TObject* Sender);

protected:
    // Names and sizes the window and makes the region line's strip.
    TRegionRecordEditForm(TComponent* AOwner, const QString& Name, const QString& Caption);

    // What the descendant sets in its constructor.
    QString* FRegion = nullptr;                        // the region the editor remembers
    TColor (*FStatusColor)(const QString&) = nullptr;  // the status strip's colour of a status
    bool FShowCodeWhenUnnamed = false;  // the region line shows a code the region tree cannot name
    bool FNoTextWhenEmpty = false;      // CurrentText is '' on an empty dataset
    // The record's region column, the region button's caption and the region line's full name.
    QString FRegionField = QStringLiteral("CLIENT_REGION_ID");
    QString FRegionCaption = QStringLiteral("客户区域");
    void (*FRegionFullName)(const QString& Code, QString& FullName) = nullptr;

    // The region button and verification on the upper row, the state following.
    void WireRegionButtons();
    // Label1 ... Label22 on Panel1, right-aligned left of their slots' editors; Label21 and Label22
    // beside the address and note lines.
    void AddSlotLabels(const TPlacementParams& Params);
    // A value-list editor's button opens its list; Enter opens it while editing, and the focus stays
    // when nothing was chosen.
    void BindValueList(TKVDBComboEdit* Edit, std::function<bool()> Choose);
    // A date editor's button opens the calendar; Enter opens it on an empty editor while editing, and
    // the focus stays when nothing was picked; a date already there lets Enter move on.
    void BindDatePicker(TKVDBComboEdit* Edit, std::function<bool()> Choose);

    bool Editing() const;
    QString CurrentText(const char* Field) const;
    QString RegionText() const;  // the record's region code
    void UseRecordStatements();

    // FPlacement := Params placed from the open Layout's rows (Fallback when it gives none).
    void PlaceFields(const TPlacementParams& Params, TDataSet* Layout, const std::vector<TPlacedRow>& Fallback = {});
    void ShowPlacement();

    void ShowRegionLine(const QString& Code);
    // At show: the record's region, else the remembered one, on the region line; the picker when
    // neither names a region below the root, unless an add follows and there is none to choose.
    void ShowRegionOnShow(bool AddFollows = false);
    // Whether the region picker has a region below the root to offer (True without a picker).
    bool RegionToChoose() const;
    // Before an add whose record needs a region: False, after the picker's refusal, when no region
    // is remembered and the region tree has none below the root to choose.
    bool MayAddInRegion();
    // After an add: the picker when no region below the root is remembered and there is one to
    // choose, then the remembered region (maybe none) on the line and into the new record.
    void TakeRegionOnAdd();
    void ShowRegionAfterMove();
    // The region picker; True when a region other than the record's was chosen, remembered, shown
    // and (while editing) written.
    bool PickRegion();

    // The value list of Field from Table under Caption; True when a value was chosen and written.
    bool ChooseListValue(const QString& Field, const QString& Caption, const QString& Table);
    // The calendar from Edit's text; True when a date was picked and written into Field.
    bool PickDateInto(TKVDBComboEdit* Edit, const QString& Field);
    // Stores Chosen as the record's status through the status statements when it differs from
    // Status; the record statements are in use afterwards. True when it was stored.
    bool StoreStatus(const QString& Status, const QString& Chosen);

    void ShowStatusStrip();

    TFieldPlacement FPlacement;
};
