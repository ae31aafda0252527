#include "EngineSumUnit.h"

#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "QueryUnit.h"

bool IsPlainSum(double EngineSum) {
    double sum = 0;
    for (const double value : SumProbeValues)
        sum += value;
    return EngineSum == sum;
}

bool EngineSumsPlainly(const QString& DatabaseName) {
    // Bound, so the engine adds the very doubles the program adds (its own reading of a literal
    // could round differently).
    auto sum = OpenParamQuery(DatabaseName,
                              QStringLiteral("SELECT SUM(x) FROM (SELECT :A AS x UNION ALL SELECT :B UNION ALL SELECT :C)"),
                              {{QStringLiteral("A"), SumProbeValues[0]},
                               {QStringLiteral("B"), SumProbeValues[1]},
                               {QStringLiteral("C"), SumProbeValues[2]}});
    return IsPlainSum(sum->Fields(0)->AsFloat());
}
