#include "StockBillViewUnit.h"

#include "KVFunUnit.h"
#include "ListWindowStepsUnit.h"
#include "ShowStockEndproductDetailFormUnit.h"

void ShowStockBillView(const TStockBillViewInputs& Inputs, TControl* Button) {
    if (!Inputs.MasterDataSet || !Inputs.MasterDataSet->GetActive() || Inputs.MasterDataSet->IsEmpty()) return;
    std::unique_ptr<TButtonHeld> held;
    if (Button) held = std::make_unique<TButtonHeld>(Button);
    auto* form = CreateForm<TShowStockEndproductDetailForm>(nullptr);
    struct TFree {
        TShowStockEndproductDetailForm* Form;
        ~TFree() { Form->Free(); }
    } free{form};
    form->MasterDataSet = Inputs.MasterDataSet;
    // Of the caller's rights only printing counts here.
    form->Rights.Print = Inputs.PrintRight;
    form->ProviderRegionQuery = Inputs.ProviderRegionQuery;
    form->ProviderLayoutQuery = Inputs.ProviderLayoutQuery;
    form->ProductLayoutQuery = Inputs.ProductLayoutQuery;
    form->PriceDecimals = Inputs.PriceDecimals;
    form->PriceRoundRule = Inputs.PriceRoundRule;
    form->BillDecimals = Inputs.BillDecimals;
    form->BillRoundRule = Inputs.BillRoundRule;
    ForceWindowFocus(form);
    form->ShowModal();
}
