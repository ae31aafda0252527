// A grid template (title, detail row of four columns, page sums, grand total) filled from a
// dataset and printed to PDF through the report runtime at 300 and 3,000 pages, beside a bare
// QPdfWriter drawing the same texts and cell rules. us_per_page compares the two runs (constant
// cost per page); x_bare_writer is the runtime's time over the bare writer's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>

#include "FieldsUnit.h"
#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "MemDataSetUnit.h"
#include "PrintersUnit.h"
#include "ReportControlUnit.h"
#include "ReportRunTimeUnit.h"

namespace {
using Clock = std::chrono::steady_clock;

// Seconds since start, on a steady clock, so a change of the system time during a run can't
// distort them.
double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Answers every message with false and shows nothing, so a message raised while printing can't
// halt the benchmark waiting for a user.
class TSilent : public IMessagePresenter {
public:
    bool Present(const TMessageRequest&) override { return false; }
};

// The order of the rows matters: MakeTemplate takes the line height from row 1, the detail row,
// and formats the last cell of row 3, the grand total. Each row needs four entries. The names in
// square brackets must match the captions in PrintFields, and the numbers in the sum functions
// count columns from 1, so 3 is the quantity and 4 the amount.
const std::vector<QStringList> Lines{{"<单位名称>", "", "", "<PAGENUM/>"},
                                     {"<序号>", "[名称]", "[数量]", "[金额]"},
                                     {"本页合计", "", "<Sumpage(3)>", "<Sumpage(4)>"},
                                     {"总计", "", "<SUM(3)>", "<SUM(4)>"}};

// The template's stream and its page, from a designer control.
QByteArray MakeTemplate(int& pageHeight, int& lineHeight, int& top, int& bottom) {
    TForm form(nullptr);
    auto* control = new TReportControl(&form);
    control->NewTable(4, static_cast<int>(Lines.size()));
    for (size_t i = 0; i < Lines.size(); ++i)
        for (int j = 0; j < 4; ++j)
            control->Line(static_cast<int>(i))->Cell(j)->SetCellText(Lines[i][j]);
    // The grand total is shown with two decimals; PrintBare formats its own total the same way.
    control->Line(3)->Cell(3)->SetDispFormat(QStringLiteral("0.00"));
    control->UpdateLines();
    // The sizes are handed out so that PrintBare and the count of rows per page use the template's
    // own measures.
    pageHeight = control->PageHeight;
    lineHeight = control->Line(1)->LineHeight();
    top = control->TopMarginPx;
    bottom = control->BottomMarginPx;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    control->SaveToStream(buffer, 0);
    return bytes;
}

// Quantities run through 1 to 9 and the amount is 12.5 times the quantity: row 8 has 9 and 112.5,
// row 9 has 1 and 12.5. The fields are added before CreateDataSet, and the set is left on its
// first row.
void Fill(TMemDataSet& data, int rows) {
    data.AddField("NAME", ftString, 40);
    data.AddField("QTY", ftInteger);
    data.AddField("AMOUNT", ftFloat);
    data.CreateDataSet();
    for (int i = 1; i <= rows; ++i) {
        data.Append();
        data.FieldByName("NAME")->SetAsString(QStringLiteral("客户%1").arg(i));
        data.FieldByName("QTY")->SetAsInteger(i % 9 + 1);
        data.FieldByName("AMOUNT")->SetAsFloat((i % 9 + 1) * 12.5);
        data.Post();
    }
    data.First();
}

// The same pages drawn straight: each line's four cells ruled and their texts.
int PrintBare(const QString& fileName, TDataSet& data, int pageWidth, int pageHeight, int lineHeight, int top,
              int rowsPerPage) {
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    painter.setFont(font);
    // The layout is in the template's units; the smaller of the two ratios makes the page fit in
    // both directions.
    const double scale = std::min(writer.width() / double(pageWidth), writer.height() / double(pageHeight));
    const int cellWidth = pageWidth / 5;
    auto line = [&](int y, const QStringList& texts) {
        for (int j = 0; j < texts.size(); ++j) {
            const QRect cell(10 + j * cellWidth, y, cellWidth, lineHeight);
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter, texts[j]);
        }
    };
    // Rounded up, so a partly filled last page counts. With 40 rows a page, 11,999 rows give
    // (11,999 + 39) / 40 = 300 pages.
    const int pages = (data.RecordCount() + rowsPerPage - 1) / rowsPerPage;
    double total = 0;
    int row = 0;
    // The set was read to its end by the pass before, so it has to be rewound.
    data.First();
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        // scale() multiplies the current transform, so without this save and the restore below,
        // the second page would be scaled twice.
        painter.save();
        painter.scale(scale, scale);
        int y = top;
        line(y, {"送水有限公司", "", "", QStringLiteral("第 %1/%2 页").arg(page).arg(pages)});
        double sum = 0;
        for (int k = 0; k < rowsPerPage && !data.Eof(); ++k, data.Next()) {
            y += lineHeight;
            const double amount = data.FieldByName("AMOUNT")->AsFloat();
            sum += amount;
            line(y, {QString::number(++row), data.FieldByName("NAME")->DisplayText(),
                     data.FieldByName("QTY")->DisplayText(), data.FieldByName("AMOUNT")->DisplayText()});
        }
        total += sum;
        line(y += lineHeight, {"本页合计", "", "", QString::number(sum)});
        if (page == pages)
            line(y += lineHeight, {"总计", "", "", QString::number(total, 'f', 2)});
        painter.restore();
    }
    painter.end();
    return pages;
}

void BM_TemplateReportToPdf(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    int pageHeight = 0, lineHeight = 0, top = 0, bottom = 0;
    const QByteArray bytes = MakeTemplate(pageHeight, lineHeight, top, bottom);
    // Title and page sums around the rows; the last page keeps room for the total.
    const int rowsPerPage = (pageHeight - top - bottom - 2 * lineHeight) / lineHeight;
    TMemDataSet data;
    // One row short of full pages: the last page then has a free line for the grand total, which
    // would otherwise need a page more.
    Fill(data, pages * rowsPerPage - 1);
    QTemporaryDir dir;
    TReportRunTime runtime(nullptr);
    // "D" has to be the name the data set is added under below, and the first entries are the
    // field names made by Fill.
    runtime.PrintFields = {{"NAME", "名称", "D", false, true}, {"QTY", "数量", "D", false, true},
                           {"AMOUNT", "金额", "D", false, true}};
    // QBuffer takes a pointer to a non-const array, hence the copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    runtime.LoadReportStream(buffer, 0);
    runtime.SetVariable(QStringLiteral("单位名称"), QStringLiteral("送水有限公司"));
    runtime.PdfFileName = dir.filePath("report.pdf");
    double reportSeconds = 0, bareSeconds = 0;
    // Both writers run in every pass over the same rows, so the time the framework reports covers
    // the two together; the counters below tell them apart.
    for (auto _ : state) {
        auto start = Clock::now();
        PrintBare(dir.filePath("bare.pdf"), data, 758, pageHeight, lineHeight, top, rowsPerPage);
        bareSeconds += Since(start);
        start = Clock::now();
        runtime.AddDataset(QStringLiteral("D"), &data);
        runtime.Print(true);
        reportSeconds += Since(start);
        // The costs per page divide by the requested number of pages, so a different count would
        // make them meaningless.
        if (static_cast<int>(runtime.PageStreams().size()) != pages)
            state.SkipWithError("runtime page count");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["x_bare_writer"] = reportSeconds / bareSeconds;
    // Three seconds over 2 passes of 300 pages come to 5,000 microseconds a page.
    state.counters["us_per_page"] = reportSeconds / n / pages * 1e6;
    state.counters["bare_us_per_page"] = bareSeconds / n / pages * 1e6;
}

BENCHMARK(BM_TemplateReportToPdf)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("ZEZODERED_HOME", home.path().toUtf8());
    // Has to be set before QApplication is constructed, which loads the platform plugin; a value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
    TSilent silent;
    SetMessagePresenter(&silent);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The presenter is a local of main, so the pointer to it is cleared before it goes out of
    // scope.
    SetMessagePresenter(nullptr);
    return 0;
}
