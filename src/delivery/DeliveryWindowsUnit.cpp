#include "DeliveryWindowsUnit.h"

#include "DefaultTemplatesUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FormsUnit.h"
#include "PickServiceUnit.h"
#include "SelectClientSendDududFormUnit.h"
#include "QueryPayMoneyFormUnit.h"
#include "QuerySellMoneyItemFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SendDududFormUnit.h"
#include "SendDududListUnit.h"
#include "SumPayMoneyQueryFormUnit.h"
#include "QueryUnit.h"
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
    RegisterDefaultTemplate(QStringLiteral("200700000007"), [] {
        const auto layout = OpenSeededLayoutRows(SellMasterFieldLayout());
        return TDefaultTemplate{{}, QStringLiteral("送水单资料"), false,
                                ResetBillColumns(layout.get(), false, false).ListPrintFields, {}, {}};
    });
    RegisterDefaultTemplate(QStringLiteral("200700000008"), [] {
        const auto header = OpenSeededLayoutRows(SellMasterFieldLayout());
        const auto lines = OpenSeededLayoutRows(SellDetailFieldLayout());
        return TDefaultTemplate{{}, QStringLiteral("送水单"), true,
                                ResetBillColumns(header.get(), false, false).BillPrintFields,
                                BuildLinePrintFields(lines.get()), QStringLiteral("BILL_SELL_SHOULD_MONEY")};
    });
}
