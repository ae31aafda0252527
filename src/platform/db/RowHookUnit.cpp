#include "RowHookUnit.h"

#include <sqlite3.h>

#include <exception>
#include <map>
#include <utility>

#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"
#include "SqliteUnit.h"

// The function of a name, kept by the connections that made it: it calls the hook of the name
// that lives, if any. A function is never taken back, since the engine refuses that while any
// statement of the connection runs and expires every prepared statement otherwise.
struct TRowHook::TSlot {
    TRowHook* Current = nullptr;
};

namespace {
// The slots stay where they are for the program's life: connections hold their addresses.
TRowHook::TSlot& SlotOf(const QString& name) {
    static std::map<QString, TRowHook::TSlot> kept;
    return kept[name.toUpper()];
}
// Whether the connection has a function of the name (the slot of the name, as only this unit makes
// such functions).
bool Known(sqlite3* db, const QByteArray& name) {
    const QByteArray sql = "SELECT " + name + "()";
    sqlite3_stmt* probe = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &probe, nullptr);
    sqlite3_finalize(probe);
    return rc == SQLITE_OK;
}
}  // namespace

TRowHook::TRowHook(TDatabase& Database, const QString& Name, THook Hook) : FSlot(SlotOf(Name)), FHook(std::move(Hook)) {
    Database.CheckConnected();
    if (FSlot.Current)
        throw EDatabaseError(QStringLiteral("函数 %1 已在使用").arg(Name));
    // The function is made once a connection: making it again would send every prepared statement
    // of the connection to be prepared anew.
    sqlite3* db = Database.Handle();
    const QByteArray name = Name.toUtf8();
    if (!Known(db, name)) {
        const int rc = sqlite3_create_function_v2(db, name.constData(), -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &FSlot,
                                                  &TRowHook::Call, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            Sqlite::RaiseError(db, rc);
    }
    FSlot.Current = this;
}

TRowHook::~TRowHook() { FSlot.Current = nullptr; }

void TRowHook::Call(sqlite3_context* Context, int Count, sqlite3_value** Values) {
    TRowHook* self = static_cast<TSlot*>(sqlite3_user_data(Context))->Current;
    if (!self) {
        sqlite3_result_error(Context, "row hook ended", -1);
        return;
    }
    try {
        self->FValues.resize(static_cast<size_t>(Count));
        for (int i = 0; i < Count; ++i)
            self->FValues[static_cast<size_t>(i)] = Sqlite::CellOfValue(Values[i]);
        self->FHook(self->FValues);
    } catch (const std::exception& e) {
        sqlite3_result_error(Context, e.what(), -1);
        return;
    } catch (...) {
        sqlite3_result_error(Context, "row hook failed", -1);
        return;
    }
    if (Count > 0)
        sqlite3_result_value(Context, Values[0]);
    else
        sqlite3_result_null(Context);
}
