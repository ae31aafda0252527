#pragma once
// TSelectSumPayMoneyYearForm: "费用单据日结年份选择窗口", the choice of one settlement year of
// KV_SUM_YEAR_TABLE, newest first.

#include "DialogControlsUnit.h"
#include "KVTreeViewUnit.h"

class TSelectSumPayMoneyYearForm : public TForm {
public:
    explicit TSelectSumPayMoneyYearForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TButton* Button_ok;  // "确定", also Esc
    // Valid after the OK result: the chosen year.
    QString SelectedYear;

    void FormCreate(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void KVTreeViewDblClick(TObject* Sender);
    void KVTreeViewCollapsed(TObject* Sender, TTreeNode* Node);
};
