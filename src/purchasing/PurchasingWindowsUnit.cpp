#include "PurchasingWindowsUnit.h"

#include "FormsUnit.h"
#include "StockEndproductFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("StockEndproductForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockEndproductForm>(Owner); });
}
