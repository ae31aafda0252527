#include "LedgerListQueryUnit.h"

#include "KVDFormUnit.h"

void SetUpLedgerQuery(TKVDForm* Form, const QString& Table, TCheckDataArrayRef Checks, TInsertDataArrayRef Inserts,
                      TEditDataArrayRef Edits) {
    TKVQuery* query = Form->Query;
    query->SetTableName(Table);
    query->SetUpdateObject(Form->UpdateSQL1);
    query->SetCheckData(std::move(Checks));
    query->SetInsertData(std::move(Inserts));
    query->SetEditData(std::move(Edits));
    query->ActiveStatus = true;

    Form->button_check->SetCaption(QStringLiteral("审核"));
    Form->button_check->SetVisible(true);
    Form->ShowNavigationButtons();
    Form->Button_Other->SetCaption(QStringLiteral("设 置"));
    Form->DS->ButtonOther = Form->Button_Other;
}
