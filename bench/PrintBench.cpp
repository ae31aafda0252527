// A user list printed to PDF through the banded report (pages counted, "共:N页" written into the
// footer, then printed) beside a bare QPdfWriter drawing the same pages, timed side by side in one
// body at 300 and 3,000 pages. x_bare_writer is the report's time over the bare writer's; the
// report's time includes its layout, also given alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>

#include "FieldsUnit.h"
#include "MemDataSetUnit.h"
#include "QuickRptUnit.h"

namespace {
using Clock = std::chrono::steady_clock;

// Seconds since start as a fraction. The steady clock does not jump when the system time is
// changed, so a difference is never negative.
double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One column of the list, shared by the report and the bare writer so that both draw the same
// texts at the same places. Left counts from the left margin in 96 dpi pixels; Caption is UTF-8
// and must be read with fromUtf8.
struct TColumn {
    const char* Field;
    const char* Caption;
    double Left;
};
// A new column here also needs its field added in Fill, since both printers look the fields up by
// these names.
const TColumn Columns[] = {{"USE_ID", "用户编号", 0},
                           {"USE_NAME", "用户姓名", 110},
                           {"STOP_RIGHT", "用户状态", 260},
                           {"CREATE_DATE", "注册日期", 350},
                           {"NOTE", "备注", 460}};
// Band heights in 96 dpi pixels. The row counts per page below and both printers depend on them,
// so a change moves all of them together.
constexpr double TitleHeight = 48, HeaderHeight = 24, DetailHeight = 22, FooterHeight = 26;
constexpr double TextWidth = 100, TextHeight = 17;

// The page as the report lays it out: A4 at 96 dpi, margins 38.
const TQRPage Page;
// Detail rows that fit under the title and column header on page one, rounded down. For an A4
// height of about 1,123 this is (1,123 - 76 - 26 - 48 - 24) / 22, so 43 rows.
int FirstPageRows() {
    return static_cast<int>((Page.PaperHeight - Page.TopMargin - Page.BottomMargin - FooterHeight - TitleHeight -
                             HeaderHeight) / DetailHeight);
}
// Later pages have no title, which leaves room for 45 rows.
int LaterPageRows() {
    return static_cast<int>((Page.PaperHeight - Page.TopMargin - Page.BottomMargin - FooterHeight - HeaderHeight) /
                            DetailHeight);
}
// The number of rows that fills the given pages to the last line: 300 pages take 43 + 299 * 45 =
// 13,498 rows, and one more row would start page 301. Expects at least one page.
int RowsFor(int pages) {
    return FirstPageRows() + (pages - 1) * LaterPageRows();
}

QFont ReportFont(int points) {
    return QFont(QStringLiteral("宋体"), points);
}

// The users' rows of the list.
void Fill(TMemDataSet& data, int rows) {
    data.AddField("USE_ID", ftString, 10);
    data.AddField("USE_NAME", ftString, 20);
    data.AddField("STOP_RIGHT", ftString, 4);
    data.AddField("CREATE_DATE", ftString, 10);
    data.AddField("NOTE", ftString, 40);
    // The fields have to be declared before the data set is created, and rows can be appended only
    // after that.
    data.CreateDataSet();
    // The field pointers are fetched once, which saves five lookups by name for each of up to
    // 134,998 rows.
    TField* fields[] = {data.FieldByName("USE_ID"), data.FieldByName("USE_NAME"), data.FieldByName("STOP_RIGHT"),
                        data.FieldByName("CREATE_DATE"), data.FieldByName("NOTE")};
    // Row 21 becomes "U000021", "用户21", "停用" (21 is a multiple of 7), "2024-01-22" and a note (a
    // multiple of 3). Two rows in three have an empty note, so blank cells are printed too.
    for (int i = 1; i <= rows; ++i) {
        data.Append();
        fields[0]->SetAsString(QStringLiteral("U%1").arg(i, 6, 10, QLatin1Char('0')));
        fields[1]->SetAsString(QStringLiteral("用户%1").arg(i));
        fields[2]->SetAsString(i % 7 == 0 ? QStringLiteral("停用") : QStringLiteral("有效"));
        fields[3]->SetAsString(QDate(2024, 1, 1).addDays(i % 365).toString(Qt::ISODate));
        fields[4]->SetAsString(i % 3 == 0 ? QStringLiteral("送水到门口,电话联系%1").arg(i) : QString());
        data.Post();
    }
    data.First();
}

// The users window's report: title, column header with a rule, the detail line, and the page
// footer "共:N页", "第:n", "页", "打印日期:".
struct TUserReport {
    TQuickRep Rep;
    TQRLabel* Total = nullptr;

    // Builds the bands and their items once; the same report is then printed repeatedly. The data
    // set is only pointed to, so it must outlive the report.
    explicit TUserReport(TDataSet* data) {
        Rep.DataSet = data;
        Rep.ReportTitle = QStringLiteral("用户列表");
        const QFont font = ReportFont(10);
        auto* title = new TQRBand(&Rep, &Rep, TQRBandType::rbTitle);
        title->Height = TitleHeight;
        title->AddLabel("QRLabelTitle", QStringLiteral("用户列表"), 320, 8)->Font = ReportFont(16);
        auto* header = new TQRBand(&Rep, &Rep, TQRBandType::rbColumnHeader);
        header->Height = HeaderHeight;
        auto* detail = new TQRBand(&Rep, &Rep, TQRBandType::rbDetail);
        detail->Height = DetailHeight;
        // Each column gives a caption in the header band and a data text in the detail band at the
        // same Left, which keeps them in line.
        for (const TColumn& c : Columns) {
            header->AddLabel(QString(), QString::fromUtf8(c.Caption), c.Left, 4)->Font = font;
            auto* text = new TQRDBText(&Rep, detail);
            text->DataField = QString::fromLatin1(c.Field);
            text->SetBounds(c.Left, 3, TextWidth, TextHeight);
            text->Font = font;
        }
        auto* rule = new TQRShape(&Rep, header);
        rule->Shape = TQRShapeType::qrsHorLine;
        // 718 is the paper width of 794 less two margins of 38. The bare writer draws its line at
        // y + 22, the middle of this box from 20 to 24.
        rule->SetBounds(0, 20, 718, 4);
        auto* footer = new TQRBand(&Rep, &Rep, TQRBandType::rbPageFooter);
        footer->Height = FooterHeight;
        // The caption has no number yet, as the page count is unknown until the layout is done;
        // Print fills it in through Total.
        Total = footer->AddLabel("QRLabelTotal", QStringLiteral("共:页"), 0, 4);
        Total->Font = font;
        const auto sysData = [&](TQRSysDataType data, const QString& text, double left) {
            auto* item = new TQRSysData(&Rep, footer);
            item->Data = data;
            item->Text = text;
            item->Left = left;
            item->Top = 4;
            item->Font = font;
        };
        sysData(TQRSysDataType::qrsPageNumber, QStringLiteral("第:"), 200);
        footer->AddLabel("QRLabelPage", QStringLiteral("页"), 250, 4)->Font = font;
        sysData(TQRSysDataType::qrsDate, QStringLiteral("打印日期:"), 480);
    }
    // The users window's print: count the pages, write the total, print. Adds the time of the
    // layout to laidOut.
    bool Print(const QString& fileName, double& laidOut) {
        const auto start = Clock::now();
        // Prepare must come first because it yields the page count, and the caption must be set
        // before PrintToPdf so that the footer shows it. The time is added and not assigned, so
        // laidOut sums up over repeated prints.
        Rep.Prepare();
        laidOut += Since(start);
        Total->Caption = QStringLiteral("共:%1页").arg(Rep.PageCount());
        return Rep.PrintToPdf(fileName);
    }
};

// The same pages drawn straight onto a QPdfWriter: the same texts, boxes, fonts and rules.
class TBareWriter {
public:
    // The fonts are sized in pixels because the painter is scaled to 96 dpi units. A point size
    // would be turned into pixels at the writer's 300 dpi and then scaled up once more. 10 points
    // become 13 pixels and 16 points become 21.
    explicit TBareWriter(TDataSet& data) : FData(data) {
        FFont.setFamily(QStringLiteral("宋体"));
        FFont.setPixelSize(qRound(10 * 96.0 / 72.0));
        FTitleFont = FFont;
        FTitleFont.setPixelSize(qRound(16 * 96.0 / 72.0));
        for (const TColumn& c : Columns) FFields.push_back(data.FieldByName(QString::fromLatin1(c.Field)));
    }

    // Returns the number of pages drawn, or 0 when the file can't be opened, which the caller sees
    // as a wrong page count.
    int Print(const QString& fileName) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        QPdfWriter writer(&file);
        writer.setResolution(300);
        // The paper size goes from 96 dpi pixels to millimetres (794 * 25.4 / 96 is about 210).
        // The page has no margins of its own, as the drawing adds them to its coordinates.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(Page.PaperWidth, Page.PaperHeight) * 25.4 / 96.0,
                                                   QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        // The total is worked out ahead from the row count, since the footer of page one already
        // shows it.
        const int total = PageCountFor(FData.RecordCount());
        const QString date = QStringLiteral("打印日期:") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        int page = 0;
        FData.First();
        // The test for page 0 gives an empty data set one page with title and header, in step with
        // PageCountFor(0) = 1.
        while (page == 0 || !FData.Eof()) {
            // The writer opens with its first page in place, so a new one is asked for only from
            // the second page on.
            if (page > 0) writer.newPage();
            ++page;
            painter.save();
            // Maps 96 dpi units to the writer's dots, about 3.125 to one. The painter keeps its
            // state over newPage, so without the save and restore around each page the scale would
            // multiply from page to page.
            painter.scale(writer.width() / Page.PaperWidth, writer.height() / Page.PaperHeight);
            double y = Page.TopMargin;
            if (page == 1) {
                painter.setFont(FTitleFont);
                Text(painter, QRectF(Page.LeftMargin + 320, y + 8, 65, 17), QStringLiteral("用户列表"));
                y += TitleHeight;
            }
            painter.setFont(FFont);
            for (const TColumn& c : Columns)
                Text(painter, QRectF(Page.LeftMargin + c.Left, y + 4, 65, 17), QString::fromUtf8(c.Caption));
            painter.drawLine(QPointF(Page.LeftMargin, y + 22), QPointF(Page.LeftMargin + 718, y + 22));
            y += HeaderHeight;
            const double limit = Page.PaperHeight - Page.BottomMargin - FooterHeight;
            // The data set's cursor carries on from page to page; a row is drawn only if its whole
            // height fits above the footer. On page one rows start at 38 + 48 + 24 = 110, and 43
            // of them end at 1,056, under the limit of about 1,059.
            for (; !FData.Eof() && y + DetailHeight <= limit; FData.Next(), y += DetailHeight)
                for (size_t i = 0; i < FFields.size(); ++i)
                    Text(painter, QRectF(Page.LeftMargin + Columns[i].Left, y + 3, TextWidth, TextHeight),
                         FFields[i]->DisplayText());
            const double footer = Page.PaperHeight - Page.BottomMargin - FooterHeight;
            Text(painter, QRectF(Page.LeftMargin, footer + 4, 65, 17), QStringLiteral("共:%1页").arg(total));
            Text(painter, QRectF(Page.LeftMargin + 200, footer + 4, 65, 17), QStringLiteral("第:%1").arg(page));
            Text(painter, QRectF(Page.LeftMargin + 250, footer + 4, 65, 17), QStringLiteral("页"));
            Text(painter, QRectF(Page.LeftMargin + 480, footer + 4, 65, 17), date);
            painter.restore();
        }
        painter.end();
        return page;
    }

private:
    // Rounds the rows after the first page up to whole pages: 43 rows give 1 page, 44 give 1 + (1
    // + 44) / 45 = 2, 88 still give 2 and 89 give 3.
    static int PageCountFor(int rows) {
        return rows <= FirstPageRows() ? 1 : 1 + (rows - FirstPageRows() + LaterPageRows() - 1) / LaterPageRows();
    }
    // The text may run past its box without being cut, which the title and the date need in their
    // boxes of 65.
    static void Text(QPainter& painter, const QRectF& box, const QString& text) {
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    }

    // The data set and its fields belong to the caller and must outlive the writer.
    TDataSet& FData;
    QFont FFont, FTitleFont;
    std::vector<TField*> FFields;
};

// Both printers read the same data set, so they must run one after the other. It is declared
// before them and is therefore destroyed after them.
void BM_PrintUserList(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    TMemDataSet data;
    Fill(data, RowsFor(pages));
    TUserReport report(&data);
    TBareWriter bare(data);
    QTemporaryDir dir;
    double reportSeconds = 0, bareSeconds = 0, layoutSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // A wrong page count marks the run as failed, because times for different amounts of paper
        // can't be compared. SkipWithError does not leave the loop body, so the report is still
        // printed in that round.
        if (bare.Print(dir.filePath("bare.pdf")) != pages) state.SkipWithError("bare page count");
        bareSeconds += Since(start);
        start = Clock::now();
        if (!report.Print(dir.filePath("report.pdf"), layoutSeconds) || report.Rep.PageCount() != pages)
            state.SkipWithError("report page count");
        reportSeconds += Since(start);
    }
    // The ratio needs no division, as both sums cover the same iterations. The others are
    // microseconds per page: 6 seconds over 2 iterations of 300 pages make 10,000.
    const double n = static_cast<double>(state.iterations());
    state.counters["x_bare_writer"] = reportSeconds / bareSeconds;
    state.counters["report_us_per_page"] = reportSeconds / n / pages * 1e6;
    state.counters["bare_us_per_page"] = bareSeconds / n / pages * 1e6;
    state.counters["layout_us_per_page"] = layoutSeconds / n / pages * 1e6;
}

// At least two seconds of running are asked for, so that the shorter case is repeated enough to be
// steady.
BENCHMARK(BM_PrintUserList)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("ZEZODERED_HOME", home.path().toUtf8());
    // The platform must be set before QApplication is built, since its constructor loads the
    // platform plugin; the application in turn must exist before any font or text is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
