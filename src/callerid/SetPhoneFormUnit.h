#pragma once
// TSetPhoneForm: chooses the kind of caller-ID box and its auto-start, and starts caller ID at once
// ("启动来电显示", also pressed by Esc). "关闭" stores both registry values.

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "StdCtrlsUnit.h"

class TSetPhoneForm : public TForm {
public:
    explicit TSetPhoneForm(TComponent* AOwner);

    TRadioGroup* RadioGroup1;
    TCheckBox* CheckBox1;
    TButton* Button_ok;
    TButton* Button_Close;

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);
};

// Starts caller ID with a box of Kind (0, 1, 2) through the installed host: panel 2 follows the
// outcome and Kind becomes the running PhoneDeviceKind. True when open.
bool StartCallerIdKind(int Kind);
// The device kind a PhoneDeviceKind text stands for (empty or unreadable: 0).
int PhoneDeviceKindOf(const QString& Text);
