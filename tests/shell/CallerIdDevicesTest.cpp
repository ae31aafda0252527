/*
 * Drives the main window against simulated phone boxes and checks what reaches the library, the
 * number queue, the message boxes, the status panel and the tray picture. Some tests hand an event
 * straight to WMQnvEvent or UsbBoxEvent; others ring the simulated line and let the posted events
 * carry the number in. A number then waits in IncomingNumbers() until TimerTimer moves it to the
 * call window. PhoneDeviceKind decides how an event is handled, so a test sets it, or starts a
 * kind through the settings window, before sending one.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "CallerIdHostUnit.h"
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

class CallerIdDevicesTest : public ShellDatabaseTest {
protected:
    // Both settings are written before the window is created, because creating it reads them and
    // may open a box. Calls and message boxes made during the creation are then dropped, so a test
    // sees only its own.
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        RegisterAllWindows();
        WriteSettingString("KVStartPhoneCOM", "0");
        WriteSettingString("KVPhoneCOM", "");
        Main = CreateForm<TMainForm>(nullptr);
        SimulatedPhoneLine().TakeCalls();
        Boxes.Clear();
    }
    // The devices are closed separately from the window, and channel counts and answers go back to
    // one and zero for the next test. Attachment is not restored here: a test that detaches a box
    // has to attach it again itself.
    void TearDown() override {
        delete Main;
        QNV_CloseDevice(255, 0);
        ubox_close();
        SimulatedPhoneLine().SetChannels(0, 1);
        SimulatedPhoneLine().SetChannels(1, 1);
        SimulatedPhoneLine().GeneralAnswer = 0;
        SimulatedPhoneLine().DevCtrlAnswer = 0;
        WriteSettingString("KVStartPhoneCOM", "0");
        WriteSettingString("KVPhoneCOM", "");
        ShellDatabaseTest::TearDown();
    }
    // 系统管理 → 客户来电显示设置: choose Kind, optionally press 启动来电显示, then leave by 关闭 or
    // by the title bar.
    void RunSettings(int Kind, bool Start, bool CloseButton = true) {
        // The handler has to be registered before the menu click, since the click opens the modal
        // window. It must always end by leaving the window, by one way or the other, or the click
        // would not return.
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
    // QIcon has no equality operator, so icons are compared as 16 by 16 images.
    QImage Picture(const QIcon& icon) const { return icon.pixmap(16, 16).toImage(); }
    bool TrayShows(int index) const {
        return Picture(Main->KVTrayIcon1->Icon()) == Picture(Main->ImageList->GetIcon(index));
    }
    TMainForm* Main = nullptr;
};

// One box event under a running kind: the library calls made and the number queued.
struct TQnvCase {
    // An empty kind handles a caller number as kind 0 does: it is queued without a library call.
    const char* Kind;
    int EventType;
    int Answer;  // of QNV_General and QNV_GetDevCtrl
    // Only whether it is empty counts: "x" makes the loop send the padded number, "" sends no
    // text.
    const char* Text;
    // Compared with the recorded calls in order, so a swapped pair fails as well.
    QStringList Calls;
    QStringList Queued;
};

TEST_F(CallerIdDevicesTest, BoxEventsAreHandledByTheRunningKind) {
    // A leading space and eight trailing NUL characters surround the number. The queue must hold
    // the bare 13800001111, so both kinds of padding have to be stripped.
    const QString padded = QStringLiteral(" 13800001111") + QString(8, QChar(0));
    // Under kind 1 this call comes first for every event in the table, before the event's own
    // calls.
    const QString k1 = "QNV_Event(2,1,0,0,0)";
    // The answer decides the second call. Event 1 asks QNV_General and goes on to QNV_SetDevCtrl
    // on answer 0 but stops on 1; event 6 asks QNV_GetDevCtrl and goes on only on 1. Kind 2
    // ignores these events, even one that carries a number.
    const TQnvCase cases[] = {
        {"0", 1, 0, "", {"QNV_General(2,5,0,0)", "QNV_SetDevCtrl(2,2,0)"}, {}},
        {"0", 1, 1, "", {"QNV_General(2,5,0,0)"}, {}},
        {"0", 4, 0, "x", {}, {"13800001111"}},
        {"0", 6, 1, "", {"QNV_GetDevCtrl(2,30)", "QNV_SetDevCtrl(2,2,0)"}, {}},
        {"0", 6, 0, "", {"QNV_GetDevCtrl(2,30)"}, {}},
        {"0", 26, 0, "", {}, {}},
        {"0", 3, 0, "", {}, {}},
        {"", 4, 0, "x", {}, {"13800001111"}},
        {"1", 26, 0, "", {k1, "QNV_Speech(2,2,0,0)"}, {}},
        {"1", 4, 0, "x", {k1}, {"13800001111"}},
        {"1", 1, 0, "", {k1, "QNV_General(2,5,0,0)", "QNV_SetDevCtrl(2,2,0)"}, {}},
        {"2", 4, 0, "x", {}, {}},
        {"2", 1, 0, "", {}, {}},
    };
    for (const TQnvCase& c : cases) {
        PhoneDeviceKind = QString::fromLatin1(c.Kind);
        SimulatedPhoneLine().GeneralAnswer = c.Answer;
        SimulatedPhoneLine().DevCtrlAnswer = c.Answer;
        TQnvEvent event;
        event.Channel = 2;
        event.EventType = c.EventType;
        event.Text = *c.Text ? padded : QString();
        Main->WMQnvEvent(event);
        // Copied before FormDestroy clears the queue; without that clearing a number of one case
        // would show up in the next.
        const QStringList queued = Main->IncomingNumbers();
        Main->FormDestroy(Main);  // empties the queue
        EXPECT_EQ(SimulatedPhoneLine().TakeCalls(), c.Calls) << c.Kind << " " << c.EventType;
        EXPECT_EQ(queued, c.Queued) << c.Kind << " " << c.EventType;
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(CallerIdDevicesTest, BlankNumbersQueueNothingAndErrorsShowTheirText) {
    PhoneDeviceKind = "0";
    // A value is put in first so that the check below proves the blank number replaced it, not
    // that it was empty all along.
    Main->LastCallerNumber = "old";
    TQnvEvent blank;
    blank.EventType = QNV_EVENT_CALLERID;
    // Spaces, NUL characters and a tab together must count as no number.
    blank.Text = QStringLiteral("  ") + QString(10, QChar(0)) + QStringLiteral("\t");
    Main->WMQnvEvent(blank);
    EXPECT_TRUE(Main->LastCallerNumber.isEmpty());
    EXPECT_TRUE(Main->IncomingNumbers().isEmpty());

    // Codes 1 to 4 have texts of their own; 5 and -1 stand for values outside that range on either
    // side and share one text.
    const std::pair<int, const char*> errors[] = {{1, "写入数据错误"}, {2, "数据帧ID丢失,可能是CPU太忙"},
                                                  {3, "设备已经被拔掉"}, {4, "序列号冲突"},
                                                  {5, "未知错误"},     {-1, "未知错误"}};
    for (const auto& [code, text] : errors) {
        Boxes.Clear();
        TQnvEvent error;
        error.EventType = QNV_EVENT_ERROR;
        error.Value = code;
        Main->WMQnvEvent(error);
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QString::fromUtf8(text)}) << code;
    }
    Boxes.Clear();
    // Code 0 means no error and must stay silent.
    ShowBoxError(0);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(CallerIdDevicesTest, UsbBoxEventsShowTheirMessagesAndKeepTheState) {
    const QString fault = QStringLiteral("设备故障：故障代码：退出软件，重插拨硬件，再启动软件");
    // Types 3 and 24 share the fault text, and type 7 has no text, so no box may appear for it.
    // Type 22 names the pressed key from the low byte of the value: 0x135 gives 0x35, the
    // character 5.
    const std::pair<int, QString> events[] = {
        {1, QStringLiteral(" HT80001录音盒设备找到")}, {2, QStringLiteral("设备已拔出")}, {3, fault},
        {10, QStringLiteral(" HT80001录音盒复位")},    {22, QStringLiteral("用户按了5键")}, {24, fault},
        {25, QStringLiteral("放音结束")},              {26, QStringLiteral("放音文件错误")},
        {27, QStringLiteral("检测到忙音")},            {28, QStringLiteral("拨号完成")},
        {29, QStringLiteral(" HT80001录音盒线路反极")}, {7, QString()}};
    // Opened beforehand so that the check after the loop shows that no event, not even the one for
    // a pulled-out device, closes caller ID.
    Main->SetCallerIdOpen(true);
    for (const auto& [type, text] : events) {
        Boxes.Clear();
        Main->UsbBoxEvent(9, type, 0x135, QString());
        EXPECT_EQ(Boxes.Texts(), text.isEmpty() ? std::vector<QString>{} : std::vector<QString>{text}) << type;
    }
    EXPECT_EQ(PhoneBoxHandle, 9);
    EXPECT_TRUE(Main->CallerIdOpen());
    // The blanks and the line end around 555 must not reach the queue.
    Main->UsbBoxEvent(9, UBOX_EVENT_CALLERID, 0, QStringLiteral(" 555 \r\n"));
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"555"});
}

TEST_F(CallerIdDevicesTest, OpeningSetsUpEveryChannelAndKindOneNeedsOne) {
    struct TCase {
        int Kind, Channels;
        bool Opened;
        const char* Message;
    };
    // Without channels the two kinds differ: kind 0 still reports success and opens, while kind 1
    // shows a total of 0 and returns false.
    const TCase cases[] = {{0, 2, true, "润普语音盒初始化设备成功"},
                           {0, 0, true, "润普语音盒初始化设备成功"},
                           {1, 2, true, "初始化设备成功,总共通道：2"},
                           {1, 0, false, "初始化设备成功,总共通道：0"}};
    for (const TCase& c : cases) {
        SimulatedPhoneLine().SetChannels(c.Kind, c.Channels);
        Boxes.Clear();
        SimulatedPhoneLine().TakeCalls();
        EXPECT_EQ(Main->OpenQnvKind(c.Kind), c.Opened) << c.Kind << " " << c.Channels;
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QString::fromUtf8(c.Message)});
        // Each channel is set up completely before the next. Two channels give SetDevCtrl and
        // Event for 0, then the same pair for 1; no channels give an empty list.
        QStringList expected;
        for (int ch = 0; ch < c.Channels; ++ch)
            expected << QStringLiteral("QNV_SetDevCtrl(%1,12,0)").arg(ch) << QStringLiteral("QNV_Event(%1,30,1,0,0)").arg(ch);
        EXPECT_EQ(SimulatedPhoneLine().TakeCalls(), expected);
    }
    // A detached box fails earlier, with the message about the plug and the driver instead of a
    // channel count.
    SimulatedPhoneLine().SetAttached(1, false);
    Boxes.Clear();
    EXPECT_FALSE(Main->OpenQnvKind(1));
    SimulatedPhoneLine().SetAttached(1, true);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral(
                                 "打开设备失败,请检查设备是否已经插入并安装了驱动,并且没有其它程序已经打开设备")});
}

TEST_F(CallerIdDevicesTest, AutoStartOpensTheStoredKindWithPanelAndTray) {
    struct TCase {
        const char* Kind;
        bool Attached;
        bool Open;
    };
    // Kind 3 does not exist, so it stays closed although the box counts as attached.
    const TCase cases[] = {{"0", true, true}, {"1", true, true}, {"1", false, false},
                           {"2", true, true},  {"2", false, false}, {"3", true, false}};
    for (const TCase& c : cases) {
        // The stored kind is opened while the window is being created, so each case needs a new
        // window. The devices are closed in between to keep a box opened by the previous case from
        // influencing this one.
        delete Main;
        QNV_CloseDevice(255, 0);
        ubox_close();
        const int kind = QString::fromLatin1(c.Kind).toInt();
        SimulatedPhoneLine().SetAttached(kind, c.Attached);
        WriteSettingString("KVStartPhoneCOM", "1");
        WriteSettingString("KVPhoneCOM", c.Kind);
        Main = CreateForm<TMainForm>(nullptr);
        SimulatedPhoneLine().SetAttached(kind, true);
        EXPECT_EQ(Main->CallerIdOpen(), c.Open) << c.Kind << " " << c.Attached;
        EXPECT_EQ(Main->KVStatusBar->Panels(2)->Text(), c.Open ? CallerIdOpenText : CallerIdClosedText);
        // At start only kinds 0 and 1 switch the tray to picture 7. Kind 2 opens caller ID and
        // fills the panel, yet picture 8 stays.
        EXPECT_TRUE(TrayShows(c.Open && kind < 2 ? 7 : 8)) << c.Kind << " " << c.Attached << ": the USB box leaves the tray";
    }
}

TEST_F(CallerIdDevicesTest, TheSettingsWindowStartsEachKindAndCloseStoresBoth) {
    for (int kind = 0; kind < 3; ++kind) {
        // Stored as 2 each time, so FormShow must preselect item 2 and the later value of
        // PhoneDeviceKind can only come from the start button.
        PhoneDeviceKind = "2";
        Main->SetCallerIdOpen(false);
        TSetPhoneForm form(nullptr);
        form.FormShow(&form);
        EXPECT_EQ(form.RadioGroup1->ItemIndex(), 2);
        form.RadioGroup1->SetItemIndex(kind);
        form.Button_ok->Click();
        EXPECT_TRUE(Main->CallerIdOpen()) << kind;
        EXPECT_EQ(PhoneDeviceKind, QString::number(kind));  // the started kind runs at once
    }
    // a number of a box of kind 0 started while kind 2 was stored is queued
    PhoneDeviceKind = "2";
    TSetPhoneForm form(nullptr);
    form.FormShow(&form);
    form.RadioGroup1->SetItemIndex(0);
    form.Button_ok->Click();
    ubox_close();
    SimulatedPhoneLine().Ring("777");
    // The ring reaches the window as a posted event; until those are delivered the queue is still
    // empty.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"777"});

    // Starting a missing box also ends the state left by the box of kind 0 that was running:
    // caller ID is closed afterwards.
    SimulatedPhoneLine().SetAttached(2, false);
    form.RadioGroup1->SetItemIndex(2);
    Boxes.Clear();
    form.Button_ok->Click();
    SimulatedPhoneLine().SetAttached(2, true);
    EXPECT_FALSE(Main->CallerIdOpen());
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("没有找到USB录音盒，请插上录音盒连接线"));

    // Here the start button is not pressed. Closing alone stores the chosen kind and the check
    // box, even though the window's result is mrCancel.
    form.RadioGroup1->SetItemIndex(1);
    form.CheckBox1->SetChecked(true);
    form.Button_Close->Click();
    QString kind, start;
    ReadSettingString("KVPhoneCOM", kind);
    ReadSettingString("KVStartPhoneCOM", start);
    EXPECT_EQ(kind, "1");
    EXPECT_EQ(start, "1");
    EXPECT_EQ(form.ModalResult(), mrCancel);
}

TEST_F(CallerIdDevicesTest, EscInTheSettingsWindowStartsCallerId) {
    PhoneDeviceKind = "0";
    OnNextModal<TSetPhoneForm>([](TSetPhoneForm* form) {
        // Escape acts as the start button in this window, so the handler still has to leave by the
        // close button.
        QTest::keyClick(form, Qt::Key_Escape);
        form->Button_Close->Click();
    });
    Main->MenuItem("N71")->Click();
    EXPECT_TRUE(Main->CallerIdOpen());
}

TEST_F(CallerIdDevicesTest, TheTrayFollowsTheCallerIdStateAfterTheSettingsWindow) {
    // If both pictures were equal, TrayShows would hold for either index and the checks below
    // would prove nothing.
    ASSERT_NE(Picture(Main->ImageList->GetIcon(7)), Picture(Main->ImageList->GetIcon(8)));
    ASSERT_TRUE(TrayShows(8));
    struct TCase {
        int Kind;
        bool Attached, Start, CloseButton, Open;
    };
    // The cases share one window, so their order matters: the fourth starts nothing and stays open
    // only because the third left a box running. Unlike at program start, kind 2 does switch the
    // tray here.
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
        SimulatedPhoneLine().SetAttached(c.Kind, true);
        EXPECT_EQ(Main->CallerIdOpen(), c.Open) << c.Kind << " " << c.Attached;
        EXPECT_TRUE(TrayShows(c.Open ? 7 : 8)) << c.Kind << " " << c.Attached;
    }
}

TEST_F(CallerIdDevicesTest, ARingWithAClientsNumberPopsTheCallWindowWithTheCallLoggedAndTheClientFilledIn) {
    Exec("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, CLIENT_REGION_NAME) VALUES ('G00101', '东区')");
    // The client has two numbers in one field, and the ring below must find him by the second.
    Exec("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_ID, CLIENT_NAME, CLIENT_RELATION_NAME, CLIENT_PHONE, "
         "CLIENT_PHONE_NEW, CLIENT_ADD, CLIENT_REGION_ID) VALUES ('C1', 'C1', '甲店', '王', '0532-1 13800001111', "
         "' 0532-1 13800001111 ', '青山路1号', 'G00101')");
    RunSettings(1, true);
    ASSERT_TRUE(Main->CallerIdOpen());
    EXPECT_EQ(PhoneDeviceKind, "1");

    SimulatedPhoneLine().Ring(QStringLiteral("13800001111"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Main->IncomingNumbers(), QStringList{"13800001111"});
    // The timer's handler is called by hand, which spares the test the wait and fixes the moment
    // the queue is taken over.
    Main->TimerTimer(Main);

    auto* window = dynamic_cast<TShowClientPhoneForm*>(Main->IncomingCallForm.data());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(Main->IncomingNumbers().isEmpty());
    ASSERT_EQ(window->Query->RecordCount(), 1);
    EXPECT_EQ(window->Query->FieldByName("CLIENT_NAME")->AsString(), QStringLiteral("甲店"));
    EXPECT_EQ(window->Query->FieldByName("CLIENT_REGION_NAME")->AsString(), QStringLiteral("东区"));
    EXPECT_EQ(window->LabelNumber->Caption(), "13800001111");
    // In SQL a single NULL makes the whole concatenation NULL, so this one comparison also proves
    // that no column was left unfilled.
    EXPECT_EQ(Value("SELECT PHONE_NUMBER || '/' || STATUS || '/' || CLIENT_NAME || '/' || CLIENT_ADD || '/' || "
                    "CLIENT_REGION_ID FROM KV_CLIENT_PHONE_TABLE"),
              QStringLiteral("13800001111/未处理/甲店/青山路1号/G00101"));

    // a stranger's call joins the open window without a client
    SimulatedPhoneLine().Ring(QStringLiteral("999"));
    QCoreApplication::sendPostedEvents();
    Main->TimerTimer(Main);
    // The same pointer means the second call was added to the open window instead of opening
    // another.
    EXPECT_EQ(Main->IncomingCallForm.data(), window);
    EXPECT_EQ(window->Query->RecordCount(), 2);
    EXPECT_EQ(Value("SELECT CLIENT_NAME FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_NUMBER = '999'"), QString());
}

}  // namespace
