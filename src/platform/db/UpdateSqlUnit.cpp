#include "UpdateSqlUnit.h"

#include <sqlite3.h>

#include <algorithm>

#include "DatabaseUnit.h"
#include "ParamsUnit.h"
#include "QueryUnit.h"
#include "SqliteUnit.h"

TUpdateSQL::TUpdateSQL(TComponent* AOwner) : TComponent(AOwner) {}

void TUpdateSQL::AddUser(TQuery* query) {
    FUsers.push_back(query);
}

void TUpdateSQL::RemoveUser(TQuery* query) {
    FUsers.erase(std::remove(FUsers.begin(), FUsers.end(), query), FUsers.end());
    if (FDataSet == query)
        FDataSet = FUsers.empty() ? nullptr : FUsers.back();
}

void TUpdateSQL::Apply(TUpdateKind kind) {
    if (!FDataSet)
        throw EDatabaseError(QStringLiteral("Update object has no dataset"));
    ApplyFor(*FDataSet, kind);
}

void TUpdateSQL::ApplyFor(TQuery& query, TUpdateKind kind) {
    const QString text = FSQL[kind].SourceText();
    if (text.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("No SQL statement available"));
    TDatabase* db = query.FOpenDatabase;
    if (!db)
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    QStringList names;
    const QByteArray sql = ParseSqlParams(text, names).toUtf8();
    std::vector<TCellView> values;
    for (const QString& name : names) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        TField* field = old ? query.FindField(name.mid(4)) : nullptr;
        if (field) {
            values.push_back(field->OldCell());
            continue;
        }
        field = query.FindField(name);
        if (!field)
            throw EDatabaseError(QStringLiteral("No value for parameter '%1'").arg(name));
        values.push_back(field->Cell());
    }
    Sqlite::TStatement st = db->Prepare(sql);
    if (!st.Valid())
        throw EDatabaseError(QStringLiteral("No SQL statement available"));
    for (int i = 0; i < static_cast<int>(values.size()) && i < st.ParameterCount(); ++i)
        st.Bind(i + 1, values[static_cast<size_t>(i)]);
    st.Step();
    if (sqlite3_changes(db->Handle()) != 1)
        throw EDatabaseError(QStringLiteral("Update failed"));
}
