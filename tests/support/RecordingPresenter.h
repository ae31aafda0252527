#pragma once
// A message presenter for tests: records every box and answers questions and confirmations from
// a queue (No, or Cancel, when the queue is empty). Installs itself for its lifetime.

#include <deque>
#include <vector>

#include "DatabaseUnit.h"
#include "KVFunUnit.h"

class RecordingPresenter : public IMessagePresenter {
public:
    RecordingPresenter() { FPrevious = SetMessagePresenter(this); }
    ~RecordingPresenter() override { SetMessagePresenter(FPrevious); }

    bool Present(const TMessageRequest& request) override {
        Shown.push_back(request);
        InUnitOfWork.push_back(TDatabase::AnyInTransaction());
        const bool asks = request.Kind == TMessageKind::Question || request.Kind == TMessageKind::Confirm;
        if (!asks || Answers.empty())
            return false;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    // Texts of the boxes shown so far.
    std::vector<QString> Texts() const {
        std::vector<QString> out;
        for (const auto& r : Shown)
            out.push_back(r.Text);
        return out;
    }
    QString LastText() const { return Shown.empty() ? QString() : Shown.back().Text; }
    void Clear() {
        Shown.clear();
        InUnitOfWork.clear();
    }
    // Whether a box was shown while a unit of work was open.
    bool AnyShownInUnitOfWork() const {
        for (bool open : InUnitOfWork)
            if (open)
                return true;
        return false;
    }

    std::vector<TMessageRequest> Shown;
    std::vector<bool> InUnitOfWork;  // per box shown
    std::deque<bool> Answers;

private:
    IMessagePresenter* FPrevious = nullptr;
};
