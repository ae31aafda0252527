#include "ProductsWindowsUnit.h"

#include "CostPriceFormUnit.h"
#include "DecimalFormUnit.h"
#include "EndProductFormUnit.h"
#include "EndproductTypeFormUnit.h"
#include "EndproductUnitFormUnit.h"
#include "SelectEditEndproductCheckFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterProductsWindows() {
    RegisterWindowFactory(QStringLiteral("EndProductForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndProductForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("EndproductTypeForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductTypeForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("EndproductUnitForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductUnitForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("DecimalForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TDecimalForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("SelectEditEndproductCheckForm"), [](TComponent* Owner) -> TForm* {
        return CreateForm<TSelectEditEndproductCheckForm>(Owner);
    });
    RegisterPickService<ICostPricePopup>(
        [](TComponent* Owner) -> std::unique_ptr<ICostPricePopup> { return std::make_unique<TCostPricePopup>(Owner); });
}
