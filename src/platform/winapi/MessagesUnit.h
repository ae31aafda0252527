#pragma once
// Registered window messages: each name gets one message number, which is also the type of the
// custom event that carries the message. Windows are named by stable integer handles; a message
// posted to a handle arrives, after the current event, as a TWindowMessageEvent at that window.

#include <QEvent>
#include <QObject>
#include <QString>
#include <cstdint>

using HWND = int;
using UINT = unsigned;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A window message as a window procedure sees it.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr WPARAM SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_RESTORE = 0xF120;

// The message number of a name (case-insensitive): the same number for the same name in the whole
// process; 0 for an empty name.
UINT RegisterWindowMessage(const QString& Name);

// The handle of a window: given on the first request, kept while the window lives, never 0 or -1.
HWND WindowHandle(QObject* Window);
// The window of a handle, or nullptr once it is gone.
QObject* FindWindowByHandle(HWND Handle);

// Queues the message for the window of Handle; False when no window has that handle or Msg is 0.
bool PostMessage(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam);

// The event that carries a posted message; its type is the message number.
class TWindowMessageEvent : public QEvent {
public:
    explicit TWindowMessageEvent(const TMessage& message)
        : QEvent(static_cast<QEvent::Type>(message.Msg)), Message(message) {}
    TMessage Message;
};

// The message an event carries, or nullptr when it is no posted window message.
const TMessage* WindowMessageOf(const QEvent* Event);
