#include "CallerIdWindowsUnit.h"

#include "SetPhoneFormUnit.h"
#include "ShowClientPhoneFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterCallerIdWindows() {
    RegisterWindowFactory(QStringLiteral("SetPhoneForm"),
                          [](TComponent* owner) -> TForm* { return CreateForm<TSetPhoneForm>(owner); });
    RegisterWindowFactory(QStringLiteral("ShowClientPhoneForm"),
                          [](TComponent* owner) -> TForm* { return CreateForm<TShowClientPhoneForm>(owner); });
}
