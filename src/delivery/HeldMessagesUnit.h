#pragma once
// Holds the warnings and errors raised during a unit of work, so that no message box waits for the
// user while the unit is open; Release shows them once it has committed or rolled back. Questions
// are passed on at once.

#include <vector>

#include "KVFunUnit.h"

class THeldMessages : public IMessagePresenter {
public:
    THeldMessages();
    ~THeldMessages() override;
    THeldMessages(const THeldMessages&) = delete;
    THeldMessages& operator=(const THeldMessages&) = delete;

    bool Present(const TMessageRequest& request) override;
    // Puts the previous presenter back and shows what was held, in order. Once.
    void Release();

private:
    IMessagePresenter* FPrevious = nullptr;
    std::vector<TMessageRequest> FHeld;
    bool FInstalled = true;
};
