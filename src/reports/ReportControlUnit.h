#pragma once
// TReportControl: the window a report template is shown and edited on. It holds the template
// (TReportTemplate), draws the page scaled by Zoom, keeps the selection of cells, edits a cell's
// text in place and lets the user resize lines and column edges with the mouse. Mouse handling is
// a state machine (idle, selecting, dragging an edge, dragging a line) driven by press, move and
// release; editing happens at zoom 100, where window pixels are template units.

#include <QPointer>
#include <QTextEdit>
#include <array>
#include <memory>
#include <vector>

#include "ControlsUnit.h"
#include "PrintersUnit.h"
#include "ReportStreamUnit.h"

// True when the printer object lists at least one printer.
bool PrinterInstalled();
// The current printer's settings; raises "Could Not Initialize TdeviceMode Structure" without a
// printer. SetPrinterDevMode hands a changed record back.
TDeviceMode PrinterDevMode();
void SetPrinterDevMode(const TDeviceMode& Mode);

struct TMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Template units per millimetre (an A4 sheet of 210 x 297 mm maps onto 758 x 1037 units).
constexpr double UnitsPerMmX = 3.6095238;
constexpr double UnitsPerMmY = 3.49158249158;

// Widths of the cells of the lines of a preview page: row i, column j = width of cell j of the
// i-th captured line; row 39, column 0 = index of the last row filled.
constexpr int ColumnWidthRows = 40, ColumnWidthCols = 40;
using TColumnWidths = std::array<std::array<std::int32_t, ColumnWidthCols>, ColumnWidthRows>;

class TReportControl : public TWinControl<QWidget>, public TReportTemplate {
public:
    explicit TReportControl(TComponent* AOwner);
    ~TReportControl() override;

    bool TabkitEdit = false;
    bool PrintLook = false;
    std::vector<TReportCell*> SelectedCells;
    TReportCell* EditingCell = nullptr;
    int Zoom = 100;
    TLogFont SelectedFont{};
    QPoint DragPoint;
    int SavedPageWidth = 0, SavedPageHeight = 0;
    int FixedPageWidth = 0, FixedPageHeight = 0;
    int PreviewZoom = 100;
    std::unique_ptr<TColumnWidths> ColumnWidths;
    int PreviewLineCount = 0;
    bool WidthWriteBack = false;
    TReportCell* LastSelectedCell = nullptr;
    TReportCell* CurrentCell = nullptr;

    // Page and zoom.
    void RecalcPageSize();
    void SetPageSize(int W, int H);
    // Zooms below 10 are taken as 10.
    void SetZoom(int Z);
    TMargins GetMargin() const;
    void SetMargin(int Left, int Top, int Right, int Bottom);

    // Lays every line out again: owners' heights, line heights, packing, stacking.
    void UpdateLines();

    // Selection.
    TReportCell* CellFromPoint(QPoint P) const;
    bool IsCellSelected(const TReportCell* C) const;
    bool AddSelectedCell(TReportCell* C);
    bool RemoveSelectedCell(TReportCell* C);
    void ClearSelection();
    bool CanAddLine() const { return SelectedCells.size() <= 1; }
    bool CanInsertLine() const { return !SelectedCells.empty(); }
    bool CanSplitCell() const { return SelectedCells.size() == 1 && SelectedCells[0]->SlaveCount() > 0; }

    // The in-place editor: opened on a cell wider than 10 units.
    void OpenCellEditor(TReportCell* C);
    void CloseCellEditor();
    QTextEdit* CellEditor() const { return FEditor; }

    // Streams. Loading refuses a stream that is no template or is damaged with "格式不正确"
    // and keeps the template shown; False then.
    void SaveToStream(QIODevice& Stream, qint64 Start);
    bool LoadFromStream(QIODevice& Stream, qint64 Start);
    // Written to a temporary file that replaces FileName only when complete.
    bool SaveToFile(const QString& FileName);
    bool LoadFromFile(const QString& FileName);

    // Editing the template and the selection.
    void NewTable(int Cols, int Rows);
    void AddLine();
    void InsertLine();
    void DeleteLine();
    void AddCell();
    void InsertCell();
    void DeleteCell();
    void CombineCells();
    void SplitCell();
    void VSplitCell(int N);
    void SetCellLines(bool LeftOn, bool TopOn, bool RightOn, bool BottomOn, int LeftWidth, int TopWidth,
                      int RightWidth, int BottomWidth);
    void SetCellDiagonal(int Bits);
    void SetCellFont(const TLogFont& Font);
    void SetCellTextColor(std::int32_t Color);
    void SetCellColor(std::int32_t TextColor, std::int32_t BackColor);
    void SetCellAlign(int Horz, int Vert);
    void SetSelectedText(const QString& Text);
    void SetSelectedDispFormat(const QString& Format);
    void ClearTable();
    // False (cell unchanged) when the file holds no picture.
    bool LoadCellPicture(TReportCell* Cell, const QString& FileName);
    void ClearCellPicture(TReportCell* Cell);
    QImage CellPicture(const TReportCell* Cell) const;

    // Widths dragged in a preview page, written back into the page's stream.
    void CaptureColumnWidths(int T);
    bool ApplyColumnWidthsToFile(const QString& FileName, int T);
    bool ApplyColumnWidthsToStream(QIODevice& Stream, int T);

    // After a completed line or column drag, when the control shows a preview page.
    TNotifyEvent OnWidthsDragged;
    // The user changed the template on the control itself: typed in a cell or dragged a line or
    // column edge to a new place.
    TNotifyEvent OnChange;

    enum class TMouseState { Idle, Selecting, DraggingEdge, DraggingLine };
    TMouseState MouseState() const { return FState; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void ResizeToPage();
    void RepaintCell(const TReportCell* C);
    // Forgets references to cells that are about to go.
    void ForgetCell(const TReportCell* C);
    void ForgetLine(const TReportLine* L);
    // Forgets the selection, the editor and a drag before the whole template goes.
    void ForgetTemplate();
    void ApplyColumnWidths();
    void DeleteLineAt(int index);
    void FreeCell(TReportCell* C);

    void StartMouseSelect(QPoint P, Qt::KeyboardModifiers K);
    void SelectBand(QPoint P, Qt::KeyboardModifiers K);
    void StartMouseDrag(QPoint P);
    void MoveDrag(QPoint P);
    void FinishLineDrag();
    void FinishEdgeDrag();
    void UpdateCursor(QPoint P);

    void EditorTextChanged();
    void PlaceEditor();
    void Changed();

    TMouseState FState = TMouseState::Idle;
    TReportCell* FDragCell = nullptr;
    int FDragMin = 0, FDragMax = 0;
    int FFeedback = 0;
    std::vector<TReportCell*> FDragCells;
    QPointer<QTextEdit> FEditor;
    bool FTrimming = false;
    int FChangeAt = 0, FChangeAdded = 0;
};
