#pragma once
// The data grid of the grid kit: a QTableView over the rows of a data source's dataset, one
// column per visible field in field order (title from the field's display label, width from its
// display width in characters), row selection that follows the dataset's cursor, column resize
// and move with notifications after the view's own handling, a per-cell drawing hook, and footer
// rows in step with the columns' widths, moves and horizontal scroll, showing sums, counts or
// fixed texts in the footer colour. The widget is a frame holding the view and the footer strip;
// the view takes the focus for it.

#include <QFrame>
#include <QTableView>
#include <memory>
#include <vector>

#include "ControlsUnit.h"
#include "DataSourceUnit.h"
#include "GridCanvasUnit.h"

class TCustomDBGrid;
class TDBGridModel;
class TGridFooterBar;
class TGridTableView;

enum TFooterValueType { fvtNon, fvtSum, fvtAvg, fvtCount, fvtStaticText };

// What one footer cell shows and, for sums, averages and counts, the value last computed.
struct TColumnFooterEh {
    TFooterValueType ValueType = fvtNon;
    QString FieldName;  // the field summed or counted; '' = the column's own field (counts: every record)
    QString Value;      // the text of fvtStaticText
    QString DisplayFormat;
    TAlignment Alignment = taLeftJustify;
    bool HasValue = false;  // a sum, average or count has been computed
    double SumValue = 0;
};

class TColumnEh {
public:
    TField* Field() const { return FField; }
    const QString& FieldName() const { return FFieldName; }
    // The title: the field's display label.
    QString Title() const;
    TAlignment Alignment() const;
    int Width() const { return FWidth; }
    void SetWidth(int width);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    // Position among the grid's columns as shown.
    int Index() const;
    TColumnFooterEh& Footer() { return FFooter; }
    const TColumnFooterEh& Footer() const { return FFooter; }
    // Redraws the footer after a change of Footer().
    void FooterChanged();

private:
    friend class TCustomDBGrid;
    TColumnEh(TCustomDBGrid* grid, int logical, TField* field);

    TCustomDBGrid* FGrid;
    int FLogical;
    TField* FField;
    QString FFieldName;
    int FWidth = 64;
    bool FVisible = true;
    TColumnFooterEh FFooter;
};

class TCustomDBGrid : public TWinControl<QFrame> {
public:
    explicit TCustomDBGrid(TComponent* AOwner);
    TCustomDBGrid(TComponent* AOwner, QWidget* AParent);
    ~TCustomDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    // The data source's dataset when it is open, else nullptr.
    TDataSet* DataSet() const;

    // ---- columns, in the order shown
    int ColumnCount() const { return static_cast<int>(FColumns.size()); }
    TColumnEh* Columns(int index) const;
    // The first column (in the order shown) of the field, or nullptr.
    TColumnEh* ColumnOfField(const QString& fieldName) const;
    // Moves the column at position from to position to, as a drag of its title does.
    void MoveColumn(int from, int to);
    // Makes the columns follow the dataset's visible fields again (new columns get their default
    // widths) and redraws titles, cells and footers.
    void LayoutChanged();
    // The default width of a field's column: its display width in characters, or its title.
    int DefaultColumnWidth(const TField* field) const;
    // The width of a column that shows Characters digits whole in the grid's font, the cell's
    // margins included.
    int CharactersWidth(int Characters) const;

    // ---- footers
    int FooterRowCount() const { return FFooterRowCount; }
    void SetFooterRowCount(int rows);
    TColor FooterColor() const { return FFooterColor; }
    void SetFooterColor(TColor color);
    // The sum list: footer sums, averages and counts are computed only while it is active.
    bool SumListActive() const { return FSumListActive; }
    void SetSumListActive(bool active);
    // Computes every footer value now, in one pass over the rows.
    void SumListRecalcAll();
    // The footer's text as computed: the sum or average (display format or shortest decimal
    // form), the count, or the fixed text.
    QString FooterText(const TColumnEh* column);

    // ---- rows
    // Rows shown (records, and the empty rows a subclass adds below them).
    int RowCount() const;
    int RecordRowCount() const;

    void SetColor(TColor color) override;
    void SetFontColor(TColor color);
    // The colour of the fixed cells: the title row and the row indicators.
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor color);

    QTableView* View() const;
    QAbstractItemModel* Model() const;
    QWidget* FooterBar() const;

    // The display text of a cell (rows below the records give '').
    QString CellText(int row, const TColumnEh* column) const;

protected:
    // After the user or the program changed a column's width.
    virtual void ColWidthsChanged() {}
    // After a column was moved from one position to another.
    virtual void ColumnMoved(int FromIndex, int ToIndex) {
        (void)FromIndex;
        (void)ToIndex;
    }
    // Draws a data cell; the dataset's active record is the cell's row. The default fills the cell
    // with the brush and writes the field's display text in the font colour.
    virtual void DrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, TGridDrawState State);
    void DefaultDrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column);
    // Draws a cell of a row below the last record.
    virtual void DrawEmptyCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column);
    // Draws a footer cell with the brush in the footer colour; Text is the footer's text.
    virtual void DrawFooterCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, const QString& Text);
    void DefaultDrawFooterCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, const QString& Text);
    // The text a footer cell shows; the default is FooterText.
    virtual QString FooterDisplayText(TColumnEh* Column) { return FooterText(Column); }
    // Computes the footer values (called by SumListRecalcAll): the default adds the fields' values.
    virtual void RecalcFooterValues();
    // Gives the sum, average and count footers their values over the loaded records. Each reads the
    // field its FieldName names, else its column's (a count without a field counts every record) and
    // skips the records where it is null; a TSum adds one value with Add(Field, Cell) and gives the
    // total with Value().
    template <class TSum>
    void SumFooters();
    // Rows shown for that many records.
    virtual int RowsForRecords(int records) const { return records; }
    // A click on a data cell, after the cursor moved to its row.
    virtual void CellClick(TColumnEh* Column) { (void)Column; }
    // The dataset was opened or closed.
    virtual void DataActiveChanged() {}
    // Redraws titles, cells and footers.
    void RefreshView();
    // The rows shown changed; asks for a recalculation of the footers when the record count did.
    void RowsChanged();
    // Runs f with the dataset's active record on row, then restores it.
    template <class F>
    void WithRecord(int row, F&& f) const;

private:
    friend class TDBGridModel;
    friend class TGridFooterBar;
    friend class TGridTableView;
    friend class TColumnEh;
    class TGridDataLink;

    void Build();
    void SyncCurrentRow();
    void CurrentRowChosen(int row);
    void SectionResized(int logical, int newSize);
    void SectionMoved(int from, int to);
    void PaintCell(QPainter& painter, const QRect& rect, int row, int logical, bool selected);
    void PaintFooter(QPainter& painter);
    void ApplyColumnGeometry(const TColumnEh& column);
    void EnsureFooterValues();
    std::vector<TField*> ShownFields() const;

    std::unique_ptr<TGridDataLink> FLink;
    TGridTableView* FView = nullptr;
    TDBGridModel* FModel = nullptr;
    TGridFooterBar* FFooter = nullptr;
    std::vector<std::unique_ptr<TColumnEh>> FColumns;  // by model column
    int FFooterRowCount = 0;
    TColor FFooterColor = clWindow;
    TColor FFixedColor = clBtnFace;
    bool FSumListActive = false;
    bool FSumsDirty = true;
    int FSummedRecords = -1;
    int FUpdating = 0;
    bool FMovingCursor = false;
};

template <class TSum>
void TCustomDBGrid::SumFooters() {
    TDataSet* ds = DataSet();
    struct TItem {
        TColumnFooterEh* Footer;
        TField* Field;
        TSum Sum{};
        int Count = 0;
    };
    std::vector<TItem> items;
    for (int i = 0; i < ColumnCount(); ++i) {
        TColumnEh* column = Columns(i);
        TColumnFooterEh& footer = column->Footer();
        if (footer.ValueType != fvtSum && footer.ValueType != fvtAvg && footer.ValueType != fvtCount) continue;
        TField* field = !footer.FieldName.isEmpty()      ? ds->FindField(footer.FieldName)
                        : footer.ValueType == fvtCount ? nullptr
                                                       : column->Field();
        items.push_back({&footer, field});
    }
    if (items.empty()) return;
    const int records = ds->RecordBufferCount();
    const int previous = ds->ActiveRecord();
    for (int row = 0; row < records; ++row) {
        ds->SetActiveRecord(row);
        for (TItem& item : items) {
            if (!item.Field) {
                ++item.Count;
                continue;
            }
            const TCellView cell = item.Field->Cell();
            if (cell.IsNull()) continue;
            ++item.Count;
            if (item.Footer->ValueType != fvtCount) item.Sum.Add(*item.Field, cell);
        }
    }
    ds->SetActiveRecord(previous);
    for (TItem& item : items) {
        const double total = item.Sum.Value();
        item.Footer->HasValue = true;
        if (item.Footer->ValueType == fvtSum) item.Footer->SumValue = total;
        if (item.Footer->ValueType == fvtAvg) item.Footer->SumValue = item.Count ? total / item.Count : 0;
        if (item.Footer->ValueType == fvtCount) item.Footer->SumValue = item.Count;
    }
}

template <class F>
void TCustomDBGrid::WithRecord(int row, F&& f) const {
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    const int previous = ds->SetActiveRecord(row);
    try {
        f();
    } catch (...) {
        ds->SetActiveRecord(previous);
        throw;
    }
    ds->SetActiveRecord(previous);
}

// The class library's grid: no footers.
class TDBGrid : public TCustomDBGrid {
public:
    using TCustomDBGrid::TCustomDBGrid;
};

// The grid kit's grid: footer rows and the sum list.
class TDBGridEh : public TCustomDBGrid {
public:
    using TCustomDBGrid::TCustomDBGrid;
};
