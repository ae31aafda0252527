#pragma once
// The placement step both purchase-bill slot panels share: a field table entry puts its editor into
// a slot of four columns, with its caption, tab order, label colour and slot-table entry.

#include <QString>
#include <map>
#include <vector>

#include "SlotEditorStepsUnit.h"
#include "SlotPanelUnit.h"

// The windows that lay out purchase bills: the entry window, its read-only display twin, and the
// read-only bill view the purchase analysis windows open.
enum class TStockPanelVariant { Entry, Display, View };

// A slot label's font as a placement sets it; Keep leaves it as it is.
enum class TStockLabelColor { Keep, Black, Red, Blue };

enum class TStockStep { Date, Choice, Text, Number };

struct TStockSlotField {
    const char* Field;
    TStockStep Step;
    const char* Kinds;      // input methods taken, separated by '|'
    const char* Editor;
    const char* Twin;       // the column's other editor, moved out of view
    const char* DataField;  // '' : the field itself
    int First, Last;        // slots placed
    bool Records;           // entered in the slot table
    TStockLabelColor Color;
    int ThirdColumnLeft = 0;   // 0: the third column's usual Left
    int FourthColumnLeft = 0;  // 0: the fourth column's usual Left
};

inline constexpr int StockOutOfViewTop = SlotOutOfViewTop;

// Whether the entry takes the field and input method at this step.
bool StockFieldTakes(const TStockSlotField& Entry, TStockStep Step, const QString& FieldName, const QString& FindType);
// Binds the entry's editor and, for a slot number it places, puts it into slot N of the panel
// whose labels are LabelBase + N; labels 1 .. 21 of the panel read LabelBase + 1 .. 21.
void PlaceStockSlotField(TFieldPlacement& P, std::map<int, TStockLabelColor>& Colors, int LabelBase,
                         const TStockSlotField& Entry, const QString& Caption, double Slot);
// The editor Top of a slot (slot 21: the sixth row).
int StockSlotTop(int Slot);

// An editor bound to Field by name, a tab stop at TabOrder.
TEditorPlace& BindStockEditor(TFieldPlacement& P, const QString& Editor, const QString& Field, int TabOrder);
// List followed by the editors of Fields not yet in it, in their order.
std::vector<QString> StockEditorNameList(std::vector<QString> List, const std::vector<TStockSlotField>& Fields);

// The table of a variant, each of the three made once by Make on the first call.
template <class T, class TMake>
const T& ByStockVariant(TStockPanelVariant Variant, TMake Make) {
    static const T entry = Make(TStockPanelVariant::Entry);
    static const T display = Make(TStockPanelVariant::Display);
    static const T view = Make(TStockPanelVariant::View);
    return Variant == TStockPanelVariant::Entry ? entry : Variant == TStockPanelVariant::Display ? display : view;
}
