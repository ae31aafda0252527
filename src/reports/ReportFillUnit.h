#pragma once
// The pieces the report runtime builds its pages from: copies of template cells and lines, the
// text or picture a dataset field shows in a cell, and the layout of a list of lines.

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "ReportStreamUnit.h"

class TField;

using TLineList = std::vector<std::unique_ptr<TReportLine>>;

// Every attribute of From but its text, links and rectangles.
void CopyCellAttributes(TReportCell& To, const TReportCell& From);
// A new line with the heights of Source and no cells.
std::unique_ptr<TReportLine> NewLineLike(const TReportLine& Source);
// Copies of the lines with their texts; merged cells linked among the copies as among the lines.
void AppendLineCopies(const TLineList& Lines, TLineList& To);
// Heights of the lines after each has measured its cells.
int MeasureLines(const TLineList& Lines);
// Indices, tops from Top down, rectangles.
void LayoutLines(TLineList& Lines, int Top);
// Geometry and printer settings of From, no lines.
void CopyPageSettings(TReportTemplate& To, const TReportTemplate& From);

bool IsNumericField(const TField& Field);
// What a field shows in a cell of that display format: its text, or (a picture field) its picture.
struct TFieldShow {
    QString Text;
    bool IsPicture = false;
    QImage Picture;
};
TFieldShow ShowField(const TField& Field, const QString& DispFormat);
