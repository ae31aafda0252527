/*
 * Walks the length-prefixed records of a BIFF stream and turns one worksheet's cell records into a
 * table of texts. For a workbook, ReadGlobals first fills a TBook and finds the first worksheet;
 * ReadSheetRecords then starts there and hands each record to a TSheetReader, which looks up
 * strings and formats in that TBook. A bare stream skips the first step and uses a default TBook.
 * Records point into the caller's bytes, which must stay unchanged meanwhile. Damage raises an
 * EExcelError; no partial table is returned.
 */
#include "BiffReaderUnit.h"

#include <QtEndian>
#include <cstring>
#include <map>
#include <vector>

#include "ExcelCellTextUnit.h"
#include "GbkTextUnit.h"

namespace {
constexpr quint16 BofTypes[] = {0x0809, 0x0409, 0x0209, 0x0009};
constexpr quint16 EofType = 0x000A, LabelType = 0x0204, NumberType = 0x0203, RkType = 0x027E, BlankType = 0x0201,
                  MulRkType = 0x00BD, LabelSstType = 0x00FD, RStringType = 0x00D6, FormulaType = 0x0006,
                  StringType = 0x0207, BoolErrType = 0x0205, SstType = 0x00FC, ContinueType = 0x003C,
                  BoundSheetType = 0x0085, XfType = 0x00E0, FormatType = 0x041E, DateModeType = 0x0022,
                  CodePageType = 0x0042, FilePassType = 0x002F, SharedFormulaType = 0x04BC, ArrayType = 0x0221;
// No record of a workbook stream holds more (the program's own bare stream writes longer texts).
constexpr quint16 MaxBookRecordBytes = 8224;
constexpr quint16 Biff8Version = 0x0600;
constexpr quint16 GbkCodePage = 936;

[[noreturn]] void Fail(const QString& what) {
    throw EExcelError(QStringLiteral("Excel文件读取错误：") + what);
}

// Works at any alignment and host byte order, but checks nothing: the caller must know that the
// bytes exist.
quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 U32(const char* p) { return qFromLittleEndian<quint32>(p); }

// Bit 0 asks for a division by 100; bit 1 marks a 30-bit integer, otherwise the upper 30 bits are
// the top of a double. 4939 is 1234 * 4 + 3, so it gives 1234 / 100 = 12.34.
double RkValue(quint32 rk) {
    double value = 0;
    if (rk & 2) {
        // The cast to signed comes before the shift to keep the sign: 0xFFFFFFFA is -6, and -6 >>
        // 2 gives -2.
        value = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        const quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) ? value / 100 : value;
}

bool IsBof(quint16 type) {
    for (const quint16 bof : BofTypes)
        if (type == bof)
            return true;
    return false;
}

struct TRecord {
    quint16 Type = 0;
    const char* Data = nullptr;
    quint16 Length = 0;
};

// The records of a stream from a position on; a record running past the bytes or longer than
// maxLength is a damaged stream.
class TRecords {
public:
    TRecords(const QByteArray& bytes, qsizetype pos, quint16 maxLength)
        : FBytes(bytes), FPos(pos), FMaxLength(maxLength) {}
    bool Next(TRecord& r) {
        // Fewer than four bytes left count as the end, not as damage; callers still waiting for an
        // EOF record raise the error. A sheet offset beyond the bytes ends here too.
        if (FPos < 0 || FPos + 4 > FBytes.size())
            return false;
        r.Type = U16(FBytes.constData() + FPos);
        r.Length = U16(FBytes.constData() + FPos + 2);
        // Checked before Data is set, so a body handed out lies wholly inside the bytes.
        if (r.Length > FMaxLength || FPos + 4 + r.Length > FBytes.size())
            Fail(QStringLiteral("记录长度错误"));
        r.Data = FBytes.constData() + FPos + 4;
        FPos += 4 + r.Length;
        return true;
    }
    // The type of the next record, without moving past it; 0 at the end.
    quint16 PeekType() const {
        return FPos >= 0 && FPos + 4 <= FBytes.size() ? U16(FBytes.constData() + FPos) : quint16(0);
    }

private:
    const QByteArray& FBytes;
    qsizetype FPos;
    quint16 FMaxLength;
};

// Record bodies read as one run of bytes: a text whose characters go on in the next body starts it
// with a new flags byte, as a CONTINUE record carries them.
class TBodies {
public:
    explicit TBodies(const TRecord& r) { Add(r); }
    void Add(const TRecord& r) { FParts.push_back({r.Data, r.Length}); }
    quint8 Byte() {
        char c = 0;
        Raw(&c, 1);
        return static_cast<quint8>(c);
    }
    quint16 Word() {
        char b[2];
        Raw(b, 2);
        return U16(b);
    }
    quint32 Long() {
        char b[4];
        Raw(b, 4);
        return U32(b);
    }
    // Crosses into later bodies without reading a flags byte, so it suits formatting runs and
    // extended data but not characters.
    void Skip(quint64 n) {
        while (n > 0) {
            const quint64 step = std::min<quint64>(n, Left());
            if (step == 0 && !NextPart())
                Fail(QStringLiteral("文字记录错误"));
            FAt += static_cast<int>(step);
            n -= step;
        }
    }
    // Count characters, one byte (Latin-1) or two (UTF-16) each as Wide says, and as the flags byte
    // of each later body says there.
    QString Chars(int count, bool wide) {
        QString text;
        // The count is only what the record claims, so the room taken in advance is capped.
        text.reserve(std::min(count, 8224));
        while (count > 0) {
            if (Left() == 0) {
                // The new body's flags may change the width in mid-text: of 10 characters, 4 may
                // stand here as 8 bytes and 6 in the next body as 6 bytes. The loop starts over
                // because that body may hold nothing after its flags.
                if (!NextPart())
                    Fail(QStringLiteral("文字记录错误"));
                wide = (Byte() & 1) != 0;
                continue;
            }
            const int size = wide ? 2 : 1;
            const int n = std::min(count, Left() / size);
            // One byte is left for a two-byte character. Characters are not split between bodies,
            // so this is damage.
            if (n == 0)
                Fail(QStringLiteral("文字记录错误"));
            const char* p = FParts[FPart].first + FAt;
            for (int i = 0; i < n; ++i)
                text.append(wide ? QChar(U16(p + 2 * i)) : QChar(static_cast<uchar>(p[i])));
            FAt += n * size;
            count -= n;
        }
        return text;
    }
    // A BIFF8 text: its character count in one or two bytes, flags, runs and extended data passed over.
    QString UnicodeText(bool shortCount = false) {
        const int count = shortCount ? Byte() : Word();
        const quint8 flags = Byte();
        const quint16 runs = (flags & 8) ? Word() : 0;
        const quint32 extended = (flags & 4) ? Long() : 0;
        QString text = Chars(count, (flags & 1) != 0);
        // Runs take four bytes each: 2 runs and 10 extended bytes make 18 to pass. Otherwise the
        // next shared string would be read from the middle of them.
        Skip(quint64(runs) * 4 + extended);
        return text;
    }
    // A text of 8-bit characters after a two-byte length, in GBK or Latin-1.
    QString ByteText(bool gbk) {
        const quint16 n = Word();
        if (n > Left())
            Fail(QStringLiteral("文字记录错误"));
        const QByteArray bytes(FParts[FPart].first + FAt, n);
        FAt += n;
        QString text;
        if (!gbk)
            return QString::fromLatin1(bytes);
        if (!FromGbk(bytes, text))
            Fail(QStringLiteral("文字记录错误"));
        return text;
    }

private:
    int Left() const { return FPart < FParts.size() ? FParts[FPart].second - FAt : 0; }
    bool NextPart() {
        if (FPart + 1 >= FParts.size())
            return false;
        ++FPart;
        FAt = 0;
        return true;
    }
    // Goes byte by byte so that a number may begin in one body and end in the next; the inner loop
    // passes over empty bodies.
    void Raw(char* out, int n) {
        for (int i = 0; i < n; ++i) {
            while (Left() == 0)
                if (!NextPart())
                    Fail(QStringLiteral("文字记录错误"));
            out[i] = FParts[FPart].first[FAt++];
        }
    }

    std::vector<std::pair<const char*, int>> FParts;
    size_t FPart = 0;
    int FAt = 0;
};

// What a workbook's globals tell the cells of its sheets.
struct TBook {
    bool Biff8 = false;
    // 8-bit texts: GBK (the bare stream; code page 936), otherwise Latin-1.
    bool Gbk = true;
    bool Date1904 = false;
    // The default is the largest value the length field can hold, so a bare stream is limited by
    // its bytes alone.
    quint16 MaxRecordLength = 0xFFFF;
    std::vector<QString> Strings;
    // One number format id per entry, in the order of the XF records: a cell's style number is an
    // index into it.
    std::vector<quint16> CellFormats;
    std::map<quint16, QString> FormatCodes;
};

// The cell records of one worksheet, up to its EOF, into a table.
class TSheetReader {
public:
    TSheetReader(const TBook& book, TSheetTable& table) : FBook(book), FTable(table) {}
    // False when the record is the sheet's EOF.
    bool Take(const TRecord& r) {
        switch (r.Type) {
            case EofType: return false;
            case LabelType:
            case RStringType: Label(r); break;
            case LabelSstType: {
                const auto [row, column] = Position(r, 10);
                const quint32 index = U32(r.Data + 6);
                if (index >= FBook.Strings.size())
                    Fail(QStringLiteral("文字记录错误"));
                FTable.SetCell(row, column, FBook.Strings[index]);
                break;
            }
            case NumberType: {
                const auto [row, column] = Position(r, 14);
                Number(row, column, U16(r.Data + 4), qFromLittleEndian<double>(r.Data + 6));
                break;
            }
            case RkType: {
                const auto [row, column] = Position(r, 10);
                Number(row, column, U16(r.Data + 4), RkValue(U32(r.Data + 6)));
                break;
            }
            case MulRkType: {
                const auto [row, first] = Position(r, 6);
                // Six-byte cells, each a style and an RK number, follow the first column; the last
                // two bytes, the last column, are left out. A length of 18 gives two cells: 10 and
                // 16 are within 16, 22 is not.
                for (int i = 0; 4 + 6 * (i + 1) <= r.Length - 2; ++i) {
                    const char* cell = r.Data + 4 + 6 * i;
                    Number(row, first + i, U16(cell), RkValue(U32(cell + 2)));
                }
                break;
            }
            case FormulaType: Formula(r); break;
            case StringType:
                if (FTextPending) {
                    TBodies body(r);
                    FTable.SetCell(FPendingText.first, FPendingText.second, Text(body));
                }
                break;
            case BoolErrType: {
                const auto [row, column] = Position(r, 8);
                // Byte 7 tells an error value from a boolean; an error sets no cell.
                if (r.Data[7] == 0)
                    FTable.SetCell(row, column, r.Data[6] ? QStringLiteral("1") : QStringLiteral("0"));
                break;
            }
            case BlankType: {
                const auto [row, column] = Position(r, 6);
                FTable.SetCell(row, column, QString());
                break;
            }
            default: break;
        }
        // These records may stand between a text formula and its STRING record, so they leave the
        // wait as it is. Others end it, the STRING record included, so a later stray one cannot
        // overwrite the cell.
        if (r.Type != FormulaType && r.Type != ContinueType && r.Type != SharedFormulaType && r.Type != ArrayType)
            FTextPending = false;
        return true;
    }

private:
    // Row and column of a cell record that must hold at least need bytes.
    static std::pair<int, int> Position(const TRecord& r, quint16 need) {
        if (r.Length < need)
            Fail(QStringLiteral("记录长度错误"));
        return {U16(r.Data), U16(r.Data + 2)};
    }
    QString Text(TBodies& body) const { return FBook.Biff8 ? body.UnicodeText() : body.ByteText(FBook.Gbk); }
    void Label(const TRecord& r) {
        const auto [row, column] = Position(r, 8);
        TBodies body(r);
        body.Skip(6);
        FTable.SetCell(row, column, Text(body));
    }
    void Formula(const TRecord& r) {
        const auto [row, column] = Position(r, 20);
        const char* result = r.Data + 6;
        FTextPending = false;
        // The last two of the eight result bytes are 0xFFFF when the result is not a number. Byte
        // 0 then names its kind, and byte 2 holds the value of a boolean; kinds other than text
        // and boolean set no cell.
        if (U16(result + 6) != 0xFFFF) {
            Number(row, column, U16(r.Data + 4), qFromLittleEndian<double>(result));
            return;
        }
        switch (result[0]) {
            case 0:  // the text follows in a STRING record
                FPendingText = {row, column};
                FTextPending = true;
                break;
            case 1: FTable.SetCell(row, column, result[2] ? QStringLiteral("1") : QStringLiteral("0")); break;
            default: break;
        }
    }
    void Number(int row, int column, quint16 style, double value) {
        TDateFormatKind kind = TDateFormatKind::NotDate;
        // Goes from style to format id to format code. If CellFormats[21] is 14, the value 45292
        // in style 21 comes out as 2024-01-01 in the 1900 system. A style without an entry, as in
        // a bare stream, leaves a plain number.
        if (style < FBook.CellFormats.size()) {
            const quint16 format = FBook.CellFormats[style];
            const auto code = FBook.FormatCodes.find(format);
            kind = DateFormatKind(format, code == FBook.FormatCodes.end() ? QString() : code->second);
        }
        FTable.SetCell(row, column,
                       kind == TDateFormatKind::NotDate ? PlainNumberText(value)
                                                        : SerialDateText(value, FBook.Date1904, kind));
    }

    const TBook& FBook;
    TSheetTable& FTable;
    // The cell of a text formula while its STRING record is due.
    bool FTextPending = false;
    std::pair<int, int> FPendingText{0, 0};
};

// The shared strings of an SST record and the CONTINUE records after it.
void ReadStrings(const TRecord& sst, TRecords& records, TBook& book) {
    TBodies body(sst);
    TRecord more;
    // Looks before it reads, so that the first record after the last CONTINUE is left for
    // ReadGlobals.
    while (records.PeekType() == ContinueType && records.Next(more))
        body.Add(more);
    body.Skip(4);
    const quint32 count = body.Long();
    // A damaged count could claim billions of strings, so the reserve is capped; reading fails
    // once the bytes run out.
    book.Strings.reserve(std::min<quint32>(count, 65536));
    for (quint32 i = 0; i < count; ++i)
        book.Strings.push_back(body.UnicodeText());
}

// The globals up to their EOF; gives the position of the first worksheet's BOF.
qsizetype ReadGlobals(const QByteArray& stream, TBook& book) {
    TRecords records(stream, 0, book.MaxRecordLength);
    TRecord r;
    if (!records.Next(r) || r.Type != 0x0809 || r.Length < 4)
        Fail(QStringLiteral("不是Excel工作簿"));
    book.Biff8 = U16(r.Data) == Biff8Version;
    // A workbook starts as Latin-1, not with the GBK default of bare streams; a code page record
    // may change it.
    book.Gbk = false;
    qsizetype sheet = -1;
    while (records.Next(r)) {
        switch (r.Type) {
            case EofType: {
                // The position is returned only at the EOF record, because styles, formats and
                // strings may come after the sheet list and the cells need them.
                if (sheet < 0)
                    Fail(QStringLiteral("没有工作表"));
                return sheet;
            }
            case FilePassType: Fail(QStringLiteral("文件已加密"));
            case CodePageType:
                if (r.Length >= 2)
                    book.Gbk = U16(r.Data) == GbkCodePage;
                break;
            case DateModeType:
                if (r.Length >= 2)
                    book.Date1904 = U16(r.Data) == 1;
                break;
            case XfType:
                if (r.Length >= 4)
                    book.CellFormats.push_back(U16(r.Data + 2));
                break;
            case FormatType: {
                if (r.Length < 2)
                    Fail(QStringLiteral("记录长度错误"));
                TBodies body(r);
                const quint16 id = body.Word();
                if (book.Biff8) {
                    book.FormatCodes[id] = body.UnicodeText();
                } else {
                    // Before BIFF8 a format code has a one-byte count and one byte per character,
                    // read as Latin-1 whatever the code page.
                    const quint8 n = body.Byte();
                    QString code;
                    for (int i = 0; i < n; ++i)
                        code.append(QChar(body.Byte()));
                    book.FormatCodes[id] = code;
                }
                break;
            }
            case SstType: ReadStrings(r, records, book); break;
            case BoundSheetType:
                if (r.Length < 6)
                    Fail(QStringLiteral("记录长度错误"));
                // Byte 5 is 0 for a worksheet; other kinds of sheet are passed over. The first
                // match stays, hidden or not, and its first four bytes give the position of its
                // BOF.
                if (sheet < 0 && static_cast<quint8>(r.Data[5]) == 0)
                    sheet = U32(r.Data);
                break;
            default: break;
        }
    }
    Fail(QStringLiteral("文件不完整"));
}

TSheetTable ReadSheetRecords(const QByteArray& bytes, qsizetype pos, const TBook& book) {
    TRecords records(bytes, pos, book.MaxRecordLength);
    TRecord r;
    if (!records.Next(r) || !IsBof(r.Type))
        Fail(QStringLiteral("不是Excel工作表"));
    TSheetTable table;
    TSheetReader reader(book, table);
    // Only an EOF record completes the table; if the records just stop, the cells read so far are
    // dropped with the error.
    while (records.Next(r))
        if (!reader.Take(r))
            return table;
    Fail(QStringLiteral("文件不完整"));
}
}  // namespace

bool IsBareBiffStream(const QByteArray& Bytes) { return Bytes.size() >= 4 && IsBof(U16(Bytes.constData())); }

TSheetTable ReadBiffStream(const QByteArray& Bytes) { return ReadSheetRecords(Bytes, 0, TBook{}); }

TSheetTable ReadBiffWorkbook(const QByteArray& Stream) {
    TBook book;
    // Must be set before ReadGlobals, which passes it to its TRecords.
    book.MaxRecordLength = MaxBookRecordBytes;
    const qsizetype sheet = ReadGlobals(Stream, book);
    return ReadSheetRecords(Stream, sheet, book);
}
