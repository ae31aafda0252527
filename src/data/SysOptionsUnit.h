#pragma once
// Installation-wide settings: named options of SYS_ID_TABLE, decimals, rounding rule and tax per
// window area of KV_DECIMAL_TABLE, decimal places per product unit, the working date and the type
// codes of layout fields.

#include <QString>

// Option keys of SYS_ID_TABLE. Switches hold "是" or "否"; a switch without a row is off.
namespace SysIDKey {
inline const QString NonFinancialFormat = QStringLiteral("非财务格式");
inline const QString DateSortAscending = QStringLiteral("日期升序排序");
inline const QString NoAutoBackup = QStringLiteral("不自动数据备份");
inline const QString BillNumberPeriod = QStringLiteral("自动编号方式");  // "0" day, "1" month, "2" year
inline const QString AutoSellBillNumber = QStringLiteral("送水单据");
inline const QString AutoEmployeeNumber = QStringLiteral("员工编号");
inline const QString AutoClientNumber = QStringLiteral("客户资料管理");
inline const QString AutoProviderNumber = QStringLiteral("厂商资料管理");
inline const QString AutoEndproductNumber = QStringLiteral("产品编号");
inline const QString AutoStockBillNumber = QStringLiteral("产品采购单");
inline const QString AutoStockPayNumber = QStringLiteral("采购付款编号");
inline const QString CheckPaidAmount = QStringLiteral("实收金额");
inline const QString PrintBillOnCheckout = QStringLiteral("打印收费单据");
inline const QString FilterBillProducts = QStringLiteral("筛选收费项目");
inline const QString PrintWholePage = QStringLiteral("整页打印");
inline const QString MinStockReminder = QStringLiteral("启动最小库存提醒");
inline const QString MaxStockReminder = QStringLiteral("启动最大库存提醒");
inline const QString StockShortageReminder = QStringLiteral("启动出库大于库存提醒");
inline const QString StockMoneyMonthCutDay = QStringLiteral("GSTOCK_MONTH_MONEY_DATE");  // "0" to "31"
inline const QString EndproductMonthCutDay = QStringLiteral("GENDPRODUCT_MONTH_DATE");   // "0" to "31"
}  // namespace SysIDKey

// Window areas of KV_DECIMAL_TABLE (FORM_NAME).
namespace DecimalArea {
inline const QString SellBill = QStringLiteral("产品销售单据");
inline const QString SellPrice = QStringLiteral("产品销售单价");
inline const QString StockBill = QStringLiteral("产品采购单据");
inline const QString StockPrice = QStringLiteral("产品采购单价");
inline const QString EndproductMoney = QStringLiteral("库存产品金额");
inline const QString EndproductPrice = QStringLiteral("库存产品单价");
inline const QString InOutMoney = QStringLiteral("产品入出库金额");
inline const QString InOutPrice = QStringLiteral("产品入出库单价");
}  // namespace DecimalArea

// AUTO_ID of the key as text; '' when there is no row.
void GetSysIDText(const QString& NameID, QString& Value);
// True exactly when the key's value is "是".
bool GetSysIDOption(const QString& NameID);
// Updates the key's rows, or inserts one when the key has none; a failure shows "参数保存过程发生错误".
void SaveSysIDValue(const QString& NameID, const QString& Value);

// The area's decimal places and rounding rule; 1 and "四舍五入" without a row.
void GetFormDecimals(const QString& FormName, int& Decimals, QString& Rule);
// The area's tax rate in percent as text; '' without a row or value.
void GetFormSellTax(const QString& FormName, QString& Tax);

// Decimal places of quantities in the unit (2 for a unit without a row), read once per unit name
// while the cache lives.
int GetUnitDecimals(const QString& UnitName);
// Empties the unit-decimals cache (the main window does so when it is created and destroyed).
void ClearUnitDecimalsCache();

// CurrentDateText := today's local date, "YYYY-MM-DD".
void RefreshCurrentDate();

// "C", "N" or "D" for a layout field type ("String", "Integer", "Float", "Date"; anything else "C").
QString FieldTypeCode(const QString& TypeName);
// Code := FieldTypeCode(TypeName).
void GetFieldTypeCode(const QString& TypeName, QString& Code);

// WarnStockShortage := the option "启动出库大于库存提醒" (called once at start-up).
void LoadWarnStockShortage();
// The shared option flags from SYS_ID_TABLE, once at start-up: FinancialFormat, DateSortDescending,
// CheckPaidAmount, PrintBillOnCheckout, FilterBillProducts, BillNumberPeriod (0 to 2, anything else
// 0) and WarnStockShortage.
void LoadSysOptions();
// The numbering period a stored text names: 0, 1 or 2; anything else 0.
int BillNumberPeriodOf(const QString& Text);
