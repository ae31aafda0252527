// The printed department list for 3,000 departments in four levels, on the table as the schema
// declares it (with its index on the parent column): building the list with the departments' phones
// depth first beside one ordered read of the whole table (x_one_read is the list's time over the
// read's, timed side by side in one body), and preparing the 35-rows-a-page RepDept report of it at
// one and ten times its length (us_per_page should stay the same).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "DeptReportUnit.h"
#include "DeptRulesUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "MemDataSetUnit.h"
#include "QueryUnit.h"
#include "TreeBenchData.h"

namespace {
// The 3,000 departments of the bench tree.
void FillDepts(TDatabase& db) {
    TKVTransaction tx(db);
    int n = 0;
    const auto add = [&](const QString& code, const QString& parent, int order) {
        ++n;
        ExecParamSql("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, COMPANY_NAME, COMPANY_PHONE, PRIOR_ID, ORDER_ID, NOTE) "
                     "VALUES (:C, :N, :T, :P, :O, :R)",
                     {{"C", Variant(code)},
                      {"N", Variant(QStringLiteral("部门%1").arg(n))},
                      {"T", Variant(QStringLiteral("0532-%1").arg(n))},
                      {"P", Variant(parent)},
                      {"O", Variant(order)},
                      {"R", Variant(QStringLiteral("备注"))}});
    };
    ForEachTreeBenchNode(add);
    tx.Commit();
}

void OpenList(TMemDataSet& list) {
    for (const char* name : {"COMPANY_ID", "COMPANY_NAME", "COMPANY_PHONE", "NOTE"})
        list.AddField(name, ftString, 120);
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
        benchmark::DoNotOptimize(q.Fields(4)->AsString());
    }
    q.Close();
    return rows;
}

void BM_DeptPrintList(benchmark::State& state) {
    TMemDataSet list;
    OpenList(list);
    TQuery whole;
    whole.SetDatabaseName(MainDatabaseName);
    whole.SQL().SetText("SELECT COMPANY_ID,COMPANY_NAME,NOTE,ORDER_ID,COMPANY_PHONE FROM SYS_COMPANY_TABLE "
                        "ORDER BY PRIOR_ID, ORDER_ID");
    TimeBesideBare(
        state, "x_one_read",
        [&list] {
            list.EmptyDataSet();
            BuildDeptPrintList(TreeRootCode, true, list);
            return list.RecordCount();
        },
        [&whole] { benchmark::DoNotOptimize(OneRead(whole)); });
}
BENCHMARK(BM_DeptPrintList)->Unit(benchmark::kMillisecond);

void BM_DeptReportPrepare(benchmark::State& state) {
    TMemDataSet list;
    OpenList(list);
    for (int copy = 0; copy < state.range(0); ++copy)
        BuildDeptPrintList(TreeRootCode, true, list);
    TComponent owner(nullptr);
    const TDeptReport report = BuildDeptReport(&owner, QStringLiteral("RepDept"), &list, false);
    report.Report->OnStartPage = [](TQuickRep* r) { r->DetailRowsPerPage = DeptRowsPerPage; };
    for (auto _ : state)
        PrepareDeptReport(report, QStringLiteral("青岚公司"));
    state.counters["pages"] = report.Report->PageCount();
    state.counters["us_per_page"] = MicrosecondsPerPage(report.Report->PageCount(), state.iterations());
}
BENCHMARK(BM_DeptReportPrepare)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    return RunOnMainBenchDatabase(argc, argv, FillDepts);
}
