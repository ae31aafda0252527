#pragma once
// The application object and the one guard through which every handler runs.
// Guarded() runs a handler: the silent abort (EAbort) ends it without a word; any other exception,
// std::exception included, goes to Application->HandleException, which passes it to the installed
// OnException handler (the system's global exception handler) or shows its message. Every Qt event
// and signal that reaches a handler of this layer passes through Guarded; TVclApplication's notify
// catches the same as a last net, so no exception unwinds through Qt.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

#include "ClassesUnit.h"
#include "SysUtilsUnit.h"

// The sender of an event: every component of the system is a TComponent.
using TObject = TComponent;
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;

// A handler bound to a member function: Button_ok->OnClick = MakeHandler(this, &TLogonForm::Button_okClick).
template <class C, class R, class... Args>
std::function<R(Args...)> MakeHandler(C* object, R (C::*method)(Args...)) {
    return [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
}

class QWidget;
class TForm;

class TApplication : public TComponent {
public:
    TApplication() = default;

    // Passes the exception being handled (call inside a catch block) to OnException, or shows it;
    // EAbort is ignored. Never throws.
    void HandleException(TObject* Sender) noexcept;
    void HandleException(TObject* Sender, std::exception_ptr error) noexcept;
    // Shows the message of E in a message box with the application's title.
    void ShowException(const Exception& E);

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }
    TForm* MainForm() const { return FMainForm; }
    void SetMainForm(TForm* form) { FMainForm = form; }
    // The active top-level window of the program, or nullptr.
    QWidget* ActiveWindow() const;
    void ProcessMessages();
    void Terminate();

    TExceptionEvent OnException;

private:
    void Report(TObject* Sender, const Exception& E) noexcept;

    QString FTitle;
    TForm* FMainForm = nullptr;
};

extern TApplication* Application;

// Runs handler; True when it ended without an exception. The exception is handled as described above.
template <class F>
bool Guarded(TObject* Sender, F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
        return true;
    } catch (...) {
        Application->HandleException(Sender);
        return false;
    }
}

// The interface in Chinese where Qt draws it: the zh_CN locale (calendar names, number formats), Qt's
// own translations (standard buttons, file and print dialogs) where installed, and a CJK font of 12
// pixels, the height the window layouts are made for, as the application font. Returns the font's
// family ('' when no CJK font is installed).
QString InstallChineseInterface();

// The program's QApplication: notify hands any exception that escapes an event to the application's
// handler instead of letting it unwind through Qt. It installs the Chinese interface.
class TVclApplication : public QApplication {
public:
    TVclApplication(int& argc, char** argv) : QApplication(argc, argv) { InstallChineseInterface(); }
    bool notify(QObject* receiver, QEvent* event) override;
};
