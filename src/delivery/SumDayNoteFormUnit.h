#pragma once
// TSumDayNoteForm: "商品销售日结备注输入窗口", the note of a settlement. It cannot be cancelled:
// whatever the edit holds when it closes is the note.

#include "DialogControlsUnit.h"

class TSumDayNoteForm : public TForm {
public:
    explicit TSumDayNoteForm(TComponent* AOwner);

    TLabel* Label1;  // "备注"
    TKVEdit* KVEdit1;
    TButton* Button_ok;  // "确定", also Esc

    void FormShow(TObject* Sender);
};
