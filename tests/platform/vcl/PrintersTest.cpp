/*
 * Exercises the shared object that Printer() returns, the two print dialogs that act on it, and
 * the range of a spin editor. Device mode fields go in through SetDevMode and are checked as a
 * page layout, as pixel sizes or as the mode read back. Because the printer is shared between
 * tests, its tests hold a TPrinterReset that restores the installed list on the way out. The
 * dialog test queues an answer first and then calls Execute, which uses it up.
 */
#include <gtest/gtest.h>

#include "DialogAnswers.h"
#include "PrintersUnit.h"
#include "SpinUnit.h"

namespace {
// Works from the destructor so that a failed ASSERT, which returns early, still leaves the next
// test the normal printer list.
struct TPrinterReset {
    ~TPrinterReset() { Printer()->ResetInstalled(); }
};
}  // namespace

TEST(Printers, ThePdfPrinterIsAlwaysInstalledWithAnA4Page) {
    TPrinterReset reset;
    TPrinter* p = Printer();
    ASSERT_EQ(p->Printers().back(), TPrinter::PdfPrinterName);
    ASSERT_TRUE(p->SetPrinterName(TPrinter::PdfPrinterName));
    EXPECT_EQ(p->Printers().indexOf(TPrinter::PdfPrinterName), p->PrinterIndex());
    // A full A4 sheet at 600 dpi would be about 4961 x 7016 dots (210 / 25.4 * 600 for the width),
    // so these sizes describe a smaller area on it.
    EXPECT_EQ(QSize(p->PageWidth(), p->PageHeight()), QSize(4738, 6481));
    EXPECT_EQ(p->XDpi(), 600);
    const TDeviceMode mode = p->DevMode();
    EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(mode.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(std::make_pair(mode.dmPaperLength, mode.dmPaperWidth), std::make_pair(2970, 2100));
    EXPECT_EQ(mode.dmFields, DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH);
    // A refused name leaves the earlier choice in place.
    EXPECT_FALSE(p->SetPrinterName("no such printer"));
    EXPECT_EQ(p->PrinterName(), TPrinter::PdfPrinterName);
}

TEST(Printers, DeviceModeFieldsMapOntoThePageLayout) {
    TPrinterReset reset;
    TPrinter* p = Printer();
    p->SetPrinterName(TPrinter::PdfPrinterName);
    const struct {
        const char* name;
        // Filled in the order marked fields, orientation, paper size, length, width. The user size
        // below is thus 140 mm long and 241 mm wide, and still counts as portrait.
        TDeviceMode mode;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
    } cases[] = {
        {"landscape only", {DM_ORIENTATION, DMORIENT_LANDSCAPE, 0, 0, 0}, QPageSize::A4, QPageLayout::Landscape},
        {"A5 by code", {DM_PAPERSIZE, 0, DMPAPER_A5, 0, 0}, QPageSize::A5, QPageLayout::Portrait},
        {"fields not marked are ignored", {DM_ORIENTATION, DMORIENT_PORTRAIT, DMPAPER_A3, 0, 0}, QPageSize::A4,
         QPageLayout::Portrait},
        {"a user size in 0.1 mm", {DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, 0, DMPAPER_USER, 1400, 2410},
         QPageSize::Custom, QPageLayout::Portrait},
    };
    for (const auto& k : cases) {
        // Drops the page of the previous case: the first one leaves landscape, while the A5 case
        // marks no orientation and expects portrait.
        p->SetPrinterIndex(-1);
        p->SetPrinterName(TPrinter::PdfPrinterName);
        p->SetDevMode(k.mode);
        EXPECT_EQ(p->PageLayout().pageSize().id(), k.size) << k.name;
        EXPECT_EQ(p->PageLayout().orientation(), k.orientation) << k.name;
    }
    EXPECT_EQ(p->DevMode().dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(std::make_pair(p->DevMode().dmPaperLength, p->DevMode().dmPaperWidth), std::make_pair(1400, 2410));
    // Choosing the same printer again brings A4 back. If the user page stayed, landscape could not
    // give the A4 sizes swapped.
    p->SetPrinterName(TPrinter::PdfPrinterName);
    p->SetDevMode({DM_ORIENTATION, DMORIENT_LANDSCAPE, 0, 0, 0});
    EXPECT_EQ(QSize(p->PageWidth(), p->PageHeight()), QSize(6481, 4738));
}

TEST(Printers, TestsCanRemoveEveryPrinter) {
    TPrinterReset reset;
    Printer()->SetInstalledForTest({});
    EXPECT_TRUE(Printer()->Printers().isEmpty());
    EXPECT_EQ(Printer()->PrinterIndex(), -1);
    Printer()->ResetInstalled();
    EXPECT_FALSE(Printer()->Printers().isEmpty());
}

TEST(Printers, ThePrintDialogsChooseTheCurrentPrinter) {
    TPrinterReset reset;
    Printer()->SetInstalledForTest({"甲", "乙", TPrinter::PdfPrinterName});
    TDialogAnswers answers;
    answers.Next<TPrintDialog>([](TPrintDialog& d) {
        d.SetPrinterName("乙");
        return true;
    });
    TPrintDialog print(nullptr);
    ASSERT_TRUE(print.Execute());
    EXPECT_EQ(Printer()->PrinterName(), QStringLiteral("乙"));
    answers.Next<TPrinterSetupDialog>([](TPrinterSetupDialog& d) {
        d.SetPrinterName(TPrinter::PdfPrinterName);
        d.SetOrientation(TPrinterOrientation::poLandscape);
        return true;
    });
    TPrinterSetupDialog setup(nullptr);
    ASSERT_TRUE(setup.Execute());
    EXPECT_EQ(Printer()->PrinterName(), TPrinter::PdfPrinterName);
    EXPECT_EQ(Printer()->DevMode().dmOrientation, DMORIENT_LANDSCAPE);
    // A cancelled dialog chooses nothing.
    TPrintDialog cancelled(nullptr);
    cancelled.SetPrinterName("甲");
    // No answer is queued for this dialog, so Execute returns false and the name set on it stays
    // in the dialog.
    EXPECT_FALSE(cancelled.Execute());
    EXPECT_EQ(Printer()->PrinterName(), TPrinter::PdfPrinterName);
}

TEST(SpinEdit, KeepsItsRangeAndReportsChanges) {
    TSpinEdit spin(nullptr);
    spin.SetMinValue(2);
    spin.SetMaxValue(50);
    int changes = 0;
    // Attached after the limits so that setting them is not counted. 70 becomes 50 and 1 becomes
    // 2, with one report for each call.
    spin.OnChange = [&](TObject*) { ++changes; };
    spin.SetValue(70);
    EXPECT_EQ(spin.Value(), 50);
    spin.SetValue(1);
    EXPECT_EQ(spin.Value(), 2);
    EXPECT_EQ(changes, 2);
}
