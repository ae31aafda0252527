/*
 * Passes this ledger's form name, caption, three lines of explanation and option key to
 * TSetMonthCutDayForm, which supplies the rest of the window's behaviour.
 */
#include "SetEndproductMonthDateFormUnit.h"

#include "SysOptionsUnit.h"

TSetEndproductMonthDateForm::TSetEndproductMonthDateForm(TComponent* AOwner)
    : TSetMonthCutDayForm(AOwner, "SetEndproductMonthDateForm", QStringLiteral("产品进出平衡台帐年月日期设置窗口"),
                          {QStringLiteral("不选择或选择31号就是以产品入出库单据日期所在月为台帐年月。"),
                           QStringLiteral("选择28号，比如台帐年月是：2008年9月的产品入出库单据日期的"),
                           QStringLiteral("日期范围：大于2008年8月28日并且 小于等于2008年9月28日。")},
                          SysIDKey::EndproductMonthCutDay) {}
