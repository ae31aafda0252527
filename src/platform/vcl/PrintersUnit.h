#pragma once
// The printer object of the class library: the installed printers (Qt's printers and a PDF printer,
// so one is always installed unless a test removes them), the current printer, its settings as a
// device-mode record mapped onto a QPageLayout, and its printable page in device pixels.

#include <QPageLayout>
#include <QSize>
#include <QStringList>
#include <cstdint>

#include "SysUtilsUnit.h"

// Fields of a device-mode record that are set.
constexpr std::uint32_t DM_ORIENTATION = 0x1, DM_PAPERSIZE = 0x2, DM_PAPERLENGTH = 0x4, DM_PAPERWIDTH = 0x8;
constexpr int DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2;
constexpr int DMPAPER_LETTER = 1, DMPAPER_LEGAL = 5, DMPAPER_A3 = 8, DMPAPER_A4 = 9, DMPAPER_A5 = 11,
              DMPAPER_B4 = 12, DMPAPER_B5 = 13, DMPAPER_USER = 256;

// The printer settings the system reads and changes: paper code, orientation code, paper length and
// width in 0.1 mm (of the paper upright), and which of them are set.
struct TDeviceMode {
    std::uint32_t dmFields = 0;
    int dmOrientation = DMORIENT_PORTRAIT;
    int dmPaperSize = DMPAPER_A4;
    int dmPaperLength = 2970;
    int dmPaperWidth = 2100;
};

class TPrinter {
public:
    TPrinter();
    // The installed printers; the PDF printer comes last.
    QStringList Printers() const;
    // Position of the current printer in Printers(), -1 when none is installed.
    int PrinterIndex() const;
    // Makes a printer current; -1 chooses the default one (the system's default, else the first).
    void SetPrinterIndex(int index);
    QString PrinterName() const;
    // Makes the named printer current; False (nothing changed) when it is not installed.
    bool SetPrinterName(const QString& name);

    const QPageLayout& PageLayout() const { return FLayout; }
    TDeviceMode DevMode() const;
    // Applies the fields the record marks as set.
    void SetDevMode(const TDeviceMode& mode);
    // The printable page in device pixels, and the device's resolution in dots per inch.
    int PageWidth() const;
    int PageHeight() const;
    int XDpi() const { return FResolution; }
    int YDpi() const { return FResolution; }

    // Tests: replaces the installed printers (an empty list: none installed); Reset restores them.
    void SetInstalledForTest(const QStringList& printers);
    void ResetInstalled();

    static const QString PdfPrinterName;

private:
    void SelectCurrent(const QString& name);
    QSize PdfPaperPixels() const;
    bool IsPdf() const { return FCurrent == PdfPrinterName; }

    bool FTestList = false;
    QStringList FTestPrinters;
    QString FCurrent;
    QPageLayout FLayout;
    int FResolution = 600;
};

// The one printer object of the program.
TPrinter* Printer();

ZZ_EXCEPTION_CLASS(EPrinter, Exception)
