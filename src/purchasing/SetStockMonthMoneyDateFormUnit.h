#pragma once
// TSetStockMonthMoneyDateForm: "采购帐款台帐年月日期设置窗口", the payables ledger's cut-off day.

#include "SetMonthCutDayFormUnit.h"

class TSetStockMonthMoneyDateForm : public TSetMonthCutDayForm {
public:
    explicit TSetStockMonthMoneyDateForm(TComponent* AOwner);
};
