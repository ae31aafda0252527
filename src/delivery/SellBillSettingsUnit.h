#pragma once
// The settings a delivery bill window reads from the options and hands on to the bill entry
// window: automatic bill numbers, the tax rate and the decimals and rounding rules of money and
// prices.

#include <QString>

#include "SellBillRecordsUnit.h"

struct TSellBillSettings {
    bool AutoBillNumbering = false;
    QString SellTax;
    int MoneyDecimals = 1;
    QString MoneyRule;
    int PriceDecimals = 1;
    QString PriceRule;

    // Reads them: the numbering of "送水单据", the tax and money of "产品销售单据", the prices of
    // "产品销售单价".
    void ReadSellBillSettings();
    // The settings as a whole, to hand them on.
    TSellBillSettings& SellBillSettings() { return *this; }
    // The options of a header query of Variant that follow from them.
    TSellHeaderOptions SellHeaderOptions(TSellHeaderVariant Variant) const;
};
