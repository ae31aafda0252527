#pragma once
// Helpers of the class-library tests: showing a form as the active window, typing into the widget
// that has the focus, and recording what reaches the application's exception handler. Nothing here
// waits for the platform: forms are active as the stand-in tracks them.

#include <QApplication>
#include <QTest>

#include "ApplicationUnit.h"
#include "FormsUnit.h"

inline bool ShowActive(TForm* form) {
    form->Show();
    return form->Active();
}

// The focused widget of the active form.
inline QWidget* Focused() {
    if (TForm* form = TForm::ActiveForm())
        return form->focusWidget() ? form->focusWidget() : form;
    return QApplication::focusWidget();
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
}

// A left click at the centre of control, delivered to whatever widget of its window stands at that
// point, as a user's click is (a control laid over it takes the click); returns that widget.
inline QWidget* ClickAtCentreOf(QWidget* control) {
    QWidget* window = control->window();
    const QPoint centre = control->mapTo(window, control->rect().center());
    QWidget* target = window->childAt(centre);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, centre));
    return target;
}

// Types text into the focused widget, one key per character (non-ASCII characters as text keys).
inline void Type(const QString& text) {
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(Focused(), ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, Focused(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, Focused(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

// Installs itself as Application->OnException for its lifetime and records each report.
struct TExceptionRecorder {
    TExceptionRecorder() {
        previous = Application->OnException;
        Application->OnException = [this](TObject* sender, const Exception& e) {
            senders.push_back(sender);
            messages << e.Message();
            classes << e.ClassName();
        };
    }
    ~TExceptionRecorder() { Application->OnException = previous; }
    TExceptionEvent previous;
    std::vector<TObject*> senders;
    QStringList messages;
    QStringList classes;
};
