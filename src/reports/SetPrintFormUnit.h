#pragma once
// TSetPrintForm: "报表边距设置窗口", the page margins of a banded report. The top and left margins
// are typed; the bottom and right ones follow so that top + bottom and left + right keep their
// totals. OK (also Esc) checks them in order and closes only when all pass.

#include "FormsUnit.h"
#include "KVEditUnit.h"
#include "PrintSettingsUnit.h"

class TSetPrintForm : public TForm {
public:
    explicit TSetPrintForm(TComponent* AOwner);

    TLabel* Label1;  // "上边距"
    TLabel* Label2;  // "下边距"
    TLabel* Label3;  // "左边距"
    TLabel* Label4;  // "右边距"
    TKVEdit* KVEditTop;
    TKVEdit* KVEditBottom;  // read-only, follows the top margin
    TKVEdit* KVEditLeft;
    TKVEdit* KVEditRight;   // read-only, follows the left margin
    TButton* Button_ok;
    TButton* Button_Close;

    // In: the page's margins and the two totals; out after OK: the margins typed.
    TPrintMargins Margins;
    int TotalHeight = 0;  // top + bottom
    int TotalWidth = 0;   // left + right

    void FormShow(TObject* Sender);
    void KVEditTopChange(TObject* Sender);
    void KVEditLeftChange(TObject* Sender);
    void Button_okClick(TObject* Sender);
};
