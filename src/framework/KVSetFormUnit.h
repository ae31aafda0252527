#pragma once
// TKVSetForm: the companion component of the base window; clears the input method of the window's
// text controls (the edits take the user's input method themselves when they get the focus).

#include <QString>

#include "ClassesUnit.h"

class TKVSetForm : public TComponent {
public:
    explicit TKVSetForm(TComponent* AOwner) : TComponent(AOwner) {}
    // Every text control of the owner window but those with Tag 100 gets no input method; the
    // name passed in is not used.
    void SetImeName(const QString& ImeName);
};
