#pragma once
// A choice presenter for tests: answers every choice dialog (sort order, one of two) with Answer
// and records what was asked. Installs itself for its lifetime.

#include <vector>

#include "ChoiceFunUnit.h"

class TChoiceAnswers : public IChoicePresenter {
public:
    TChoiceAnswers() { FPrevious = SetChoicePresenter(this); }
    ~TChoiceAnswers() override { SetChoicePresenter(FPrevious); }
    int Present(const TChoiceRequest& Request) override {
        Asked.push_back(Request);
        return Answer;
    }
    int Answer = 1;
    std::vector<TChoiceRequest> Asked;

private:
    IChoicePresenter* FPrevious;
};
