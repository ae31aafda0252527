#pragma once
// A standard-dialog presenter for tests: each Execute is answered by the next function of a queue
// (Cancel when it is empty), which may fill the dialog as a user would. Installs itself for its
// lifetime and records the dialogs shown.

#include <deque>
#include <functional>
#include <vector>

#include "DialogsUnit.h"

class TDialogAnswers : public ICommonDialogPresenter {
public:
    TDialogAnswers() { FPrevious = SetCommonDialogPresenter(this); }
    ~TDialogAnswers() override { SetCommonDialogPresenter(FPrevious); }

    bool Present(TCommonDialog& dialog) override {
        Shown.push_back(&dialog);
        if (Answers.empty())
            return false;
        const auto answer = Answers.front();
        Answers.pop_front();
        return answer(dialog);
    }

    // Answers the next dialog of type T with fill (True: OK).
    template <class T>
    void Next(std::function<bool(T&)> fill) {
        Answers.push_back([fill](TCommonDialog& d) {
            auto* typed = dynamic_cast<T*>(&d);
            return typed && fill(*typed);
        });
    }

    std::vector<TCommonDialog*> Shown;
    std::deque<std::function<bool(TCommonDialog&)>> Answers;

private:
    ICommonDialogPresenter* FPrevious = nullptr;
};
