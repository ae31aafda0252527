#pragma once
// The placement of a layout-driven window's field editors from its layout rows, as pure functions
// over a parameter set: which editor each placement step puts into which slot, at which position,
// width and tab order, which slot label takes which caption, and the tidy step that hides free
// labels, widens editors over free neighbours and moves the full-width lines up into empty rows.
// The binder (FieldPlacementBinderUnit) applies the result to the window's controls.

#include <QString>
#include <map>
#include <vector>

enum TPlaceStep { psDate, psChoice, psText, psNumber };

// The find type a placement step places: "D", "DT", "T" and "T".
QString StepFindType(TPlaceStep Step);

// One pool column a placement step knows.
struct TStepField {
    TPlaceStep Step = psText;
    QString FieldName;
    QString Editor;          // the component placed
    QString Twin;            // the column's other editor, moved out of sight ('' for none)
    bool Records = false;    // recorded in SlotEditors
    bool NoteLine = false;   // placed on the note line, whatever the slot (OnlySlot: that slot only)
    int OnlySlot = 0;
    bool OwnLefts = false;   // at the AltLefts, keeping its width
    int Width = 0;           // on the note line; 0: the editor width
};

// A step field of Step placing Editor into the slot for FieldName, with its Twin moved out of sight
// and, when Records, the editor recorded in SlotEditors.
TStepField StepField(TPlaceStep Step, const QString& FieldName, const QString& Editor, const QString& Twin = {},
                     bool Records = false);

// A column handled by name before its row goes to the placement steps; its editor stands at Left,
// Top (-1: where it is) from the start.
struct TFixedColumn {
    QString FieldName;
    QString Editor;
    int Label = 0;
    int TabOrder = 0;
    int Left = -1;
    int Top = -1;
    int Width = 0;        // 0: the editor width
    int RecordSlot = 0;   // the SlotEditors slot it fills (0: none)
    bool HiddenUntilPlaced = false;  // out of sight until its row is read
};

// A full-width line below the grid ('' FieldName: the window has none).
struct TFieldLine {
    QString FieldName;
    int Label = 0;
    int Top = 0;
    int LabelTop = 0;
    int Left = 63;
    int TabOrder = 0;
};

struct TPlacementParams {
    std::vector<TStepField> Fields;
    std::vector<TFixedColumn> FixedColumns;
    int FirstSlot = 1;        // the grid slots the steps place
    int LastSlot = 20;
    int NumberFirstSlot = 0;  // the number step's first slot (0: FirstSlot)
    int Rows = 5;             // grid rows of four slots
    int Lefts[4] = {63, 264, 465, 666};
    int AltLefts[4] = {63, 264, 465, 666};
    int FirstTop = 10;
    int RowPitch = 20;
    int LabelOffset = 4;  // a label's Top below its editor's
    int EditorWidth = 135;
    int ColumnPitch = 201;  // widening adds whole column pitches
    int HiddenTop = 1000;
    int LabelCount = 22;
    bool KeepSlotEditors = true;
    bool Tidy = true;
    int WidenRows = 4;  // the grid rows whose recorded editors widen
    TFieldLine Address;
    TFieldLine Note;
    // A line moves up only from below its target row, except by the last rule.
    bool LineNeedsLower = true;
    // The note stays when the address line is in use and stayed in place.
    bool NoteStaysWithAddress = false;
    bool PullUpLoneFields = false;
    // The last slot's field (caption and recorded editor) moves into the first slot of the row
    // below the last used grid row, the first row always counting as used.
    bool PullUpLastSlot = false;
    bool SetPanelHeight = false;
    // The labels' design captions (the others read "未定义"), and the first labels never hidden.
    std::map<int, QString> LabelCaptions;
    int LabelsAlwaysShown = 0;
    // The panel's height: this much below the lowest visible label after the always shown ones
    // (0: not set).
    int PanelBelowLowestLabel = 0;
};

struct TEditorPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int TabOrder = -1;  // -1: not set
    bool Bound = false;  // data field := its column, data source := the window's
    QString DataField = {};
    bool TabStop = false;
    int Raised = 0;  // order of bringing to the front (0: never)
};

struct TSlotLabel {
    QString Caption;
    int Top = 0;
    bool Visible = true;
};

struct TFieldPlacement {
    std::map<QString, TEditorPlace> Editors;
    std::map<int, TSlotLabel> Labels;  // 1 .. LabelCount
    std::map<int, QString> SlotEditors;
    int PanelHeight = 0;
    int RaiseCount = 0;
};

// What one placement did: the editor placed ('' for none) and the label that took the caption (0).
struct TPlaceResult {
    QString Editor;
    int Label = 0;
};

// One layout row as the placement reads it; Order is FIELD_ORDER as text.
struct TPlacedRow {
    QString FieldName;
    QString FindType;
    QString Order;
    QString Caption;
};

int SlotRowTop(const TPlacementParams& Params, int Row);  // Row 1 ..
int SlotLeft(const TPlacementParams& Params, int Slot, bool Alt = false);
int SlotTop(const TPlacementParams& Params, int Slot);

// Every editor out of sight (fixed columns where they stand), every label "未定义" at its slot.
TFieldPlacement StartPlacement(const TPlacementParams& Params);

TPlaceResult PlaceFieldEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                              const QString& FindType, double Slot, const QString& Caption);
TPlaceResult PlaceDateEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                             const QString& FindType, double Slot, const QString& Caption);
TPlaceResult PlaceChoiceEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                               const QString& FindType, double Slot, const QString& Caption);
TPlaceResult PlaceTextEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                             const QString& FindType, double Slot, const QString& Caption);
TPlaceResult PlaceNumberEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                               const QString& FindType, double Slot, const QString& Caption);

void TidyFieldLayout(TFieldPlacement& P, const TPlacementParams& Params);

// The fixed columns and the placement of every row in order, then the tidy step; an editor takes a
// tab stop only when it is bound and in sight.
void ApplyFieldLayout(TFieldPlacement& P, const TPlacementParams& Params, const std::vector<TPlacedRow>& Rows);
