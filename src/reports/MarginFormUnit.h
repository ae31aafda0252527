#pragma once
// TMarginForm: "报表属性设置", the runtime's page set-up of a template file: four margins in
// millimetres and the printer's paper; OK writes the margins into the file. Also the printer set-up
// dialog both page set-ups offer.

#include <functional>

#include "ButtonsUnit.h"
#include "KitbaseFormUnit.h"
#include "SpinUnit.h"
#include "StdCtrlsUnit.h"

class TReportControl;

// The printer set-up dialog: True when confirmed, the printer's settings changed then. Tests
// replace it.
extern std::function<bool()> PrinterSetupDialog;

// A margin spin edit with its label, for the page set-up dialogs.
TSpinEdit* AddMarginSpin(TForm* Form, QWidget* Parent, const char* Name, const QString& Caption, int Top);
struct TMarginButtons {
    TSpeedButton* Setup;  // "SpeedButton2"
    TBitBtn* Ok;          // "BitBtn1"
    TBitBtn* Cancel;      // "BitBtn2"
};
// The paper row's printer set-up button in GroupBox, and 确定 and 取消 below it.
TMarginButtons AddMarginButtons(TForm* Form, QWidget* GroupBox);

class TMarginForm : public TKitbaseForm {
public:
    TMarginForm(TDialogConstruction, TComponent* AOwner);
    // Created through CreateDialog and loaded with the file; an error frees it and passes on.
    static TMarginForm* CreateForFile(TComponent* AOwner, const QString& FileName);

    TLabel* Label5;  // "单位:毫米"
    TGroupBox* GroupBox1;  // "输入参数"
    TSpinEdit* LeftMargin;
    TSpinEdit* TopMargin;
    TSpinEdit* RightMargin;
    TSpinEdit* BottomMargin;
    TSpeedButton* SpeedButton2;  // "Setup"
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TReportControl* ReportControl1;

    QString FileName;
    bool Result = false;

    void LoadTemplate();
    void SpeedButton2Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
};

// Shows the page set-up of the file modally: True when confirmed.
bool PageSetup(TComponent* AOwner, const QString& FileName);
