/*
 * Ties three window names to functions that create the matching form for a given owner.
 * Registering builds no window; a form is made when its function is called, and lookups must use
 * exactly these names.
 */
#include "CallerIdWindowsUnit.h"

#include "ClientPhoneFormUnit.h"
#include "SetPhoneFormUnit.h"
#include "ShowClientPhoneFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterCallerIdWindows() {
    RegisterWindowFactory(QStringLiteral("ClientPhoneForm"),
                          [](TComponent* owner) -> TForm* { return CreateForm<TClientPhoneForm>(owner); });
    RegisterWindowFactory(QStringLiteral("SetPhoneForm"),
                          [](TComponent* owner) -> TForm* { return CreateForm<TSetPhoneForm>(owner); });
    RegisterWindowFactory(QStringLiteral("ShowClientPhoneForm"),
                          [](TComponent* owner) -> TForm* { return CreateForm<TShowClientPhoneForm>(owner); });
}
