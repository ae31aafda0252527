#pragma once
// The standard dialogs: open and save a file, colour, font, print and printer set-up. Execute shows
// one through the installed presenter (Qt's dialogs unless a test installed its own), which reads
// the dialog's properties and, on OK, writes the user's choice back into them.

#include <QFont>
#include <QStringList>

#include "ControlsUnit.h"

class TCommonDialog : public TComponent {
public:
    explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
    // True when the user chose OK; the choice is then in the dialog's properties.
    bool Execute();
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }

protected:
    // After the presenter's OK: the dialog completes the choice.
    virtual void Accepted() {}

private:
    QString FTitle;
};

class ICommonDialogPresenter {
public:
    virtual ~ICommonDialogPresenter() = default;
    // Shows the dialog; True on OK, after writing the choice into it.
    virtual bool Present(TCommonDialog& Dialog) = 0;
};

// Installs a presenter (nullptr: Qt's dialogs again); returns the previous one.
ICommonDialogPresenter* SetCommonDialogPresenter(ICommonDialogPresenter* Presenter);

enum TOpenOption : unsigned {
    ofOverwritePrompt = 0x1,
    ofAllowMultiSelect = 0x200,
    ofPathMustExist = 0x800,
    ofFileMustExist = 0x1000,
};

// Qt's name filters of a filter as the class library writes it: caption|patterns pairs, patterns
// separated by ";" ("Excel 文件|*.xls;*.xlsx|所有文件|*.*").
QStringList QtNameFilters(const QString& Filter);
// The patterns of the filter's pair at FilterIndex (1-based), empty when there is none.
QStringList FilterPatterns(const QString& Filter, int FilterIndex);

class TOpenDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& name) { FFileName = name; }
    // Every chosen file with ofAllowMultiSelect, else the one chosen.
    const QStringList& Files() const { return FFiles; }
    void SetFiles(const QStringList& files);
    const QString& Filter() const { return FFilter; }
    void SetFilter(const QString& filter) { FFilter = filter; }
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int index) { FFilterIndex = index; }
    const QString& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const QString& dir) { FInitialDir = dir; }
    // Added to a chosen name without an extension ("xls", no dot).
    const QString& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const QString& ext) { FDefaultExt = ext; }
    unsigned Options() const { return FOptions; }
    void SetOptions(unsigned options) { FOptions = options; }
    virtual bool Saving() const { return false; }

private:
    QString FFileName;
    QStringList FFiles;
    QString FFilter;
    int FFilterIndex = 1;
    QString FInitialDir;
    QString FDefaultExt;
    unsigned FOptions = 0;
};

// A chosen name without an extension gets DefaultExt, or else the extension of the chosen filter
// when that names one ("*.xlsx"; not "*.*").
class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    bool Saving() const override { return true; }

protected:
    void Accepted() override;
};

class TColorDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }

private:
    TColor FColor = clBlack;
};

class TFontDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& font) { FFont = font; }
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor color) { FFontColor = color; }

private:
    QFont FFont;
    TColor FFontColor = clWindowText;
};

enum class TPrintRange { prAllPages, prSelection, prPageNums };

class TPrintDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    int Copies() const { return FCopies; }
    void SetCopies(int copies) { FCopies = qMax(1, copies); }
    int FromPage() const { return FFromPage; }
    void SetFromPage(int page) { FFromPage = page; }
    int ToPage() const { return FToPage; }
    void SetToPage(int page) { FToPage = page; }
    int MinPage() const { return FMinPage; }
    void SetMinPage(int page) { FMinPage = page; }
    int MaxPage() const { return FMaxPage; }
    void SetMaxPage(int page) { FMaxPage = page; }
    TPrintRange PrintRange() const { return FPrintRange; }
    void SetPrintRange(TPrintRange range) { FPrintRange = range; }
    // The printer chosen ('' for the default one); on OK it becomes the current printer.
    const QString& PrinterName() const { return FPrinterName; }
    void SetPrinterName(const QString& name) { FPrinterName = name; }

protected:
    void Accepted() override;

private:
    int FCopies = 1;
    int FFromPage = 0, FToPage = 0, FMinPage = 0, FMaxPage = 0;
    TPrintRange FPrintRange = TPrintRange::prAllPages;
    QString FPrinterName;
};

enum class TPrinterOrientation { poPortrait, poLandscape };

// On OK the printer chosen becomes the current printer, with the orientation chosen.
class TPrinterSetupDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    const QString& PrinterName() const { return FPrinterName; }
    void SetPrinterName(const QString& name) { FPrinterName = name; }
    TPrinterOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TPrinterOrientation orientation) { FOrientation = orientation; }

protected:
    void Accepted() override;

private:
    QString FPrinterName;
    TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
};
