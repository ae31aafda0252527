/*
 * Turns layout rows into a TFieldPlacement, a plain value holding the positions, captions, widths
 * and tab order of a window's editors and slot labels, without touching a control. StartPlacement
 * builds the state with the editor pool out of sight, ApplyFieldLayout runs over the rows, and
 * PlaceStep puts the matching editor into its slot. After the last row TidyFieldLayout closes the
 * gaps. The steps communicate through the label captions: a label that still reads
 * UndefinedSlotText marks its slot as free, and moving a field means moving its caption, so the
 * order of the tidy steps matters.
 */
#include "FieldPlacementUnit.h"

#include <cmath>

#include "FieldLayoutKindUnit.h"
#include "MoneyFunUnit.h"

namespace {
// An empty caption counts as used, while a row whose own caption is the undefined text leaves its
// slot looking free.
bool Free(const TFieldPlacement& P, int label) {
    const auto it = P.Labels.find(label);
    return it == P.Labels.end() || it->second.Caption == UndefinedSlotText;
}

// Row 3 covers slots 9 to 12; slots without a label count as free.
bool RowEmpty(const TFieldPlacement& P, int row) {
    for (int slot = 4 * (row - 1) + 1; slot <= 4 * row; ++slot)
        if (!Free(P, slot))
            return false;
    return true;
}

int LabelTopOfRow(const TPlacementParams& Params, int row) {
    return SlotRowTop(Params, row) + Params.LabelOffset;
}

// Later calls get higher numbers, so the editor placed last ends up in front.
void Raise(TFieldPlacement& P, TEditorPlace& e) {
    e.Raised = ++P.RaiseCount;
}

// Fractions are refused, not rounded: 3.5 fits no slot.
bool InRange(double slot, int first, int last) {
    return slot == std::floor(slot) && slot >= first && slot <= last;
}

// The row a full-width line moves into: the lowest empty row under a used one, else row 2 when rows
// 2 and 3 are empty (Last); 0 for none.
int LineTarget(const TFieldPlacement& P, const TPlacementParams& Params, bool& Last) {
    Last = false;
    // Searching from the bottom finds the end of the used rows first: with rows 1, 2 and 4 used
    // and Rows at 5, the result is row 5, not the gap in row 3.
    for (int k = Params.Rows; k >= 3; --k)
        if (RowEmpty(P, k) && !RowEmpty(P, k - 1))
            return k;
    // Row 1 is not tested, so an entirely empty grid also gives row 2.
    if (RowEmpty(P, 2) && RowEmpty(P, 3)) {
        Last = true;
        return 2;
    }
    return 0;
}

// The comparison is strict, so a line already at the target's height stays. With the default sizes
// the label top of row 3 is 10 + 40 + 4 = 54, and a line label at 114 may go there.
bool MayMove(const TPlacementParams& Params, int labelTop, int targetLabelTop, bool last) {
    return last || !Params.LineNeedsLower || labelTop > targetLabelTop;
}

// The address takes over the first slot label of the target row, so afterwards that row counts as
// used and the address label as free. MoveNote relies on both and therefore has to run second.
void MoveAddress(TFieldPlacement& P, const TPlacementParams& Params) {
    const TFieldLine& line = Params.Address;
    if (line.FieldName.isEmpty() || Free(P, line.Label))
        return;
    bool last = false;
    const int k = LineTarget(P, Params, last);
    TSlotLabel& label = P.Labels[line.Label];
    if (k == 0 || !MayMove(Params, label.Top, LabelTopOfRow(Params, k), last))
        return;
    // Inserting into a std::map leaves references valid, so label can still be read after this
    // lookup.
    TSlotLabel& first = P.Labels[4 * (k - 1) + 1];
    first.Caption = label.Caption;
    first.Visible = true;
    label.Caption = UndefinedSlotText;
    label.Visible = false;
    for (const TFixedColumn& fixed : Params.FixedColumns)
        if (fixed.FieldName == line.FieldName)
            P.Editors[fixed.Editor].Top = SlotRowTop(Params, k);
}

// Unlike the address, the note keeps its own label, which moves along with the editor; no slot
// caption changes.
void MoveNoteTo(TFieldPlacement& P, const TPlacementParams& Params, int labelTop, int top) {
    P.Labels[Params.Note.Label].Top = labelTop;
    for (const TFixedColumn& fixed : Params.FixedColumns)
        if (fixed.FieldName == Params.Note.FieldName)
            P.Editors[fixed.Editor].Top = top;
    // A note editor that no row has bound stays out of sight.
    for (const TStepField& field : Params.Fields)
        if (field.FieldName == Params.Note.FieldName && field.NoteLine && P.Editors[field.Editor].Bound)
            P.Editors[field.Editor].Top = top;
}

void MoveNote(TFieldPlacement& P, const TPlacementParams& Params) {
    const TFieldLine& note = Params.Note;
    if (note.FieldName.isEmpty() || Free(P, note.Label))
        return;
    const int noteLabelTop = P.Labels[note.Label].Top;
    const bool hasAddress = !Params.Address.FieldName.isEmpty();
    // The address label is free when no row filled it or when MoveAddress has just emptied it. If
    // the address went into the last grid row, for example, the note follows onto the vacated
    // address line. The search below is skipped even when MayMove refuses.
    if (hasAddress && Free(P, Params.Address.Label) && !RowEmpty(P, Params.Rows)) {
        if (MayMove(Params, noteLabelTop, LabelTopOfRow(Params, Params.Rows), false))
            MoveNoteTo(P, Params, Params.Address.LabelTop, Params.Address.Top);
        return;
    }
    if (hasAddress && Params.NoteStaysWithAddress && !Free(P, Params.Address.Label))
        return;
    bool last = false;
    // If the address has just moved into row 3 and rows 4 and 5 are empty, row 3 now counts as
    // used and the note gets row 4.
    const int k = LineTarget(P, Params, last);
    if (k != 0 && MayMove(Params, noteLabelTop, LabelTopOfRow(Params, k), last))
        MoveNoteTo(P, Params, LabelTopOfRow(Params, k), SlotRowTop(Params, k));
}

// An editor grows over the free slots directly to its right: with slot 5 used, 6 and 7 free and 8
// used, the default sizes give 135 + 2 * 201 = 537. The fourth column has no right neighbour and
// is left out, and slots without a SlotEditors entry keep their width.
void Widen(TFieldPlacement& P, const TPlacementParams& Params) {
    for (int row = 1; row <= Params.WidenRows && row <= Params.Rows; ++row)
        for (int column = 0; column < 3; ++column) {
            const int slot = 4 * (row - 1) + column + 1;
            const auto it = P.SlotEditors.find(slot);
            if (it == P.SlotEditors.end())
                continue;
            int free = 0;
            // The limit on column + free keeps the count inside the row: slot 7 looks at slot 8
            // and no further.
            while (column + free < 3 && Free(P, slot + free + 1))
                ++free;
            if (free > 0)
                P.Editors[it->second].Width = Params.EditorWidth + free * Params.ColumnPitch;
        }
}

// Only the editor's Top changes, which suits slots of one column such as 13 and 5. SlotEditors
// keeps the editor under its old slot number, so steps that look editors up by slot must run
// before this.
void MoveLoneField(TFieldPlacement& P, const TPlacementParams& Params, int from, int to) {
    TSlotLabel& source = P.Labels[from];
    TSlotLabel& target = P.Labels[to];
    target.Caption = source.Caption;
    target.Visible = true;
    source.Caption = UndefinedSlotText;
    source.Visible = false;
    const auto it = P.SlotEditors.find(from);
    if (it != P.SlotEditors.end())
        P.Editors[it->second].Top = SlotTop(Params, to);
}

// Each test sees the captions the previous move left behind. With row 2 used, row 3 empty and only
// 13 and 17 filled below, 13 goes to 9, which empties row 4, and then 17 goes to 13. With rows 2
// and 3 both empty, 13 goes to 5 and 17 to 9.
void PullUpLoneFields(TFieldPlacement& P, const TPlacementParams& Params) {
    const auto pull = [&](int to) {
        if (!Free(P, 13))
            MoveLoneField(P, Params, 13, to);
        else if (!Free(P, 17))
            MoveLoneField(P, Params, 17, to);
    };
    if (RowEmpty(P, 2) && RowEmpty(P, 3))
        pull(5);
    if (RowEmpty(P, 3))
        pull(9);
    if (RowEmpty(P, 4) && !Free(P, 17))
        MoveLoneField(P, Params, 17, 13);
}

void PullUpLastSlot(TFieldPlacement& P, const TPlacementParams& Params) {
    const int last = Params.LastSlot;
    if (Free(P, last))
        return;
    // Takes the first row from which everything up to the last slot is free. With LastSlot 17 and
    // slot 6 the highest other one used, row 2 fails and the field moves to slot 9.
    for (int first = 5; first < last; first += 4) {
        bool below = true;
        for (int slot = first; slot < last && below; ++slot)
            below = Free(P, slot);
        if (below) {
            MoveLoneField(P, Params, last, first);
            return;
        }
    }
}

// An empty Editor in the result means that this step does not know the column and P is unchanged.
// An Editor with Label 0 means that the column was recognised and bound, but its slot was refused,
// so the editor was not moved.
TPlaceResult PlaceStep(TFieldPlacement& P, const TPlacementParams& Params, TPlaceStep step, const QString& fieldName,
                       const QString& findType, double slot, const QString& caption) {
    if (findType != StepFindType(step))
        return {};
    const TStepField* field = nullptr;
    for (const TStepField& f : Params.Fields)
        if (f.Step == step && f.FieldName == fieldName) {
            field = &f;
            break;
        }
    if (!field)
        return {};
    TEditorPlace& editor = P.Editors[field->Editor];
    // Binding comes before the slot checks, so a column with an unusable slot is still bound to
    // its editor.
    editor.Bound = true;
    editor.DataField = fieldName;
    if (!field->Twin.isEmpty())
        P.Editors[field->Twin].Top = Params.HiddenTop;
    TPlaceResult result{field->Editor, 0};
    if (field->NoteLine) {
        if (field->OnlySlot != 0 && slot != field->OnlySlot)
            return result;
        editor.TabOrder = Params.Note.TabOrder;
        editor.Left = Params.Note.Left;
        editor.Top = Params.Note.Top;
        editor.Width = field->Width ? field->Width : Params.EditorWidth;
        P.Labels[Params.Note.Label].Caption = caption;
        Raise(P, editor);
        result.Label = Params.Note.Label;
        return result;
    }
    const int first = step == psNumber && Params.NumberFirstSlot ? Params.NumberFirstSlot : Params.FirstSlot;
    // The range check also makes the cast to int below exact.
    if (!InRange(slot, first, Params.LastSlot))
        return result;
    const int n = static_cast<int>(slot);
    editor.TabOrder = n;
    editor.Left = SlotLeft(Params, n, field->OwnLefts);
    editor.Top = SlotTop(Params, n);
    if (!field->OwnLefts)
        editor.Width = Params.EditorWidth;
    // When two rows name the same slot, the later one takes the caption and lies in front of the
    // earlier editor.
    P.Labels[n].Caption = caption;
    if (Params.KeepSlotEditors && field->Records)
        P.SlotEditors[n] = field->Editor;
    Raise(P, editor);
    result.Label = n;
    return result;
}
}  // namespace

TStepField StepField(TPlaceStep Step, const QString& FieldName, const QString& Editor, const QString& Twin,
                     bool Records) {
    TStepField f;
    f.Step = Step;
    f.FieldName = FieldName;
    f.Editor = Editor;
    f.Twin = Twin;
    f.Records = Records;
    return f;
}

// Text and number share a find type, so only the field list tells those two steps apart.
QString StepFindType(TPlaceStep Step) {
    switch (Step) {
    case psDate:
        return QStringLiteral("D");
    case psChoice:
        return QStringLiteral("DT");
    default:
        return QStringLiteral("T");
    }
}

int SlotRowTop(const TPlacementParams& Params, int Row) {
    return Params.FirstTop + Params.RowPitch * (Row - 1);
}

// Slots count from 1: slot 14 is column 13 % 4 = 1. Slot 0 would index before the array.
int SlotLeft(const TPlacementParams& Params, int Slot, bool Alt) {
    // Indexed apart: g++ 12 with the sanitizers miscompiles indexing the conditional of two arrays.
    const int column = (Slot - 1) % 4;
    return Alt ? Params.AltLefts[column] : Params.Lefts[column];
}

int SlotTop(const TPlacementParams& Params, int Slot) {
    return SlotRowTop(Params, (Slot - 1) / 4 + 1);
}

// Gives the state that ApplyFieldLayout expects to start from.
TFieldPlacement StartPlacement(const TPlacementParams& Params) {
    TFieldPlacement p;
    const auto hidden = [&](const QString& name, int width) {
        // The first mention of an editor decides its width; later ones are ignored.
        if (!name.isEmpty() && !p.Editors.count(name))
            p.Editors[name] = {Params.Lefts[0], Params.HiddenTop, width ? width : Params.EditorWidth};
    };
    for (const TStepField& field : Params.Fields) {
        hidden(field.Editor, field.NoteLine ? field.Width : 0);
        hidden(field.Twin, 0);
    }
    // Runs after the step fields so that an editor listed in both gets the fixed position.
    for (const TFixedColumn& fixed : Params.FixedColumns) {
        TEditorPlace& e = p.Editors[fixed.Editor];
        e.Left = fixed.Left >= 0 ? fixed.Left : Params.Lefts[0];
        e.Top = fixed.Top >= 0 && !fixed.HiddenUntilPlaced ? fixed.Top : Params.HiddenTop;
        e.Width = fixed.Width ? fixed.Width : Params.EditorWidth;
    }
    // Labels beyond the grid, 21 and 22 by default, have no slot position; those of the two lines
    // get their Top just below.
    for (int n = 1; n <= Params.LabelCount; ++n)
        p.Labels[n] = {UndefinedSlotText, n <= 4 * Params.Rows ? SlotTop(Params, n) + Params.LabelOffset : 0, true};
    for (const TFieldLine* line : {&Params.Address, &Params.Note})
        if (line->Label > 0)
            p.Labels[line->Label].Top = line->LabelTop;
    // A design caption makes the label count as used, so it also stops a left neighbour from
    // widening over it.
    for (const auto& [n, caption] : Params.LabelCaptions)
        p.Labels[n].Caption = caption;
    return p;
}

TPlaceResult PlaceDateEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                             const QString& FindType, double Slot, const QString& Caption) {
    return PlaceStep(P, Params, psDate, FieldName, FindType, Slot, Caption);
}

TPlaceResult PlaceChoiceEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                               const QString& FindType, double Slot, const QString& Caption) {
    return PlaceStep(P, Params, psChoice, FieldName, FindType, Slot, Caption);
}

TPlaceResult PlaceTextEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                             const QString& FindType, double Slot, const QString& Caption) {
    return PlaceStep(P, Params, psText, FieldName, FindType, Slot, Caption);
}

TPlaceResult PlaceNumberEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                               const QString& FindType, double Slot, const QString& Caption) {
    return PlaceStep(P, Params, psNumber, FieldName, FindType, Slot, Caption);
}

// The first step that knows the column ends the search, even if it refused the slot. A column
// listed for both text and number goes to the text step.
TPlaceResult PlaceFieldEditor(TFieldPlacement& P, const TPlacementParams& Params, const QString& FieldName,
                              const QString& FindType, double Slot, const QString& Caption) {
    for (auto step : {PlaceDateEditor, PlaceChoiceEditor, PlaceTextEditor, PlaceNumberEditor}) {
        TPlaceResult result = step(P, Params, FieldName, FindType, Slot, Caption);
        if (!result.Editor.isEmpty())
            return result;
    }
    return {};
}

// Free labels are hidden first, because the moves below show their target label again. Widen
// precedes the pull-ups since it looks editors up by their original slot.
void TidyFieldLayout(TFieldPlacement& P, const TPlacementParams& Params) {
    for (auto& [n, label] : P.Labels)
        if (label.Caption == UndefinedSlotText && n > Params.LabelsAlwaysShown)
            label.Visible = false;
    Widen(P, Params);
    if (Params.PullUpLoneFields)
        PullUpLoneFields(P, Params);
    if (Params.PullUpLastSlot)
        PullUpLastSlot(P, Params);
    MoveAddress(P, Params);
    MoveNote(P, Params);
    if (Params.SetPanelHeight && !Params.Note.FieldName.isEmpty()) {
        // The Top is read back from the fixed column so that the height follows a lifted note:
        // editor at 70 and label at 74 give 98. If the editor is still at HiddenTop, the label's
        // Top is the smaller value and becomes the height.
        int noteTop = Params.Note.Top;
        for (const TFixedColumn& fixed : Params.FixedColumns)
            if (fixed.FieldName == Params.Note.FieldName)
                noteTop = P.Editors[fixed.Editor].Top;
        const int labelTop = P.Labels[Params.Note.Label].Top;
        P.PanelHeight = labelTop < noteTop ? labelTop : noteTop + 28;
    }
    // Runs after all moves and replaces a height set above. With no visible label to count, the
    // height is the parameter alone.
    if (Params.PanelBelowLowestLabel > 0) {
        int lowest = 0;
        for (const auto& [n, label] : P.Labels)
            if (n > Params.LabelsAlwaysShown && label.Visible && label.Top > lowest)
                lowest = label.Top;
        P.PanelHeight = lowest + Params.PanelBelowLowestLabel;
    }
}

void ApplyFieldLayout(TFieldPlacement& P, const TPlacementParams& Params, const std::vector<TPlacedRow>& Rows) {
    for (const TPlacedRow& row : Rows) {
        // There is no break, so one row fills every fixed column of its name.
        for (const TFixedColumn& fixed : Params.FixedColumns) {
            if (fixed.FieldName != row.FieldName)
                continue;
            P.Labels[fixed.Label].Caption = row.Caption;
            TEditorPlace& e = P.Editors[fixed.Editor];
            e.Bound = true;
            e.DataField = fixed.FieldName;
            e.TabOrder = fixed.TabOrder;
            if (fixed.Left >= 0)
                e.Left = fixed.Left;
            if (fixed.Top >= 0)
                e.Top = fixed.Top;
            if (fixed.RecordSlot && Params.KeepSlotEditors)
                P.SlotEditors[fixed.RecordSlot] = fixed.Editor;
        }
        // Fixed columns go through the steps too, so a name also listed in Fields can be placed
        // there as well.
        PlaceFieldEditor(P, Params, row.FieldName, row.FindType, MoneyTextToFloat(row.Order), row.Caption);
    }
    if (Params.Tidy)
        TidyFieldLayout(P, Params);
    // Decided last, because placing and tidying still change Top. A bound editor whose slot was
    // refused stays at HiddenTop and gets no tab stop.
    for (auto& [name, e] : P.Editors)
        e.TabStop = e.Bound && e.Top < Params.HiddenTop;
}
