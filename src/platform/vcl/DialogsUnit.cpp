#include "DialogsUnit.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "FormsUnit.h"
#include "PrintersUnit.h"

namespace {
// The caption|patterns pairs of a filter.
std::vector<std::pair<QString, QStringList>> FilterPairs(const QString& filter) {
    std::vector<std::pair<QString, QStringList>> pairs;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2)
        pairs.emplace_back(parts[i], parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts));
    return pairs;
}

QWidget* DialogParent() {
    return TForm::ActiveForm() ? static_cast<QWidget*>(TForm::ActiveForm()) : Application->ActiveWindow();
}

bool PresentFile(TOpenDialog& d) {
    QFileDialog dialog(DialogParent(), d.Title());
    dialog.setAcceptMode(d.Saving() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(d.Saving()                                ? QFileDialog::AnyFile
                       : (d.Options() & ofAllowMultiSelect)      ? QFileDialog::ExistingFiles
                       : (d.Options() & ofFileMustExist)         ? QFileDialog::ExistingFile
                                                                 : QFileDialog::AnyFile);
    if (d.Saving() && !(d.Options() & ofOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(d.Filter());
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(qBound(1, d.FilterIndex(), static_cast<int>(filters.size())) - 1));
    }
    if (!d.InitialDir().isEmpty())
        dialog.setDirectory(d.InitialDir());
    if (!d.FileName().isEmpty())
        dialog.selectFile(d.FileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    d.SetFilterIndex(static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
    d.SetFiles(dialog.selectedFiles());
    return true;
}

bool PresentPrint(TPrintDialog& d) {
    QPrinter printer;
    if (!d.PrinterName().isEmpty())
        printer.setPrinterName(d.PrinterName());
    printer.setCopyCount(d.Copies());
    QPrintDialog dialog(&printer, DialogParent());
    if (d.MaxPage() > 0)
        dialog.setMinMax(d.MinPage(), d.MaxPage());
    if (d.FromPage() > 0)
        printer.setFromTo(d.FromPage(), d.ToPage());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    d.SetPrinterName(printer.printerName());
    d.SetCopies(printer.copyCount());
    d.SetFromPage(printer.fromPage());
    d.SetToPage(printer.toPage());
    d.SetPrintRange(dialog.printRange() == QAbstractPrintDialog::PageRange   ? TPrintRange::prPageNums
                    : dialog.printRange() == QAbstractPrintDialog::Selection ? TPrintRange::prSelection
                                                                             : TPrintRange::prAllPages);
    return true;
}

bool PresentSetup(TPrinterSetupDialog& d) {
    QPrinter printer;
    if (!d.PrinterName().isEmpty())
        printer.setPrinterName(d.PrinterName());
    printer.setPageOrientation(d.Orientation() == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    QPageSetupDialog dialog(&printer, DialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    d.SetPrinterName(printer.printerName());
    d.SetOrientation(printer.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                                  : TPrinterOrientation::poPortrait);
    return true;
}

// Qt's own dialogs.
class TQtDialogPresenter : public ICommonDialogPresenter {
public:
    bool Present(TCommonDialog& dialog) override {
        if (auto* file = dynamic_cast<TOpenDialog*>(&dialog))
            return PresentFile(*file);
        if (auto* colour = dynamic_cast<TColorDialog*>(&dialog)) {
            const QColor c = QColorDialog::getColor(ColorToQColor(colour->Color()), DialogParent(), dialog.Title());
            if (c.isValid())
                colour->SetColor(QColorToColor(c));
            return c.isValid();
        }
        if (auto* font = dynamic_cast<TFontDialog*>(&dialog)) {
            bool ok = false;
            const QFont f = QFontDialog::getFont(&ok, font->Font(), DialogParent(), dialog.Title());
            if (ok)
                font->SetFont(f);
            return ok;
        }
        if (auto* print = dynamic_cast<TPrintDialog*>(&dialog))
            return PresentPrint(*print);
        if (auto* setup = dynamic_cast<TPrinterSetupDialog*>(&dialog))
            return PresentSetup(*setup);
        return false;
    }
};

ICommonDialogPresenter* Installed = nullptr;
}  // namespace

ICommonDialogPresenter* SetCommonDialogPresenter(ICommonDialogPresenter* Presenter) {
    ICommonDialogPresenter* previous = Installed;
    Installed = Presenter;
    return previous;
}

bool TCommonDialog::Execute() {
    static TQtDialogPresenter qtDialogs;
    ICommonDialogPresenter& presenter = Installed ? *Installed : static_cast<ICommonDialogPresenter&>(qtDialogs);
    if (!presenter.Present(*this))
        return false;
    Accepted();
    return true;
}

QStringList QtNameFilters(const QString& Filter) {
    QStringList filters;
    for (const auto& [caption, patterns] : FilterPairs(Filter)) {
        const QString joined = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the parentheses of the caption.
        filters << (caption.contains(QLatin1Char('(')) && caption.contains(QLatin1Char(')')) && caption.contains(joined)
                        ? caption
                        : caption + QStringLiteral(" (") + joined + QLatin1Char(')'));
    }
    return filters;
}

QStringList FilterPatterns(const QString& Filter, int FilterIndex) {
    const auto pairs = FilterPairs(Filter);
    if (FilterIndex < 1 || FilterIndex > static_cast<int>(pairs.size()))
        return {};
    return pairs[static_cast<size_t>(FilterIndex - 1)].second;
}

void TOpenDialog::SetFiles(const QStringList& files) {
    FFiles = files;
    FFileName = files.value(0);
}

void TSaveDialog::Accepted() {
    if (FileName().isEmpty() || !QFileInfo(FileName()).suffix().isEmpty())
        return;
    QString ext = DefaultExt();
    if (ext.isEmpty()) {
        const QString pattern = FilterPatterns(Filter(), FilterIndex()).value(0);
        const QString suffix = pattern.mid(2);
        if (pattern.startsWith(QStringLiteral("*.")) && !suffix.contains(QLatin1Char('*')) &&
            !suffix.contains(QLatin1Char('?')))
            ext = suffix;
    }
    if (ext.startsWith(QLatin1Char('.')))
        ext = ext.mid(1);
    if (!ext.isEmpty())
        SetFiles({FileName() + QLatin1Char('.') + ext});
}

void TPrintDialog::Accepted() {
    if (!FPrinterName.isEmpty())
        Printer()->SetPrinterName(FPrinterName);
}

void TPrinterSetupDialog::Accepted() {
    if (!FPrinterName.isEmpty())
        Printer()->SetPrinterName(FPrinterName);
    TDeviceMode mode;
    mode.dmFields = DM_ORIENTATION;
    mode.dmOrientation = FOrientation == TPrinterOrientation::poLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    Printer()->SetDevMode(mode);
}
