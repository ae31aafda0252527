#pragma once
// TColorForm: "颜色设置", the text and background colours of the selected cells, chosen through the
// colour dialog and shown on the sample panel Panel1.

#include "ButtonsUnit.h"
#include "CellDialogUnit.h"
#include "DialogsUnit.h"
#include "ExtCtrlsUnit.h"

class TColorForm : public TForm {
public:
    explicit TColorForm(TComponent* AOwner);

    TPanel* Panel1;
    TSpeedButton* SpeedButton1;  // "前景色"
    TSpeedButton* SpeedButton2;  // "背景色"
    TColorDialog* ColorDialog1;
    TButton* OKBtn;
    TButton* CancelBtn;

    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
};
