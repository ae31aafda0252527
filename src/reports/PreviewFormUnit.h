#pragma once
// TPreviewForm: "打印预览", the pages the report runtime built, one at a time on a report control,
// with page navigation, zoom, printing, page set-up and (when offered) template editing.

#include "ButtonsUnit.h"
#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "ReportRunTimeUnit.h"
#include "ScrollBoxUnit.h"

class TReportControl;

class TPreviewForm : public TForm {
public:
    explicit TPreviewForm(TComponent* AOwner);

    TPanel* Panel1;
    TSpeedButton* PrintBtn;
    TSpeedButton* SpeedButton1;  // "打印设置"
    TSpeedButton* SpeedButton2;  // "中止打印"
    TSpeedButton* SpeedButton3;  // "最适合的宿放比例"
    TSpeedButton* SpeedButton4;  // "放大"
    TSpeedButton* SpeedButton5;  // "缩小"
    TSpeedButton* PrevPageBtn;
    TSpeedButton* NextPageBtn;
    TSpeedButton* But1;          // "第一页"
    TSpeedButton* But2;          // "最后一页"
    TSpeedButton* EditEptk;      // "修改模板"
    TSpeedButton* CloseBtn;
    TPanel* Panel2;
    TPanel* Panel3;
    TScrollBox* ScrollBox1;
    TReportControl* ReportControl1;
    TStatusBar* StatusBar1;

    // Shows the pages from the current one and waits until the window closes; none opens nothing.
    void ShowPages(const TPageStreams& Pages);
    void SetPages(const TPageStreams& Pages);
    void ShowCurrentPage();
    void SetPreviewMode(bool Flag);
    void SetEditable(bool Flag);
    void SetTemplateButton(bool Flag);
    TPageStream PageStream(int Page) const;
    int CurrentPage() const { return FPage; }
    int PageCount() const { return FCount; }
    int Zoom() const { return FZoom; }
    // Hides the page control, zooms it, centres it and shows it again.
    void ApplyZoom(int Zoom);
    void FitZoom();

    void FormActivate(TObject* Sender);
    void FormResize(TObject* Sender);
    void ScrollBox1Resize(TObject* Sender);
    void PrevPageBtnClick(TObject* Sender);
    void NextPageBtnClick(TObject* Sender);
    void But1Click(TObject* Sender);
    void But2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void PrintBtnClick(TObject* Sender);
    void EditEptkClick(TObject* Sender);
    void CloseBtnClick(TObject* Sender);
    void ReportControl1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

protected:
    // The page control's mouse-up reaches the window whatever the control does with the press.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TReportRunTime* Runtime() const { return dynamic_cast<TReportRunTime*>(Owner()); }
    void Centre();

    TPageStreams FPages;
    int FPage = 1;
    int FCount = 1;
    int FZoom = 75;
    bool FEditable = false;
    bool FTemplateButton = false;
};
