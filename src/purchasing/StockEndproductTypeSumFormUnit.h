#pragma once
// TStockEndproductTypeSumForm: "产品采购分类统计报表窗口", net purchase sums under the product-type
// tree and the find condition, either one row per product type (built row by row into an in-memory
// set) or one row per product; drill-downs to the lines behind a row and to the product's stock
// record, and printing of either view.

#include "KVAnalyzeFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVThreadUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"
#include "StockEndproductTypeSumRulesUnit.h"

class TSelectEmployeeForm;
class TSelectPrintTableForm;
class TSelectProviderRegionForm;

class TStockEndproductTypeSumForm : public TKVAnalyzeForm {
public:
    explicit TStockEndproductTypeSumForm(TComponent* AOwner);
    ~TStockEndproductTypeSumForm() override;

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* KV3DLabel1;  // the find condition
    TKVNDBGrid* DBGrid1;  // type sums
    TKVNDBGrid* DBGrid2;  // product sums
    TPanel* Panel4;       // the button strip's panel
    TPanel* Panel6;       // the button strip
    TSpeedButton* SpeedButton4;  // "产品采购明细资料"
    TSpeedButton* SpeedButton5;  // "产品库存资料"
    TPanel* Panel5;              // the radio strip's panel
    TPanel* Panel7;              // the radio strip
    TRadioButton* RadioButton3;  // "按产品类别汇总"
    TRadioButton* RadioButton4;  // "按产品名称汇总"
    TKVQuery* QyTypeSum;
    TKVDataSource* DSTypeSum;
    TQuery* QySum;
    TKVQuery* QyEndProductType;
    TKVQuery* QyFieldNameMaster;
    TKVQuery* QyFieldNameDetail;
    TKVQuery* QyProviderFieldName;
    TKVQuery* QyEndProductFieldName;
    TKVQuery* QyProviderRegion;
    TUpdateSQL* UpdateFieldNameMaster;
    TUpdateSQL* UpdateFieldNameDetail;
    TUpdateSQL* UpdateProviderFieldName;
    TUpdateSQL* UpdateEndProductFieldName;
    TFindFormDialog* FindFormDialog;
    TKVThread* KVThread;

    QString SelectedCode = SumTreeRoot;
    int SelectedLevel = 0;
    QString TypeSumsCode;
    QString ProductSumsCode;
    QString ProductTreeFilter;
    QString FindCondition;
    QString SortClause;
    TSumColumnLists Lists;
    bool Suppressed = true;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormActivate(TObject* Sender);
    void button_findClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    virtual void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void QueryCalcFields(TDataSet* DataSet);
    void QyTypeSumCalcFields(TDataSet* DataSet);
    virtual void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void Panel4Resize(TObject* Sender);
    void Panel5Resize(TObject* Sender);

    void LoadTypeSums();
    void LoadProductSums();
    void BuildSumColumnLists();
    void AddSumLayoutColumns();
    void ArrangeSumFields();
    void PrintTypeSums();
    void PrintProductSums();
    QString GetBillFieldCaption(const QString& FieldName);
    QString GetProviderFieldCaption(const QString& FieldName);

    bool TypeViewChosen() const { return RadioButton3->Checked(); }

protected:
    // What the region window changes.
    virtual void SetUpTree();
    virtual void SeedLayouts();
    virtual TSumFindEntry9 FindEntry9() const { return TSumFindEntry9::ProviderRegion; }
    virtual QString ResetCode() const { return SumTypeReset; }
    virtual QString TypeReportName() const { return QStringLiteral("产品采购分类统计"); }
    // The subtree filter of the selected node ('' at the root).
    virtual QString NodeFilter() const;
    virtual void FillTypeRows(const TTypeSumTarget& Target);
    virtual QString TypeRowCondition(const QString& TypeCode, TSqlParams& Params) const;
    // The template chooser the print buttons open; a test may hand its own.
    virtual TSelectPrintTableForm* NewPrintChooser();
    QString ProgramTitle = QStringLiteral("产品采购分类统计报表");

private:
    void TakeFind(bool Confirmed);
    void PlaceButtons();
    void ShowTypeGrid(bool TypeGrid);
    void PrintView(TKVQuery* Data, TKVNDBGrid* Grid, const TPrintFieldsArray& Print, const QString& Title,
                   const QString& Index, const QString& ReportName);
    bool Empty(const TDataSet* Data) const;
};
