#pragma once
// Database exceptions. EDBEngineError stands for the engine's error: it carries SQLite's extended
// result code and message, and a list of engine errors (code, category, subcode, native error,
// message) in the form the global exception handler translates. SQLite's key-violation,
// referenced-record, too-big, cannot-open and busy/locked results take the engine codes of those
// errors with native error 0; every other result keeps its SQLite code as the native error.

#include <vector>

#include "SysUtilsUnit.h"

ZZ_EXCEPTION_CLASS(EDatabaseError, Exception)

struct TDBError {
    int ErrorCode = 0;  // 16 bits: Category << 8 | SubCode
    int Category = 0;
    int SubCode = 0;
    int NativeError = 0;
    QString Message;
};

// Engine codes of the errors the system translates.
namespace EngineCode {
constexpr int KeyViolation = 9729;      // 38, 1
constexpr int MasterRecordMissing = 9730;
constexpr int DetailRecordsExist = 9734;  // 38, 6
constexpr int RecordLocked = 10241;
constexpr int TableOpen = 10243;        // 40, 3
constexpr int RecordChanged = 10763;    // 42, 11
constexpr int CannotOpen = 10770;       // 42, 18
constexpr int RecordTooBig = 10029;     // 39, 45
constexpr int GeneralSqlError = 13059;  // 51, 3: anything else the engine reports
}  // namespace EngineCode

class EDBEngineError : public EDatabaseError {
public:
    // From a SQLite result: the engine error list is derived from the extended code.
    EDBEngineError(int sqliteExtendedCode, const QString& message);
    // An engine error of the dataset layer itself (a record changed or deleted meanwhile).
    EDBEngineError(const TDBError& error);
    QString ClassName() const override { return QStringLiteral("EDBEngineError"); }

    int SqliteCode() const { return FSqliteCode; }
    int ErrorCount() const { return static_cast<int>(FErrors.size()); }
    const TDBError& Errors(int index) const { return FErrors.at(static_cast<size_t>(index)); }

private:
    int FSqliteCode = 0;
    std::vector<TDBError> FErrors;
};

// The engine error for a SQLite extended result code.
TDBError EngineErrorFromSqlite(int sqliteExtendedCode, const QString& message);
