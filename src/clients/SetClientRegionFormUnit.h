#pragma once
// TSetClientRegionForm: "客户区域编辑窗口", the order number and name of one client region, filled
// by its caller and read back after OK.

#include "FormsUnit.h"
#include "KVEditUnit.h"
#include "StdCtrlsUnit.h"

class TSetClientRegionForm : public TForm {
public:
    explicit TSetClientRegionForm(TComponent* AOwner);

    TLabel* Label1;
    TLabel* Label2;
    TKVEdit* Edit1;         // "排列序号"
    TKVEdit* Edit2;         // "客户区域"
    TButton* Button_ok;     // "保存", also Esc
    TButton* Button_Close;  // "关闭"

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
};
