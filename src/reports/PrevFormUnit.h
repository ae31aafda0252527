#pragma once
// TPrevForm: "打印预览窗口", the preview window of the fixed banded reports. A report's preview
// event creates it, sets the Excel inputs and hands it the prepared report; it pages through the
// report, prints it and offers the export of the report's dataset. The window frees itself when
// closed.

#include <QPointer>
#include <functional>

#include "ButtonsUnit.h"
#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FieldsDataUnit.h"
#include "FormsUnit.h"

class TDataSet;
class TQuickRep;
class TQRPreview;

// What the Excel export of the preview is given: the dataset, the sheet name and whether the rows
// are numbered in a first column "序号".
struct TPrevExcelExport {
    TDataSet* DataSet = nullptr;
    QString ReportName;
    int ID = 0;
};

class TPrevForm : public TForm {
public:
    explicit TPrevForm(TComponent* AOwner);

    TPanel* Panel1;
    TSpeedButton* sbtnFirst;   // "第一页"
    TSpeedButton* sbtnPre;     // "前一页"
    TSpeedButton* sbtnNext;    // "下一页"
    TSpeedButton* sbtnEnd;     // "末一页"
    TSpeedButton* PrintSB;     // "F11 打印"
    TSpeedButton* Button_Excel;  // "导到Excel", hidden until the opener shows it
    TSpeedButton* CloseSB;     // "F4 关闭"
    TPanel* Panel2;
    TQRPreview* OwnQRPre;
    TStatusBar* sbarPrint;

    // ---- inputs of the opener
    int ExcelNumbered = 0;
    TExcelFieldArray ExcelFields;
    TPrevExcelExport KVExcel;

    // Shows the prepared report from page 1 and the window, not modally.
    void ShowReport(TQuickRep* Report);

    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void sbtnFirstClick(TObject* Sender);
    void sbtnPreClick(TObject* Sender);
    void sbtnNextClick(TObject* Sender);
    void sbtnEndClick(TObject* Sender);
    void PrintSBClick(TObject* Sender);
    void Button_ExcelClick(TObject* Sender);
    void CloseSBClick(TObject* Sender);

    // The export of the Excel button; until the workbook writer exists it says that the export is
    // not available.
    static std::function<void(TPrevForm& Form)> ExcelExporter;
    // Printing the shown report; by default the printer dialog, then the report's print.
    static std::function<void(TQuickRep& Report)> ReportPrinter;

private:
    void ShowPageText(bool WithBlank);
};

// The preview window last opened (null once it is freed).
extern QPointer<TPrevForm> CurrentPrevForm;
