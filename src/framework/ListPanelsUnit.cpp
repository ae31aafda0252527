#include "ListPanelsUnit.h"

#include "ExtCtrlsUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "SharedState.h"
#include "StdCtrlsUnit.h"

TKVTreeView* AddListTree(TComponent* Owner, TPanel* Parent) {
    auto* tree = Add<TKVTreeView>(Owner, "KVTreeView", Parent);
    tree->SetAlign(alLeft);
    tree->SetWidth(200);
    tree->SetReadOnly(true);
    return tree;
}

TListPanels AddListPanels(TComponent* Owner, TPanel* Parent) {
    TListPanels p;
    p.Panel2 = Add<TPanel>(Owner, "Panel2", Parent);
    p.Panel2->SetAlign(alClient);
    p.Label1 = Add<TLabel>(Owner, "Label1", p.Panel2);
    p.Label1->SetAlign(alTop);
    p.Label1->SetHeight(20);
    p.Panel6 = Add<TPanel>(Owner, "Panel6", p.Panel2);
    p.Panel6->SetAlign(alBottom);
    p.Panel6->SetHeight(30);
    return p;
}

TKVNDBGrid* AddListGrid(TComponent* Owner, TPanel* Panel2, TDataSource* Source) {
    auto* grid = Add<TKVNDBGrid>(Owner, "DBGrid1", Panel2);
    grid->SetAlign(alClient);
    grid->SetDataSource(Source);
    grid->SetFooterRowCount(1);
    grid->SetSumListActive(true);
    return grid;
}

TPanel* AddBusyPanel(TComponent* Owner, TPanel* Panel2) {
    auto* busy = Add<TPanel>(Owner, "Panel_Busy", Panel2);
    busy->SetAlign(alClient);
    busy->SetCaption(QStringLiteral("正在处理数据......"));
    busy->SetVisible(false);
    return busy;
}

TPanel* AddLargeBusyPanel(TComponent* Owner, TPanel* Panel2) {
    TPanel* busy = AddBusyPanel(Owner, Panel2);
    QFont font = busy->Font();
    font.setPixelSize(32);
    font.setBold(true);
    busy->SetFont(font);
    busy->SetColor(0xFFDDDD);
    return busy;
}

TBusyPanelShown::TBusyPanelShown(TPanel* Busy, QWidget* Grid) : FBusy(Busy), FGrid(Grid) {
    FBusy->SetVisible(true);
    FBusy->raise();
}

TBusyPanelShown::~TBusyPanelShown() {
    FBusy->SetVisible(false);
    FGrid->raise();
}

void KeepGridLayout(TKVNDBGrid* Grid, const QString& FormName, const QString& Table) {
    Grid->LayoutFormName = FormName;
    Grid->LayoutTableName = Table;
    Grid->LayoutDatabaseName = MainDatabaseName;
    Grid->SetLayoutWithOrder(true);
}

void UseMoveAndSetUpButtons(TKVDForm* Form) {
    Form->button_check->SetCaption(QStringLiteral("移动"));
    Form->button_check->SetVisible(true);
    Form->Button_Other->SetCaption(QStringLiteral("设 置"));
    Form->button_save->SetVisible(false);
    Form->button_cancel->SetVisible(false);
    Form->DS->ButtonSave = nullptr;
    Form->DS->ButtonCancel = nullptr;
    Form->DS->ButtonCheck = nullptr;
    Form->DS->ButtonNew = Form->button_check;
}

void UseVerifyAndMoveButtons(TKVDForm* Form) {
    Form->button_cancel->SetCaption(QStringLiteral("移动"));
    Form->button_check->SetCaption(QStringLiteral("审核"));
    Form->button_check->SetVisible(true);
    Form->DS->ButtonSave = nullptr;
    Form->DS->ButtonCancel = nullptr;
    Form->DS->ButtonNew = Form->button_cancel;
}

void ShowBrowseButtonsOnly(TKVDForm* Form) {
    for (TToolButton* b : {Form->button_add, Form->button_edit, Form->button_delete, Form->button_save,
                           Form->button_cancel})
        b->SetVisible(false);
    Form->ShowNavigationButtons();
}

void SetUpListFind(TFindFormDialog* Dialog, const QString& Caption, const QString& AllDataTable, TDataSet* DataSet) {
    Dialog->Caption = Caption;
    Dialog->ColorOnFocus = DefaultFocusColor;
    Dialog->Color = DefaultEditColor;
    Dialog->ColorNotOnFocus = DefaultEditColor;
    Dialog->AllDataSQL = AllDataTable;
    Dialog->DataSet = DataSet;
}
