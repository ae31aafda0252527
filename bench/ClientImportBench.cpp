// Importing 10,000 clients from one .xlsx, and 100,000 from two of 50,000 (a sheet holds at most
// 65,536 rows) one after the other, as the import window does (the workbook read into the sheet,
// the client list's query with its insert defaults, record-id check and phone column, the map of
// four columns, one transaction with a savepoint per row, the reopen after 50 rows) beside a bare
// parse of the same sheets plus one prepared INSERT per row in one transaction, on the tables and
// indexes of the program's schema. x_bare_import is the import's time over the
// bare one, timed side by side in one body (aim: within 5); us_per_row the import's time per row;
// at 100,000 rows x_row_cost_vs_10k is its time per row over that of a 10,000-row import timed in
// the same iteration (aim: within 1.2).
#include <sqlite3.h>

#include <map>

#include "BenchDatabase.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientImportUnit.h"
#include "ClientListRulesUnit.h"
#include "ClientsSchemaUnit.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "ExcelApplicationUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MemDataSetUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"
#include "WorkbookReaderUnit.h"

namespace {
constexpr int SmallImport = 10000;
constexpr int LargeImport = 100000;
constexpr int SheetRows = 50000;
// The workbooks of each size.
std::map<int, QStringList> Workbooks;

const char* const Captions[] = {"客户名称", "联系电话", "客户地址", "联系人员"};
const char* const Fields[] = {"CLIENT_NAME", "CLIENT_PHONE", "CLIENT_ADD", "CLIENT_RELATION_NAME"};

// A workbook of the clients first .. first + rows - 1.
QString WriteWorkbook(const QString& folder, int first, int rows) {
    TExcelApplication excel;
    excel.AddWorkbook();
    excel.SetSheetName(QStringLiteral("客户"));
    for (int c = 0; c < 4; ++c)
        excel.SetCellValue(1, c + 1, QString::fromUtf8(Captions[c]));
    for (int r = 0; r < rows; ++r) {
        const int n = first + r;
        excel.SetCellValue(r + 2, 1, QStringLiteral("客户%1").arg(n));
        excel.SetCellValue(r + 2, 2, QStringLiteral("138%1").arg(n, 8, 10, QLatin1Char('0')));
        excel.SetCellValue(r + 2, 3, QStringLiteral("青岚路%1号").arg(n));
        excel.SetCellValue(r + 2, 4, QStringLiteral("联系人%1").arg(n % 97));
    }
    return excel.SaveWorkbook(folder);
}

void WriteWorkbooks(const QString& folder) {
    Workbooks[SmallImport] = {WriteWorkbook(folder, 0, SmallImport)};
    for (int first = 0; first < LargeImport; first += SheetRows)
        Workbooks[LargeImport] << WriteWorkbook(folder, first, SheetRows);
}

void Prepare(TDatabase& db) {
    ExecParamSql("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, ORDER_ID) "
                 "VALUES ('001', 'G001', '东区', 1)",
                 {});
    FillEmptyLayoutTable(ClientFieldLayout());
    TKVTransaction tx(db);
    for (int c = 0; c < 4; ++c)
        ExecParamSql("INSERT INTO KV_INTO_CLIENT_FIELD_TABLE VALUES (:F, :E, :O)",
                     {{"F", Variant(QString::fromLatin1(Fields[c]))},
                      {"E", Variant(QString::fromUtf8(Captions[c]))},
                      {"O", Variant(c)}});
    tx.Commit();
}

TInsertData Item(const char* field, const char* kind, const QString& value, int length = 0) {
    TInsertData d;
    d.FieldName = QString::fromLatin1(field);
    d.Kind = QString::fromLatin1(kind);
    d.Value = value;
    d.Length = length;
    return d;
}

// The client query as the client list hands it to the import.
struct TListQuery {
    TKVQuery Regions, Layout, Query;
    TUpdateSQL Update;
    TListFieldArrays Arrays;
    TListQuery() {
        Regions.SetDatabaseName(MainDatabaseName);
        Regions.SQL().SetText("SELECT * FROM KV_CLIENT_REGION_TABLE");
        Regions.OpenQuery();
        Layout.SetDatabaseName(MainDatabaseName);
        Layout.SQL().SetText(ImportLayoutSelect);
        Layout.OpenQuery();
        BuildClientListArrays(&Layout, Arrays, false);
        BindClientListQuery(&Query, &Regions);
        SetClientStatements(&Update, ClientStoredColumns());
        Query.SetCachedUpdates(true);
        Query.SetUpdateObject(&Update);
        Query.SetTableName("KV_CLIENT_TABLE");
        Query.SQL().SetText(ClientListStatement(QString(), "001", 1) + ClientDefaultOrder);
        PrepareWindowQuery(&Query, true, true);
        Query.SetFieldsData(Arrays.Columns);
        Query.SetInsertData(std::make_shared<TInsertDataArray>(
            TInsertDataArray{Item("CLIENT_RECORD_ID", "T", {}, 12), Item("CREATE_NAME", "A", "张三"),
                             Item("CREATE_DATE", "A", "2024-03-05"), Item("STATUS", "A", "未审核")}));
        Query.SetEditData(std::make_shared<TEditDataArray>());
        Query.SetCheckData(std::make_shared<TCheckDataArray>(ImportRecordIdChecks()));
        Query.BeforePost = [](TDataSet* d) {
            d->FieldByName("CLIENT_PHONE_NEW")->SetAsString(ClientPhoneSearchText(d->FieldByName("CLIENT_PHONE")->AsString()));
        };
    }
};

// The bare parse and INSERTs of one workbook; the record ids go on from id.
void Bare(TDatabase& db, const QString& workbook, int& id) {
    const TSheetTable sheet = ReadWorkbookSheet(workbook);
    TKVTransaction tx(db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.Handle(),
                       "INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_REGION_ID, STATUS, CLIENT_NAME, "
                       "CLIENT_PHONE, CLIENT_ADD, CLIENT_RELATION_NAME) VALUES (?, '001', '未审核', ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (int r = 1; r < sheet.RowCount(); ++r) {
        const QByteArray key = QByteArray::number(++id);
        sqlite3_bind_text(st, 1, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        for (int c = 0; c < 4; ++c) {
            const QByteArray text = sheet.Cell(r, c).toUtf8();
            sqlite3_bind_text(st, c + 2, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    tx.Commit();
}

int StoredClients() {
    return static_cast<int>(OpenParamQuery("SELECT COUNT(*) FROM KV_CLIENT_TABLE", {})->Fields(0)->AsInteger());
}

// Imports the workbooks of that size one after the other into an empty client table through one
// list query; the seconds it took.
double TimeImport(TKVQuery& mapping, int rows, int& stored) {
    ExecParamSql("DELETE FROM KV_CLIENT_TABLE", {});
    const auto start = BenchClock::now();
    TListQuery list;
    list.Query.OpenQuery();
    stored = 0;
    for (const QString& workbook : Workbooks[rows]) {
        const std::unique_ptr<TMemDataSet> sheet = ReadWorkbook(workbook);
        mapping.CloseQuery();
        mapping.OpenQuery();
        TClientImportInput input;
        input.Sheet = sheet.get();
        input.ClientQuery = &list.Query;
        input.Mapping = &mapping;
        input.TargetRegionCode = "001";
        stored += ImportClientRows(input).Stored;
    }
    return Since(start);
}

void BM_ImportClients(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    TDatabase& db = *TDatabase::Find(MainDatabaseName);
    TKVQuery mapping;
    TUpdateSQL mappingUpdate;
    mapping.SetDatabaseName(MainDatabaseName);
    SetUpImportMapQuery(&mapping, &mappingUpdate);
    double importTime = 0, bareTime = 0, smallTime = 0;
    int stored = 0, storedSmall = 0;
    for (auto _ : state) {
        importTime += TimeImport(mapping, rows, stored);
        ExecParamSql("DELETE FROM KV_CLIENT_TABLE", {});
        const auto start = BenchClock::now();
        int id = 0;
        for (const QString& workbook : Workbooks[rows])
            Bare(db, workbook, id);
        bareTime += Since(start);
        if (stored != rows || StoredClients() != rows)
            state.SkipWithError("a row was not stored");
        if (rows != SmallImport)
            smallTime += TimeImport(mapping, SmallImport, storedSmall);
    }
    state.counters["stored"] = stored;
    state.counters["x_bare_import"] = importTime / bareTime;
    state.counters["us_per_row"] = importTime / static_cast<double>(state.iterations()) / rows * 1e6;
    if (rows != SmallImport)
        state.counters["x_row_cost_vs_10k"] = (importTime / rows) / (smallTime / SmallImport);
}
BENCHMARK(BM_ImportClients)->Arg(SmallImport)->Arg(LargeImport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterClientsSchema();
    RegisterClientFieldLayoutSchema();
    return RunOnMainBenchDatabase(argc, argv, [](TDatabase& db) {
        Prepare(db);
        WriteWorkbooks(qEnvironmentVariable("ZEZODERED_HOME"));
    });
}
