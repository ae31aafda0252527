/*
 * Carries a grid's saved layout and the field descriptions over to the fields of a query, and
 * steers the grids and focus of its window. PrepareGridLayout runs before the open and writes
 * saved widths and hidden columns into the FieldsData entries. After the open, ApplyLayoutOrder
 * moves the fields and ApplyFieldsData copies the entries onto them, so those entries are the
 * state that links the two stages. The remaining functions depend on the query's state, its
 * InternalChange flag and the components of its owner.
 */
#include "KVQueryDisplayUnit.h"

#include <QWidget>
#include <cmath>

#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"

namespace KVQueryDisplay {

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool IsSumFooter(const QString& footer) { return footer == QLatin1String("@Count") || footer == QLatin1String("@Sum"); }

// A list too short to hold both rows is left alone, so the parallel lists may differ in length.
void SwapRows(TStrings& list, int a, int b) {
    if (a >= list.Count() || b >= list.Count()) return;
    const QString first = list[a];
    list.SetStrings(a, list[b]);
    list.SetStrings(b, first);
}

void MoveFieldsToLayoutOrder(TKVQuery& query, const TStrings& fields) {
    // Positions are filled from the left. The index is capped at the last field, for layouts with
    // more rows than the result has fields: row 7 of a five-field result goes to index 4.
    for (int row = 0; row < fields.Count() && query.FieldCount() > 0; ++row)
        if (TField* field = query.FindField(fields[row])) field->SetIndex(std::min(row, query.FieldCount() - 1));
}

// A column saved at 10 pixels or less is hidden (unless it carries a sum or count footer) and its
// row forgotten; a column without a saved row keeps its description.
void FoldSavedWidths(TKVQuery& query, IKVDataGrid& grid, const TKVGridLayoutLists& lists) {
    TFieldsDataArray& entries = *query.FieldsData();
    for (int row = 0; row < lists.LayoutFields.Count(); ++row) {
        const QString& name = lists.LayoutFields[row];
        // A row without a saved width counts as 0 and so falls under the hiding rule.
        const double pixels = row < lists.LayoutWidths.Count() ? ParseMoneyValue(lists.LayoutWidths[row]) : 0;
        for (TFieldsData& entry : entries) {
            // A width of -1 is a marker that ApplyFieldsData interprets, so a saved width must not
            // overwrite it.
            if (entry.FieldName != name || entry.DisplayWidth == -1) continue;
            if (pixels > 10) {
                // Visible is not switched on here: a wide saved column does not reveal a field
                // whose description hides it.
                entry.DisplayWidth = WidthFromPixels(pixels);
                continue;
            }
            entry.DisplayWidth = 0;
            if (!IsSumFooter(entry.Footer)) {
                entry.Visible = false;
                grid.DeleteFieldLayout(name);
            }
        }
    }
}

// The first component of the owner window named Name that is a T.
template <class T>
TComponent* OwnedNamed(const TKVQuery& query, const QString& name) {
    const TComponent* owner = query.Owner();
    if (!owner || name.isEmpty()) return nullptr;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* c = owner->Components(i);
        // The cast is tested here so that callers can repeat it on the result without a null check
        // of their own.
        if (SameName(c->Name(), name) && dynamic_cast<T*>(c)) return c;
    }
    return nullptr;
}

}  // namespace

// 100 pixels give 16 characters. Just over 10 pixels, the smallest width FoldSavedWidths converts,
// still gives 2, so a converted width always passes the test for more than 0 in ApplyFieldsData.
int WidthFromPixels(double Pixels) { return static_cast<int>(std::lround(Pixels * 0.16)); }

// A bubble sort: each pass carries the largest remaining position to the end, so the next one
// stops a row earlier. Orders 3, 1, 2 become 1, 2, 3 in the first pass.
void SortLayoutByOrder(TKVGridLayoutLists& Lists) {
    const int n = Lists.LayoutOrders.Count();
    for (int pass = 0; pass + 1 < n; ++pass) {
        for (int i = 0; i + 1 < n - pass; ++i) {
            // Compared as numbers, 9 comes before 10; as texts it would come after.
            if (ParseMoneyValue(Lists.LayoutOrders[i]) <= ParseMoneyValue(Lists.LayoutOrders[i + 1])) continue;
            // All six lists describe the same rows by index, so they must be swapped together or
            // widths would end up with the wrong fields.
            for (TStrings* list : {&Lists.LayoutWidths, &Lists.LayoutFields, &Lists.LayoutOrders, &Lists.LoadedWidths,
                                   &Lists.LoadedFields, &Lists.LoadedOrders})
                SwapRows(*list, i, i + 1);
        }
    }
}

void PrepareGridLayout(TKVQuery& Query) {
    IKVDataGrid* grid = Query.DBNGride;
    if (!grid) return;
    grid->LoadLayout();
    TKVGridLayoutLists* lists = grid->LayoutLists();
    if (!lists || !Query.FieldsData()) return;
    // Sorts the grid's lists in place; ApplyLayoutOrder later takes the row order as the column
    // order.
    if (grid->LayoutWithOrder()) SortLayoutByOrder(*lists);
    FoldSavedWidths(Query, *grid, *lists);
}

void ApplyLayoutOrder(TKVQuery& Query) {
    IKVDataGrid* grid = Query.DBNGride;
    if (!grid || !grid->LayoutWithOrder() || !Query.FieldsData()) return;
    if (const TKVGridLayoutLists* lists = grid->LayoutLists()) MoveFieldsToLayoutOrder(Query, lists->LayoutFields);
}

void ApplyFieldsData(TKVQuery& Query) {
    const TFieldsDataArray* entries = Query.FieldsData();
    // A result with fewer than two fields keeps its own captions, widths and visibility.
    if (!entries || Query.FieldCount() < 2) return;
    for (int i = 0; i < Query.FieldCount(); ++i) {
        TField* field = Query.Fields(i);
        bool described = false;
        for (const TFieldsData& entry : *entries) {
            if (!SameName(entry.FieldName, field->FieldName())) continue;
            described = true;
            const QString type = entry.DataType.trimmed().toUpper();
            // Default widths by type, for fields with Tag 0. They must come before the entry's own
            // width: an N field ends at 16 if its entry says 16, and at 13 if it says 0.
            if (type == QLatin1String("N") && field->Tag() == 0) field->SetDisplayWidth(13);
            if (type == QLatin1String("D") && field->Tag() == 0) field->SetDisplayWidth(10);
            if (type == QLatin1String("N")) field->SetDisplayFormat(QStringLiteral("0.########"));
            field->SetDisplayLabel(entry.Caption);
            if (entry.DisplayWidth > 0) field->SetDisplayWidth(entry.DisplayWidth);
            field->SetVisible(entry.Visible);
            // Has to follow the lines above, since it overrides them: -1 shows the field with
            // width 0 even when Visible is false.
            if (entry.DisplayWidth == -1) {
                field->SetVisible(true);
                field->SetDisplayWidth(0);
            }
        }
        // A field that no entry names is hidden, so a new column in the statement needs an entry
        // to appear.
        if (!described) field->SetVisible(false);
    }
}

void UpdateGridsEnabled(TKVQuery& Query) {
    const bool browsing = Query.State() != dsEdit && Query.State() != dsInsert;
    // Both grids are handled through their common base, and either may be null. A grid with tag 1
    // keeps its enabled state while a record is edited.
    for (IKVQueryGrid* grid : {static_cast<IKVQueryGrid*>(Query.DBGride), static_cast<IKVQueryGrid*>(Query.DBNGride)})
        if (grid && grid->GridTag() != 1) grid->SetGridEnabled(browsing);
}

void FocusActiveControl(TKVQuery& Query) {
    if (Query.InternalChange) return;
    TComponent* control = OwnedNamed<QWidget>(Query, Query.ActiveControl);
    // Tag 5 exempts a control from receiving the focus here; HighlightActiveControl makes no such
    // exception.
    if (control && control->Tag() != 5) dynamic_cast<QWidget*>(control)->setFocus();
}

void HighlightActiveControl(TKVQuery& Query) {
    TComponent* control = OwnedNamed<IKVFocusColorControl>(Query, Query.ActiveControl);
    if (control && !Query.InternalChange)
        dynamic_cast<IKVFocusColorControl*>(control)->ApplyFocusColor(Query.ColorOnFocus);
}

void FocusFieldControl(TKVQuery& Query, const QString& FieldName) {
    const TComponent* owner = Query.Owner();
    if (!owner) return;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* c = owner->Components(i);
        const int tag = c->Tag();
        // Only controls with one of these four tags are candidates; the first match in component
        // order that is also a widget gets the focus.
        if (tag != 0 && tag != 2 && tag != 500 && tag != 502) continue;
        const auto* bound = dynamic_cast<const IKVDataFieldControl*>(c);
        // The data set is compared too, because another query's control in the same window may be
        // bound to a field of the same name.
        if (!bound || bound->BoundDataSet() != &Query || !SameName(bound->BoundFieldName(), FieldName)) continue;
        if (auto* widget = dynamic_cast<QWidget*>(c)) {
            widget->setFocus();
            return;
        }
    }
}

}  // namespace KVQueryDisplay
