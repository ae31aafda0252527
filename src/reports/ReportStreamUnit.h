#pragma once
// The binary stream of a report template: little-endian, texts as an int32 byte count and GBK
// bytes, a 59-byte header, each line's record followed by its cells' records, owner and slave
// references as (line index, cell index) pairs, and a 20-byte trailer of printer settings.
// Versions 0xAA55 (no display formats, no pictures), 0xAA56 (no pictures) and 0xAA57 are read;
// 0xAA57 is written.

#include <QIODevice>
#include <cstdint>
#include <memory>
#include <vector>

#include "ReportCellUnit.h"

constexpr std::uint16_t ReportMagic55 = 0xAA55, ReportMagic56 = 0xAA56, ReportMagic57 = 0xAA57;

// A template: its page, margins, stored values, printer settings and lines.
struct TReportTemplate {
    std::int32_t PageWidth = 758;
    std::int32_t PageHeight = 1037;
    std::int32_t LeftMarginPx = 0;
    std::int32_t TopMarginPx = 0;
    std::int32_t RightMarginPx = 0;
    std::int32_t BottomMarginPx = 0;
    std::int32_t LeftMarginMm = 20;
    std::int32_t TopMarginMm = 20;
    std::int32_t RightMarginMm = 10;
    std::int32_t BottomMarginMm = 15;
    bool StoredFlag = true;
    std::int32_t StoredValue1 = 2000;
    std::int32_t StoredValue2 = 1;
    std::int32_t PaperSize = 0;
    std::int32_t Orientation = 0;
    std::int32_t PaperLength = 0;
    std::int32_t PaperWidth = 0;
    std::int32_t TailLineStart = 0;
    std::vector<std::unique_ptr<TReportLine>> Lines;

    TReportLine* Line(int index) const { return Lines[static_cast<size_t>(index)].get(); }
    int LineCount() const { return static_cast<int>(Lines.size()); }
};

// Writes the template at the device's position, with zoom 100.
void WriteReportTemplate(QIODevice& Out, const TReportTemplate& Template);
// Reads a template at the device's position into Template, its lines belonging to Control. False
// for a stream that is no template or is damaged: one that ends early, a text above 3000 bytes or
// not in GBK, a line without cells, a reference outside the lines and cells it holds, or owner and
// slave links that disagree or nest.
bool ReadReportTemplate(QIODevice& In, TReportTemplate& Template, TReportControl* Control);
