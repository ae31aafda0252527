#include "MainCommandsTableUnit.h"

#include "KVBaseFormUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "KVMainUnit.h"
#include "SharedState.h"
#include "WindowFactoryUnit.h"

const QString WindowOpeningBlockedText = QStringLiteral("当数据备份与恢复窗口打开时,不能打开其它的窗口");

const std::vector<TProgramCommand>& ProgramCommands() {
    static const std::vector<TProgramCommand> commands = [] {
        const QString sell = QStringLiteral("送水管理"), stock = QStringLiteral("产品采购管理"),
                      store = QStringLiteral("产品库存管理"), base = QStringLiteral("基本数据录入编辑"),
                      system = QStringLiteral("系统管理");
        return std::vector<TProgramCommand>{
            {"N30", "客户资料录入编辑", sell, "ClientForm"},
            {"N13", "送水单据录入编辑", sell, "SendDududForm"},
            {"N73", "客户来电记录管理", sell, "ClientPhoneForm", hoA},
            {"N17", "送水单据日结资料查询", sell, "SumPayMoneyQueryForm"},
            {"N102", "已日结送水单据统计查询", sell, "QueryPayMoneyForm"},
            {"N46", "已日结送水明细统计查询", sell, "QuerySellMoneyItemForm"},
            {"N32", "厂商资料录入编辑", stock, "ProviderForm", hoB},
            {"N36", "产品采购单据管理", stock, "StockEndproductForm", hoB},
            {"N38", "产品采购付款单据管理", stock, "StockPayMoneyForm", hoB},
            {"N40", "产品采购欠款台账管理", stock, "ProviderMoneyMonthForm", hoB},
            {"N42", "产品采购单据统计报表", stock, "StockProviderSumForm"},
            {"N69", "产品采购付款统计报表", stock, "StockPayMoneySumForm"},
            {"N47", "产品采购分类查询报表", stock, "StockEndproductTypeQueryForm"},
            {"N49", "产品采购分类统计报表", stock, "StockEndproductTypeSumForm"},
            {"N65", "产品采购分区查询报表", stock, "StockProviderRegionQueryForm"},
            {"N67", "产品采购分区统计报表", stock, "StockProviderRegionSumForm"},
            {"N75", "厂商采购数据更改记录", stock, "ProviderChangeForm"},
            {"N51", "产品库存资料管理", store, "EndProductForm", hoA | hoB},
            {"N55", "产品进出库平衡台账管理", store, "EndproductMonthForm"},
            {"N57", "产品库存盘点资料管理", store, "EndproductCheckForm"},
            {"N61", "客户区域资料录入编辑", base, "ClientRegionForm"},
            {"N59", "厂商区域资料录入编辑", base, "ProviderRegionForm"},
            {"N14", "产品类别资料录入编辑", base, "EndproductTypeForm"},
            {"N24", "产品单位资料录入编辑", base, "EndproductUnitForm"},
            {"N27", "金额小数位数及进位方式设置", base, "DecimalForm"},
            {"N26", "单位部门资料录入编辑", base, "DeptForm"},
            {"N11", "单位员工资料录入编辑", base, "EmployeeForm"},
            {"USERMENU", "用户管理", system, "UserForm", hoNone, TGateRight::Administrator},
            {"CHANGEPASSWORDMENU", "用户口令修改", system, "PasswordChangeForm", hoNone, TGateRight::None},
        };
    }();
    return commands;
}

const TProgramCommand* FindProgramCommand(const QString& Item) {
    for (const TProgramCommand& command : ProgramCommands())
        if (command.Item == Item)
            return &command;
    return nullptr;
}

QString RightsRefusalText(const QString& Program) {
    return QStringLiteral("您没有在程序\"") + Program + QStringLiteral("\"中的权限");
}

bool WindowOpeningBlocked(TKVMain& Main) {
    if (!Main.MaintenanceWindowOpen)
        return false;
    ShowWarningOwned(nullptr, WindowOpeningBlockedText);
    return true;
}

namespace {

void HandOverBars(TForm* Form, unsigned Bars, TCommandGateHost& Host) {
    auto* base = dynamic_cast<TKVBaseForm*>(Form);
    if (!base)
        return;
    if (Bars & hoA) {
        base->MainToolBarA = Host.ToolBar;
        base->MainMenuA = Host.Menu;
    }
    if (Bars & hoB) {
        base->MainToolBarB = Host.ToolBar;
        base->MainMenuB = Host.Menu;
    }
}

HWND ShowWindow(TForm* Form) {
    if (TKVChild* child = FindKVChild(Form))
        return child->ShowChild(ChildShowMode);
    Form->Show();
    return WindowHandle(Form);
}

}  // namespace

TForm* RunWindowCommand(const TProgramCommand& Command, TCommandGateHost& Host, TNotifyEvent Reopen,
                        const QString& Caption) {
    TKVMain& main = *Host.Main;
    if (WindowOpeningBlocked(main))
        return nullptr;
    QPointer<TForm>& open = (*Host.OpenWindows)[Command.WindowKey];
    if (main.ActivateOpenWindow(Command.WindowKey)) {
        if (open)
            ShowWindow(open);
        return open;
    }
    const bool refused =
        (Command.Right == TGateRight::Program && !main.HasProgramRight(Command.Group, Command.Program, CurrentUserID)) ||
        (Command.Right == TGateRight::Administrator && !CurrentUserIsAdmin);
    if (refused) {
        ShowWarningOwned(nullptr, RightsRefusalText(Command.Program));
        return nullptr;
    }
    TForm* form = CreateRegisteredWindow(Command.WindowKey, Host.Owner);
    if (!form) {
        ShowWarning(NotAvailableText(Command.Program));
        return nullptr;
    }
    open = form;
    if (TKVChild* child = FindKVChild(form))
        child->NotTopShow = true;
    HandOverBars(form, Command.Bars, Host);
    const HWND handle = ShowWindow(form);
    if (handle != 0)
        main.AddOpenWindow(Command.WindowKey, handle, std::move(Reopen), Caption);
    return form;
}
