#pragma once
// The bill entry window's header panel laid out from the header field layout: which editor each
// layout row puts into which of the 21 slots, with its caption, tab position and extras, and the
// tidy pass (free labels hidden, editors widened over free neighbours, the note row moved up, the
// panel height). Pure functions over the placement records of the field-layout engine; the window
// applies the result to its controls.

#include <QString>
#include <map>
#include <vector>

#include "FieldPlacementUnit.h"

inline const QString UndefinedSlotCaption = QStringLiteral("未定义");

enum class TSlotColor { Normal, Red, Blue };

// The header panel as the placement leaves it.
struct TSellHeaderLayout {
    TFieldPlacement P;                      // editors by name, labels 1..21, HeaderSlotEditors
    std::map<int, TSlotColor> LabelColors;  // slot label fonts set by a placement
    int HeaderTabCounter = 0;
    bool BillIdLocked = false;  // bill number editor and Label1 blue, editor always read-only
    int Panel5Height = 136;
};

// The 31 header editors unbound and out of view, Label1 "单据编号", the others "未定义".
TSellHeaderLayout StartSellHeaderLayout();
// The editor names of the header panel.
const std::vector<QString>& SellHeaderEditorNames();

// Each returns the editor it bound, or '' when it does not know the (field, input kind) pair.
QString PlaceDateEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                        const QString& Caption, double Slot);
QString PlaceChoiceEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                          const QString& Caption, double Slot);
QString PlaceTextEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                        const QString& Caption, double Slot, bool AutoBillNumbering, bool Manage);
QString PlaceNumberEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                          const QString& Caption, double Slot);
// The four routines in order, up to the first that takes the row.
QString PlaceFieldEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                         const QString& Caption, double Slot, bool AutoBillNumbering, bool Manage);
void TidyFieldLayout(TSellHeaderLayout& L);
// Every row in order (FIELD_ORDER through MoneyTextToFloat), then the tidy pass.
TSellHeaderLayout LayOutSellHeader(const std::vector<TPlacedRow>& Rows, bool AutoBillNumbering, bool Manage);

// ---- shared with the line panel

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
