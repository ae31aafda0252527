#pragma once
// TEndproductUnitForm: "产品单位资料录入编辑窗口", the product units with their decimal places
// (KV_ENDPRODUCT_UNIT_TABLE). A stored change clears the cached decimal places, so other windows
// round with the new count at once; a renamed unit is renamed in the products in the same
// transaction as its row.

#include <memory>

#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVNDBGridUnit.h"
#include "StdCtrlsUnit.h"

class TKVTransaction;

class TEndproductUnitForm : public TKVDForm {
public:
    explicit TEndproductUnitForm(TComponent* AOwner);
    ~TEndproductUnitForm() override;

    TPanel* Panel2;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TKVDBEdit* KVDBEdit1;  // ENDPRODUCT_UNIT
    TKVDBEdit* KVDBEdit2;  // NOTE
    TKVDBEdit* KVDBEdit3;  // DECIMAL_NUMBER
    TKVNDBGrid* DBGrid1;

    TFieldsDataArrayRef FieldsData;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void QueryBeforePost(TDataSet* DataSet);

private:
    void BuildArrays();
    void SetStamps();
    // Open from the rename of the products until the save ends: committed when the row is stored.
    std::unique_ptr<TKVTransaction> FRename;
};
