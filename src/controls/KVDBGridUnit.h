#pragma once
// TKVDBGrid: the older record grid. A focus colour, a per-cell hook for the window's colours,
// memo cells shortened with "..." and picture cells drawn in the cell, and a popup window that
// shows the whole memo or picture of a clicked cell. Field descriptions, when given, set the
// columns' captions, widths and visibility once per open.

#include <QPointer>
#include <functional>

#include "DBGridEhUnit.h"
#include "FieldsDataUnit.h"
#include "KVQueryLinksUnit.h"

class TFormMemo;

using TRecordCellAttrEvent =
    std::function<void(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State)>;
using TDownEvent = std::function<void(TObject* Sender, TStrings*& Value)>;

// Text shortened from its end (always by at least one character) until it is narrower than the
// cell's width less 2 and less the width of "...", followed by "...".
QString CutMemoText(const QString& Text, int CellWidth, const std::function<int(const QString&)>& TextWidth);

class TKVDBGrid : public TDBGrid, public IKVRecordGrid {
public:
    explicit TKVDBGrid(TComponent* AOwner);
    TKVDBGrid(TComponent* AOwner, QWidget* AParent);
    ~TKVDBGrid() override;

    TRecordCellAttrEvent OnApplyCellAttr;
    bool MemoEditable = true;
    TColor ColorOnFocus = clBlack;
    bool FocusColorChange = false;
    TNotifyEvent PopWindowClick;  // kept, never raised
    TDownEvent IntoDown;          // kept, never raised
    bool EditState = false;

    void SetFieldsData(TFieldsDataArrayRef Data) { FFieldsData = std::move(Data); }
    // The popup this grid created, or nullptr.
    TFormMemo* Popup() const { return FPopup; }

    // ---- the query's view of the grid
    int GridTag() const override { return Tag(); }
    void SetGridEnabled(bool Enabled) override { SetEnabled(Enabled); }
    void ClearFieldsApplied() override { FFieldsApplied = false; }
    void ApplyFieldsData() override;

    void DoEnter() override;
    void DoExit() override;

protected:
    void DrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, TGridDrawState State) override;
    void CellClick(TColumnEh* Column) override;
    void DataActiveChanged() override;

private:
    TFormMemo* ShowPopup(const QString& Caption);

    TColor FSavedColor = clWindow;
    bool FColorSaved = false;
    bool FFieldsApplied = false;
    TFieldsDataArrayRef FFieldsData;
    QPointer<TFormMemo> FPopup;
};
