/*
 * Builds the CREATE TABLE statement of an attachment table from its name, owner column and kind,
 * and registers the FILE and PICTURE tables of an entity with the schema catalogue. Names go into
 * the SQL as given, without quoting, so they must be plain identifiers.
 */
#include "AttachmentSchemaUnit.h"

#include "SchemaUnit.h"

QString AttachmentTableSql(const QString& Table, const QString& OwnerColumn, const QString& Kind, TAttachmentKey Key) {
    const QString record = Kind + QStringLiteral("_RECORD_ID");
    const QString head =
        Key == TAttachmentKey::OwnerAndRecord
            ? QStringLiteral("%1 VARCHAR(16) NOT NULL, %2 VARCHAR(16) NOT NULL,").arg(OwnerColumn, record)
            : QStringLiteral("%1 VARCHAR(16) NOT NULL PRIMARY KEY, %2 VARCHAR(16),").arg(record, OwnerColumn);
    // A key over two columns has to be a table constraint, which stands after the last column; the
    // single-column key is already part of head, so this stays empty for it.
    const QString key = Key == TAttachmentKey::OwnerAndRecord
                            ? QStringLiteral(", PRIMARY KEY (%1, %2)").arg(OwnerColumn, record)
                            : QString();
    return QStringLiteral(
               "CREATE TABLE %1 (%2"
               " %3_TITLE_NAME VARCHAR(255), %3_ORDER INTEGER, NOTE VARCHAR(255),"
               " EDIT_NAME VARCHAR(20), EDIT_DATE DATE, CREATE_NAME VARCHAR(20), CREATE_DATE DATE%4)")
        .arg(Table, head, Kind, key);
}

void RegisterAttachmentTables(const QString& Entity, const QString& OwnerColumn) {
    for (const QString& kind : {QStringLiteral("FILE"), QStringLiteral("PICTURE")}) {
        const QString table = QStringLiteral("KV_%1_MASTER_%2_TABLE").arg(Entity, kind);
        SchemaCatalogue().Register(
            {.Name = table, .CreateSql = AttachmentTableSql(table, OwnerColumn, kind), .SeedSql = {}});
    }
}
