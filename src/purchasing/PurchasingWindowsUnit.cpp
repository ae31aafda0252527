#include "PurchasingWindowsUnit.h"

#include "KVBaseFormUnit.h"
#include "ProviderFormUnit.h"
#include "ProviderMoneyMonthFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("ProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ProviderMoneyMonthForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderMoneyMonthForm>(Owner); });
}
