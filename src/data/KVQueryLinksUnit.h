#pragma once
// What TKVQuery needs of the grids, the data source and the edit controls of its window. Those live
// in higher layers (controls/), which implement these interfaces; the query only calls them.

#include <QString>

#include "ClassesUnit.h"

class TDataSet;

// A grid showing the query's rows: disabled while a record is edited (never when its Tag is 1).
class IKVQueryGrid {
public:
    virtual ~IKVQueryGrid() = default;
    virtual int GridTag() const = 0;
    virtual void SetGridEnabled(bool Enabled) = 0;
};

// The older record grid (TKVDBGrid): applies its field descriptions once per open.
class IKVRecordGrid : public IKVQueryGrid {
public:
    // Clears the flag that the field descriptions were applied.
    virtual void ClearFieldsApplied() = 0;
    virtual void ApplyFieldsData() = 0;
};

// The six parallel lists of a data grid's saved column layout, owned by the grid.
struct TKVGridLayoutLists {
    TStrings LayoutWidths;  // pixels, as text
    TStrings LayoutFields;
    TStrings LayoutOrders;  // 0-based column positions, only with LayoutWithOrder
    TStrings LoadedWidths;
    TStrings LoadedFields;
    TStrings LoadedOrders;
};

// The main data grid (TKVNDBGrid): per-user column layouts and footer sums.
class IKVDataGrid : public IKVQueryGrid {
public:
    // Reads the user's saved layout into the lists (when they are still empty).
    virtual void LoadLayout() = 0;
    // The layout lists, or nullptr while the grid has none.
    virtual TKVGridLayoutLists* LayoutLists() = 0;
    virtual bool LayoutWithOrder() const = 0;
    // Deletes the user's saved row of one column.
    virtual void DeleteFieldLayout(const QString& FieldName) = 0;
    virtual void SetLayoutApplied(bool Applied) = 0;
    // Applies captions, visibility, footers and saved widths to the columns.
    virtual void ApplyLayout() = 0;
    // Whether column-width changes are recorded (off while the query opens).
    virtual void SetColWidthChange(bool Record) = 0;
    virtual bool FooterSumsActive() const = 0;
    // Recomputes every footer sum from the dataset (the caller keeps the current row).
    virtual void RecalcFooterSums() = 0;
};

// The data source that switches the window's toolbar and controls by the dataset's state
// (TKVDataSource). ActiveColor False: it does not follow the state.
class IKVStateFollower {
public:
    virtual ~IKVStateFollower() = default;
    virtual bool ActiveColor() const = 0;
    virtual void SetActiveColor(bool Follow) = 0;
};

// A component's reference to another object of its window, such as one of these interfaces. When
// the object is also a component, the holder asks to be told of its destruction and passes the notice
// on (Removed): the reference then clears itself instead of dangling.
template <class T>
class TKVWindowRef {
public:
    explicit TKVWindowRef(TComponent* Holder) : FHolder(Holder) {}
    TKVWindowRef(const TKVWindowRef&) = delete;
    TKVWindowRef& operator=(const TKVWindowRef&) = delete;

    TKVWindowRef& operator=(T* Target) {
        FTarget = Target;
        FComponent = dynamic_cast<TComponent*>(Target);
        if (FComponent) FHolder->FreeNotification(FComponent);
        return *this;
    }
    operator T*() const { return FTarget; }
    T* operator->() const { return FTarget; }
    // For the holder's Notification: AComponent is being destroyed.
    void Removed(TComponent* AComponent) {
        if (AComponent && AComponent == FComponent) {
            FTarget = nullptr;
            FComponent = nullptr;
        }
    }

private:
    TComponent* FHolder;
    T* FTarget = nullptr;
    TComponent* FComponent = nullptr;
};

// An edit, data-aware edit, combo box, data-aware combo box, data-aware lookup combo box or list box,
// list box, or combo edit: takes the query's focus colour when its record is opened for editing.
class IKVFocusColorControl {
public:
    virtual ~IKVFocusColorControl() = default;
    virtual void ApplyFocusColor(int Color) = 0;
};

// A data-aware edit, combo box, combo edit or lookup combo box: the dataset and field it shows,
// so a failed check can focus the control of the offending field.
class IKVDataFieldControl {
public:
    virtual ~IKVDataFieldControl() = default;
    virtual const TDataSet* BoundDataSet() const = 0;
    virtual QString BoundFieldName() const = 0;
};
