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
// statement of the connection runs.
struct TRowHook::TSlot {
    TRowHook* Current = nullptr;
};

namespace {
// The slots stay where they are for the program's life: connections hold their addresses.
TRowHook::TSlot& SlotOf(const QString& name) {
    static std::map<QString, TRowHook::TSlot> kept;
    return kept[name.toUpper()];
}
}  // namespace

TRowHook::TRowHook(TDatabase& Database, const QString& Name, THook Hook) : FSlot(SlotOf(Name)), FHook(std::move(Hook)) {
    Database.CheckConnected();
    if (FSlot.Current)
        throw EDatabaseError(QStringLiteral("函数 %1 已在使用").arg(Name));
    // A connection that has the function already refuses to make it again while a statement runs;
    // it then calls this slot as it is.
    sqlite3* db = Database.Handle();
    const int rc = sqlite3_create_function_v2(db, Name.toUtf8().constData(), -1, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                              &FSlot, &TRowHook::Call, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        Sqlite::RaiseError(db, rc);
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
