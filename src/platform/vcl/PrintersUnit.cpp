/*
 * Keeps the selected printer with its page layout and resolution, and works out page sizes in
 * device pixels from them. Every selection goes through SelectCurrent, which resets the layout, so
 * SetDevMode has to follow the choice of printer. A test list can stand in for the installed
 * printers; its entries all get the default layout and resolution.
 */
#include "PrintersUnit.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

const QString TPrinter::PdfPrinterName = QStringLiteral("PDF");

namespace {
struct TPaperCode {
    int Code;
    QPageSize::PageSizeId Id;
};
constexpr TPaperCode PaperCodes[] = {
    {DMPAPER_LETTER, QPageSize::Letter}, {DMPAPER_LEGAL, QPageSize::Legal}, {DMPAPER_A3, QPageSize::A3},
    {DMPAPER_A4, QPageSize::A4},         {DMPAPER_A5, QPageSize::A5},       {DMPAPER_B4, QPageSize::B4},
    {DMPAPER_B5, QPageSize::B5},
};

// The PDF printer's unprintable border in device pixels at 600 dpi (both sides together, upright):
// its A4 printable area is 4738 x 6481 dots, 758 x 1037 pixels of a 96-dpi screen.
constexpr int PdfBorderX = 223, PdfBorderY = 535;

QPageLayout DefaultLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

// Rounds rather than truncates, so a product just under a whole number does not lose a tenth.
int TenthsOfMm(qreal mm) {
    return static_cast<int>(std::lround(mm * 10));
}
}  // namespace

TPrinter::TPrinter() : FLayout(DefaultLayout()) {
    SetPrinterIndex(-1);
}

QStringList TPrinter::Printers() const {
    if (FTestList)
        return FTestPrinters;
    QStringList names = QPrinterInfo::availablePrinterNames();
    // Removing the name first keeps it in the list once, and last, even if the system reports a
    // printer of that name.
    names.removeAll(PdfPrinterName);
    names << PdfPrinterName;
    return names;
}

int TPrinter::PrinterIndex() const {
    // Gives -1 when the current name is no longer listed.
    return static_cast<int>(Printers().indexOf(FCurrent));
}

void TPrinter::SetPrinterIndex(int index) {
    const QStringList names = Printers();
    if (index >= 0 && index < names.size()) {
        SelectCurrent(names[index]);
        return;
    }
    // An index out of range, such as -1, selects the system default if it is listed, otherwise the
    // first name, or an empty name when the list is empty.
    const QString system = FTestList ? QString() : QPrinterInfo::defaultPrinterName();
    SelectCurrent(names.contains(system) ? system : names.value(0));
}

QString TPrinter::PrinterName() const {
    return FCurrent;
}

bool TPrinter::SetPrinterName(const QString& name) {
    if (!Printers().contains(name))
        return false;
    SelectCurrent(name);
    return true;
}

void TPrinter::SelectCurrent(const QString& name) {
    FCurrent = name;
    // Set before the early returns, so the PDF printer, test printers and names the system does
    // not know keep upright A4 at 600 dpi.
    FLayout = DefaultLayout();
    FResolution = 600;
    if (name.isEmpty() || IsPdf() || FTestList)
        return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return;
    QPrinter printer(info, QPrinter::HighResolution);
    FLayout = printer.pageLayout();
    FResolution = printer.resolution();
}

TDeviceMode TPrinter::DevMode() const {
    TDeviceMode mode;
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
    mode.dmOrientation = FLayout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    // Stays in place when the paper matches no table entry; width and length then describe it.
    mode.dmPaperSize = DMPAPER_USER;
    for (const TPaperCode& p : PaperCodes)
        if (p.Id == FLayout.pageSize().id())
            mode.dmPaperSize = p.Code;
    // The page size ignores orientation, so landscape A4 still reports 2100 wide and 2970 long.
    const QSizeF mm = FLayout.pageSize().size(QPageSize::Millimeter);
    mode.dmPaperWidth = TenthsOfMm(mm.width());
    mode.dmPaperLength = TenthsOfMm(mm.height());
    return mode;
}

void TPrinter::SetDevMode(const TDeviceMode& mode) {
    if (mode.dmFields & DM_ORIENTATION)
        FLayout.setOrientation(mode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    bool sized = false;
    if ((mode.dmFields & DM_PAPERSIZE) && mode.dmPaperSize != DMPAPER_USER)
        for (const TPaperCode& p : PaperCodes)
            if (p.Code == mode.dmPaperSize) {
                FLayout.setPageSize(QPageSize(p.Id));
                sized = true;
            }
    // Explicit measurements count only when no known paper code was applied, and both must be
    // positive: 1000 by 1500 gives 100 by 150 mm.
    if (!sized && (mode.dmFields & DM_PAPERLENGTH) && (mode.dmFields & DM_PAPERWIDTH) && mode.dmPaperLength > 0 &&
        mode.dmPaperWidth > 0)
        FLayout.setPageSize(QPageSize(QSizeF(mode.dmPaperWidth / 10.0, mode.dmPaperLength / 10.0),
                                      QPageSize::Millimeter));
}

// The PDF printer's paper in device pixels, from its exact size in millimetres.
QSize TPrinter::PdfPaperPixels() const {
    const QRectF mm = FLayout.fullRect(QPageLayout::Millimeter);
    return QSize(static_cast<int>(mm.width() / 25.4 * FResolution + 0.5),
                 static_cast<int>(mm.height() / 25.4 * FResolution + 0.5));
}

int TPrinter::PageWidth() const {
    if (!IsPdf())
        return FLayout.paintRectPixels(FResolution).width();
    const bool landscape = FLayout.orientation() == QPageLayout::Landscape;
    // The borders are for upright paper, so they swap in landscape. Upright A4 is 210 / 25.4 *
    // 600, rounded to 4961, less 223: 4738 pixels. Landscape gives 7016 - 535 = 6481.
    return PdfPaperPixels().width() - (landscape ? PdfBorderY : PdfBorderX);
}

int TPrinter::PageHeight() const {
    if (!IsPdf())
        return FLayout.paintRectPixels(FResolution).height();
    const bool landscape = FLayout.orientation() == QPageLayout::Landscape;
    return PdfPaperPixels().height() - (landscape ? PdfBorderX : PdfBorderY);
}

void TPrinter::SetInstalledForTest(const QStringList& printers) {
    FTestList = true;
    FTestPrinters = printers;
    // Selects again, because the current name may not be in the new list.
    SetPrinterIndex(-1);
}

void TPrinter::ResetInstalled() {
    FTestList = false;
    FTestPrinters.clear();
    SetPrinterIndex(-1);
}

TPrinter* Printer() {
    // Built on the first call, which must come after the application object exists, as selecting a
    // real printer creates a QPrinter.
    static TPrinter printer;
    return &printer;
}
