#include "ListColumnWidthsUnit.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "ReportCellUnit.h"

namespace {

// Digits a one-line column holds when its layout row gives no display width; a code or phone holds
// at least what the system writes (a bill number: the year and a counter of seven; a phone number
// with its area code), whatever the display width.
constexpr int CodeDigits = 11, NumberDigits = 8, PhoneDigits = 13, AmountDigits = 10;
constexpr int DateCharacters = 10;

bool EndsWithAny(const QString& Name, std::initializer_list<const char*> Ends) {
    return std::any_of(Ends.begin(), Ends.end(), [&Name](const char* e) { return Name.endsWith(QLatin1String(e)); });
}

TLogFont FontOfSize(int Size) {
    TLogFont font = DefaultLogFont();
    font.lfHeight = -Size;
    font.lfWeight = 0;
    return font;
}

// Whether a cell Width wide keeps Text on one line, as the cell itself measures it.
bool KeepsOneLine(TReportCell& Cell, int Width, int OneLineHeight) {
    Cell.SetCellWidth(Width);
    return Cell.RequiredHeight <= OneLineHeight;
}

// Text's advance without hinting, as a high-resolution device lays it out.
qreal UnhintedAdvance(const QString& Text, const QFont& Font) {
    constexpr int scale = 16;
    QFont large = Font;
    large.setPixelSize(Font.pixelSize() * scale);
    return QFontMetricsF(large).horizontalAdvance(Text) / scale;
}

// Needs plus Spare: the free columns (Free) widened from the narrowest up towards one width, or,
// with none free, every column in proportion to its need, the last taking what rounding leaves.
std::vector<int> Shared(const std::vector<int>& Needs, const std::vector<bool>& Free, int Spare) {
    std::vector<int> widths = Needs;
    std::vector<size_t> free;
    for (size_t i = 0; i < Needs.size(); ++i)
        if (Free[i])
            free.push_back(i);
    if (free.empty()) {
        long long total = 0, sum = 0;
        for (int n : Needs)
            total += n;
        int given = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            sum += Needs[i];
            const int share = static_cast<int>(Spare * sum / std::max(1LL, total)) - given;
            widths[i] += share;
            given += share;
        }
        widths.back() += Spare - given;
        return widths;
    }
    std::sort(free.begin(), free.end(), [&Needs](size_t a, size_t b) { return Needs[a] < Needs[b]; });
    long long room = Spare;
    for (size_t i : free)
        room += Needs[i];
    // The level the narrowest j columns are raised to, the others keeping their needs.
    size_t j = free.size();
    long long above = 0;
    long long level = room / static_cast<long long>(j);
    while (j > 1 && level < Needs[free[j - 1]]) {
        above += Needs[free[j - 1]];
        --j;
        level = (room - above) / static_cast<long long>(j);
    }
    int left = static_cast<int>(room - above - level * static_cast<long long>(j));
    for (size_t k = 0; k < j; ++k) {
        widths[free[k]] = static_cast<int>(level) + (left > 0 ? 1 : 0);
        --left;
    }
    return widths;
}

}  // namespace

TColumnValue ColumnValueKind(const TListColumn& Column) {
    const QString& name = Column.FieldName;
    if (Column.DataType == QLatin1String("D") || name.endsWith(QLatin1String("_DATE")) ||
        name.contains(QLatin1String("_DATE_")))
        return TColumnValue::Date;
    if (Column.Money)
        return TColumnValue::Amount;
    if (name.contains(QLatin1String("PHONE")))
        return TColumnValue::Phone;
    if (Column.DataType == QLatin1String("N") || name.contains(QLatin1String("_NUMBER")))
        return TColumnValue::Number;
    if (EndsWithAny(name, {"_ID", "_NO", "_CODE"}))
        return TColumnValue::Code;
    return TColumnValue::Text;
}

QString ColumnValueSample(const TListColumn& Column) {
    const int shown = Column.DisplayWidth;
    int digits = 0;
    switch (ColumnValueKind(Column)) {
    case TColumnValue::Text:
        return {};
    case TColumnValue::Date:
        return QString(DateCharacters, QLatin1Char('0'));
    case TColumnValue::Code:
        digits = std::max(shown, CodeDigits);
        break;
    case TColumnValue::Phone:
        digits = std::max(shown, PhoneDigits);
        break;
    case TColumnValue::Number:
        digits = shown > 0 ? shown : NumberDigits;
        break;
    case TColumnValue::Amount:
        digits = shown > 0 ? shown : AmountDigits;
        break;
    }
    return QString(digits, QLatin1Char('0'));
}

int OneLineCellWidth(const QString& Text, const TLogFont& Font, int TextMargin) {
    TReportCell cell;
    cell.TextMargin = TextMargin;
    cell.SetLogFont(Font);
    const int chrome = 2 * TextMargin + 2;
    const int unhinted = static_cast<int>(std::ceil(UnhintedAdvance(Text, LogFontToQFont(Font)))) + chrome;
    cell.SetCellText(QStringLiteral("汉"));
    cell.SetCellWidth(std::max(unhinted, chrome + 2 * std::abs(Font.lfHeight)));
    const int oneLine = cell.RequiredHeight;
    cell.SetCellText(Text);
    // From the unhinted width up to the first the cell itself keeps the text on one line in.
    int width = unhinted;
    while (!KeepsOneLine(cell, width, oneLine) && width < 8 * unhinted)
        ++width;
    // Spare for a device whose metrics round otherwise: a fiftieth of the text's room and a unit.
    return width + (width - chrome) / 50 + 1;
}

TListColumnLayout LayOutListColumns(const std::vector<TListColumn>& Columns, int Width, int TextMargin,
                                    int Largest, int Smallest, bool OneLineValues) {
    if (Columns.empty())
        return {Largest, {}};
    std::vector<QString> samples;
    std::vector<bool> free;
    for (const TListColumn& c : Columns) {
        samples.push_back(OneLineValues ? ColumnValueSample(c) : QString());
        free.push_back(samples.back().isEmpty());
    }
    // What each column needs in each font size, measured once.
    std::vector<std::vector<int>> needs;
    for (int size = Largest; size >= Smallest; --size) {
        const TLogFont font = FontOfSize(size);
        std::vector<int> row;
        for (size_t i = 0; i < Columns.size(); ++i) {
            int need = OneLineCellWidth(Columns[i].Caption.isEmpty() ? QStringLiteral("汉") : Columns[i].Caption,
                                        font, TextMargin);
            if (!samples[i].isEmpty())
                need = std::max(need, OneLineCellWidth(samples[i], font, TextMargin));
            row.push_back(need);
        }
        needs.push_back(std::move(row));
    }
    for (size_t count = Columns.size(); count >= 1; --count) {
        for (int size = Largest; size >= Smallest; --size) {
            const std::vector<int> need(needs[static_cast<size_t>(Largest - size)].begin(),
                                        needs[static_cast<size_t>(Largest - size)].begin() + static_cast<long>(count));
            int sum = 0;
            for (int n : need)
                sum += n;
            if (sum > Width)
                continue;
            return {size, Shared(need, std::vector<bool>(free.begin(), free.begin() + static_cast<long>(count)),
                                 Width - sum)};
        }
    }
    return {Smallest, {Width}};
}
