#include "ProductsWindowsUnit.h"

#include "CostPriceFormUnit.h"
#include "EndproductUnitFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterProductsWindows() {
    RegisterWindowFactory(QStringLiteral("EndproductUnitForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductUnitForm>(Owner); });
    RegisterPickService<ICostPricePopup>(
        [](TComponent* Owner) -> std::unique_ptr<ICostPricePopup> { return std::make_unique<TCostPricePopup>(Owner); });
}
