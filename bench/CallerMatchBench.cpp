// Matching one caller number against 100,000 clients of the program's client table through the
// phone match condition and the query component, beside a bare SQLite scan of the same column with
// the same two patterns.
#include <sqlite3.h>

#include "BenchDatabase.h"
#include "ClientsSchemaUnit.h"
#include "DataSchemaUnit.h"
#include "PhoneMatchUnit.h"
#include "QueryUnit.h"

namespace {

constexpr int ClientCount = 100000;
// Equals the second number of client 54321, whose phone text is " 05320054321 13900054321 ". No
// other client has it as a whole number, because i runs through eight padded digits after 139.
const QString Number = QStringLiteral("13900054321");

void FillClients(TDatabase& db) {
    // A single transaction around all inserts saves a commit per row, and the statement is
    // prepared once and reused.
    db.Execute("BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db.Handle(), "INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_NAME, CLIENT_PHONE_NEW) VALUES (?, ?, ?)",
                       -1, &insert, nullptr);
    for (int i = 0; i < ClientCount; ++i) {
        const QByteArray id = QStringLiteral("C%1").arg(i, 11, 10, QLatin1Char('0')).toUtf8();
        const QByteArray name = QStringLiteral("客户%1").arg(i).toUtf8();
        const QByteArray phone = QStringLiteral(" 0532%1 139%2 ").arg(i, 7, 10, QLatin1Char('0')).arg(i, 8, 10, QLatin1Char('0')).toUtf8();
        // SQLite takes its own copy of each text, since the byte arrays last for one pass of the
        // loop while the bindings stay with the statement.
        sqlite3_bind_text(insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, phone.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A statement that has been stepped must be reset before it can take the next client's
        // values.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    db.Execute("COMMIT");
}

// The condition contains named parameters, so the statement is complete only once the caller has
// set the values from match.Params.
QString MatchSql(const TPhoneMatch& match) {
    return QStringLiteral("SELECT CLIENT_NAME FROM KV_CLIENT_TABLE WHERE ") + match.Condition;
}

// Building the condition, creating the query and setting its parameters all happen inside the
// timed loop, so the result is the cost of one lookup from start to end.
void BM_MatchThroughQuery(benchmark::State& state) {
    for (auto _ : state) {
        const TPhoneMatch match = PhoneMatchCondition(QStringLiteral("CLIENT_PHONE_NEW"), Number);
        TQuery query;
        query.SetDatabaseName(MainDatabaseName);
        query.SQL().SetText(MatchSql(match));
        // Takes the names from the match itself, so the loop does not depend on how many
        // parameters the condition has. The statement text has to be set before them and the query
        // opened after them.
        for (const auto& [name, value] : match.Params)
            query.ParamByName(name)->SetValue(value);
        query.Open();
        benchmark::DoNotOptimize(query.RecordCount());
    }
}

// The patterns are made once, before the timing, and come from the same PhoneMatchCondition, so
// both benchmarks look for the same text. They are bound without a copy and must outlive the loop.
void BM_BareLikeScan(benchmark::State& state, sqlite3* handle) {
    const TPhoneMatch match = PhoneMatchCondition(QStringLiteral("CLIENT_PHONE_NEW"), Number);
    const QByteArray sql = QStringLiteral("SELECT CLIENT_NAME FROM KV_CLIENT_TABLE WHERE CLIENT_PHONE_NEW LIKE ?1 "
                                          "ESCAPE '\\' OR CLIENT_PHONE_NEW LIKE ?2 ESCAPE '\\'")
                               .toUtf8();
    const QByteArray word = match.Params[0].second.AsString().toUtf8();
    const QByteArray last = match.Params[1].second.AsString().toUtf8();
    // The statement is prepared anew on each pass, because the query beside it also starts from
    // its text each time.
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, word.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, last.constData(), -1, SQLITE_STATIC);
        int rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(rows);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterClientsSchema();
    return RunOnMainBenchDatabase(argc, argv, [](TDatabase& db) {
        FillClients(db);
        // Registered here, after the fill and before RunOnMainBenchDatabase starts the benchmarks,
        // because the bare scan needs the handle of the open database.
        benchmark::RegisterBenchmark("MatchCallerThroughQuery", BM_MatchThroughQuery)->Unit(benchmark::kMillisecond);
        // The reference to db stays valid during the run: the database lives in RunOnBenchDatabase
        // until the benchmarks have finished.
        benchmark::RegisterBenchmark("BareLikeScan", [&db](benchmark::State& s) { BM_BareLikeScan(s, db.Handle()); })
            ->Unit(benchmark::kMillisecond);
    });
}
