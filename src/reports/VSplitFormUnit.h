#pragma once
// TVSplitForm: "横向拆分单元格", the number of side-by-side pieces (2 to 50) to split a cell into.

#include "CellDialogUnit.h"
#include "SpinUnit.h"

class TVSplitForm : public TForm {
public:
    explicit TVSplitForm(TComponent* AOwner);

    TGroupBox* GroupBox1;
    TSpinEdit* VSplitCount;
    TButton* OKBtn;
    TButton* CancelBtn;
};
