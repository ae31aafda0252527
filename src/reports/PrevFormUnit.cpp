#include "PrevFormUnit.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "KVFunUnit.h"
#include "QRPreviewUnit.h"
#include "QuickRptUnit.h"

QPointer<TPrevForm> CurrentPrevForm;

std::function<void(TPrevForm& Form)> TPrevForm::ExcelExporter = [](TPrevForm&) {
    ShowWarning(QStringLiteral("导到Excel的功能暂不可用"));
};

std::function<void(TQuickRep& Report)> TPrevForm::ReportPrinter = [](TQuickRep& Report) {
    QPrinter printer;
    QPrintDialog ask(&printer);
    if (ask.exec() == QDialog::Accepted)
        Report.Print(printer);
};

TPrevForm::TPrevForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("PrevForm"));
    SetCaption(QStringLiteral("打印预览窗口"));
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetKeyPreview(true);
    SetClientSize(800, 600);
    Panel1 = Add<TPanel>(this, "Panel1", this);             Panel1->SetAlign(alTop); Panel1->SetHeight(30);
    sbtnFirst = Add<TSpeedButton>(this, "sbtnFirst", Panel1);   sbtnFirst->SetBounds(4, 3, 70, 24);
    sbtnPre = Add<TSpeedButton>(this, "sbtnPre", Panel1);       sbtnPre->SetBounds(76, 3, 70, 24);
    sbtnNext = Add<TSpeedButton>(this, "sbtnNext", Panel1);     sbtnNext->SetBounds(148, 3, 70, 24);
    sbtnEnd = Add<TSpeedButton>(this, "sbtnEnd", Panel1);       sbtnEnd->SetBounds(220, 3, 70, 24);
    PrintSB = Add<TSpeedButton>(this, "PrintSB", Panel1);       PrintSB->SetBounds(300, 3, 80, 24);
    Button_Excel = Add<TSpeedButton>(this, "Button_Excel", Panel1); Button_Excel->SetBounds(382, 3, 80, 24);
    CloseSB = Add<TSpeedButton>(this, "CloseSB", Panel1);       CloseSB->SetBounds(472, 3, 80, 24);
    sbarPrint = Add<TStatusBar>(this, "sbarPrint", this);   sbarPrint->SetAlign(alBottom);
    Panel2 = Add<TPanel>(this, "Panel2", this);             Panel2->SetAlign(alClient);
    OwnQRPre = new TQRPreview(Panel2);
    OwnQRPre->setObjectName(QStringLiteral("OwnQRPre"));
    auto* layout = new QVBoxLayout(Panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(OwnQRPre);

    sbtnFirst->SetCaption(QStringLiteral("第一页"));
    sbtnPre->SetCaption(QStringLiteral("前一页"));
    sbtnNext->SetCaption(QStringLiteral("下一页"));
    sbtnEnd->SetCaption(QStringLiteral("末一页"));
    PrintSB->SetCaption(QStringLiteral("F11 打印"));
    Button_Excel->SetCaption(QStringLiteral("导到Excel"));
    Button_Excel->SetVisible(false);
    CloseSB->SetCaption(QStringLiteral("F4 关闭"));
    sbarPrint->SetSimplePanel(true);

    OnClose = Bind(&TPrevForm::FormClose);
    OnKeyDown = Bind(&TPrevForm::FormKeyDown);
    sbtnFirst->OnClick = Bind(&TPrevForm::sbtnFirstClick);
    sbtnPre->OnClick = Bind(&TPrevForm::sbtnPreClick);
    sbtnNext->OnClick = Bind(&TPrevForm::sbtnNextClick);
    sbtnEnd->OnClick = Bind(&TPrevForm::sbtnEndClick);
    PrintSB->OnClick = Bind(&TPrevForm::PrintSBClick);
    Button_Excel->OnClick = Bind(&TPrevForm::Button_ExcelClick);
    CloseSB->OnClick = Bind(&TPrevForm::CloseSBClick);
    CurrentPrevForm = this;
}

void TPrevForm::ShowReport(TQuickRep* Report) {
    OwnQRPre->SetReport(Report);
    OwnQRPre->First();
    ShowPageText(false);
    Show();
}

void TPrevForm::ShowPageText(bool WithBlank) {
    sbarPrint->SetSimpleText(QStringLiteral("总共%1页,%2第%3页")
                                 .arg(OwnQRPre->PageCount())
                                 .arg(WithBlank ? QStringLiteral(" ") : QString())
                                 .arg(OwnQRPre->PageNumber()));
}

void TPrevForm::FormClose(TObject*, TCloseAction& Action) {
    Action = TCloseAction::caFree;
}

void TPrevForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::F11 && PrintSB->Enabled())
        PrintSB->Click();
    else if (Key == VK::F4)
        CloseSB->Click();
}

void TPrevForm::sbtnFirstClick(TObject*) {
    OwnQRPre->First();
    ShowPageText(true);
}

void TPrevForm::sbtnPreClick(TObject*) {
    OwnQRPre->Prior();
    ShowPageText(true);
}

void TPrevForm::sbtnNextClick(TObject*) {
    OwnQRPre->Next();
    ShowPageText(true);
}

void TPrevForm::sbtnEndClick(TObject*) {
    OwnQRPre->Last();
    ShowPageText(true);
}

void TPrevForm::PrintSBClick(TObject*) {
    if (OwnQRPre->Report() && ReportPrinter)
        ReportPrinter(*OwnQRPre->Report());
}

void TPrevForm::Button_ExcelClick(TObject*) {
    KVExcel.ID = ExcelNumbered;
    if (ExcelExporter)
        ExcelExporter(*this);
}

void TPrevForm::CloseSBClick(TObject*) {
    Close();
}
