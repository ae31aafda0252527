/*
 * Holds the registry of default templates, builds each one as lines of cells and stores it where
 * it is missing. WriteMissingDefaultTemplates walks the registry and, for an id that lacks its
 * file or row, runs the registered source through Described, passes the description to
 * BuildDefaultTemplate and writes the serialised bytes. Building adds rows with AddLine and ends
 * with LayOut, which needs the lines complete. Registration has to come first, since the registry
 * is the only list of ids consulted.
 */
#include "DefaultTemplatesUnit.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <map>
#include <optional>

#include "DatabaseUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "ListColumnWidthsUnit.h"
#include "PrintersUnit.h"
#include "ReportCodesUnit.h"
#include "SharedState.h"
#include "TemplateStoreUnit.h"

namespace {

// A4 in template units, the margins of a new template (20, 20, 10 and 15 mm); a list of more
// columns than fit upright is printed across the sheet.
constexpr int PageWidth = 758, PageHeight = 1037;
constexpr int LeftMargin = 72, TopMargin = 70, RightMargin = 36, BottomMargin = 52;
constexpr int HeaderPairsPerLine = 3;
constexpr int UprightColumns = 8;
constexpr int NormalFont = -12, SmallFont = -8;
constexpr int ColumnTextMargin = 2;

// Reads the width from the template, so it follows the orientation: 758 - 72 - 36 = 650 upright,
// 1037 - 108 = 929 across. The page size must therefore be final before lines are added.
int BodyWidth(const TReportTemplate& T) { return T.PageWidth - LeftMargin - RightMargin; }

struct TRegisteredTemplate {
    TDefaultTemplateSource Source;
    QString Table;
};

std::map<QString, TRegisteredTemplate>& Sources() {
    static std::map<QString, TRegisteredTemplate> sources;
    return sources;
}

// One cell as AddLine needs it. Plain, Heading, FieldCell and AddColumns fill it by position, so
// moving or inserting a member means changing them as well.
struct TCellText {
    QString Text;
    int HorzAlign = 0;
    bool Borders = true;
    int FontHeight = -12;
    bool Bold = false;
    QString DispFormat;
};

TCellText Plain(const QString& Text, int HorzAlign = 0) { return {Text, HorzAlign, false, NormalFont, false, {}}; }

TCellText Heading(const QString& Text, int FontHeight, bool Bold) {
    return {Text, 1, false, FontHeight, Bold, {}};
}

// A field's cell: "@" for a master field, "#" for a row of the detail data set; quantities, counts,
// prices and amounts at the right.
TCellText FieldCell(const TPrintFields& Field, bool Detail, TColumnValue Kind) {
    // With no data set named, M is used: a detail field QTY becomes #M.QTY, a master field @M.QTY.
    const QString set = Field.DataSetName.isEmpty() ? QStringLiteral("M") : Field.DataSetName;
    TCellText cell{(Detail ? QStringLiteral("#") : QStringLiteral("@")) + set + QLatin1Char('.') + Field.FieldName,
                   0, true, NormalFont, false, {}};
    if (Kind == TColumnValue::Amount || Kind == TColumnValue::Number)
        cell.HorzAlign = 2;
    if (IsMoneyField(Field.FieldName))
        cell.DispFormat = QStringLiteral("0.00");
    return cell;
}

// The body's width shared by the weights, the last cell taking what rounding leaves.
std::vector<int> Shares(const TReportTemplate& T, const std::vector<int>& Weights) {
    // Each width is the running share less what is already used, so rounding errors do not add up:
    // 650 over three equal weights gives 216, 217 and 217. A non-empty list needs a total above
    // zero.
    int total = 0;
    for (int w : Weights)
        total += w;
    std::vector<int> widths;
    int used = 0, sum = 0;
    for (int w : Weights) {
        sum += w;
        widths.push_back(BodyWidth(T) * sum / total - used);
        used += widths.back();
    }
    return widths;
}

void AddLine(TReportTemplate& T, const std::vector<TCellText>& Cells, std::vector<int> Widths = {},
             int TextMargin = 5) {
    // The cells are given the line's address, which stays the same when the unique_ptr is moved
    // into the template.
    auto line = std::make_unique<TReportLine>();
    const int count = static_cast<int>(Cells.size());
    if (Widths.empty())
        Widths = Shares(T, std::vector<int>(static_cast<size_t>(count), 1));
    int left = LeftMargin;
    for (int i = 0; i < count; ++i) {
        auto cell = std::make_unique<TReportCell>();
        cell->SetOwnerLine(line.get());
        cell->TextMargin = TextMargin;
        const int width = Widths[static_cast<size_t>(i)];
        cell->SetCellWidth(width);
        cell->SetCellLeft(left);
        // Advances by the width the cell holds after SetCellWidth, not the one asked for, so the
        // next cell begins where this one ends.
        left += cell->CellWidth;
        const TCellText& c = Cells[static_cast<size_t>(i)];
        TLogFont font = DefaultLogFont();
        font.lfHeight = c.FontHeight;
        font.lfWeight = c.Bold ? 700 : 0;
        cell->SetLogFont(font);
        cell->HorzAlign = c.HorzAlign;
        for (auto set : {&TReportCell::SetLeftLine, &TReportCell::SetTopLine, &TReportCell::SetRightLine,
                         &TReportCell::SetBottomLine})
            (cell.get()->*set)(c.Borders);
        cell->SetDispFormat(c.DispFormat);
        cell->SetCellText(c.Text);
        line->Cells.push_back(std::move(cell));
    }
    T.Lines.push_back(std::move(line));
}

// Heights, tops and rectangles, as the designer lays a template out.
void LayOut(TReportTemplate& T) {
    int top = TopMargin;
    for (int i = 0; i < T.LineCount(); ++i) {
        TReportLine* line = T.Line(i);
        // The left edge is read before CalcLineHeight and set again after it, so the line starts
        // where AddLine put it whatever the calculation does to the first cell. Each line must
        // have at least one cell.
        const int left = line->Cell(0)->CellLeft;
        line->CalcLineHeight();
        line->Cell(0)->SetCellLeft(left);
        line->LineIndex = i;
        line->SetLineTop(top);
        line->CalcLineRect();
        top += line->LineHeight();
    }
}

// The named fields, each once.
std::vector<const TPrintFields*> Named(const TPrintFieldsArray& Fields) {
    // The pointers lead into Fields, which must outlive the result. Blank names are dropped, the
    // first of equal names wins, and the list stops at SumColumns entries.
    std::vector<const TPrintFields*> named;
    for (const TPrintFields& f : Fields)
        if (!f.FieldName.trimmed().isEmpty() && static_cast<int>(named.size()) < SumColumns &&
            std::none_of(named.begin(), named.end(), [&f](const TPrintFields* n) { return n->FieldName == f.FieldName; }))
            named.push_back(&f);
    return named;
}

// The printed fields as list columns, typed and sized by the grid column of the same name.
std::vector<TListColumn> ListColumns(const std::vector<const TPrintFields*>& Named, const TFieldsDataArray& Columns,
                                     const QHash<QString, int>& NumberLengths) {
    std::vector<TListColumn> list;
    for (const TPrintFields* f : Named) {
        // One entry is made for each named field in the same order, so an index into this list
        // also fits Named. A field with no grid column keeps the default type and width 0, and one
        // with no number length gets 0.
        TListColumn c{f->FieldName, f->Caption, {}, 0, IsMoneyField(f->FieldName), NumberLengths.value(f->FieldName)};
        const auto column = std::find_if(Columns.begin(), Columns.end(),
                                          [f](const TFieldsData& d) { return d.FieldName == f->FieldName; });
        if (column != Columns.end()) {
            c.DataType = column->DataType;
            c.DisplayWidth = std::max(0, column->DisplayWidth);
            c.Money = c.Money || column->Money;
        }
        list.push_back(c);
    }
    return list;
}

// The fields as columns, their captions and their dates, codes, numbers, phones and amounts each on
// one line in the largest font that allows it; on a sheet too short for them in the small font the
// columns that give way are left out.
void AddColumns(TReportTemplate& T, const TPrintFieldsArray& Fields, const TDefaultTemplate& D) {
    const std::vector<const TPrintFields*> named = Named(Fields);
    if (named.empty())
        return;
    const std::vector<TListColumn> columns = ListColumns(named, D.Columns, D.NumberLengths);
    // The font heights are negated because the constants are negative, as LOGFONT character
    // heights are, while the layout works with positive sizes.
    const TListColumnLayout layout =
        LayOutListColumns(columns, BodyWidth(T), ColumnTextMargin, -NormalFont, -SmallFont);
    std::vector<TCellText> captions, row;
    // Shown holds indexes into columns, and captions and row are filled in its order, so a column
    // left out leaves no gap.
    for (size_t i : layout.Shown) {
        const TPrintFields* f = named[i];
        captions.push_back({f->Caption, 1, true, -layout.FontSize, false, {}});
        row.push_back(FieldCell(*f, true, ColumnValueKind(columns[i])));
        row.back().FontHeight = -layout.FontSize;
    }
    AddLine(T, captions, layout.Widths, ColumnTextMargin);
    AddLine(T, row, layout.Widths, ColumnTextMargin);
}

void AddBillHeader(TReportTemplate& T, const TPrintFieldsArray& Fields) {
    const std::vector<const TPrintFields*> named = Named(Fields);
    // A pair takes a third of the body, two fifths of it for the caption: 650 / 3 = 216, then 432
    // / 5 = 86 for the caption and 130 for the value. Seven fields make lines of 3, 3 and 1 pairs,
    // and the short line is not stretched.
    const int captionWidth = BodyWidth(T) / HeaderPairsPerLine * 2 / 5;
    const int valueWidth = BodyWidth(T) / HeaderPairsPerLine - captionWidth;
    for (size_t i = 0; i < named.size(); i += HeaderPairsPerLine) {
        std::vector<TCellText> cells;
        std::vector<int> widths;
        for (size_t j = i; j < named.size() && j < i + HeaderPairsPerLine; ++j) {
            cells.push_back(Plain(named[j]->Caption + QStringLiteral("："), 2));
            const TListColumn column{named[j]->FieldName, named[j]->Caption, {}, 0, IsMoneyField(named[j]->FieldName)};
            TCellText value = FieldCell(*named[j], false, ColumnValueKind(column));
            value.Borders = false;
            cells.push_back(value);
            widths.push_back(captionWidth);
            widths.push_back(valueWidth);
        }
        AddLine(T, cells, widths);
    }
}

}  // namespace

TPrintFieldsArray FieldsAlsoIn(const TPrintFieldsArray& Fields, const QStringList& Names) {
    TPrintFieldsArray kept;
    for (const TPrintFields& f : Fields)
        if (Names.contains(f.FieldName.trimmed()))
            kept.push_back(f);
    return kept;
}

// A case-sensitive search anywhere in the name: SUM_MONEY and PRICE1 match, money does not.
bool IsMoneyField(const QString& FieldName) {
    return FieldName.contains(QLatin1String("MONEY")) || FieldName.contains(QLatin1String("PRICE"));
}

TReportTemplate BuildDefaultTemplate(const TDefaultTemplate& D) {
    TReportTemplate t;
    t.PageWidth = PageWidth;
    t.PageHeight = PageHeight;
    t.LeftMarginPx = LeftMargin;
    t.TopMarginPx = TopMargin;
    t.RightMarginPx = RightMargin;
    t.BottomMarginPx = BottomMargin;
    t.PaperSize = DMPAPER_A4;
    t.Orientation = DMORIENT_PORTRAIT;
    // Turning the page comes before the first AddLine because the widths are taken from it. The
    // count is of distinct named fields: 8 stay upright, 9 go across, and a bill stays upright
    // however many it has.
    if (!D.Bill && static_cast<int>(Named(D.Fields).size()) > UprightColumns) {
        std::swap(t.PageWidth, t.PageHeight);
        t.Orientation = DMORIENT_LANDSCAPE;
    }
    AddLine(t, {Heading(QStringLiteral("<单位名称>"), -21, true)});
    AddLine(t, {Heading(D.Title, -19, false)});
    if (D.Bill) {
        AddBillHeader(t, D.Fields);
        AddColumns(t, D.LineFields, D);
        if (!D.TotalField.isEmpty()) {
            TCellText capitals{QLatin1Char('@') + QStringLiteral("M.") + D.TotalField, 0, true, NormalFont, false,
                               QStringLiteral("大写金额")};
            AddLine(t, {Plain(QStringLiteral("金额大写："), 2), capitals}, Shares(t, {1, 4}));
        }
    } else {
        AddColumns(t, D.Fields, D);
    }
    AddLine(t, {Plain(QStringLiteral("<PAGENUM/>"), 1)});
    LayOut(t);
    return t;
}

void RegisterDefaultTemplate(const QString& PrintID, TDefaultTemplateSource Source, const QString& Table) {
    // A second registration of the same id replaces the first.
    Sources()[PrintID] = {std::move(Source), Table};
}

QStringList RegisteredDefaultTemplates() {
    QStringList ids;
    for (const auto& [id, registered] : Sources())
        ids << id;
    return ids;
}

std::unique_ptr<TQuery> DefaultTemplateLayout(const TFieldLayoutKind& Kind, const std::vector<TLayoutRow>& Rows) {
    FillEmptyLayoutTable(Kind, Rows);
    return OpenSqlQuery(MainDatabaseName, Kind.LayoutSql);
}

std::unique_ptr<TQuery> DefaultTemplateLayout(const TFieldLayoutKind& Kind) {
    return DefaultTemplateLayout(Kind, Kind.DefaultRows);
}

namespace {

// The description of Source, made in a unit of work that is never committed and with the layout
// captions the window's builders set put back; none when the description fails.
std::optional<TDefaultTemplate> Described(const QString& PrintID, const TDefaultTemplateSource& Source) {
    TDefaultTemplate description;
    // Locals end in reverse order, so the transaction goes before the kept captions. A
    // std::exception from the source, or from calling an empty one, becomes a missing description,
    // so one failing template does not stop the rest.
    try {
        const TKeptLayoutCaptions captions;
        TKVTransaction readOnly(MainDatabaseName);
        description = Source();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The registered id wins over whatever the source filled in.
    description.PrintID = PrintID;
    return description;
}

std::optional<QByteArray> DescribedStream(const QString& PrintID, const TDefaultTemplateSource& Source) {
    const std::optional<TDefaultTemplate> description = Described(PrintID, Source);
    if (!description)
        return std::nullopt;
    QByteArray stream;
    QBuffer buffer(&stream);
    buffer.open(QIODevice::WriteOnly);
    WriteReportTemplate(buffer, BuildDefaultTemplate(*description));
    return stream;
}

bool WriteFileWhole(const QString& Path, const QByteArray& Stream) {
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Stream) != Stream.size())
        return false;
    return file.commit();
}

bool WriteTableRow(const QString& Table, const QString& PrintID, const QByteArray& Stream) {
    try {
        WriteTemplateRow(Table, PrintID, Stream);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool RowMissing(const QString& Table, const QString& PrintID) {
    if (Table.isEmpty())
        return false;
    QByteArray stored;
    try {
        return !ReadTemplateRow(Table, PrintID, stored);
    } catch (const std::exception&) {
        // A table that can't be read counts as not lacking the row, so nothing is written to it.
        return false;
    }
}

}  // namespace

std::optional<TDefaultTemplate> DescribeDefaultTemplate(const QString& PrintID) {
    const auto registered = Sources().find(PrintID);
    if (registered == Sources().end())
        return std::nullopt;
    return Described(PrintID, registered->second.Source);
}

QStringList WriteMissingDefaultTemplates(const QString& Folder) {
    QStringList written;
    // Without a usable folder the files are skipped, but missing table rows are still written.
    const bool folder = !Folder.isEmpty() && QFileInfo(Folder).isDir();
    for (const auto& [id, registered] : Sources()) {
        const QString path = folder ? TemplateFilePath(Folder, id) : QString();
        const bool fileMissing = folder && !QFileInfo::exists(path);
        const bool rowMissing = RowMissing(registered.Table, id);
        // The count is queried only when something is missing; an id the name table does not list
        // is passed over.
        if ((!fileMissing && !rowMissing) ||
            SqlValueText(QStringLiteral("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = %1").arg(QuotedStr(id)))
                    .toInt() == 0)
            continue;
        const std::optional<QByteArray> stream = DescribedStream(id, registered.Source);
        if (!stream)
            continue;
        bool done = true;
        if (fileMissing)
            done = WriteFileWhole(path, *stream) && done;
        // The write stands to the left of done, so a failed file does not keep the row from being
        // written; the id is reported only when every needed write succeeded.
        if (rowMissing)
            done = WriteTableRow(registered.Table, id, *stream) && done;
        if (done)
            written << id;
    }
    return written;
}
