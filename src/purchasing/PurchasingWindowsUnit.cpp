#include "PurchasingWindowsUnit.h"

#include "ProviderMoneyMonthFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("ProviderMoneyMonthForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderMoneyMonthForm>(Owner); });
}
