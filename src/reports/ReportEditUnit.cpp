/*
 * Builds and reshapes the report template on the control: adds, inserts, deletes, merges and
 * splits lines and cells, styles the selected cells, and carries column widths from a preview page
 * into a stored template. The structural edits take their target from SelectedCells, return
 * without a change when the selection does not suit them, alter Lines and then call UpdateLines to
 * lay the page out again. Lines owns the lines and each line owns its cells, while the selection
 * and the owner/slave links of merged cells are raw pointers, so those must be unhooked before a
 * cell or line is destroyed. CaptureColumnWidths has to run before the ApplyColumnWidths
 * functions, which otherwise find no widths to apply.
 */
#include "ReportEditUnit.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <set>

#include "KVFunUnit.h"
#include "ReportControlUnit.h"

// Divides Width into at most Count pieces whose sum is exactly Width. The cap of one piece per 12
// units, rounded, keeps pieces from getting too narrow: width 20 with Count 5 gives two pieces of
// 10, and a width below 18 is not divided. The remainder of the division goes to the second piece,
// so 100 in 3 gives 33, 34, 33.
std::vector<int> VSplitWidths(int Width, int Count) {
    const int pieces = std::max(1, std::min(Count, RoundHalfUp(Width / 12.0)));
    const int piece = Width / pieces;
    std::vector<int> widths(static_cast<size_t>(pieces), piece);
    if (pieces > 1)
        widths[1] += Width % pieces;
    return widths;
}

namespace {
// A new cell with the style of Source that joins no merged cell.
std::unique_ptr<TReportCell> StyledCell(const TReportCell& Source, TReportLine* Line) {
    auto cell = std::make_unique<TReportCell>();
    cell->SetOwnerLine(Line);
    cell->CopyStyleFrom(Source, false);
    // Copying the style can also tie the new cell to an owner; the link is cut so that no merged
    // cell lists a cell it was not given on purpose.
    if (cell->OwnerCell)
        cell->OwnerCell->RemoveSlave(cell.get());
    return cell;
}

int PositionOf(const TReportTemplate& t, const TReportLine* line) {
    for (int i = 0; i < t.LineCount(); ++i)
        if (t.Line(i) == line)
            return i;
    return -1;
}
}  // namespace

// Unhooks C from everything that points at it before taking it out of its line: first the
// control's own references, then its owner's slave list, then the back links of its slaves, which
// stay in their lines as ordinary cells. C must not be used afterwards.
void TReportControl::FreeCell(TReportCell* C) {
    ForgetCell(C);
    if (C->OwnerCell)
        C->OwnerCell->RemoveSlave(C);
    for (TReportCell* slave : C->SlaveCells)
        slave->OwnerCell = nullptr;
    C->SlaveCells.clear();
    C->OwnerLine->Take(C);
}

void TReportControl::NewTable(int Cols, int Rows) {
    if (!Lines.empty()) {
        ShowWarningCaptioned(QStringLiteral("关闭正在编辑的报表后，才能建立新表格。"), QStringLiteral("警告"));
        return;
    }
    if (Cols < 1) {
        ShowWarning(QStringLiteral("请输入表格的行列的数目"));
        return;
    }
    auto line = std::make_unique<TReportLine>();
    line->ReportControl = this;
    line->LineTop = TopMarginPx;
    line->CreateCells(LeftMarginPx, Cols, PageWidth - LeftMarginPx - RightMarginPx);
    Lines.push_back(std::move(line));
    // The first line already exists, so Rows = 3 adds two copies of it, and a Rows of 0 or less
    // still leaves a table of one line.
    for (int i = 1; i < Rows; ++i)
        AddLine();
    UpdateLines();
}

void TReportControl::AddLine() {
    // One selected cell is allowed but has no influence on the place: the new line is a copy of
    // the last line and goes below it.
    if (SelectedCells.size() > 1 || Lines.empty())
        return;
    const TReportLine& last = *Lines.back();
    auto line = std::make_unique<TReportLine>();
    line->LineTop = last.LineTop + last.LineHeight();
    line->CopyLine(last, false);
    Lines.push_back(std::move(line));
    UpdateLines();
}

void TReportControl::InsertLine() {
    if (SelectedCells.empty())
        return;
    TReportLine* at = SelectedCells.front()->OwnerLine;
    const int index = PositionOf(*this, at);
    if (index < 0)
        return;
    auto line = std::make_unique<TReportLine>();
    // The new line takes the top of the line it pushes down; UpdateLines then stacks the lines
    // below it afresh.
    line->LineTop = at->LineTop;
    line->CopyLine(*at, true);
    Lines.insert(Lines.begin() + index, std::move(line));
    UpdateLines();
}

// Dissolves merges in both directions first, because owners above and slaves below live in other
// lines and would keep pointers to destroyed cells. Slaves in other lines survive as separate
// cells. The index must be valid.
void TReportControl::DeleteLineAt(int index) {
    TReportLine* line = Line(index);
    for (const auto& cell : line->Cells) {
        if (cell->OwnerCell)
            cell->OwnerCell->RemoveSlave(cell.get());
        if (cell->SlaveCount() > 0)
            cell->RemoveAllSlaves();
    }
    ForgetLine(line);
    Lines.erase(Lines.begin() + index);
}

void TReportControl::DeleteLine() {
    if (SelectedCells.empty())
        return;
    // A set holds each line once even when several of its cells are selected, and keeps the
    // indexes sorted.
    std::set<int> doomed;
    for (const TReportCell* cell : SelectedCells)
        doomed.insert(PositionOf(*this, cell->OwnerLine));
    ClearSelection();
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        if (*it >= 0)
            DeleteLineAt(*it);
    update();
    UpdateLines();
}

void TReportControl::AddCell() {
    if (SelectedCells.size() != 1)
        return;
    TReportLine* line = SelectedCells.front()->OwnerLine;
    const TReportCell& last = *line->Cells.back();
    auto cell = StyledCell(last, line);
    cell->CellLeft = last.CellLeft + last.CellWidth;
    line->Insert(line->CellCount(), std::move(cell));
    UpdateLines();
}

void TReportControl::InsertCell() {
    if (SelectedCells.size() != 1)
        return;
    TReportCell* selected = SelectedCells.front();
    TReportLine* line = selected->OwnerLine;
    // The new cell goes in front of the selected one, at its index; its left edge is left to the
    // layout in UpdateLines.
    line->Insert(line->IndexOf(selected), StyledCell(*selected, line));
    UpdateLines();
}

void TReportControl::DeleteCell() {
    if (SelectedCells.empty())
        return;
    // Works on a copy, since FreeCell makes the control forget the cell and so may change
    // SelectedCells during the loop.
    const std::vector<TReportCell*> doomed = SelectedCells;
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        TReportCell* cell = *it;
        // Unlike deleting a line, deleting an owner cell deletes its slaves too. The list is
        // copied and the links cleared beforehand so that FreeCell does not edit the list being
        // walked.
        const std::vector<TReportCell*> slaves = cell->SlaveCells;
        cell->SlaveCells.clear();
        for (TReportCell* slave : slaves) {
            slave->OwnerCell = nullptr;
            FreeCell(slave);
        }
        FreeCell(cell);
    }
    SelectedCells.clear();
    // Lines left without cells are removed, from the back so that erasing does not shift indexes
    // still to be visited.
    for (size_t i = Lines.size(); i-- > 0;)
        if (Lines[i]->Cells.empty())
            Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(i));
    update();
    UpdateLines();
}

void TReportControl::CombineCells() {
    if (SelectedCells.size() < 2)
        return;
    const std::vector<TReportCell*> working = WithSlaves(SelectedCells);
    // One horizontal extent per line; Left = 65535 marks a line that takes no part in the merge.
    std::vector<TRect> extent(Lines.size(), TRect{65535, 0, 0, 0});
    for (const TReportCell* cell : working) {
        const int index = PositionOf(*this, cell->OwnerLine);
        if (index < 0)
            return;
        TRect& e = extent[static_cast<size_t>(index)];
        e.Left = std::min(e.Left, cell->CellLeft);
        e.Right = std::max(e.Right, cell->CellRect.Right);
    }
    // All lines taking part must share the same left and right edge, or nothing is changed. Cells
    // 40-100 and 100-200 above a cell 40-200 can be merged; if the lower cell ended at 180 they
    // could not.
    const TRect* first = nullptr;
    for (const TRect& e : extent) {
        if (e.Left == 65535)
            continue;
        if (!first)
            first = &e;
        else if (e.Left != first->Left || e.Right != first->Right)
            return;
    }
    auto inWorking = [&](const TReportCell* c) { return std::find(working.begin(), working.end(), c) != working.end(); };
    std::vector<TReportCell*> survivors;
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (extent[i].Left == 65535)
            continue;
        TReportLine* line = Lines[i].get();
        // Within a line the leftmost cell absorbs the widths of the others, which are then freed.
        // They are gathered first because FreeCell takes cells out of line->Cells.
        std::vector<TReportCell*> cells;
        for (const auto& cell : line->Cells)
            if (inWorking(cell.get()))
                cells.push_back(cell.get());
        TReportCell* survivor = cells.front();
        for (size_t k = 1; k < cells.size(); ++k) {
            survivor->SetCellWidth(survivor->CellWidth + cells[k]->CellWidth);
            FreeCell(cells[k]);
        }
        survivors.push_back(survivor);
    }
    // The topmost survivor becomes the owner and those of the lower lines its slaves; a merge
    // within one line ends with a single wider cell and no slaves.
    TReportCell* owner = survivors.front();
    for (size_t k = 1; k < survivors.size(); ++k)
        owner->AddSlave(survivors[k]);
    ClearSelection();
    AddSelectedCell(owner);
    UpdateLines();
}

void TReportControl::SplitCell() {
    if (!CanSplitCell())
        return;
    TReportCell* cell = SelectedCells.front();
    ClearSelection();
    AddSelectedCell(cell);
    // The slaves are repainted while the list still names them. Only the merge across lines is
    // undone: cells that CombineCells absorbed within a line do not come back.
    for (const TReportCell* slave : cell->SlaveCells)
        RepaintCell(slave);
    cell->RemoveAllSlaves();
    UpdateLines();
}

void TReportControl::VSplitCell(int N) {
    if (SelectedCells.size() != 1)
        return;
    TReportCell* cell = SelectedCells.front();
    const std::vector<int> widths = VSplitWidths(cell->CellRect.Width(), N);
    if (widths.size() < 2)
        return;
    cell->SetCellWidth(widths[0]);
    for (TReportCell* slave : cell->SlaveCells)
        slave->SetCellWidth(widths[0]);
    TReportLine* line = cell->OwnerLine;
    for (size_t k = 1; k < widths.size(); ++k) {
        auto piece = StyledCell(*cell, line);
        // Every piece is inserted directly after the original cell, so the last one inserted ends
        // up second from the left and takes widths[1], the width with the remainder. For 33, 34,
        // 33 the first pass inserts 33 and the second puts 34 before it.
        piece->SetCellWidth(k + 1 == widths.size() ? widths[1] : widths[0]);
        TReportCell* added = piece.get();
        line->Insert(line->IndexOf(cell) + 1, std::move(piece));
        // Each slave's line gets a matching piece beside the slave, tied to the new upper piece,
        // so a merged cell splits into merged cells of the same height in lines.
        for (TReportCell* slave : cell->SlaveCells) {
            auto lower = StyledCell(*added, slave->OwnerLine);
            TReportCell* lowerCell = lower.get();
            slave->OwnerLine->Insert(slave->OwnerLine->IndexOf(slave) + 1, std::move(lower));
            added->AddSlave(lowerCell);
        }
    }
    UpdateLines();
}

void TReportControl::SetCellLines(bool LeftOn, bool TopOn, bool RightOn, bool BottomOn, int LeftWidth, int TopWidth,
                                  int RightWidth, int BottomWidth) {
    for (TReportCell* cell : SelectedCells) {
        cell->SetLeftLine(LeftOn);
        cell->SetTopLine(TopOn);
        cell->SetRightLine(RightOn);
        cell->SetBottomLine(BottomOn);
        cell->SetLeftLineWidth(LeftWidth);
        cell->SetTopLineWidth(TopWidth);
        cell->SetRightLineWidth(RightWidth);
        cell->SetBottomLineWidth(BottomWidth);
        RepaintCell(cell);
    }
    UpdateLines();
}

void TReportControl::SetCellDiagonal(int Bits) {
    for (TReportCell* cell : SelectedCells) {
        cell->Diagonal = Bits;
        // A diagonal takes no room in the layout, so a repaint is enough and UpdateLines is not
        // called.
        RepaintCell(cell);
    }
}

void TReportControl::SetCellFont(const TLogFont& Font) {
    for (TReportCell* cell : SelectedCells) {
        cell->SetLogFont(Font);
        RepaintCell(cell);
    }
    UpdateLines();
}

void TReportControl::SetCellTextColor(std::int32_t Color) {
    for (TReportCell* cell : SelectedCells) {
        cell->SetTextColor(Color);
        RepaintCell(cell);
    }
}

void TReportControl::SetCellColor(std::int32_t TextColor, std::int32_t BackColor) {
    for (TReportCell* cell : SelectedCells) {
        cell->SetBackColor(BackColor);
        cell->SetTextColor(TextColor);
        RepaintCell(cell);
    }
}

void TReportControl::SetCellAlign(int Horz, int Vert) {
    for (TReportCell* cell : SelectedCells) {
        cell->HorzAlign = Horz;
        cell->VertAlign = Vert;
        RepaintCell(cell);
    }
    UpdateLines();
}

void TReportControl::SetSelectedText(const QString& Text) {
    for (TReportCell* cell : SelectedCells)
        cell->SetCellText(Text);
}

void TReportControl::SetSelectedDispFormat(const QString& Format) {
    for (TReportCell* cell : SelectedCells)
        cell->SetDispFormat(Format);
}

void TReportControl::ClearTable() {
    // Must come before the lines are cleared, while the cells that the selection, editor and drag
    // refer to still exist.
    ForgetTemplate();
    Lines.clear();
    update();
}

bool TReportControl::LoadCellPicture(TReportCell* Cell, const QString& FileName) {
    if (!Cell)
        return false;
    QImageReader reader(FileName);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // RGB32 has no alpha channel, so transparency in the file is not kept.
    Cell->SetPicture(image.convertToFormat(QImage::Format_RGB32));
    update();
    return true;
}

void TReportControl::ClearCellPicture(TReportCell* Cell) {
    if (!Cell)
        return;
    Cell->ClearPicture();
    update();
}

QImage TReportControl::CellPicture(const TReportCell* Cell) const {
    return Cell ? Cell->Picture() : QImage();
}

// ---- widths edited in a preview ---------------------------------------------------------------

void TReportControl::CaptureColumnWidths(int T) {
    ColumnWidths = std::make_unique<TColumnWidths>();
    int row = 0;
    auto capture = [&](int lineIndex) {
        // The last row of the table is reserved for the index of the last row filled, so at most
        // 39 lines are captured; further lines are passed over.
        if (row >= ColumnWidthRows - 1 || lineIndex < 0 || lineIndex >= LineCount())
            return;
        const TReportLine* line = Line(lineIndex);
        for (int j = 0; j < std::min(line->CellCount(), ColumnWidthCols); ++j)
            (*ColumnWidths)[static_cast<size_t>(row)][static_cast<size_t>(j)] = line->Cell(j)->CellWidth;
        ++row;
    };
    for (int i = 0; i <= T; ++i)
        capture(i);
    for (int i = TailLineStart; i < LineCount(); ++i)
        capture(i);
    (*ColumnWidths)[ColumnWidthRows - 1][0] = row - 1;
}

void TReportControl::ApplyColumnWidths() {
    if (!ColumnWidths)
        return;
    const int n = LineCount();
    const int filled = (*ColumnWidths)[ColumnWidthRows - 1][0] + 1;
    const int rows = n == filled ? n : PreviewLineCount;
    // Rows that were never filled hold no widths.
    for (int i = 0; i < std::min({rows, n, filled, ColumnWidthRows - 1}); ++i) {
        TReportLine* line = Line(i);
        for (int j = 0; j < std::min(line->CellCount(), ColumnWidthCols); ++j)
            line->Cell(j)->SetCellWidth((*ColumnWidths)[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    }
    UpdateLines();
}

bool TReportControl::ApplyColumnWidthsToFile(const QString& FileName, int T) {
    Q_UNUSED(T);
    // The file is loaded into this control, so on success it replaces the template shown here.
    if (!LoadFromFile(FileName))
        return false;
    ApplyColumnWidths();
    return SaveToFile(FileName);
}

bool TReportControl::ApplyColumnWidthsToStream(QIODevice& Stream, int T) {
    Q_UNUSED(T);
    if (!LoadFromStream(Stream, 0))
        return false;
    ApplyColumnWidths();
    SaveToStream(Stream, 0);
    // The new template may be shorter than the one it overwrites: 850 bytes over 900 would leave
    // 50 old bytes at the end. The buffer is cut at the position where writing stopped; other
    // kinds of device keep their length.
    if (auto* buffer = qobject_cast<QBuffer*>(&Stream))
        buffer->buffer().truncate(buffer->pos());
    return true;
}
