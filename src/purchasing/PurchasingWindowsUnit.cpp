#include "PurchasingWindowsUnit.h"

#include "KVBaseFormUnit.h"
#include "PickServiceUnit.h"
#include "ProviderFormUnit.h"
#include "ShowProviderStockEndproductFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterPurchasingWindows() {
    RegisterWindowFactory(QStringLiteral("ProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderForm>(Owner); });
    RegisterPickService<IPurchaseLinesPopup>(
        [](TComponent* Owner) -> std::unique_ptr<IPurchaseLinesPopup> { return std::make_unique<TPurchaseLinesPopup>(Owner); });
}
