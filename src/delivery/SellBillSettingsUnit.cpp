/*
 * Reads the numbering, tax and rounding options into the settings record and copies part of them
 * into header query options; reading has to come first, or the defaults are handed on.
 */
#include "SellBillSettingsUnit.h"

#include "SysOptionsUnit.h"

void TSellBillSettings::ReadSellBillSettings() {
    AutoBillNumbering = GetSysIDOption(QStringLiteral("送水单据"));
    GetFormSellTax(QStringLiteral("产品销售单据"), SellTax);
    GetFormDecimals(QStringLiteral("产品销售单据"), MoneyDecimals, MoneyRule);
    GetFormDecimals(QStringLiteral("产品销售单价"), PriceDecimals, PriceRule);
}

TSellHeaderOptions TSellBillSettings::SellHeaderOptions(TSellHeaderVariant Variant) const {
    TSellHeaderOptions options;
    // CallingNumber stays empty here.
    options.Variant = Variant;
    options.AutoBillNumbering = AutoBillNumbering;
    options.MoneyDecimals = MoneyDecimals;
    options.MoneyRule = MoneyRule;
    return options;
}
