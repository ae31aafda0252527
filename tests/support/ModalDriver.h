#pragma once
// Drives modal windows in tests: the action runs once the next modal form of type T has entered its
// loop. A modal window still open when the deadline passes fails the test and is closed, so a test
// that forgets to answer a dialog fails instead of hanging.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "FormsUnit.h"
#include "StdCtrlsUnit.h"

constexpr int ModalDeadlineMs = 10000;

template <class T = TForm>
void OnNextModal(std::function<void(T*)> action, int deadlineMs = ModalDeadlineMs) {
    auto previous = std::make_shared<TForm::TModalHook>();
    *previous = TForm::SetModalHook([action, previous, deadlineMs](TForm* form) {
        auto* target = dynamic_cast<T*>(form);
        if (!target) {
            if (*previous)
                (*previous)(form);
            return;
        }
        const std::function<void(T*)> run = action;  // the hook that holds it goes now
        TForm::SetModalHook(*previous);
        QPointer<TForm> guard = form;
        QTimer::singleShot(deadlineMs, form, [guard] {
            if (!guard || !guard->Modal())
                return;
            ADD_FAILURE() << "the modal window " << guard->Name().toStdString() << " was still open at the deadline";
            guard->SetModalResult(mrAbort);
        });
        run(target);
    });
}

// Answers every modal form of type T with action while it lives; other forms go to the hook that was
// installed before it. Install it before any OnNextModal it should outlive.
template <class T>
class TEveryModal {
public:
    explicit TEveryModal(std::function<void(T*)> action) {
        FPrevious = TForm::SetModalHook([this, action](TForm* form) {
            if (auto* target = dynamic_cast<T*>(form)) {
                ++Count;
                action(target);
            } else if (FPrevious) {
                FPrevious(form);
            }
        });
    }
    ~TEveryModal() { TForm::SetModalHook(FPrevious); }
    TEveryModal(const TEveryModal&) = delete;
    TEveryModal& operator=(const TEveryModal&) = delete;

    int Count = 0;

private:
    TForm::TModalHook FPrevious;
};

// True when the modal form was asked to close (its loop ends once the running hook returns); else
// Cancel and then Close are clicked, so that a test whose way out failed still ends.
inline bool AskedToClose(TForm* form, TButton* Cancel, TButton* Close) {
    if (form->ModalResult() != mrNone)
        return true;
    Cancel->Click();
    Close->Click();
    return false;
}
