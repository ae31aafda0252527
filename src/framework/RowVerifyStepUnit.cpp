#include "RowVerifyStepUnit.h"

#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SetStatusFormUnit.h"

void VerifyCurrentRow(TKVQuery* Rows, TUpdateSQL* StatusSQL, TUpdateSQL* RecordSQL,
                      const std::function<QString(const QString& Status)>& Refusal, bool Preselect) {
    const QString status = Rows->FieldByName(QStringLiteral("STATUS"))->AsString();
    struct TRestore {
        TKVQuery* Rows;
        TUpdateSQL* RecordSQL;
        ~TRestore() {
            if (RecordSQL)
                Rows->SetUpdateObject(RecordSQL);
        }
    } restore{Rows, RecordSQL};
    QString chosen;
    if (!ChooseVerifyStatus(Preselect ? status : QString(), chosen) || chosen == status)
        return;
    if (Refusal) {
        const QString refusal = Refusal(status);
        if (!refusal.isEmpty()) {
            ShowWarning(refusal);
            return;
        }
    }
    if (StatusSQL)
        Rows->SetUpdateObject(StatusSQL);
    Rows->VerifyRecord(chosen);
}
