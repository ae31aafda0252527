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
// Refusals of a database file at open (category 126), native error 0.
constexpr int FileMissing = 32257;      // no database file, or no data folder
constexpr int NotOurFile = 32258;       // not a database, or one without this system's mark
constexpr int FileDamaged = 32259;      // the integrity check failed
constexpr int UnknownObjects = 32260;   // triggers or views the schema catalogue does not know
constexpr int FileReadOnly = 32261;     // the file or its folder cannot be written
constexpr int FileInUse = 32262;        // another connection holds the file
constexpr int ClosedForMaintenance = 32263;  // closed by CloseForMaintenance
// A text value holding a NUL character, refused before anything is written.
constexpr int NulInText = 32264;
// The alias configuration file cannot be read or written.
constexpr int AliasFileUnusable = 32265;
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

// A database file refused at open: the engine code says why, FileName which file.
class EDatabaseFileError : public EDBEngineError {
public:
    EDatabaseFileError(int engineCode, const QString& fileName, const QString& detail = QString());
    const QString& FileName() const { return FFileName; }
    // What was found (the integrity check's first lines, the unknown objects' names).
    const QString& Detail() const { return FDetail; }
    int Reason() const { return Errors(0).ErrorCode; }

private:
    QString FFileName, FDetail;
};

// Raises EDBEngineError NulInText.
[[noreturn]] void RaiseNulInText();
// Raises EDBEngineError NulInText when the text holds a NUL character.
void CheckNoNul(const QString& text);

// The engine error for a SQLite extended result code.
TDBError EngineErrorFromSqlite(int sqliteExtendedCode, const QString& message);
