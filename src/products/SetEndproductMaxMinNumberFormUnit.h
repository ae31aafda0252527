#pragma once
// TSetEndproductMaxMinNumberForm: "产品库存提醒设置窗口", the three stock-alert switches of
// SYS_ID_TABLE; the third is also the running program's WarnStockShortage.

#include "DialogControlsUnit.h"
#include "StdCtrlsUnit.h"

class TSetEndproductMaxMinNumberForm : public TForm {
public:
    explicit TSetEndproductMaxMinNumberForm(TComponent* AOwner);

    TCheckBox* CheckBox1;  // "启动最小库存提醒"
    TCheckBox* CheckBox2;  // "启动最大库存提醒"
    TCheckBox* CheckBox3;  // "启动出库数量大于库存数量时提醒"
    TButton* Button_ok;    // also Esc

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
};
