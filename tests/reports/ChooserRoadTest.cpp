// The printing road as a list window walks it: the window's print button opens the chooser with
// its key's titles; a template is added, drawn, stored, previewed, printed, edited and deleted.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "DialogAnswers.h"
#include "DialogsUnit.h"
#include "KVBaseFormUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ModalDriver.h"
#include "NewTableFormUnit.h"
#include "PreviewFormUnit.h"
#include "PrintersUnit.h"
#include "ReportControlUnit.h"
#include "ReportRunTimeUnit.h"
#include "ReportsFixture.h"
#include "RunTimeTestSupport.h"
#include "SavePrintTableFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "StdCtrlsUnit.h"
#include "TabkitFormUnit.h"
#include "TemplateStoreUnit.h"
#include "TestHome.h"

namespace {

// A list window printing its rows through the chooser, F11 on its print button.
class TFixtureListForm : public TForm {
public:
    // The three records are posted here, so the window has rows before it is shown. Names and
    // phones are distinct, which lets a test tell from one text which record reached the paper.
    explicit TFixtureListForm(TComponent* AOwner) : TForm(AOwner) {
        // This name has to match the binding string "M,FixtureListForm.Query" set in
        // Button_PrintClick, and so does the dataset's name Query. A rename here needs the same
        // change there.
        SetName(QStringLiteral("FixtureListForm"));
        SetCaption(QStringLiteral("客户资料列表"));
        // With key preview the form's OnKeyDown gets F11 even while a child control has the focus.
        SetKeyPreview(true);
        Query = new TMemDataSet(this);
        Query->SetName(QStringLiteral("Query"));
        Query->FieldDefs().Add(QStringLiteral("NAME"), ftString, 20);
        Query->FieldDefs().Add(QStringLiteral("PHONE"), ftString, 20);
        Query->CreateDataSet();
        for (const auto& [name, phone] : {std::pair{"张三", "1381"}, {"李四", "1392"}, {"王五", "1503"}}) {
            Query->Append();
            Query->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
            Query->FieldByName(QStringLiteral("PHONE"))->SetAsString(phone);
            Query->Post();
        }
        Button_Print = Add<TButton>(this, "Button_Print", this);
        Button_Print->SetCaption(QStringLiteral("打印[F11]"));
        Button_Print->OnClick = Bind(&TFixtureListForm::Button_PrintClick);
        OnKeyDown = [this](TObject* Sender, WORD& Key, TShiftState) {
            PressFunctionKey(Key, {{VK::F11, Button_Print}}, Sender);
        };
    }

    // Sets up the chooser completely before RunTemplateChooser, because the modal run happens
    // inside that call: a test's inspection code has already finished when this method returns.
    void Button_PrintClick(TObject*) {
        auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
        chooser->SingleTitle = QStringLiteral("设置客户资料报表(单表报表模版)");
        chooser->MasterDetailTitle = QStringLiteral("设置客户资料报表(主从表报表模版)");
        chooser->TemplateKind = 1;
        chooser->MasterFields = PrintFields;
        chooser->DetailFields = PrintFields;
        chooser->DataSetBinding1 = QStringLiteral("M,FixtureListForm.Query");
        chooser->TemplateFolder = DataDirectory;
        // The key the templates are filed under: the tests look for the same text in the
        // PRINT_INDEX column.
        chooser->PrintIndex = QStringLiteral("FixtureListForm");
        chooser->SetExcelEnabled(true);
        chooser->ExcelNumbered = true;
        chooser->KVExcel->DataSet = Query;
        chooser->KVExcel->ReportName = QStringLiteral("客户资料");
        chooser->ExcelFields = {{"NAME", "客户"}, {"PHONE", "电话"}};
        // Read at the moment of the click, so a test may change PdfFile between two presses. An
        // empty path makes printing ask for the file with a save dialog.
        chooser->ReportRunTime1->PdfFileName = PdfFile;
        RunTemplateChooser(chooser, Query);
    }

    TMemDataSet* Query;
    TButton* Button_Print;
    TPrintFieldsArray PrintFields{{"NAME", "客户", "M", true, true}, {"PHONE", "电话", "M", true, true}};
    QString PdfFile;
};

// Lets pdftotext write the text to standard output ("-") and waits up to 60 seconds. If the tool
// can't be started the result is empty, so the callers' contains checks fail instead of passing
// unnoticed.
QString PdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class ChooserRoad : public ReportsTest {
protected:
    // The base set-up comes first because DataFolder and Dir are used right after it. The window
    // is built last, when the data folder, the company name and the printers are in place.
    void SetUp() override {
        ReportsTest::SetUp();
        DataDirectory = DataFolder;
        CurrentCompanyName = QStringLiteral("送水有限公司");
        // Leaves the PDF printer as the one installed printer, so the result does not depend on
        // the machine's own printers.
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
        // The hook is static and outlives the test, so the old one is kept here and put back in
        // TearDown.
        FDialog = TReportRunTime::PrintDialog;
        TReportRunTime::PrintDialog = [](QPrinter&, int, int&, int&) { return true; };
        Window = new TFixtureListForm(nullptr);
        Window->PdfFile = Dir.filePath(QStringLiteral("list.pdf"));
        Window->Show();
        // Record 2 of 3 is neither the first nor the last. A print that rewinds the dataset or
        // runs it to the end without restoring the position therefore shows up as RecNo 1 or 3.
        Window->Query->SetRecNo(2);
    }
    void TearDown() override {
        delete Window;
        TReportRunTime::PrintDialog = FDialog;
        Printer()->ResetInstalled();
        ReportsTest::TearDown();
    }
    // Presses the window's F11; Inspect runs in the open chooser, which closes with F12 afterwards.
    void PrintFromTheWindow(const std::function<void(TSelectPrintTableForm*)>& inspect) {
        // Without this flag a chooser that never opens would skip the inspection, and the test
        // would pass with nothing checked.
        bool shown = false;
        // The handler has to be registered before the key press, since keyClick does not return
        // until the chooser is closed. A failed ASSERT in inspect leaves just that lambda, so F12
        // still closes the form.
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* f) {
            shown = true;
            inspect(f);
            QTest::keyClick(f, Qt::Key_F12);
        });
        QTest::keyClick(Window, Qt::Key_F11);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(Window->Query->ControlsDisabled());
    }
    // Line and cell count from 0. The selection and the current cell are set together, so the
    // designer's commands find the same cell by either way.
    static void Select(TTabkitForm* d, int line, int cell) {
        TReportCell* c = d->ReportControl1->Line(line)->Cell(cell);
        d->ReportControl1->ClearSelection();
        d->ReportControl1->AddSelectedCell(c);
        d->ReportControl1->CurrentCell = c;
    }
    // In the designer: a new table of the company name over the client's name and phone, saved
    // as a stored template titled "客户名单".
    static void DrawAndStore(TTabkitForm* d) {
        OnNextModal<TfrmNewTable>([](TfrmNewTable* n) {
            n->Edit1->SetText("2");
            n->Edit2->SetText("2");
            n->OKBtn->Click();
        });
        d->NewTableClick(d);
        Select(d, 0, 0);
        // The entry is found by its text, not by a fixed position, and the change handler is then
        // called directly. Cell (0, 0) ends up holding "<单位名称>".
        d->Lsum->SetItemIndex(d->Lsum->Items().IndexOf(QStringLiteral("单位名称")));
        d->LsumChange(d);
        // List item 0 goes into cell 0 and item 1 into cell 1, in the order of PrintFields:
        // "[客户]", then "[电话]".
        for (int cell = 0; cell < 2; ++cell) {
            Select(d, 1, cell);
            d->DetailListBox->SetItemIndex(cell);
            d->AddDetailFieldClick(d);
        }
        // Registered before the click on FileSave, because the title dialog opens inside that
        // click.
        OnNextModal<TSavePrintTableForm>([](TSavePrintTableForm* t) {
            t->KVEdit1->SetText(QStringLiteral("客户名单"));
            t->Button_ok->Click();
        });
        d->FileSave->Click();
        d->Close();
    }

    TFixtureListForm* Window = nullptr;
    TQueuedChoices Choices;

private:
    TReportRunTime::TPrintDialogHook FDialog;
};

TEST_F(ChooserRoad, AddStorePreviewPrintEditAndDelete) {
    PrintFromTheWindow([this](TSelectPrintTableForm* f) {
        EXPECT_EQ(f->RadioGroup->Items().Count(), 0) << "no template yet under the key";
        Choices.Answers = {1, 1};  // the kind, then save as into the store
        OnNextModal<TTabkitForm>([](TTabkitForm* d) {
            EXPECT_EQ(d->TemplateKind, "M");
            DrawAndStore(d);
        });
        f->button_Add->Click();
        // ASSERT, because the next line reads item 0 and must not run on an empty list.
        ASSERT_EQ(f->RadioGroup->Items().Count(), 1);
        EXPECT_EQ(f->RadioGroup->Items()[0], "客户名单");
    });
    // The id is made by the store, so it is read back from the table. The file path and the check
    // on the reopened template both build on it.
    const QString id = SqlValueText("SELECT PRINT_ID FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = 'FixtureListForm'");
    ASSERT_TRUE(id.startsWith("BX"));
    EXPECT_EQ(SqlValueText("SELECT PRINT_TYPE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = " + QuotedStr(id)), "M");
    const QString file = TemplateFilePath(DataFolder, id);
    ASSERT_TRUE(QFile::exists(file));

    PrintFromTheWindow([&](TSelectPrintTableForm* f) {
        EXPECT_EQ(f->RadioGroup->Items().Count(), 1) << "the window's print lists its key's titles";
        QStringList shown;
        // The cell texts are copied while the preview is open and compared after Button_Pre's
        // click returns, when the form has been closed.
        OnNextModal<TPreviewForm>([&](TPreviewForm* p) {
            for (const auto& line : p->ReportControl1->Lines)
                for (const auto& cell : line->Cells)
                    shown << cell->CellText;
            p->CloseBtn->Click();
        });
        f->Button_Pre->Click();
        EXPECT_TRUE(shown.contains("送水有限公司")) << shown.join(',').toStdString();
        // 王五 is the third record and 1392 belongs to the second, so the detail line must have been
        // repeated over the records.
        EXPECT_TRUE(shown.contains("王五") && shown.contains("1392"));
        EXPECT_EQ(Window->Query->RecNo(), 2) << "after the preview";

        f->Button_Print->Click();
        EXPECT_EQ(Window->Query->RecNo(), 2) << "after printing";
        const QString text = PdfText(Window->PdfFile);
        // 张三 comes from the first record and 1503 from the last, so the print covers the whole
        // dataset although it stood on record 2.
        EXPECT_TRUE(text.contains("送水有限公司") && text.contains("张三") && text.contains("1503")) << text.toStdString();

        // The folder does not exist, so the PDF cannot be written. The path is changed on this
        // chooser alone; the window's PdfFile stays as it was.
        f->ReportRunTime1->PdfFileName = Dir.filePath("no/such/folder/list.pdf");
        Boxes.Clear();
        f->Button_Print->Click();
        EXPECT_FALSE(Boxes.Shown.empty()) << "the failed print is reported";
        EXPECT_EQ(Window->Query->RecNo(), 2) << "after a failed print";

        // Stays false if the designer does not open, or opens on something other than the stored
        // template with this id.
        bool reopened = false;
        OnNextModal<TTabkitForm>([&](TTabkitForm* d) {
            reopened = d->IsStoredTemplate && d->PrintID == id;
            EXPECT_EQ(d->ReportControl1->Line(1)->Cell(0)->CellText, "[客户]");
            EXPECT_EQ(d->ReportControl1->Line(0)->Cell(0)->CellText, "<单位名称>");
            d->Close();
        });
        f->button_Edit->Click();
        EXPECT_TRUE(reopened) << "edit reopens the stored template";

        // Queues the yes for the question that deleting asks.
        Boxes.Answers = {true};
        f->Button_Delete->Click();
        EXPECT_EQ(f->RadioGroup->Items().Count(), 0);
    });
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = 'FixtureListForm'"), 0);
    EXPECT_TRUE(QFile::exists(file)) << "the chooser's delete leaves the file";
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE"), 0) << "nothing else was touched";
}

TEST_F(ChooserRoad, PrintingToThePdfPrinterAsksWhereAndSaysWhere) {
    // The table row and the template file are made directly, without the designer. They belong
    // together through the id BX1, which names the file as well.
    ASSERT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO SYS_PRINT_NAME_TABLE VALUES "
                                                         "('BX1', 'FixtureListForm', '客户名单', 'M')")));
    WriteBytes(TemplateFilePath(DataFolder, QStringLiteral("BX1")), MakeTemplate({{{"<单位名称>"}, {"[客户]", "[电话]"}}}));
    Window->PdfFile.clear();
    const QString chosen = Dir.filePath(QStringLiteral("客户名单.pdf"));
    TTestHome home;
    ASSERT_TRUE(home.MakeFolder(QStringLiteral("Documents")));
    TDialogAnswers answers;
    PrintFromTheWindow([&](TSelectPrintTableForm* f) {
        QString folder, name;
        // One answer is queued, so the first print gets a file and the second finds no answer
        // left, which counts as a cancelled dialog.
        answers.Next<TSaveDialog>([&](TSaveDialog& d) {
            folder = d.InitialDir();
            name = d.FileName();
            d.SetFiles({chosen});
            return true;
        });
        f->Button_Print->Click();
        EXPECT_EQ(folder, home.InHome(QStringLiteral("Documents")));
        EXPECT_EQ(name, QStringLiteral("客户名单.pdf")) << "the chosen template's title";
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("报表已打印到：") + QDir::toNativeSeparators(chosen)});
        const QString text = PdfText(chosen);
        EXPECT_TRUE(text.contains("送水有限公司") && text.contains("王五") && text.contains("1503")) << text.toStdString();

        // The first print's file is removed, so that its absence after the second press proves the
        // cancelled print wrote nothing.
        QFile::remove(chosen);
        Boxes.Clear();
        f->Button_Print->Click();
        EXPECT_EQ(answers.Shown.size(), 2u) << "asked again, and cancelled";
        EXPECT_FALSE(QFile::exists(chosen));
        EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
        EXPECT_EQ(Window->Query->RecNo(), 2) << "after a cancelled print";
    });
}
