/*
 * Shows the stored options as check boxes plus a radio group, and writes them back together with
 * the globals that cache some of them. One table, AutoIDOptions, drives the constructor, FormShow
 * and StoreOptions; a box and its option share the same index in CheckBoxes and in the table.
 * FormShow loads the values, and both the button and FormClose lead to StoreOptions, with FStored
 * keeping one showing from being stored twice.
 */
#include "SetAutoIDFormUnit.h"

#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

const QString Yes = QStringLiteral("是");
const QString No = QStringLiteral("否");

}  // namespace

// Moving a row moves its box on the screen, but not its place in the saving order. The two flags
// are independent: ticking CheckBox4 stores 否 yet sets FinancialFormat to true.
const std::vector<TAutoIDOption>& AutoIDOptions() {
    static const std::vector<TAutoIDOption> options{
        {"CheckBox5", QStringLiteral("实收金额不能小于应付金额"), SysIDKey::CheckPaidAmount, false, true, &::CheckPaidAmount, false},
        {"CheckBox4", QStringLiteral("按财务记帐格式显示金额"), SysIDKey::NonFinancialFormat, true, true, &FinancialFormat, false},
        {"CheckBox6", QStringLiteral("收款结帐时打印送水单据"), SysIDKey::PrintBillOnCheckout, false, false,
         &::PrintBillOnCheckout, false},
        {"CheckBox1", QStringLiteral("系统自动填写送水单据编号"), SysIDKey::AutoSellBillNumber, false, true, nullptr, false},
        {"CheckBox7", QStringLiteral("填写送水单据时筛选产品名称"), SysIDKey::FilterBillProducts, false, false,
         &::FilterBillProducts, false},
        {"CheckBox2", QStringLiteral("系统自动填写员工编号"), SysIDKey::AutoEmployeeNumber, false, false, nullptr, false},
        {"CheckBox10", QStringLiteral("按日期大小升序排序"), SysIDKey::DateSortAscending, false, false, &DateSortDescending, true},
        {"CheckBox3", QStringLiteral("系统自动备份数据"), SysIDKey::NoAutoBackup, true, true, nullptr, false},
        {"CheckBox8", QStringLiteral("系统自动填写产品编号"), SysIDKey::AutoEndproductNumber, false, false, nullptr, false},
        {"CheckBox11", QStringLiteral("系统自动填写客户编号"), SysIDKey::AutoClientNumber, false, true, nullptr, false},
        {"CheckBox14", QStringLiteral("系统自动填写厂商编号"), SysIDKey::AutoProviderNumber, false, true, nullptr, false},
        {"CheckBox12", QStringLiteral("系统自动填写产品采购单编号"), SysIDKey::AutoStockBillNumber, false, true, nullptr, false},
        {"CheckBox13", QStringLiteral("系统自动填写产品采购付款单编号"), SysIDKey::AutoStockPayNumber, false, true, nullptr,
         false},
    };
    return options;
}

// StoreOptions walks this list, not the table, so a key missing here is shown but never saved. It
// holds the 13 check box keys and BillNumberPeriod, which belongs to the radio group.
const std::vector<QString>& AutoIDSaveOrder() {
    static const std::vector<QString> order{
        SysIDKey::NonFinancialFormat, SysIDKey::AutoSellBillNumber, SysIDKey::AutoEmployeeNumber, SysIDKey::NoAutoBackup,
        SysIDKey::CheckPaidAmount, SysIDKey::PrintBillOnCheckout, SysIDKey::FilterBillProducts,
        SysIDKey::BillNumberPeriod, SysIDKey::DateSortAscending, SysIDKey::AutoClientNumber, SysIDKey::AutoProviderNumber,
        SysIDKey::AutoStockBillNumber, SysIDKey::AutoStockPayNumber, SysIDKey::AutoEndproductNumber};
    return order;
}

TSetAutoIDForm::TSetAutoIDForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SetAutoIDForm"));
    SetCaption(QStringLiteral("编号方式设置窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    setWindowFlags(windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    SetClientSize(470, 330);
    const auto& options = AutoIDOptions();
    for (size_t i = 0; i < options.size(); ++i) {
        auto* box = Add<TCheckBox>(this, QString::fromLatin1(options[i].Name), this);
        // Two columns, filled row by row: index 3 lands at x = 16 + 225 = 241, y = 12 + 26 = 38.
        // The 13th box ends at y = 188, just above the radio group at 200; another row would run
        // into it.
        box->SetBounds(16 + static_cast<int>(i % 2) * 225, 12 + static_cast<int>(i / 2) * 26, 220, 20);
        box->SetCaption(options[i].Caption);
        box->SetChecked(options[i].DesignTicked);
        CheckBoxes.push_back(box);
    }
    CheckBox9 = Add<TCheckBox>(this, "CheckBox9", this);
    CheckBox9->SetCaption(QStringLiteral("会员服务类消费才使用卡上金额"));
    CheckBox9->SetVisible(false);
    RadioGroup1 = Add<TRadioGroup>(this, "RadioGroup1", this);  RadioGroup1->SetBounds(16, 200, 438, 72);
    RadioGroup1->SetCaption(QStringLiteral("送水单据自动编号格式"));
    RadioGroup1->SetColumns(2);
    // The item order is the stored value: 0 by day, 1 by month, 2 by year.
    RadioGroup1->Items().SetText(QStringLiteral("按日自动编号\n按月自动编号\n按年自动编号"));
    RadioGroup1->SetItemIndex(0);
    Button_ok = Add<TButton>(this, "Button_ok", this);           Button_ok->SetBounds(197, 290, 75, 25);
    Button_ok->SetCaption(QStringLiteral("确定"));
    Button_ok->SetCancel(true);
    OnShow = MakeHandler(this, &TSetAutoIDForm::FormShow);
    OnClose = MakeHandler(this, &TSetAutoIDForm::FormClose);
    Button_ok->OnClick = MakeHandler(this, &TSetAutoIDForm::Button_okClick);
}

// Gives nullptr for a key without a check box, such as BillNumberPeriod.
TCheckBox* TSetAutoIDForm::OptionBox(const QString& Key) const {
    const auto& options = AutoIDOptions();
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].Key == Key)
            return CheckBoxes[i];
    return nullptr;
}

void TSetAutoIDForm::FormShow(TObject*) {
    // Reset at each showing, so a form shown again stores again. With KeepDefaults the boxes keep
    // their current state, and closing stores that state.
    FStored = false;
    if (KeepDefaults)
        return;
    const auto& options = AutoIDOptions();
    // The comparison flips the value for keys that name the opposite: NoAutoBackup switched on
    // gives true != true, an unticked backup box; switched off gives false != true, a ticked one.
    for (size_t i = 0; i < options.size(); ++i)
        CheckBoxes[i]->SetChecked(GetSysIDOption(options[i].Key) != options[i].StoresNoWhenTicked);
    // The stored period, not a cache that only some windows load.
    QString period;
    GetSysIDText(SysIDKey::BillNumberPeriod, period);
    RadioGroup1->SetItemIndex(BillNumberPeriodOf(period));
    BillNumberPeriod = RadioGroup1->ItemIndex();
}

// Closed without the button (the window manager's close): the options shown are stored all the same.
void TSetAutoIDForm::FormClose(TObject*, TCloseAction&) {
    if (!FStored)
        StoreOptions();
}

void TSetAutoIDForm::Button_okClick(TObject*) {
    StoreOptions();
    SetModalResult(mrOk);
}

void TSetAutoIDForm::StoreOptions() {
    // Set before the first write, so a close that follows does not start the saving over, even if
    // a write throws.
    FStored = true;
    const auto& options = AutoIDOptions();
    for (const QString& key : AutoIDSaveOrder()) {
        if (key == SysIDKey::BillNumberPeriod) {
            // ItemIndex is negative when no item is selected; that is stored as 0, numbering by
            // day.
            const int index = RadioGroup1->ItemIndex() < 0 ? 0 : RadioGroup1->ItemIndex();
            SaveSysIDValue(key, QString::number(index));
            BillNumberPeriod = index;
            continue;
        }
        for (size_t i = 0; i < options.size(); ++i) {
            if (options[i].Key != key)
                continue;
            const bool ticked = CheckBoxes[i]->Checked();
            // The inverse of the loading in FormShow: a ticked backup box gives true != true, so 否
            // is stored under NoAutoBackup.
            SaveSysIDValue(key, ticked != options[i].StoresNoWhenTicked ? Yes : No);
            // Brings the cached value in line at once. For DateSortAscending the global means the
            // reverse, so a tick sets DateSortDescending to false.
            if (options[i].Global)
                *options[i].Global = ticked != options[i].GlobalInverted;
        }
    }
}
