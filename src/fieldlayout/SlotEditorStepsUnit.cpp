/*
 * Edits the placement data that bill slot panels start from: parks editors, resets labels and lays
 * one editor over another.
 */
#include "SlotEditorStepsUnit.h"

#include "SlotPanelUnit.h"

void ParkSlotEditors(TFieldPlacement& P, const std::vector<QString>& Names, const QString& NoteEditor) {
    int parked = 0;
    for (const QString& name : Names) {
        TEditorPlace& e = P.Editors[name];
        e.Left = 63;
        // The third name, for example, gets Top 1000 + 20 * 2 = 1040, so parked editors do not
        // share a row.
        e.Top = SlotOutOfViewTop + 20 * parked++;
        e.Width = name == NoteEditor ? 738 : 135;
    }
}

void StartSlotLabels(TFieldPlacement& P, int LabelBase, const QString& FirstCaption, const std::function<int(int Slot)>& Top) {
    for (int n = 1; n <= 21; ++n) P.Labels[LabelBase + n] = {n == 1 ? FirstCaption : UndefinedSlotCaption, Top(n), true};
}

TEditorPlace& LayEditorOver(TFieldPlacement& P, const QString& Over, const QString& Under) {
    const TEditorPlace& under = P.Editors[Under];
    TEditorPlace& over = P.Editors[Over];
    over.Left = under.Left;
    over.Top = under.Top;
    over.TabOrder = under.TabOrder;
    // A later call gets a higher number. Over keeps its own width.
    over.Raised = ++P.RaiseCount;
    return over;
}
