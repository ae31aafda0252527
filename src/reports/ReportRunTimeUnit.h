#pragma once
// TReportRunTime: fills a report template from a window's datasets page by page, keeps each page
// as a stream in the template format, and prints the pages or shows them in the preview. The data
// script binds datasets ("SetDataSet(M,ClientForm.Query);") and sets report variables
// ("SETVARVALUE(name,value)"); the template's cell codes name fields, variables and built-in codes.

#include <QByteArray>
#include <QIODevice>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

#include "ClassesUnit.h"
#include "FieldsDataUnit.h"
#include "ReportCodesUnit.h"
#include "ReportFillUnit.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class TDataSet;
class TField;
class TPreviewForm;
class TREPmessform;

// Finished pages are shared: a preview keeps the pages it shows while the runtime builds new ones.
using TPageStream = std::shared_ptr<const QByteArray>;
using TPageStreams = std::vector<TPageStream>;

class TReportRunTime : public TComponent {
public:
    explicit TReportRunTime(TComponent* AOwner);
    ~TReportRunTime() override;

    const QString& ReportFile() const { return FReportFile; }
    // A non-empty name loads the template at once.
    void SetReportFile(const QString& FileName);
    TComponent* PrDBGrid = nullptr;
    bool EnableEdit = false;
    bool EditEpt = false;
    bool AddSpace = false;
    const QStringList& SetData() const { return FScript; }
    // Copies the script and runs every line, activating.
    void SetSetData(const QStringList& Lines);
    TDataSet* DefaultDataSet = nullptr;
    TPrintFieldsArray PrintFields;
    QString ReportTitle;
    // The file the PDF printer writes without asking; '' : the user chooses it (in the print dialog
    // when one is shown, else in a save dialog) and is told where the pages went.
    QString PdfFileName;

    bool HasCompanyName() const { return FHasCompanyName; }
    bool PreviewShowing() const { return FPreviewShowing; }
    const TReportTemplate& Template() const { return FTemplate; }

    // Templates. A stream that is no template leaves the previous one; False then.
    bool LoadReportFile();
    bool LoadReportStream(QIODevice& Stream, qint64 Position);

    // The data script, datasets and variables.
    void RunScriptLine(bool Disable, bool Activate, const QString& Line);
    TComponent* FindScriptComponent(const QString& Name) const;
    void AddDataset(const QString& Name, TDataSet* DataSet);
    TDataSet* FindDataset(const QString& UpperName) const;
    int DatasetCount() const { return static_cast<int>(FDatasets.size()); }
    // Drops the registrations; the datasets stay open.
    void ClearDatasets();
    void SetVariable(const QString& Name, const QString& Value);
    // The field a field code names; nullptr without any dataset.
    TField* FieldOfCode(const QString& Code) const;

    void Print(bool NoDialog);
    void Preview(bool PreviewMode);
    bool PageSetupFromPreview();
    void RefreshPreview();
    bool AbortPrinting();
    virtual void EditReport();
    virtual void ShowPreview();

    // Filling.
    int BuildPages(bool Building, int TotalPages);
    void FillCell(bool Blank, TReportCell& PageCell, TDataSet* DataSet, const TReportCell& TemplateCell);
    QString EvaluateCode(const QString& Text) const;
    void WritePage(QIODevice& Stream, int Page, qint64 Position, int TotalPages);
    int RowNumber = 1;

    // Pages.
    void FreePages() { FPageStreams.clear(); }
    void SavePage(int Page, int TotalPages);
    bool LoadPage(int Page);
    bool ReadPage(QIODevice& Stream);
    const TPageStreams& PageStreams() const { return FPageStreams; }
    const TReportTemplate& PageLines() const { return FPage; }
    // Draws the page lines onto a device of that size in pixels, the page scaled to fit with one
    // scale for both directions; the page lines are freed afterwards.
    void DrawPage(QPainter& Painter, QSize Device);

    // The print dialog: True to print, with the chosen range. Tests replace it.
    using TPrintDialogHook = std::function<bool(QPrinter& Printer, int Pages, int& From, int& To)>;
    static TPrintDialogHook PrintDialog;
    // Opens the designer window modally over Owner, loaded with Page (nullptr: the runtime's
    // template file when one is set); set by the designer window's unit.
    using TDesignerHook = std::function<void(TReportRunTime& Runtime, QWidget* Owner, const QByteArray* Page)>;
    static TDesignerHook DesignerHook;
    // The page set-up of a template file: True when confirmed. Tests replace it.
    static std::function<bool(TReportRunTime& Runtime, const QString& FileName)> PageSetup;
    TPreviewForm* PreviewWindow() const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool ReadTemplate(QIODevice& Stream, qint64 Position);
    void ResetNumbering();
    void EnsureDatasets();
    // Counts and builds the pages; their number, 0 when none was built.
    int CountAndBuild();
    void SetPrinterPaper();
    QString JobTitle() const;
    // Prints the built pages on the printer or into a PDF file, asking where a PDF goes when the
    // caller did not say (in the print dialog when one is shown, else in a save dialog).
    void PrintPages(bool NoDialog, int Pages);
    void PrintOnPrinter(QPrinter& Target, int From, int To);
    // A file that cannot be written is reported by its name and left as it was; Chosen: the user is
    // told where the pages went.
    void PrintToPdf(const QString& FileName, const QPrinter& Settings, int From, int To, bool Chosen);
    // Draws pages From to To, a new device page between them; False when aborted.
    bool DrawPages(QPainter& Painter, QPagedPaintDevice& Device, int From, int To);
    TDataSet* DatasetOfCode(const QString& Code) const;
    void FillLine(const TReportLine& Source, TLineList& To, TDataSet* DataSet, bool Blank);
    // The filled lines above the detail row; the detail row's dataset.
    TDataSet* FillHeader(TLineList& Header);
    // The lines after the detail row without SUM lines, and all of them.
    void FillFooters(TDataSet* DataSet, TLineList& PageFooter, TLineList& ReportFooter);
    // Lays the page's lines out, saves the page in the building pass and starts the next one.
    void FinishPage(TLineList& Lines, bool Building, int TotalPages);
    // Blank detail rows filling at most Room; their height.
    int PadWithBlankRows(TLineList& Rows, TDataSet* DataSet, int Room);
    // Adds (Sign 1) or takes back (-1) the numeric detail values of the current record.
    bool AddDetailValues(TDataSet* DataSet, int Sign);
    QString PageCellText(const TReportCell& Cell, int Page, int Pages) const;
    void ShowProgress(int Page);
    // Shows the preview of the built pages; Standalone: as ShowPreview shows it.
    void RunPreview(bool PreviewMode, bool Standalone);
    // Reloads the template, rebuilds the pages and hands them to the open preview.
    bool RebuildPreview();
    void CloseProgress();

    struct TDatasetItem {
        QString Name;
        TDataSet* DataSet;
    };
    struct TVarTableItem {
        QString Name;
        QString Value;
    };
    struct TCellTable {
        const TReportCell* TemplateCell;
        TReportCell* PageCell;
    };

    QString FReportFile;
    QStringList FScript;
    std::vector<TDatasetItem> FDatasets;
    std::vector<TVarTableItem> FVariables;
    TReportTemplate FTemplate;
    TReportTemplate FPage;
    std::vector<TCellTable> FCellTable;
    TPageStreams FPageStreams;
    bool FHasCompanyName = false;
    bool FPreviewShowing = false;
    bool FAbort = false;
    QPagedPaintDevice* FPrinter = nullptr;

    TColumnSums FPageSums{};
    TColumnSums FTotals{};
    int FPageNumber = 1;
    int FDetailCells = 0;
    int FDetailLine = -1;
    int FBuildResult = 0;
    bool FNumbering = false;
    int FFirstSumLine = 0;
    QPointer<TREPmessform> FMessage;
    QPointer<TPreviewForm> FPreview;
};
