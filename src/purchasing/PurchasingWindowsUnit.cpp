/*
 * Makes the purchasing windows available to other folders without those folders including their
 * classes. RegisterPurchasingWindows files a creation function under each window's name and under
 * each pick service's interface, and a window is built only when its function is called. The
 * provider card is reached through a small adapter that collects its inputs before showing it. The
 * default print templates are registered in the same call.
 */
#include "PurchasingWindowsUnit.h"

#include "KVBaseFormUnit.h"
#include "PickServiceUnit.h"
#include "ProviderChangeFormUnit.h"
#include "ProviderFormUnit.h"
#include "ProviderMoneyMonthFormUnit.h"
#include "ProviderRegionFormUnit.h"
#include "PurchasingTemplatesUnit.h"
#include "ShowProviderFormUnit.h"
#include "ShowProviderStockEndproductFormUnit.h"
#include "StockEndproductFormUnit.h"
#include "StockEndproductTypeQueryFormUnit.h"
#include "StockEndproductTypeSumFormUnit.h"
#include "StockProviderRegionSumFormUnit.h"
#include "StockPayMoneyFormUnit.h"
#include "StockProviderRegionQueryFormUnit.h"
#include "StockPayMoneySumFormUnit.h"
#include "StockProviderSumFormUnit.h"
#include "WindowFactoryUnit.h"

namespace {

// The provider card as the other folders ask for it.
class TProviderCardService : public IProviderCard {
public:
    // Both setters only store their value, so they must be called before Execute. The query is a
    // borrowed pointer that has to stay valid until Execute returns; if it was never set,
    // ShowProviderCard receives null.
    void SetProviderRecordID(const QString& RecordID) override { FRecordID = RecordID; }
    void SetLayoutQuery(TKVQuery* Query) override { FLayout = Query; }
    void Execute() override { ShowProviderCard(FRecordID, FLayout); }

private:
    QString FRecordID;
    TKVQuery* FLayout = nullptr;
};

}  // namespace

void RegisterPurchasingWindows() {
    // The text is the lookup key, here the class name without its leading T. Nothing ties it to
    // the class at compile time, so renaming it breaks callers only when they ask for the window.
    // The spelled-out return type turns the concrete form pointer into the TForm* that all these
    // factories return.
    RegisterWindowFactory(QStringLiteral("ProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ProviderChangeForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderChangeForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ProviderRegionForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderRegionForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ShowProviderForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TShowProviderForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ProviderMoneyMonthForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TProviderMoneyMonthForm>(Owner); });
    // The owner is ignored because the adapter is created without one; the caller holds it through
    // the unique_ptr and releases it.
    RegisterPickService<IProviderCard>(
        [](TComponent*) -> std::unique_ptr<IProviderCard> { return std::make_unique<TProviderCardService>(); });
    RegisterPickService<IPurchaseLinesPopup>(
        [](TComponent* Owner) -> std::unique_ptr<IPurchaseLinesPopup> { return std::make_unique<TPurchaseLinesPopup>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockEndproductForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockEndproductForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockPayMoneyForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockPayMoneyForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockEndproductTypeQueryForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockEndproductTypeQueryForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockProviderRegionQueryForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockProviderRegionQueryForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockProviderSumForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockProviderSumForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockPayMoneySumForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockPayMoneySumForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockEndproductTypeSumForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockEndproductTypeSumForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("StockProviderRegionSumForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TStockProviderRegionSumForm>(Owner); });
    // Passes functions that build the templates, not finished templates, so no field layout is
    // read at this point.
    RegisterPurchasingTemplates();
}
