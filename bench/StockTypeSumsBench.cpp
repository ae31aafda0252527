// The type sums of the purchase sums windows over 200,000 purchase lines in 50 bills a supplier,
// under a type tree of 8 first-level types with 5 sub-types each: by product type at the root and
// at a first-level node, and by supplier region at the root, each built row by row into the
// in-memory set as the windows do, beside the bare grouped statements they run read to their end;
// x_bare_query is the window's time over the bare one's (aim: within 2).
#include "BenchDatabase.h"
#include "CodeTreeFunUnit.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ProductsSchemaUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SharedState.h"
#include "StockEndproductTypeSumRulesUnit.h"

namespace {
constexpr int Lines = 200000;
// The division comes out even: 200,000 lines make 10,000 bills, and b / 50 spreads those over 200
// suppliers. If it left a remainder, the last lines would name a bill that FillLines never
// inserted.
constexpr int LinesPerBill = 20;
constexpr int TopTypes = 8;
constexpr int SubTypes = 5;

// A three-digit code. A sub-type's code is its parent's code followed by its own, so the second
// sub-type of type 3 is "003002".
QString Code(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

void FillLines(TDatabase& db) {
    TKVTransaction tx(db);
    for (int t = 1; t <= TopTypes; ++t) {
        ExecParamSql("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) "
                     "VALUES (:C, 'G001', :N, :O)",
                     {{"C", Variant(Code(t))}, {"N", Variant(QStringLiteral("类别%1").arg(t))}, {"O", Variant(t)}});
        // ORDER_ID t * 10 + s keeps the sub-types of one type together, for example 32 for type 3,
        // sub-type 2. That holds while SubTypes stays below 10.
        for (int s = 1; s <= SubTypes; ++s)
            ExecParamSql("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, "
                         "ORDER_ID) VALUES (:C, :P, :N, :O)",
                         {{"C", Variant(Code(t) + Code(s))}, {"P", Variant(Code(t))},
                          {"N", Variant(QStringLiteral("类别%1-%2").arg(t).arg(s))}, {"O", Variant(t * 10 + s)}});
    }
    // Every seventh bill is a return, beginning with bill 0. The region code takes its two halves
    // from b % 4 and b % 3, so all 12 pairs occur; bill 5 gets "002003".
    for (int b = 0; b < Lines / LinesPerBill; ++b)
        ExecParamSql("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, BILL_DATE, "
                     "PROVIDER_RECORD_ID, PROVIDER_REGION_ID, STATUS) VALUES (:R, :R, :T, '2024-03-01', :P, :G, :S)",
                     {{"R", Variant(QStringLiteral("B%1").arg(b, 11, 10, QLatin1Char('0')))},
                      {"T", Variant(b % 7 == 0 ? QStringLiteral("采购退货") : QStringLiteral("采购入库"))},
                      {"P", Variant(QStringLiteral("P%1").arg(b / 50))},
                      {"G", Variant(Code(b % 4 + 1) + Code(b % 3 + 1))},
                      {"S", Variant(b % 2 ? QStringLiteral("已审核") : QStringLiteral("未审核"))}});
    for (int i = 0; i < Lines; ++i) {
        const int bill = i / LinesPerBill;
        // Must be the same test that chose the bill's type above, so that the lines of return
        // bills carry negative quantities and money.
        const double sign = bill % 7 == 0 ? -1 : 1;
        const int t = i % TopTypes + 1, s = i % (SubTypes + 1);
        ExecParamSql("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, "
                     "ENDPRODUCT_ID, ENDPRODUCT_NAME, DETAIL_STOCK_NUMBER, DETAIL_STOCK_MONEY, DETAIL_STKICKBACK_MONEY, "
                     "DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_MONEY, DETAIL_STTAX_SHOULD_MONEY) VALUES "
                     "(:B, :D, :T, :P, :P, :Q, :M, 0, :M, 0, :M)",
                     {{"B", Variant(QStringLiteral("B%1").arg(bill, 11, 10, QLatin1Char('0')))},
                      {"D", Variant(i % LinesPerBill + 1)},
                      {"T", Variant(s == 0 ? Code(t) : Code(t) + Code(s))},
                      {"P", Variant(QStringLiteral("K%1").arg(i % 500))},
                      {"Q", Variant(sign * (i % 9 + 1))},
                      {"M", Variant(sign * (i % 9 + 1) * 12.5)}});
    }
    tx.Commit();
}

// The statements a run issues, read to their end.
void RunBare(const QStringList& Statements) {
    for (const QString& sql : Statements) {
        TQuery bare;
        bare.SetDatabaseName(MainDatabaseName);
        bare.SQL().SetText(sql);
        OpenBareToEnd(bare);
    }
}

// One statement for the lines placed directly on the node, then one for each child with the
// child's whole subtree, so lines on the node itself are not lost. The parameter hides the
// function Code in here.
QStringList TypeStatements(const QString& Code) {
    QStringList list{TypeSumStatement(QStringLiteral("A.ENDPRODUCT_TYPE_ID = ") + QuotedStr(Code), QString())};
    auto children = OpenSqlQuery(MainDatabaseName, TypeChildrenStatement(Code));
    for (children->First(); !children->Eof(); children->Next()) {
        // Declared inside the loop so that each child's filter starts from an empty string. The
        // child's code is taken from the first column of TypeChildrenStatement.
        QString subtree;
        BuildEndproductTypeFilterByCode(children->Fields(0)->AsString(), QStringLiteral("A"), subtree);
        list << TypeSumStatement(subtree, QString());
    }
    return list;
}

// Differs from TypeStatements in having no statement for lines on the root itself, and in using
// TypeTotalStatement for each type below it.
QStringList RegionStatements() {
    QStringList list;
    auto types = OpenSqlQuery(MainDatabaseName, TypeChildrenStatement(SumTreeRoot));
    for (types->First(); !types->Eof(); types->Next()) {
        QString subtree;
        BuildEndproductTypeFilterByCode(types->Fields(0)->AsString(), QStringLiteral("A"), subtree);
        list << TypeTotalStatement(subtree, QString());
    }
    return list;
}

// The windows' run: the in-memory set reopened empty and filled through the work query.
template <class Fill>
int RunSums(Fill fill) {
    // Both queries are made anew for each run, so no rows carry over from one run to the next. The
    // target handed to fill only points at these locals and must not be kept after it returns.
    TKVQuery sums;
    sums.SetDatabaseName(MainDatabaseName);
    sums.SetCachedUpdates(true);
    sums.SetTableName(SumTableName);
    sums.OpenQuery();
    TQuery work;
    work.SetDatabaseName(MainDatabaseName);
    fill(TTypeSumTarget{&sums, &work, nullptr, nullptr});
    return sums.RecordCount();
}

void BM_TypeSumsAtRoot(benchmark::State& state) {
    // Built once, ahead of the timing, so the bare side is charged for running the sum statements
    // but not for the query that finds the children.
    const QStringList bare = TypeStatements(SumTreeRoot);
    TimeBesideBare(state, "x_bare_query",
                   [] { return RunSums([](const TTypeSumTarget& t) { FillTypeSums(t, SumTreeRoot, QString()); }); },
                   [&] { RunBare(bare); });
}
BENCHMARK(BM_TypeSumsAtRoot)->Unit(benchmark::kMillisecond);

void BM_TypeSumsAtFirstLevel(benchmark::State& state) {
    // "001" is the code FillLines gives its first type. One line in eight falls under it (i % 8 ==
    // 0), so 25,000 of the 200,000 lines.
    const QStringList bare = TypeStatements(QStringLiteral("001"));
    TimeBesideBare(state, "x_bare_query",
                   [] { return RunSums([](const TTypeSumTarget& t) { FillTypeSums(t, QStringLiteral("001"), QString()); }); },
                   [&] { RunBare(bare); });
}
BENCHMARK(BM_TypeSumsAtFirstLevel)->Unit(benchmark::kMillisecond);

void BM_RegionTypeSumsAtRoot(benchmark::State& state) {
    const QStringList bare = RegionStatements();
    TimeBesideBare(state, "x_bare_query",
                   [] { return RunSums([](const TTypeSumTarget& t) { FillRegionTypeSums(t, QString(), QString()); }); },
                   [&] { RunBare(bare); });
}
BENCHMARK(BM_RegionTypeSumsAtRoot)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The schemas are registered before the database is set up, because FillLines inserts into
    // product type and purchase tables.
    RegisterDataSchema();
    RegisterProductsSchema();
    RegisterPurchasingSchema();
    return RunOnMainBenchDatabase(argc, argv, FillLines);
}
