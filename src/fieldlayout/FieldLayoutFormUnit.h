#pragma once
// TFieldLayoutForm: the layout designer of a record type. It shows a mock-up of the record's editor:
// one button per slot, captioned with the slot's caption, and beside each the preview editor the
// record windows use for the field in that slot. A slot button runs the slot dialog, which writes
// the table; the designer only reports LayoutChanged to its owner.

#include <functional>

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FieldLayoutKindUnit.h"
#include "FieldPlacementUnit.h"
#include "FormsUnit.h"
#include "KVEditUnit.h"

class TDataSet;
class TKVNDBGrid;
class TSelectFieldForm;

class TFieldLayoutForm : public TForm {
public:
    // The window's caption, size and hint, its buttons and preview editors come from the kind.
    TFieldLayoutForm(TComponent* AOwner, const TFieldLayoutKind& Kind, const QString& Name);

    const TFieldLayoutKind& Kind() const { return FKind; }

    // The owner's open query of the whole layout in slot order; the designer only moves through it.
    TDataSet* LayoutQuery = nullptr;
    // The layout had rows when the window was shown; fixed while it is open.
    bool LayoutLoaded = false;
    bool LayoutChanged = false;
    // Makes the slot dialog of one click.
    std::function<TSelectFieldForm*()> CreateSlotDialog;

    TPanel* Panel2;  // borderless, holds the two below
    TPanel* Panel1;  // the bottom strip with the close button
    TPanel* Panel3;  // the slot buttons, preview editors and hint
    TLabel* Label10;  // nullptr without a hint
    TButton* Button_Close;

    TSpeedButton* SlotButton(int Slot) const { return FSlotButtons.at(static_cast<size_t>(Slot - 1)); }
    // The preview editors of a pool field (nullptr where it has none of that kind); a standing
    // editor is its field's plain preview.
    TKVDBEdit* PlainPreview(const QString& FieldName) const;
    TKVDBComboEdit* ButtonPreview(const QString& FieldName) const;

    void FormShow(TObject* Sender);
    void LoadLayoutPreview();
    // Places the field's editor of that find type in the slot and captions the slot button; a field
    // without an editor of that find type, or a slot it cannot stand in, changes nothing.
    void PlacePreviewField(const QString& FieldName, const QString& FindType, double Slot, const QString& Caption);
    // The slot buttons' click: the slot is the button's Tag.
    void SpeedButtonClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);

private:
    void CreatePreviewEditors();
    void ShowStandingEditor(const TStandingEditor& Standing);
    void ApplyEditor(const QString& Name);
    void RunSlotDialog(int Slot);

    const TFieldLayoutKind& FKind;
    // Slot clicks read the slots' rows: from the show when the layout had rows, else from the first
    // confirmed slot on, so a slot confirmed twice keeps one row.
    bool FReadRows = false;
    const TPlacementParams FPreview;
    TFieldPlacement FPlacement;
    std::vector<TSpeedButton*> FSlotButtons;
};

// Shows the designer modally on the owner's open layout query and frees it; after a change the
// query is opened again. Returns LayoutChanged.
bool RunFieldLayoutDesigner(TFieldLayoutForm* Designer, TDataSet* LayoutQuery);
// RunFieldLayoutDesigner for a list window: after a change the saved column layouts of its grid
// are cleared for all users.
bool RunGridLayoutDesigner(TFieldLayoutForm* Designer, TDataSet* LayoutQuery, TKVNDBGrid* Grid);
