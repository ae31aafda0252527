#include "CallerIdWindowsUnit.h"

#include "SetPhoneFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterCallerIdWindows() {
    RegisterWindowFactory(QStringLiteral("SetPhoneForm"), [](TComponent* owner) { return new TSetPhoneForm(owner); });
}
