/*
 * Follows caller ID along the user's own way, from the menu command through the settings window to
 * the tray picture and the call window. Both tests start a box with RunSettings and read the
 * outcome from the main window. A ring then passes through the posted events into
 * IncomingNumbers(), and TimerTimer turns it into a logged row shown in the call window. The steps
 * build on each other, so a ring must be delivered before the timer's handler is called.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "KVTrayIconUnit.h"
#include "MainFormUnit.h"
#include "ModalDriver.h"
#include "PhoneBoxUnit.h"
#include "ProgramUnit.h"
#include "RegistrySettingsUnit.h"
#include "SetPhoneFormUnit.h"
#include "ShellDatabaseFixture.h"
#include "SharedState.h"
#include "ShowClientPhoneFormUnit.h"

namespace {

// The main window with caller ID closed, the real windows registered and a box of every kind attached.
class CallerIdRoadTest : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        RegisterAllWindows();
        // With automatic start off, creating the window opens no box, which gives the tests their
        // closed starting state.
        WriteSettingString("KVStartPhoneCOM", "0");
        WriteSettingString("KVPhoneCOM", "");
        // A fixed date, set before the window exists, keeps the run independent of the day.
        CurrentDateText = QStringLiteral("2024-05-06");
        Main = CreateForm<TMainForm>(nullptr);
        Boxes.Clear();
    }
    void TearDown() override {
        delete Main;
        QNV_CloseDevice(255, 0);
        ubox_close();
        // Attaches all three kinds again, also after a test that ended while a box was detached.
        for (int kind = 0; kind < 3; ++kind)
            SimulatedPhoneLine().SetAttached(kind, true);
        WriteSettingString("KVStartPhoneCOM", "0");
        WriteSettingString("KVPhoneCOM", "");
        ShellDatabaseTest::TearDown();
    }
    // 系统管理 → 客户来电显示设置: choose Kind, optionally press 启动来电显示, then leave by 关闭 or
    // by the title bar.
    void RunSettings(int Kind, bool Start, bool CloseButton = true) {
        // Registered before the click that opens the window. The choice is made before the start
        // button is pressed, because the button starts the kind selected at that moment.
        OnNextModal<TSetPhoneForm>([=](TSetPhoneForm* form) {
            form->RadioGroup1->SetItemIndex(Kind);
            if (Start)
                form->Button_ok->Click();
            if (CloseButton)
                form->Button_Close->Click();
            else
                form->Close();
        });
        Main->MenuItem("N71")->Click();
    }
    QImage Picture(const QIcon& icon) const { return icon.pixmap(16, 16).toImage(); }
    // Compares rendered pixels, so it tells two indexes apart only if their pictures differ; the
    // tray test asserts that first.
    bool TrayShows(int index) const {
        return Picture(Main->KVTrayIcon1->Icon()) == Picture(Main->ImageList->GetIcon(index));
    }
    TMainForm* Main = nullptr;
};

TEST_F(CallerIdRoadTest, TheTrayFollowsTheCallerIdStateAfterTheSettingsWindow) {
    ASSERT_NE(Picture(Main->ImageList->GetIcon(7)), Picture(Main->ImageList->GetIcon(8)));
    ASSERT_TRUE(TrayShows(8));
    struct TCase {
        int Kind;
        bool Attached, Start, CloseButton, Open;
    };
    // Each case begins in the state the previous one left. A failed start closes a running box's
    // state, as in the second and fifth; leaving without a start changes nothing, as in the
    // fourth.
    const TCase cases[] = {
        {0, true, true, true, true},     // started
        {1, false, true, true, false},   // the box is missing
        {2, true, true, false, true},    // started, left by the title bar
        {1, true, false, true, true},    // not started: the running box stays
        {2, false, true, false, false},  // no USB box
    };
    for (const TCase& c : cases) {
        SimulatedPhoneLine().SetAttached(c.Kind, c.Attached);
        RunSettings(c.Kind, c.Start, c.CloseButton);
        // Attached again only after the settings window is gone, so the start attempt met the
        // missing box.
        SimulatedPhoneLine().SetAttached(c.Kind, true);
        EXPECT_EQ(Main->CallerIdOpen(), c.Open) << c.Kind << " " << c.Attached;
        EXPECT_TRUE(TrayShows(c.Open ? 7 : 8)) << c.Kind << " " << c.Attached;
    }
}

TEST_F(CallerIdRoadTest, ARingWithAClientsNumberPopsTheCallWindowWithTheCallLoggedAndTheClientFilledIn) {
    Exec("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, CLIENT_REGION_NAME) VALUES ('G00101', '东区')");
    Exec("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_ID, CLIENT_NAME, CLIENT_RELATION_NAME, CLIENT_PHONE, "
         "CLIENT_PHONE_NEW, CLIENT_ADD, CLIENT_REGION_ID) VALUES ('C1', 'C1', '甲店', '王', '0532-1 13800001111', "
         "' 0532-1 13800001111 ', '青山路1号', 'G00101')");
    RunSettings(1, true);
    ASSERT_TRUE(Main->CallerIdOpen());
    EXPECT_EQ(PhoneDeviceKind, "1");

    SimulatedPhoneLine().Ring(QStringLiteral("13800001111"));
    // Delivers the ring's posted event; the queue check that follows depends on it.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"13800001111"});
    Main->TimerTimer(Main);

    // The cast gives null both for no window and for a window of another type, so the next
    // assertion covers both.
    auto* window = dynamic_cast<TShowClientPhoneForm*>(Main->IncomingCallForm.data());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Visible());
    // Showing the call must also take its number off the queue, or the next timer run would handle
    // it again.
    EXPECT_TRUE(Main->IncomingNumbers().isEmpty());
    ASSERT_EQ(window->Query->RecordCount(), 1);
    EXPECT_EQ(window->Query->FieldByName("CLIENT_NAME")->AsString(), QStringLiteral("甲店"));
    EXPECT_EQ(window->Query->FieldByName("CLIENT_REGION_NAME")->AsString(), QStringLiteral("东区"));
    EXPECT_EQ(window->LabelNumber->Caption(), "13800001111");
    EXPECT_EQ(Value("SELECT PHONE_NUMBER || '/' || STATUS || '/' || CLIENT_NAME || '/' || CLIENT_ADD || '/' || "
                    "CLIENT_REGION_ID FROM KV_CLIENT_PHONE_TABLE"),
              QStringLiteral("13800001111/未处理/甲店/青山路1号/G00101"));

    // a stranger's call joins the open window without a client
    SimulatedPhoneLine().Ring(QStringLiteral("999"));
    QCoreApplication::sendPostedEvents();
    Main->TimerTimer(Main);
    EXPECT_EQ(Main->IncomingCallForm.data(), window);
    EXPECT_EQ(window->Query->RecordCount(), 2);
    // The stranger's call is logged too, but with no client name.
    EXPECT_EQ(Value("SELECT CLIENT_NAME FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_NUMBER = '999'"), QString());
}

}  // namespace
