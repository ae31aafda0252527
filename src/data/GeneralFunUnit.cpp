/*
 * Checks date texts, cuts and pads strings, breaks text at GBK byte positions and runs shell and
 * folder operations. The functions keep no state between calls and answer through a bool, a return
 * value or a reference parameter. CheckDateText adds length and a warning to TryParseDateText,
 * while both byte-counting functions work on the cells made by ToCells. ClearWorkTables measures
 * the folder it is given against WorkTablesDirectory before it deletes anything.
 */
#include "GeneralFunUnit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "AppPathsUnit.h"
#include "KVFunUnit.h"
#include "ShellApiUnit.h"

// The pattern checks the shape and QDate the calendar, so "2009-2-30" matches but still fails.
// Date is written on success alone. A short year is taken literally: "99-1-2" is the year 99.
bool TryParseDateText(const QString& Text, QDate& Date) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(Text.trimmed());
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid())
        return false;
    Date = d;
    return true;
}

bool CheckDateText(const QString& DateText, const QString& Caption) {
    if (DateText.isEmpty())
        return false;
    QDate date;
    // Ten characters leave just the padded form; "2009-3-5" parses but has eight.
    if (!TryParseDateText(DateText, date) || DateText.trimmed().size() != 10) {
        ShowWarning(QStringLiteral("错误的") + Caption + QStringLiteral(",正确的") + Caption +
                    QStringLiteral("格式是:“2000-09-18” "));
        return false;
    }
    return true;
}

// Item is cleared before Text is read, so the two must be different strings.
void GetDelimitedItem(const QString& Text, const QString& Delimiter, int Index, QString& Item) {
    Item.clear();
    // An empty delimiter matches without shortening the text, so with Index -1 the loop below
    // would not end.
    if (Delimiter.isEmpty()) {
        if (Index == -1)
            Item = Text;
        return;
    }
    // With "a;b;c" and ";", Index 1 gives "b", Index 2 and -1 give "c". The count is raised before
    // it is compared, so Index 0 finds nothing.
    QString rest = Text;
    int count = 0;
    for (;;) {
        const int p = rest.indexOf(Delimiter);
        if (p < 0) {
            if (Index == -1)
                Item = rest;
            return;
        }
        rest = rest.mid(p + Delimiter.size());
        if (++count == Index) {
            const int next = rest.indexOf(Delimiter);
            Item = next < 0 ? rest : rest.left(next);
            return;
        }
    }
}

void PadZeros(const QString& Text, int Width, QString& Result) {
    // "42" at Width 5 gives "00042"; "12345" at Width 3 loses its front and gives "345". right()
    // would return the whole text for a negative width.
    Result = Width <= 0 ? QString() : (QStringLiteral("000000000") + Text).right(Width);
}

namespace {
// One entry per GBK byte: the character on its first byte, an empty text on a second byte.
struct ByteCells {
    std::vector<QString> text;
    std::vector<bool> lead;  // first byte of a double-byte character
};

// Both lists grow in step, one entry per byte: "a中b" gives "a", "中", "", "b", with lead set at
// index 1 alone.
ByteCells ToCells(const QString& s) {
    ByteCells cells;
    for (int i = 0; i < s.size(); ++i) {
        QString ch(s[i]);
        // A surrogate pair stays together in one cell, so no break can split it.
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ch += s[++i];
        if (ch.size() == 1 && ch[0].unicode() < 0x80) {
            cells.text.push_back(ch);
            cells.lead.push_back(false);
        } else {
            cells.text.push_back(ch);
            cells.lead.push_back(true);
            cells.text.emplace_back();
            cells.lead.push_back(false);
        }
    }
    return cells;
}
}  // namespace

bool EndsInsideDoubleByte(const QString& Text, int Count) {
    const ByteCells cells = ToCells(Text);
    return Count >= 1 && Count <= static_cast<int>(cells.lead.size()) && cells.lead[Count - 1];
}

// Walks the growing text once: out holds the text up to the position looked at, the rest still
// comes from Text's cells. With Width 1 a break right behind the previous one is left out: the
// two characters of each break would otherwise fill every further position and the walk never
// end. Wider breaks always leave room for text, so their empty lines stay as they were.
void InsertLineBreaks(const QString& Text, int Width, QString& Result) {
    // Width -1 would make the period 0 and the modulo below a division by zero.
    if (Width <= 0) {
        Result = Text;
        return;
    }
    const ByteCells in = ToCells(Text);
    const qint64 period = static_cast<qint64>(Width) + 1;
    // These pointers refer to the cells of in and to cr and lf, which must stay unchanged until
    // Result is built.
    std::vector<const QString*> out;
    std::vector<bool> lead;
    out.reserve(in.text.size() + in.text.size() / static_cast<size_t>(std::max<qint64>(period - 2, 1)) * 2 + 2);
    const QString cr = QStringLiteral("\r"), lf = QStringLiteral("\n");
    size_t next = 0;        // next cell of Text
    size_t afterBreak = 0;  // index in out just behind the last break inserted
    // Breaks count as positions too: Width 4 turns "abcdefghi" into lines "abcde", "fgh" and "i".
    for (size_t i = 1; i <= out.size() + (in.text.size() - next); ++i) {
        while (out.size() < i) {
            out.push_back(&in.text[next]);
            lead.push_back(in.lead[next]);
            ++next;
        }
        if (static_cast<qint64>(i) % period != 0)
            continue;
        const size_t before = lead[i - 1] ? i - 1 : i;  // zero-based insertion index
        if (Width == 1 && before <= afterBreak)
            continue;
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(before), {&cr, &lf});
        lead.insert(lead.begin() + static_cast<std::ptrdiff_t>(before), {false, false});
        afterBreak = before + 2;
    }
    Result.clear();
    Result.reserve(static_cast<qsizetype>(out.size()));
    for (const QString* c : out)
        Result += *c;
}

bool IsDirectory(const QString& Path) {
    return !Path.isEmpty() && QFileInfo(QString(Path).replace(QLatin1Char('\\'), QLatin1Char('/'))).isDir();
}

void GetTempDir(QString& Path) {
    Path = GetTempPath();
}

void GetFilePath(const QString& FileName, QString& Path) {
    Path.clear();
    // The later separator wins, so "a\b/c.txt" gives "a\b/".
    const int last = qMax(FileName.lastIndexOf(QLatin1Char('/')), FileName.lastIndexOf(QLatin1Char('\\')));
    if (last < 0 || last == FileName.size() - 1)
        return;
    Path = FileName.left(last + 1);
}

bool ShellCopy(const QString& Source, const QString& Dest) {
    TSHFileOpStruct op;
    op.wFunc = FO_COPY;
    op.pFrom = QStringList{Source};
    op.pTo = Dest;
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;
    return SHFileOperation(op) == 0;
}

bool ShellDelete(const QString& Path) {
    TSHFileOpStruct op;
    op.wFunc = FO_DELETE;
    op.pFrom = QStringList{Path};
    op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT;
    return SHFileOperation(op) == 0;
}

QString WorkTablesDirectory() {
    // The path is returned even if the folder cannot be created.
    const QString path = AppPaths::ProgramHomeDirectory() + QStringLiteral("/WorkTables");
    QDir().mkpath(path);
    return path;
}

void ClearWorkTables(const QString& Folder) {
    // Canonical paths make different spellings of one folder equal. A missing folder gives an
    // empty path, which must not count as a match.
    const QString own = QFileInfo(WorkTablesDirectory()).canonicalFilePath();
    const QFileInfo target(QString(Folder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (Folder.isEmpty() || own.isEmpty() || target.canonicalFilePath() != own)
        return;
    const QDir dir(own);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString suffix = QStringLiteral(".") + f.suffix().toUpper();
        if ((suffix != QStringLiteral(".DB") && suffix != QStringLiteral(".MB")) ||
            f.fileName().toUpper() == QStringLiteral("SYS_BACK_TABLE.DB"))
            continue;
        // A file that cannot be removed stays, and the loop goes on.
        QFile::remove(f.absoluteFilePath());
    }
}
