#pragma once
// TShowSellMoneyItemFormForm: "送水单明细显示窗口", the settled lines of the product on the current row
// of the per-product sums, under the conditions that made the sums. Its four buttons step through
// the products of the sums list; it prints or goes to Excel and changes nothing.

#include "KVAppPopFormUnit.h"
#include "KVNDBGridUnit.h"
#include "SettledProductLinesUnit.h"
#include "StdCtrlsUnit.h"

class TSelectPrintTableForm;

class TShowSellMoneyItemFormForm : public TKVAppPopForm {
public:
    explicit TShowSellMoneyItemFormForm(TComponent* AOwner);

    // ---- inputs of the sums window, set before showing (with Rights)
    TDataSet* SumDataSet = nullptr;
    QString LineBaseSelect;
    TDataSet* LineLayoutQuery = nullptr;
    TDataSet* HeaderLayoutQuery = nullptr;
    int PriceDecimals = 1;
    QString PriceRule;

    TLabel* Label1;  // the product shown
    TBitBtn* button1_first;  // "首条"
    TBitBtn* button1_prior;  // "前条"
    TBitBtn* button1_next;   // "下条"
    TBitBtn* button1_last;   // "末条"
    TKVNDBGrid* Grid;

    TProductLineColumns Lines;
    TFieldsDataArrayRef ProductLineColumns = std::make_shared<TFieldsDataArray>();
    QString SortClause;

    void FormShow(TObject* Sender) override;
    void OrderLineFields();
    void ResetLineColumns();
    void ShowProductCaption();
    void RebuildProductLineQuery();
    void button1_firstClick(TObject* Sender);
    void button1_priorClick(TObject* Sender);
    void button1_nextClick(TObject* Sender);
    void button1_lastClick(TObject* Sender);
    void Button_PrintClick(TObject* Sender);
    void GridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void QueryCalcFields(TDataSet* DataSet);

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    bool SumsEmpty() const;
    void ShowCurrentProduct();
};
