#pragma once
// TSavePrintTableForm: "报表模板标题录入编辑选择窗口", the title of a template being registered. OK
// refuses a title of blanks; the title is handed back as typed. Esc acts as OK.

#include "FormsUnit.h"
#include "KVEditUnit.h"
#include "StdCtrlsUnit.h"

class TSavePrintTableForm : public TForm {
public:
    explicit TSavePrintTableForm(TComponent* AOwner);

    TLabel* Label1;
    TKVEdit* KVEdit1;  // the title, at most 50 characters
    TButton* Button_ok;
    TButton* Button_Close;

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);
};
