#pragma once
// TShowClientSellEndproductForm: "产品销售送水明细显示窗口", the delivery lines of one product in a date
// range, read only: from the settled bills of a year picked in the year tree, or from the bills
// not yet settled. The stock ledger opens it for the product and month of a ledger row.

#include "KVLayoutShowPopFormUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

class TSelectPrintTableForm;

// The always-empty statement over the year template tables.
extern const QString SellLinesEmptySql;
// The lines of LineFilter from the settled tables of Year, or from the current tables when Year is
// empty; '' for a year that is not a settlement year.
QString SellLinesStatement(const QString& Year, const QString& LineFilter);

class TShowClientSellEndproductForm : public TKVLayoutShowPopForm {
public:
    explicit TShowClientSellEndproductForm(TComponent* AOwner);

    // ---- inputs of the caller, set before showing (with Rights.Print and KV3DLabel1's caption)
    TDataSet* ClientLayoutQuery = nullptr;
    TDataSet* HeaderLayoutQuery = nullptr;
    TDataSet* LineLayoutQuery = nullptr;
    // A condition over the lines (A) and their bills (B), its values bound from SqlParams.
    QString LineFilter;
    QString PriceRule;
    int PriceDecimals = 2;

    TPanel* Panel4;  // the year panel
    TLabel* Label2;  // "数据年份"
    TKVTreeView* KVTreeView;
    TRadioButton* RadioButton1;  // "显示已日结送水单据"
    TRadioButton* RadioButton2;  // "显示未日结送水单据"

    QString SelectedYear = QStringLiteral("YEAR");
    QString LoadedYear;
    bool TreeLoading = true;

    void FormShow(TObject* Sender) override;
    void ArrangeFields() override;
    void BuildColumns() override;
    void LoadRows() override;
    void AddLineLayoutColumns();
    void LoadLines();
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void QueryCalcFields(TDataSet* DataSet);
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Button_PrintClick(TObject* Sender);

protected:
    virtual TSelectPrintTableForm* NewPrintChooser();
};
