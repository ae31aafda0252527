#pragma once
// THeldMessages: while it lives, the warnings and errors of the system's message boxes are held
// back and shown, in order, once it is released. A question is asked at once when no unit of work
// is open; inside one it is refused (answered No or Cancel) without being shown. A unit of work
// opens one before its transaction, so no box waits on the user while the transaction is open and
// a refusal's message appears after the rollback.

#include <vector>

#include "KVFunUnit.h"

class THeldMessages : public IMessagePresenter {
public:
    THeldMessages();
    ~THeldMessages() override;
    THeldMessages(const THeldMessages&) = delete;
    THeldMessages& operator=(const THeldMessages&) = delete;

    bool Present(const TMessageRequest& Request) override;
    // Stops holding and shows what was held.
    void Release();

private:
    IMessagePresenter* FPrevious = nullptr;
    std::vector<TMessageRequest> FHeld;
    bool FHolding = true;
};
