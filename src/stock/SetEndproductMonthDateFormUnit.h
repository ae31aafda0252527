#pragma once
// TSetEndproductMonthDateForm: "产品进出平衡台帐年月日期设置窗口", the stock ledger's cut-off day.

#include "SetMonthCutDayFormUnit.h"

class TSetEndproductMonthDateForm : public TSetMonthCutDayForm {
public:
    explicit TSetEndproductMonthDateForm(TComponent* AOwner);
};
