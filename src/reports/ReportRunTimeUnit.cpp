/*
 * Fills a report template with dataset records, splits the result into pages, and previews them,
 * prints them or writes them to a PDF. Script lines register datasets and variables under
 * upper-case names; BuildPages then runs twice, first to count the pages and then to save them as
 * byte streams with the total already known. Printing loads these streams one at a time into
 * FPage, while the preview is given the list. A template has to be loaded and the datasets
 * registered before a build, and the datasets stay registered while a preview is open, because it
 * can be rebuilt from them.
 */
#include "ReportRunTimeUnit.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

#include "ApplicationUnit.h"
#include "CellTextUnit.h"
#include "ConvertUnit.h"
#include "DataSetUnit.h"
#include "DialogsUnit.h"
#include "FieldsUnit.h"
#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "MarginFormUnit.h"
#include "PrintersUnit.h"
#include "PreviewFormUnit.h"
#include "REPmessUnit.h"
#include "ReportControlUnit.h"
#include "ScreenUnit.h"
#include "StdCtrlsUnit.h"

namespace {
const QString Prompt = QStringLiteral("提示信息");
const QString BuildError = QStringLiteral("形成报表时发生错误，请检查各项参数与模板设置等是否正确");
const QString NoPrinter = QStringLiteral("未安装打印机");
const QString NoRecords = QStringLiteral("没有数据记录");
const QString SumError = QStringLiteral("统计时发生错误，请检查模板设置是否正确");

// Command, first and second argument of a script line.
struct TScriptLine {
    QString Command, First, Second;
};

// Cuts at the first "(", the first "," after it and the first ")" after that:
// "SetDataSet(A,Form1.Q1)" gives "SetDataSet", "A" and "Form1.Q1". Spaces are kept, so they become
// part of the names.
TScriptLine ParseScriptLine(const QString& Line) {
    TScriptLine parsed;
    const qsizetype open = Line.indexOf(QLatin1Char('('));
    if (open < 0) {
        parsed.Command = Line;
        return parsed;
    }
    parsed.Command = Line.left(open);
    const qsizetype comma = Line.indexOf(QLatin1Char(','), open + 1);
    // Without a comma both arguments stay empty, even if there is text between the brackets.
    if (comma < 0)
        return parsed;
    parsed.First = Line.mid(open + 1, comma - open - 1);
    const qsizetype close = Line.indexOf(QLatin1Char(')'), comma + 1);
    parsed.Second = close < 0 ? Line.mid(comma + 1) : Line.mid(comma + 1, close - comma - 1);
    return parsed;
}

bool DefaultPrintDialog(QPrinter& Printer, int Pages, int& From, int& To) {
    QPrintDialog dialog(&Printer, Application->ActiveWindow());
    dialog.setMinMax(1, Pages);
    dialog.setFromTo(1, Pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // From and To are touched only for a page range; otherwise the range the caller passed in
    // stands.
    if (Printer.printRange() == QPrinter::PageRange) {
        From = Printer.fromPage();
        To = Printer.toPage();
    }
    return true;
}

// The title as a file name: the characters a file name cannot hold become "_".
QString FileNameOfTitle(const QString& Title) {
    // Built once and shared by later calls. The title "A/B:1" becomes "A_B_1".
    static const QRegularExpression notInNames(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = Title;
    return name.replace(notInNames, QStringLiteral("_"));
}

bool IsWritableFolder(const QString& Path) {
    const QFileInfo info(Path);
    return !Path.isEmpty() && info.isDir() && info.isWritable();
}

// The folder a PDF is offered in: the documents folder where it exists and can be written, else
// the home folder (where the desktop's own tools point a missing documents folder; none is made
// behind the user's back), else the temporary folder.
QString PdfFolder() {
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation})
        if (const QString folder = QStandardPaths::writableLocation(location); IsWritableFolder(folder))
            return folder;
    return QDir::tempPath();
}

// The PDF file offered for a report: its title in the folder a PDF is offered in.
QString SuggestedPdfFileName(const QString& Title) {
    return QDir(PdfFolder()).filePath(FileNameOfTitle(Title) + QStringLiteral(".pdf"));
}

// The file the PDF printer writes, as the user chose it in a save dialog: the title in the
// folder a PDF is offered in to start with; '' when cancelled.
QString AskPdfFileName(const QString& Title) {
    TSaveDialog dialog(nullptr);
    dialog.SetTitle(QStringLiteral("保存报表"));
    dialog.SetFilter(QStringLiteral("PDF 文件|*.pdf"));
    dialog.SetDefaultExt(QStringLiteral("pdf"));
    dialog.SetOptions(ofOverwritePrompt | ofPathMustExist);
    dialog.SetInitialDir(PdfFolder());
    dialog.SetFileName(FileNameOfTitle(Title) + QStringLiteral(".pdf"));
    return dialog.Execute() ? dialog.FileName() : QString();
}

// Writes the PDF file through a temporary file beside it, which takes the file's name only when
// Draw has drawn every page (False: it was aborted, and nothing is written); False when the file
// cannot be written.
bool WritePdf(const QString& FileName, const QPrinter& Settings,
              const std::function<bool(QPainter&, QPagedPaintDevice&)>& Draw) {
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool drawn = false;
    {
        // The writer lives in its own block so that it is gone before the file is flushed and
        // committed. The painter is declared after it and is therefore destroyed first, also on
        // the early return.
        QPdfWriter writer(&file);
        writer.setResolution(Settings.resolution());
        writer.setPageLayout(Settings.pageLayout());
        writer.setTitle(Settings.docName());
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        drawn = Draw(painter, writer);
        painter.end();
    }
    // An abort counts as success here, because nothing failed; the caller learns of it from the
    // result of its own Draw.
    if (!drawn) {
        file.cancelWriting();
        return true;
    }
    // The commit does not see a failure of the last buffered write: flush first.
    return file.flush() && file.commit();
}

// Closes the progress window however the work ends.
struct TProgressCloser {
    std::function<void()> Close;
    ~TProgressCloser() { Close(); }
};
}  // namespace

// Shared by all runtimes and replaceable. A replacement has to return false for a cancelled dialog
// and may leave the page range as it received it.
TReportRunTime::TPrintDialogHook TReportRunTime::PrintDialog = DefaultPrintDialog;
TReportRunTime::TDesignerHook TReportRunTime::DesignerHook;

TReportRunTime::TReportRunTime(TComponent* AOwner) : TComponent(AOwner) {
    FTemplate.PageWidth = FTemplate.PageHeight = 0;
}

// The datasets can outlive this object, so their notification link to it is removed before it
// goes.
TReportRunTime::~TReportRunTime() {
    CloseProgress();
    for (const TDatasetItem& item : FDatasets)
        item.DataSet->RemoveFreeNotification(this);
}

void TReportRunTime::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation != opRemove)
        return;
    // One dataset may be registered under several names; all its entries go, so that no lookup
    // returns a destroyed dataset.
    std::erase_if(FDatasets, [&](const TDatasetItem& item) { return item.DataSet == AComponent; });
    if (DefaultDataSet == AComponent)
        DefaultDataSet = nullptr;
}

// The name is kept even when loading fails, and RebuildPreview and ShowPreview read the file again
// through it. An empty name leaves the loaded template as it is.
void TReportRunTime::SetReportFile(const QString& FileName) {
    FReportFile = FileName;
    if (!FileName.isEmpty())
        LoadReportFile();
}

// The lines run at once, which opens the datasets they name, and are also kept so that later runs
// can register the datasets again after ClearDatasets.
void TReportRunTime::SetSetData(const QStringList& Lines) {
    FScript = Lines;
    for (const QString& line : FScript)
        RunScriptLine(false, true, line);
}

// ---- templates ----------------------------------------------------------------------------------

bool TReportRunTime::LoadReportFile() {
    QFile file(FReportFile);
    if (!file.open(QIODevice::ReadOnly) || !ReadTemplate(file, 0)) {
        ShowWarning(QStringLiteral("打开报表错误"));
        return false;
    }
    return true;
}

bool TReportRunTime::LoadReportStream(QIODevice& Stream, qint64 Position) {
    if (!ReadTemplate(Stream, Position)) {
        ShowWarning(QStringLiteral("格式不正确..."));
        return false;
    }
    return true;
}

bool TReportRunTime::ReadTemplate(QIODevice& Stream, qint64 Position) {
    // Read into a fresh template first: a failed read leaves the current one in use.
    TReportTemplate fresh;
    if (!Stream.seek(Position) || !ReadReportTemplate(Stream, fresh, nullptr))
        return false;
    FTemplate = std::move(fresh);
    LayoutLines(FTemplate.Lines, FTemplate.TopMarginPx);
    // Reset for the new template and passed through the conversion of each cell text. Print
    // refuses to work while it is false.
    FHasCompanyName = false;
    for (const auto& line : FTemplate.Lines)
        for (const auto& cell : line->Cells)
            cell->CellText = ConvertCellCode(cell->CellText, PrintFields, FHasCompanyName);
    return true;
}

// ---- script, datasets, variables ----------------------------------------------------------------

void TReportRunTime::RunScriptLine(bool Disable, bool Activate, const QString& Line) {
    // Disable and Activate choose the phase: with Activate the dataset is opened and registered,
    // with its controls disabled first if Disable is set; without Activate its controls are
    // enabled again and variables are left alone.
    try {
        const TScriptLine line = ParseScriptLine(Line);
        if (line.Command.compare(QStringLiteral("SetDataSet"), Qt::CaseInsensitive) == 0) {
            auto* dataSet = dynamic_cast<TDataSet*>(FindScriptComponent(line.Second));
            if (!dataSet)
                return;
            if (!Activate) {
                if (dataSet->ControlsDisabled())
                    dataSet->EnableControls();
                return;
            }
            // Disabled before opening, so that controls bound to the dataset do not follow the
            // opening or the walk through its records.
            if (Disable)
                dataSet->DisableControls();
            if (!dataSet->Active())
                dataSet->Open();
            AddDataset(line.First, dataSet);
        } else if (line.Command.compare(QStringLiteral("SETVARVALUE"), Qt::CaseInsensitive) == 0 && Activate) {
            SetVariable(line.First, line.Second);
        }
    } catch (...) {
        // A script line that cannot run is skipped.
    }
}

TComponent* TReportRunTime::FindScriptComponent(const QString& Name) const {
    try {
        // A plain name is looked for in the owner of this component, "Form1.Query1" in the open
        // form "Form1". An unknown form or a missing owner gives null, and RunScriptLine then
        // skips the line.
        const qsizetype dot = Name.indexOf(QLatin1Char('.'));
        if (dot < 0)
            return Owner() ? Owner()->FindComponent(Name) : nullptr;
        TForm* form = FindOpenForm(Name.left(dot));
        return form ? form->FindComponent(Name.mid(dot + 1).left(255)) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

void TReportRunTime::AddDataset(const QString& Name, TDataSet* DataSet) {
    if (!DataSet)
        return;
    // Names are stored in upper case because FindDataset compares exactly. A repeated name is
    // added as a further entry and not replaced.
    FDatasets.push_back({AsciiUpper(Name), DataSet});
    DataSet->FreeNotification(this);
}

// The search runs to the end of the list, so the latest registration of a name wins.
TDataSet* TReportRunTime::FindDataset(const QString& UpperName) const {
    TDataSet* found = nullptr;
    for (const TDatasetItem& item : FDatasets)
        if (item.Name == UpperName)
            found = item.DataSet;
    return found;
}

void TReportRunTime::SetVariable(const QString& Name, const QString& Value) {
    if (Name.isEmpty())
        return;
    const QString name = AsciiUpper(Name);
    bool found = false;
    // An existing variable is overwritten in place, so running the script again does not pile up
    // entries.
    for (TVarTableItem& item : FVariables)
        if (item.Name == name) {
            item.Value = Value;
            found = true;
        }
    if (!found)
        FVariables.push_back({name, Value});
}

// A code whose dataset name is not registered falls back to DefaultDataSet, which may itself be
// null.
TDataSet* TReportRunTime::DatasetOfCode(const QString& Code) const {
    TDataSet* dataSet = FindDataset(DataSetNameOfCode(Code));
    return dataSet ? dataSet : DefaultDataSet;
}

TField* TReportRunTime::FieldOfCode(const QString& Code) const {
    TDataSet* dataSet = DatasetOfCode(Code);
    return dataSet ? dataSet->FieldByName(FieldNameOfCode(Code)) : nullptr;
}

// ---- filling ------------------------------------------------------------------------------------

QString TReportRunTime::EvaluateCode(const QString& Text) const {
    // The row number code gives an empty text here, because the number belongs to a row: FillLine
    // writes it after the cell is filled.
    if (!Text.startsWith(CodeMark) || Text == QStringLiteral("`序号"))
        return {};
    const QString name = AsciiUpper(Text.mid(1));
    const QDateTime now = QDateTime::currentDateTime();
    QString result;
    // At exactly midnight DATETIME shows the date alone, without " 00:00:00".
    if (name == QStringLiteral("DATE"))
        result = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    else if (name == QStringLiteral("TIME"))
        result = now.time().toString(QStringLiteral("HH:mm:ss"));
    else if (name == QStringLiteral("DATETIME"))
        result = now.date().toString(QStringLiteral("yyyy-MM-dd")) +
                 (now.time() == QTime(0, 0) ? QString() : now.time().toString(QStringLiteral(" HH:mm:ss")));
    // Looked up after the built-in names and returned at once, so a variable called DATE, for
    // example, replaces the current date. An unknown name gives an empty text.
    for (const TVarTableItem& item : FVariables)
        if (item.Name == name)
            return item.Value;
    return result;
}

// Makes one page cell from its template cell: attributes first, then the text or picture its code
// stands for, then the links of merged cells, and the height last, since it depends on what was
// set before. A blank cell gets attributes and links but no text.
void TReportRunTime::FillCell(bool Blank, TReportCell& PageCell, TDataSet* DataSet, const TReportCell& TemplateCell) {
    CopyCellAttributes(PageCell, TemplateCell);
    const QString& t = TemplateCell.CellText;
    QString text;
    // A text field replaces the text; a picture field leaves the text empty and sets the picture
    // if it could be read.
    auto show = [&](const TField* field) {
        if (!field)
            return;
        TFieldShow shown = ShowField(*field, TemplateCell.DispFormat);
        if (!shown.IsPicture) {
            text = shown.Text;
        } else if (!shown.Picture.isNull()) {
            PageCell.SetPicture(shown.Picture);
        }
    };
    if (Blank) {
    } else if (t.startsWith(QLatin1Char('@'))) {
        // An "@" code finds its dataset by the name inside the code, while a "#" code reads the
        // dataset handed in by the caller and stays empty without one.
        show(FieldOfCode(t));
    } else if (t.startsWith(QLatin1Char('#'))) {
        if (DataSet)
            show(DataSet->FieldByName(FieldNameOfCode(t)));
    } else if (IsPageTimeCode(t)) {
        // Kept as a code: page numbers and sums are not known until the page is complete, when
        // PageCellText replaces it. The test comes before the one for CodeMark, so a code that
        // passes both is not evaluated too early.
        text = t;
    } else if (t.startsWith(CodeMark)) {
        text = EvaluateCode(t);
    } else {
        text = t;
    }
    PageCell.CellText = text;
    // The template links its merged cells to each other, and the page copies need the same links
    // among themselves. FCellTable maps a template owner to its page cell. If the owner has no
    // entry yet, the first slave met takes its place and later slaves are attached to it.
    if (TemplateCell.OwnerCell) {
        TReportCell* owner = nullptr;
        for (const TCellTable& entry : FCellTable)
            if (entry.TemplateCell == TemplateCell.OwnerCell)
                owner = entry.PageCell;
        if (owner)
            owner->AddSlave(&PageCell);
        else
            FCellTable.push_back({TemplateCell.OwnerCell, &PageCell});
    }
    // Registered so that slaves filled later, in this line or a following one, find this cell as
    // their owner.
    if (!TemplateCell.SlaveCells.empty())
        FCellTable.push_back({&TemplateCell, &PageCell});
    PageCell.CalcMinHeight();
}

void TReportRunTime::FillLine(const TReportLine& Source, TLineList& To, TDataSet* DataSet, bool Blank) {
    auto line = NewLineLike(Source);
    for (const auto& cell : Source.Cells) {
        auto c = std::make_unique<TReportCell>();
        c->SetOwnerLine(line.get());
        TReportCell* added = c.get();
        line->Cells.push_back(std::move(c));
        FillCell(Blank, *added, DataSet, *cell);
        // FillCell has measured the cell with an empty text, so it is measured again once the
        // number is in.
        if (!Blank && cell->CellText == QStringLiteral("`序号")) {
            added->CellText = QString::number(RowNumber);
            added->CalcMinHeight();
        }
    }
    To.push_back(std::move(line));
}

// Adds (Sign 1) or takes away (Sign -1) the "#" fields of the current record in the page sums and
// the totals. The dataset must stand on the record of the row concerned, or the sums drift from
// the rows shown. False means that something threw, which ends the build.
bool TReportRunTime::AddDetailValues(TDataSet* DataSet, int Sign) {
    if (!DataSet || FDetailLine < 0)
        return true;
    try {
        const TReportLine& detail = *FTemplate.Line(FDetailLine);
        // Sums are kept by cell position, and cells from SumColumns on are not summed.
        const int cells = qMin(detail.CellCount(), SumColumns);
        for (int k = 0; k < cells; ++k) {
            const QString& t = detail.Cell(k)->CellText;
            if (!t.startsWith(QLatin1Char('#')))
                continue;
            const TField* field = DataSet->FieldByName(FieldNameOfCode(t));
            // Null and non-numeric fields add nothing; their column keeps its sum.
            if (!IsNumericField(*field) || field->IsNull())
                continue;
            const double value = Sign * field->AsFloat();
            FPageSums[static_cast<size_t>(k)] += value;
            FTotals[static_cast<size_t>(k)] += value;
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Fills the template lines above the first line with a "#" cell. That line becomes the detail
// line, and the dataset of its first "#" code drives the rows. Without such a line FDetailLine
// stays -1, the whole template is header and the result is null.
TDataSet* TReportRunTime::FillHeader(TLineList& Header) {
    for (int t = 0; t < FTemplate.LineCount(); ++t) {
        const TReportLine& source = *FTemplate.Line(t);
        for (const auto& cell : source.Cells)
            if (cell->CellText.startsWith(QLatin1Char('#'))) {
                FDetailLine = t;
                // The entries point to header cells and must not be found when other parts of the
                // page are filled.
                FCellTable.clear();
                return DatasetOfCode(cell->CellText);
            }
        FillLine(source, Header, nullptr, false);
    }
    FCellTable.clear();
    return nullptr;
}

// Builds two footers from the lines below the detail line: the page footer leaves out the lines
// with a sum code, the report footer has them all. With a remark line and a total line, pages
// before the last show the remark alone and the last page shows both.
void TReportRunTime::FillFooters(TDataSet* DataSet, TLineList& PageFooter, TLineList& ReportFooter) {
    bool sumLineSeen = false;
    for (int t = FDetailLine + 1; t < FTemplate.LineCount(); ++t) {
        const TReportLine& source = *FTemplate.Line(t);
        const bool hasSum = std::any_of(source.Cells.begin(), source.Cells.end(),
                                        [](const auto& c) { return IsSumCode(c->CellText); });
        // The template index of the first sum line is kept for the standalone preview, which takes
        // it as PreviewLineCount.
        if (hasSum && !sumLineSeen) {
            sumLineSeen = true;
            FFirstSumLine = t;
        }
        if (!hasSum)
            FillLine(source, PageFooter, DataSet, false);
    }
    // Emptied between the two footers, which are filled from the same template lines: otherwise
    // merged cells of the second would be attached to owners in the first.
    FCellTable.clear();
    for (int t = FDetailLine + 1; t < FTemplate.LineCount(); ++t)
        FillLine(*FTemplate.Line(t), ReportFooter, DataSet, false);
    FCellTable.clear();
}

// Moves the lines into FPage, lays them out, saves the page when building, and clears what belongs
// to one page. The page sums start again at zero while the totals run on. The counting pass takes
// the same path without saving, so both passes number the pages alike.
void TReportRunTime::FinishPage(TLineList& Lines, bool Building, int TotalPages) {
    for (auto& line : Lines)
        FPage.Lines.push_back(std::move(line));
    Lines.clear();
    LayoutLines(FPage.Lines, FTemplate.TopMarginPx);
    FPage.TailLineStart = FTemplate.TailLineStart;
    // Must come before the sums are cleared, because saving evaluates the sum codes of this page.
    if (Building)
        SavePage(FPageNumber, TotalPages);
    FPage.Lines.clear();
    FCellTable.clear();
    FPageSums.fill(0);
    ++FPageNumber;
}

// Adds blank detail rows until they exceed Room, then drops the last one. With Room 50 and rows 20
// high the height grows to 20, 40 and 60; the third row is removed and 40 is returned.
int TReportRunTime::PadWithBlankRows(TLineList& Rows, TDataSet* DataSet, int Room) {
    const TReportLine& detailRow = *FTemplate.Line(FDetailLine);
    int added = 0, last = 0;
    do {
        FillLine(detailRow, Rows, DataSet, true);
        FCellTable.clear();
        Rows.back()->CalcLineHeight();
        last = Rows.back()->LineHeight();
        added += last;
    } while (added <= Room);
    Rows.pop_back();
    return added - last;
}

// One pass over the records. The counting pass returns the number of pages, the building pass
// saves them and returns the index of the detail line, or 0 without one. A failed sum also returns
// 0, after a warning.
int TReportRunTime::BuildPages(bool Building, int TotalPages) {
    FPageSums.fill(0);
    FTotals.fill(0);
    FTemplate.TailLineStart = 0;
    FFirstSumLine = 0;
    FPageNumber = 1;
    FDetailLine = -1;
    FDetailCells = 0;
    // Row numbers move on in the building pass alone; if the counting pass moved them too, the
    // first printed row would not start at the number set by ResetNumbering.
    FNumbering = Building;
    FCellTable.clear();
    FPage.Lines.clear();
    CopyPageSettings(FPage, FTemplate);
    // Clears the page and the cell table on each way out, including early returns and exceptions.
    struct TPassEnd {
        TReportRunTime* R;
        ~TPassEnd() {
            R->FPage.Lines.clear();
            R->FCellTable.clear();
        }
    } passEnd{this};

    TLineList header;
    TDataSet* detailSet = FillHeader(header);
    const int H = MeasureLines(header);
    if (FDetailLine < 0) {
        // Without a detail line the header is the whole report: one page, with no records read.
        FTemplate.TailLineStart = static_cast<int>(header.size());
        FinishPage(header, Building, TotalPages);
        return Building ? 0 : 1;
    }
    const TReportLine& detailRow = *FTemplate.Line(FDetailLine);
    FDetailCells = detailRow.CellCount();
    int N = 0;
    if (detailSet) {
        N = detailSet->RecordCount();
        // Moved to the first record before the footers are filled, so field codes in a footer that
        // read this dataset show its first record.
        detailSet->First();
    }
    TLineList pageFooter, reportFooter;
    FillFooters(detailSet, pageFooter, reportFooter);
    const int F1 = MeasureLines(pageFooter), F2 = MeasureLines(reportFooter);
    // The room on a page above the rows, with the page footer or with the report footer below them.
    const int P = FTemplate.PageHeight - FTemplate.TopMarginPx - FTemplate.BottomMarginPx - H;
    // The report footer is usually the taller one, so room2 is the smaller room: rows that fit
    // above a page footer may not fit on the last page.
    const int room1 = P - F1, room2 = P - F2;

    TLineList rows;
    int hD = 0, i = 0;
    bool padded = false, advance = true;
    // Takes the last row back from the page; the dataset is on its record.
    auto takeBack = [&]() -> bool {
        // Undoes what adding the row did: its height, the row itself, its number, the row count
        // and its share of the sums.
        hD -= rows.back()->LineHeight();
        rows.pop_back();
        if (FNumbering && RowNumber > 0)
            --RowNumber;
        --i;
        return AddDetailValues(detailSet, -1);
    };
    // Here i is the number of rows taken so far and N the record count. The loop runs once more
    // after the last row, at i == N, to close the last page. A row is added first and its fit is
    // checked at the start of the next round.
    while (i <= N || (detailSet && !detailSet->Eof())) {
        // With AddSpace the last page is filled with blank rows down to the report footer.
        if (AddSpace && i == N && hD < room2) {
            hD += PadWithBlankRows(rows, detailSet, room2 - hD);
            padded = true;
        }
        if (hD > room1 || i == N) {
            // The last row went past the page, and the dataset already stands on the record after
            // it. Prior goes back to the row's own record, so the sums lose the right values and
            // the row is filled again on the next page. With room1 100 and rows 20 high, the sixth
            // row makes 120 and is taken back, leaving five.
            if (i < N && !rows.empty()) {
                detailSet->Prior();
                if (!takeBack()) {
                    ShowWarningCaptioned(SumError, Prompt);
                    return 0;
                }
            }
            // The records are used up, but the rows do not fit above the report footer. With room2
            // 60 and four rows of 20 the height is 80: the fourth row is taken back, this page
            // closes with three rows and the page footer, and the fourth goes to a last page with
            // the report footer.
            if (i == N && hD > room2 && !padded && !rows.empty()) {
                detailSet->Last();
                if (!takeBack()) {
                    ShowWarningCaptioned(SumError, Prompt);
                    return 0;
                }
                // The dataset stands on the last record, which is filled again below; there is no
                // record after it to move to.
                advance = false;
            }
            // With no records and no blank rows there is no page to close. The counting pass then
            // returns 0 and the building pass does not start.
            if (rows.empty()) {
                ShowWarningCaptioned(NoRecords, Prompt);
                break;
            }
            TLineList page;
            // Copies, because FinishPage moves the lines into the page and the header and footers
            // are needed again for the next one.
            AppendLineCopies(header, page);
            for (auto& row : rows)
                page.push_back(std::move(row));
            rows.clear();
            hD = 0;
            // The index of the first footer line: three header lines and five rows give 8.
            FTemplate.TailLineStart = static_cast<int>(page.size());
            // Read after the take-backs above, which lower i: a page that gave up a row is not the
            // last one.
            const bool last = i == N;
            AppendLineCopies(last ? reportFooter : pageFooter, page);
            FinishPage(page, Building, TotalPages);
            if (last)
                break;
        }
        FillLine(detailRow, rows, detailSet, false);
        // The next row comes from the same template cells; with old entries its merged cells would
        // join those of this row.
        FCellTable.clear();
        if (FNumbering)
            ++RowNumber;
        if (!AddDetailValues(detailSet, 1)) {
            ShowWarningCaptioned(SumError, Prompt);
            return 0;
        }
        rows.back()->CalcLineHeight();
        hD += rows.back()->LineHeight();
        if (advance)
            detailSet->Next();
        advance = true;
        ++i;
    }
    return Building ? FDetailLine : FPageNumber - 1;
}

// Replaces the codes that FillCell left in place. A page sum covers the rows of this page, a total
// the rows up to and including this page. An empty total is shown as "0", while a page sum is
// returned as evaluated.
QString TReportRunTime::PageCellText(const TReportCell& Cell, int Page, int Pages) const {
    const QString& t = Cell.CellText;
    if (const TPageCode code = PageCodeOf(t); code != TPageCode::None)
        return PageNumberText(code, Page, Pages);
    if (IsPageSumCode(t))
        return EvaluatePageSum(Cell.DispFormat, t, FPageSums, FDetailCells);
    if (IsSumCode(t)) {
        const QString total = EvaluateTotal(Cell.DispFormat, t, FTotals, FDetailCells);
        return total.isEmpty() ? QStringLiteral("0") : total;
    }
    return t;
}

void TReportRunTime::WritePage(QIODevice& Stream, int Page, qint64 Position, int TotalPages) {
    for (const auto& line : FPage.Lines)
        for (const auto& cell : line->Cells) {
            // The text has to be worked out before the format is cleared, since the sums use it.
            // The saved page then holds finished text that needs no further formatting.
            cell->CellText = CutToGbkBytes(PageCellText(*cell, Page, TotalPages));
            cell->DispFormat.clear();
        }
    Stream.seek(Position);
    WriteReportTemplate(Stream, FPage);
}

// ---- pages --------------------------------------------------------------------------------------

void TReportRunTime::SavePage(int Page, int TotalPages) {
    // Pages are kept as serialized bytes, so FPage can be reused for the next page and a saved one
    // can be read again later.
    auto bytes = std::make_shared<QByteArray>();
    QBuffer buffer(bytes.get());
    buffer.open(QIODevice::WriteOnly);
    WritePage(buffer, Page, 0, TotalPages);
    FPageStreams.push_back(std::move(bytes));
    if (FMessage)
        FMessage->Label1->SetCaption(QString::number(Page));
}

bool TReportRunTime::LoadPage(int Page) {
    if (Page < 1 || Page > static_cast<int>(FPageStreams.size()))
        return false;
    // Pages are counted from 1, the list from 0. The buffer reads a local copy of the byte array
    // and leaves the saved page untouched.
    QByteArray bytes = *FPageStreams[static_cast<size_t>(Page - 1)];
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPage(buffer);
}

bool TReportRunTime::ReadPage(QIODevice& Stream) {
    TReportTemplate page;
    if (!ReadReportTemplate(Stream, page, nullptr)) {
        ShowWarning(QStringLiteral("格式不正确..."));
        return false;
    }
    // Replaced after a successful read only. Rectangles are calculated again here, as DrawPage
    // relies on them.
    FPage = std::move(page);
    LayoutLines(FPage.Lines, FPage.TopMarginPx);
    return true;
}

// Draws FPage scaled to the device and then empties it, so a page has to be loaded again before it
// can be drawn a second time.
void TReportRunTime::DrawPage(QPainter& Painter, QSize Device) {
    if (FPage.Lines.empty())
        return;
    Painter.save();
    if (FPage.PageWidth > 0 && FPage.PageHeight > 0) {
        // The smaller ratio keeps the proportions and the whole page on the device: 800 x 1000 on
        // 4000 x 6000 gives 5 and 6, and 5 is used.
        const double scale = std::min(static_cast<double>(Device.width()) / FPage.PageWidth,
                                      static_cast<double>(Device.height()) / FPage.PageHeight);
        Painter.scale(scale, scale);
    }
    for (const auto& line : FPage.Lines)
        for (const auto& cell : line->Cells) {
            // A slave is covered by the merged cell that owns it, which is painted on its own
            // turn.
            if (cell->OwnerCell)
                continue;
            const QImage& picture = cell->Picture();
            if (cell->HasPicture && !picture.isNull()) {
                const TRect& r = cell->CellRect;
                // Centred across the cell but kept near its top: in a cell 100 x 50 a picture 40 x
                // 20 starts 31 from the left (30.5 rounded) and 3 from the top, as the centred 15
                // is limited to 3.
                const int left = r.Left + static_cast<int>(std::lround((r.Width() - picture.width()) / 2.0 + 0.5));
                const int top = r.Top + qMin(static_cast<int>(std::lround((r.Height() - picture.height()) / 2.0)), 3);
                const QRect target(left, top, picture.width(), picture.height());
                Painter.save();
                // Cuts off what reaches past the right and bottom edges of the cell.
                Painter.setClipRect(QRect(target.topLeft(), QPoint(r.Right, r.Bottom)), Qt::IntersectClip);
                Painter.drawImage(target, picture);
                Painter.restore();
            }
            // Painted after the picture, so that text and lines lie on top of it.
            cell->PaintCell(Painter, true);
        }
    Painter.restore();
    FPage.Lines.clear();
    FCellTable.clear();
}

// ---- printing and preview -----------------------------------------------------------------------

void TReportRunTime::ClearDatasets() {
    for (const TDatasetItem& item : FDatasets)
        item.DataSet->RemoveFreeNotification(this);
    FDatasets.clear();
}

void TReportRunTime::ResetNumbering() {
    RowNumber = 1;
    FNumbering = false;
}

void TReportRunTime::EnsureDatasets() {
    // Registered datasets are kept, as when printing from an open preview; running the script
    // again would register them twice.
    if (!FDatasets.empty())
        return;
    for (const QString& line : FScript)
        RunScriptLine(false, true, line);
}

// The window is created on first use and reused until CloseProgress, so page by page calls just
// change the number.
void TReportRunTime::ShowProgress(int Page) {
    if (!FMessage) {
        FMessage = new TREPmessform(nullptr);
        FMessage->Show();
    }
    FMessage->Label1->SetCaption(QString::number(Page));
}

// May be called with no window open, as deleting a null pointer does nothing; the error paths rely
// on that.
void TReportRunTime::CloseProgress() {
    delete FMessage.data();
}

// Two passes, because a page may show the total number of pages, which is not known until the last
// one is laid out. The result is the page count, or 0 when there is nothing to show.
int TReportRunTime::CountAndBuild() {
    const int pages = BuildPages(false, 0);
    if (pages <= 0)
        return 0;
    ShowProgress(1);
    const int detail = BuildPages(true, pages);
    CloseProgress();
    // The result of the building pass cannot tell success from failure, since 0 is also a valid
    // detail line index; saved pages can.
    if (FPageStreams.empty())
        return 0;
    FBuildResult = detail;
    return pages;
}

void TReportRunTime::SetPrinterPaper() {
    TDeviceMode mode = PrinterDevMode();
    mode.dmPaperSize = FTemplate.PaperSize;
    mode.dmOrientation = FTemplate.Orientation;
    // A custom size is given in tenths of a millimetre, so a page 210 mm wide becomes 2100. It is
    // taken from the width and height of the page as they are, hence portrait: another orientation
    // would turn it once more.
    if (FTemplate.PaperSize == DMPAPER_USER) {
        mode.dmOrientation = DMORIENT_PORTRAIT;
        FTemplate.PaperLength = static_cast<int>(std::lround(FTemplate.PageHeight / UnitsPerMmY * 10));
        FTemplate.PaperWidth = static_cast<int>(std::lround(FTemplate.PageWidth / UnitsPerMmX * 10));
    }
    mode.dmPaperLength = FTemplate.PaperLength;
    mode.dmPaperWidth = FTemplate.PaperWidth;
    // Names the members of the mode that are filled in; the printer settings leave others out of
    // account.
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH;
    SetPrinterDevMode(mode);
}

QString TReportRunTime::JobTitle() const {
    return ReportTitle.isEmpty() ? QStringLiteral("未命名报表") : ReportTitle;
}

// Draws the saved pages From to To on a printer or a PDF writer. The abort flag is looked at after
// a page is drawn, so the page under way is finished first. False means aborted.
bool TReportRunTime::DrawPages(QPainter& Painter, QPagedPaintDevice& Device, int From, int To) {
    FAbort = false;
    // Set for the length of the job, which is how AbortPrinting knows that there is one; the guard
    // below resets it even after an exception.
    FPrinter = &Device;
    struct TJobEnd {
        TReportRunTime* R;
        ~TJobEnd() { R->FPrinter = nullptr; }
    } jobEnd{this};
    const QSize device(Device.width(), Device.height());
    for (int page = From; page <= To; ++page) {
        ShowProgress(page);
        if (LoadPage(page))
            DrawPage(Painter, device);
        if (FAbort)
            return false;
        // Between pages, not after the last, which would add an empty page at the end.
        if (page < To)
            Device.newPage();
    }
    return true;
}

void TReportRunTime::PrintPages(bool NoDialog, int Pages) {
    // A cancelled print started from a preview keeps the datasets, because the preview may still
    // rebuild its pages from them.
    const auto cancelled = [this] {
        if (!FPreviewShowing)
            ClearDatasets();
    };
    TPrinter* target = Printer();
    const bool pdf = target->PrinterName() == TPrinter::PdfPrinterName;
    std::unique_ptr<QPrinter> printer;
    if (pdf) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(target->PrinterName()), QPrinter::HighResolution);
    }
    printer->setPageLayout(target->PageLayout());
    printer->setDocName(JobTitle());
    int from = 1, to = Pages;
    // The PDF file the pages go to ('' : the printer), and whether the user chose it.
    QString file = pdf ? PdfFileName : QString();
    bool chosen = false;
    // Without a dialog the user is asked for a PDF name only when PdfFileName is empty. A name set
    // beforehand leaves chosen false, and the finished file is then not announced.
    if (NoDialog) {
        if (pdf && file.isEmpty()) {
            file = AskPdfFileName(JobTitle());
            if (file.isEmpty())
                return cancelled();
            chosen = true;
        }
    } else {
        // The print dialog's output file is the one question where a PDF goes.
        if (pdf)
            printer->setOutputFileName(file.isEmpty() ? SuggestedPdfFileName(JobTitle()) : file);
        if (!PrintDialog(*printer, Pages, from, to))
            return cancelled();
        // The dialog may send a PDF's pages to a real printer, or a real printer's pages to a file.
        chosen = printer->outputFormat() == QPrinter::PdfFormat;
        // Read back from the printer, not from the earlier suggestion: an empty name here sends
        // the pages to a real printer.
        file = chosen ? printer->outputFileName() : QString();
        if (chosen && file.isEmpty())
            return cancelled();
    }
    // Brings any range into 1 to Pages with from <= to. With five pages, 0 to 0 becomes 1 to 1,
    // and 4 to 2 becomes 4 to 4.
    from = qBound(1, from, Pages);
    to = qBound(from, to, Pages);
    if (file.isEmpty())
        PrintOnPrinter(*printer, from, to);
    else
        PrintToPdf(file, *printer, from, to, chosen);
}

void TReportRunTime::PrintOnPrinter(QPrinter& Target, int From, int To) {
    QPainter painter;
    // The exception passes through PrintPages and ends in the catch block of Print, which closes
    // the progress window and warns.
    if (!painter.begin(&Target))
        throw Exception(QStringLiteral("打印机无法开始打印"));
    if (!DrawPages(painter, Target, From, To))
        Target.abort();
    painter.end();
    CloseProgress();
}

void TReportRunTime::PrintToPdf(const QString& FileName, const QPrinter& Settings, int From, int To, bool Chosen) {
    bool drawn = false;
    const bool written = WritePdf(FileName, Settings, [&](QPainter& painter, QPagedPaintDevice& device) {
        // The result is kept as well as returned, because WritePdf reports an aborted job as
        // written.
        return drawn = DrawPages(painter, device, From, To);
    });
    CloseProgress();
    // Three outcomes: a failed write is reported, a finished file is announced if the user chose
    // its name, and an aborted job ends without a message.
    if (!written)
        ShowWarning(QStringLiteral("报表文件不能写入：") + QDir::toNativeSeparators(FileName));
    else if (drawn && Chosen)
        ShowWarning(QStringLiteral("报表已打印到：") + QDir::toNativeSeparators(FileName));
}

void TReportRunTime::Print(bool NoDialog) {
    if (!FHasCompanyName) {
        ShowWarningCaptioned(QStringLiteral("必须在报表里设置打印软件使用单位名称的地方才能打印"), Prompt);
        return;
    }
    try {
        // Pages and row numbers of an earlier run are dropped first; otherwise the new pages would
        // be added behind the old ones.
        FreePages();
        ResetNumbering();
        EnsureDatasets();
        if (!PrinterInstalled()) {
            ShowWarningCaptioned(NoPrinter, QStringLiteral("警告"));
            ClearDatasets();
            return;
        }
        const int pages = CountAndBuild();
        if (pages > 0) {
            SetPrinterPaper();
            PrintPages(NoDialog, pages);
        }
        // While a preview is open its datasets stay registered for RebuildPreview.
        if (!FPreviewShowing)
            ClearDatasets();
    } catch (...) {
        CloseProgress();
        ShowWarningCaptioned(BuildError, Prompt);
        ClearDatasets();
    }
}

// Asks the running job to stop and returns at once; DrawPages ends the job after the current page.
// False when nothing is being printed.
bool TReportRunTime::AbortPrinting() {
    if (!FPrinter)
        return false;
    FAbort = true;
    return true;
}

TPreviewForm* TReportRunTime::PreviewWindow() const {
    return FPreview.data();
}

// Shows the saved pages and frees them once ShowPages returns. Standalone is the mode of
// ShowPreview: printing and the template button are off, and column widths may be written back
// while the window is shown.
void TReportRunTime::RunPreview(bool PreviewMode, bool Standalone) {
    SetPrinterPaper();
    std::unique_ptr<TPreviewForm> preview(new TPreviewForm(this));
    // Lets RebuildPreview reach the window and give it new pages while it is open.
    FPreview = preview.get();
    preview->ReportControl1->SetEnabled(EnableEdit);
    preview->SetEditable(EnableEdit);
    preview->SetTemplateButton(!Standalone && EditEpt);
    preview->SetTag(FBuildResult);
    preview->SetPreviewMode(PreviewMode);
    if (Standalone) {
        preview->SpeedButton1->SetEnabled(false);
        preview->PrintBtn->SetEnabled(false);
        preview->ReportControl1->PreviewLineCount = FFirstSumLine;
        preview->ReportControl1->PreviewZoom = 100;
        preview->ReportControl1->WidthWriteBack = true;
    }
    // Tells Print to keep the datasets while the preview is up. The guard resets it on an
    // exception too, so that later prints release them again.
    FPreviewShowing = true;
    struct TShown {
        TReportRunTime* R;
        ~TShown() { R->FPreviewShowing = false; }
    } shown{this};
    preview->ShowPages(FPageStreams);
    if (Standalone)
        preview->ReportControl1->WidthWriteBack = false;
    FreePages();
}

void TReportRunTime::Preview(bool PreviewMode) {
    try {
        FreePages();
        ResetNumbering();
        if (FDatasets.empty())
            for (const QString& line : FScript)
                RunScriptLine(false, true, line);
        if (!PrinterInstalled()) {
            ShowWarningCaptioned(NoPrinter, QStringLiteral("警告"));
            ClearDatasets();
            return;
        }
        if (CountAndBuild() > 0)
            RunPreview(PreviewMode, false);
        // Released after the preview has closed, as it can be rebuilt from them until then.
        ClearDatasets();
    } catch (...) {
        CloseProgress();
        ShowWarningCaptioned(BuildError, Prompt);
        ClearDatasets();
    }
}

// Reads the template file again, builds the pages anew and hands them to the open preview. The
// script is not run, so the datasets must still be registered. If the file cannot be read, a
// warning appears and the pages are built from the template already loaded.
bool TReportRunTime::RebuildPreview() {
    try {
        if (!FReportFile.isEmpty())
            LoadReportFile();
        FreePages();
        ResetNumbering();
        if (CountAndBuild() <= 0)
            return false;
        // Pages are also rebuilt when no preview is open; they just have nowhere to be shown.
        if (FPreview) {
            FPreview->SetPages(FPageStreams);
            FPreview->ShowCurrentPage();
        }
        return true;
    } catch (...) {
        CloseProgress();
        ShowWarningCaptioned(BuildError, Prompt);
        return false;
    }
}

// A replaceable step, by default the page setup dialog. The leading "::" picks the free function;
// without it the name would mean this member.
std::function<bool(TReportRunTime& Runtime, const QString& FileName)> TReportRunTime::PageSetup =
    [](TReportRunTime& Runtime, const QString& FileName) { return ::PageSetup(&Runtime, FileName); };

bool TReportRunTime::PageSetupFromPreview() {
    // A cancelled setup, or an empty function, leaves the pages as they are.
    if (!PageSetup || !PageSetup(*this, FReportFile))
        return false;
    return RebuildPreview();
}

void TReportRunTime::RefreshPreview() {
    RebuildPreview();
}

void TReportRunTime::EditReport() {
    // Does nothing until a designer has been hooked in. An owner that is not a widget is passed on
    // as null.
    if (DesignerHook)
        DesignerHook(*this, dynamic_cast<QWidget*>(Owner()), nullptr);
}

// A preview that stands on its own: it registers the datasets afresh from the script with their
// controls disabled, builds and shows the pages, and then enables the controls again.
void TReportRunTime::ShowPreview() {
    FreePages();
    ClearDatasets();
    if (FReportFile.isEmpty() && FScript.isEmpty()) {
        ShowWarningCaptioned(QStringLiteral("ReportFile或SetData属性未填列，不能预览"), Prompt);
        return;
    }
    try {
        if (!FReportFile.isEmpty())
            LoadReportFile();
        for (const QString& line : FScript)
            RunScriptLine(true, true, line);
        ResetNumbering();
        if (CountAndBuild() > 0)
            RunPreview(true, true);
    } catch (...) {
        CloseProgress();
        ShowWarningCaptioned(BuildError, Prompt);
    }
    FreePages();
    // Outside the try block, so the controls come back after a failed build as well. Without
    // Activate the lines open and register nothing.
    for (const QString& line : FScript)
        RunScriptLine(true, false, line);
    ClearDatasets();
}
