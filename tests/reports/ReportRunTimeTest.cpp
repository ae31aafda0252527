/*
 * Drives the report runtime from template to printout and checks the PDF, the message boxes, the
 * datasets and the line heights that result. Most runtime tests share one fixture, which holds an
 * open window with a query, a printer list with only the PDF printer and a scripted print dialog.
 * A typical test loads a template and its script, appends client rows, calls Print or Preview and
 * then inspects what is left. Checks of the printed page use external PDF tools and are left out
 * when the tool is not installed. The remaining tests call the code conversion and text layout
 * functions directly.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <cmath>
#include <csignal>
#include <optional>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "CellTextUnit.h"
#include "DialogAnswers.h"
#include "DialogsUnit.h"
#include "FormsUnit.h"
#include "LogFontUnit.h"
#include "PrintersUnit.h"
#include "ReportControlUnit.h"
#include "ReportsFixture.h"
#include "RunTimeTestSupport.h"
#include "TestHome.h"

namespace {
// One cell text, the runtime code expected for it, and whether the conversion must report that the
// cell holds the company name.
struct TConvertCase {
    const char* Text;
    const char* Converted;
    bool Company;
};

// The two flags are opposite in the two fields, so each field converts in one kind of bracket
// only: the first as {客户名称}, the second as [数量]. The crossed forms in the cases below must come
// back unchanged.
const TPrintFieldsArray Fields{{"CLIENT_NAME", "客户名称", "M", true, false},
                               {"ENDPRODUCT_NUMBER", "数量", "D", false, true}};

class ConvertCellCodeTest : public ::testing::TestWithParam<TConvertCase> {};

TEST_P(ConvertCellCodeTest, GivesTheRuntimeForm) {
    // Starts as false, so a true result can only have been set by the call.
    bool company = false;
    EXPECT_EQ(ConvertCellCode(QString::fromUtf8(GetParam().Text), Fields, company),
              QString::fromUtf8(GetParam().Converted));
    EXPECT_EQ(company, GetParam().Company);
}

// Blanks inside the brackets are ignored, and text around a <...> code is dropped: "本单位：<单位名称>"
// becomes "`单位名称" alone. Unknown names, an empty <>, plain text and cells already in runtime form
// pass through as they are.
INSTANTIATE_TEST_SUITE_P(Codes, ConvertCellCodeTest,
                         ::testing::Values(TConvertCase{"{客户名称}", "@M.CLIENT_NAME", false},
                                           TConvertCase{"{ 客户名称 }", "@M.CLIENT_NAME", false},
                                           TConvertCase{"{数量}", "{数量}", false},
                                           TConvertCase{"{电话}", "{电话}", false},
                                           TConvertCase{"[数量]", "#D.ENDPRODUCT_NUMBER", false},
                                           TConvertCase{"[客户名称]", "[客户名称]", false},
                                           TConvertCase{"<序号>", "`序号", false},
                                           TConvertCase{"本单位：<单位名称>", "`单位名称", true},
                                           TConvertCase{"<>", "<>", false},
                                           TConvertCase{"@M.CLIENT_NAME", "@M.CLIENT_NAME", false},
                                           TConvertCase{"`SUM(3)", "`SUM(3)", false},
                                           TConvertCase{"合计", "合计", false}));

// The data set name loses its "#" and inner blanks and is upper-cased, so "#d m" gives "DM". The
// field name loses the space before it and the tab after it but keeps its case.
TEST(FieldCode, NamesItsDataSetAndField) {
    EXPECT_EQ(DataSetNameOfCode(QStringLiteral("#d m.Field_1")), QStringLiteral("DM"));
    EXPECT_EQ(FieldNameOfCode(QStringLiteral("#dm. Field_1\t")), QStringLiteral("Field_1"));
}

// A window "ClientForm" with a closed query "Query".
struct TClientWindow {
    TClientWindow() {
        Form = new TForm(nullptr);
        Form->SetName(QStringLiteral("ClientForm"));
        // The query is created with the form as its owner, so the destructor deletes only the
        // form.
        Query = new TMemDataSet(Form);
        Query->SetName(QStringLiteral("Query"));
        // The field must be defined before the query is opened, because AddClients writes to NAME
        // right after opening it.
        Query->FieldDefs().Add(QStringLiteral("NAME"), ftString, 20);
    }
    ~TClientWindow() { delete Form; }
    TForm* Form;
    TMemDataSet* Query;
};

// Only the PDF printer is installed.
struct TPdfPrinter {
    // The printer list belongs to the shared Printer() object and outlives the test, so the
    // destructor has to reset it.
    TPdfPrinter() { Printer()->SetInstalledForTest({TPrinter::PdfPrinterName}); }
    ~TPdfPrinter() { Printer()->ResetInstalled(); }
};

class ReportRunTimeTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        FDialog = TReportRunTime::PrintDialog;
        // The hook is static and this lambda captures the fixture, so TearDown must put the saved
        // hook back before the fixture is destroyed. The lambda records the page count it is
        // offered and answers with whatever the test has put in From, To and DialogAnswer.
        TReportRunTime::PrintDialog = [this](QPrinter&, int pages, int& from, int& to) {
            DialogPages = pages;
            from = From;
            to = To;
            return DialogAnswer;
        };
    }
    void TearDown() override {
        TReportRunTime::PrintDialog = FDialog;
        ReportsTest::TearDown();
    }
    // Three client rows, a header with the company name and a page per row.
    void LoadClients(TReportRunTime& runtime, bool company = true) {
        runtime.PrintFields = {{"NAME", "客户", "C", false, true}};
        // Without the company name the header is plain text, which gives a template that Print
        // refuses.
        TTemplateLines layout{{{company ? "<单位名称>" : "客户表"}, {"[客户]"}}, 2};
        ASSERT_TRUE(LoadTemplate(runtime, MakeTemplate(layout)));
        runtime.SetVariable(QStringLiteral("单位名称"), QStringLiteral("送水有限公司"));
        runtime.PdfFileName = Dir.filePath(QStringLiteral("out.pdf"));
        // The script line binds the name C, which the print field above uses, to the query of the
        // fixture's window. The window must therefore exist before this runs.
        runtime.SetSetData({QStringLiteral("SetDataSet(C,ClientForm.Query);")});
    }
    void AddClients(const QStringList& names) {
        // Tests call this before or after LoadClients, so the query may already have been opened
        // by the script when Open is reached.
        Window.Query->Open();
        for (const QString& name : names) {
            Window.Query->Append();
            Window.Query->FieldByName("NAME")->SetAsString(name);
            Window.Query->Post();
        }
    }
    // Text of the PDF, '' when it cannot be read.
    static QString PdfText(const QString& file) {
        QProcess p;
        // The "-" makes pdftotext write to standard output. If the program cannot start, nothing
        // is read and the result is empty.
        p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString PdfText() const { return PdfText(Dir.filePath(QStringLiteral("out.pdf"))); }

    TClientWindow Window;
    TPdfPrinter Pdf;
    // DialogPages stays 0 until the dialog hook runs, so 0 after printing means that no dialog was
    // asked for.
    int DialogPages = 0, From = 1, To = 0;
    bool DialogAnswer = true;

private:
    TReportRunTime::TPrintDialogHook FDialog;
};

TEST_F(ReportRunTimeTest, ScriptBindsAnOpenWindowsQueryWhateverTheCase) {
    TReportRunTime runtime(nullptr);
    // Only the first line names a window and a query that both exist. The other two must be passed
    // over without a message, which leaves one dataset, found as "M" although the script wrote
    // "m".
    runtime.SetSetData({QStringLiteral("setdataset(m,clientform.query);"),
                        QStringLiteral("SetDataSet(X,NoSuchForm.Query);"),
                        QStringLiteral("SetDataSet(Y,ClientForm.NoQuery);")});
    EXPECT_TRUE(Window.Query->Active());
    EXPECT_EQ(runtime.DatasetCount(), 1);
    EXPECT_EQ(runtime.FindDataset(QStringLiteral("M")), Window.Query);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ReportRunTimeTest, SetVarValueActsOnlyWhenActivating) {
    TReportRunTime runtime(nullptr);
    // The two calls differ in the second flag. With false the variable stays undefined and
    // evaluates to an empty string; with true the value is stored.
    runtime.RunScriptLine(false, false, QStringLiteral("SETVARVALUE(单位名称,甲)"));
    EXPECT_EQ(runtime.EvaluateCode(QStringLiteral("`单位名称")), QString());
    runtime.RunScriptLine(false, true, QStringLiteral("setvarvalue(单位名称,乙)"));
    EXPECT_EQ(runtime.EvaluateCode(QStringLiteral("`单位名称")), QStringLiteral("乙"));
}

TEST_F(ReportRunTimeTest, ADamagedStreamKeepsThePreviousTemplate) {
    TReportRunTime runtime(nullptr);
    LoadClients(runtime);
    // The damaged template has one row and no company name while the loaded one has two rows and
    // the name, so the last two checks can tell which of them the runtime still holds.
    QByteArray bytes = MakeTemplate({{{"a"}}});
    bytes.truncate(bytes.size() / 2);
    EXPECT_FALSE(LoadTemplate(runtime, bytes));
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("格式不正确..."));
    EXPECT_EQ(runtime.Template().LineCount(), 2);
    EXPECT_TRUE(runtime.HasCompanyName());
}

TEST_F(ReportRunTimeTest, PrintingNeedsTheCompanyNamePreviewDoesNot) {
    TReportRunTime runtime(nullptr);
    LoadClients(runtime, false);
    AddClients({"张三"});
    runtime.Print(true);
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("必须在报表里设置打印软件使用单位名称的地方才能打印"));
    EXPECT_FALSE(QFile::exists(runtime.PdfFileName));

    Boxes.Clear();
    // Preview shows a modal form, so the hook closes it at once; otherwise the test would wait for
    // a user. The earlier hook is put back straight after the call.
    TForm::TModalHook previous = TForm::SetModalHook([](TForm* form) { form->Close(); });
    runtime.Preview(true);
    TForm::SetModalHook(previous);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ReportRunTimeTest, WithoutAPrinterNothingIsBuilt) {
    TReportRunTime runtime(nullptr);
    LoadClients(runtime);
    AddClients({"张三"});
    // Replaces the list set by the fixture's TPdfPrinter, whose destructor still resets it after
    // the test.
    Printer()->SetInstalledForTest({});
    runtime.Print(true);
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("未安装打印机"));
    EXPECT_EQ(Boxes.Shown.back().Caption, QStringLiteral("警告"));
    // Loading the script had bound a dataset, so 0 shows that Print lets go of it even when it
    // refuses to print.
    EXPECT_EQ(runtime.DatasetCount(), 0);
}

TEST_F(ReportRunTimeTest, UserPaperIsSizedFromThePage) {
    TDesigner d;
    d.Control->NewTable(1, 1);
    // Print refuses a template without the company name, so even this one-cell table needs it.
    d.Cell(0, 0)->SetCellText(QStringLiteral("<单位名称>"));
    d.Control->PaperSize = DMPAPER_USER;
    d.Control->PageWidth = 758;
    d.Control->PageHeight = 1037;
    TReportRunTime runtime(nullptr);
    ASSERT_TRUE(LoadTemplate(runtime, d.Save()));
    runtime.PdfFileName = Dir.filePath(QStringLiteral("out.pdf"));
    runtime.Print(true);
    // Paper sizes are in tenths of a millimetre, so 2100 by 2970 is A4 (210 by 297 mm). Print must
    // store the size in the template and pass it on to the printer's device mode as well.
    EXPECT_EQ(runtime.Template().PaperWidth, 2100);
    EXPECT_EQ(runtime.Template().PaperLength, 2970);
    EXPECT_EQ(PrinterDevMode().dmPaperWidth, 2100);
    EXPECT_EQ(PrinterDevMode().dmPaperLength, 2970);
}

TEST_F(ReportRunTimeTest, PrintsEveryPageWithoutADialog) {
    TReportRunTime runtime(nullptr);
    LoadClients(runtime);
    AddClients({"张三", "李四", "王五"});
    runtime.Print(true);
    EXPECT_EQ(DialogPages, 0);
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    ASSERT_TRUE(QFile::exists(runtime.PdfFileName));
    // Each of the three clients gets a page of its own under the repeated header.
    EXPECT_EQ(runtime.PageStreams().size(), 3u);
    EXPECT_EQ(runtime.DatasetCount(), 0);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = PdfText();
    for (const char* name : {"送水有限公司", "张三", "李四", "王五"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
    // pdftotext ends each page with a form feed, so three of them mean three printed pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {runtime.PdfFileName});
    fonts.waitForFinished(60000);
    const QStringList rows = QString::fromUtf8(fonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // pdffonts prints two heading lines and then one line per font. The count is checked first
    // because with no fonts listed the loop would run zero times and pass.
    ASSERT_GT(rows.size(), 2);
    for (int i = 2; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].contains(QStringLiteral(" yes "))) << rows[i].toStdString();
}

TEST_F(ReportRunTimeTest, TheDialogChoosesTheRangeOrCancels) {
    TReportRunTime runtime(nullptr);
    LoadClients(runtime);
    AddClients({"张三", "李四", "王五"});
    DialogAnswer = false;
    runtime.Print(false);
    // The pages are built before the dialog is shown, since it is told that there are three.
    // Cancelling then writes no file and leaves the query open, so the same runtime can print
    // again below.
    EXPECT_EQ(DialogPages, 3);
    EXPECT_FALSE(QFile::exists(runtime.PdfFileName));
    EXPECT_TRUE(Window.Query->Active());

    DialogAnswer = true;
    // The range is inclusive at both ends: 2 to 2 prints only the second client, 李四.
    From = To = 2;
    runtime.Print(false);
    ASSERT_TRUE(QFile::exists(runtime.PdfFileName));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = PdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("李四")));
    EXPECT_FALSE(text.contains(QStringLiteral("张三")));
}
}  // namespace

namespace {
TEST_F(ReportRunTimeTest, ALongVariableIsCutToWhatThePageHolds) {
    TReportRunTime runtime(nullptr);
    ASSERT_TRUE(LoadTemplate(runtime, MakeTemplate({{{"<备注>"}}})));
    // One character repeated 2000 times. The cell must keep exactly the first 1500, on a single
    // page and without a message.
    runtime.SetVariable(QStringLiteral("备注"), QString(2000, QChar(0x6C34)));
    ASSERT_EQ(FillPages(runtime), 1);
    const TPageTexts page = PageTexts(runtime, 1);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0][0], QString(1500, QChar(0x6C34)));
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ReportRunTimeTest, StandalonePreviewNeedsAFileOrAScript) {
    TReportRunTime runtime(nullptr);
    runtime.ShowPreview();
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("ReportFile或SetData属性未填列，不能预览"));
}
}  // namespace

namespace {
TEST(ReportCodes, DateCodesHaveAFourDigitYearAndVariablesOverrideThem) {
    TReportRunTime runtime(nullptr);
    const QDate before = QDate::currentDate();
    const QString date = runtime.EvaluateCode(QStringLiteral("`date"));
    // The date is compared only if it did not change around the call, so the test cannot fail when
    // it runs across midnight.
    if (QDate::currentDate() == before) {
        EXPECT_EQ(date, before.toString(Qt::ISODate));
    }
    EXPECT_EQ(runtime.EvaluateCode(QStringLiteral("`TIME")).size(), 8);
    // A row number has no value while no page is being filled, and an unknown name is no error:
    // both give an empty string.
    EXPECT_EQ(runtime.EvaluateCode(QStringLiteral("`序号")), QString());
    EXPECT_EQ(runtime.EvaluateCode(QStringLiteral("`未定义")), QString());
    // The variable is set as "Date" and read as "DATE", so the lookup ignores case, and a variable
    // is found before the built-in date.
    runtime.SetVariable(QStringLiteral("Date"), QStringLiteral("某日"));
    EXPECT_EQ(runtime.EvaluateCode(QStringLiteral("`DATE")), QStringLiteral("某日"));
}
}  // namespace

namespace {
// A cell's text against the room its text rectangle gives: Room units more than the narrowest room
// that holds the text on one line (negative: less).
struct TFitCase {
    const char* Text;
    int FontHeight;
    int Room;
};

// The narrowest whole room that holds Text on one line, laid out as a 96-dpi screen lays it out.
int OneLineRoom(const QString& Text, const QFont& Font) {
    QImage screen(1, 1, QImage::Format_RGB32);
    // 3780 dots per metre is 96 dpi (3780 x 0.0254 = 96.01). Handing this image to the layout
    // makes the font measure the same whatever screen the test runs on.
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    QTextLayout layout(Text, Font, &screen);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the texts used here never wrap, so the natural width is that of the whole
    // text. It is rounded up, as a width of 61.2 needs a room of 62.
    line.setLineWidth(100000);
    layout.endLayout();
    return static_cast<int>(std::ceil(line.naturalTextWidth()));
}

TEST_F(ReportRunTimeTest, ACellTextThatItsWidthCannotHoldWrapsAndEveryCharacterIsPrinted) {
    // Every case has its own text, even within a group, so finding it in the printout proves that
    // this very row was printed.
    const TFitCase cases[] = {
        {"0755-1234", -12, -1}, {"0755-1235", -12, 0}, {"0755-1236", -12, 1},
        {"2024-03-05", -12, -1}, {"2024-03-06", -12, 0}, {"2024-03-07", -12, 1},
        {"13812345678", -9, -1}, {"13812345679", -9, 0}, {"13812345670", -9, 1},
        {"张三丰", -16, -1}, {"李四光", -16, 0}, {"王五福", -16, 1},
    };
    TDesigner d;
    // One row more than there are cases: row 0 holds the company name that printing requires, so
    // case i sits in row i + 1 here and in the checks below.
    d.Control->NewTable(1, static_cast<int>(std::size(cases)) + 1);
    d.Cell(0, 0)->SetCellText(QStringLiteral("<单位名称>"));
    std::vector<int> heights;
    for (size_t i = 0; i < std::size(cases); ++i) {
        TReportCell* cell = d.Cell(static_cast<int>(i) + 1, 0);
        TLogFont font = DefaultLogFont();
        font.lfHeight = cases[i].FontHeight;
        cell->SetLogFont(font);
        const QString text = QString::fromUtf8(cases[i].Text);
        const QFont qfont = LogFontToQFont(font);
        // The room for text is the cell width less two margins and 2 units. If the text needs 60
        // and the margin were 5, Room -1 gives a width of 71 and leaves 59, one too few, so the
        // text wraps.
        cell->SetCellWidth(OneLineRoom(text, qfont) + cases[i].Room + 2 * cell->TextMargin + 2);
        cell->SetCellText(text);
        // A text that is short of room takes two lines, the others one, plus 4 units for the row.
        // With a line height of 15 that is 34 or 19.
        heights.push_back((cases[i].Room < 0 ? 2 : 1) * CellTextLineHeight(qfont) + 4);
    }
    d.Control->UpdateLines();
    TReportRunTime runtime(nullptr);
    ASSERT_TRUE(LoadTemplate(runtime, d.Save()));
    runtime.SetVariable(QStringLiteral("单位名称"), QStringLiteral("送水有限公司"));
    runtime.PdfFileName = Dir.filePath(QStringLiteral("out.pdf"));
    runtime.Print(true);
    ASSERT_TRUE(QFile::exists(runtime.PdfFileName)) << Boxes.LastText().toStdString();

    // The rows as printed and as the preview lays the page out.
    ASSERT_EQ(runtime.PageStreams().size(), 1u);
    TDesigner preview;
    ASSERT_TRUE(preview.Load(*runtime.PageStreams()[0]));
    ASSERT_TRUE(runtime.LoadPage(1));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(runtime.PageLines().Line(static_cast<int>(i) + 1)->LineHeight(), heights[i]) << cases[i].Text;
        EXPECT_EQ(preview.Control->Line(static_cast<int>(i) + 1)->LineHeight(), heights[i]) << cases[i].Text;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // A wrapped text comes out of the PDF with a line break inside it, so all white space is
    // removed before the texts are searched for.
    const QString printed = PdfText().remove(QRegularExpression(QStringLiteral("\\s")));
    for (const TFitCase& c : cases)
        EXPECT_TRUE(printed.contains(QString::fromUtf8(c.Text))) << c.Text << " in " << printed.toStdString();
}
}  // namespace

namespace {
// The PDF printer asks where the printout goes: the report's title in the documents folder to
// start with (characters a file name cannot hold replaced); an answered name (".pdf" added when it
// has no extension) gets the pages and the user is told where they went; a cancel writes nothing
// and says nothing.
struct TPdfSaveCase {
    const char* Title;
    const char* Suggested;
    const char* Answer;  // nullptr: cancelled
    const char* Written;
};

TEST_F(ReportRunTimeTest, ThePdfPrinterAsksWhereToSaveAndSaysWhereThePrintoutWent) {
    // In the third title the slash, the colon and the asterisk each become "_" while the dots
    // stay, so "../甲:乙*" is offered as ".._甲_乙_.pdf". The second answer has no extension and is
    // written as 无名.pdf.
    const TPdfSaveCase cases[] = {
        {"客户资料", "客户资料.pdf", "客户.pdf", "客户.pdf"},
        {"", "未命名报表.pdf", "无名", "无名.pdf"},
        {"../甲:乙*", ".._甲_乙_.pdf", "甲乙.pdf", "甲乙.pdf"},
        {"未打印的客户资料", "未打印的客户资料.pdf", nullptr, nullptr},
    };
    AddClients({"张三", "李四"});
    TTestHome home;
    ASSERT_TRUE(home.MakeFolder(QStringLiteral("Documents")));
    const QString documents = home.InHome(QStringLiteral("Documents"));
    int n = 0;
    for (const TPdfSaveCase& c : cases) {
        SCOPED_TRACE(c.Title);
        TReportRunTime runtime(nullptr);
        LoadClients(runtime);
        // LoadClients sets a file name, so it must be cleared afterwards: the save dialog is asked
        // for only when the name is empty.
        runtime.PdfFileName.clear();
        runtime.ReportTitle = QString::fromUtf8(c.Title);
        // A new folder for each case, so that its listing shows only what this case wrote.
        const QDir folder(Dir.filePath(QStringLiteral("打印%1").arg(++n)));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const QString inTemp = QDir::temp().filePath(QString::fromUtf8(c.Suggested));
        // Removes a file left by an earlier run; otherwise the check after a cancel could find it
        // and fail wrongly.
        QFile::remove(inTemp);
        Boxes.Clear();
        TDialogAnswers answers;
        QString startFolder, startName;
        // Without a queued answer the dialog counts as cancelled, but it is still recorded in
        // Shown.
        if (c.Answer)
            answers.Next<TSaveDialog>([&](TSaveDialog& d) {
                startFolder = d.InitialDir();
                startName = d.FileName();
                d.SetFiles({folder.filePath(QString::fromUtf8(c.Answer))});
                return true;
            });
        runtime.Print(true);
        ASSERT_EQ(answers.Shown.size(), 1u);
        EXPECT_EQ(runtime.DatasetCount(), 0);
        if (!c.Answer) {
            EXPECT_TRUE(folder.isEmpty());
            EXPECT_FALSE(QFile::exists(inTemp));
            EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
            continue;
        }
        EXPECT_EQ(startFolder, documents);
        EXPECT_EQ(startName, QString::fromUtf8(c.Suggested));
        const QString written = folder.filePath(QString::fromUtf8(c.Written));
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{QString::fromUtf8(c.Written)});
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("报表已打印到：") + QDir::toNativeSeparators(written)});
        // Goes on to the next case instead of skipping the test, because the checks above do not
        // need pdftotext.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            continue;
        const QString text = PdfText(written);
        EXPECT_TRUE(text.contains(QStringLiteral("张三")) && text.contains(QStringLiteral("李四"))) << text.toStdString();
    }
}

// The save dialog starts in a folder that exists and can be written: the documents folder where
// there is one the user can write, else the home.
class SaveDialogFolderTest : public ReportRunTimeTest, public ::testing::WithParamInterface<TOfferedFolderCase> {};

// Accepts the folder and name just as the dialog offers them. The file appearing there shows that
// the offered folder can really be written.
TEST_P(SaveDialogFolderTest, TheSaveDialogStartsInAFolderThatCanBeWritten) {
    TTestHome home;
    if (const std::string why = ArrangeHome(home, GetParam()); !why.empty())
        GTEST_SKIP() << why;
    AddClients({"张三"});
    TReportRunTime runtime(nullptr);
    LoadClients(runtime);
    // Must follow LoadClients, which fills in a name that would keep the dialog from being shown.
    runtime.PdfFileName.clear();
    runtime.ReportTitle = QStringLiteral("客户资料");
    TDialogAnswers answers;
    QString startFolder;
    answers.Next<TSaveDialog>([&](TSaveDialog& d) {
        startFolder = d.InitialDir();
        d.SetFiles({QDir(d.InitialDir()).filePath(d.FileName())});
        return true;
    });
    runtime.Print(true);
    const QString folder = home.InHome(QString::fromUtf8(GetParam().Offered));
    EXPECT_EQ(startFolder, folder);
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("客户资料.pdf"))).isFile())
        << Boxes.LastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Homes, SaveDialogFolderTest, ::testing::ValuesIn(OfferedFolderCases), OfferedFolderCaseName);
}  // namespace

namespace {
// A PDF that cannot be written is reported by its name, and nothing is left under that name or
// beside it: a missing folder, a folder of that name, a disk that fills up while the pages are
// written (a file size limit stands in for it).
struct TUnwritableCase {
    const char* Name;
    const char* Target;  // inside the case's folder
    bool Full;
};

// Writes beyond Bytes into any file fail for its lifetime (as on a full disk); Set is False when
// the limit cannot be set.
struct TFileSizeLimit {
    explicit TFileSizeLimit(rlim_t Bytes) {
        if (getrlimit(RLIMIT_FSIZE, &Previous) != 0)
            return;
        rlimit limited = Previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limited.rlim_cur = Bytes;
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, the
        // write just returns an error, as it does on a full disk. The signal is ignored before the
        // limit is set and restored after it is lifted, so no write in between can end the test
        // run.
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        Set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~TFileSizeLimit() {
        if (Set)
            setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    rlimit Previous{};
    void (*PreviousHandler)(int) = SIG_DFL;
    bool Set = false;
};

TEST_F(ReportRunTimeTest, APdfThatCannotBeWrittenIsReportedByNameAndLeavesNoFile) {
    const TUnwritableCase cases[] = {
        {"missing folder", "没有的文件夹/out.pdf", false},
        {"a folder", "out.pdf", false},
        {"full disk", "out.pdf", true},
    };
    AddClients({"张三", "李四", "王五"});
    bool noLimit = false;
    int n = 0;
    for (const TUnwritableCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QDir folder(Dir.filePath(QStringLiteral("case%1").arg(++n)));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const QString target = folder.filePath(QString::fromUtf8(c.Target));
        // Puts a folder where the PDF should go. It is made before the listing is taken, so it
        // counts as something that must still be there afterwards.
        if (QLatin1String(c.Name) == QLatin1String("a folder")) {
            ASSERT_TRUE(folder.mkpath(target));
        }
        // Hidden entries are listed too, so that a temporary file left beside the target would be
        // noticed.
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        TReportRunTime runtime(nullptr);
        LoadClients(runtime);
        runtime.PdfFileName = target;
        Boxes.Clear();
        {
            // The limit holds for the whole process, so it lives only in this block and is lifted
            // before the checks. For the other cases it stays empty and changes nothing.
            std::optional<TFileSizeLimit> limit;
            if (c.Full) {
                limit.emplace(4096);
                if (!limit->Set) {
                    noLimit = true;
                    continue;
                }
            }
            runtime.Print(true);
        }
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("报表文件不能写入：") + QDir::toNativeSeparators(target)});
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        // Asks for a file and not just for existence, because in the folder case something of that
        // name does exist.
        EXPECT_FALSE(QFileInfo(target).isFile());
        EXPECT_EQ(runtime.DatasetCount(), 0);
        EXPECT_TRUE(Window.Query->Active());
    }
    // Reported only after the loop, so that the other cases are still checked where no limit can
    // be set.
    if (noLimit)
        GTEST_SKIP() << "a file size limit cannot be set here, so the full disk was not tried";
}

// A cell's text printed as the runtime prints a page (a PDF writer at the printer's resolution, the
// page scaled to it) in a template's font, sized in pixels, comes out in the lines its cell was
// measured for and stays inside the cell: a text that just fits stays on its line, one a unit too
// wide wraps, and a glyph wider than the cell is cut at its border.
struct TPrintedCellCase {
    const char* Text;
    int FontHeight;  // as a template stores it
    int Room;        // added to the narrowest room that holds the text on one line
    int Lines;
};

// The page a case is printed on, rasterized at twice the template screen's resolution; a null image
// when the PDF cannot be rasterized here.
QImage PrintedCell(const QString& Folder, const QRect& TextRect, const QRect& Cell, const QString& Text,
                   const QFont& Font) {
    // A template pixel at 96 dpi is 0.75 point, so the page is 300 by 150 points with nothing lost
    // to rounding.
    constexpr int pageWidth = 400, pageHeight = 200;  // template pixels, whole points
    const QString pdf = QDir(Folder).filePath(QStringLiteral("cell.pdf"));
    {
        // Used only to learn the resolution a high-resolution printer has, so that the writer
        // works at the same one.
        QPrinter settings(QPrinter::HighResolution);
        settings.setOutputFormat(QPrinter::PdfFormat);
        // The painter is declared after the writer and so is destroyed first. Both are gone at the
        // end of the block, which completes the PDF before pdftoppm reads it.
        QPdfWriter writer(pdf);
        writer.setResolution(settings.resolution());
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(pageWidth * 0.75, pageHeight * 0.75), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        // Turns template pixels into writer dots. At 1200 dpi the 300 points are 5000 dots, and
        // 5000 / 400 gives a scale of 12.5. The smaller ratio is taken so that the page fits both
        // ways.
        const double scale = std::min(static_cast<double>(writer.width()) / pageWidth,
                                      static_cast<double>(writer.height()) / pageHeight);
        painter.scale(scale, scale);
        painter.setPen(Qt::black);
        DrawCellText(painter, TextRect, Cell, Text, Font, 0);
    }
    const QString png = QDir(Folder).filePath(QStringLiteral("cell"));
    QProcess p;
    // At twice the template resolution the image is 800 by 400 pixels. With -singlefile no page
    // number is added to the name, so the result is cell.png.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(2 * TemplateDpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

TEST(CellTextOnThePrinter, PrintsTheLinesItsCellWasMeasuredForInsideTheCell) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed, so the printed page cannot be looked at";
    const TPrintedCellCase cases[] = {
        {"13812345678", -12, 0, 1}, {"13812345678", -12, -1, 2}, {"张三丰李四", -16, 0, 1},
        {"张三丰李四", -16, -1, 2}, {"0755-1234", -9, 0, 1},
        {"水", -16, -8, 1},  // a glyph wider than the cell cannot be broken: it is cut at the border
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
   
    for (const TPrintedCellCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " at " + std::to_string(c.Room));
        TLogFont logFont = DefaultLogFont();
        logFont.lfHeight = c.FontHeight;
        const QFont font = LogFontToQFont(logFont);
        const QString text = QString::fromUtf8(c.Text);
        const int width = OneLineRoom(text, font) + c.Room;
        // Checks the measured line count first, so that a failure further down points to the
        // drawing and not to the measuring.
        ASSERT_EQ(WrapCellText(text, font, width).size(), c.Lines) << "as the cell was measured";
        const int lineHeight = CellTextLineHeight(font);
        // The inset of 4 and 2 leaves a text rectangle of exactly the tested width and three lines
        // high. No case needs the third line, so an unwanted extra line has room to show. If 水
        // needs 16, its width is 8 and the cell spans 40 to 56; drawn from 44 it would reach 60
        // and is cut at 56.
        const QRect cell(40, 20, width + 8, 3 * lineHeight + 4);
        const QRect textRect = cell.adjusted(4, 2, -4, -2);
        const QImage page = PrintedCell(dir.path(), textRect, cell, text, font);
        ASSERT_FALSE(page.isNull()) << "the PDF could not be rasterized";
        // Page pixels are half template pixels; the rasterizer also paints the pixels a clip's edge
        // touches.
        const QRect printedCell =
            QRect(2 * cell.left(), 2 * cell.top(), 2 * cell.width(), 2 * cell.height()).adjusted(-1, -1, 1, 1);
        std::vector<int> inkPerLine(3, 0);
        int outside = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                // Lighter pixels count as paper or as the soft edge of a glyph, not as ink.
                if (qGray(page.pixel(x, y)) > 160)
                    continue;
                // Halving y gives template pixels. With a text top of 22 and a line height of 20,
                // y = 90 gives (45 - 22) / 20 = 1, the second line. Integer division turns small
                // negative values into 0 as well, which is why the branch below also checks that y
                // is not above the text.
                const int line = (y / 2 - textRect.top()) / lineHeight;
                if (!printedCell.contains(x, y))
                    ++outside;
                else if (y / 2 >= textRect.top() && line < 3)
                    ++inkPerLine[static_cast<size_t>(line)];
            }
        EXPECT_EQ(outside, 0) << "ink outside the cell";
        // Compares both ways: each expected line must have ink and each line after them must have
        // none.
        for (int line = 0; line < 3; ++line)
            EXPECT_EQ(inkPerLine[static_cast<size_t>(line)] > 0, line < c.Lines) << "line " << line + 1;
    }
}
}  // namespace
