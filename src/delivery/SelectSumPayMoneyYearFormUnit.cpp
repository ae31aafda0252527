#include "SelectSumPayMoneyYearFormUnit.h"

#include "KVFunUnit.h"
#include "QueryUnit.h"

TSelectSumPayMoneyYearForm::TSelectSumPayMoneyYearForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SelectSumPayMoneyYearForm", QStringLiteral("费用单据日结年份选择窗口"), 240, 300);
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", this);
    KVTreeView->SetBounds(8, 8, 224, 248);
    KVTreeView->SetReadOnly(true);
    Button_ok = AddDialogButton(this, "Button_ok", QStringLiteral("确定"), 82, 266);
    Button_ok->SetCancel(true);
    OnCreate = Bind(&TSelectSumPayMoneyYearForm::FormCreate);
    Button_ok->OnClick = Bind(&TSelectSumPayMoneyYearForm::Button_okClick);
    KVTreeView->OnDblClick = Bind(&TSelectSumPayMoneyYearForm::KVTreeViewDblClick);
    KVTreeView->OnCollapsed = [this](TObject* Sender, TTreeNode* Node) { KVTreeViewCollapsed(Sender, Node); };
}

void TSelectSumPayMoneyYearForm::FormCreate(TObject*) {
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    auto query = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT SUM_YEAR,SUM_YEAR,SUM_YEAR FROM KV_SUM_YEAR_TABLE "
                                                                " ORDER BY SUM_YEAR DESC"));
    for (; !query->Eof(); query->Next())
        KVTreeView->AddNode(nullptr, query->Fields(0)->AsString(), query->Fields(1)->AsString());
    if (TTreeNode* first = KVTreeView->Items().GetFirstNode())
        KVTreeView->SetSelected(first);
}

void TSelectSumPayMoneyYearForm::Button_okClick(TObject*) {
    TTreeNode* node = KVTreeView->Selected();
    if (!node) {
        ShowWarning(QStringLiteral("必须选择一个日结年份节点"));
        return;
    }
    SelectedYear = node->Text();
    SetModalResult(mrOk);
}

void TSelectSumPayMoneyYearForm::KVTreeViewDblClick(TObject*) {
    Button_ok->Click();
}

void TSelectSumPayMoneyYearForm::KVTreeViewCollapsed(TObject*, TTreeNode* Node) {
    Node->SetImageIndex(0);
}
