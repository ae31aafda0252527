#pragma once
// TMarginkForm: "报表属性设置", the designer's page set-up: four margins in millimetres and the
// paper, a custom size or a printer paper, applied to the designer's control at once; cancelling
// puts the paper and page size back.

#include "ButtonsUnit.h"
#include "KitbaseFormUnit.h"
#include "SpinUnit.h"
#include "StdCtrlsUnit.h"

class TReportControl;

class TMarginkForm : public TKitbaseForm {
public:
    TMarginkForm(TDialogConstruction, TComponent* AOwner);

    TLabel* Label5;  // "单位:毫米"
    TGroupBox* GroupBox1;  // "报表属性设置"
    TSpinEdit* TopMargin;
    TSpinEdit* BottomMargin;
    TSpinEdit* LeftMargin;
    TSpinEdit* RightMargin;
    TSpeedButton* SpeedButton2;  // "Setup"
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    // The designer window and control it works on, with the paper they had when it opened.
    TForm* Designer = nullptr;
    TReportControl* Control = nullptr;
    int SavedPaperSize = 0, SavedOrientation = 0, SavedPaperLength = 0, SavedPaperWidth = 0;
    int SavedFixedWidth = 0, SavedFixedHeight = 0;

    void FormShow(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

private:
    void Repaint();
};

// The paper of a page in whole millimetres.
QSize PageMillimetres(int Width, int Height);
// The page of a paper given in millimetres, in template units.
QSize PageUnits(double WidthMm, double HeightMm);

// The designer's page set-up: 1 when confirmed, 2 when cancelled.
int EditPageSetup(TForm* Designer, TReportControl* Control);
