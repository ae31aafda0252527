/*
 * Drives the options window and the report choice dialog through their widgets, then checks what
 * was stored and which globals changed. Options are stored as 是 or 否 under a key, and for some
 * keys the meaning is inverted, so a ticked box stores 否. ShowModal blocks its caller, so the
 * steps to take inside the window are handed to OnNextModal beforehand. Other tests use Show and
 * click in plain sequence.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "ModalDriver.h"
#include "SelectReportFormUnit.h"
#include "SetAutoIDFormUnit.h"
#include "ShellDatabaseFixture.h"
#include "SysOptionsUnit.h"

namespace {

class OptionsTest : public ShellDatabaseTest {
protected:
    // The text starts empty, so a key for which nothing is filled in compares equal to neither 是
    // nor 否.
    QString Stored(const QString& key) {
        QString value;
        GetSysIDText(key, value);
        return value;
    }
};

TEST_F(OptionsTest, ShowingLoadsTheStoredOptionsAndEscapeStoresThemUnchanged) {
    // The first two keys are inverted: a stored 是 must show as an unticked box. AutoEmployeeNumber
    // is direct, so its 是 shows as ticked.
    SaveSysIDValue(SysIDKey::NonFinancialFormat, "是");
    SaveSysIDValue(SysIDKey::NoAutoBackup, "是");
    SaveSysIDValue(SysIDKey::AutoEmployeeNumber, "是");
    SaveSysIDValue(SysIDKey::BillNumberPeriod, "2");
    BillNumberPeriod = 0;  // the cache of the delivery window, not loaded
    TSetAutoIDForm* form = CreateForm<TSetAutoIDForm>(nullptr);
    OnNextModal<TSetAutoIDForm>([](TSetAutoIDForm* f) {
        EXPECT_FALSE(f->OptionBox(SysIDKey::NonFinancialFormat)->Checked());
        EXPECT_FALSE(f->OptionBox(SysIDKey::NoAutoBackup)->Checked());
        EXPECT_TRUE(f->OptionBox(SysIDKey::AutoEmployeeNumber)->Checked());
        EXPECT_FALSE(f->OptionBox(SysIDKey::AutoClientNumber)->Checked());
        EXPECT_EQ(f->RadioGroup1->ItemIndex(), 2);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    // Escape ends the window with mrOk, because leaving it saves rather than cancels.
    EXPECT_EQ(form->ShowModal(), mrOk);
    form->Free();
    EXPECT_EQ(Stored(SysIDKey::NonFinancialFormat), QStringLiteral("是"));
    EXPECT_EQ(Stored(SysIDKey::NoAutoBackup), QStringLiteral("是"));
    EXPECT_EQ(Stored(SysIDKey::AutoEmployeeNumber), QStringLiteral("是"));
    // Saving writes unticked boxes too: this key was not stored by the test, yet it holds 否
    // afterwards.
    EXPECT_EQ(Stored(SysIDKey::AutoClientNumber), QStringLiteral("否"));
    EXPECT_EQ(Stored(SysIDKey::BillNumberPeriod), QStringLiteral("2"));
    // Leaving the window also refreshes the cached globals: the period goes from 0 to 2, and 是 for
    // the non-financial format turns FinancialFormat off.
    EXPECT_EQ(BillNumberPeriod, 2);
    EXPECT_FALSE(FinancialFormat);
}

TEST_F(OptionsTest, EveryWayOutStoresTheOptionsShown) {
    const struct {
        const char* Way;
        std::function<void(TSetAutoIDForm*)> Leave;
    } ways[] = {
        {"Escape", [](TSetAutoIDForm* f) { QTest::keyClick(f, Qt::Key_Escape); }},
        {"the button", [](TSetAutoIDForm* f) { f->Button_ok->Click(); }},
        {"the window manager's close", [](TSetAutoIDForm* f) { f->close(); }},
    };
    bool tick = true;
    // The values alternate so that a way out that stores nothing is caught by the previous pass's
    // leftovers: Escape must store 是 and 2, the button 否 and 1, the close 是 and 2 again.
    for (const auto& way : ways) {
        TSetAutoIDForm* form = CreateForm<TSetAutoIDForm>(nullptr);
        OnNextModal<TSetAutoIDForm>([&](TSetAutoIDForm* f) {
            f->OptionBox(SysIDKey::AutoEmployeeNumber)->SetChecked(tick);
            f->RadioGroup1->SetItemIndex(tick ? 2 : 1);
            way.Leave(f);
        });
        form->ShowModal();
        form->Free();
        EXPECT_EQ(Stored(SysIDKey::AutoEmployeeNumber), tick ? QStringLiteral("是") : QStringLiteral("否")) << way.Way;
        EXPECT_EQ(Stored(SysIDKey::BillNumberPeriod), tick ? QStringLiteral("2") : QStringLiteral("1")) << way.Way;
        tick = !tick;
    }
}

TEST_F(OptionsTest, TickedBoxesStoreTheirKeysAndSetTheCachedGlobals) {
    TSetAutoIDForm* form = CreateForm<TSetAutoIDForm>(nullptr);
    form->KeepDefaults = true;
    form->Show();
    for (TCheckBox* box : form->CheckBoxes)
        box->SetChecked(true);
    form->RadioGroup1->SetItemIndex(1);
    form->Button_ok->Click();
    form->Free();
    // The expected text comes from the option table itself, so a new option is covered without
    // touching this loop.
    for (const TAutoIDOption& option : AutoIDOptions())
        EXPECT_EQ(Stored(option.Key), option.StoresNoWhenTicked ? QStringLiteral("否") : QStringLiteral("是"))
            << option.Name;
    EXPECT_EQ(Stored(SysIDKey::BillNumberPeriod), QStringLiteral("1"));
    EXPECT_TRUE(FinancialFormat);
    EXPECT_TRUE(CheckPaidAmount);
    EXPECT_TRUE(PrintBillOnCheckout);
    EXPECT_TRUE(FilterBillProducts);
    // Ticking this option selects ascending order, hence false where the globals above are true.
    EXPECT_FALSE(DateSortDescending);
    // The save order has one entry more than the option table; an option added to one but not the
    // other fails here.
    EXPECT_EQ(AutoIDSaveOrder().size(), AutoIDOptions().size() + 1);
}

TEST_F(OptionsTest, TheChoiceDialogRefusesToCloseWithoutAnOption) {
    TSelectReportForm* form = CreateForm<TSelectReportForm>(nullptr);
    form->Show();
    // Qt refuses to untick the checked button of an auto-exclusive group, so exclusivity is lifted
    // for the moment and restored before the second button is ticked.
    form->RadioButton1->setAutoExclusive(false);  // the one ticked button cleared by the caller
    form->RadioButton1->SetChecked(false);
    form->RadioButton1->setAutoExclusive(true);
    form->Button_ok->Click();
    // mrNone means the dialog was not ended, so the same form can be corrected and confirmed
    // below.
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("必须选择一个选项")});
    form->RadioButton2->SetChecked(true);
    form->Button_ok->Click();
    EXPECT_EQ(form->ModalResult(), mrOk);
    form->Free();
}

}  // namespace
