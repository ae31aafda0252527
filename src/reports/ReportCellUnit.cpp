/*
 * Holds the layout and drawing of report cells and of the lines that own them. A change to a
 * cell's text, font, width or borders recomputes RequiredHeight; the line takes the largest
 * NeededHeight of its cells and sets them side by side, and CalcRects turns the result into the
 * rectangles PaintCell draws in. Merged cells form a group one level deep: the owner holds the
 * text and its slaves lend their lines' heights. Heights therefore have to be settled before
 * rectangles, and rectangles before painting.
 */
#include "ReportCellUnit.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

#include "CellTextUnit.h"
#include "GraphicsUnit.h"
#include "ReportControlUnit.h"

// ---- TReportCell ------------------------------------------------------------------------------

TReportCell::TReportCell() : LogFont(DefaultLogFont()) {}

TReportCell::~TReportCell() = default;

// A null line is ignored, so a cell cannot be detached from its line this way.
void TReportCell::SetOwnerLine(TReportLine* Line) {
    if (Line)
        OwnerLine = Line;
}

// Moving a cell does not change how its text wraps, so only the rectangles are recomputed.
void TReportCell::SetCellLeft(int X) {
    if (X == CellLeft)
        return;
    CellLeft = X;
    CalcRects();
}

void TReportCell::SetCellWidth(int W) {
    const int width = W <= MinCellWidth ? MinCellWidth : W;
    if (width == CellWidth)
        return;
    CellWidth = width;
    // The width decides the wrapping, and CalcRects uses the height found here, so the order
    // matters.
    CalcMinHeight();
    CalcRects();
}

void TReportCell::BorderChanged() {
    CalcMinHeight();
    CalcRects();
}

// Generates the border setters. An unchanged value returns at once, which spares measuring the
// text again. Line widths count towards the height even while their line is switched off.
#define ZZ_BORDER_SETTER(Name, Field, Type) \
    void TReportCell::Name(Type v) {        \
        if (Field == v)                     \
            return;                         \
        Field = v;                          \
        BorderChanged();                    \
    }
ZZ_BORDER_SETTER(SetLeftLine, LeftLine, bool)
ZZ_BORDER_SETTER(SetLeftLineWidth, LeftLineWidth, int)
ZZ_BORDER_SETTER(SetTopLine, TopLine, bool)
ZZ_BORDER_SETTER(SetTopLineWidth, TopLineWidth, int)
ZZ_BORDER_SETTER(SetRightLine, RightLine, bool)
ZZ_BORDER_SETTER(SetRightLineWidth, RightLineWidth, int)
ZZ_BORDER_SETTER(SetBottomLine, BottomLine, bool)
ZZ_BORDER_SETTER(SetBottomLineWidth, BottomLineWidth, int)
#undef ZZ_BORDER_SETTER

void TReportCell::SetCellText(const QString& S) {
    // The text is cut first and compared afterwards, so a longer text with the same beginning
    // counts as unchanged. Heights are updated here, but the rectangles wait for the next
    // CalcRects.
    const QString text = CutToGbkBytes(S);
    if (text == CellText)
        return;
    CellText = text;
    CalcMinHeight();
}

void TReportCell::SetLogFont(const TLogFont& F) {
    if (F == LogFont)
        return;
    LogFont = F;
    CalcMinHeight();
}

int TReportCell::LineTop() const {
    return OwnerLine ? OwnerLine->LineTop : 0;
}

int TReportCell::LineHeight() const {
    return OwnerLine ? OwnerLine->LineHeight() : 0;
}

// A cell without a line asks for no height at all.
int TReportCell::NeededHeight() const {
    return OwnerLine ? std::max(MinCellHeight, RequiredHeight) : 0;
}

// Merges Cell into this one. Its text is appended here and cleared there, and its own slaves move
// over, which keeps groups one level deep: if B holds slave C and joins A, A ends with slaves B
// and C. Null, the cell itself and a slave already held are ignored. Heights are not recomputed.
void TReportCell::AddSlave(TReportCell* Cell) {
    if (!Cell || Cell == this || std::find(SlaveCells.begin(), SlaveCells.end(), Cell) != SlaveCells.end())
        return;
    Cell->OwnerCell = this;
    CellText = CutToGbkBytes(CellText + Cell->CellText);
    Cell->CellText.clear();
    SlaveCells.push_back(Cell);
    for (TReportCell* slave : Cell->SlaveCells) {
        slave->OwnerCell = this;
        SlaveCells.push_back(slave);
    }
    Cell->SlaveCells.clear();
}

// The released cell gets no text back; what was merged stays with this cell.
void TReportCell::RemoveSlave(TReportCell* Cell) {
    const auto it = std::find(SlaveCells.begin(), SlaveCells.end(), Cell);
    if (it == SlaveCells.end())
        return;
    SlaveCells.erase(it);
    Cell->OwnerCell = nullptr;
}

void TReportCell::RemoveAllSlaves() {
    const std::vector<TReportCell*> slaves = SlaveCells;
    for (TReportCell* slave : slaves) {
        // The link is cut before measuring, since CalcMinHeight would otherwise treat the cell as
        // still merged.
        slave->OwnerCell = nullptr;
        slave->CalcMinHeight();
    }
    SlaveCells.clear();
}

// Copies look, size and position but not text, picture or owner line, and clears the rectangles
// until the next CalcRects. If Source is a slave, the copy joins the same group, either right
// before Source or at the end.
void TReportCell::CopyStyleFrom(const TReportCell& Source, bool InsertBeforeSource) {
    TextMargin = Source.TextMargin;
    CellIndex = Source.CellIndex;
    CellLeft = Source.CellLeft;
    CellWidth = Source.CellWidth;
    MinCellHeight = Source.MinCellHeight;
    RequiredHeight = Source.RequiredHeight;
    LeftLine = Source.LeftLine;
    LeftLineWidth = Source.LeftLineWidth;
    TopLine = Source.TopLine;
    TopLineWidth = Source.TopLineWidth;
    RightLine = Source.RightLine;
    RightLineWidth = Source.RightLineWidth;
    BottomLine = Source.BottomLine;
    BottomLineWidth = Source.BottomLineWidth;
    Diagonal = Source.Diagonal;
    TextColor = Source.TextColor;
    BackColor = Source.BackColor;
    HorzAlign = Source.HorzAlign;
    VertAlign = Source.VertAlign;
    LogFont = Source.LogFont;
    CellRect = TRect();
    TextRect = TRect();
    TReportCell* owner = Source.OwnerCell;
    if (!owner)
        return;
    if (InsertBeforeSource) {
        auto& slaves = owner->SlaveCells;
        const auto at = std::find(slaves.begin(), slaves.end(), &Source);
        slaves.insert(at, this);
        OwnerCell = owner;
    } else {
        owner->AddSlave(this);
    }
}

// Gives the lowest slave the height the owner's text still lacks. With a text height of 70, an
// owner line of 20 and two slave lines of 20, the lowest slave needs 20 + 70 - 40 - 20 = 30. It is
// called on a slave, and only the lowest one changes its own need; that is judged by LineTop, so
// the line positions must be current.
void TReportCell::CalcSlaveHeight() {
    TReportCell* owner = OwnerCell;
    int sum = 0;
    TReportCell* lowest = nullptr;
    for (TReportCell* slave : owner->SlaveCells) {
        // Each slave goes back to the default first; an extra height left from an earlier pass
        // would otherwise count as available and keep the lines from shrinking.
        slave->RequiredHeight = slave->DefaultHeight();
        if (slave->OwnerLine)
            slave->OwnerLine->CalcLineHeight();
    }
    for (TReportCell* slave : owner->SlaveCells) {
        sum += slave->LineHeight();
        if (!lowest || slave->LineTop() > lowest->LineTop())
            lowest = slave;
    }
    if (lowest == this && sum + owner->LineHeight() < owner->OwnerTextHeight)
        RequiredHeight = LineHeight() + owner->OwnerTextHeight - sum - owner->LineHeight();
}

void TReportCell::CalcMinHeight() {
    // Margins that use up the whole width leave no room to measure text in. The long long factor
    // keeps the doubling from overflowing.
    if (2LL * TextMargin >= CellWidth) {
        RequiredHeight = DefaultHeight();
        return;
    }
    if (OwnerCell) {
        CalcSlaveHeight();
        return;
    }
    // An empty cell is measured as one character, so it stays as high as a line of text.
    const QString text = CellText.isEmpty() ? QStringLiteral("汉") : CellText;
    // Measured in the width of the text rectangle (CalcRects), where it is drawn.
    const int room = CellWidth - 2 * TextMargin - (SlaveCells.empty() ? 2 : 1);
    // For a width of 100 and a text margin of 5, the room is 88 in a single cell and 89 in a
    // merged one.
    int h = MeasureCellText(text, LogFontToQFont(LogFont), room);
    if (h <= 0)
        h = 16;
    if (SlaveCells.empty()) {
        // A measured height of 16 with both line widths at 1 gives 16 + 1 + 1 + 2 = 20.
        RequiredHeight = h + TopLineWidth + BottomLineWidth + 2;
        return;
    }
    // A merged owner keeps its text height apart and asks only the default for its own line, as
    // the text may run on over the slaves' lines.
    OwnerTextHeight = h + TopLineWidth + BottomLineWidth + 2;
    RequiredHeight = DefaultHeight();
    // The owner's line is settled before the slaves, because CalcSlaveHeight subtracts its height.
    if (OwnerLine)
        OwnerLine->CalcLineHeight();
    for (TReportCell* slave : SlaveCells)
        slave->CalcMinHeight();
}

void TReportCell::CalcRects() {
    const int top = LineTop();
    const int height = LineHeight();
    if (SlaveCells.empty()) {
        CellRect = {CellLeft, top, CellLeft + CellWidth, top + height};
        TextRect = {CellLeft + TextMargin + 1, top + TopLineWidth + 1, CellRect.Right - TextMargin - 1,
                    top + RequiredHeight - BottomLineWidth - 1};
        // Moves the text down by the spare height: in a line of 40 with 20 required, centring
        // shifts by 10 and bottom alignment by 20.
        const int shift = VertAlign == 1 ? RoundHalfUp((height - RequiredHeight) / 2.0)
                          : VertAlign == 2 ? height - RequiredHeight
                                           : 0;
        TextRect.Top += shift;
        TextRect.Bottom += shift;
        return;
    }
    // The owner's rectangle spans its own line and the lines of its slaves, so the slaves' line
    // heights must be known by now.
    int total = height;
    for (const TReportCell* slave : SlaveCells)
        total += slave->LineHeight();
    CellRect = {CellLeft, top, CellLeft + CellWidth, top + total};
    TextRect = {CellLeft + TextMargin + 1, top + TopLineWidth + 1, CellRect.Right - TextMargin,
                top + OwnerTextHeight - BottomLineWidth - 1};
    if (VertAlign == 1) {
        const int shift = RoundHalfUp((total - OwnerTextHeight) / 2.0);
        TextRect.Top += shift;
        TextRect.Bottom += shift;
    } else if (VertAlign == 2) {
        TextRect.Top += total - OwnerTextHeight;
        TextRect.Bottom = top + total - BottomLineWidth - 1;
    }
}

void TReportCell::PaintCell(QPainter& Painter, bool PrintLook) const {
    // A slave draws nothing; its owner's rectangle covers the area.
    if (OwnerCell)
        return;
    Painter.save();
    Painter.setBackgroundMode(Qt::TransparentMode);
    const TRect& r = CellRect;
    if (BackColor != 0xFFFFFF)
        Painter.fillRect(QRect(r.Left, r.Top + 1, r.Right + 1 - r.Left, r.Bottom - r.Top - 1), ColorToQColor(BackColor));
    const bool firstCell = CellIndex == 0;
    const bool firstLine = OwnerLine && OwnerLine->LineIndex == 0;
    // Draws one edge: black when the line is on, a grey grid line when it is off and PrintLook is
    // not set, otherwise nothing. The grey left and top edges appear only in the first cell and
    // the first line, as elsewhere the neighbour's right or bottom edge marks the same place.
    auto edge = [&](bool on, int width, bool gridShown, QPoint from, QPoint to) {
        if (on)
            Painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
        else if (!PrintLook && gridShown)
            Painter.setPen(QPen(ColorToQColor(0xC0C0C0), 1, Qt::SolidLine, Qt::FlatCap));
        else
            return;
        Painter.drawLine(from, to);
    };
    edge(LeftLine, LeftLineWidth, firstCell, {r.Left, r.Top}, {r.Left, r.Bottom});
    edge(TopLine, TopLineWidth, firstLine, {r.Left, r.Top}, {r.Right, r.Top});
    edge(RightLine, RightLineWidth, true, {r.Right, r.Top}, {r.Right, r.Bottom});
    edge(BottomLine, BottomLineWidth, true, {r.Left, r.Bottom}, {r.Right, r.Bottom});
    // Diagonal is a set of bits, so several may be drawn together. From each top corner they run
    // to the opposite bottom corner, the middle of the opposite side or the middle of the bottom.
    if (Diagonal) {
        Painter.setPen(QPen(Qt::black, 1));
        const int midX = RoundHalfUp((r.Left + r.Right) / 2.0), midY = RoundHalfUp((r.Top + r.Bottom) / 2.0);
        const QPoint topLeft(r.Left + 1, r.Top + 1), topRight(r.Right - 1, r.Top + 1);
        if (Diagonal & LeftDiagonal1)
            Painter.drawLine(topLeft, QPoint(r.Right - 1, r.Bottom - 1));
        if (Diagonal & LeftDiagonal2)
            Painter.drawLine(topLeft, QPoint(r.Right - 1, midY));
        if (Diagonal & LeftDiagonal3)
            Painter.drawLine(topLeft, QPoint(midX, r.Bottom - 1));
        if (Diagonal & RightDiagonal1)
            Painter.drawLine(topRight, QPoint(r.Left + 1, r.Bottom - 1));
        if (Diagonal & RightDiagonal2)
            Painter.drawLine(topRight, QPoint(r.Left + 1, midY));
        if (Diagonal & RightDiagonal3)
            Painter.drawLine(topRight, QPoint(midX, r.Bottom - 1));
    }
    if (!CellText.isEmpty()) {
        Painter.setPen(ColorToQColor(TextColor));
        DrawCellText(Painter, QRect(TextRect.Left, TextRect.Top, TextRect.Width(), TextRect.Height()),
                     QRect(r.Left, r.Top, r.Width(), r.Height()), CellText,
                     LogFontToQFont(LogFont), HorzAlign);
    }
    Painter.restore();
}

// Keeps the image and its BMP bytes in step. A null image leaves HasPicture false.
void TReportCell::SetPicture(const QImage& image) {
    FPicture = image;
    FPictureBmp.clear();
    QBuffer buffer(&FPictureBmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    HasPicture = !image.isNull();
}

bool TReportCell::SetPictureBmp(const QByteArray& bmp) {
    QImage image;
    // Bytes that do not decode leave the present picture untouched; only a decoded image replaces
    // it.
    if (!image.loadFromData(bmp, "BMP"))
        return false;
    FPicture = image;
    FPictureBmp = bmp;
    HasPicture = true;
    return true;
}

void TReportCell::ClearPicture() {
    FPicture = QImage();
    FPictureBmp.clear();
    HasPicture = false;
}

// The given cells come first, then their slaves, each slave added only if not yet listed. One
// level is enough because AddSlave flattens groups.
std::vector<TReportCell*> WithSlaves(const std::vector<TReportCell*>& Cells) {
    std::vector<TReportCell*> all = Cells;
    for (const TReportCell* cell : Cells)
        for (TReportCell* slave : cell->SlaveCells)
            if (std::find(all.begin(), all.end(), slave) == all.end())
                all.push_back(slave);
    return all;
}

// ---- TReportLine ------------------------------------------------------------------------------

TReportLine::~TReportLine() {
    while (!Cells.empty())
        Cells.pop_back();
}

void TReportLine::CreateCells(int Left, int Count, int TotalWidth) {
    if (Count < 1)
        return;
    // The width is rounded once for all cells: 200 over 3 gives 67 each, 201 in total.
    const int width = RoundHalfUp(static_cast<double>(TotalWidth) / Count);
    for (int d = 0; d < Count; ++d) {
        auto cell = std::make_unique<TReportCell>();
        cell->SetOwnerLine(this);
        cell->CellIndex = static_cast<int>(Cells.size());
        cell->CellLeft = Left + d * width;
        cell->SetCellWidth(width);
        Cells.push_back(std::move(cell));
    }
}

// Adds a cell for each source cell with its style but no text. Copies of merged cells join the
// source's group, so the owner's height has to be computed again afterwards.
void TReportLine::CopyLine(const TReportLine& Source, bool InsertBeforeSource) {
    DragHeight = 0;
    MinHeight = 20;
    ReportControl = Source.ReportControl;
    for (const auto& source : Source.Cells) {
        auto cell = std::make_unique<TReportCell>();
        cell->SetOwnerLine(this);
        TReportCell* added = cell.get();
        Cells.push_back(std::move(cell));
        added->CopyStyleFrom(*source, InsertBeforeSource);
    }
}

void TReportLine::Renumber() {
    for (size_t i = 0; i < Cells.size(); ++i)
        Cells[i]->CellIndex = static_cast<int>(i);
}

// Takes the tallest need as MinHeight, then chains the cells so that each starts where the one
// before ends. The first starts at the report's left margin, or stays where it is when the line
// has no report control.
void TReportLine::CalcLineHeight() {
    int height = 0;
    for (const auto& cell : Cells)
        height = std::max(height, cell->NeededHeight());
    MinHeight = height;
    Renumber();
    for (size_t i = 0; i < Cells.size(); ++i) {
        if (i == 0) {
            if (ReportControl)
                Cells[0]->SetCellLeft(ReportControl->LeftMarginPx);
        } else {
            Cells[i]->SetCellLeft(Cells[i - 1]->CellLeft + Cells[i - 1]->CellWidth);
        }
    }
}

TRect TReportLine::CalcLineRect() {
    Renumber();
    int width = 0;
    for (const auto& cell : Cells) {
        cell->CalcRects();
        width += cell->CellWidth;
    }
    const int left = Cells.empty() ? 0 : Cells[0]->CellLeft;
    LineRect = {left, LineTop, left + width, LineTop + LineHeight()};
    return LineRect;
}

void TReportLine::SetLineTop(int Y) {
    if (Y == LineTop)
        return;
    // Stored before the loop, because CalcRects reads the new top back through the cell's owner
    // line.
    LineTop = Y;
    for (const auto& cell : Cells)
        cell->CalcRects();
}

int TReportLine::IndexOf(const TReportCell* cell) const {
    for (size_t i = 0; i < Cells.size(); ++i)
        if (Cells[i].get() == cell)
            return static_cast<int>(i);
    return -1;
}

// Passes ownership to the caller, or returns null if the cell is not in this line. The taken cell
// still points to this line until it is inserted elsewhere, and the remaining indexes are stale
// until Renumber.
std::unique_ptr<TReportCell> TReportLine::Take(TReportCell* cell) {
    const int index = IndexOf(cell);
    if (index < 0)
        return nullptr;
    std::unique_ptr<TReportCell> taken = std::move(Cells[static_cast<size_t>(index)]);
    Cells.erase(Cells.begin() + index);
    return taken;
}

// The cell must not be null. An index outside the line is clamped: in a line of 3 cells, -1
// inserts at the front and 9 at the end. CellIndex is set only by the next Renumber.
void TReportLine::Insert(int index, std::unique_ptr<TReportCell> cell) {
    cell->SetOwnerLine(this);
    Cells.insert(Cells.begin() + std::clamp(index, 0, CellCount()), std::move(cell));
}
