/*
 * Writes a report template as little-endian binary and reads it back, taking three format marks on
 * input and writing one. The stream carries no field tags, so writer and reader must handle the
 * same fields in the same order. Cells refer to each other by line and cell number; the reader
 * therefore takes the cell counts first, creates all the cells empty, and then fills them and
 * turns the numbers into pointers. Failures inside the reader stick, so a run of fields is read
 * first and checked once afterwards. The owner and slave links are checked last, when both ends
 * are known.
 */
#include "ReportStreamUnit.h"

#include <QDataStream>
#include <algorithm>
#include <cstring>
#include <set>

#include "CellTextUnit.h"
#include "GbkTextUnit.h"

namespace {
constexpr int LineRecordBytes = 32;
// The numeric part of a cell before its first text: 9 integers and 2 rectangles make 68 bytes, 4
// borders of 5 bytes make 20, and 5 - 2 = 3 further integers complete it to 100 with the rest
// counted in the 9. It serves as a lower bound only; texts, font and links come on top.
constexpr int CellFixedBytes = 100;
constexpr int BmpFileHeaderBytes = 14;

void WriteRect(QDataStream& out, const TRect& r) {
    out << r.Left << r.Top << r.Right << r.Bottom;
}

// The length prefix counts GBK bytes, not characters: two Chinese characters give a length of 4.
void WriteText(QDataStream& out, const QString& text) {
    const QByteArray bytes = ToGbk(text);
    out << static_cast<std::int32_t>(bytes.size());
    out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

void WriteBorder(QDataStream& out, bool on, std::int32_t width) {
    out << static_cast<std::uint8_t>(on ? 1 : 0) << width;
}

// The numbers are the stored LineIndex and CellIndex, while Resolve takes them as positions in the
// template. Both must agree when a template is written, or a link comes back pointing to another
// cell.
std::pair<std::int32_t, std::int32_t> RefOf(const TReportCell* cell) {
    if (!cell || !cell->OwnerLine)
        return {-1, -1};
    return {cell->OwnerLine->LineIndex, cell->CellIndex};
}

void WriteCell(QDataStream& out, const TReportCell& c) {
    out << c.TextMargin << c.CellIndex << c.CellLeft << c.CellWidth;
    WriteRect(out, c.CellRect);
    WriteRect(out, c.TextRect);
    out << c.MinCellHeight << c.RequiredHeight << c.OwnerTextHeight;
    WriteBorder(out, c.LeftLine, c.LeftLineWidth);
    WriteBorder(out, c.TopLine, c.TopLineWidth);
    WriteBorder(out, c.RightLine, c.RightLineWidth);
    WriteBorder(out, c.BottomLine, c.BottomLineWidth);
    out << c.Diagonal << c.TextColor << c.BackColor << c.HorzAlign << c.VertAlign;
    WriteText(out, c.CellText);
    WriteText(out, c.DispFormat);
    // A cell marked as having a picture but holding no bytes is written with flag 0, because after
    // a 1 the reader demands a bitmap header.
    const bool picture = c.HasPicture && !c.PictureBmp().isEmpty();
    out << static_cast<std::uint8_t>(picture ? 1 : 0);
    // No length precedes the picture; the reader takes it from the size field inside the bitmap's
    // own header.
    if (picture)
        out.writeRawData(c.PictureBmp().constData(), static_cast<int>(c.PictureBmp().size()));
    // The font goes out as its memory image, past the stream's byte order. Any change to the
    // layout or size of TLogFont changes the file format.
    out.writeRawData(reinterpret_cast<const char*>(&c.LogFont), sizeof(TLogFont));
    const auto [ownerLine, ownerCell] = RefOf(c.OwnerCell);
    out << ownerLine << ownerCell << static_cast<std::int32_t>(c.SlaveCells.size());
    for (const TReportCell* slave : c.SlaveCells) {
        const auto [line, cell] = RefOf(slave);
        out << line << cell;
    }
}

// Reads with bounds: every read beyond the end, every count out of range fails the whole stream.
class TTemplateReader {
public:
    explicit TTemplateReader(QIODevice& in) : FDevice(in), FIn(&in) { FIn.setByteOrder(QDataStream::LittleEndian); }

    // Combines the stream's own status, set by reads past the end, with FFailed, set for values
    // out of range. Neither is reset, so one late check covers all the reads before it.
    bool Ok() const { return FIn.status() == QDataStream::Ok && !FFailed; }
    void Fail() { FFailed = true; }
    qint64 Remaining() const { return FDevice.size() - FDevice.pos(); }

    std::int32_t Int() {
        std::int32_t v = 0;
        FIn >> v;
        return v;
    }
    bool Bool() {
        std::uint8_t v = 0;
        FIn >> v;
        return v != 0;
    }
    QByteArray Raw(qint64 count) {
        // The count is compared with what is left before the buffer is allocated, so a damaged
        // length cannot request a huge block.
        if (count < 0 || count > Remaining()) {
            Fail();
            return {};
        }
        QByteArray bytes(count, Qt::Uninitialized);
        if (FIn.readRawData(bytes.data(), static_cast<int>(count)) != count)
            Fail();
        return bytes;
    }
    QString Text() {
        const std::int32_t length = Int();
        if (!Ok() || length < 0 || length > MaxCellTextBytes) {
            Fail();
            return {};
        }
        QString text;
        if (!FromGbk(Raw(length), text))
            Fail();
        return text;
    }
    TRect Rect() {
        TRect r;
        r.Left = Int();
        r.Top = Int();
        r.Right = Int();
        r.Bottom = Int();
        return r;
    }
    QByteArray Bmp() {
        const QByteArray header = Raw(BmpFileHeaderBytes);
        if (!Ok() || !header.startsWith("BM")) {
            Fail();
            return {};
        }
        // The size is stored low byte first and includes the 14 bytes already read: size bytes 70,
        // 0, 1, 0 give 65606, so 65592 more are read. The top byte is widened to unsigned before
        // the shift, since 128 or more would not fit a signed int.
        const quint32 size = static_cast<quint8>(header[2]) | (static_cast<quint8>(header[3]) << 8) |
                             (static_cast<quint8>(header[4]) << 16) |
                             (static_cast<quint32>(static_cast<quint8>(header[5])) << 24);
        if (size < BmpFileHeaderBytes + 12u) {
            Fail();
            return {};
        }
        return header + Raw(static_cast<qint64>(size) - BmpFileHeaderBytes);
    }

private:
    QIODevice& FDevice;
    QDataStream FIn;
    bool FFailed = false;
};

struct TRef {
    std::int32_t Line = -1, Cell = -1;
};

// The cell a reference names, nullptr when it names none.
TReportCell* Resolve(const TReportTemplate& t, TRef ref) {
    if (ref.Line < 0 || ref.Line >= t.LineCount())
        return nullptr;
    const TReportLine* line = t.Line(ref.Line);
    if (ref.Cell < 0 || ref.Cell >= line->CellCount())
        return nullptr;
    return line->Cell(ref.Cell);
}

bool ReadCell(TTemplateReader& r, const TReportTemplate& t, std::uint16_t magic, TReportCell& c) {
    c.TextMargin = r.Int();
    c.CellIndex = r.Int();
    c.CellLeft = r.Int();
    c.CellWidth = r.Int();
    c.CellRect = r.Rect();
    c.TextRect = r.Rect();
    c.MinCellHeight = r.Int();
    c.RequiredHeight = r.Int();
    c.OwnerTextHeight = r.Int();
    c.LeftLine = r.Bool();
    c.LeftLineWidth = r.Int();
    c.TopLine = r.Bool();
    c.TopLineWidth = r.Int();
    c.RightLine = r.Bool();
    c.RightLineWidth = r.Int();
    c.BottomLine = r.Bool();
    c.BottomLineWidth = r.Int();
    c.Diagonal = r.Int();
    c.TextColor = r.Int();
    c.BackColor = r.Int();
    c.HorzAlign = r.Int();
    c.VertAlign = r.Int();
    c.CellText = r.Text();
    // The mark decides which fields exist: 55 has neither display format nor picture flag, 56 has
    // the format only, 57 has both. Reading a field the mark lacks would shift everything after
    // it.
    if (magic != ReportMagic55)
        c.DispFormat = r.Text();
    if (magic == ReportMagic57 && r.Bool() && r.Ok()) {
        const QByteArray bmp = r.Bmp();
        if (!r.Ok() || !c.SetPictureBmp(bmp))
            return false;
    }
    const QByteArray font = r.Raw(sizeof(TLogFont));
    if (!r.Ok())
        return false;
    std::memcpy(&c.LogFont, font.constData(), sizeof(TLogFont));
    TRef owner;
    owner.Line = r.Int();
    owner.Cell = r.Int();
    // A negative number in either place means no owner. A reference that is not negative but names
    // no cell fails the whole stream.
    if (owner.Line >= 0 && owner.Cell >= 0) {
        c.OwnerCell = Resolve(t, owner);
        if (!c.OwnerCell)
            return false;
    }
    const std::int32_t slaves = r.Int();
    // Each slave reference takes 8 bytes, so 3 slaves need 24 bytes left. The 64-bit product keeps
    // a large count from overflowing.
    if (!r.Ok() || slaves < 0 || slaves * 8LL > r.Remaining())
        return false;
    for (std::int32_t i = 0; i < slaves; ++i) {
        TRef ref;
        ref.Line = r.Int();
        ref.Cell = r.Int();
        TReportCell* slave = Resolve(t, ref);
        if (!slave)
            return false;
        c.SlaveCells.push_back(slave);
    }
    return r.Ok();
}

// Owner and slave links agree, each slave is listed once, no slave has slaves, no cell is its own.
bool LinksSound(const TReportTemplate& t) {
    // Runs over the finished template because the other half of a link may belong to a cell read
    // later. The set catches an owner that lists the same slave twice, which the search in the
    // owner's list would let pass.
    for (const auto& line : t.Lines)
        for (const auto& cell : line->Cells) {
            if (cell->OwnerCell) {
                const auto& listed = cell->OwnerCell->SlaveCells;
                if (cell->OwnerCell == cell.get() || !cell->SlaveCells.empty() ||
                    std::find(listed.begin(), listed.end(), cell.get()) == listed.end())
                    return false;
            }
            std::set<const TReportCell*> seen;
            for (const TReportCell* slave : cell->SlaveCells)
                if (slave == cell.get() || slave->OwnerCell != cell.get() || !seen.insert(slave).second)
                    return false;
        }
    return true;
}
}  // namespace

void WriteReportTemplate(QIODevice& Out, const TReportTemplate& t) {
    QDataStream out(&Out);
    out.setByteOrder(QDataStream::LittleEndian);
    // The mark is 57 whatever the template was read from, so an older one gains the format and
    // picture fields when written again.
    out << ReportMagic57 << static_cast<std::int32_t>(100) << t.PageWidth << t.PageHeight << t.LeftMarginPx
        << t.TopMarginPx << t.RightMarginPx << t.BottomMarginPx << t.LeftMarginMm << t.TopMarginMm << t.RightMarginMm
        << t.BottomMarginMm << static_cast<std::uint8_t>(t.StoredFlag ? 1 : 0) << t.StoredValue1 << t.StoredValue2
        << static_cast<std::int32_t>(t.Lines.size());
    for (const auto& line : t.Lines)
        out << static_cast<std::int32_t>(line->Cells.size());
    for (const auto& line : t.Lines) {
        out << line->LineIndex << line->MinHeight << line->DragHeight << line->LineTop;
        WriteRect(out, line->LineRect);
        for (const auto& cell : line->Cells)
            WriteCell(out, *cell);
    }
    out << t.PaperSize << t.Orientation << t.PaperLength << t.PaperWidth << t.TailLineStart;
}

// Once the mark is accepted, fields of t are overwritten as they are read. After False, t may be
// partly filled and must not be used as a template.
bool ReadReportTemplate(QIODevice& In, TReportTemplate& t, TReportControl* Control) {
    TTemplateReader r(In);
    std::uint16_t magic = 0;
    {
        const QByteArray bytes = r.Raw(2);
        if (!r.Ok())
            return false;
        magic = static_cast<std::uint16_t>(static_cast<quint8>(bytes[0]) | (static_cast<quint8>(bytes[1]) << 8));
    }
    if (magic != ReportMagic55 && magic != ReportMagic56 && magic != ReportMagic57)
        return false;
    r.Int();  // the zoom: always read as 100
    t.PageWidth = r.Int();
    t.PageHeight = r.Int();
    t.LeftMarginPx = r.Int();
    t.TopMarginPx = r.Int();
    t.RightMarginPx = r.Int();
    t.BottomMarginPx = r.Int();
    t.LeftMarginMm = r.Int();
    t.TopMarginMm = r.Int();
    t.RightMarginMm = r.Int();
    t.BottomMarginMm = r.Int();
    t.StoredFlag = r.Bool();
    t.StoredValue1 = r.Int();
    t.StoredValue2 = r.Int();
    const std::int32_t lineCount = r.Int();
    if (!r.Ok() || lineCount < 0 || lineCount * 4LL > r.Remaining())
        return false;
    std::vector<std::int32_t> cellCounts(static_cast<size_t>(lineCount));
    qint64 least = 0;
    for (auto& count : cellCounts) {
        count = r.Int();
        if (!r.Ok() || count < 1)
            return false;
        // Adds up the least size the announced cells can have before any is created. Two lines
        // with 2 and 3 cells need 2 * 32 + 5 * 100 = 564 bytes. A line without cells is refused, a
        // template without lines is not.
        least += LineRecordBytes + count * static_cast<qint64>(CellFixedBytes);
        if (least > r.Remaining())
            return false;
    }
    t.Lines.clear();
    // All cells must exist before the first is filled, since a reference may point forward. Lines
    // and cells are allocated singly, so pointers to them stay valid while the vectors grow.
    for (const std::int32_t count : cellCounts) {
        auto line = std::make_unique<TReportLine>();
        line->ReportControl = Control;
        for (std::int32_t i = 0; i < count; ++i) {
            auto cell = std::make_unique<TReportCell>();
            cell->SetOwnerLine(line.get());
            line->Cells.push_back(std::move(cell));
        }
        t.Lines.push_back(std::move(line));
    }
    for (const auto& line : t.Lines) {
        line->LineIndex = r.Int();
        line->MinHeight = r.Int();
        line->DragHeight = r.Int();
        line->LineTop = r.Int();
        line->LineRect = r.Rect();
        for (const auto& cell : line->Cells)
            if (!ReadCell(r, t, magic, *cell))
                return false;
    }
    t.PaperSize = r.Int();
    t.Orientation = r.Int();
    t.PaperLength = r.Int();
    t.PaperWidth = r.Int();
    t.TailLineStart = r.Int();
    // Bytes after the last field are left unread and are no error.
    return r.Ok() && LinksSound(t);
}
