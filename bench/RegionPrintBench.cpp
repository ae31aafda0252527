// The printed region list for 3,000 regions in four levels, on the table as the schema declares it
// (with its index on the parent column): building the list depth first beside one ordered read of
// the whole table (x_one_read is the list's time over the read's, timed side by side in one body),
// and preparing the 35-rows-a-page report of the list at one and ten times its length (us_per_page
// should stay the same).
#include <functional>
#include <vector>

#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "MemDataSetUnit.h"
#include "QueryUnit.h"
#include "QuickRptUnit.h"
#include "TreeBenchData.h"

namespace {
const TNodeTable Regions{"KV_CLIENT_REGION_TABLE", "CLIENT_REGION_ID", "CLIENT_REGION_NAME"};

// The 3,000 regions of the bench tree.
void FillRegions(TDatabase& db) {
    TKVTransaction tx(db);
    int n = 0;
    const auto add = [&](const QString& code, const QString& parent, int order) {
        ExecParamSql("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, ORDER_ID, NOTE) "
                     "VALUES (:C, :P, :N, :O, :R)",
                     {{"C", Variant(code)},
                      {"P", Variant(parent)},
                      {"N", Variant(QStringLiteral("区域%1").arg(++n))},
                      {"O", Variant(order)},
                      {"R", Variant(QStringLiteral("备注"))}});
    };
    ForEachTreeBenchNode(add);
    tx.Commit();
}

void OpenList(TMemDataSet& list) {
    list.AddField("CLIENT_REGION_ID", ftString, 16);
    list.AddField("CLIENT_REGION_NAME", ftString, 80);
    list.AddField("NOTE", ftString, 120);
    list.CreateDataSet();
}

// One ordered read of the whole table, reading the rows and nothing else.
int OneRead(TQuery& q) {
    int rows = 0;
    q.Close();
    q.Open();
    for (; !q.Eof(); q.Next(), ++rows) {
        benchmark::DoNotOptimize(q.Fields(0)->AsString());
        benchmark::DoNotOptimize(q.Fields(1)->AsString());
        benchmark::DoNotOptimize(q.Fields(2)->AsString());
    }
    q.Close();
    return rows;
}

void BM_RegionPrintList(benchmark::State& state) {
    TMemDataSet list;
    OpenList(list);
    TQuery whole;
    whole.SetDatabaseName(MainDatabaseName);
    whole.SQL().SetText("SELECT CLIENT_REGION_ID,CLIENT_REGION_NAME,NOTE,ORDER_ID FROM KV_CLIENT_REGION_TABLE "
                        "ORDER BY PRIOR_ID, ORDER_ID");
    TimeBesideBare(
        state, "x_one_read",
        [&list] {
            list.EmptyDataSet();
            BuildTreePrintList(Regions, TreeRootCode, true, list);
            return list.RecordCount();
        },
        [&whole] { benchmark::DoNotOptimize(OneRead(whole)); });
}
BENCHMARK(BM_RegionPrintList)->Unit(benchmark::kMillisecond);

void BM_RegionReportPrepare(benchmark::State& state) {
    TMemDataSet list;
    OpenList(list);
    for (int copy = 0; copy < state.range(0); ++copy)
        BuildTreePrintList(Regions, TreeRootCode, true, list);
    TQuickRep report;
    report.DataSet = &list;
    report.OnStartPage = [](TQuickRep* r) { r->DetailRowsPerPage = 35; };
    auto* title = new TQRBand(&report, &report, TQRBandType::rbTitle);
    title->Height = 44;
    title->AddLabel("Title", QStringLiteral("客户区域列表"), 300, 8);
    auto* header = new TQRBand(&report, &report, TQRBandType::rbColumnHeader);
    header->AddLabel("NameCaption", QStringLiteral("区域名称"), 0, 4);
    header->AddLabel("NoteCaption", QStringLiteral("备注"), 380, 4);
    auto* detail = new TQRBand(&report, &report, TQRBandType::rbDetail);
    detail->Height = 24;
    for (const auto& [field, left] : {std::pair{"CLIENT_REGION_NAME", 0.0}, std::pair{"NOTE", 380.0}}) {
        auto* text = new TQRDBText(&report, detail);
        text->DataField = field;
        text->SetBounds(left, 4, 370, 17);
    }
    auto* line = new TQRShape(&report, detail);
    line->Shape = TQRShapeType::qrsHorLine;
    line->SetBounds(0, 22, 718, 4);
    auto* footer = new TQRBand(&report, &report, TQRBandType::rbPageFooter);
    footer->AddLabel("Total", QStringLiteral("共页"), 0, 4);
    auto* page = new TQRSysData(&report, footer);
    page->Text = QStringLiteral("第");
    page->Left = 240;
    for (auto _ : state)
        report.Prepare();
    state.counters["pages"] = report.PageCount();
    state.counters["us_per_page"] = MicrosecondsPerPage(report.PageCount(), state.iterations());
}
BENCHMARK(BM_RegionReportPrepare)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    return RunOnMainBenchDatabase(argc, argv, FillRegions);
}
