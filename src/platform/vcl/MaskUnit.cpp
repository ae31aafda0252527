/*
 * Translates edit masks into Qt input masks and reads the typed characters back out. SplitMask
 * takes off the trailing fields, QtInputMaskOf rewrites the rest code by code, and SetEditMask
 * installs the result. MaskedText later walks that Qt mask beside the displayed text, so it
 * depends on the escapes QtInputMaskOf wrote.
 */
#include "MaskUnit.h"

namespace {
struct TMaskParts {
    QString Mask;
    bool SaveLiterals = true;
    QChar Blank = QLatin1Char('_');
};

TMaskParts SplitMask(const QString& editMask) {
    TMaskParts parts;
    QString mask = editMask;
    // The two trailing fields are ";<0|1>;<blank>", the last separators not escaped by "\".
    int last = mask.lastIndexOf(QLatin1Char(';'));
    // A field counts only if exactly one character follows its separator. "!9999-99-99;1;_" gives
    // the blank "_", then SaveLiterals true, and leaves "!9999-99-99".
    if (last > 0 && mask[last - 1] != QLatin1Char('\\') && last == mask.size() - 2) {
        parts.Blank = mask[last + 1];
        mask.truncate(last);
        const int second = mask.lastIndexOf(QLatin1Char(';'));
        if (second > 0 && mask[second - 1] != QLatin1Char('\\') && second == mask.size() - 2) {
            parts.SaveLiterals = mask[second + 1] != QLatin1Char('0');
            mask.truncate(second);
        }
    }
    parts.Mask = mask;
    return parts;
}

bool IsQtMaskMeta(QChar c) {
    return QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(c);
}
}  // namespace

QString QtInputMaskOf(const QString& editMask) {
    if (editMask.isEmpty())
        return QString();
    const TMaskParts parts = SplitMask(editMask);
    QString out;
    const QString& m = parts.Mask;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        switch (c.unicode()) {
            case '!': break;
            case '<':
                // "<>" ends case conversion, which Qt writes as "!"; both characters are consumed.
                if (i + 1 < m.size() && m[i + 1] == QLatin1Char('>')) {
                    out += QLatin1Char('!');
                    ++i;
                } else {
                    out += QLatin1Char('<');
                }
                break;
            case '>': out += QLatin1Char('>'); break;
            case 'L': out += QLatin1Char('A'); break;
            case 'l': out += QLatin1Char('a'); break;
            case 'A': out += QLatin1Char('N'); break;
            case 'a': out += QLatin1Char('n'); break;
            case 'C': out += QLatin1Char('X'); break;
            case 'c': out += QLatin1Char('x'); break;
            // The two languages use these digits the opposite way round: here 0 is a required
            // digit and 9 an optional one, while Qt requires a digit for 9.
            case '0': out += QLatin1Char('9'); break;
            case '9': out += QLatin1Char('0'); break;
            case '#': out += QLatin1Char('#'); break;
            case '_': out += QLatin1Char(' '); break;
            case '\\':
                if (i + 1 < m.size()) {
                    ++i;
                    // An escaped character stays a literal, but needs a backslash in the result
                    // only if Qt would read it as a code.
                    if (IsQtMaskMeta(m[i]))
                        out += QLatin1Char('\\');
                    out += m[i];
                }
                break;
            default:
                // A plain literal such as "D" is a code to Qt, so it goes out as "\D".
                if (IsQtMaskMeta(c))
                    out += QLatin1Char('\\');
                out += c;
        }
    }
    return out + QLatin1Char(';') + parts.Blank;
}

void TCustomMaskEdit::SetEditMask(const QString& mask) {
    FEditMask = mask;
    FSaveLiterals = SplitMask(mask).SaveLiterals;
    setInputMask(QtInputMaskOf(mask));
}

QString TCustomMaskEdit::MaskedText() const {
    if (!IsMasked() || FSaveLiterals)
        return text();
    // Only the characters typed into mask positions, blanks left out.
    const QString mask = inputMask().section(QLatin1Char(';'), 0, 0);
    const QString blank = inputMask().section(QLatin1Char(';'), 1);
    const QString shown = displayText();
    QString out;
    int pos = 0;
    for (int i = 0; i < mask.size() && pos < shown.size(); ++i) {
        const QChar c = mask[i];
        // Case switches take no place in the displayed text, so pos stays put.
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!'))
            continue;
        // An escaped literal is two characters in the mask but one on screen.
        if (c == QLatin1Char('\\')) {
            ++i;
            ++pos;
            continue;
        }
        // With the mask "0000-00-00;_", the display "2024-05-__" yields "202405".
        if (IsQtMaskMeta(c) && (blank.isEmpty() || shown[pos] != blank[0]))
            out += shown[pos];
        ++pos;
    }
    return out;
}

void TCustomMaskEdit::ValidateEdit() {
    // Optional positions may stay blank; a blank required one fails.
    if (IsMasked() && !hasAcceptableInput())
        throw EDBEditError(QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
}
