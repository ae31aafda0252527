#pragma once
// A fresh installation's template rows and the templates it ships, in the data folder, and a print
// through a window's own chooser to the PDF printer, read back as text.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <vector>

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

    // A word of a printed page as pdftotext -bbox reads it, in points from the page's top left.
    struct TWord {
        QString Text;
        double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    };
    struct TPage {
        double Width = 0, Height = 0;
        std::vector<TWord> Words;
    };
    static std::vector<TPage> Words(const QString& Pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        std::vector<TPage> pages;
        QXmlStreamReader xml(p.readAllStandardOutput());
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            const auto at = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
            if (xml.name() == QLatin1String("page")) {
                pages.push_back({at("width"), at("height"), {}});
            } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
                TWord word{{}, at("xMin"), at("yMin"), at("xMax"), at("yMax")};
                word.Text = xml.readElementText();
                pages.back().Words.push_back(word);
            }
        }
        return pages;
    }

    bool Ready = false;

private:
    QString FFolder;
    TReportRunTime::TPrintDialogHook FDialog;
};
