/*
 * Drives the cost price window as its callers do, through the popup service and not by its class.
 * RunPopup hands in a price and an editable flag, lets a step act on the modal window, and returns
 * the result with the text left in the popup. The cases cover the ways out: OK and Esc accept, the
 * close box cancels.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "CostPriceFormUnit.h"
#include "ModalDriver.h"
#include "ProductsWindowsUnit.h"
#include "SharedState.h"
#include "VclTestSupport.h"

namespace {

// Opens the popup through the registry on Text and runs step on the shown window.
struct TPopupRun {
    // Stays false, with an empty Text, when the popup could not be created.
    bool Ok = false;
    QString Text;
};
TPopupRun RunPopup(const QString& text, bool editable, std::function<void(TCostPriceForm*)> step) {
    RegisterProductsWindows();
    std::unique_ptr<ICostPricePopup> popup = CreatePickService<ICostPricePopup>(nullptr);
    // An ASSERT cannot be used in a function that returns a value, hence the check and the early
    // return after it.
    EXPECT_TRUE(popup);
    if (!popup)
        return {};
    popup->SetCostPriceText(text);
    popup->SetCostPriceEditable(editable);
    // Must be set before Execute, which does not return until the window has closed.
    OnNextModal<TCostPriceForm>(step);
    TPopupRun run;
    run.Ok = popup->Execute();
    run.Text = popup->CostPriceText();
    return run;
}

}  // namespace

TEST(CostPriceForm, ItsLayoutAndNames) {
    auto* form = CreateForm<TCostPriceForm>(nullptr);
    EXPECT_EQ(form->objectName(), "CostPriceForm");
    EXPECT_EQ(form->windowTitle(), "产品成本价格输入、编辑、显示窗口");
    EXPECT_EQ(form->ClientWidth(), 345);
    EXPECT_EQ(form->ClientHeight(), 173);
    EXPECT_EQ(form->KVEdit1->MaxLength(), 12);
    // Esc triggers the button marked Cancel, which here is OK. That is why Esc accepts the price.
    EXPECT_TRUE(form->Button_ok->Cancel());
    EXPECT_FALSE(form->Button_Close->Visible());
    EXPECT_FALSE(form->Button_Close->Enabled());
    form->Free();
}

TEST(CostPriceForm, EditableTakesTheTypedPriceOnOkAndOnEsc) {
    for (const bool byEsc : {false, true}) {
        const TPopupRun run = RunPopup("12.5", true, [byEsc](TCostPriceForm* f) {
            EXPECT_EQ(f->KVEdit1->Text(), "12.5");
            EXPECT_FALSE(f->KVEdit1->ReadOnly());
            EXPECT_EQ(f->KVEdit1->ColorOnFocus(), DefaultFocusColor);
            // Focus depends on the platform the test runs on, so either colour is right as long as
            // it agrees with hasFocus.
            EXPECT_EQ(f->KVEdit1->Color(), f->KVEdit1->hasFocus() ? DefaultFocusColor : DefaultEditColor);
            f->KVEdit1->SetText("13");
            if (byEsc)
                QTest::keyClick(f, Qt::Key_Escape);
            else
                QTest::mouseClick(f->Button_ok, Qt::LeftButton);
        });
        EXPECT_TRUE(run.Ok) << byEsc;
        EXPECT_EQ(run.Text, "13") << byEsc;
    }
}

TEST(CostPriceForm, AnEmptiedPriceIsGivenBackEmpty) {
    const TPopupRun run = RunPopup("8", true, [](TCostPriceForm* f) {
        f->KVEdit1->SetText("");
        QTest::mouseClick(f->Button_ok, Qt::LeftButton);
    });
    EXPECT_TRUE(run.Ok);
    EXPECT_EQ(run.Text, "");
}

TEST(CostPriceForm, ReadOnlyShowsThePriceInTheBrowseColour) {
    const TPopupRun run = RunPopup("7.25", false, [](TCostPriceForm* f) {
        EXPECT_TRUE(f->KVEdit1->ReadOnly());
        EXPECT_EQ(f->KVEdit1->Color(), DefaultBrowseColor);
        EXPECT_EQ(f->KVEdit1->ColorOnFocus(), DefaultBrowseColor);
        // Leaving a read-only window still reports success, with the price as it was handed in.
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(run.Ok);
    EXPECT_EQ(run.Text, "7.25");
}

TEST(CostPriceForm, TheCloseBoxCancelsAndKeepsTheOldPrice) {
    const TPopupRun run = RunPopup("5", true, [](TCostPriceForm* f) {
        f->KVEdit1->SetText("99");
        // Skips the OK button, so the typed 99 is dropped and the popup still holds 5.
        f->close();
    });
    EXPECT_FALSE(run.Ok);
    EXPECT_EQ(run.Text, "5");
}
