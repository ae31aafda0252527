#include "PurchasingWindowsUnit.h"

#include "KVBaseFormUnit.h"
#include "ProviderFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("ProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderForm>(Owner); });
}
