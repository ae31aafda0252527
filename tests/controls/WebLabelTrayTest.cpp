/*
 * Drives a link label and a tray icon with simulated input and checks which handlers run and what
 * is shown. The label receives Qt mouse events, while the tray is fed its mouse messages by
 * calling TrayMouse directly. The tray's click timer is fired by hand, so the double-click
 * interval passes without a wait.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "FormsUnit.h"
#include "ExtCtrlsUnit.h"
#include "KVTrayIconUnit.h"
#include "MenusUnit.h"
#include "WebLabel.h"

TEST(TWebLabel, ClickOpensTheAddressOrReportsTheFailure) {
    TForm* form = new TForm(nullptr);
    auto* link = new TWebLabel(form);
    link->SetBounds(0, 0, 120, 20);
    EXPECT_EQ(link->FontColor(), clBlue);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    int mouseEvents = 0, clicks = 0;
    QStringList errors;
    link->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++mouseEvents; };
    link->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++mouseEvents; };
    link->OnClick = [&](TObject*) { ++clicks; };
    link->OnErrorLoading = [&](TObject*, const QString& message) { errors << message; };

    // An address nothing can open (the shell's open is tested with the platform layer).
    link->SetURLAdd("");
    // The press alone turns the text red. The release then runs the click: the failed open adds
    // one message, OnClick fires once and the text is blue again, while OnMouseDown and OnMouseUp
    // stay silent.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(link->FontColor(), clRed);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(errors, QStringList{"Unable to load browser"});
    EXPECT_EQ(link->FontColor(), clBlue);
    EXPECT_EQ(mouseEvents, 0);
    EXPECT_EQ(clicks, 1);

    int hovers = 0;
    link->OnHover = [&](TObject*) { ++hovers; };
    QTest::mouseMove(link, QPoint(6, 6));
    EXPECT_EQ(hovers, 0);
    link->SetEnableHover(true);
    link->setMouseTracking(true);
    // sendEvent delivers the hand-made move before it returns, so the counter and colour can be
    // read right after it.
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 7), QPointF(7, 7), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link, &move);
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(link->FontColor(), clTeal);
    form->Free();
}

TEST(KVTrayIcon, ClicksDoubleClicksAndHint) {
    KVTrayIcon tray(nullptr);
    EXPECT_FALSE(tray.IconVisible());
    EXPECT_FALSE(tray.ShownIcon().isNull());
    tray.SetHint(QString(80, QChar('x')));
    EXPECT_EQ(tray.TipText(), QString(63, QChar('x')));

    int clicks = 0, doubles = 0;
    tray.OnClick = [&](TObject*) { ++clicks; };
    tray.OnDblClick = [&](TObject*) { ++doubles; };
    // The double-click interval passing, without waiting for it: the tray's click timer fires if armed.
    auto* clickTimer = dynamic_cast<TTimer*>(tray.Components(0));
    // A failed cast has to stop the test here, because the lambda below dereferences the pointer.
    ASSERT_NE(clickTimer, nullptr);
    EXPECT_EQ(clickTimer->Interval(), QApplication::doubleClickInterval());
    const auto intervalPasses = [clickTimer] {
        if (clickTimer->Enabled())
            clickTimer->Timer();
    };
    tray.TrayMouse(TTrayMouse::LeftButtonDown);
    EXPECT_EQ(clicks, 0);
    intervalPasses();
    EXPECT_EQ(clicks, 1);

    // The first message could become a single click, but the double click that follows cancels it:
    // clicks stays at the 1 counted earlier even after the interval passes.
    tray.TrayMouse(TTrayMouse::LeftButtonDown);
    tray.TrayMouse(TTrayMouse::LeftButtonDblClick);
    EXPECT_EQ(doubles, 1);
    intervalPasses();
    EXPECT_EQ(clicks, 1);

    TPopupMenu menu(nullptr);
    int popups = 0;
    menu.OnPopup = [&](TObject*) { ++popups; };
    tray.TrayMouse(TTrayMouse::RightButtonDown);
    EXPECT_EQ(popups, 0);
    tray.SetPopupMenu(&menu);
    tray.TrayMouse(TTrayMouse::RightButtonDown);
    EXPECT_EQ(popups, 1);
    menu.Menu()->hide();
}

TEST(KVTrayIcon, RemovingTheMenuClearsIt) {
    KVTrayIcon tray(nullptr);
    auto* menu = new TPopupMenu(nullptr);
    tray.SetPopupMenu(menu);
    EXPECT_EQ(tray.PopupMenu(), menu);
    // The tray still holds the pointer at this moment and has to drop it by itself, or the right
    // click below would reach a deleted menu.
    delete menu;
    EXPECT_EQ(tray.PopupMenu(), nullptr);
    tray.TrayMouse(TTrayMouse::RightButtonDown);  // nothing to pop up
}
