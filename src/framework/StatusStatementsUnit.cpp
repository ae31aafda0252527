#include "StatusStatementsUnit.h"

#include "KVQueryUnit.h"

TStatusStatements::TStatusStatements(TKVQuery* Query, TUpdateSQL* Status, TUpdateSQL* Record)
    : FQuery(Query), FRecord(Record) {
    if (Status)
        FQuery->SetUpdateObject(Status);
}

TStatusStatements::~TStatusStatements() {
    if (FRecord)
        FQuery->SetUpdateObject(FRecord);
}
