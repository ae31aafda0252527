/*
 * Translates SQLite results and the dataset layer's own errors into one form, a TDBError whose
 * 16-bit code splits into category and subcode, and raises them as exceptions.
 */
#include "DBErrorsUnit.h"

#include <sqlite3.h>

namespace {
// The high byte is the category and the low byte the subcode: 9729 is 38 * 256 + 1, giving 38 and
// 1.
TDBError MakeError(int code, int native, const QString& message) {
    TDBError e;
    e.ErrorCode = code;
    e.Category = (code >> 8) & 0xFF;
    e.SubCode = code & 0xFF;
    e.NativeError = native;
    e.Message = message;
    return e;
}
}  // namespace

// Constraint results share one low byte, so key and reference violations must be told apart by the
// extended code before the mask below. A result matching neither switch, such as a NOT NULL
// violation, keeps its full extended code as the native error.
TDBError EngineErrorFromSqlite(int code, const QString& message) {
    switch (code) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_ROWID:
        return MakeError(EngineCode::KeyViolation, 0, message);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return MakeError(EngineCode::DetailRecordsExist, 0, message);
    case SQLITE_TOOBIG:
        return MakeError(EngineCode::RecordTooBig, 0, message);
    default:
        break;
    }
    switch (code & 0xFF) {
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
        return MakeError(EngineCode::CannotOpen, 0, message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return MakeError(EngineCode::TableOpen, 0, message);
    case SQLITE_TOOBIG:
        return MakeError(EngineCode::RecordTooBig, 0, message);
    default:
        return MakeError(EngineCode::GeneralSqlError, code, message);
    }
}

EDBEngineError::EDBEngineError(int sqliteExtendedCode, const QString& message)
    : EDatabaseError(message), FSqliteCode(sqliteExtendedCode) {
    FErrors.push_back(EngineErrorFromSqlite(sqliteExtendedCode, message));
}

// Category and subcode are worked out again from ErrorCode, so callers such as FileError need to
// fill in just the code and the message.
EDBEngineError::EDBEngineError(const TDBError& error) : EDatabaseError(error.Message) {
    TDBError e = error;
    e.Category = (e.ErrorCode >> 8) & 0xFF;
    e.SubCode = e.ErrorCode & 0xFF;
    FErrors.push_back(e);
}

namespace {
TDBError FileError(int engineCode, const QString& fileName, const QString& detail) {
    TDBError e;
    e.ErrorCode = engineCode;
    e.Message = detail.isEmpty() ? fileName : detail + QStringLiteral(": ") + fileName;
    return e;
}
}  // namespace

EDatabaseFileError::EDatabaseFileError(int engineCode, const QString& fileName, const QString& detail)
    : EDBEngineError(FileError(engineCode, fileName, detail)), FFileName(fileName), FDetail(detail) {}

void RaiseNulInText() {
    TDBError e;
    e.ErrorCode = EngineCode::NulInText;
    e.Message = QStringLiteral("Text holds a NUL character");
    throw EDBEngineError(e);
}

void CheckNoNul(const QString& text) {
    if (text.contains(QChar(0)))
        RaiseNulInText();
}
