#pragma once
// TDiagonalForm: "斜线设置", the diagonal lines of the selected cells; every box opens unchecked.

#include <cstdint>

#include "CellDialogUnit.h"

class TDiagonalForm : public TForm {
public:
    explicit TDiagonalForm(TComponent* AOwner);

    TGroupBox* GroupBox1;
    TCheckBox* LeftDiagonal1;
    TCheckBox* LeftDiagonal2;
    TCheckBox* LeftDiagonal3;
    TCheckBox* RightDiagonal1;
    TCheckBox* RightDiagonal2;
    TCheckBox* RightDiagonal3;
    TButton* OKBtn;
    TButton* CancelBtn;

    // The diagonal bits of the checked boxes (1, 2, 4 left; 256, 512, 1024 right).
    std::int32_t DiagonalBits() const;
};
