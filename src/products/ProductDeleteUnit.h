#pragma once
// The delete of a product: its note, its document and picture rows and the product row go in one
// transaction; the stored copies of its attachments are removed once that is committed. A failure
// changes nothing and shows its message.

#include <QString>

#include "AttachmentStoreUnit.h"

class TKVQuery;

inline const QString ProductNoteSweepText = QStringLiteral("该产品说明删除过程发生错误");

// The before-delete step of a product query, run inside the delete's transaction: the note and the
// attachment rows of RecordID go, their copies are noted in Sweep. False after the message of the
// step that failed (the caller aborts the delete).
bool SweepProductRecord(const QString& RecordID, TAttachmentSweep& Sweep);

// Deletes the current product of Query (asking "请确认是否删除" as its delete does), whose
// before-delete handler calls SweepProductRecord with the same Sweep.
void DeleteProductRecord(TKVQuery* Query, TAttachmentSweep& Sweep);
