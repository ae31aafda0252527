#pragma once
// What the purchase analysis windows hand the read-only purchase bill view
// ("产品采购单据显示窗口") and the opener that shows it modally.

#include <QString>

class TControl;
class TDataSet;
class TKVQuery;

struct TStockBillViewInputs {
    TKVQuery* MasterDataSet = nullptr;        // open rows; the current row's BILL_RECORD_ID names the bill
    bool PrintRight = false;                  // "产品采购单据管理" of "产品采购管理"
    TDataSet* ProviderRegionQuery = nullptr;  // all provider regions, for the region name
    TKVQuery* ProviderLayoutQuery = nullptr;  // SYS_PROVIDER_FIELD_TABLE by FIELD_ORDER
    TKVQuery* ProductLayoutQuery = nullptr;   // SYS_ENDPRODUCT_FIELD_TABLE by FIELD_ORDER, may be closed
    int PriceDecimals = 2;                    // "产品采购单价"
    QString PriceRoundRule;
    int BillDecimals = 2;                     // "产品采购单据"
    QString BillRoundRule;
};

// Shows the bill view modally on Inputs; Button is disabled meanwhile and enabled again however
// the window ends. Nothing is read back.
void ShowStockBillView(const TStockBillViewInputs& Inputs, TControl* Button);
