#pragma once
// TSetSumYearForm: "结算年份编辑窗口", the entry of a settlement year of four digits. The caller
// may preset the box and reads it after the OK result; the dialog itself reads and writes nothing.

#include "DialogControlsUnit.h"

// Why Text is refused as a settlement year ('' when it is accepted): blank, or not four digits.
QString SumYearEntryRefusal(const QString& Text);

class TSetSumYearForm : public TForm {
public:
    explicit TSetSumYearForm(TComponent* AOwner);

    TLabel* Label1;  // "日结年份"
    TKVEdit* KVEdit1;
    TButton* Button_ok;     // "保存", also Esc
    TButton* Button_Close;  // "关闭"

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
};
