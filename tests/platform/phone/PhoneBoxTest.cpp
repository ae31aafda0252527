/*
 * Rings a simulated phone line and checks what reaches the callbacks of the QNV_ and ubox_
 * interfaces, and sends a number through the local socket as well. Incoming numbers are delivered
 * by the event loop, so tests call WaitFor() before they look at them. The line outlives a test,
 * so TearDown() closes both interfaces and attaches the boxes again.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <gtest/gtest.h>
#include <thread>

#include "PhoneBoxUnit.h"

namespace {

// Processes events until done() or the deadline, which fails the test.
void WaitFor(const std::function<bool()>& done, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is asked once more, so one fulfilled in the last round counts even if the
    // deadline has passed.
    ASSERT_TRUE(done()) << "timed out";
}

class PhoneBox : public ::testing::Test {
protected:
    void TearDown() override {
        QNV_CloseDevice(255, 0);
        ubox_close();
        // Undoes the detaching in MissingBoxesAreReported, which would otherwise leave later tests
        // without a box.
        for (int kind = 0; kind <= 2; ++kind)
            SimulatedPhoneLine().SetAttached(kind, true);
    }
};

TEST_F(PhoneBox, QnvBoxReportsRingAndNumberQueuedOnTheGuiThread) {
    std::vector<TQnvEvent> events;
    ASSERT_TRUE(QNV_OpenDevice(1, [&](const TQnvEvent& e) { events.push_back(e); }));
    SimulatedPhoneLine().Ring(QStringLiteral("13800138000"));
    EXPECT_TRUE(events.empty()) << "delivered only after the current event";
    WaitFor([&] { return events.size() == 2; });
    EXPECT_EQ(events[0].EventType, QNV_EVENT_RING);
    EXPECT_EQ(events[1].EventType, QNV_EVENT_CALLERID);
    EXPECT_EQ(events[1].DeviceKind, 1);
    EXPECT_EQ(events[1].Text, QStringLiteral("13800138000"));

    QNV_CloseDevice(255, 0);
    EXPECT_FALSE(QNV_DeviceOpen(1));
    SimulatedPhoneLine().Ring(QStringLiteral("1"));
    // Gives a wrongly queued event the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(events.size(), 2u) << "a closed box hears nothing";
}

TEST_F(PhoneBox, MissingBoxesAreReported) {
    SimulatedPhoneLine().SetAttached(0, false);
    SimulatedPhoneLine().SetAttached(2, false);
    EXPECT_FALSE(QNV_OpenDevice(0, [](const TQnvEvent&) {}));
    EXPECT_FALSE(QNV_OpenDevice(7, [](const TQnvEvent&) {}));
    int handle = 0;
    // Opening returns 0 even without a box. The missing found event is the only sign, and with
    // handle still 0 the product query gives -2.
    EXPECT_EQ(ubox_open([&](int h, int type, int, const QString&) { if (type == UBOX_EVENT_DEVICE_FOUND) handle = h; }, 0), 0);
    EXPECT_EQ(ubox_get_product_ID(handle), -2);
}

TEST_F(PhoneBox, UsbBoxIsFoundBeforeOpenReturnsAndReportsNumbers) {
    int handle = 0;
    QStringList numbers;
    ASSERT_EQ(ubox_open(
                  [&](int h, int type, int, const QString& text) {
                      if (type == UBOX_EVENT_DEVICE_FOUND)
                          handle = h;
                      if (type == UBOX_EVENT_CALLERID)
                          numbers << text;
                  },
                  0),
              0);
    // No events have been processed yet, so the handle can only have been set inside ubox_open().
    ASSERT_NE(handle, 0);
    EXPECT_NE(ubox_get_product_ID(handle), -2);
    SimulatedPhoneLine().Ring(QStringLiteral("025-1234"));
    WaitFor([&] { return numbers.size() == 1; });
    EXPECT_EQ(numbers[0], QStringLiteral("025-1234"));
}

TEST_F(PhoneBox, NumbersArriveThroughTheLocalSocket) {
    QStringList numbers;
    ASSERT_TRUE(QNV_OpenDevice(0, [&](const TQnvEvent& e) {
        if (e.EventType == QNV_EVENT_CALLERID)
            numbers << e.Text;
    }));
    // The sender blocks on the socket, so it runs beside the event loop that serves it.
    bool sent = false;
    // The blanks around the number must be gone when it arrives.
    std::thread sender([&] { sent = SendCallerNumber(QStringLiteral(" 66668888 ")); });
    WaitFor([&] { return numbers.size() == 1; });
    // Joining comes before sent is read, as the other thread writes it.
    sender.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(numbers[0], QStringLiteral("66668888"));

    QNV_CloseDevice(0, 0);
    EXPECT_FALSE(SendCallerNumber(QStringLiteral("1"), 200)) << "nobody listens once every box is closed";
}

}  // namespace
