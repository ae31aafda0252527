/*
 * Deletes a product with its dependants: DeleteProductRecord starts the delete, and
 * SweepProductRecord removes the note before passing the attachments to the sweep.
 */
#include "ProductDeleteUnit.h"

#include "KVFunUnit.h"
#include "KVQueryUnit.h"

bool SweepProductRecord(const QString& RecordID, TAttachmentSweep& Sweep) {
    try {
        ExecParamSql(QStringLiteral("DELETE FROM KV_ENDPRODUCT_NOTE_TABLE WHERE ENDPRODUCT_RECORD_ID = :R"),
                     {{QStringLiteral("R"), Variant(RecordID)}});
    } catch (const std::exception&) {
        ShowWarning(ProductNoteSweepText);
        return false;
    }
    return Sweep.SweepOwner(RecordID);
}

void DeleteProductRecord(TKVQuery* Query, TAttachmentSweep& Sweep) {
    // A closed query aborts the calling action; an open but empty one just returns.
    if (!Query->GetActive())
        Abort();
    if (Query->IsEmpty())
        return;
    DeleteOwnerRecord(Query, Sweep);
}
