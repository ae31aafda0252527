#include <gtest/gtest.h>

#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "KVThreadUnit.h"

namespace {
// A user's click on Target, queued as the window system queues it.
void PostClick(QWidget* Target) {
    const QPointF at = QRectF(Target->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(Target, new QMouseEvent(type, at, Target->mapToGlobal(at), Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                             : Qt::NoButton,
                                                            Qt::NoModifier));
}

// A window with one button that counts its clicks.
struct TClickTarget {
    explicit TClickTarget(bool Modal) {
        if (Modal)
            Window.setWindowModality(Qt::ApplicationModal);
        QObject::connect(Button, &QPushButton::clicked, [this] { ++Clicks; });
        Window.show();
    }
    QDialog Window;
    QPushButton* Button = new QPushButton(QStringLiteral("确定"), &Window);
    int Clicks = 0;
};

int OpenProgressWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TThreadForm*>(w) && w->isVisible())
            ++n;
    return n;
}
}  // namespace

TEST(TKVThread, BarsRememberedUntilStart) {
    TKVThread thread;
    thread.Caption = "正在备份数据.....";
    thread.SetMax1(500);
    thread.SetPosition1(7);
    thread.SetProgressBar1(true);
    thread.SetProgressBar2(true);
    EXPECT_FALSE(thread.ProgressBar2());  // no window yet
    EXPECT_FALSE(thread.Stopped());
    thread.Finish();                      // allowed without Start

    thread.Start();
    ASSERT_TRUE(thread.Active());
    TThreadForm* form = thread.Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), "正在备份数据.....");
    EXPECT_EQ(form->ProgressBar1->Max(), 500);
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    EXPECT_TRUE(thread.ProgressBar1());
    EXPECT_TRUE(thread.ProgressBar2());
    EXPECT_FALSE(thread.ProgressBar3());
    thread.SetProgressBar2(false);
    EXPECT_FALSE(form->ProgressBar2->Visible());
    thread.SetPosition1(42);
    EXPECT_EQ(form->ProgressBar1->Position(), 42);
    thread.SetMax2(10);
    EXPECT_EQ(form->ProgressBar2->Max(), 10);
    EXPECT_EQ(ScreenCursor(), TCursor::crSQLWait);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(form->Animate1->Active());
    EXPECT_EQ(form->Animate1->CommonAVI(), TCommonAVI::aviCopyFile);

    thread.Start();  // already active: still one window
    EXPECT_EQ(thread.Form(), form);
    EXPECT_EQ(OpenProgressWindows(), 1);

    thread.Finish();
    EXPECT_FALSE(thread.Active());
    EXPECT_EQ(thread.Form(), nullptr);
    EXPECT_EQ(OpenProgressWindows(), 0);
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(TKVThread, StopButtonIsSeenByStopped) {
    TKVThread thread;
    thread.Kind = crDelete;
    thread.ShowStopButton = true;
    thread.Start();
    TThreadForm* form = thread.Form();
    EXPECT_EQ(form->Animate1->CommonAVI(), TCommonAVI::aviDeleteFile);
    EXPECT_TRUE(form->rect().contains(form->Button1->geometry()));
    EXPECT_FALSE(thread.Stopped());
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_TRUE(thread.Stopped());
    EXPECT_TRUE(thread.Stopped());
    thread.Finish();
    EXPECT_FALSE(thread.Stopped());

    thread.ShowStopButton = false;
    thread.Start();
    form = thread.Form();
    EXPECT_FALSE(thread.Stopped());
    EXPECT_EQ(form->height() + TThreadForm::CaptionBarHeight, 158);
    EXPECT_FALSE(form->rect().intersects(form->Button1->geometry()));
    thread.Finish();
}

TEST(TKVThread, AnimationRunsWhileMessagesAreLetThrough) {
    TKVThread thread;
    thread.Kind = crFind;
    thread.Start();
    TAnimate* animate = thread.Form()->Animate1;
    EXPECT_EQ(animate->CommonAVI(), TCommonAVI::aviFindFolder);
    const int before = animate->CurrentFrame();
    QTest::qWait(300);
    thread.Stopped();
    EXPECT_NE(animate->CurrentFrame(), before);
    thread.Finish();
}

// From Start to Finish a click reaches only the progress window and a modal box opened during the
// run: one on another window, or on a modal window open before, is dropped, also when it was queued
// and is read only at the end of the run.
TEST(TKVThread, DuringARunOnlyTheProgressWindowAndABoxOpenedInItTakeClicks) {
    TClickTarget before(true);
    TKVThread thread;
    thread.ShowStopButton = true;
    thread.Start();
    TClickTarget other(false);
    for (TClickTarget* target : {&before, &other}) {
        QTest::mouseClick(target->Button, Qt::LeftButton);
        PostClick(target->Button);
    }
    EXPECT_FALSE(thread.Stopped());
    {
        TClickTarget box(true);
        PostClick(box.Button);
        EXPECT_FALSE(thread.Stopped());
        EXPECT_EQ(box.Clicks, 1) << "a box opened during the run is answered";
    }
    PostClick(thread.Form()->Button1);
    EXPECT_TRUE(thread.Stopped());
    PostClick(other.Button);
    thread.Finish();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(before.Clicks + other.Clicks, 0);
    QTest::mouseClick(other.Button, Qt::LeftButton);
    EXPECT_EQ(other.Clicks, 1) << "after the run clicks reach every window again";
}
