/*
 * Configures the shared cut-off-day window for purchase payables by passing its name, title, three
 * lines of explanation and the StockMoneyMonthCutDay option key to the base.
 */
#include "SetStockMonthMoneyDateFormUnit.h"

#include "SysOptionsUnit.h"

TSetStockMonthMoneyDateForm::TSetStockMonthMoneyDateForm(TComponent* AOwner)
    : TSetMonthCutDayForm(AOwner, "SetStockMonthMoneyDateForm", QStringLiteral("采购帐款台帐年月日期设置窗口"),
                          {QStringLiteral("不选择或选择31号就是以帐款日期所在月为台帐年月。"),
                           QStringLiteral("选择28号，比如台帐年月是：2008年9月的付款和收款的帐款"),
                           QStringLiteral("日期范围：大于2008年8月28日并且 小于等于2008年9月28日。")},
                          SysIDKey::StockMoneyMonthCutDay) {}
