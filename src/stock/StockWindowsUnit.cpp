#include "StockWindowsUnit.h"

#include "EndproductCheckFormUnit.h"
#include "EndproductMonthFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterStockWindows() {
    RegisterWindowFactory(QStringLiteral("EndproductMonthForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductMonthForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("EndproductCheckForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductCheckForm>(Owner); });
}
