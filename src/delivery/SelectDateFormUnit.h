#pragma once
// TSelectDateForm: "日期选择窗口", the settlement date. OK leaves the date as the edit's text.

#include "DialogControlsUnit.h"
#include "KVEditUnit.h"

class TSelectDateForm : public TForm {
public:
    explicit TSelectDateForm(TComponent* AOwner);

    TLabel* Label1;  // "统计日期"
    TKVComboEdit* KVComboEdit1;
    TButton* Button_ok;     // "确定", also Esc
    TButton* Button_Close;  // "关闭"

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
    // The calendar: a picked date replaces the edit's text.
    void KVComboEdit1ButtonClick(TObject* Sender);
    void KVComboEdit1KeyPress(TObject* Sender, QChar& Key);
};
