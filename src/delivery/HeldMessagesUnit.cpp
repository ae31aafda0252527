/*
 * Stands in as the message presenter for its own lifetime, queueing warnings and errors while
 * passing other requests on. The destructor calls Release, so held messages appear even on an
 * early return.
 */
#include "HeldMessagesUnit.h"

THeldMessages::THeldMessages() : FPrevious(SetMessagePresenter(this)) {}

THeldMessages::~THeldMessages() { Release(); }

bool THeldMessages::Present(const TMessageRequest& request) {
    if (request.Kind == TMessageKind::Warning || request.Kind == TMessageKind::Error) {
        FHeld.push_back(request);
        return false;
    }
    if (FPrevious)
        return FPrevious->Present(request);
    // Steps aside first, or the question would come straight back into Present.
    SetMessagePresenter(nullptr);
    // The text needs at least two characters for chopped(2).
    const bool answer = request.Kind == TMessageKind::Question ? AskYesNoOwned(request.Owner, request.Text.chopped(2))
                                                               : AskOkCancel(request.Text);
    SetMessagePresenter(this);
    return answer;
}

void THeldMessages::Release() {
    if (!FInstalled)
        return;
    // Cleared first, so the destructor's later call does nothing.
    FInstalled = false;
    SetMessagePresenter(FPrevious);
    const std::vector<TMessageRequest> held = std::move(FHeld);
    for (const TMessageRequest& request : held) {
        if (FPrevious)
            FPrevious->Present(request);
        else if (request.Kind == TMessageKind::Error)
            ShowErrorOwned(request.Owner, request.Text);
        else
            ShowWarningOwned(request.Owner, request.Text);
    }
}
