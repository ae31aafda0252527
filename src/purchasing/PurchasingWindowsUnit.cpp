#include "PurchasingWindowsUnit.h"

#include "KVBaseFormUnit.h"
#include "ProviderFormUnit.h"
#include "StockPayMoneyFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("ProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockPayMoneyForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockPayMoneyForm>(Owner); });
}
