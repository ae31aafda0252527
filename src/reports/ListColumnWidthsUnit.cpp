#include "ListColumnWidthsUnit.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "ReportCellUnit.h"

namespace {

// Digits a one-line column holds when its layout row gives no display width; a code holds at least
// what its numbering writes (CodeDigits where none is known) and a phone a number with its area
// code, whatever the display width, and a code on a short sheet no more.
constexpr int CodeDigits = 11, PhoneDigits = 13, AmountDigits = 10;
constexpr int DateCharacters = 10;

int WrittenCodeDigits(const TListColumn& Column) {
    return Column.NumberLength > 0 ? Column.NumberLength : CodeDigits;
}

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

// Needs plus Spare, every column widened in proportion to its need, the last taking what rounding
// leaves.
std::vector<int> Proportional(std::vector<int> Needs, int Spare) {
    long long total = 0, sum = 0;
    for (int n : Needs)
        total += n;
    int given = 0;
    for (int& width : Needs) {
        sum += width;
        const int share = static_cast<int>(Spare * sum / std::max(1LL, total)) - given;
        width += share;
        given += share;
    }
    Needs.back() += Spare - given;
    return Needs;
}

// Needs plus Spare given to the free columns (Free), the narrowest raised first towards one width.
std::vector<int> Levelled(std::vector<int> Needs, const std::vector<bool>& Free, int Spare) {
    std::vector<size_t> free;
    long long room = Spare;
    for (size_t i = 0; i < Needs.size(); ++i)
        if (Free[i]) {
            free.push_back(i);
            room += Needs[i];
        }
    std::sort(free.begin(), free.end(), [&Needs](size_t a, size_t b) { return Needs[a] < Needs[b]; });
    // The narrowest j are raised to the level; the wider keep their needs.
    size_t j = free.size();
    long long above = 0;
    long long level = room / static_cast<long long>(j);
    while (j > 1 && level < Needs[free[j - 1]]) {
        above += Needs[free[--j]];
        level = (room - above) / static_cast<long long>(j);
    }
    long long left = room - above - level * static_cast<long long>(j);
    for (size_t k = 0; k < j; ++k, --left)
        Needs[free[k]] = static_cast<int>(level) + (left > 0 ? 1 : 0);
    return Needs;
}

// What each column needs in Font: its caption on one line, and its sample when it has one.
std::vector<int> NeedsIn(const std::vector<TListColumn>& Columns, const std::vector<QString>& Samples,
                         const TLogFont& Font, int TextMargin) {
    std::vector<int> needs;
    for (size_t i = 0; i < Columns.size(); ++i) {
        const QString caption = Columns[i].Caption.isEmpty() ? QStringLiteral("汉") : Columns[i].Caption;
        int need = OneLineCellWidth(caption, Font, TextMargin);
        if (!Samples[i].isEmpty())
            need = std::max(need, OneLineCellWidth(Samples[i], Font, TextMargin));
        needs.push_back(need);
    }
    return needs;
}

// Who made, changed or approved a record, and when.
bool IsStamp(const QString& Name) {
    return Name.startsWith(QLatin1String("CREATE_")) || Name.startsWith(QLatin1String("EDIT_")) ||
           Name.startsWith(QLatin1String("VERIFY_"));
}

// A record's state or the kind it is of (a bill's kind, a product's type).
bool IsStatusOrKind(const QString& Name) {
    return Name == QLatin1String("STATUS") || EndsWithAny(Name, {"_STATUS", "_STATE", "_TYPE", "_TYPE_NAME"});
}

// What a reader of the sheet misses least comes first: stamps, free texts, statuses and kinds,
// codes, dates and phones, then names and units; quantities, prices and amounts last.
int GiveWayRank(const TListColumn& Column) {
    if (IsStamp(Column.FieldName))
        return 0;
    const TColumnValue kind = ColumnValueKind(Column);
    if (kind == TColumnValue::Amount || kind == TColumnValue::Number)
        return 5;
    if (kind != TColumnValue::Text)
        return 3;
    if (IsStatusOrKind(Column.FieldName))
        return 2;
    return EndsWithAny(Column.FieldName, {"_NAME", "_UNIT"}) ? 4 : 1;
}

// The columns in the order they give way on a short sheet, the later of two alike first.
std::vector<size_t> GiveWayOrder(const std::vector<TListColumn>& Columns) {
    std::vector<size_t> order(Columns.size());
    std::iota(order.rbegin(), order.rend(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return GiveWayRank(Columns[a]) < GiveWayRank(Columns[b]); });
    return order;
}

// What each column needs, by font size from Largest down to Smallest.
using TNeedsBySize = std::vector<std::vector<int>>;
TNeedsBySize NeedsBySize(const std::vector<TListColumn>& Columns, const std::vector<QString>& Samples,
                         int TextMargin, int Largest, int Smallest) {
    TNeedsBySize needs;
    for (int size = Largest; size >= Smallest; --size)
        needs.push_back(NeedsIn(Columns, Samples, FontOfSize(size), TextMargin));
    return needs;
}

// The columns Shown in the largest font whose needs fit Width, the spare room given to the free
// columns (to every column when none is free); none when even the smallest font is too large.
std::optional<TListColumnLayout> Fitted(const TNeedsBySize& Needs, const std::vector<bool>& Free,
                                        const std::vector<size_t>& Shown, int Width, int Largest) {
    for (size_t k = 0; k < Needs.size(); ++k) {
        std::vector<int> need;
        std::vector<bool> free;
        for (size_t i : Shown) {
            need.push_back(Needs[k][i]);
            free.push_back(Free[i]);
        }
        const int sum = std::accumulate(need.begin(), need.end(), 0);
        if (sum > Width)
            continue;
        const bool anyFree = std::find(free.begin(), free.end(), true) != free.end();
        return TListColumnLayout{Largest - static_cast<int>(k), Shown,
                                 anyFree ? Levelled(need, free, Width - sum) : Proportional(need, Width - sum)};
    }
    return std::nullopt;
}

}  // namespace

TColumnValue ColumnValueKind(const TListColumn& Column) {
    const QString& name = Column.FieldName;
    if (name.contains(QLatin1String("DATE_TIME")) || name.contains(QLatin1String("DATETIME")))
        return TColumnValue::DateTime;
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
    case TColumnValue::DateTime:
        return QStringLiteral("0000-00-00 00:00:00");
    case TColumnValue::Code:
        digits = std::max(shown, WrittenCodeDigits(Column));
        break;
    case TColumnValue::Phone:
        digits = std::max(shown, PhoneDigits);
        break;
    case TColumnValue::Number:
        // a count of a few digits (a line's number); a quantity as wide as an amount
        if (shown > 0 && shown < AmountDigits) {
            digits = shown;
            break;
        }
        [[fallthrough]];
    case TColumnValue::Amount:
        // with its sign and two decimals
        return QStringLiteral("-") + QString(std::max(shown, AmountDigits) - 3, QLatin1Char('0')) +
               QStringLiteral(".00");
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
                                    int Largest, int Smallest) {
    if (Columns.empty())
        return {Largest, {}, {}};
    std::vector<QString> samples, written;
    std::vector<bool> free;
    for (const TListColumn& c : Columns) {
        samples.push_back(ColumnValueSample(c));
        free.push_back(samples.back().isEmpty());
        written.push_back(ColumnValueKind(c) == TColumnValue::Code ? QString(WrittenCodeDigits(c), QLatin1Char('0'))
                                                                    : samples.back());
    }
    std::vector<size_t> shown(Columns.size());
    std::iota(shown.begin(), shown.end(), size_t{0});
    if (auto layout = Fitted(NeedsBySize(Columns, samples, TextMargin, Largest, Smallest), free, shown, Width, Largest))
        return *layout;
    // A short sheet holds its codes at the digits the system writes, and then leaves columns out.
    const TNeedsBySize needs = NeedsBySize(Columns, written, TextMargin, Largest, Smallest);
    for (size_t leaving : GiveWayOrder(Columns)) {
        if (auto layout = Fitted(needs, free, shown, Width, Largest))
            return *layout;
        if (shown.size() == 1)
            break;
        shown.erase(std::find(shown.begin(), shown.end(), leaving));
    }
    return {Smallest, shown, {Width}};
}
