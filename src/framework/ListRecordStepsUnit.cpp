#include "ListRecordStepsUnit.h"

#include "AttachmentStoreUnit.h"
#include "SysUtilsUnit.h"
#include "KVQueryUnit.h"
#include "UpdateSqlUnit.h"

bool VerifyListRecord(TKVQuery* Query, TUpdateSQL* Status, TUpdateSQL* Record,
                      bool (*Choose)(const QString& Current, QString& Chosen)) {
    const QString status = Query->FieldByName(QStringLiteral("STATUS"))->AsString();
    QString chosen;
    struct TRecordStatements {
        TKVQuery* Query;
        TUpdateSQL* Record;
        ~TRecordStatements() { Query->SetUpdateObject(Record); }
    } restore{Query, Record};
    if (!Choose(status, chosen) || chosen == status)
        return false;
    Query->SetUpdateObject(Status);
    Query->VerifyRecord(chosen);
    return true;
}

void DeleteListOwnerRecord(TKVQuery* Query, TAttachmentSweep& Sweep) {
    if (!Query->GetActive())
        Abort();
    if (Query->IsEmpty())
        return;
    DeleteOwnerRecord(Query, Sweep);
}

void SaveListRecordFields(TKVQuery* Query, std::initializer_list<std::pair<const char*, QString>> Values) {
    try {
        Query->InternalChange = true;
        Query->EditRecord();
        for (const auto& [field, value] : Values)
            Query->FieldByName(QString::fromLatin1(field))->SetAsString(value);
        Query->InternalChange = true;
        Query->SaveRecord();
    } catch (...) {
    }
    if (Query->State() == dsEdit)
        Query->CancelRecord();
    Query->InternalChange = false;
}
