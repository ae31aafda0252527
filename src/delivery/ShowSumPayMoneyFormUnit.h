#pragma once
// TShowSumPayMoneyForm: "送水单据日结窗口", one daily settlement: its header row as labels and its
// product rows in a grid whose columns follow the delivery line layout. Read-only; prints through
// the template chooser and exports the product rows to Excel.

#include "KVAppPopFormUnit.h"
#include "KVNDBGridUnit.h"
#include "StdCtrlsUnit.h"

class TSelectPrintTableForm;

class TShowSumPayMoneyForm : public TKVAppPopForm {
public:
    explicit TShowSumPayMoneyForm(TComponent* AOwner);

    // ---- inputs, set before showing (with Rights)
    QString SumRecordID;
    TDataSet* LineLayoutQuery = nullptr;    // SYS_SELL_DETAIL_FIELD_TABLE, ordered by FIELD_ORDER
    TDataSet* HeaderLayoutQuery = nullptr;  // kept, not read

    // Query is the header query; QyDetail the product query.
    TKVQuery* QyDetail;
    TKVDataSource* DSDetail;
    TKVNDBGrid* Grid;
    TLabel* Label_SumRecordID;
    TLabel* Label_SumDate;
    // The header amounts, in the order of their captions.
    std::vector<TLabel*> HeaderValues;

    TFieldsDataArrayRef SheetColumns;
    TPrintFieldsArray SheetPrintFields;

    void FormShow(TObject* Sender) override;
    void ResetSheetColumns();
    void OpenSettlement();
    // The product query's select list: the layout's fields in its order after the first.
    QString FieldOrder() const;
    void Button_PrintClick(TObject* Sender);
    // The chooser with every input of the sheet's printing filled.
    void FillChooser(TSelectPrintTableForm* Chooser);
};
