/*
 * Matches layout fields against a table of slot entries and writes the result into a
 * TFieldPlacement. StockFieldTakes picks the entry, and PlaceStockSlotField then binds its editor
 * and positions it by slot number. Nothing here touches a real control.
 */
#include "StockSlotFieldUnit.h"

#include <QStringList>
#include <algorithm>

// Kinds is split before the comparison, so whole names must match: "AB|C" takes "C" but not "A".
bool StockFieldTakes(const TStockSlotField& Entry, TStockStep Step, const QString& FieldName, const QString& FindType) {
    return Entry.Step == Step && FieldName == QLatin1String(Entry.Field) &&
           QString::fromLatin1(Entry.Kinds).split(QLatin1Char('|')).contains(FindType);
}

// Rows are 20 apart from 7 on: row 3 gives 7 + 20 * 2 = 47.
int StockSlotTop(int Slot) { return 7 + 20 * (HeaderSlotRow(Slot) - 1); }

void PlaceStockSlotField(TFieldPlacement& P, std::map<int, TStockLabelColor>& Colors, int LabelBase,
                         const TStockSlotField& Entry, const QString& Caption, double Slot) {
    TEditorPlace& e = P.Editors[QString::fromLatin1(Entry.Editor)];
    e.Bound = true;
    e.DataField = QString::fromLatin1(*Entry.DataField ? Entry.DataField : Entry.Field);
    e.TabStop = true;
    // The twin leaves the view even when no slot is placed below.
    if (*Entry.Twin) P.Editors[QString::fromLatin1(Entry.Twin)].Top = StockOutOfViewTop;
    const int n = WholeSlot(Slot, Entry.First, Entry.Last);
    // Without a slot the editor stays bound but gets no position or caption.
    if (n == 0) return;
    e.TabOrder = n;
    e.Left = HeaderSlotLeft(n);
    // Slot 7 gives (7 - 1) % 4 = 2, the third column; slot 21 keeps its usual Left.
    if (Entry.ThirdColumnLeft && n <= 20 && (n - 1) % 4 == 2) e.Left = Entry.ThirdColumnLeft;
    if (Entry.FourthColumnLeft && n <= 20 && (n - 1) % 4 == 3) e.Left = Entry.FourthColumnLeft;
    e.Top = StockSlotTop(n);
    P.Labels[LabelBase + n].Caption = Caption;
    if (Entry.Records) P.SlotEditors[n] = QString::fromLatin1(Entry.Editor);
    if (Entry.Color != TStockLabelColor::Keep) Colors[LabelBase + n] = Entry.Color;
}

TEditorPlace& BindStockEditor(TFieldPlacement& P, const QString& Editor, const QString& Field, int TabOrder) {
    TEditorPlace& e = P.Editors[Editor];
    e.Bound = true;
    e.DataField = Field;
    e.TabStop = true;
    e.TabOrder = TabOrder;
    return e;
}

std::vector<QString> StockEditorNameList(std::vector<QString> List, const std::vector<TStockSlotField>& Fields) {
    for (const TStockSlotField& f : Fields) {
        const QString name = QString::fromLatin1(f.Editor);
        if (std::find(List.begin(), List.end(), name) == List.end()) List.push_back(name);
    }
    return List;
}
