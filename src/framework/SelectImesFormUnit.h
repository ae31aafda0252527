#pragma once
// TSelectImesForm: "输入法选择窗口", the choice of the input method for text fields.

#include "DialogControlsUnit.h"

class TSelectImesForm : public TForm {
public:
    explicit TSelectImesForm(TComponent* AOwner);

    TLabel* Label1;
    TKVComboBox* KVComboBox1;  // the installed input methods and three empty entries
    TButton* Button_ok;        // also Esc
    TButton* Button_Close;

    void FormCreate(TObject* Sender);
    void Button_okClick(TObject* Sender);
};
