#include "PurchasingWindowsUnit.h"

#include "KVBaseFormUnit.h"
#include "ProviderChangeFormUnit.h"
#include "ProviderFormUnit.h"
#include "ProviderRegionFormUnit.h"
#include "ShowProviderFormUnit.h"
#include "ProviderMoneyMonthFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("ProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ProviderChangeForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderChangeForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ProviderRegionForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderRegionForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ShowProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TShowProviderForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ProviderMoneyMonthForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderMoneyMonthForm>(Owner); });
}
