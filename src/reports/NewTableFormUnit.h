#pragma once
// TfrmNewTable: "请输入表格的行列的数目", the rows (Edit1) and columns (Edit2) of a new table.
// Both boxes take only digits, Backspace and Enter as typed keys.

#include "CellDialogUnit.h"

class TfrmNewTable : public TForm {
public:
    explicit TfrmNewTable(TComponent* AOwner);

    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit1;  // rows, "10"
    TEdit* Edit2;  // columns, "6"
    TButton* OKBtn;
    TButton* CancelBtn;

    void Edit1KeyPress(TObject* Sender, QChar& Key);
};
