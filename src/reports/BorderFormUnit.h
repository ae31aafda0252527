#pragma once
// TBorderForm: "边框线", the four borders of the selected cells and their widths (1 or 2).

#include "CellDialogUnit.h"
#include "SpinUnit.h"
#include "ButtonsUnit.h"

class TBorderForm : public TForm {
public:
    explicit TBorderForm(TComponent* AOwner);

    TGroupBox* GroupBox1;
    TCheckBox* LeftLine;
    TCheckBox* TopLine;
    TCheckBox* RightLine;
    TCheckBox* BottomLine;
    TSpinEdit* SpinEdit1;  // left width
    TSpinEdit* SpinEdit2;  // top width
    TSpinEdit* SpinEdit3;  // right width
    TSpinEdit* SpinEdit4;  // bottom width
    TSpeedButton* SpeedButton1;  // "添加全部"
    TSpeedButton* SpeedButton2;  // "取消全部"
    TButton* OKBtn;
    TButton* CancelBtn;

    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);

private:
    void CheckAll(bool checked);
};
