#pragma once
// TKVNDBGrid: the data grid of the list, picker and query windows. Columns take captions,
// visibility and footers from the window's field descriptions; each user's column widths (and,
// with LayoutWithOrder, positions) are kept per window and grid in a layout table, recorded while
// the window is open and written when it closes; money columns are drawn in digit boxes and footer
// sums are exact decimal sums rounded by the column's decimals and rule.

#include <functional>
#include <memory>

#include "DBGridEhUnit.h"
#include "FieldsDataUnit.h"
#include "KVQueryLinksUnit.h"

using TApplyCellAttrEvent =
    std::function<void(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State)>;

class TKVNDBGrid : public TDBGridEh, public IKVDataGrid {
public:
    explicit TKVNDBGrid(TComponent* AOwner);
    TKVNDBGrid(TComponent* AOwner, QWidget* AParent);
    ~TKVNDBGrid() override;

    // ---- published
    TApplyCellAttrEvent OnApplyCellAttr;
    TColor ColorOnFocus() const { return FColorOnFocus; }
    void SetColorOnFocus(TColor color) { FColorOnFocus = color; }
    bool ColWidthChange() const { return FSetColWidthChange; }
    void SetColWidthChange(bool Record) override { FSetColWidthChange = Record; }
    bool FocusColorChange() const { return FFocusColorChange; }
    void SetFocusColorChange(bool change) { FFocusColorChange = change; }

    // ---- set by windows before the grid's query first opens
    QString LayoutFormName;
    QString LayoutUserID;
    QString LayoutDatabaseName;
    QString LayoutTableName;
    bool LayoutWithOrder() const override { return FLayoutWithOrder; }
    void SetLayoutWithOrder(bool withOrder) { FLayoutWithOrder = withOrder; }
    // The grid always shows 100 rows; rows below the last record are drawn empty.
    bool FillEmptyRows() const { return FFillEmptyRows; }
    void SetFillEmptyRows(bool fill);
    // Shared with the window's query: the same array object.
    void SetFieldsData(TFieldsDataArrayRef Data) { FFieldsData = std::move(Data); }
    TFieldsDataArray* FieldsData() const { return FFieldsData.get(); }

    // ---- layout
    void LoadLayout() override;
    void ApplyLayout() override;
    void SaveLayout();
    void DeleteFieldLayout(const QString& FieldName) override;
    void RestoreDefaultLayout();
    void ClearAllLayouts();
    TKVGridLayoutLists* LayoutLists() override { return FLists.get(); }
    bool LayoutApplied() const { return FLayoutApplied; }
    void SetLayoutApplied(bool Applied) override { FLayoutApplied = Applied; }
    bool LayoutReset() const { return FLayoutReset; }

    void DoApplyCellAttr(TField* Field, TCanvas* Canvas, TGridDrawState State);
    // The field description of a column's field (the first entry of that name), or nullptr.
    const TFieldsData* EntryOf(const QString& FieldName) const;

    // ---- the query's view of the grid
    int GridTag() const override { return Tag(); }
    void SetGridEnabled(bool Enabled) override { SetEnabled(Enabled); }
    bool FooterSumsActive() const override { return SumListActive() && FooterRowCount() > 0; }
    void RecalcFooterSums() override { SumListRecalcAll(); }

    void DoEnter() override;
    void DoExit() override;

    static constexpr int EmptyRowCount = 100;

protected:
    void ColWidthsChanged() override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void DrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, TGridDrawState State) override;
    void DrawEmptyCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column) override;
    void DrawFooterCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, const QString& Text) override;
    QString FooterDisplayText(TColumnEh* Column) override;
    void RecalcFooterValues() override;
    int RowsForRecords(int records) const override;

private:
    void ApplyFieldPass();
    void ApplySavedPositions();
    void ApplySavedWidths();
    void ApplyHiddenEntries();
    void ReadLayoutRows(bool orderByPosition, int limit);
    void RecordColumn(TColumnEh* column, int index);
    void FreeLists() { FLists.reset(); }
    bool SaveEntry(int index);
    void DrawMoneyBoxes(TCanvas& Canvas, const QRect& Rect, const QString& Digits, int MinBoxes, bool Negative,
                        bool Blank);
    QString KeyCondition() const;
    QString Database() const;

    TColor FColorOnFocus = clWindow;
    bool FSetColWidthChange = false;
    bool FFocusColorChange = false;
    bool FLayoutWithOrder = false;
    bool FFillEmptyRows = false;
    TColor FSavedColor = clWindow;
    bool FLayoutReset = false;
    bool FLayoutApplied = false;
    bool FApplyingPositions = false;
    std::unique_ptr<TKVGridLayoutLists> FLists;
    TFieldsDataArrayRef FFieldsData;
};
