#pragma once
// A fresh installation's template rows and the templates it ships, in the data folder, and a print
// through a window's own chooser to the PDF printer, read back as text.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "DefaultTemplatesUnit.h"
#include "EnrolFormUnit.h"
#include "KVFunUnit.h"
#include "ModalDriver.h"
#include "PrintersUnit.h"
#include "ReportRunTimeUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"

class TShippedTemplatePrint {
public:
    // Writes the enrolled template rows and the templates registered by then into DataFolder.
    explicit TShippedTemplatePrint(const QString& DataFolder) : FFolder(DataFolder) {
        DataDirectory = DataFolder;
        CurrentCompanyName = QStringLiteral("送水有限公司");
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
        FDialog = TReportRunTime::PrintDialog;
        TReportRunTime::PrintDialog = [](QPrinter&, int, int&, int&) { return true; };
        Ready = WriteDefaultPrintNames() && !WriteMissingDefaultTemplates(DataFolder).isEmpty();
    }
    ~TShippedTemplatePrint() {
        TReportRunTime::PrintDialog = FDialog;
        Printer()->ResetInstalled();
    }
    static bool CanRead() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

    // Clicks PrintButton and prints the template Title from the chooser it opens; the PDF's text,
    // '' when the chooser lists no such template.
    QString Print(TControl* PrintButton, const QString& Title) {
        const QString pdf = FFolder + QStringLiteral("/") + Title + QStringLiteral(".pdf");
        QFile::remove(pdf);  // a print that fails leaves no earlier print's text behind
        bool listed = false;
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            const int index = chooser->RadioGroup->Items().IndexOf(Title);
            listed = index >= 0;
            if (listed) {
                chooser->RadioGroup->SetItemIndex(index);
                chooser->ReportRunTime1->PdfFileName = pdf;
                chooser->Button_Print->Click();
            }
            chooser->SetModalResult(mrCancel);
        });
        PrintButton->Click();
        if (!listed)
            return {};
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    bool Ready = false;

private:
    QString FFolder;
    TReportRunTime::TPrintDialogHook FDialog;
};
