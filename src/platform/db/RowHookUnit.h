#pragma once
// A function of the connection that a statement calls once a row: NAME(a, b, ...) hands the values
// of its arguments to the hook and gives back its first argument, so a set statement that writes
// rows can pass what it writes to the program on the way. An exception from the hook fails the
// statement with its text. Only statements the program runs may call it (no trigger or view), and
// only while the object lives: one hook of a name at a time, called through the function the
// connection keeps under that name.

#include <QString>
#include <functional>
#include <vector>

#include "RecordStoreUnit.h"

struct sqlite3_context;
struct sqlite3_value;
class TDatabase;

class TRowHook {
public:
    using THook = std::function<void(const std::vector<TCellView>& Values)>;
    // The database must be connected. Raises EDBEngineError when the function cannot be made, and
    // EDatabaseError while another hook of the name lives.
    TRowHook(TDatabase& Database, const QString& Name, THook Hook);
    ~TRowHook();
    TRowHook(const TRowHook&) = delete;
    TRowHook& operator=(const TRowHook&) = delete;

    struct TSlot;

private:
    static void Call(sqlite3_context* Context, int Count, sqlite3_value** Values);

    TSlot& FSlot;
    THook FHook;
    std::vector<TCellView> FValues;
};
