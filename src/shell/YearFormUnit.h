#pragma once
// TYearForm: "删除年份输入窗口", the year up to which the purge deletes.

#include "DialogControlsUnit.h"

class TYearForm : public TForm {
public:
    explicit TYearForm(TComponent* AOwner);

    TLabel* Label1;
    TKVEdit* YearEdit;  // 4 digits; Enter moves to the next control
    TButton* Button_ok;  // "确定", also Esc
    TButton* Button_Close;

    void FormCreate(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);
};

// '' when Text is a year the purge accepts, else the refusal.
QString CheckPurgeYear(const QString& Text);
