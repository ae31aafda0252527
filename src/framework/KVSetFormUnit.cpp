/*
 * Passes an empty input method name for the owner window, whatever name comes in; without an owner
 * nothing happens.
 */
#include "KVSetFormUnit.h"

#include "ImeNameUnit.h"

void TKVSetForm::SetImeName(const QString& /*ImeName*/) {
    if (Owner()) ApplyImeName(Owner(), QString());
}
