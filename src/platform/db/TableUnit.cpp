/*
 * Builds a SELECT over the whole table from its quoted name and gives it to TQuery through
 * StatementText; without a name the statement is empty.
 */
#include "TableUnit.h"

#include "DatabaseUnit.h"
#include "SqliteUnit.h"

TTable::TTable(TComponent* AOwner) : TQuery(AOwner) {
    SetRequestLive(true);
    SetParamCheck(false);
}

TTable::~TTable() {
    Destroying();
}

void TTable::SetTableName(const QString& name) {
    CheckInactive();
    FTableName = name;
}

QString TTable::StatementText() const {
    return FTableName.isEmpty() ? QString() : QStringLiteral("SELECT * FROM ") + Sqlite::QuoteName(FTableName);
}

bool TTable::Exists() {
    TDatabase* db = Database();
    return db && !FTableName.isEmpty() && db->TableExists(FTableName);
}
