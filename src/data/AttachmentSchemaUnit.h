#pragma once
// The DDL of a record-attachment table: the documents (kind "FILE") or pictures (kind "PICTURE")
// attached to the rows of an owner table, one row per attached file.

#include <QString>

enum class TAttachmentKey {
    OwnerAndRecord,  // the owner column, then the record id; the row is keyed by both
    RecordOnly,      // the record id, then the owner column; the row is keyed by its record id
};

// CREATE TABLE Table with the owner column, <Kind>_RECORD_ID, <Kind>_TITLE_NAME (255),
// <Kind>_ORDER (integer), NOTE (255) and the edit and create stamps.
QString AttachmentTableSql(const QString& Table, const QString& OwnerColumn, const QString& Kind,
                           TAttachmentKey Key = TAttachmentKey::OwnerAndRecord);

// Registers the document and picture tables of an owner in the schema catalogue:
// KV_<Entity>_MASTER_FILE_TABLE and KV_<Entity>_MASTER_PICTURE_TABLE, keyed by owner and record id.
void RegisterAttachmentTables(const QString& Entity, const QString& OwnerColumn);
