/*
 * Walks the components a form owns and gives the input method's name to the text controls among
 * them, found by trying one class after another.
 */
#include "ImeNameUnit.h"

#include "KVEditUnit.h"

void ApplyImeName(TComponent* Form, const QString& ImeName) {
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        TComponent* c = Form->Components(i);
        // The tag exempts controls only; a component that is no TControl goes on to the casts,
        // which then leave look null.
        if (dynamic_cast<TControl*>(c) && c->Tag() == 100)
            continue;
        TKVFocusLook* look = nullptr;
        bool byKind = false;
        if (auto* e = dynamic_cast<TKVEdit*>(c)) {
            look = e, byKind = true;
        } else if (auto* e = dynamic_cast<TKVComboBox*>(c)) {
            look = e, byKind = true;
        } else if (auto* e = dynamic_cast<TKVComboEdit*>(c)) {
            look = e, byKind = true;
        } else if (auto* e = dynamic_cast<TKVDBComboEdit*>(c)) {
            look = e, byKind = true;
        } else if (auto* e = dynamic_cast<TKVDBEdit*>(c)) {
            look = e, byKind = true;
        } else if (auto* e = dynamic_cast<TKVDBComboBox*>(c)) {
            look = e, byKind = true;
        } else if (auto* e = dynamic_cast<TKVListBox*>(c)) {
            look = e;
        } else if (auto* e = dynamic_cast<TKVDBMemo*>(c)) {
            look = e;
        } else if (auto* e = dynamic_cast<TKVDBLookupListBox*>(c)) {
            look = e;
        } else if (auto* e = dynamic_cast<TKVDBLookupComboBox*>(c)) {
            look = e;
        }
        // Only the six kinds marked byKind are judged by EditType: a TKVEdit of another type than
        // etString gets an empty name, while a TKVListBox gets ImeName whatever its type.
        if (look)
            look->SetImeName(byKind && look->EditType() != etString ? QString() : ImeName);
    }
}
