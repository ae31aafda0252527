/*
 * Writes one changed row of a query by running the SQL text stored for that kind of update. Each
 * parameter name is matched to a field of the query, whose old or current value is bound, and the
 * statement must change exactly one row. The field positions found are remembered per kind in
 * FGuesses, so that later rows need fewer lookups by name. Apply works on the current dataset,
 * ApplyFor on the query it is given.
 */
#include "UpdateSqlUnit.h"

#include <sqlite3.h>

#include <algorithm>

#include "DatabaseUnit.h"
#include "ParamsUnit.h"
#include "QueryUnit.h"
#include "SqliteUnit.h"

TUpdateSQL::TUpdateSQL(TComponent* AOwner) : TComponent(AOwner) {}

namespace {
// The fields of a statement's parameters. Where each field of the query is its own column in
// column order their names are unique, so the field at the position a parameter found last time
// is its field when the name matches; the others are looked up by name.
class TFieldGuess {
public:
    TFieldGuess(const TQuery& query, std::vector<int>& guesses, qsizetype count)
        : FQuery(query), FGuesses(guesses), FPlain(query.FieldCount() == query.FieldDefs().Count()) {
        // Field numbers 1, 2, 3 in this order allow guessing; 1, 3 do not.
        for (int i = 0; i < query.FieldCount() && FPlain; ++i)
            FPlain = query.Fields(i)->FieldNo() == i + 1;
        // Keeps earlier guesses and marks new places with -1. A guess left from another text does
        // no harm, as Find compares the name before using it.
        FGuesses.resize(static_cast<size_t>(count), -1);
    }
    TField* Find(int parameter, QStringView name) {
        int& guess = FGuesses[static_cast<size_t>(parameter)];
        if (FPlain && guess >= 0 && guess < FQuery.FieldCount()) {
            TField* field = FQuery.Fields(guess);
            const QString& found = field->FieldName();
            if (found.size() == name.size() && (found == name || found.compare(name, Qt::CaseInsensitive) == 0))
                return field;
        }
        TField* field = FQuery.FindField(name.toString());
        // Field numbers start at 1, positions at 0.
        guess = FPlain && field ? field->FieldNo() - 1 : -1;
        return field;
    }

private:
    const TQuery& FQuery;
    std::vector<int>& FGuesses;
    bool FPlain;
};
}  // namespace

void TUpdateSQL::AddUser(TQuery* query) {
    FUsers.push_back(query);
}

void TUpdateSQL::RemoveUser(TQuery* query) {
    FUsers.erase(std::remove(FUsers.begin(), FUsers.end(), query), FUsers.end());
    // The last added of the remaining users takes over, or none.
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
    TFieldGuess guess(query, FGuesses[kind], names.size());
    std::vector<TCellView> values;
    values.reserve(static_cast<size_t>(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        // OLD_ID asks for the field ID and its old value. When there is no such field, the lookup
        // below tries OLD_ID as a field name of its own and takes its current value.
        TField* field = old ? guess.Find(i, QStringView(name).mid(4)) : nullptr;
        if (field) {
            values.push_back(field->OldCell());
            continue;
        }
        field = guess.Find(i, name);
        if (!field)
            throw EDatabaseError(QStringLiteral("No value for parameter '%1'").arg(name));
        values.push_back(field->Cell());
    }
    Sqlite::TStatement st = db->Prepare(sql);
    if (!st.Valid())
        throw EDatabaseError(QStringLiteral("No SQL statement available"));
    // SQLite counts parameters from 1, so values[0] goes to parameter 1.
    for (int i = 0; i < static_cast<int>(values.size()) && i < st.ParameterCount(); ++i)
        st.Bind(i + 1, values[static_cast<size_t>(i)]);
    st.Step();
    // 0 means that no row matched, 2 that the condition was too wide; both raise. The statement
    // has run by then, and undoing its changes is left to the caller.
    if (sqlite3_changes(db->Handle()) != 1)
        throw EDatabaseError(QStringLiteral("Update failed"));
}
