#pragma once
// TSetPrintPaperForm: "自定义纸张大小设置窗口", a custom paper's width and height in millimetres.

#include "FormsUnit.h"
#include "KVEditUnit.h"
#include "StdCtrlsUnit.h"

class TSetPrintPaperForm : public TForm {
public:
    explicit TSetPrintPaperForm(TComponent* AOwner);

    TLabel* Label1;  // "单位:毫米"
    TLabel* Label2;  // "纸张宽度"
    TKVEdit* KVEdit1;
    TLabel* Label3;  // "纸张高度"
    TKVEdit* KVEdit2;
    TButton* Button_ok;
    TButton* Button_Close;

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
};

// A paper side typed in millimetres: a number above 0.
bool PaperSideGiven(const QString& Text);
