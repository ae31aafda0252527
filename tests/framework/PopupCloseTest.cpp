/*
 * Puts two popup forms through each mix of closing way and modal or modeless display, and checks
 * that the form hides, raises no message box and can be shown again. A kind supplies a factory and
 * a way supplies a closing action, so the nested loops work on a plain TForm and its close button.
 * Each of the eight passes makes its own form and frees it at the end.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "FrameworkFixture.h"
#include "KVAppPopBillFormUnit.h"
#include "KVAppPopFormUnit.h"
#include "ModalDriver.h"

namespace {

// A pick-and-edit popup or a bill popup, with its close button.
struct TPopup {
    TForm* Form;
    TBitBtn* CloseButton;
};

struct TPopupKind {
    const char* Name;
    std::function<TPopup()> Make;
};

struct TCloseWay {
    const char* Name;
    std::function<void(const TPopup&)> Close;
};

class PopupClose : public FrameworkTest {};

TEST_F(PopupClose, ThePopupBasesCloseShownModallyOrNot) {
    const TPopupKind kinds[] = {
        {"pick-and-edit",
         [] {
             auto* form = CreateForm<TKVAppPopForm>(nullptr);
             return TPopup{form, form->button_close};
         }},
        {"bill",
         [] {
             auto* form = CreateForm<TKVAppPopBillForm>(nullptr);
             return TPopup{form, form->button_close};
         }},
    };
    const TCloseWay ways[] = {
        {"F12", [](const TPopup& p) { QTest::keyClick(p.Form, Qt::Key_F12); }},
        {"关闭[F12]", [](const TPopup& p) { QTest::mouseClick(p.CloseButton, Qt::LeftButton); }},
    };
    for (const TPopupKind& kind : kinds)
        for (const TCloseWay& way : ways)
            for (const bool modal : {false, true}) {
                SCOPED_TRACE(std::string(kind.Name) + " / " + way.Name + (modal ? " / modal" : " / modeless"));
                const TPopup popup = kind.Make();
                if (modal) {
                    // The closing action is registered first, because ShowModal returns only once
                    // the form has closed.
                    OnNextModal<TForm>([&](TForm*) { way.Close(popup); });
                    EXPECT_EQ(popup.Form->ShowModal(), mrCancel);
                } else {
                    popup.Form->Show();
                    // Without a visible form here, the hidden check below would pass though
                    // nothing had been closed.
                    ASSERT_TRUE(popup.Form->Visible());
                    way.Close(popup);
                }
                EXPECT_FALSE(popup.Form->Visible());
                EXPECT_TRUE(Boxes.Shown.empty());
                // a hidden popup shows again
                popup.Form->Show();
                EXPECT_TRUE(popup.Form->Visible());
                // Closing only hides the popup, so the pass has to free it.
                popup.Form->Free();
            }
}

}  // namespace
