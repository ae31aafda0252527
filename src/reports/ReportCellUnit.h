#pragma once
// The model of a report template: TReportLine, an ordered list of TReportCell, laid out on a page
// in template units (pixels at zoom 100 of a 96-dpi screen). A vertically merged cell is an owner
// cell in its top line with one slave cell in each line below that it covers; slaves stay in their
// lines but are never drawn, hit or selected.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "LogFontUnit.h"

class QPainter;
class TReportControl;
class TReportLine;

struct TRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // Left and top edges inside, right and bottom outside.
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool Meets(const TRect& r) const { return Left < r.Right && r.Left < Right && Top < r.Bottom && r.Top < Bottom; }
};

// Bits of TReportCell::Diagonal.
constexpr std::int32_t LeftDiagonal1 = 1, LeftDiagonal2 = 2, LeftDiagonal3 = 4, RightDiagonal1 = 256,
                       RightDiagonal2 = 512, RightDiagonal3 = 1024;
constexpr int MinCellWidth = 10;

class TReportCell {
public:
    TReportCell();
    ~TReportCell();
    TReportCell(const TReportCell&) = delete;
    TReportCell& operator=(const TReportCell&) = delete;

    std::int32_t TextMargin = 5;
    TReportLine* OwnerLine = nullptr;
    TReportCell* OwnerCell = nullptr;
    std::vector<TReportCell*> SlaveCells;
    std::int32_t CellIndex = -1;
    std::int32_t CellLeft = 0;
    std::int32_t CellWidth = 0;
    TRect CellRect;
    TRect TextRect;
    std::int32_t MinCellHeight = 0;
    std::int32_t RequiredHeight = 0;
    std::int32_t OwnerTextHeight = 0;
    bool LeftLine = true;
    std::int32_t LeftLineWidth = 1;
    bool TopLine = true;
    std::int32_t TopLineWidth = 1;
    bool RightLine = true;
    std::int32_t RightLineWidth = 1;
    bool BottomLine = true;
    std::int32_t BottomLineWidth = 1;
    std::int32_t Diagonal = 0;
    std::int32_t TextColor = 0;
    std::int32_t BackColor = 0xFFFFFF;
    std::int32_t HorzAlign = 0;
    std::int32_t VertAlign = 1;
    QString CellText;
    QString DispFormat;
    bool HasPicture = false;
    TLogFont LogFont;

    void SetOwnerLine(TReportLine* Line);
    void SetOwnerCell(TReportCell* Cell) { OwnerCell = Cell; }
    int SlaveCount() const { return static_cast<int>(SlaveCells.size()); }
    void SetCellLeft(int X);
    // Widths of 10 or less are stored as 10.
    void SetCellWidth(int W);
    void SetLeftLine(bool B);
    void SetLeftLineWidth(int N);
    void SetTopLine(bool B);
    void SetTopLineWidth(int N);
    void SetRightLine(bool B);
    void SetRightLineWidth(int N);
    void SetBottomLine(bool B);
    void SetBottomLineWidth(int N);
    // A text beyond the stream's limit is cut at a character boundary.
    void SetCellText(const QString& S);
    void SetLogFont(const TLogFont& F);
    void SetTextColor(std::int32_t C) { TextColor = C; }
    void SetBackColor(std::int32_t C) { BackColor = C; }
    void SetDispFormat(const QString& S) { DispFormat = S; }

    int LineTop() const;
    int LineHeight() const;
    int NeededHeight() const;

    void AddSlave(TReportCell* Cell);
    void RemoveSlave(TReportCell* Cell);
    void RemoveAllSlaves();
    void CopyStyleFrom(const TReportCell& Source, bool InsertBeforeSource);

    void CalcMinHeight();
    void CalcRects();
    void PaintCell(QPainter& Painter, bool PrintLook) const;

    // The picture, kept as the BMP file image it was read from or made into.
    const QImage& Picture() const { return FPicture; }
    const QByteArray& PictureBmp() const { return FPictureBmp; }
    void SetPicture(const QImage& image);
    // False (picture unchanged) when the bytes are no BMP image.
    bool SetPictureBmp(const QByteArray& bmp);
    void ClearPicture();

private:
    void BorderChanged();
    int DefaultHeight() const { return TopLineWidth + BottomLineWidth + 18; }
    void CalcSlaveHeight();
    QImage FPicture;
    QByteArray FPictureBmp;
};

class TReportLine {
public:
    TReportLine() = default;
    ~TReportLine();
    TReportLine(const TReportLine&) = delete;
    TReportLine& operator=(const TReportLine&) = delete;

    TReportControl* ReportControl = nullptr;
    std::vector<std::unique_ptr<TReportCell>> Cells;
    std::int32_t LineIndex = 0;
    std::int32_t MinHeight = 0;
    std::int32_t DragHeight = 0;
    std::int32_t LineTop = 0;
    TRect LineRect;

    TReportCell* Cell(int index) const { return Cells[static_cast<size_t>(index)].get(); }
    int CellCount() const { return static_cast<int>(Cells.size()); }
    // Count must be at least 1.
    void CreateCells(int Left, int Count, int TotalWidth);
    void CopyLine(const TReportLine& Source, bool InsertBeforeSource);
    void CalcLineHeight();
    TRect CalcLineRect();
    void SetDragHeight(int H) { DragHeight = H; }
    void SetLineTop(int Y);
    int LineHeight() const { return qMax(DragHeight, MinHeight); }
    // The cell's position in Cells, -1 when it is not there.
    int IndexOf(const TReportCell* cell) const;
    // Takes the cell out of the line and hands it over.
    std::unique_ptr<TReportCell> Take(TReportCell* cell);
    void Insert(int index, std::unique_ptr<TReportCell> cell);
    void Renumber();
};

// The cells with the slaves of each appended after them, each cell once.
std::vector<TReportCell*> WithSlaves(const std::vector<TReportCell*>& Cells);

// x + 0.5 truncated toward zero.
inline int RoundHalfUp(double x) {
    return static_cast<int>(x + 0.5);
}
