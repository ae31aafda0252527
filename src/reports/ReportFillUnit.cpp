/*
 * Copies template cells and lines, turns a dataset field into the text or picture of a cell, and
 * stacks lines down a page. A copied line starts without cells; its cells are added with the line
 * as their owner, and the links between merged cells come last, because they are plain pointers
 * from cell to cell. Layout works on a finished list: merged owners are measured first, then line
 * heights, then tops and rectangles.
 */
#include "ReportFillUnit.h"

#include <map>

#include "FieldsUnit.h"
#include "OtherFunUnit.h"
#include "ReportCodesUnit.h"

void CopyCellAttributes(TReportCell& To, const TReportCell& From) {
    To.TextMargin = From.TextMargin;
    To.CellIndex = From.CellIndex;
    To.CellLeft = From.CellLeft;
    To.CellWidth = From.CellWidth;
    To.RequiredHeight = From.RequiredHeight;
    To.MinCellHeight = From.MinCellHeight;
    To.LeftLine = From.LeftLine;
    To.LeftLineWidth = From.LeftLineWidth;
    To.TopLine = From.TopLine;
    To.TopLineWidth = From.TopLineWidth;
    To.RightLine = From.RightLine;
    To.RightLineWidth = From.RightLineWidth;
    To.BottomLine = From.BottomLine;
    To.BottomLineWidth = From.BottomLineWidth;
    To.Diagonal = From.Diagonal;
    To.TextColor = From.TextColor;
    To.BackColor = From.BackColor;
    To.HorzAlign = From.HorzAlign;
    To.VertAlign = From.VertAlign;
    To.DispFormat = From.DispFormat;
    To.LogFont = From.LogFont;
    // A non-empty PictureBmp is preferred to the image, and a source with neither clears what To
    // held, so a reused cell does not keep an old picture.
    if (From.HasPicture && !From.PictureBmp().isEmpty())
        To.SetPictureBmp(From.PictureBmp());
    else if (!From.Picture().isNull())
        To.SetPicture(From.Picture());
    else
        To.ClearPicture();
    // Set after the picture calls, so the flag ends equal to the one in From whatever those calls
    // do to it.
    To.HasPicture = From.HasPicture;
    // The copy has no place on a page yet, so the rectangles of the source would be wrong for it.
    To.CellRect = {};
    To.TextRect = {};
}

std::unique_ptr<TReportLine> NewLineLike(const TReportLine& Source) {
    auto line = std::make_unique<TReportLine>();
    line->MinHeight = Source.MinHeight;
    line->DragHeight = Source.DragHeight;
    line->LineIndex = Source.LineIndex;
    return line;
}

void AppendLineCopies(const TLineList& Lines, TLineList& To) {
    // Source cell to its copy. Linking waits for a second pass because a slave may sit in a later
    // line, whose copy does not exist yet while its owner is copied.
    std::map<const TReportCell*, TReportCell*> copies;
    for (const auto& line : Lines) {
        auto copy = NewLineLike(*line);
        for (const auto& cell : line->Cells) {
            auto c = std::make_unique<TReportCell>();
            c->SetOwnerLine(copy.get());
            CopyCellAttributes(*c, *cell);
            c->CellText = cell->CellText;
            copies[cell.get()] = c.get();
            copy->Cells.push_back(std::move(c));
        }
        To.push_back(std::move(copy));
    }
    // A slave outside Lines has no copy and is left out, so no copy ends up linked to a source
    // cell.
    for (const auto& [source, copy] : copies)
        for (const TReportCell* slave : source->SlaveCells)
            if (const auto it = copies.find(slave); it != copies.end()) {
                copy->SlaveCells.push_back(it->second);
                it->second->OwnerCell = copy;
            }
}

int MeasureLines(const TLineList& Lines) {
    int height = 0;
    for (const auto& line : Lines) {
        for (const auto& cell : line->Cells)
            if (cell->SlaveCount() > 0)
                cell->CalcMinHeight();
        line->CalcLineHeight();
        height += line->LineHeight();
    }
    return height;
}

void LayoutLines(TLineList& Lines, int Top) {
    // The merged owners of the whole list are measured before the first line height is taken,
    // since a merged cell can reach over several lines.
    for (const auto& line : Lines)
        for (const auto& cell : line->Cells)
            if (cell->SlaveCount() > 0)
                cell->CalcMinHeight();
    for (const auto& line : Lines)
        line->CalcLineHeight();
    // With Top 50 and line heights 20 and 30, the lines start at 50 and 70. CalcLineRect comes
    // after SetLineTop because the rectangle depends on the top.
    int top = Top;
    for (size_t i = 0; i < Lines.size(); ++i) {
        TReportLine* line = Lines[i].get();
        line->LineIndex = static_cast<int>(i);
        line->SetLineTop(top);
        line->CalcLineRect();
        top += line->LineHeight();
    }
}

void CopyPageSettings(TReportTemplate& To, const TReportTemplate& From) {
    To.PageWidth = From.PageWidth;
    To.PageHeight = From.PageHeight;
    To.LeftMarginPx = From.LeftMarginPx;
    To.TopMarginPx = From.TopMarginPx;
    To.RightMarginPx = From.RightMarginPx;
    To.BottomMarginPx = From.BottomMarginPx;
    To.LeftMarginMm = From.LeftMarginMm;
    To.TopMarginMm = From.TopMarginMm;
    To.RightMarginMm = From.RightMarginMm;
    To.BottomMarginMm = From.BottomMarginMm;
    To.StoredFlag = From.StoredFlag;
    To.StoredValue1 = From.StoredValue1;
    To.StoredValue2 = From.StoredValue2;
    To.PaperSize = From.PaperSize;
    To.Orientation = From.Orientation;
    To.PaperLength = From.PaperLength;
    To.PaperWidth = From.PaperWidth;
    To.TailLineStart = From.TailLineStart;
}

// Decides both whether ShowField applies a display format and whether the report sums the field,
// so a type added here must give a usable AsFloat.
bool IsNumericField(const TField& Field) {
    switch (Field.DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftAutoInc:
    case ftLargeint:
        return true;
    default:
        return false;
    }
}

TFieldShow ShowField(const TField& Field, const QString& DispFormat) {
    TFieldShow show;
    // A null picture field still reports IsPicture, with a null image; FillCell then sets neither
    // a text nor a new picture.
    if (Field.DataType() == ftGraphic) {
        show.IsPicture = true;
        if (!Field.IsNull())
            show.Picture.loadFromData(Field.AsBytes());
        return show;
    }
    if (!IsNumericField(Field) || DispFormat.isEmpty()) {
        show.Text = Field.DisplayText();
        return show;
    }
    // A null number stays empty and is not handed to the formatting below.
    if (Field.IsNull())
        return show;
    if (DispFormat == QStringLiteral("大写金额"))
        AmountToCapitals(Field.AsString(), show.Text);
    else
        show.Text = FormatCellNumber(DispFormat, Field.AsFloat());
    return show;
}
