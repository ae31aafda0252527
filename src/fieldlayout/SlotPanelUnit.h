#pragma once
// The slot panels of the bill entry windows' headers and lines: 21 slots in rows of four, whose
// free labels read "未定义"; the slot geometry and the tidy pass that hides free labels, widens
// editors over free neighbours, moves the note row up and sizes the panel.

#include <QString>

#include "FieldPlacementUnit.h"

inline const QString UndefinedSlotCaption = QStringLiteral("未定义");

enum class TSlotColor { Normal, Red, Blue };

// Editor Left and Top of a slot of four columns (slot 21: row 6, column 1).
int HeaderSlotLeft(int Slot);
int HeaderSlotRow(int Slot);
// The slot number Slot names exactly (1 .. Last), 0 otherwise.
int WholeSlot(double Slot, int First, int Last);
// A panel of 21 slots: its labels are LabelBase + slot, hidden from slot FirstHidden on when free, a
// label LabelOffset below its editor; the panel is PanelBias higher than its lowest visible label
// from slot 3 on.
struct TSlotPanel {
    int LabelBase;
    int FirstHidden;
    int LabelOffset;
    QString NoteEditor;
    int PanelBias;
};
// Free labels hidden, recorded editors widened over free neighbours, the note row moved up, the
// panel height.
void TidySlotPanel(TFieldPlacement& P, const TSlotPanel& Panel, int& PanelHeight);
// Whether the label still reads "未定义".
bool SlotUndefined(const TFieldPlacement& P, int Label);
// The display windows' tidy: free labels hidden, recorded editors widened; then, instead of the note
// row moving up, the note's caption goes to the first label of the first row k (2 .. 5) from which
// on every row is free, and the editor recorded for slot 21 to that row.
void TidyDisplaySlotPanel(TFieldPlacement& P, const TSlotPanel& Panel);
