#include "SetPhoneFormUnit.h"

#include <cmath>

#include "CallerIdHostUnit.h"
#include "DialogControlsUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "RegistrySettingsUnit.h"
#include "SharedState.h"

int PhoneDeviceKindOf(const QString& Text) { return static_cast<int>(std::lround(MoneyTextToFloat(Text))); }

bool StartCallerIdKind(int Kind) {
    ICallerIdHost* host = CallerIdHost();
    if (!host || Kind < 0 || Kind > 2)
        return false;
    PhoneDeviceKind = QString::number(Kind);
    const bool open = Kind == 2 ? host->OpenUsbBox() : host->OpenQnvKind(Kind);
    host->SetCallerIdOpen(open);
    if (Kind == 2 && !open)
        ShowWarning(QStringLiteral("没有找到USB录音盒，请插上录音盒连接线"));
    return open;
}

TSetPhoneForm::TSetPhoneForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SetPhoneForm", QStringLiteral("来电显示设置窗口"), 358, 179);
    SetKeyPreview(true);
    RadioGroup1 = Add<TRadioGroup>(this, "RadioGroup1", this);
    RadioGroup1->SetBounds(12, 10, 334, 80);
    RadioGroup1->SetCaption(QStringLiteral("来电设备"));
    RadioGroup1->SetColumns(2);
    RadioGroup1->Items().Add(QStringLiteral("润普一路语音盒"));
    RadioGroup1->Items().Add(QStringLiteral("子佩电话录音盒"));
    RadioGroup1->Items().Add(QStringLiteral(" HT80001录音盒"));
    CheckBox1 = Add<TCheckBox>(this, "CheckBox1", this);
    CheckBox1->SetBounds(16, 100, 200, 20);
    CheckBox1->SetCaption(QStringLiteral("自动启动来电显示"));
    Button_ok = Add<TButton>(this, "Button_ok", this);
    Button_ok->SetBounds(60, 136, 120, 28);
    Button_ok->SetCaption(QStringLiteral("启动来电显示"));
    Button_ok->SetCancel(true);
    Button_Close = Add<TButton>(this, "Button_Close", this);
    Button_Close->SetBounds(200, 136, 90, 28);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    OnShow = Bind(&TSetPhoneForm::FormShow);
    Button_ok->OnClick = Bind(&TSetPhoneForm::Button_okClick);
    Button_Close->OnClick = Bind(&TSetPhoneForm::Button_CloseClick);
}

void TSetPhoneForm::FormShow(TObject*) {
    CheckBox1->SetChecked(PhoneAutoStart == QLatin1String("1"));
    RadioGroup1->SetItemIndex(PhoneDeviceKindOf(PhoneDeviceKind));
}

void TSetPhoneForm::Button_okClick(TObject*) {
    if (RadioGroup1->ItemIndex() < 0) {
        ShowWarning(QStringLiteral("必须先选择来电设备"));
        return;
    }
    StartCallerIdKind(RadioGroup1->ItemIndex());
}

void TSetPhoneForm::Button_CloseClick(TObject*) {
    PhoneDeviceKind = QString::number(RadioGroup1->ItemIndex());
    WriteSettingString(QStringLiteral("KVPhoneCOM"), PhoneDeviceKind);
    PhoneAutoStart = CheckBox1->Checked() ? QStringLiteral("1") : QStringLiteral("0");
    WriteSettingString(QStringLiteral("KVStartPhoneCOM"), PhoneAutoStart);
    SetModalResult(mrCancel);
}
