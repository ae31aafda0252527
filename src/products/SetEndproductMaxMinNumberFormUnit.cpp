#include "SetEndproductMaxMinNumberFormUnit.h"

#include "SharedState.h"
#include "SysOptionsUnit.h"

TSetEndproductMaxMinNumberForm::TSetEndproductMaxMinNumberForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SetEndproductMaxMinNumberForm", QStringLiteral("产品库存提醒设置窗口"), 300, 150);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    const auto box = [this](TCheckBox*& Box, const char* Name, const char* Caption, int Top) {
        Box = Add<TCheckBox>(this, Name, this);
        Box->SetBounds(40, Top, 230, 20);
        Box->SetCaption(QString::fromUtf8(Caption));
    };
    box(CheckBox1, "CheckBox1", "启动最小库存提醒", 20);
    box(CheckBox2, "CheckBox2", "启动最大库存提醒", 48);
    box(CheckBox3, "CheckBox3", "启动出库数量大于库存数量时提醒", 76);
    Button_ok = AddDialogButton(this, "Button_ok", QStringLiteral("确定"), 112, 112);
    Button_ok->SetCancel(true);
    OnShow = Bind(&TSetEndproductMaxMinNumberForm::FormShow);
    Button_ok->OnClick = Bind(&TSetEndproductMaxMinNumberForm::Button_okClick);
}

void TSetEndproductMaxMinNumberForm::FormShow(TObject*) {
    CheckBox1->SetChecked(GetSysIDOption(SysIDKey::MinStockReminder));
    CheckBox2->SetChecked(GetSysIDOption(SysIDKey::MaxStockReminder));
    CheckBox3->SetChecked(GetSysIDOption(SysIDKey::StockShortageReminder));
}

// Each switch is stored on its own: one that fails shows its message and the next still go.
void TSetEndproductMaxMinNumberForm::Button_okClick(TObject*) {
    const auto yesNo = [](TCheckBox* Box) { return Box->Checked() ? QStringLiteral("是") : QStringLiteral("否"); };
    SaveSysIDValue(SysIDKey::MinStockReminder, yesNo(CheckBox1));
    SaveSysIDValue(SysIDKey::MaxStockReminder, yesNo(CheckBox2));
    SaveSysIDValue(SysIDKey::StockShortageReminder, yesNo(CheckBox3));
    WarnStockShortage = CheckBox3->Checked();
    SetModalResult(mrOk);
}
