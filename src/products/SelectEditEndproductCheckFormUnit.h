#pragma once
// TSelectEditEndproductCheckForm: "产品库存盘点资料录入编辑窗口", the stocktaking records of one
// product. Opened from the product list on its current product; a record compares the book and the
// counted quantity, and verifying the newest record of the table moves the product's stock by its
// difference (taking it back moves it back).

#include "KVAppPopFormUnit.h"
#include "KVEditUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "StdCtrlsUnit.h"

class TSelectEmployeeForm;
class TSelectPrintTableForm;

class TSelectEditEndproductCheckForm : public TKVAppPopForm {
public:
    explicit TSelectEditEndproductCheckForm(TComponent* AOwner);

    // ---- inputs, set before showing (with Rights)
    TKVQuery* ProductQuery = nullptr;      // the product list's query, on the product counted
    TKVQuery* ProductTypeQuery = nullptr;  // the product types, source of the type names
    TSelectEmployeeForm* EmployeePicker = nullptr;
    QString ProductCondition;
    QString SelectHead;
    int AmountDecimals = 1, PriceDecimals = 1;
    QString AmountRule, PriceRule;
    // Fills ProductCondition, SelectHead and the title from the current row of Products.
    void SetProduct(TKVQuery* Products);

    QString FindCondition;
    QStringList SortCaptions, SortFields;

    TPanel* Panel4;
    TLabel* KV3DLabel1;  // title: the product
    TLabel* Label_ID;
    TLabel* Label_Name;
    TLabel* Label_Unit;
    TKVDBEdit* KVDBEdit11;  // ENDPRODUCT_ID
    TKVDBEdit* KVDBEdit12;  // ENDPRODUCT_NAME
    TKVDBEdit* KVDBEdit13;  // ENDPRODUCT_UNIT
    TKVDBEdit* KVDBEdit1;   // ENDPRODUCT_CHECK_ID
    TKVDBComboEdit* KVDBComboEdit30;  // CHECK_DATE
    TKVDBEdit* KVDBEdit4;             // CHECK_TIME
    TKVDBComboEdit* KVDBComboEdit31;  // CHECK_EMPLOYEE_NAME
    TKVDBEdit* KVDBEdit6;   // CHECK_PRICE
    TKVDBEdit* KVDBEdit3;   // BEHOVE_NUMBER
    TKVDBEdit* KVDBEdit10;  // FACT_NUMBER
    TKVDBEdit* KVDBEdit2;   // CHECK_NUMBER
    TKVDBEdit* KVDBEdit7;   // CHECK_MONEY
    TKVDBEdit* KVDBEdit5;   // NOTE
    TKVNDBGrid* Grid;
    TFindFormDialog* FindFormDialog;

    TFieldsDataArrayRef FieldsData;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;
    TPrintFieldsArray PrintFields;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void LoadCheckList();
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryCalcFields(TDataSet* DataSet);
    void Button_PrintClick(TObject* Sender);
    void button_findClick(TObject* Sender);
    void button_OkClick(TObject* Sender) override;
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void KVDBComboEdit30ButtonClick(TObject* Sender);
    void KVDBComboEdit30Select(bool& Handled);
    void KVDBComboEdit31ButtonClick(TObject* Sender);
    void KVDBEdit3Change(TObject* Sender);
    void KVDBEdit10Change(TObject* Sender);
    void KVDBEdit2Change(TObject* Sender);
    void KVDBEdit6Change(TObject* Sender);
    void KVDBEdit7Change(TObject* Sender);
    // The chooser with every input of the list's printing filled.
    void FillChooser(TSelectPrintTableForm* Chooser);

    // Set while the box has the focus.
    bool BookFocused = false, DifferenceFocused = false, PriceFocused = false, MoneyFocused = false;

private:
    bool Editing() const;
    double Number(TKVDBEdit* Box) const;
    void SetField(const char* Field, const QString& Text);
    void SetMoney();
    // Runs the find dialog; False when it was cancelled.
    bool AskFindCondition();
};
