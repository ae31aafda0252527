/*
 * Registers itself as the message presenter for its own lifetime, so requests arrive at Present,
 * which queues notices and answers questions. The presenter found at construction is kept to pass
 * questions on to and to be put back by Release; nested holders therefore have to end in reverse
 * order.
 */
#include "HeldMessagesUnit.h"

#include "DatabaseUnit.h"

THeldMessages::THeldMessages() { FPrevious = SetMessagePresenter(this); }

THeldMessages::~THeldMessages() {
    try {
        Release();
    } catch (...) {
    }
}

bool THeldMessages::Present(const TMessageRequest& Request) {
    const bool asks = Request.Kind == TMessageKind::Question || Request.Kind == TMessageKind::Confirm;
    if (!asks) {
        FHeld.push_back(Request);
        return false;
    }
    if (TDatabase::AnyInTransaction()) return false;
    if (FPrevious) return FPrevious->Present(Request);
    // The ask helpers run without this object as presenter, so a question cannot come back into
    // Present.
    SetMessagePresenter(nullptr);
    const bool answer = Request.Kind == TMessageKind::Question ? AskYesNoOwned(Request.Owner, Request.Text.chopped(2))
                                                               : AskOkCancel(Request.Text);
    SetMessagePresenter(this);
    return answer;
}

void THeldMessages::Release() {
    // Makes the destructor's call do nothing after an explicit Release.
    if (!FHolding) return;
    FHolding = false;
    // Restored before the loop, so the messages shown below are not held again.
    SetMessagePresenter(FPrevious);
    std::vector<TMessageRequest> held;
    held.swap(FHeld);
    for (const TMessageRequest& request : held) {
        if (FPrevious)
            FPrevious->Present(request);
        else if (request.Kind == TMessageKind::Error)
            ShowErrorOwned(request.Owner, request.Text);
        else
            ShowWarningCaptioned(request.Text, request.Caption);
    }
}
