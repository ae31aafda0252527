#include "MessagesUnit.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace {
QHash<QString, UINT>& Registered() {
    static QHash<QString, UINT> names;
    return names;
}
QHash<UINT, bool>& MessageNumbers() {
    static QHash<UINT, bool> numbers;
    return numbers;
}
QHash<HWND, QPointer<QObject>>& Windows() {
    static QHash<HWND, QPointer<QObject>> windows;
    return windows;
}
QHash<const QObject*, HWND>& Handles() {
    static QHash<const QObject*, HWND> handles;
    return handles;
}
}  // namespace

UINT RegisterWindowMessage(const QString& Name) {
    if (Name.isEmpty()) return 0;
    const QString key = Name.toUpper();
    auto it = Registered().constFind(key);
    if (it != Registered().constEnd()) return *it;
    const UINT number = static_cast<UINT>(QEvent::registerEventType());
    Registered().insert(key, number);
    MessageNumbers().insert(number, true);
    return number;
}

HWND WindowHandle(QObject* Window) {
    if (!Window) return 0;
    auto it = Handles().constFind(Window);
    if (it != Handles().constEnd()) return *it;
    static HWND next = 0x100;
    const HWND handle = next++;
    Handles().insert(Window, handle);
    Windows().insert(handle, Window);
    QObject::connect(Window, &QObject::destroyed, [handle](QObject* gone) {
        Handles().remove(gone);
        Windows().remove(handle);
    });
    return handle;
}

QObject* FindWindowByHandle(HWND Handle) {
    auto it = Windows().constFind(Handle);
    return it == Windows().constEnd() ? nullptr : it->data();
}

bool PostMessage(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
    QObject* window = FindWindowByHandle(Handle);
    if (!window || Msg == 0) return false;
    TMessage message;
    message.Msg = Msg;
    message.WParam = WParam;
    message.LParam = LParam;
    QCoreApplication::postEvent(window, new TWindowMessageEvent(message));
    return true;
}

const TMessage* WindowMessageOf(const QEvent* Event) {
    if (!Event || !MessageNumbers().contains(static_cast<UINT>(Event->type()))) return nullptr;
    auto* carried = dynamic_cast<const TWindowMessageEvent*>(Event);
    return carried ? &carried->Message : nullptr;
}
