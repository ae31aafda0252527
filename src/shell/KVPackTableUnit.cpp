#include "KVPackTableUnit.h"

#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"
#include "TableUnit.h"

namespace {
void Pack(TDatabase& database) {
    database.Execute(QStringLiteral("VACUUM"));
}
}  // namespace

void TKVPackTable::PackTable(TTable& Table) {
    if (!Table.Active())
        throw EDatabaseError(QStringLiteral("维护数据库时表必须被打开"));
    if (!Table.Exclusive())
        throw EDatabaseError(QStringLiteral("表必须以独占方式打开"));
    TDatabase* database = Table.Database();
    if (!database || !database->TableExists(Table.TableName()))
        throw EDatabaseError(QStringLiteral("必须是Paradox 或 dBASE 数据库才能维护"));
    Table.Close();
    try {
        Pack(*database);
    } catch (...) {
        Table.Open();
        throw;
    }
    Table.Open();
}

void TKVPackTable::PackAllTables() {
    if (!FDataBase)
        throw EDatabaseError(QStringLiteral("维护数据库时表必须被打开"));
    Pack(*FDataBase);
}
