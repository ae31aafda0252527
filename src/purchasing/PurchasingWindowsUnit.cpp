#include "PurchasingWindowsUnit.h"

#include "KVBaseFormUnit.h"
#include "StockPayMoneyFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("StockPayMoneyForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockPayMoneyForm>(Owner); });
}
