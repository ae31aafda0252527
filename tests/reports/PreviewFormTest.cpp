/*
 * Shows report pages built from a template in the preview window and checks its navigation, its
 * zoom and what its print button does. Preview fills the dataset, loads the template and opens the
 * window modally; the test's callback runs inside the modal hook while the pages are on screen,
 * and the window is closed after it. PrintDialog is a shared hook that the fixture replaces with
 * one that accepts at once, and the tests about the output file put in their own. Those tests also
 * clear the file name that Preview sets, so that printing has to ask for one.
 */
#include <QDir>
#include <QPrinter>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogAnswers.h"
#include "PreviewFormUnit.h"
#include "PrintersUnit.h"
#include "ReportControlUnit.h"
#include "ReportsFixture.h"
#include "RunTimeTestSupport.h"
#include "TestHome.h"

namespace {
class PreviewFormTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
        FDialog = TReportRunTime::PrintDialog;
        // Accepts without showing a dialog, so a click on the print button cannot block a test.
        // TearDown puts the saved hook back, which also drops any lambda a test installed over
        // locals that no longer exist.
        TReportRunTime::PrintDialog = [](QPrinter&, int, int&, int&) { return true; };
        Data.FieldDefs().Add(QStringLiteral("NAME"), ftString, 20);
        Data.CreateDataSet();
    }
    void TearDown() override {
        TReportRunTime::PrintDialog = FDialog;
        Printer()->ResetInstalled();
        ReportsTest::TearDown();
    }
    // Shows the preview of Rows rows, one a page (or on pages PageHeight high), and runs Check on the window while it is shown.
    void Preview(int Rows, const std::function<void(TPreviewForm&)>& Check, int PageHeight = 0) {
        for (int i = 1; i <= Rows; ++i) {
            Data.Append();
            Data.FieldByName("NAME")->SetAsString(QStringLiteral("客户%1").arg(i));
            Data.Post();
        }
        // The template names the field by its caption: "[客户]" in the second line is filled from
        // NAME, which is how the tests find "客户3" on the third page.
        Runtime.PrintFields = {{"NAME", "客户", "C", false, true}};
        const std::vector<QStringList> lines{{"<单位名称>"}, {"[客户]"}};
        const TTemplateLines layout = PageHeight ? TTemplateLines{lines, 0, PageHeight} : TTemplateLines{lines, 2};
        ASSERT_TRUE(LoadTemplate(Runtime, MakeTemplate(layout)));
        Runtime.AddDataset(QStringLiteral("C"), &Data);
        Runtime.EnableEdit = true;
        // A file name set here sends the printed pages to the test folder. A test that wants the
        // print dialog to offer a name clears it again in its callback.
        Runtime.PdfFileName = Dir.filePath(QStringLiteral("out.pdf"));
        bool shown = false;
        TForm::TModalHook previous = TForm::SetModalHook([&](TForm* form) {
            if (auto* preview = dynamic_cast<TPreviewForm*>(form)) {
                shown = true;
                Check(*preview);
            }
            // Every modal form is closed, also one that is not the preview, so Runtime.Preview
            // returns whatever was shown.
            form->Close();
        });
        Runtime.Preview(true);
        TForm::SetModalHook(previous);
        // Without this check a preview that never opened would pass, since none of the callback's
        // expectations would have run.
        EXPECT_TRUE(shown);
    }
    static QString Status(const TPreviewForm& f) { return f.StatusBar1->Panels(0)->Text(); }

    TMemDataSet Data;
    TReportRunTime Runtime{nullptr};

private:
    TReportRunTime::TPrintDialogHook FDialog;
};

TEST_F(PreviewFormTest, OnePageDisablesTheNavigation) {
    Preview(1, [](TPreviewForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("打印预览"));
        for (TSpeedButton* b : {f.PrevPageBtn, f.NextPageBtn, f.But1, f.But2})
            EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
        EXPECT_EQ(Status(f), QStringLiteral("第1／1页"));
        EXPECT_FALSE(f.EditEptk->Visible());
    });
}

TEST_F(PreviewFormTest, NavigatesThePages) {
    Preview(3, [](TPreviewForm& f) {
        f.NextPageBtn->click();
        EXPECT_EQ(Status(f), QStringLiteral("第2／3页"));
        EXPECT_TRUE(f.PrevPageBtn->Enabled() && f.NextPageBtn->Enabled());
        f.But2->click();
        EXPECT_EQ(Status(f), QStringLiteral("第3／3页"));
        EXPECT_FALSE(f.NextPageBtn->Enabled() || f.But2->Enabled());
        // Reading the cell proves that the page itself changed and not just the text in the status
        // bar.
        EXPECT_EQ(f.ReportControl1->Line(1)->Cell(0)->CellText, QStringLiteral("客户3"));
    });
}

TEST_F(PreviewFormTest, ZoomsInStepsAndNeverBelowTen) {
    Preview(1, [](TPreviewForm& f) {
        // Starting from a set zoom makes the steps exact. The first two clicks add 10 each, 75 to
        // 85 to 95, and the one after the mouse release adds 15, giving 110.
        f.ApplyZoom(75);
        f.SpeedButton4->click();
        f.SpeedButton4->click();
        EXPECT_EQ(f.Zoom(), 95);
        EXPECT_EQ(f.ReportControl1->Zoom, 95);
        QTest::mouseRelease(f.ReportControl1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        f.SpeedButton4->click();
        EXPECT_EQ(f.Zoom(), 110);
        // Twelve steps down from 110 would pass below 10 even at 10 a step, so the result of
        // exactly 10 shows the lower limit holding.
        for (int i = 0; i < 12; ++i)
            f.SpeedButton5->click();
        EXPECT_EQ(f.Zoom(), 10);
    });
}

TEST_F(PreviewFormTest, FitsTheWindowHeight) {
    Preview(1, [](TPreviewForm& f) {
        f.resize(1600, 800);
        f.SpeedButton3->click();
        EXPECT_EQ(f.Zoom(), 66);
    }, 1037);
}

TEST_F(PreviewFormTest, PrintingKeepsTheShownPages) {
    Preview(2, [this](TPreviewForm& f) {
        // The bytes are copied before printing, so that the comparison below is against the old
        // content and not against the same stream.
        const QByteArray first = *f.PageStream(1);
        f.PrintBtn->click();
        EXPECT_TRUE(QFile::exists(Runtime.PdfFileName));
        EXPECT_FALSE(f.SpeedButton2->Enabled());
        ASSERT_TRUE(f.PageStream(1));
        EXPECT_EQ(*f.PageStream(1), first);
        f.NextPageBtn->click();
        EXPECT_EQ(f.ReportControl1->Line(1)->Cell(0)->CellText, QStringLiteral("客户2"));
        // The dataset must stay registered while the window is open, even after printing, and is
        // released only once the preview has ended, as the check after the call shows.
        EXPECT_EQ(Runtime.DatasetCount(), 1);
    });
    EXPECT_EQ(Runtime.DatasetCount(), 0);
}

// The preview's print asks once, in the print dialog: its output file starts as the report's title
// in the documents folder; the file answered there gets the pages and the user is told where they
// went. No save dialog is shown; a cancel writes nothing and says nothing.
TEST_F(PreviewFormTest, PrintingToThePdfPrinterAsksOnlyInThePrintDialog) {
    TTestHome home;
    ASSERT_TRUE(home.MakeFolder(QStringLiteral("Documents")));
    const QString suggested = QDir(home.InHome(QStringLiteral("Documents"))).filePath(QStringLiteral("客户资料.pdf"));
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "cancelled");
        const QDir folder(Dir.filePath(confirmed ? QStringLiteral("打印") : QStringLiteral("取消")));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const QString chosen = folder.filePath(QStringLiteral("客户.pdf"));
        QString offered;
        bool pdf = false;
        // The offered name is read before it is replaced. The chosen name is set in the cancelled
        // round too, so the empty folder there shows that the cancel itself stopped the output.
        // The lambda refers to locals of this round and is replaced at the start of the next.
        TReportRunTime::PrintDialog = [&](QPrinter& printer, int, int&, int&) {
            pdf = printer.outputFormat() == QPrinter::PdfFormat;
            offered = printer.outputFileName();
            printer.setOutputFileName(chosen);
            return confirmed;
        };
        TDialogAnswers saveDialogs;
        // The dataset lives through both rounds, so the cancelled one adds no rows and previews
        // the two already there.
        Preview(confirmed ? 2 : 0, [&](TPreviewForm& f) {
            Runtime.PdfFileName.clear();
            Runtime.ReportTitle = QStringLiteral("客户资料");
            Boxes.Clear();
            f.PrintBtn->click();
        });
        EXPECT_TRUE(saveDialogs.Shown.empty()) << "asked twice";
        EXPECT_TRUE(pdf);
        EXPECT_EQ(offered, suggested);
        if (!confirmed) {
            EXPECT_TRUE(folder.isEmpty());
            EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
            continue;
        }
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{QStringLiteral("客户.pdf")});
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("报表已打印到：") + QDir::toNativeSeparators(chosen)});
    }
}

// The print dialog offers the file in a folder that exists and can be written, so the offered file
// prints as it stands: the documents folder where there is one the user can write, else the home.
class PreviewOfferedFolderTest : public PreviewFormTest, public ::testing::WithParamInterface<TOfferedFolderCase> {};

TEST_P(PreviewOfferedFolderTest, ThePrintDialogOffersTheFileInAFolderThatCanBeWritten) {
    TTestHome home;
    // ArrangeHome returns a reason when this home cannot be set up on the machine; the case is
    // then skipped with that reason instead of failing.
    if (const std::string why = ArrangeHome(home, GetParam()); !why.empty())
        GTEST_SKIP() << why;
    QString offered;
    // The printer's file name is left as offered, so the pages have to land in that very file for
    // the checks below to hold.
    TReportRunTime::PrintDialog = [&](QPrinter& printer, int, int&, int&) {
        offered = printer.outputFileName();
        return true;
    };
    Preview(1, [&](TPreviewForm& f) {
        Runtime.PdfFileName.clear();
        Runtime.ReportTitle = QStringLiteral("客户资料");
        Boxes.Clear();
        f.PrintBtn->click();
    });
    const QString expected =
        QDir(home.InHome(QString::fromUtf8(GetParam().Offered))).filePath(QStringLiteral("客户资料.pdf"));
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(QFileInfo(expected).isFile());
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("报表已打印到：") + QDir::toNativeSeparators(expected)});
}

INSTANTIATE_TEST_SUITE_P(Homes, PreviewOfferedFolderTest, ::testing::ValuesIn(OfferedFolderCases),
                         OfferedFolderCaseName);
}  // namespace
