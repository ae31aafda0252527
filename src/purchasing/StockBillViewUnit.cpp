/*
 * Hands the caller's queries and rounding settings to a modal bill window; the queries are passed
 * as pointers, so they have to outlive the call.
 */
#include "StockBillViewUnit.h"

#include "ShowStockEndproductDetailFormUnit.h"
#include "StockBillFormPartsUnit.h"

void ShowStockBillView(const TStockBillViewInputs& Inputs, TControl* Button) {
    // A closed or empty list has no current row to name a bill, so no window is made and Button
    // stays untouched.
    if (!Inputs.MasterDataSet || !Inputs.MasterDataSet->GetActive() || Inputs.MasterDataSet->IsEmpty()) return;
    ShowStockBillModal<TShowStockEndproductDetailForm>(Button, [&Inputs](TShowStockEndproductDetailForm& form) {
        form.MasterDataSet = Inputs.MasterDataSet;
        // Of the caller's rights only printing counts here.
        form.Rights.Print = Inputs.PrintRight;
        form.ProviderRegionQuery = Inputs.ProviderRegionQuery;
        form.ProviderLayoutQuery = Inputs.ProviderLayoutQuery;
        form.ProductLayoutQuery = Inputs.ProductLayoutQuery;
        form.PriceDecimals = Inputs.PriceDecimals;
        form.PriceRoundRule = Inputs.PriceRoundRule;
        form.BillDecimals = Inputs.BillDecimals;
        form.BillRoundRule = Inputs.BillRoundRule;
    });
}
