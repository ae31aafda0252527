#pragma once
// A connection whose SUM() compensates the rounding of each addition (Kahan-Babuska-Neumaier
// summation), as newer engines add: it replaces the built-in SUM of one argument on the connection
// for the rest of its life. Integers alone add exactly and give an integer; other values (texts
// as their numbers) give the compensated double; no value gives NULL.

#include <sqlite3.h>

#include <cmath>

inline bool UseCompensatedSum(sqlite3* Db) {
    struct TSum {
        double Sum, Error;
        sqlite3_int64 Exact;
        bool Approximate, Any;
    };
    const auto step = [](sqlite3_context* context, int, sqlite3_value** values) {
        auto* sum = static_cast<TSum*>(sqlite3_aggregate_context(context, sizeof(TSum)));
        const int type = sqlite3_value_numeric_type(values[0]);
        if (!sum || type == SQLITE_NULL)
            return;
        sum->Any = true;
        if (type == SQLITE_INTEGER && !sum->Approximate) {
            sum->Exact += sqlite3_value_int64(values[0]);
            return;
        }
        if (!sum->Approximate) {
            sum->Approximate = true;
            sum->Sum = static_cast<double>(sum->Exact);
        }
        const double value = sqlite3_value_double(values[0]);
        const double next = sum->Sum + value;
        sum->Error += std::fabs(sum->Sum) >= std::fabs(value) ? (sum->Sum - next) + value : (value - next) + sum->Sum;
        sum->Sum = next;
    };
    const auto final = [](sqlite3_context* context) {
        auto* sum = static_cast<TSum*>(sqlite3_aggregate_context(context, 0));
        if (!sum || !sum->Any)
            sqlite3_result_null(context);
        else if (sum->Approximate)
            sqlite3_result_double(context, sum->Sum + sum->Error);
        else
            sqlite3_result_int64(context, sum->Exact);
    };
    return sqlite3_create_function_v2(Db, "SUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, step, final,
                                      nullptr) == SQLITE_OK;
}
