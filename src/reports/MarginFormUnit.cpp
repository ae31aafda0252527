/*
 * Lets a user change the margins of a report template on disk and the printer's paper. PageSetup
 * creates the form through CreateForFile, which loads the file into a hidden report control and
 * fills the spin edits from it; OK puts their values back and saves to the same file. The answer
 * travels in Result, not in the modal result. The spin and button helpers and the replaceable
 * PrinterSetupDialog also serve the designer's page set-up.
 */
#include "MarginFormUnit.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>

#include "ApplicationUnit.h"
#include "DialogControlsUnit.h"
#include "KVFunUnit.h"
#include "ReportControlUnit.h"

namespace {
// Works on a local QPrinter that starts from the current page layout, so a cancelled dialog leaves
// the shared printer settings as they were.
bool DefaultPrinterSetup() {
    QPrinter printer;
    printer.setPageLayout(Printer()->PageLayout());
    QPageSetupDialog dialog(&printer, Application->ActiveWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QPageLayout layout = printer.pageLayout();
    TDeviceMode mode = PrinterDevMode();
    // QPageLayout keeps the page size upright whatever the orientation: A4 gives 210 x 297 mm and
    // is stored as 2100 by 2970 tenths of a millimetre, with landscape told by dmOrientation
    // alone.
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    mode.dmPaperSize = DMPAPER_USER;
    mode.dmOrientation = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmPaperWidth = qRound(mm.width() * 10);
    mode.dmPaperLength = qRound(mm.height() * 10);
    // dmFields marks which members count, so it must name each one set above.
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH;
    SetPrinterDevMode(mode);
    return true;
}
}  // namespace

std::function<bool()> PrinterSetupDialog = DefaultPrinterSetup;

TSpinEdit* AddMarginSpin(TForm* Form, QWidget* Parent, const char* Name, const QString& Caption, int Top) {
    auto* label = Add<TLabel>(Form, QStringLiteral("Label_%1").arg(QString::fromLatin1(Name)), Parent);
    label->SetCaption(Caption);
    label->SetBounds(16, Top + 3, 60, 16);
    auto* spin = Add<TSpinEdit>(Form, Name, Parent);
    spin->SetMinValue(-999999);
    spin->SetMaxValue(999999);
    spin->SetBounds(80, Top, 80, 22);
    return spin;
}

TMarginButtons AddMarginButtons(TForm* Form, QWidget* GroupBox) {
    auto* paper = Add<TLabel>(Form, "Label_Paper", GroupBox);
    paper->SetCaption(QStringLiteral("打印纸:"));
    paper->SetBounds(16, 143, 60, 16);
    TMarginButtons b;
    b.Setup = Add<TSpeedButton>(Form, "SpeedButton2", GroupBox);
    b.Setup->SetCaption(QStringLiteral("Setup"));
    b.Setup->SetBounds(80, 140, 80, 22);
    // 确定 gets no modal result here: the calling form decides whether the click closes it at once
    // or only after its own work has succeeded. 取消 closes with mrCancel.
    b.Ok = Add<TBitBtn>(Form, "BitBtn1", Form);
    b.Ok->SetCaption(QStringLiteral("确定"));
    b.Ok->SetBounds(50, 215, 75, 25);
    b.Ok->SetDefault(true);
    b.Cancel = Add<TBitBtn>(Form, "BitBtn2", Form);
    b.Cancel->SetCaption(QStringLiteral("取消"));
    b.Cancel->SetBounds(150, 215, 75, 25);
    b.Cancel->SetModalResult(mrCancel);
    return b;
}

TMarginForm::TMarginForm(TDialogConstruction c, TComponent* AOwner) : TKitbaseForm(c, AOwner) {
    InitDialog(this, "MarginForm", QStringLiteral("报表属性设置"), 280, 250);
    Label5 = AddDialogLabel(this, "Label5", QStringLiteral("单位:毫米"), 16, 8);
    GroupBox1 = Add<TGroupBox>(this, "GroupBox1", this);
    GroupBox1->SetCaption(QStringLiteral("输入参数"));
    GroupBox1->SetBounds(8, 28, 264, 176);
    LeftMargin = AddMarginSpin(this, GroupBox1, "LeftMargin", QStringLiteral("左边距:"), 20);
    TopMargin = AddMarginSpin(this, GroupBox1, "TopMargin", QStringLiteral("上边距:"), 50);
    RightMargin = AddMarginSpin(this, GroupBox1, "RightMargin", QStringLiteral("右边距:"), 80);
    BottomMargin = AddMarginSpin(this, GroupBox1, "BottomMargin", QStringLiteral("下边距:"), 110);
    const TMarginButtons buttons = AddMarginButtons(this, GroupBox1);
    SpeedButton2 = buttons.Setup;
    BitBtn1 = buttons.Ok;
    BitBtn2 = buttons.Cancel;
    ReportControl1 = Add<TReportControl>(this, "ReportControl1", this);
    ReportControl1->TabkitEdit = false;
    ReportControl1->SetVisible(false);
    SpeedButton2->OnClick = MakeHandler(this, &TMarginForm::SpeedButton2Click);
    BitBtn1->OnClick = MakeHandler(this, &TMarginForm::BitBtn1Click);
    BitBtn2->OnClick = MakeHandler(this, &TMarginForm::BitBtn2Click);
}

TMarginForm* TMarginForm::CreateForFile(TComponent* AOwner, const QString& FileName) {
    TMarginForm* form = CreateDialog<TMarginForm>(AOwner);
    form->FileName = FileName;
    // LoadTemplate reports a bad file by throwing, and the caller has no pointer yet, so the form
    // has to be deleted here.
    try {
        form->LoadTemplate();
    } catch (...) {
        delete form;
        throw;
    }
    return form;
}

void TMarginForm::LoadTemplate() {
    Result = false;
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
        throw Exception(QStringLiteral("无法打开模板文件“%1”").arg(FileName));
    if (!ReportControl1->LoadFromFile(FileName))
        Abort();
    const TMargins m = ReportControl1->GetMargin();
    LeftMargin->SetValue(m.Left);
    TopMargin->SetValue(m.Top);
    RightMargin->SetValue(m.Right);
    BottomMargin->SetValue(m.Bottom);
    // The printer settings take the template's paper on loading, before the user confirms
    // anything. The record is read first so that its other members keep their values.
    TDeviceMode mode = PrinterDevMode();
    mode.dmPaperSize = ReportControl1->PaperSize;
    mode.dmOrientation = ReportControl1->Orientation;
    mode.dmPaperLength = ReportControl1->PaperLength;
    mode.dmPaperWidth = ReportControl1->PaperWidth;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH;
    SetPrinterDevMode(mode);
}

void TMarginForm::SpeedButton2Click(TObject*) {
    Result = PrinterSetupDialog();
}

void TMarginForm::BitBtn1Click(TObject*) {
    // The same two steps the designer's set-up takes for a printer paper: the fixed width is
    // zeroed first, then the page size is worked out anew.
    ReportControl1->FixedPageWidth = 0;
    ReportControl1->RecalcPageSize();
    ReportControl1->SetMargin(LeftMargin->Value(), TopMargin->Value(), RightMargin->Value(), BottomMargin->Value());
    // A failed save leaves the form open, since mrOk is set only at the end, and the user can try
    // again or cancel.
    if (!ReportControl1->SaveToFile(FileName)) {
        ShowWarning(QStringLiteral("模板文件“%1”不能保存").arg(FileName));
        return;
    }
    ReportControl1->ClearTable();
    Result = true;
    SetModalResult(mrOk);
}

void TMarginForm::BitBtn2Click(TObject*) {
    Result = false;
}

// An empty file name or a missing file makes CreateForFile throw before a window appears, so
// callers must expect an exception besides False.
bool PageSetup(TComponent* AOwner, const QString& FileName) {
    std::unique_ptr<TMarginForm> form(TMarginForm::CreateForFile(AOwner, FileName));
    form->ShowModal();
    return form->Result;
}
