#pragma once
// TSelectFindNumberForm: "数据输入窗口", a number to look for.

#include "DialogControlsUnit.h"

class TSelectFindNumberForm : public TForm {
public:
    explicit TSelectFindNumberForm(TComponent* AOwner);

    TKVEdit* YearEdit;   // a number with decimals, at most 8 characters
    TButton* Button_ok;  // also Esc
    TButton* Button_Close;

    void FormCreate(TObject* Sender);
    void Button_okClick(TObject* Sender);
};

// The number a typed text reads as, in its shortest digits ('' for a text that is not a number).
QString TypedNumberText(const QString& Text);
