/*
 * Runs the common dialogs against scripted answers: Next queues a callback for a dialog type,
 * Execute hands the dialog to it, and the bool it returns becomes Execute's result. A dialog with
 * nothing queued counts as cancelled. The first test needs no dialog and checks how a filter
 * string of description and pattern pairs is split.
 */
#include <gtest/gtest.h>

#include "DialogAnswers.h"
#include "FormsUnit.h"

TEST(CommonDialogs, FiltersBecomeQtNameFilters) {
    // Semicolons between patterns become spaces inside the parentheses, and a description that
    // already carries its pattern ends up with one pair of parentheses, not two.
    EXPECT_EQ(QtNameFilters("Excel 文件|*.xls;*.xlsx|所有文件 (*.*)|*.*"),
              QStringList({"Excel 文件 (*.xls *.xlsx)", "所有文件 (*.*)"}));
    EXPECT_EQ(QtNameFilters(""), QStringList());
    // The index counts pairs from 1, so 2 picks "B|*.b;*.c". An index past the last pair, as in
    // the next check, gives an empty list.
    EXPECT_EQ(FilterPatterns("A|*.a|B|*.b;*.c", 2), QStringList({"*.b", "*.c"}));
    EXPECT_EQ(FilterPatterns("A|*.a", 3), QStringList());
}

TEST(CommonDialogs, TheSaveDialogAddsTheDefaultOrTheFiltersExtension) {
    struct Case {
        const char* typed;
        const char* defaultExt;
        int filterIndex;
        const char* saved;
    };
    const Case cases[] = {
        {"/tmp/客户", "", 1, "/tmp/客户.xlsx"},
        {"/tmp/客户", "xls", 1, "/tmp/客户.xls"},
        {"/tmp/客户", ".txt", 1, "/tmp/客户.txt"},
        {"/tmp/客户.csv", "xls", 1, "/tmp/客户.csv"},
        {"/tmp/客户", "", 2, "/tmp/客户"},  // "*.*" names no extension
        {"/tmp/客户", "", 3, "/tmp/客户"},  // a filter index past the filter
    };
    TDialogAnswers answers;
    auto* owner = new TForm(nullptr);
    auto* save = Add<TSaveDialog>(owner, "SaveDialog1");
    save->SetFilter("Excel 文件|*.xlsx|所有文件|*.*");
    // A typed extension is kept; otherwise the default extension wins over the filter's, with or
    // without its dot. With "xls" and filter 1 the name ends in .xls although the filter says
    // *.xlsx.
    for (const Case& c : cases) {
        save->SetDefaultExt(c.defaultExt);
        answers.Next<TSaveDialog>([&](TSaveDialog& d) {
            d.SetFiles({c.typed});
            d.SetFilterIndex(c.filterIndex);
            return true;
        });
        ASSERT_TRUE(save->Execute());
        EXPECT_EQ(save->FileName(), QString(c.saved)) << c.typed << " " << c.defaultExt;
    }
    // Cancel leaves the name as it was.
    save->SetFileName("/tmp/old.xlsx");
    // Each answer queued in the loop served one Execute, so none is left for this call.
    EXPECT_FALSE(save->Execute());
    EXPECT_EQ(save->FileName(), "/tmp/old.xlsx");
    owner->Free();
}

TEST(CommonDialogs, EveryKindIsAnsweredByThePresenter) {
    TDialogAnswers answers;
    TOpenDialog open(nullptr);
    open.SetOptions(ofAllowMultiSelect | ofFileMustExist);
    answers.Next<TOpenDialog>([](TOpenDialog& d) {
        d.SetFiles({"/a/1.xls", "/a/2.xls"});
        return true;
    });
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), "/a/1.xls");
    EXPECT_EQ(open.Files().size(), 2);

    TColorDialog colour(nullptr);
    answers.Next<TColorDialog>([](TColorDialog& d) {
        d.SetColor(clAqua);
        return true;
    });
    ASSERT_TRUE(colour.Execute());
    EXPECT_EQ(colour.Color(), clAqua);

    TPrintDialog print(nullptr);
    print.SetMaxPage(9);
    answers.Next<TPrintDialog>([](TPrintDialog& d) {
        // Settings made before Execute must already be on the dialog when its answer runs.
        EXPECT_EQ(d.MaxPage(), 9);
        d.SetPrintRange(TPrintRange::prPageNums);
        d.SetFromPage(2);
        d.SetToPage(3);
        return true;
    });
    ASSERT_TRUE(print.Execute());
    EXPECT_EQ(print.PrintRange(), TPrintRange::prPageNums);

    TFontDialog font(nullptr);
    TPrinterSetupDialog setup(nullptr);
    // Unanswered dialogs return false but still appear in Shown, which keeps the order of the
    // Execute calls.
    EXPECT_FALSE(font.Execute());
    EXPECT_FALSE(setup.Execute());
    EXPECT_EQ(answers.Shown, (std::vector<TCommonDialog*>{&open, &colour, &print, &font, &setup}));
}
