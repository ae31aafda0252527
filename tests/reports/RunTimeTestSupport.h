#pragma once
// Templates for the runtime tests, made with the designer control's operations: every line has the
// same number of cells, a cell given as "text" or "text|display format"; pages read back as texts.

#include <QBuffer>

#include "ReportRunTimeUnit.h"
#include "ReportTestSupport.h"

struct TTemplateLines {
    std::vector<QStringList> Lines;
    // Page height in line heights, and units added to it.
    int PageLines = 40;
    int Extra = 0;
};

// The template's stream and the height of one of its lines.
inline QByteArray MakeTemplate(const TTemplateLines& Layout, int* LineHeight = nullptr) {
    TDesigner d;
    int cols = 1;
    for (const QStringList& line : Layout.Lines)
        cols = std::max(cols, static_cast<int>(line.size()));
    d.Control->TopMarginPx = d.Control->BottomMarginPx = 0;
    d.Control->NewTable(cols, static_cast<int>(Layout.Lines.size()));
    for (size_t i = 0; i < Layout.Lines.size(); ++i)
        for (int j = 0; j < Layout.Lines[i].size(); ++j) {
            const QStringList parts = Layout.Lines[i][j].split(QLatin1Char('|'));
            TReportCell* cell = d.Cell(static_cast<int>(i), j);
            cell->SetCellText(parts[0]);
            if (parts.size() > 1)
                cell->SetDispFormat(parts[1]);
        }
    d.Control->UpdateLines();
    const int height = d.Control->Line(0)->LineHeight();
    if (LineHeight)
        *LineHeight = height;
    d.Control->PageHeight = Layout.PageLines * height + Layout.Extra;
    return d.Save();
}

inline bool LoadTemplate(TReportRunTime& Runtime, const QByteArray& Bytes) {
    QByteArray copy = Bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return Runtime.LoadReportStream(buffer, 0);
}

using TPageTexts = std::vector<QStringList>;

inline TPageTexts PageTexts(TReportRunTime& Runtime, int Page) {
    TPageTexts texts;
    if (!Runtime.LoadPage(Page))
        return texts;
    for (const auto& line : Runtime.PageLines().Lines) {
        QStringList cells;
        for (const auto& cell : line->Cells)
            cells << cell->CellText;
        texts.push_back(cells);
    }
    return texts;
}

inline std::vector<TPageTexts> AllPages(TReportRunTime& Runtime) {
    std::vector<TPageTexts> pages;
    for (int p = 1; p <= static_cast<int>(Runtime.PageStreams().size()); ++p)
        pages.push_back(PageTexts(Runtime, p));
    return pages;
}

// Counting and building passes, as printing runs them; the number of pages counted.
inline int FillPages(TReportRunTime& Runtime) {
    Runtime.FreePages();
    Runtime.RowNumber = 1;
    const int pages = Runtime.BuildPages(false, 0);
    if (pages > 0)
        Runtime.BuildPages(true, pages);
    return pages;
}
