#pragma once
// TProviderMoneyMonthForm: "产品采购欠款台账管理窗口", the monthly payables ledger: the month rows of
// the suppliers below the selected region node, found, added and changed in the row editor,
// deleted, closed and re-opened; the payments and purchase bills behind a row, its supplier's
// card, printing, and the cut-off day for administrators.

#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "StdCtrlsUnit.h"

class TSelectEmployeeForm;
class TSelectMonthForm;
class TSelectProviderRegionForm;

class TProviderMoneyMonthForm : public TKVDForm {
public:
    explicit TProviderMoneyMonthForm(TComponent* AOwner);
    ~TProviderMoneyMonthForm() override;

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* KV3DLabel1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TPanel* Panel7;              // the centred group of speed buttons
    TSpeedButton* SpeedButton2;  // "采购明细资料"
    TSpeedButton* SpeedButton1;  // "付款明细资料"
    TSpeedButton* SpeedButton3;  // "相关厂商资料"
    TUpdateSQL* UpStatus;
    TKVQuery* QyFieldName;          // the payment layout
    TKVQuery* QyFieldNameMaster;    // the purchase bill header layout
    TKVQuery* QyFieldNameDetail;    // the purchase bill line layout
    TKVQuery* QyProviderFieldName;  // the provider layout
    TKVQuery* QyProviderRegion;     // the regions, handed on unopened
    TFindFormDialog* FindFormDialog;

    QString SelectedRegionID = QStringLiteral("G001");
    QString SelectedRegionName;
    TTreeNode* SelectedNode = nullptr;
    QString LoadedRegionID;
    QString FindCondition;
    bool TreeReloadSuspended = true;
    bool EditorOpen = false;
    int BillDecimals = 1;
    QString BillRoundRule;
    int PriceDecimals = 1;
    QString PriceRoundRule;
    TListFieldArrays Arrays;
    TSelectMonthForm* MonthPicker = nullptr;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    // The rows of the last drill-down asked for.
    TPayablesDrillDown LastDrillDown;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void DBGrid1DblClick(TObject* Sender);
    void button_checkClick(TObject* Sender) override;
    void QueryBeforeInsert(TDataSet* DataSet);
    void QueryBeforeEdit(TDataSet* DataSet);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void Button_OtherClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Panel6Resize(TObject* Sender);

    void OpenLedger();
    QString GetProviderFieldCaption(const QString& FieldName);

private:
    bool ListEmpty() const;
    QString Current(const char* Field) const;
    TPayablesRowRange CurrentRange() const;
    void TakeFind(bool Confirmed);
    void OpenLayoutQueries();
    void OpenRowEditor(bool Adding);
    TCheckDataArrayRef FChecks = std::make_shared<TCheckDataArray>();
    TInsertDataArrayRef FInserts = std::make_shared<TInsertDataArray>();
    TEditDataArrayRef FEdits = std::make_shared<TEditDataArray>();
};
