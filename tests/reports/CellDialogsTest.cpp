/*
 * Checks the small dialogs of the report cell editor without a report behind them: captions,
 * starting values, input filtering and what the buttons change. Forms are created without an owner
 * and held by a unique_ptr, so each test starts from a fresh dialog. Controls are reached either
 * by component name, which also proves that the name exists, or through the form's members. Common
 * dialogs are answered in advance through TDialogAnswers, because a modal window would stop the
 * run.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "BorderFormUnit.h"
#include "ColorFormUnit.h"
#include "DialogAnswers.h"
#include "DiagonalFormUnit.h"
#include "KitbaseFormUnit.h"
#include "NewTableFormUnit.h"
#include "REPmessUnit.h"
#include "VSplitFormUnit.h"

namespace {
// A page set-up dialog of the runtime stands in for every descendant.
class TPageDialog : public TKitbaseForm {
public:
    // The construction tag has to be passed on to the base; CreateDialog supplies it, as the last
    // test shows.
    TPageDialog(TDialogConstruction tag, TComponent* AOwner) : TKitbaseForm(tag, AOwner) { SetCaption("页面"); }
};

// Gives null both for an unknown name and for a component of another type, so one check covers the
// two.
template <class T>
T* Component(TComponent* owner, const char* name) {
    return dynamic_cast<T*>(owner->FindComponent(QString::fromLatin1(name)));
}
}  // namespace

TEST(CellDialogs, CaptionsNamesAndDefaults) {
    std::unique_ptr<TfrmNewTable> table(CreateForm<TfrmNewTable>(nullptr));
    EXPECT_EQ(table->windowTitle(), QStringLiteral("请输入表格的行列的数目"));
    EXPECT_EQ(table->objectName(), QStringLiteral("frmNewTable"));
    EXPECT_EQ(Component<TEdit>(table.get(), "Edit1")->Text(), QStringLiteral("10"));
    EXPECT_EQ(Component<TEdit>(table.get(), "Edit2")->Text(), QStringLiteral("6"));

    std::unique_ptr<TBorderForm> border(CreateForm<TBorderForm>(nullptr));
    EXPECT_EQ(border->windowTitle(), QStringLiteral("边框线"));
    for (const char* name : {"LeftLine", "TopLine", "RightLine", "BottomLine"})
        EXPECT_TRUE(Component<TCheckBox>(border.get(), name)->Checked()) << name;
    for (const char* name : {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4"}) {
        const TSpinEdit* spin = Component<TSpinEdit>(border.get(), name);
        ASSERT_NE(spin, nullptr) << name;
        // Minimum, maximum and value are compared as one vector, so a failure prints all three.
        EXPECT_EQ(std::vector<int>({spin->MinValue(), spin->MaxValue(), spin->Value()}), std::vector<int>({1, 2, 1}));
    }

    std::unique_ptr<TVSplitForm> split(CreateForm<TVSplitForm>(nullptr));
    EXPECT_EQ(split->windowTitle(), QStringLiteral("横向拆分单元格"));
    const TSpinEdit* count = Component<TSpinEdit>(split.get(), "VSplitCount");
    EXPECT_EQ(std::vector<int>({count->MinValue(), count->MaxValue(), count->Value()}), std::vector<int>({2, 50, 2}));

    std::unique_ptr<TREPmessform> progress(CreateForm<TREPmessform>(nullptr));
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("提示"));
    EXPECT_NE(Component<TLabel>(progress.get(), "Label1"), nullptr);
    // The progress window must offer no close button.
    EXPECT_FALSE(progress->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(CellDialogs, TheNewTableBoxesTakeDigitsOnly) {
    std::unique_ptr<TfrmNewTable> form(CreateForm<TfrmNewTable>(nullptr));
    for (TEdit* edit : {form->Edit1, form->Edit2}) {
        // The boxes open with 10 and 6, so they are emptied before typing.
        edit->Clear();
        // The letters and the minus sign are dropped, leaving 123. Backspace must still get
        // through the digit filter and makes it 12.
        QTest::keyClicks(edit, "a1-2b3");
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->Text(), QStringLiteral("12"));
    }
}

TEST(CellDialogs, TheBorderButtonsCheckAndUncheckButKeepTheWidths) {
    std::unique_ptr<TBorderForm> form(CreateForm<TBorderForm>(nullptr));
    // 2 differs from the starting value 1, so a button that reset the widths would be noticed.
    form->SpinEdit3->SetValue(2);
    form->SpeedButton2->Click();
    for (TCheckBox* box : {form->LeftLine, form->TopLine, form->RightLine, form->BottomLine})
        EXPECT_FALSE(box->Checked());
    EXPECT_EQ(form->SpinEdit3->Value(), 2);
    form->SpeedButton1->Click();
    for (TCheckBox* box : {form->LeftLine, form->TopLine, form->RightLine, form->BottomLine})
        EXPECT_TRUE(box->Checked());
}

TEST(CellDialogs, TheDiagonalDialogOpensUnchecked) {
    std::unique_ptr<TDiagonalForm> form(CreateForm<TDiagonalForm>(nullptr));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("斜线设置"));
    EXPECT_EQ(form->DiagonalBits(), 0);
    form->LeftDiagonal3->SetChecked(true);
    form->RightDiagonal1->SetChecked(true);
    // The boxes are packed into one integer as bits: these two give 4 | 256 = 260, and no checked
    // box gives 0.
    EXPECT_EQ(form->DiagonalBits(), 4 | 256);
}

TEST(CellDialogs, TheColourDialogChangesTheSampleOnlyWhenAColourIsChosen) {
    std::unique_ptr<TColorForm> form(CreateForm<TColorForm>(nullptr));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("颜色设置"));
    TDialogAnswers answers;
    // No answer is queued yet, so the colour dialog counts as cancelled and both colours must
    // stay.
    form->SpeedButton1->Click();  // cancelled
    EXPECT_EQ(form->Panel1->FontColor(), clWindowText);
    EXPECT_EQ(form->Panel1->Color(), clWhite);
    answers.Next<TColorDialog>([](TColorDialog& d) {
        d.SetColor(clRed);
        return true;
    });
    form->SpeedButton2->Click();
    EXPECT_EQ(form->Panel1->Color(), clRed);
    EXPECT_EQ(form->Panel1->FontColor(), clWindowText);
    // The cancelled dialog is recorded too, so the count is two.
    EXPECT_EQ(answers.Shown.size(), 2u);
}

TEST(CellDialogs, ThePlainConstructionOfAPageDialogIsRefused) {
    // Create must throw before a dialog exists; reaching FAIL means that it returned.
    try {
        TPageDialog::Create(nullptr);
        FAIL() << "created";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("不允许调用该方法"));
    }
    TPageDialog* dialog = TKitbaseForm::CreateDialog<TPageDialog>(nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("页面"));
    // Created without an owner and held by a plain pointer, so it is released by hand.
    dialog->Free();
}
