#include "ClientRegionMenuUnit.h"

#include "KVFunUnit.h"
#include "SysOptionsUnit.h"
#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SetClientRegionFormUnit.h"

namespace {

const QString SaveFailedText = QStringLiteral("客户区域数据保存过程发生错误");
const QString NotFoundText = QStringLiteral("客户区域数据查找过程发生错误");
const QString NoNodeText = QStringLiteral("必须选择一个客户区域(节点)");
const QString RootText = QStringLiteral("当前节点不是客户区域(节点)");

void ForgetPickerTree(const TRegionMenuContext& c) {
    if (c.Picker && c.Picker->KVTreeView->Items().Count() > 0)
        c.Picker->KVTreeView->ClearNodes();
}

// The dialog shown with the order number and name; False unless OK.
bool AskRegion(const TRegionMenuContext& c, QString& order, QString& name) {
    TSetClientRegionForm dialog(c.Owner);
    dialog.Edit1->SetText(order);
    dialog.Edit2->SetText(name);
    ForceWindowFocus(&dialog);
    if (dialog.ShowModal() != mrOk)
        return false;
    order = dialog.Edit1->Text().trimmed();
    name = dialog.Edit2->Text().trimmed();
    return true;
}

// Saves the lookup's row; a failure cancels it and tells the user.
bool SaveOrCancel(TKVQuery* q) {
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
        ShowWarning(SaveFailedText);
    }
    return stored;
}

bool SelectedRegion(const TRegionMenuContext& c) {
    if (!c.Node) {
        ShowWarning(NoNodeText);
        return false;
    }
    if (c.Node->Level() == 0) {
        ShowWarning(RootText);
        return false;
    }
    return true;
}

bool LocateRegion(const TRegionMenuContext& c) {
    if (c.Lookup->GetActive() && c.Lookup->Locate(QStringLiteral("CLIENT_REGION_ID"), Variant(c.Code)))
        return true;
    ShowWarning(NotFoundText);
    return false;
}

}  // namespace

void MenuAddClientRegion(TRegionMenuContext& c) {
    if (!c.RightAdd) {
        ShowWarning(QStringLiteral("您没有编辑权限，不能增加新的客户区域"));
        return;
    }
    const int level = c.Node ? c.Node->Level() : 0;
    QString parentName;
    c.Tree->GetNodeName(c.Node, parentName);
    const QString refusal = NewChildRefusal(ClientRegionTable(), level, c.Code, parentName, RegionLevelText);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    RefreshCurrentDate();
    StampRegionArrays(*c.Arrays);
    SetChildCounters(*c.Arrays->Inserts, ClientRegionTable().IdColumn, c.Code);
    c.Lookup->AppendRecord();
    QString order = c.Lookup->FieldByName(QStringLiteral("ORDER_ID"))->AsString();
    QString name;
    if (!AskRegion(c, order, name)) {
        c.Lookup->CancelRecord();
        return;
    }
    c.Lookup->FieldByName(QStringLiteral("ORDER_ID"))->SetAsString(order);
    c.Lookup->FieldByName(QStringLiteral("CLIENT_REGION_NAME"))->SetAsString(name);
    c.Lookup->FieldByName(QStringLiteral("PRIOR_ID"))->SetAsString(c.Code);
    TakeOrderAsGenerated(c.Lookup);
    if (!SaveOrCancel(c.Lookup))
        return;
    c.Tree->AddNode(c.Node, name, c.Lookup->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->AsString());
    ForgetPickerTree(c);
}

void MenuEditClientRegion(TRegionMenuContext& c) {
    if (!c.RightAdd) {
        ShowWarning(QStringLiteral("您没有编辑权限，不能修改客户区域"));
        return;
    }
    if (!SelectedRegion(c))
        return;
    Variant order;
    GetSqlValueParam(QStringLiteral("SELECT ORDER_ID FROM KV_CLIENT_REGION_TABLE WHERE CLIENT_REGION_ID = :CODE"),
                     {{QStringLiteral("CODE"), Variant(c.Code)}}, order);
    QString orderText = order.AsString();
    QString name = c.Node->Text();
    if (!AskRegion(c, orderText, name))
        return;
    if (!LocateRegion(c))
        return;
    RefreshCurrentDate();
    StampRegionArrays(*c.Arrays);
    c.Lookup->EditRecord();
    c.Lookup->FieldByName(QStringLiteral("ORDER_ID"))->SetAsString(orderText);
    c.Lookup->FieldByName(QStringLiteral("CLIENT_REGION_NAME"))->SetAsString(name);
    if (!SaveOrCancel(c.Lookup))
        return;
    c.Node->SetText(name);
    c.Tree->SetNodeName(c.Node, name);
    ForgetPickerTree(c);
}

void MenuDeleteClientRegion(TRegionMenuContext& c) {
    if (!c.RightAdd) {
        ShowWarning(QStringLiteral("您没有编辑权限，不能删除客户区域"));
        return;
    }
    if (!SelectedRegion(c))
        return;
    if (NodeHasChildren(c.Node)) {
        ShowWarning(QStringLiteral("请先删除该客户区域(节点)的下级客户区域(节点)"));
        return;
    }
    const QString refusal = NodeUseRefusal(
        {RegionClientCount(QStringLiteral("有该客户区域下的客户资料,该客户区域不能删除")), RegionBillCount(RegionBillsText)},
        c.Code);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    if (!AskYesNo(QStringLiteral("是否删除客户区域：") + c.Node->Text()))
        return;
    if (!LocateRegion(c))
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
        ShowWarning(QStringLiteral("客户区域数据删除过程发生错误"));
        return;
    }
    c.Tree->DeleteNode(c.Node, false);
    c.Node = nullptr;
    ForgetPickerTree(c);
}
