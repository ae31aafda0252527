#pragma once
// The batch work of the client list over the clients its query lists: verification, the move to
// another region and the delete with the clients' attachments. Each run goes row by row with the
// progress window and its "停止" button, inside one transaction: a stop or the end of the list
// commits what was done; an error rolls the whole run back, and the caller reads the list again.

#include <QString>

#include "KVThreadUnit.h"

class TAttachmentSweep;
class TKVQuery;

enum class TClientBatch { None, Verify, Move, Delete, Import };

// The backup question, then the choice of operation; None when the user ends there.
TClientBatch ChooseClientBatch();

struct TClientBatchOutcome {
    int Changed = 0;      // clients verified, moved or deleted
    int Skipped = 0;      // verified clients the delete passed over
    bool Stopped = false; // "停止" ended the run
    bool Failed = false;  // an attachment sweep refused; the run was rolled back
};

// Every listed client whose STATUS differs gets Status, stored whole with its edit stamps.
TClientBatchOutcome BatchVerifyClients(TKVQuery* Query, TKVThread& Progress, const QString& Status);
// Every listed client, verified ones too, goes to the region RegionID.
TClientBatchOutcome BatchMoveClients(TKVQuery* Query, TKVThread& Progress, const QString& RegionID);
// Every listed client not verified goes with its attachment rows (Sweep); the copies are removed
// once the run is committed. The query's before-delete step must not sweep again meanwhile.
TClientBatchOutcome BatchDeleteClients(TKVQuery* Query, TKVThread& Progress, TAttachmentSweep& Sweep);

// The status chooser over "未审核" and "已审核", the other one of Current preselected; False when it
// ended without a choice.
bool ChooseClientStatus(const QString& Current, QString& Chosen);

// The report of verified clients a finished delete kept.
QString SkippedClientsText(int Skipped);
