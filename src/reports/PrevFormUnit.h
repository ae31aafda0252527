#pragma once
// TPrevForm: "打印预览窗口", the preview window of the fixed banded reports. A report's preview
// event creates it, sets its inputs and hands it the prepared report; it pages through the report,
// zooms, prints it, exports the report's dataset to Excel and, with "打印设置", lets the user pick
// one of the opener's print choices or edit the report's page margins. The window frees itself
// when closed.

#include <QPointer>
#include <functional>

#include "ButtonsUnit.h"
#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FieldsDataUnit.h"
#include "FormsUnit.h"
#include "KVQueryLinksUnit.h"
#include "MenusUnit.h"

class TKVExcel;
class TQuickRep;
class TQRPreview;

class TPrevForm : public TForm {
public:
    explicit TPrevForm(TComponent* AOwner);

    TPanel* Panel1;
    TSpeedButton* sbtn100;       // "按1:1显示"
    TSpeedButton* sbtnAll;       // "整页显示"
    TSpeedButton* sbtnFirst;     // "第一页"
    TSpeedButton* sbtnPre;       // "前一页"
    TSpeedButton* sbtnNext;      // "下一页"
    TSpeedButton* sbtnEnd;       // "末一页"
    TSpeedButton* PrintSB;       // "F11 打印"
    TSpeedButton* Button_Set;    // "打印设置", hidden until the opener shows it
    TSpeedButton* Button_Excel;  // "导到Excel", hidden until the opener shows it
    TSpeedButton* CloseSB;       // "F4 关闭"
    TPanel* Panel2;
    TQRPreview* OwnQRPre;
    TStatusBar* sbarPrint;
    TPopupMenu* PopupMenu1;
    TMenuItem* N1;  // "打印机设定" Ctrl+P
    TMenuItem* N2;  // "放大" Ctrl+Up
    TMenuItem* N3;  // "缩小" Ctrl+Down
    TKVExcel* KVExcel;  // its DataSet and ReportName are inputs of the opener

    // ---- inputs of the opener
    bool ExcelNumbered = false;
    TExcelFieldArray ExcelFields;
    TExcelFieldArray ExcelHeader;
    TExcelFieldArray ExcelFooter;
    bool PrintChoiceMode = false;   // "打印设置" offers PrintChoices instead of the margins
    QString PrintChoiceKey;         // the registry value of the chosen print choice
    QString PrintChoices;           // ";"-separated; "设置:" + name is a settings item
    int PrintChoiceIndex = 0;
    TKVWindowRef<TQuickRep> PreviewReport{this};  // the report whose margins are edited
    int PreviewTotalHeight = 0;  // top + bottom margin, kept by the margin dialog
    int PreviewTotalWidth = 0;   // left + right margin

    // Shows the prepared report from page 1 and the window, not modally.
    void ShowReport(TQuickRep* Report);

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void sbtn100Click(TObject* Sender);
    void sbtnAllClick(TObject* Sender);
    void sbtnFirstClick(TObject* Sender);
    void sbtnPreClick(TObject* Sender);
    void sbtnNextClick(TObject* Sender);
    void sbtnEndClick(TObject* Sender);
    void PrintSBClick(TObject* Sender);
    void Button_SetClick(TObject* Sender);
    void Button_ExcelClick(TObject* Sender);
    void CloseSBClick(TObject* Sender);
    void N1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);

    // Printing the shown report; by default the printer dialog, then the report's print.
    static std::function<void(TQuickRep& Report)> ReportPrinter;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void ShowPageText(bool WithBlank);
    void ArrangeToolButtons();
    void ChoosePrintSetting();
    void EditMargins();
};

// The preview window last opened (null once it is freed).
extern QPointer<TPrevForm> CurrentPrevForm;
