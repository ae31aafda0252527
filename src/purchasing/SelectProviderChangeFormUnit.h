#pragma once
// TSelectProviderChangeForm: "厂商数据更改录入编辑窗口", the change records of one provider: entered,
// edited and deleted while "未审核", found, printed, and verified one way, which writes a record's
// after-values into the provider's totals.

#include "KVAppPopFormUnit.h"
#include "KVEditUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "StdCtrlsUnit.h"

class TSelectProviderChangeForm : public TKVAppPopForm {
public:
    explicit TSelectProviderChangeForm(TComponent* AOwner);

    TPanel* Panel4;      // the header strip
    TLabel* KV3DLabel1;  // the provider's number and name
    TFindFormDialog* FindFormDialog;
    TFieldsDataArrayRef ChangeFields;
    TPrintFieldsArray ChangePrintFields;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    QString FindCondition;
    QString SortOrder;

    // ---- inputs
    TKVQuery* ProviderDataSet = nullptr;  // on the provider, with the totals statement in use
    QString ChangeRowsSql;

    // The record panel's editors by field name.
    TKVDBEdit* Editor(const QString& FieldName) const;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OpenChanges();
    void button_findClick(TObject* Sender);
    void button_OkClick(TObject* Sender) override;
    void Button_PrintClick(TObject* Sender);
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryCalcFields(TDataSet* DataSet);
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);

private:
    void BuildRecordPanel();
    // The find dialog's answer into FindCondition; False when it was cancelled.
    bool RunFind();
};

// The unverified rows' colour.
constexpr TColor UnverifiedChangeColor = 0xDCFFD0;
