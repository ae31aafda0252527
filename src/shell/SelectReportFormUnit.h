#pragma once
// TSelectReportForm: "打印选择窗口", a small choice between two (or three) options; callers set the
// window caption and the radio captions before showing it.

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"

class TSelectReportForm : public TForm {
public:
    explicit TSelectReportForm(TComponent* AOwner);

    TPanel* Panel1;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;  // hidden
    TButton* Button_ok;          // also Esc

    void Button_okClick(TObject* Sender);
};
