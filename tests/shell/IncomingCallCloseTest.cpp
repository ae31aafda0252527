/*
 * Checks that F12, the close button and the form's own close all behave alike on the incoming-call
 * window. A ring passes through the simulated phone line and one timer tick before the window is
 * looked at. Each way of closing is then run once against an idle window and once against a window
 * whose call is being edited.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "MainWindowFixture.h"
#include "SharedState.h"
#include "ShowClientPhoneFormUnit.h"

namespace {

// A way a user closes the incoming-call window.
struct TCloseWay {
    const char* Name;
    std::function<void(TShowClientPhoneForm*)> Close;
};

void PrintTo(const TCloseWay& Way, std::ostream* Out) { *Out << Way.Name; }

const TCloseWay CloseWays[] = {
    {"F12", [](TShowClientPhoneForm* w) { QTest::keyClick(w, Qt::Key_F12); }},
    {"CloseButton", [](TShowClientPhoneForm* w) { QTest::mouseClick(w->button_close, Qt::LeftButton); }},
    {"TitleBar", [](TShowClientPhoneForm* w) { w->close(); }},
};

// The incoming-call window as the main window pops it: caller ID started with the program on a
// kind-0 box, each ring logged by the next tick of the call timer.
class IncomingCallCloseTest : public MainWindowTest, public ::testing::WithParamInterface<TCloseWay> {
protected:
    // Both settings must be written before the main form is created, because the assertion expects
    // caller ID to be open straight afterwards. Clearing Boxes last drops anything shown during
    // startup.
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSettingString("KVStartPhoneCOM", "1");
        WriteSettingString("KVPhoneCOM", "");
        Main = CreateForm<TMainForm>(nullptr);
        ASSERT_TRUE(Main->CallerIdOpen());
        Boxes.Clear();
    }
    // Posted events are delivered before the tick, so a number that arrives through the event
    // queue is there to be logged. The result is null when no window was made.
    TShowClientPhoneForm* Ring(const QString& number) {
        SimulatedPhoneLine().Ring(number);
        QCoreApplication::sendPostedEvents();
        Main->TimerTimer(Main);
        return dynamic_cast<TShowClientPhoneForm*>(Main->IncomingCallForm.data());
    }
};

TEST_P(IncomingCallCloseTest, ClosingHidesTheWindowAndTheNextRingShowsItWithOnlyTheNewCall) {
    TShowClientPhoneForm* window = Ring(QStringLiteral("13800001111"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Visible());
    ASSERT_TRUE(window->button_close->Enabled());

    GetParam().Close(window);
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(Boxes.Shown.empty());

    // The same pointer comes back, so closing only hid the window.
    EXPECT_EQ(Ring(QStringLiteral("13900002222")), window);
    EXPECT_TRUE(window->Visible());
    ASSERT_EQ(window->Query->RecordCount(), 1);
    EXPECT_EQ(window->Query->FieldByName("PHONE_NUMBER")->AsString(), QStringLiteral("13900002222"));
    EXPECT_EQ(window->LabelNumber->Caption(), QStringLiteral("13900002222"));
}

TEST_P(IncomingCallCloseTest, WhileACallIsEditedTheWindowStays) {
    TShowClientPhoneForm* window = Ring(QStringLiteral("13800001111"));
    ASSERT_TRUE(window);
    window->Query->EditRecord();
    ASSERT_EQ(window->Query->State(), dsEdit);
    GetParam().Close(window);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Query->State(), dsEdit);
    // the close query names what is missing; the buttons are off while editing
    for (const QString& text : Boxes.Texts())
        EXPECT_EQ(text, QStringLiteral("必须先保存或取消新增的数据或修改后的数据"));
    // Ending the edit is the only change before the second close, so the edit alone kept the
    // window open.
    window->Query->CancelRecord();
    GetParam().Close(window);
    EXPECT_FALSE(window->Visible());
}

INSTANTIATE_TEST_SUITE_P(Ways, IncomingCallCloseTest, ::testing::ValuesIn(CloseWays),
                         [](const ::testing::TestParamInfo<TCloseWay>& info) { return info.param.Name; });

}  // namespace
