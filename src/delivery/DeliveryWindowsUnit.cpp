#include "DeliveryWindowsUnit.h"

#include "FormsUnit.h"
#include "SumPayMoneyQueryFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterDeliveryWindows() {
    RegisterWindowFactory(QStringLiteral("SumPayMoneyQueryForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TSumPayMoneyQueryForm>(Owner); });
}
