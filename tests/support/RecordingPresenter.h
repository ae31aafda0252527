#pragma once
// A message presenter for tests: records every box and answers questions from a queue
// (No when the queue is empty). Installs itself for its lifetime.

#include <deque>
#include <vector>

#include "KVFunUnit.h"

class RecordingPresenter : public IMessagePresenter {
public:
    RecordingPresenter() { FPrevious = SetMessagePresenter(this); }
    ~RecordingPresenter() override { SetMessagePresenter(FPrevious); }

    bool Present(const TMessageRequest& request) override {
        Shown.push_back(request);
        if (request.Kind != TMessageKind::Question || Answers.empty())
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
    void Clear() { Shown.clear(); }

    std::vector<TMessageRequest> Shown;
    std::deque<bool> Answers;

private:
    IMessagePresenter* FPrevious = nullptr;
};
