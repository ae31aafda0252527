// A list window's grid over 100,000 rows of 20 columns with two sum footers: the first screen
// shown beside the query's own open, a scroll to the last row (only the rows in view are drawn),
// and the footer sums beside a bare SQL SUM of the same two columns. Each ratio compares work
// timed in the same iteration.
#include <QLayout>
#include <QScrollBar>

#include "BenchDatabase.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "KVQueryUnit.h"

namespace {
constexpr int Rows = 100000;
constexpr int TextColumns = 18;
const QString Select = QStringLiteral("SELECT * FROM GRID_BENCH_TABLE");

void CreateTable(TDatabase& db) {
    QStringList columns{"ROW_ID INTEGER PRIMARY KEY"}, values{"I"};
    for (int c = 1; c <= TextColumns; ++c) {
        columns << QStringLiteral("C%1 VARCHAR(20)").arg(c);
        values << QStringLiteral("'列%1-' || (I % %2)").arg(c).arg(97 + c);
    }
    columns << "PRICE MONEY" << "AMOUNT MONEY";
    values << "(I % 90) + 0.5" << "(I % 4000) * 0.01";
    db.Execute(QStringLiteral("CREATE TABLE GRID_BENCH_TABLE (%1)").arg(columns.join(", ")));
    db.Execute(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                              "INSERT INTO GRID_BENCH_TABLE SELECT %2 FROM N")
                   .arg(Rows)
                   .arg(values.join(", ")));
}

TFieldsDataArrayRef Descriptions() {
    auto fields = std::make_shared<TFieldsDataArray>();
    auto add = [&](const QString& name, const QString& type = "C") {
        TFieldsData entry;
        entry.FieldName = name;
        entry.Caption = name;
        entry.DataType = type;
        fields->push_back(entry);
        return &fields->back();
    };
    add("ROW_ID", "N");
    for (int c = 1; c <= TextColumns; ++c) add(QStringLiteral("C%1").arg(c));
    for (const char* money : {"PRICE", "AMOUNT"}) {
        TFieldsData* entry = add(money, "N");
        entry->Footer = "@Sum";
        entry->Money = true;
        entry->Digits = 11;
        entry->DisplayWidth = 21;
        entry->Decimals = "2";
    }
    return fields;
}

// Counts the data cells it draws.
class TCountingGrid : public TKVNDBGrid {
public:
    using TKVNDBGrid::TKVNDBGrid;
    long Drawn = 0;

protected:
    void DrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, TGridDrawState State) override {
        ++Drawn;
        TKVNDBGrid::DrawDataCell(Canvas, Rect, Column, State);
    }
};

struct TListWindow {
    TKVQuery Query;
    TDataSource Source;
    TCountingGrid Grid{nullptr};
    TFieldsDataArrayRef Fields = Descriptions();

    TListWindow() {
        Query.SetDatabaseName("BenchDB");
        Query.SQL().SetText(Select);
        Source.SetDataSet(&Query);
        Grid.SetName("DBGrid1");
        Grid.resize(1000, 600);
        Grid.SetFooterRowCount(1);
        Grid.SetSumListActive(true);
        Grid.SetDataSource(&Source);
        Grid.SetFieldsData(Fields);
        Query.SetFieldsData(Fields);
        Query.DBNGride = &Grid;
        Grid.show();
        Grid.layout()->activate();
    }
    // The first screen: the rows in view and the footer drawn.
    void Show() {
        Query.OpenQuery();
        PaintRows();
        PaintFooter();
    }
    void PaintRows() { Grid.View()->viewport()->grab(); }
    // Computes the footer sums when they are out of date.
    void PaintFooter() { Grid.FooterBar()->grab(); }
};

// Each iteration opens the query alone, then shows the list window's first screen step by step, so
// the ratio compares work done under the same load. The split: setting up the window, its query's
// open, drawing the rows in view, and the footer (its sums and its drawing).
void BM_GridFirstScreen(benchmark::State& state) {
    double open = 0, setUp = 0, windowOpen = 0, paint = 0, footers = 0;
    long drawn = 0;
    for (auto _ : state) {
        {
            auto start = BenchClock::now();
            TKVQuery q;
            q.SetDatabaseName("BenchDB");
            q.SQL().SetText(Select);
            q.OpenQuery();
            open += Since(start);
            if (q.RecordCount() != Rows) state.SkipWithError("unexpected result size");
        }
        auto start = BenchClock::now();
        TListWindow w;
        setUp += Since(start);
        start = BenchClock::now();
        w.Query.OpenQuery();
        windowOpen += Since(start);
        start = BenchClock::now();
        w.PaintRows();
        paint += Since(start);
        start = BenchClock::now();
        w.PaintFooter();
        footers += Since(start);
        drawn = w.Grid.Drawn;
    }
    const double n = static_cast<double>(state.iterations());
    const double first = setUp + windowOpen + paint + footers;
    state.counters["cells_drawn"] = static_cast<double>(drawn);
    state.counters["open_ms"] = open / n * 1000;
    state.counters["setup_ms"] = setUp / n * 1000;
    state.counters["window_open_ms"] = windowOpen / n * 1000;
    state.counters["paint_ms"] = paint / n * 1000;
    state.counters["footers_ms"] = footers / n * 1000;
    state.counters["x_query_open"] = first / open;
    state.counters["x_query_open_without_footers"] = (first - footers) / open;
}

void BM_GridScrollToEnd(benchmark::State& state) {
    TListWindow w;
    w.Show();
    long drawn = 0;
    for (auto _ : state) {
        w.Grid.Drawn = 0;
        w.Query.Last();
        w.PaintRows();
        w.Query.First();
        w.PaintRows();
        drawn = w.Grid.Drawn;
    }
    state.counters["cells_drawn_per_jump"] = static_cast<double>(drawn) / 2;
}

// The footer sums beside a bare SQL SUM of the same two columns, in each iteration.
void BM_FooterSums(benchmark::State& state) {
    TListWindow w;
    w.Show();
    double sql = 0, footers = 0;
    for (auto _ : state) {
        auto start = BenchClock::now();
        Variant value;
        GetSqlRow("BenchDB", "SELECT SUM(PRICE), SUM(AMOUNT) FROM GRID_BENCH_TABLE", value);
        benchmark::DoNotOptimize(value);
        sql += Since(start);
        start = BenchClock::now();
        w.Grid.SumListRecalcAll();
        footers += Since(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sql_sum_ms"] = sql / n * 1000;
    state.counters["footers_ms"] = footers / n * 1000;
    state.counters["x_sql_sum"] = footers / sql;
}

BENCHMARK(BM_GridFirstScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GridScrollToEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FooterSums)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}  // namespace
int main(int argc, char** argv) { return RunOnBenchDatabase(argc, argv, CreateTable); }
