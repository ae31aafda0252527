#pragma once
// TQuerySellMoneyItemForm: "已日结送水单明细统计查询窗口", the settled delivery lines of one
// settlement year summed per product (code and name): quantity, amounts, tickets, the spare
// numbers, cost and gain. The product-type tree and the find narrow the lines before they are
// summed; the lines of the current product open in their own window.

#include "BillFindPickersUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ProductSumsUnit.h"
#include "StdCtrlsUnit.h"

class TSelectPrintTableForm;
class TSelectSumPayMoneyYearForm;

class TQuerySellMoneyItemForm : public TKVDForm {
public:
    explicit TQuerySellMoneyItemForm(TComponent* AOwner);
    ~TQuerySellMoneyItemForm() override;

    TPanel* Panel3;  // the year button above the tree
    TButton* Button_Year;  // "日结年份"
    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* Label1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TButton* Button_Detail;  // "送水单明细资料"
    TKVQuery* QyDetailField;  // SYS_SELL_DETAIL_FIELD_TABLE
    TKVQuery* QyMasterField;  // SYS_SELL_MASTER_FIELD_TABLE
    TFindFormDialog* FindFormDialog;

    QString SumYear;
    QString YearJoin = ProductSumYearJoin(QString());
    QString TypeCode = QStringLiteral("G001");
    int TypeLevel = 0;
    // What the last rebuild used; null before the first.
    QString LastTypeCode;
    QString LastYear;
    QString FindCondition;
    QString LineConditions;
    QString SortClause;
    TProductSumColumns Sums;  // SumColumns, SumPrintFields, the sort lists
    TFieldsDataArrayRef SumColumns = std::make_shared<TFieldsDataArray>();
    int MoneyDecimals = 1;
    QString MoneyRule;
    int PriceDecimals = 1;
    QString PriceRule;
    TSelectSumPayMoneyYearForm* YearPicker = nullptr;
    TBillFindPickers Pickers{this};

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OrderSumFields();
    void ResetSumColumns();
    void RebuildProductSumQuery();
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void Button_YearClick(TObject* Sender);
    void Button_DetailClick(TObject* Sender);
    void button_printClick(TObject* Sender);

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    // Runs the find dialog and takes its condition; false when it was closed without OK.
    bool RunFind();
    // Shows the kept year picker; true with a year chosen (SumYear and the button's caption set).
    bool ChooseYear();
    void OpenSums(const QString& Statement);
};
