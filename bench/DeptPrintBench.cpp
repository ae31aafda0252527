// The printed department list for 3,000 departments in four levels: building the list with the
// departments' phones depth first beside the bare per-parent SELECTs it issues (x_bare_selects is
// the list's time over theirs, timed side by side in one body), and preparing the 35-rows-a-page
// RepDept report of it at one and ten times its length (us_per_page should stay the same).
#include <vector>

#include "BenchDatabase.h"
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
    ExecSql(MainDatabaseName, "CREATE TABLE SYS_COMPANY_TABLE (COMPANY_ID VARCHAR(16) NOT NULL, COMPANY_NAME "
                              "VARCHAR(40), COMPANY_PHONE VARCHAR(40), PRIOR_ID VARCHAR(16) NOT NULL, ORDER_ID "
                              "INTEGER, NOTE VARCHAR(20), PRIMARY KEY (COMPANY_ID, PRIOR_ID))");
    TKVTransaction tx(db);
    int n = 0;
    const auto add = [&](const QString& code, const QString& parent, int order) {
        ++n;
        ExecParamSql("INSERT INTO SYS_COMPANY_TABLE VALUES (:C, :N, :T, :P, :O, :R)",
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

// The SELECTs of the list, depth first, reading the rows and nothing else.
int BareSelects(TQuery& q, const QString& parent) {
    std::vector<QString> children;
    q.Close();
    q.ParamByName("PARENT")->SetAsString(parent);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        children.push_back(q.Fields(0)->AsString());
        benchmark::DoNotOptimize(q.Fields(1)->AsString());
        benchmark::DoNotOptimize(q.Fields(2)->AsString());
        benchmark::DoNotOptimize(q.Fields(4)->AsString());
    }
    q.Close();
    int rows = static_cast<int>(children.size());
    for (const QString& child : children)
        rows += BareSelects(q, child);
    return rows;
}

void BM_DeptPrintList(benchmark::State& state) {
    TMemDataSet list;
    OpenList(list);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText("SELECT COMPANY_ID,COMPANY_NAME,NOTE,ORDER_ID,COMPANY_PHONE FROM SYS_COMPANY_TABLE WHERE "
                       "PRIOR_ID = :PARENT ORDER BY ORDER_ID");
    TimeBesideBare(
        state, "x_bare_selects",
        [&list] {
            list.EmptyDataSet();
            BuildDeptPrintList(TreeRootCode, true, list);
            return list.RecordCount();
        },
        [&bare] { benchmark::DoNotOptimize(BareSelects(bare, TreeRootCode)); });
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

int main(int argc, char** argv) { return RunOnBenchDatabase(argc, argv, FillDepts, MainDatabaseName); }
