/*
 * Covers window messages from name to delivery. A name is registered as a number, a QObject gets a
 * handle, and PostMessage queues an event that WindowMessageOf turns back into a message inside
 * the receiver's event().
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <memory>
#include <vector>

#include "MessagesUnit.h"

namespace {
class Receiver : public QObject {
public:
    bool event(QEvent* e) override {
        // The message is copied because Qt deletes a posted event once it has been delivered.
        // Other events give null and go on to QObject.
        if (const TMessage* m = WindowMessageOf(e)) {
            Received.push_back(*m);
            return true;
        }
        return QObject::event(e);
    }
    std::vector<TMessage> Received;
};
}  // namespace

TEST(WindowMessages, NamesGiveOneNumberEachWhateverTheCase) {
    const UINT show = RegisterWindowMessage("TKVShowFormMessage");
    EXPECT_NE(show, 0u);
    EXPECT_EQ(RegisterWindowMessage("tkvshowformmessage"), show);
    EXPECT_NE(RegisterWindowMessage("TKVHideFormMessage"), show);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST(WindowMessages, PostedMessagesArriveAfterTheCurrentEventAtTheirWindow) {
    Receiver a, b;
    const HWND ha = WindowHandle(&a);
    EXPECT_EQ(WindowHandle(&a), ha);
    EXPECT_NE(WindowHandle(&b), ha);
    EXPECT_NE(ha, 0);
    EXPECT_NE(ha, -1);
    const UINT msg = RegisterWindowMessage("TKVCloseFormMessage");
    ASSERT_TRUE(PostMessage(ha, msg, 0, 1234));
    // Nothing may arrive inside PostMessage itself; sendPostedEvents stands in for the event loop.
    EXPECT_TRUE(a.Received.empty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(a.Received.size(), 1u);
    EXPECT_EQ(a.Received[0].Msg, msg);
    EXPECT_EQ(a.Received[0].LParam, 1234);
    EXPECT_TRUE(b.Received.empty());
    // Number 0 is what an empty name registers as, and it cannot be posted.
    EXPECT_FALSE(PostMessage(ha, 0, 0, 0));
}

TEST(WindowMessages, AGoneWindowTakesItsHandleWithIt) {
    auto gone = std::make_unique<Receiver>();
    const HWND h = WindowHandle(gone.get());
    EXPECT_EQ(FindWindowByHandle(h), gone.get());
    // Destroying the object is enough to retire the handle; the test makes no call to release it.
    gone.reset();
    EXPECT_EQ(FindWindowByHandle(h), nullptr);
    EXPECT_FALSE(PostMessage(h, RegisterWindowMessage("TKVShowFormMessage"), 0, 0));
    QEvent plain(QEvent::User);
    EXPECT_EQ(WindowMessageOf(&plain), nullptr);
}
