#pragma once
// The field panel of a product record: the 25 caption labels and one editor per pool field, laid
// out from the product field layout with the product editor's placement, and the pickers behind
// the editors' buttons (unit list, value lists, dates, cost price). The product editor, the stock
// card and the picker's editor panel each own one.

#include <QString>

#include "FieldPlacementUnit.h"

class TComponent;
class TDataSet;
class TDataSource;
class TKVDBComboEdit;
class TKVDBEdit;
class TLabel;
class TPanel;

// The product editor's placement: 25 slots (six rows of four and the note line), the number fixed
// in slot 1 and widened over free neighbours, the note moved up into the first empty row.
const TPlacementParams& EndproductEditorPlacement();

// The placement of the layout rows, with the product editor's own rules on top of the engine's:
// Label1 and Label2 stay visible, every editor the layout does not bind stays out of sight.
// UnitLabel := the slot label of the unit's choice editor (0 when it is not placed).
TFieldPlacement PlaceProductFields(const std::vector<TPlacedRow>& Rows, int& UnitLabel,
                                   const TPlacementParams& Params = EndproductEditorPlacement());

// The unit list ("SELECT ENDPRODUCT_UNIT,DECIMAL_NUMBER FROM KV_ENDPRODUCT_UNIT_TABLE"), owned by
// Owner; True with the chosen unit in Unit on OK.
bool PickProductUnit(TComponent* Owner, QString& Unit);

class TProductFieldEditors {
public:
    // Creates the labels and editors on Panel, owned by Owner (found there by name), bound to Source,
    // sized and placed by Params (editors Params.EditorWidth wide, the note as its fixed column).
    TProductFieldEditors(TComponent* Owner, TPanel* Panel, TDataSource* Source,
                         const TPlacementParams& Params = EndproductEditorPlacement());

    TLabel* Labels[26] = {};  // Label1 .. Label25
    TKVDBEdit* IDEditor;
    TKVDBEdit* NameEditor;
    TKVDBEdit* NoteEditor;
    TKVDBComboEdit* UnitEditor;
    TKVDBComboEdit* SellPriceEditor;
    // The Manage right: the sell-price button stays usable in every state.
    bool CostPriceAlwaysUsable = false;

    // Lays the editors out from the open layout query.
    void ApplyLayout(TDataSet& Layout);
    // After the data source's own state following: the Manage rule of the sell-price button.
    void FollowState();

    // The pickers; EnterMode is the editor's OnSelect (only on an empty editor), Handled keeps the
    // focus in the editor. Each acts only while the record is in edit or insert.
    void ChooseUnit(bool EnterMode, bool& Handled);
    void ChooseTextField(int N, bool EnterMode, bool& Handled);
    void ChooseDate(int N, bool EnterMode, bool& Handled);
    // The cost-price popup on the record's cost price, editable in edit or insert.
    void ShowCostPrice();

private:
    TDataSet* Record() const;
    bool Editing() const;
    bool Filled(TKVDBComboEdit* Editor, const QString& FieldName) const;
    TComponent* FOwner;
    TDataSource* FSource;
    const TPlacementParams& FParams;
};
