#include "PurchasingWindowsUnit.h"

#include "PickServiceUnit.h"
#include "ShowProviderStockEndproductFormUnit.h"

void RegisterPurchasingWindows() {
    RegisterPickService<IPurchaseLinesPopup>(
        [](TComponent* Owner) -> std::unique_ptr<IPurchaseLinesPopup> { return std::make_unique<TPurchaseLinesPopup>(Owner); });
}
