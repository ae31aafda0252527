#pragma once
// TSelectForm: "数据选择窗口", the rows of a query the caller prepared, to pick one. The caller sets
// Query_Select's statement and opens it, shows the window modally, reads the current row on the OK
// result and frees the window.

#include <vector>

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "KVNDBGridUnit.h"
#include "QueryUnit.h"

class TSelectForm : public TForm {
public:
    explicit TSelectForm(TComponent* AOwner);

    TQuery* Query_Select;
    TDataSource* Source_Select;
    TPanel* Panel1;
    TKVNDBGrid* DBGrid;
    TButton* Button_OK;      // "确认[F3]", default
    TButton* Button_Cancel;  // "关闭[F12]", cancel

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Button_OKClick(TObject* Sender);
    void Button_CancelClick(TObject* Sender);
    void DBGridDblClick(TObject* Sender);
};

// The display widths that make the columns fill the picker: the widths grow evenly up to a sum
// of 102 characters, or the wider ones shrink by a step of the excess.
std::vector<int> FitSelectColumnWidths(const std::vector<int>& Widths);
