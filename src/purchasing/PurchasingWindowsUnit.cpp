#include "PurchasingWindowsUnit.h"

#include "KVBaseFormUnit.h"
#include "ProviderFormUnit.h"
#include "StockEndproductFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("ProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockEndproductForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockEndproductForm>(Owner); });
}
