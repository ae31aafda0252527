#include "RegionMenuUnit.h"

#include <memory>

#include "KVFunUnit.h"
#include "SysOptionsUnit.h"
#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "SelectNodeFormUnit.h"
#include "SetRegionFormUnit.h"

namespace {


void ForgetPickerTree(const TRegionMenuContext& c) {
    if (c.Picker && c.Picker->KVTreeView->Items().Count() > 0)
        c.Picker->KVTreeView->ClearNodes();
}

// The dialog shown with the order number and name; False unless OK.
bool AskRegion(const TRegionMenuKind& k, const TRegionMenuContext& c, QString& order, QString& name) {
    std::unique_ptr<TSetRegionForm> dialog(k.Dialog(c.Owner));
    dialog->Edit1->SetText(order);
    dialog->Edit2->SetText(name);
    ForceWindowFocus(dialog.get());
    if (dialog->ShowModal() != mrOk)
        return false;
    order = dialog->Edit1->Text().trimmed();
    name = dialog->Edit2->Text().trimmed();
    return true;
}

// Saves the lookup's row; a failure cancels it and tells the user.
bool SaveOrCancel(const TRegionMenuKind& k, TKVQuery* q) {
    bool stored = false;
    try {
        q->SaveRecord();
        stored = q->Succeeded;
    } catch (...) {
        stored = false;
    }
    if (!stored) {
        if (q->State() == dsEdit || q->State() == dsInsert)
            q->CancelRecord();
        ShowWarning(k.Noun + QStringLiteral("数据保存过程发生错误"));
    }
    return stored;
}

bool SelectedRegion(const TRegionMenuKind& k, const TRegionMenuContext& c) {
    if (!c.Node) {
        ShowWarning(QStringLiteral("必须选择一个") + k.Noun + QStringLiteral("(节点)"));
        return false;
    }
    if (c.Node->Level() == 0) {
        ShowWarning(QStringLiteral("当前节点不是") + k.Noun + QStringLiteral("(节点)"));
        return false;
    }
    return true;
}

bool LocateRegion(const TRegionMenuKind& k, const TRegionMenuContext& c) {
    if (c.Lookup->GetActive() && c.Lookup->Locate(k.Table().IdColumn, Variant(c.Code)))
        return true;
    ShowWarning(k.Noun + QStringLiteral("数据查找过程发生错误"));
    return false;
}

}  // namespace

void MenuAddRegion(const TRegionMenuKind& k, TRegionMenuContext& c) {
    if (!c.RightAdd) {
        ShowWarning(QStringLiteral("您没有编辑权限，不能增加新的") + k.Noun);
        return;
    }
    const int level = c.Node && !k.LevelText.isEmpty() ? c.Node->Level() : 0;
    QString parentName;
    c.Tree->GetNodeName(c.Node, parentName);
    const QString refusal = NewChildRefusal(k.Table(), level, c.Code, parentName, k.LevelText);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    RefreshCurrentDate();
    StampTreeRecordArrays(*c.Arrays, k.Table().IdColumn);
    SetChildCounters(*c.Arrays->Inserts, k.Table().IdColumn, c.Code);
    c.Lookup->AppendRecord();
    QString order = c.Lookup->FieldByName(QStringLiteral("ORDER_ID"))->AsString();
    QString name;
    if (!AskRegion(k, c, order, name)) {
        c.Lookup->CancelRecord();
        return;
    }
    c.Lookup->FieldByName(QStringLiteral("ORDER_ID"))->SetAsString(order);
    c.Lookup->FieldByName(k.Table().NameColumn)->SetAsString(name);
    c.Lookup->FieldByName(QStringLiteral("PRIOR_ID"))->SetAsString(c.Code);
    TakeOrderAsGenerated(c.Lookup);
    if (!SaveOrCancel(k, c.Lookup))
        return;
    c.Tree->AddNode(c.Node, name, c.Lookup->FieldByName(k.Table().IdColumn)->AsString());
    ForgetPickerTree(c);
}

void MenuEditRegion(const TRegionMenuKind& k, TRegionMenuContext& c) {
    if (!c.RightAdd) {
        ShowWarning(QStringLiteral("您没有编辑权限，不能修改") + k.Noun);
        return;
    }
    if (!SelectedRegion(k, c))
        return;
    Variant order;
    GetSqlValueParam(QStringLiteral("SELECT ORDER_ID FROM ") + k.Table().Table + QStringLiteral(" WHERE ") +
                         k.Table().IdColumn + QStringLiteral(" = :CODE"),
                     {{QStringLiteral("CODE"), Variant(c.Code)}}, order);
    QString orderText = order.AsString();
    QString name = c.Node->Text();
    if (!AskRegion(k, c, orderText, name))
        return;
    if (!LocateRegion(k, c))
        return;
    RefreshCurrentDate();
    StampTreeRecordArrays(*c.Arrays, k.Table().IdColumn);
    c.Lookup->EditRecord();
    c.Lookup->FieldByName(QStringLiteral("ORDER_ID"))->SetAsString(orderText);
    c.Lookup->FieldByName(k.Table().NameColumn)->SetAsString(name);
    if (!SaveOrCancel(k, c.Lookup))
        return;
    c.Node->SetText(name);
    c.Tree->SetNodeName(c.Node, name);
    ForgetPickerTree(c);
}

void MenuDeleteRegion(const TRegionMenuKind& k, TRegionMenuContext& c) {
    if (!c.RightAdd) {
        ShowWarning(QStringLiteral("您没有编辑权限，不能删除") + k.Noun);
        return;
    }
    if (!SelectedRegion(k, c))
        return;
    if (NodeHasChildren(c.Node)) {
        ShowWarning(QStringLiteral("请先删除该") + k.Noun + QStringLiteral("(节点)的下级") + k.Noun + QStringLiteral("(节点)"));
        return;
    }
    const QString refusal = NodeUseRefusal(k.DeleteCounts, c.Code);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    if (!AskYesNo(QStringLiteral("是否删除") + k.Noun + QStringLiteral("：") + c.Node->Text()))
        return;
    if (!LocateRegion(k, c))
        return;
    bool deleted = false;
    try {
        c.Lookup->NoDeleteConfirm = true;
        c.Lookup->DeleteRecord();
        deleted = c.Lookup->Succeeded;
    } catch (...) {
        deleted = false;
    }
    if (!deleted) {
        c.Lookup->NoDeleteConfirm = false;
        if (c.Lookup->State() == dsEdit || c.Lookup->State() == dsInsert)
            c.Lookup->CancelRecord();
        ShowWarning(k.Noun + QStringLiteral("数据删除过程发生错误"));
        return;
    }
    c.Tree->DeleteNode(c.Node, false);
    c.Node = nullptr;
    ForgetPickerTree(c);
}
