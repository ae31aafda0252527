// The two Excel exports of a list of 10,000 rows and 10 columns, each timed side by side in one body
// with its bare twin: the export through the spreadsheet stand-in beside libxlsxwriter writing the
// same cells bare, and the worksheet file writer beside a bare buffered loop writing the same BIFF
// records.
// Each x_bare counter is the export's time over its bare twin's in the same run; x_bare_cpu compares
// the processor time alone, without the waits for the disk that swing on a busy machine.
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstring>
#include <ctime>
#include <memory>
#include <xlsxwriter.h>

#include "BenchDatabase.h"
#include "DatasetToExcelUnit.h"
#include "ExcelApplicationUnit.h"
#include "FieldsUnit.h"
#include "GbkTextUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "MemDataSetUnit.h"

namespace {
constexpr int Rows = 10000;
// The one list that all the benchmarks read. It is owned here and lent to the exporters as a plain
// pointer, and they share its cursor, so each bare writer rewinds before its walk.
std::unique_ptr<TMemDataSet> Data;
TExcelFieldArray Fields;
// Running totals that the bare writers add to on every call, including calls from the benchmarks
// that time them alone. A benchmark that divides by one has to zero it first.
double BareXlsxCpuSeconds = 0;
double BareBiffCpuSeconds = 0;

// Answers every message box silently.
class TSilentPresenter : public IMessagePresenter {
public:
    bool Present(const TMessageRequest&) override { return false; }
};

// The column order is a contract with the bare writers, which choose the cell type by position: 0
// to 5 text, 6 and 7 integers, 8 and 9 floats. Adding or moving a column means changing
// WriteBareXlsx and WriteBareBiff too.
void FillData() {
    Data = std::make_unique<TMemDataSet>();
    for (int c = 1; c <= 6; ++c)
        Data->FieldDefs().Add(QStringLiteral("TEXT%1").arg(c), ftString, 40);
    Data->FieldDefs().Add("QTY", ftInteger);
    Data->FieldDefs().Add("BOXES", ftInteger);
    Data->FieldDefs().Add("PRICE", ftFloat);
    Data->FieldDefs().Add("AMOUNT", ftFloat);
    Data->CreateDataSet();
    // The remainders make some columns repeat while the first two differ in every row. Row 9999
    // has QTY 39, PRICE 12.5 and AMOUNT 1999 * 0.25 = 499.75.
    for (int r = 0; r < Rows; ++r) {
        Data->Append();
        Data->Fields(0)->SetAsString(QStringLiteral("客户%1").arg(r));
        Data->Fields(1)->SetAsString(QStringLiteral("138%1").arg(r, 8, 10, QLatin1Char('0')));
        Data->Fields(2)->SetAsString(QStringLiteral("青岚区第%1街").arg(r % 97));
        Data->Fields(3)->SetAsString(QStringLiteral("联系人%1").arg(r % 311));
        Data->Fields(4)->SetAsString(QStringLiteral("已派送"));
        Data->Fields(5)->SetAsString(QStringLiteral("备注 %1").arg(r % 13));
        Data->Fields(6)->SetAsInteger(r % 40);
        Data->Fields(7)->SetAsInteger(r % 7);
        Data->Fields(8)->SetAsFloat(12.5 + r % 9);
        Data->Fields(9)->SetAsFloat((r % 4000) * 0.25);
        Data->Post();
    }
    // Captions are simply the field names. The loop appends, so a second call would leave 20
    // entries in Fields.
    for (int c = 0; c < Data->FieldCount(); ++c)
        Fields.push_back({Data->Fields(c)->FieldName(), Data->Fields(c)->FieldName()});
}

// The processor time of this thread in seconds.
double CpuNow() {
    timespec cpu{};
    // Counts the calling thread only; work done on another thread would not show up in the
    // processor time.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + 1e-9 * static_cast<double>(cpu.tv_nsec);
}

// libxlsxwriter writing the cells of the export bare; its time in seconds (its processor time
// added to BareXlsxCpuSeconds).
double WriteBareXlsx() {
    const QByteArray path = QFile::encodeName(QDir::temp().filePath("bench_bare.xlsx"));
    const double cpu = CpuNow();
    const auto start = BenchClock::now();
    lxw_workbook* book = workbook_new(path.constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "bench");
    for (lxw_col_t c = 0; c < 10; ++c)
        worksheet_write_string(sheet, 0, c, Fields[c].Caption.toUtf8().constData(), nullptr);
    // An earlier walk leaves the shared cursor at the end, and without this rewind the file would
    // hold nothing but the captions. Row 0 is taken by those, so data starts at row 1.
    Data->First();
    for (lxw_row_t r = 1; !Data->Eof(); ++r, Data->Next())
        for (lxw_col_t c = 0; c < 10; ++c) {
            const TField* f = Data->Fields(static_cast<int>(c));
            if (c < 6)
                worksheet_write_string(sheet, r, c, f->AsString().toUtf8().constData(), nullptr);
            else
                worksheet_write_number(sheet, r, c, f->AsFloat(), nullptr);
        }
    // libxlsxwriter assembles and writes the file on close and frees the workbook, so this call
    // has to come before the clock is read.
    workbook_close(book);
    const double seconds = Since(start);
    BareXlsxCpuSeconds += CpuNow() - cpu;
    QFile::remove(QString::fromLocal8Bit(path));
    return seconds;
}

void BM_BareXlsxWriter(benchmark::State& state) {
    for (auto _ : state)
        WriteBareXlsx();
}

void BM_KVExcelExport(benchmark::State& state) {
    TSilentPresenter silent;
    // The presenter lives on this function's stack, so the previous one is put back before
    // returning; otherwise a pointer to a dead object would stay installed.
    IMessagePresenter* previous = SetMessagePresenter(&silent);
    // The workbook is removed after the timing, as the bare one is.
    const TWorkbookOpener opener = SetWorkbookOpener([](const QString&) { return true; });
    TKVExcel excel;
    excel.DataSet = Data.get();
    excel.ReportName = QStringLiteral("bench");
    double total = 0, bare = 0, cpu = 0;
    // The library may run this body several times with growing iteration counts, so the total
    // restarts here to cover the same iterations as cpu.
    BareXlsxCpuSeconds = 0;
    for (auto _ : state) {
        const double cpuStart = CpuNow();
        const auto start = BenchClock::now();
        excel.ExportDataSet(Fields, {}, {});
        total += Since(start);
        cpu += CpuNow() - cpuStart;
        QFile::remove(excel.WorkbookFileName());
        // The bare twin runs within the same iteration so that both meet the same machine load.
        // The benchmark's own reported time therefore holds both writes, and only the counters set
        // them apart.
        bare += WriteBareXlsx();
    }
    SetWorkbookOpener(opener);
    SetMessagePresenter(previous);
    // Both sums cover the same number of iterations, so they divide directly: 300 ms over 200 ms
    // gives 1.5.
    state.counters["x_bare"] = total / bare;
    state.counters["x_bare_cpu"] = cpu / BareXlsxCpuSeconds;
}

// Appends the low byte first whatever the machine's own order: 0x0204 goes out as 04 02.
void Put16(QByteArray& out, quint16 v) {
    char raw[2];
    qToLittleEndian<quint16>(v, raw);
    out.append(raw, 2);
}

// A bare buffered loop writing the writer's BIFF records into Path; its time in seconds (its
// processor time added to BareBiffCpuSeconds).
double WriteBareBiff(const QString& path) {
    const double cpu = CpuNow();
    const auto start = BenchClock::now();
    QByteArray out;
    // Starts a cell record. The length counts the bytes after the type and length themselves: six
    // for row, column and format, plus the cell's own content.
    const auto cellHead = [&](quint16 type, quint16 length, int row, int col, quint16 format) {
        Put16(out, type);
        Put16(out, length);
        Put16(out, static_cast<quint16>(row));
        Put16(out, static_cast<quint16>(col));
        Put16(out, format);
    };
    const auto label = [&](int row, int col, const QString& text) {
        const QByteArray bytes = ToGbk(text);
        // The 8 is row, column, format and text length at two bytes each. The text is counted in
        // GBK bytes, not characters: 已派送 takes 6, so the record length is 14.
        cellHead(0x0204, static_cast<quint16>(8 + bytes.size()), row, col, 0);
        Put16(out, static_cast<quint16>(bytes.size()));
        out.append(bytes);
    };
    // The explicit size is needed because the bytes include zeros; without it the array would end
    // at the first one. The same holds for the closing record.
    out.append(QByteArray("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00", 12));
    for (int c = 0; c < 10; ++c)
        label(0, c, Fields[static_cast<size_t>(c)].Caption);
    Data->First();
    for (int r = 1; !Data->Eof(); ++r, Data->Next())
        for (int c = 0; c < 10; ++c) {
            const TField* f = Data->Fields(c);
            if (c < 6) {
                label(r, c, f->AsString());
            } else if (c < 8) {
                cellHead(0x027E, 10, r, c, 0);
                char raw[4];
                // Packs the integer above two flag bits, with the value 2 in them marking it as an
                // integer: a QTY of 39 is stored as 158. Only 30 bits are left for the number,
                // ample for these columns.
                qToLittleEndian<quint32>(static_cast<quint32>(f->AsInteger() * 4 + 2), raw);
                out.append(raw, 4);
            } else {
                cellHead(0x0203, 14, r, c, 0);
                const double v = f->AsFloat();
                char raw[8];
                std::memcpy(raw, &v, 8);
                out.append(raw, 8);
            }
        }
    out.append(QByteArray("\x0A\x00\x00\x00", 4));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Everything is gathered in memory and handed over in one write. Opening and closing the file
    // stay inside the timing, since the export it is compared with also has to produce a file.
    file.write(out);
    file.close();
    const double seconds = Since(start);
    BareBiffCpuSeconds += CpuNow() - cpu;
    return seconds;
}

void BM_BareBiffLoop(benchmark::State& state) {
    const QString path = QDir::temp().filePath("bench_bare.xls");
    for (auto _ : state)
        WriteBareBiff(path);
    QFile::remove(path);
}

void BM_DatasetToExcel(benchmark::State& state) {
    TSilentPresenter silent;
    IMessagePresenter* previous = SetMessagePresenter(&silent);
    // The two writers use separate files, so neither overwrites the other's output; both are
    // removed after the loop, outside the measured spans.
    const QString path = QDir::temp().filePath("bench_writer.xls");
    const QString barePath = QDir::temp().filePath("bench_bare.xls");
    TDatasetToExcel writer;
    writer.Dataset = Data.get();
    double total = 0, bare = 0, cpu = 0;
    BareBiffCpuSeconds = 0;
    for (auto _ : state) {
        const double cpuStart = CpuNow();
        const auto start = BenchClock::now();
        writer.SaveToFile(path, Fields, {}, {});
        total += Since(start);
        cpu += CpuNow() - cpuStart;
        bare += WriteBareBiff(barePath);
    }
    QFile::remove(path);
    QFile::remove(barePath);
    SetMessagePresenter(previous);
    state.counters["x_bare"] = total / bare;
    state.counters["x_bare_cpu"] = cpu / BareBiffCpuSeconds;
}

// Each benchmark runs for at least a second, so its figures average over repeated exports.
BENCHMARK(BM_BareXlsxWriter)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_KVExcelExport)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareBiffLoop)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DatasetToExcel)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}  // namespace

int main(int argc, char** argv) {
    // The database handed over is not used: the exports read the in-memory list, which must be
    // filled before a benchmark touches Data.
    return RunOnBenchDatabase(argc, argv, [](TDatabase&) { FillData(); });
}
