/*
 * Edits the page set-up of a report open in the designer, changing the live control while the
 * dialog is up. EditPageSetup notes the control's paper and fixed page size in the form, passes
 * the paper on to the printer settings and shows the form modally. The Setup button changes the
 * control at once, so cancelling has to put the noted values back, while the margins wait in the
 * spin edits and reach the control only on OK.
 */
#include "MarginkFormUnit.h"

#include <cmath>

#include "ChoiceFunUnit.h"
#include "DialogControlsUnit.h"
#include "MarginFormUnit.h"
#include "MoneyFunUnit.h"
#include "ReportControlUnit.h"
#include "SetPrintPaperFormUnit.h"

namespace {
// Halves go away from zero: 209.5 gives 210 and -2.5 gives -3.
int Round(double x) {
    return static_cast<int>(std::lround(x));
}

// Keeps the control and the printer settings on the same paper; opening and cancelling the dialog
// both go through here. Reading the record first preserves the members that are not set.
void PutPaper(TReportControl& c, int size, int orientation, int length, int width) {
    c.PaperSize = size;
    c.Orientation = orientation;
    c.PaperLength = length;
    c.PaperWidth = width;
    TDeviceMode mode = PrinterDevMode();
    mode.dmPaperSize = size;
    mode.dmOrientation = orientation;
    mode.dmPaperLength = length;
    mode.dmPaperWidth = width;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH;
    SetPrinterDevMode(mode);
}
}  // namespace

// The fraction of a millimetre is lost, so a page taken through here and back through PageUnits
// may not return to exactly the same units.
QSize PageMillimetres(int Width, int Height) {
    return {Round(Width / UnitsPerMmX), Round(Height / UnitsPerMmY)};
}

QSize PageUnits(double WidthMm, double HeightMm) {
    return {Round(WidthMm * UnitsPerMmX), Round(HeightMm * UnitsPerMmY)};
}

TMarginkForm::TMarginkForm(TDialogConstruction c, TComponent* AOwner) : TKitbaseForm(c, AOwner) {
    InitDialog(this, "MarginkForm", QStringLiteral("报表属性设置"), 280, 250);
    Label5 = AddDialogLabel(this, "Label5", QStringLiteral("单位:毫米"), 16, 8);
    GroupBox1 = Add<TGroupBox>(this, "GroupBox1", this);
    GroupBox1->SetCaption(QStringLiteral("报表属性设置"));
    GroupBox1->SetBounds(8, 28, 264, 176);
    TopMargin = AddMarginSpin(this, GroupBox1, "TopMargin", QStringLiteral("上边距:"), 20);
    BottomMargin = AddMarginSpin(this, GroupBox1, "BottomMargin", QStringLiteral("下边距:"), 50);
    LeftMargin = AddMarginSpin(this, GroupBox1, "LeftMargin", QStringLiteral("左边距:"), 80);
    RightMargin = AddMarginSpin(this, GroupBox1, "RightMargin", QStringLiteral("右边距:"), 110);
    const TMarginButtons buttons = AddMarginButtons(this, GroupBox1);
    SpeedButton2 = buttons.Setup;
    BitBtn1 = buttons.Ok;
    BitBtn2 = buttons.Cancel;
    // No click handler is needed: mrOk closes the form and EditPageSetup then reads the margins.
    BitBtn1->SetModalResult(mrOk);
    OnShow = MakeHandler(this, &TMarginkForm::FormShow);
    SpeedButton2->OnClick = MakeHandler(this, &TMarginkForm::SpeedButton2Click);
    BitBtn2->OnClick = MakeHandler(this, &TMarginkForm::BitBtn2Click);
}

void TMarginkForm::Repaint() {
    if (Designer)
        Designer->update();
    if (Control)
        Control->update();
}

// Needs Control, which EditPageSetup sets before the form is shown.
void TMarginkForm::FormShow(TObject*) {
    Control->SavedPageWidth = Control->PageWidth;
    Control->SavedPageHeight = Control->PageHeight;
}

void TMarginkForm::SpeedButton2Click(TObject*) {
    const int choice =
        ChooseOneOfTwo(QStringLiteral("设置自定义纸张大小"), QStringLiteral("设置标准纸张大小"), QStringLiteral("设置选择窗口"));
    if (choice == 1) {
        std::unique_ptr<TSetPrintPaperForm> paper(CreateForm<TSetPrintPaperForm>(this));
        const QSize mm = PageMillimetres(Control->FixedPageWidth, Control->FixedPageHeight);
        paper->KVEdit1->SetText(QString::number(mm.width()));
        paper->KVEdit2->SetText(QString::number(mm.height()));
        // Leaving here changes nothing on the control.
        if (paper->ShowModal() != mrOk)
            return;
        const QSize units = PageUnits(MoneyTextToFloat(paper->KVEdit1->Text()), MoneyTextToFloat(paper->KVEdit2->Text()));
        Control->SavedPageWidth = units.width();
        Control->SavedPageHeight = units.height();
        Control->SetPageSize(units.width(), units.height());
        Repaint();
        // The settings are read only after the paper dialog has closed; their length and width go
        // to the control, while the page size came from the edits.
        const TDeviceMode mode = PrinterDevMode();
        Control->PaperSize = DMPAPER_USER;
        Control->Orientation = DMORIENT_PORTRAIT;
        Control->PaperLength = mode.dmPaperLength;
        Control->PaperWidth = mode.dmPaperWidth;
    } else if (choice == 2) {
        PrinterSetupDialog();
        const TDeviceMode mode = PrinterDevMode();
        Control->PaperSize = mode.dmPaperSize;
        Control->Orientation = mode.dmOrientation;
        Control->PaperLength = mode.dmPaperLength;
        Control->PaperWidth = mode.dmPaperWidth;
        // A printer paper replaces a custom size, so the fixed width is cleared before the page
        // size is recalculated.
        Control->FixedPageWidth = 0;
        Control->RecalcPageSize();
        Repaint();
    }
}

void TMarginkForm::BitBtn2Click(TObject*) {
    // A noted length of 0 counts as no paper to go back to, and then neither paper nor page size
    // is touched.
    if (SavedPaperLength == 0)
        return;
    PutPaper(*Control, SavedPaperSize, SavedOrientation, SavedPaperLength, SavedPaperWidth);
    Control->SetPageSize(SavedFixedWidth, SavedFixedHeight);
    Repaint();
}

int EditPageSetup(TForm* Designer, TReportControl* Control) {
    std::unique_ptr<TMarginkForm> form(TKitbaseForm::CreateDialog<TMarginkForm>(Designer));
    form->Designer = Designer;
    form->Control = Control;
    const TMargins m = Control->GetMargin();
    form->LeftMargin->SetValue(m.Left);
    form->TopMargin->SetValue(m.Top);
    form->RightMargin->SetValue(m.Right);
    form->BottomMargin->SetValue(m.Bottom);
    // Noted before the form can change anything; BitBtn2Click restores from these.
    form->SavedPaperSize = Control->PaperSize;
    form->SavedOrientation = Control->Orientation;
    form->SavedPaperLength = Control->PaperLength;
    form->SavedPaperWidth = Control->PaperWidth;
    form->SavedFixedWidth = Control->FixedPageWidth;
    form->SavedFixedHeight = Control->FixedPageHeight;
    PutPaper(*Control, Control->PaperSize, Control->Orientation, Control->PaperLength, Control->PaperWidth);
    // Margins need no undoing here, as the control has not received them yet.
    if (form->ShowModal() != mrOk)
        return 2;
    Control->SetMargin(form->LeftMargin->Value(), form->TopMargin->Value(), form->RightMargin->Value(),
                       form->BottomMargin->Value());
    return 1;
}
