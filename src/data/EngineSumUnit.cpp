/*
 * Asks the connected engine for the sum of the probe values and compares it with the same sum
 * added here, left to right.
 */
#include "EngineSumUnit.h"

#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"
#include "RecordStoreUnit.h"
#include "SqliteUnit.h"

bool IsPlainSum(double EngineSum) {
    double sum = 0;
    for (const double value : SumProbeValues)
        sum += value;
    // The comparison must be exact: plain addition gives 0.6000000000000001 and a compensated sum
    // 0.6, a gap that a tolerance would hide.
    return EngineSum == sum;
}

bool EngineSumsPlainly(const QString& DatabaseName) {
    TDatabase* database = TDatabase::Find(DatabaseName);
    if (!database)
        throw EDatabaseError(QStringLiteral("Unknown database: %1").arg(DatabaseName));
    // The statement has three placeholders, numbered from 1, so it must change along with the size
    // of SumProbeValues.
    Sqlite::TStatement sum =
        database->Prepare(QByteArrayLiteral("SELECT SUM(x) FROM (SELECT ?1 AS x UNION ALL SELECT ?2 UNION ALL SELECT ?3)"));
    // Bound, so the engine adds the very doubles the program adds (its own reading of a literal
    // could round differently).
    for (size_t i = 0; i < SumProbeValues.size(); ++i) {
        TCellView value;
        value.Type = TCellType::Float;
        value.Float = SumProbeValues[i];
        sum.Bind(static_cast<int>(i) + 1, value);
    }
    if (!sum.Step())
        return false;
    const TCellView answer = sum.Column(0);
    return answer.Type == TCellType::Float && IsPlainSum(answer.Float);
}
