#include "DeliveryWindowsUnit.h"

#include "FormsUnit.h"
#include "PickServiceUnit.h"
#include "SelectClientSendDududFormUnit.h"
#include "QueryPayMoneyFormUnit.h"
#include "QuerySellMoneyItemFormUnit.h"
#include "SendDududFormUnit.h"
#include "SumPayMoneyQueryFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterDeliveryWindows() {
    RegisterWindowFactory(QStringLiteral("SendDududForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TSendDududForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("SumPayMoneyQueryForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TSumPayMoneyQueryForm>(Owner); });
    RegisterPickService<ICallerBillList>([](TComponent*) -> std::unique_ptr<ICallerBillList> {
        return std::unique_ptr<ICallerBillList>(CreateForm<TSelectClientSendDududForm>(nullptr));
    });
    RegisterWindowFactory(QStringLiteral("QueryPayMoneyForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TQueryPayMoneyForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("QuerySellMoneyItemForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TQuerySellMoneyItemForm>(Owner); });
}
