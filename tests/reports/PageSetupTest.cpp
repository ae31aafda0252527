/*
 * Opens the page setup and margin dialogs, answers them from code and checks what they leave
 * behind in the report control or in the report file. A dialog blocks the call that opens it, so
 * the answers have to be in place first: a TModalDriver is built before the call and its callback
 * fills in and closes each form as it appears. The fixture replaces the list of installed printers
 * for the length of a test, so the results do not hang on the machine's own printers.
 */
#include <gtest/gtest.h>

#include "MarginFormUnit.h"
#include "MarginkFormUnit.h"
#include "PrintersUnit.h"
#include "ReportControlUnit.h"
#include "ReportsFixture.h"
#include "RunTimeTestSupport.h"
#include "SetPrintPaperFormUnit.h"

namespace {
// Drives every modal window shown while it lives through Answer.
struct TModalDriver {
    // The hook captures this, so the driver must stay where it was built while it lives. The hook
    // it replaces is put back by the destructor; nested drivers therefore have to end in reverse
    // order, as locals do.
    explicit TModalDriver(std::function<void(TForm*)> answer) : Answer(std::move(answer)) {
        Previous = TForm::SetModalHook([this](TForm* form) { Answer(form); });
    }
    ~TModalDriver() { TForm::SetModalHook(Previous); }
    std::function<void(TForm*)> Answer;
    TForm::TModalHook Previous;
};

class PageSetupTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
    }
    void TearDown() override {
        Printer()->ResetInstalled();
        ReportsTest::TearDown();
    }
    TQueuedChoices Choices;
};

TEST_F(PageSetupTest, CustomPaperIsAskedInMillimetresAndCancelPutsThePaperBack) {
    TDesigner d;
    d.Control->NewTable(2, 2);
    d.Control->SetPageSize(758, 1037);
    d.Control->PaperSize = DMPAPER_A4;
    d.Control->Orientation = DMORIENT_PORTRAIT;
    d.Control->PaperLength = 2970;
    d.Control->PaperWidth = 2100;
    Choices.Answers = {1};
    QStringList offered;
    bool pageSizeWhileOpen = false;
    TModalDriver driver([&](TForm* form) {
        if (auto* paper = dynamic_cast<TSetPrintPaperForm*>(form)) {
            offered << paper->KVEdit1->Text() << paper->KVEdit2->Text();
            // Zero is refused just as an empty box is, and mrNone shows that the refusal leaves
            // the dialog open for the next try.
            paper->KVEdit1->SetText(QStringLiteral("0"));
            paper->Button_ok->click();
            EXPECT_EQ(Boxes.LastText(), QStringLiteral("必须输入纸张宽度"));
            EXPECT_EQ(paper->ModalResult(), mrNone);
            paper->KVEdit1->SetText(QStringLiteral("100"));
            paper->KVEdit2->SetText(QString());
            paper->Button_ok->click();
            EXPECT_EQ(Boxes.LastText(), QStringLiteral("必须输入纸张高度"));
            paper->KVEdit2->SetText(QStringLiteral("200"));
            paper->Button_ok->click();
        } else if (auto* margins = dynamic_cast<TMarginkForm*>(form)) {
            EXPECT_EQ(margins->windowTitle(), QStringLiteral("报表属性设置"));
            margins->SpeedButton2->click();
            // The new size has to be read while the margin dialog is still open, because the
            // cancel on the next step undoes it. Nothing after EditPageSetup returns would show
            // that it was ever applied.
            pageSizeWhileOpen = d.Control->PageWidth == 361 && d.Control->PageHeight == 698 &&
                                d.Control->PaperSize == DMPAPER_USER;
            margins->BitBtn2->click();
        }
    });
    Boxes.Clear();
    EXPECT_EQ(EditPageSetup(d.Form, d.Control), 2);
    // The control keeps paper in tenths of a millimetre and the dialog shows whole ones: 2100 by
    // 2970 is offered as 210 by 297, width first.
    EXPECT_EQ(offered, QStringList({"210", "297"}));
    EXPECT_TRUE(pageSizeWhileOpen);
    EXPECT_EQ(std::vector<int>({d.Control->PaperSize, d.Control->PaperLength, d.Control->PaperWidth,
                                d.Control->PageWidth, d.Control->PageHeight}),
              std::vector<int>({DMPAPER_A4, 2970, 2100, 758, 1037}));
}

TEST_F(PageSetupTest, MarginDialogWritesTheMarginsIntoTheFile) {
    const QString file = Dir.filePath(QStringLiteral("t.rep"));
    {
        TDesigner d;
        d.Control->NewTable(2, 2);
        d.Cell(0, 0)->SetCellText(QStringLiteral("甲"));
        ASSERT_TRUE(d.Control->SaveToFile(file));
    }
    TModalDriver driver([](TForm* form) {
        auto* margins = dynamic_cast<TMarginForm*>(form);
        ASSERT_TRUE(margins);
        EXPECT_EQ(margins->LeftMargin->Value(), 20);
        margins->LeftMargin->SetValue(30);
        margins->TopMargin->SetValue(25);
        margins->RightMargin->SetValue(12);
        margins->BottomMargin->SetValue(18);
        margins->BitBtn1->click();
    });
    EXPECT_TRUE(PageSetup(nullptr, file));
    // A fresh designer loads the file, so the margins and the cell text compared here can only
    // come from what was saved.
    TDesigner check;
    ASSERT_TRUE(check.Control->LoadFromFile(file));
    const TMargins m = check.Control->GetMargin();
    EXPECT_EQ(std::vector<int>({m.Left, m.Top, m.Right, m.Bottom}), std::vector<int>({30, 25, 12, 18}));
    EXPECT_EQ(check.Cell(0, 0)->CellText, QStringLiteral("甲"));
}

TEST_F(PageSetupTest, MarginDialogWithoutAFileIsNotShown) {
    bool shown = false;
    // The form is closed at once, so a dialog shown by mistake fails the last check instead of
    // blocking the test.
    TModalDriver driver([&](TForm* form) {
        shown = true;
        form->Close();
    });
    EXPECT_THROW(PageSetup(nullptr, QString()), Exception);
    EXPECT_FALSE(shown);
}
}  // namespace
