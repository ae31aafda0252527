#pragma once
// TStockProviderPaySumForm: the frame the purchase bill sums and the payment sums per supplier
// share: a supplier-region tree, the find at show and on 查找F10, one grouped row per supplier
// under the find condition and the region chosen, the sort choice, the supplier card, a drill-down
// to the rows behind the current sum, and printing. A descendant names its statements, columns and
// drill-down.

#include <QString>

#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "StdCtrlsUnit.h"

class TSelectEmployeeForm;

// What tells the two sums windows apart.
struct TProviderSumKind {
    QString FormName, Caption, ProgramName, FindCaption;
    QString LayoutTable;  // the grid's saved layouts
    QString SumHead;      // the grouped statement up to its conditions, ending in a blank
    QString DefaultOrder, NoRowsCondition, NoRowsOrder;
    QString NoProviderText;  // the card asked for on a row without a supplier
    QString DrillDownCaption;
    QString PrintIndex, PrintTitle, ReportName;
};

inline const QString ProviderSumGroupBy = QStringLiteral(" GROUP BY B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RECORD_ID");

// The grouped statement: Head, " AND " + the find condition, " AND " + the region filter, the
// grouping, then Order.
QString ProviderSumStatement(const QString& Head, const QString& FindCondition, const QString& RegionFilter,
                             const QString& Order);
// The default column order of a result: the column of each layout row (position p from 0) moved to
// p + 2, then the supplier name and number, when the layout has no row for them, to the front.
void ArrangeProviderSumFields(TDataSet* Result, TDataSet* Layout);

class TStockProviderPaySumForm : public TKVDForm {
public:
    TStockProviderPaySumForm(TComponent* AOwner, const TProviderSumKind& Kind);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* KV3DLabel1;  // "查找条件：" and the condition
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TPanel* Panel7;              // the centred pair of buttons
    TSpeedButton* SpeedButton1;  // "相关厂商资料"
    TSpeedButton* SpeedButton2;  // the rows behind the sum
    TKVQuery* QyFieldName;
    TKVQuery* QyProviderFieldName;
    TKVQuery* QyProviderRegion;
    TFindFormDialog* FindFormDialog;

    const TProviderSumKind Kind;
    QString FindCondition;
    QString SortClause;
    QString SelectedRegionID = QStringLiteral("G001");
    QString SelectedRegionName;
    TTreeNode* SelectedNode = nullptr;
    QString LoadedRegionID;
    bool Loading = true;
    TListFieldArrays Arrays;
    TSelectEmployeeForm* EmployeePicker = nullptr;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button_findClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void Panel6Resize(TObject* Sender);
    void LoadSums();
    QString GetProviderFieldCaption(const QString& FieldName);
    TSelectEmployeeForm* EnsureEmployeePicker();

protected:
    // The layout tables, opened and seeded when empty.
    virtual void OpenLayouts() = 0;
    // Arrays from the layouts; the supplier captions are filled first.
    virtual void BuildColumnList() = 0;
    virtual void ArrangeResultFields() = 0;
    virtual void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) = 0;
    // Shows the rows behind the current sum: the statement of its supplier under the find condition.
    virtual void ShowRowsBehind(const QString& ProviderCondition, const TSqlParams& Params, const QString& Title) = 0;

    bool ListEmpty() const;
    QString Current(const char* Field) const;

private:
    void TakeFind(bool Confirmed);
};
