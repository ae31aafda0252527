#include "SetEndProductNoteFormUnit.h"

#include "KVDFormUnit.h"
#include "KVFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "UpdateSqlUnit.h"

TSetEndProductNoteForm::TSetEndProductNoteForm(TComponent* AOwner) : TKVBasePopForm(AOwner) {
    SetName(QStringLiteral("SetEndProductNoteForm"));
    SetCaption(QStringLiteral("产品说明录入编辑窗口"));
    DBMemo1 = Add<TKVDBMemo>(this, "DBMemo1", Panel1);     DBMemo1->SetAlign(alClient);
    DBMemo1->SetDataSource(DS);
    DBMemo1->SetDataField(QStringLiteral("ENDPRODUCT_NOTE"));
    Button_add->SetVisible(false);
    button_find->SetVisible(false);
    Button_Print->SetVisible(false);
    button_Ok->SetVisible(false);
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetTableName(QStringLiteral("KV_ENDPRODUCT_NOTE_TABLE"));
    Query->AddField(QStringLiteral("ENDPRODUCT_RECORD_ID"), ftString, 16);
    Query->AddField(QStringLiteral("ENDPRODUCT_NOTE"), ftMemo, 0);
    const QString key = QStringLiteral(" WHERE ENDPRODUCT_RECORD_ID = :OLD_ENDPRODUCT_RECORD_ID");
    UpdateSQL1->ModifySQL().SetText(QStringLiteral("UPDATE KV_ENDPRODUCT_NOTE_TABLE SET ENDPRODUCT_RECORD_ID = "
                                                   ":ENDPRODUCT_RECORD_ID, ENDPRODUCT_NOTE = :ENDPRODUCT_NOTE") + key);
    UpdateSQL1->InsertSQL().SetText(QStringLiteral("INSERT INTO KV_ENDPRODUCT_NOTE_TABLE (ENDPRODUCT_RECORD_ID, "
                                                   "ENDPRODUCT_NOTE) VALUES (:ENDPRODUCT_RECORD_ID, :ENDPRODUCT_NOTE)"));
    UpdateSQL1->DeleteSQL().SetText(QStringLiteral("DELETE FROM KV_ENDPRODUCT_NOTE_TABLE") + key);
    Query->AfterInsert = Bind(&TSetEndProductNoteForm::QueryAfterInsert);
    Query->ActiveControl = QStringLiteral("DBMemo1");
}

void TSetEndProductNoteForm::FormShow(TObject* Sender) {
    TKVBasePopForm::FormShow(Sender);
    Query->CloseQuery();
    Query->SQL().SetText(QStringLiteral("SELECT * FROM KV_ENDPRODUCT_NOTE_TABLE WHERE ENDPRODUCT_RECORD_ID = %1")
                             .arg(QuotedStr(OwnerRecordID)));
    Query->OpenQuery();
}

void TSetEndProductNoteForm::button_editClick(TObject* Sender) {
    if (!Query->GetActive())
        Abort();
    if (Query->IsEmpty()) {
        RefreshCurrentDate();
        Query->AppendRecord();
    } else {
        TKVBasePopForm::button_editClick(Sender);
    }
    if (DBMemo1->CanFocus())
        DBMemo1->SetFocus();
}

void TSetEndProductNoteForm::QueryAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("ENDPRODUCT_RECORD_ID"))->SetAsString(OwnerRecordID);
}
