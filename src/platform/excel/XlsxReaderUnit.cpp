/*
 * Walks the zip package part by part and turns the first worksheet into a table of texts. The
 * package relationships lead to the workbook part, whose own relationships lead to the sheet, the
 * shared strings and the styles. Strings and styles are loaded whole before the sheet, because
 * cells refer to both by index. The sheet is then streamed, each cell's position and text being
 * worked out as its element is met. A missing required part, broken XML or an impossible reference
 * raises EExcelError, so no partly filled table is returned.
 */
#include "XlsxReaderUnit.h"

#include <QFile>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <minizip/unzip.h>

#include "ExcelCellTextUnit.h"

namespace {
// A part larger than this is refused rather than inflated (a workbook holds far less).
constexpr qint64 MaxPartBytes = qint64(512) << 20;

[[noreturn]] void Fail(const QString& what) {
    throw EExcelError(QStringLiteral("Excel文件读取错误：") + what);
}

struct TZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};

// Owns the zip handle. The handle has one current entry, which both Has and Read move although
// they are const, so Read takes a part whole before another can be looked up.
class TPackage {
public:
    explicit TPackage(const QString& fileName) : FZip(unzOpen64(QFile::encodeName(fileName).constData())) {
        if (!FZip)
            Fail(QStringLiteral("不是Excel工作簿"));
    }
    bool Has(const QString& part) const {
        // The 2 asks minizip to ignore letter case in part names.
        return unzLocateFile(FZip.get(), part.toUtf8().constData(), 2) == UNZ_OK;
    }
    // The bytes of a part; a missing or damaged part fails.
    QByteArray Read(const QString& part) const {
        void* zip = FZip.get();
        if (unzLocateFile(zip, part.toUtf8().constData(), 2) != UNZ_OK)
            Fail(QStringLiteral("缺少") + part);
        unz_file_info64 info{};
        // The declared size is checked before the part is opened, and so before reserve below asks
        // for that much memory.
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.uncompressed_size > static_cast<ZPOS64_T>(MaxPartBytes) || unzOpenCurrentFile(zip) != UNZ_OK)
            Fail(part);
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(info.uncompressed_size));
        char buffer[65536];
        int got = 0;
        while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, got);
            // The declared size may be untrue, so the bytes really inflated are limited too.
            // Leaving here with more than MaxPartBytes also fails the size comparison below, since
            // the declared size was within the limit.
            if (bytes.size() > MaxPartBytes)
                break;
        }
        // Closing is part of the check: minizip reports a checksum mismatch here, once the entry
        // has been read to its end.
        const int closed = unzCloseCurrentFile(zip);
        if (got < 0 || closed != UNZ_OK || bytes.size() != static_cast<qsizetype>(info.uncompressed_size))
            Fail(part);
        return bytes;
    }

private:
    std::unique_ptr<void, TZipCloser> FZip;
};

// A QXmlStreamReader is at its end after an error as well as after the last element, so each
// reading loop calls this when it stops, to tell a broken part from a finished one.
void CheckXml(const QXmlStreamReader& xml, const QString& part) {
    if (xml.hasError())
        Fail(part + QLatin1Char(' ') + xml.errorString());
}

// The folder of a part, with its trailing "/" ("xl/" for "xl/workbook.xml").
QString FolderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target resolved against the folder of its source part.
QString ResolveTarget(const QString& folder, const QString& target) {
    // A leading "/" means the package root, so "/xl/styles.xml" gives "xl/styles.xml", while
    // "worksheets/sheet1.xml" in folder "xl/" gives "xl/worksheets/sheet1.xml". Entry names in the
    // zip have no leading slash. A ".." above the root is dropped.
    QStringList parts = (target.startsWith(QLatin1Char('/')) ? target.mid(1) : folder + target).split(QLatin1Char('/'));
    QStringList out;
    for (const QString& p : parts) {
        if (p == QLatin1String("..")) {
            if (!out.isEmpty())
                out.removeLast();
        } else if (!p.isEmpty() && p != QLatin1String(".")) {
            out << p;
        }
    }
    return out.join(QLatin1Char('/'));
}

// The relationships of a part: id to target and type to target (the first of each type).
struct TRelations {
    std::map<QString, std::pair<QString, QString>> ById;  // target and type
    std::map<QString, QString> ByType;  // the last path step of the type ("styles")
};

// Every start element of a part in document order, with the reader positioned on it.
template <class F>
void ForEachElement(QXmlStreamReader& xml, const QString& part, F&& f) {
    // The callback may read ahead to the end of its own element, as the shared strings do; the
    // loop then goes on after it, and the elements it consumed are not reported again.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            f();
    }
    CheckXml(xml, part);
}

// The text of the <si> or <is> element the reader stands on: its <t> texts, those of every rich-text
// run in order; phonetic runs are left out.
QString StringItemText(QXmlStreamReader& xml) {
    QString text;
    // Stops at the closing tag of the item itself, because each branch consumes its child whole.
    // The caller can therefore continue its own loop from there.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("t")) {
            text += xml.readElementText();
        } else if (xml.name() == QLatin1String("r")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("t"))
                    text += xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

TRelations ReadRelations(const TPackage& package, const QString& part) {
    TRelations rels;
    const QString folder = FolderOf(part);
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty part stands for the package
    // itself and gives "_rels/.rels".
    const QString relsPart = folder + QStringLiteral("_rels/") + part.mid(folder.size()) + QStringLiteral(".rels");
    if (!package.Has(relsPart))
        return rels;
    QXmlStreamReader xml(package.Read(relsPart));
    ForEachElement(xml, relsPart, [&] {
        const auto a = xml.attributes();
        if (xml.name() != QLatin1String("Relationship") || a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            return;
        const QString target = ResolveTarget(folder, a.value(QLatin1String("Target")).toString());
        const QString type = a.value(QLatin1String("Type")).toString().section(QLatin1Char('/'), -1);
        // emplace keeps an entry that is already there, so for a repeated id or type the first one
        // in the file counts.
        rels.ById.emplace(a.value(QLatin1String("Id")).toString(), std::make_pair(target, type));
        rels.ByType.emplace(type, target);
    });
    return rels;
}

std::vector<QString> ReadSharedStrings(const TPackage& package, const QString& part) {
    std::vector<QString> strings;
    if (part.isEmpty() || !package.Has(part))
        return strings;
    QXmlStreamReader xml(package.Read(part));
    ForEachElement(xml, part, [&] {
        // Empty items are kept as well, since cells name a string by its position in this list.
        if (xml.name() == QLatin1String("si"))
            strings.push_back(StringItemText(xml));
    });
    return strings;
}

// The date kind of every cell style (index into cellXfs).
std::vector<TDateFormatKind> ReadStyleKinds(const TPackage& package, const QString& part) {
    std::vector<TDateFormatKind> kinds;
    if (part.isEmpty() || !package.Has(part))
        return kinds;
    std::map<int, QString> codes;
    // Other style lists hold <xf> elements too. Counting those would shift the positions that the
    // cells' style numbers refer to.
    bool inCellXfs = false;
    QXmlStreamReader xml(package.Read(part));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt"))
            codes[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        else if (xml.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (inCellXfs && xml.name() == QLatin1String("xf")) {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            // The lookup happens during the same pass, so it relies on the <numFmt> elements
            // standing before cellXfs. An id without a code is judged by its number alone.
            const auto code = codes.find(id);
            kinds.push_back(DateFormatKind(id, code == codes.end() ? QString() : code->second));
            xml.skipCurrentElement();
        }
    }
    CheckXml(xml, part);
    return kinds;
}

// Column and row (from 0) of a reference such as "AB12"; False when it is none.
bool ParseReference(QStringView ref, int& row, int& column) {
    qsizetype i = 0;
    int col = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        // Letters are digits of base 26 running from 1 to 26: "AB" is 1 * 26 + 2 = 28, so "AB12"
        // gives column 27 and row 11.
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        // Checked at each letter, so a long run of letters is refused before the number can
        // overflow.
        if (col > (1 << 14))
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1)
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

// Holds references, so both vectors must outlive it; ReadXlsxSheet keeps them as locals during the
// call.
struct TSheetContext {
    const std::vector<QString>& Strings;
    const std::vector<TDateFormatKind>& Styles;
    bool Date1904 = false;
};

QString CellText(const QString& type, const QString& value, const QString& inlineText, int style,
                 const TSheetContext& ctx) {
    if (type == QLatin1String("s")) {
        bool ok = false;
        const qsizetype index = value.trimmed().toLongLong(&ok);
        if (!ok || index < 0 || index >= static_cast<qsizetype>(ctx.Strings.size()))
            Fail(QStringLiteral("共享字符串编号错误"));
        return ctx.Strings[static_cast<size_t>(index)];
    }
    if (type == QLatin1String("inlineStr"))
        return inlineText;
    if (type == QLatin1String("b"))
        return value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (type == QLatin1String("str") || type == QLatin1String("e"))
        return value;
    if (type == QLatin1String("d")) {
        // "2024-01-05T00:00:00" becomes "2024-01-05", and "2024-01-05T13:30:00" becomes
        // "2024-01-05 13:30:00", the same shape as the texts of date serials.
        QString iso = value.trimmed();
        if (iso.endsWith(QLatin1String("T00:00:00")))
            iso.chop(9);
        return iso.replace(QLatin1Char('T'), QLatin1Char(' '));
    }
    if (value.isEmpty())
        return QString();
    bool ok = false;
    // Reached by cells with no type or with one not handled above. A value that does not parse as
    // a number is kept as it stands.
    const double number = value.trimmed().toDouble(&ok);
    if (!ok)
        return value;
    // A style number outside the list, including the -1 of a cell without one, counts as no date,
    // so the plain number is shown.
    const TDateFormatKind kind =
        style >= 0 && style < static_cast<int>(ctx.Styles.size()) ? ctx.Styles[static_cast<size_t>(style)]
                                                                    : TDateFormatKind::NotDate;
    return kind == TDateFormatKind::NotDate ? PlainNumberText(number) : SerialDateText(number, ctx.Date1904, kind);
}

// Reads the <c> element the reader stands on into the table.
void ReadCell(QXmlStreamReader& xml, int row, int& column, const TSheetContext& ctx, TSheetTable& table) {
    const auto a = xml.attributes();
    // A cell without a reference follows the previous one in the current row. Since column is
    // handed back to the caller, a cell at "C5" makes the next unreferenced cell land in column 3,
    // which is D.
    int refRow = row, refColumn = column + 1;
    if (a.hasAttribute(QLatin1String("r")) && !ParseReference(a.value(QLatin1String("r")), refRow, refColumn))
        Fail(QStringLiteral("单元格位置错误"));
    column = refColumn;
    const QString type = a.value(QLatin1String("t")).toString();
    const int style = a.hasAttribute(QLatin1String("s")) ? a.value(QLatin1String("s")).toInt() : -1;
    QString value, inlineText;
    bool hasValue = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("v")) {
            value = xml.readElementText();
            hasValue = true;
        } else if (xml.name() == QLatin1String("is")) {
            inlineText = StringItemText(xml);
            hasValue = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    // A cell that carries just a style or a formula has no value and leaves the table untouched,
    // so it does not widen the used range.
    if (hasValue)
        table.SetCell(refRow, refColumn, CellText(type, value, inlineText, style, ctx));
}

void ReadSheet(const TPackage& package, const QString& part, const TSheetContext& ctx, TSheetTable& table) {
    QXmlStreamReader xml(package.Read(part));
    int row = -1;
    int column = -1;
    bool inData = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("sheetData"))
            inData = false;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("sheetData")) {
            inData = true;
        } else if (inData && xml.name() == QLatin1String("row")) {
            const auto r = xml.attributes().value(QLatin1String("r"));
            bool ok = false;
            const int n = r.toInt(&ok);
            // A row without a usable number follows the one before: after row 5 (index 4) it gets
            // index 5. The column goes back to -1 so that a first cell without a reference lands
            // in column 0.
            row = ok && n >= 1 ? n - 1 : row + 1;
            column = -1;
        } else if (inData && xml.name() == QLatin1String("c")) {
            ReadCell(xml, std::max(row, 0), column, ctx, table);
        }
    }
    CheckXml(xml, part);
}

}  // namespace

TSheetTable ReadXlsxSheet(const QString& FileName) {
    TPackage package(FileName);
    // The workbook part named by the package's relationships, else the usual place.
    const TRelations root = ReadRelations(package, QString());
    const auto named = root.ByType.find(QStringLiteral("officeDocument"));
    const QString workbook = named != root.ByType.end() ? named->second : QStringLiteral("xl/workbook.xml");
    if (!package.Has(workbook))
        Fail(QStringLiteral("不是Excel工作簿"));

    QStringList sheetIds;
    bool date1904 = false;
    {
        QXmlStreamReader xml(package.Read(workbook));
        ForEachElement(xml, workbook, [&] {
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("workbookPr")) {
                const auto v = a.value(QLatin1String("date1904"));
                date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                // The relationship id is written with a namespace prefix, usually "r:id".
                // Comparing the local name finds it whatever the prefix, and "sheetId" does not
                // match.
                for (const auto& attr : a)
                    if (attr.name() == QLatin1String("id"))
                        sheetIds << attr.value().toString();
            }
        });
    }
    const TRelations rels = ReadRelations(package, workbook);
    // The first sheet in workbook order that is a worksheet (chart sheets hold no cells).
    QString sheetPart;
    for (const QString& id : sheetIds) {
        const auto it = rels.ById.find(id);
        // Ids with no known relationship are passed over like other sheet types, so the search
        // goes on to the next sheet.
        if (it != rels.ById.end() && it->second.second == QLatin1String("worksheet")) {
            sheetPart = it->second.first;
            break;
        }
    }
    if (sheetPart.isEmpty())
        Fail(QStringLiteral("没有工作表"));
    // A part type the workbook does not name gives an empty path, for which both readers below
    // return an empty list. A workbook without shared strings or styles is thus still read.
    const auto find = [&](const char* type) {
        const auto it = rels.ByType.find(QString::fromLatin1(type));
        return it == rels.ByType.end() ? QString() : it->second;
    };
    const std::vector<QString> strings = ReadSharedStrings(package, find("sharedStrings"));
    const std::vector<TDateFormatKind> styles = ReadStyleKinds(package, find("styles"));
    TSheetTable table;
    ReadSheet(package, sheetPart, {strings, styles, date1904}, table);
    return table;
}
