/*
 * Computes slot geometry and tidies a 21-slot panel held in a TFieldPlacement. Both tidy functions
 * hide free labels, then widen editors, then deal with the note in slot 21. The caption
 * UndefinedSlotCaption is what marks a slot as free, so captions must be set before tidying.
 */
#include "SlotPanelUnit.h"

namespace {

constexpr int EditorWidth = 135;
constexpr int ColumnPitch = 201;

}  // namespace

// Slot 6 gives row 5 / 4 + 1 = 2 and left 63 + 201 * 1 = 264.
int HeaderSlotRow(int Slot) { return Slot == 21 ? 6 : (Slot - 1) / 4 + 1; }
int HeaderSlotLeft(int Slot) { return Slot == 21 ? 63 : 63 + ColumnPitch * ((Slot - 1) % 4); }

int WholeSlot(double Slot, int First, int Last) {
    for (int n = First; n <= Last; ++n)
        if (Slot == static_cast<double>(n)) return n;
    return 0;
}

bool SlotUndefined(const TFieldPlacement& P, int Label) {
    const auto it = P.Labels.find(Label);
    // A label that is missing from the map counts as taken, not free.
    return it != P.Labels.end() && it->second.Caption == UndefinedSlotCaption;
}

namespace {

void HideFreeLabels(TFieldPlacement& P, const TSlotPanel& Panel) {
    // The caption stays, so later steps still see the slot as free.
    for (int n = Panel.FirstHidden; n <= 21; ++n)
        if (SlotUndefined(P, Panel.LabelBase + n)) P.Labels[Panel.LabelBase + n].Visible = false;
}

void WidenRecordedEditors(TFieldPlacement& P, int base) {
    for (int n = 1; n <= 20; ++n) {
        const auto it = P.SlotEditors.find(n);
        if (it == P.SlotEditors.end() || it->second.isEmpty()) continue;
        const int column = (n - 1) % 4 + 1;
        // Counts free slots to the right within the same row. Slot 2 with 3 and 4 free gives 2, so
        // its editor becomes 135 + 201 * 2 = 537 wide.
        int free = 0;
        while (free < 4 - column && SlotUndefined(P, base + n + free + 1)) ++free;
        if (free > 0) P.Editors[it->second].Width = EditorWidth + ColumnPitch * free;
    }
}

bool RowFree(const TFieldPlacement& P, int base, int row) {
    // Row 2 covers slots 5 to 8.
    for (int n = 4 * row - 3; n <= 4 * row; ++n)
        if (!SlotUndefined(P, base + n)) return false;
    return true;
}

}  // namespace

void TidyDisplaySlotPanel(TFieldPlacement& P, const TSlotPanel& Panel) {
    const int base = Panel.LabelBase;
    HideFreeLabels(P, Panel);
    WidenRecordedEditors(P, base);
    for (int k = 2; k <= 5; ++k) {
        // Once the note has moved, label 21 reads as undefined, so later values of k do nothing.
        bool free = !SlotUndefined(P, base + 21);
        for (int row = k; row <= 5 && free; ++row) free = RowFree(P, base, row);
        if (!free) continue;
        // The first slot of row k: k = 3 gives slot 9, and the note's editor goes to Top 47.
        TSlotLabel& first = P.Labels[base + 4 * k - 3];
        first.Caption = P.Labels[base + 21].Caption;
        first.Visible = true;
        P.Labels[base + 21].Caption = UndefinedSlotCaption;
        P.Labels[base + 21].Visible = false;
        const auto note = P.SlotEditors.find(21);
        if (note != P.SlotEditors.end() && !note->second.isEmpty()) P.Editors[note->second].Top = 7 + 20 * (k - 1);
    }
}

void TidySlotPanel(TFieldPlacement& P, const TSlotPanel& Panel, int& PanelHeight) {
    const int base = Panel.LabelBase;
    HideFreeLabels(P, Panel);
    WidenRecordedEditors(P, base);

    // The note row moves up into the first empty row above it: tests a, b, c, then d.
    const auto rowEmpty = [&](int row) { return RowFree(P, base, row); };
    struct TNoteTest {
        int EmptyRow, UsedRow, TargetRow;
    };
    // The first match ends the search. With row 5 empty and row 4 used, the note goes to row 5,
    // Top 7 + 20 * 4 = 87.
    const TNoteTest tests[] = {{5, 4, 5}, {4, 3, 4}, {3, 2, 3}};
    TSlotLabel& last = P.Labels[base + 21];
    const bool noteDefined = !SlotUndefined(P, base + 21);
    TEditorPlace& note = P.Editors[Panel.NoteEditor];
    const auto moveTo = [&](int row) {
        last.Top = 7 + 20 * (row - 1) + Panel.LabelOffset;
        note.Top = 7 + 20 * (row - 1);
    };
    bool done = false;
    for (const TNoteTest& t : tests) {
        if (!rowEmpty(t.EmptyRow) || rowEmpty(t.UsedRow)) continue;
        // Moves the note upwards only; a label already at or above the target stays.
        if (noteDefined && last.Top > 7 + 20 * (t.TargetRow - 1) + Panel.LabelOffset) moveTo(t.TargetRow);
        done = true;
        break;
    }
    if (!done && rowEmpty(2) && rowEmpty(3) && noteDefined) moveTo(2);

    // Runs after the note move, because the height follows the final label positions. With no
    // visible label from slot 3 on, it is PanelBias alone.
    int lowest = 0;
    for (int n = 3; n <= 21; ++n)
        if (P.Labels[base + n].Visible && P.Labels[base + n].Top > lowest) lowest = P.Labels[base + n].Top;
    PanelHeight = lowest + Panel.PanelBias;
}
