#pragma once
// A choice presenter for tests: answers the choice dialogs from a queue (0 when empty) and records
// what they offered. Installs itself for its lifetime.

#include <vector>

#include "ChoiceFunUnit.h"

class TQueuedChoices : public IChoicePresenter {
public:
    TQueuedChoices() { FPrevious = SetChoicePresenter(this); }
    ~TQueuedChoices() override { SetChoicePresenter(FPrevious); }
    int Present(const TChoiceRequest& Request) override {
        Asked.push_back(Request);
        if (Answers.empty())
            return 0;
        const int answer = Answers.front();
        Answers.erase(Answers.begin());
        return answer;
    }
    std::vector<int> Answers;
    std::vector<TChoiceRequest> Asked;

private:
    IChoicePresenter* FPrevious;
};
