#pragma once
// The bill entry window's header panel laid out from the header field layout: which editor each
// layout row puts into which of the 21 slots, with its caption, tab position and extras, and the
// tidy pass (free labels hidden, editors widened over free neighbours, the note row moved up, the
// panel height). Pure functions over the placement records of the field-layout engine; the window
// applies the result to its controls.

#include <QString>
#include <map>
#include <vector>

#include "SlotPanelUnit.h"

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
