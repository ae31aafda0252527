#pragma once
// The value pickers of the find dialogs. A list window's PopupWindow handler calls the picker of
// a field with the text typed so far in Value and an empty ID. A completed pick sets ID to a
// non-empty text ("0" for a picked list value, a ready SQL condition, or the value or column to
// compare with) and Value to the text to show; a cancelled or fruitless one leaves both alone.

#include <QString>

#include "KVFunUnit.h"

class TSelectClientRegionForm;
class TSelectEmployeeForm;
class TSelectProviderRegionForm;
class TSelectEndproductTypeForm;

// ---- the statements and conditions, without windows
// Every text enters as a literal with its quotes doubled; LIKE patterns match the text literally
// ("%", "_" and "\" escaped).
// "SELECT C FROM T WHERE C LIKE '%Value%' ESCAPE '\' ORDER BY C".
QString ValueListPickSql(const QString& Column, const QString& Table, const QString& Value);
// The suppliers' PROVIDER_ID and PROVIDER_NAME whose name contains Value, by name.
QString ProviderNamePickSql(const QString& Value);
// "(col LIKE '% n %' ESCAPE '\' OR col LIKE '% n' ESCAPE '\')": n as a whole number inside the
// blank-padded phone list Column or at its end; with Alias both references are Alias.col.
QString PhoneFilterCondition(const QString& Column, const QString& Number, const QString& Alias);
// A product condition a caller hands the product picker, with the find label that describes it.
struct TProductPickCondition {
    QString Condition;  // on BOM_ENDPRODUCT_TABLE; empty without text
    QString Label;      // "查找条件：" + caption + relation + text; "查找条件：" without text
};
// Text trimmed: "ENDPRODUCT_ID = 'text'" (quotes doubled), label relation " 等于 ", caption
// EndproductIDCaption.
TProductPickCondition ProductNumberPickCondition(const QString& Text);
// Text trimmed: "ENDPRODUCT_NAME LIKE '%text%' ESCAPE '\'" (the text matched literally), label
// relation " 相似 ", caption EndproductNameCaption.
TProductPickCondition ProductNamePickCondition(const QString& Text);
// "EMPLOYEE_NAME = 'name' AND EMPLOYEE_ID = 'id'".
QString EmployeeFilterCondition(const QString& Name, const QString& ID);

// A condition with the values of its parameters.
struct TBoundCondition {
    QString Condition;
    TSqlParams Params;
};
// The clients a caller looks for by the text typed into its client-name box (trimmed): CLIENT_ID
// equals it, CLIENT_NAME or CLIENT_RELATION_NAME contains it, or CLIENT_PHONE_NEW holds it between
// blanks or at its end. The text is bound (parameters CLIENT_FIND_TEXT, CLIENT_FIND_PART,
// CLIENT_FIND_PHONE1 and CLIENT_FIND_PHONE2) and matches literally.
TBoundCondition ClientSearchCondition(const QString& Text);

// The match of a caller's number (trimmed) on the padded phone column Column: the number between
// blanks or after a blank at the end. Condition and Params bind it (parameters CALLER_PHONE1 and
// CALLER_PHONE2); Literal is the same match with the patterns as quoted literals, for statements
// that travel as text.
struct TCallerPhoneCondition {
    QString Condition;
    TSqlParams Params;
    QString Literal;
};
TCallerPhoneCondition CallerPhoneCondition(const QString& Number,
                                           const QString& Column = QStringLiteral("CLIENT_PHONE_NEW"));

// ---- the text-field value lists: ID := "0", Value := the picked value
void PickTextFieldValue(const QString& Column, const QString& Table, QString& Value, QString& ID,
                        const QString& Caption);

// Routine, value column, value-list table.
#define ZZ_VALUE_LIST_PICKERS(X)                                                         \
    X(PickClientTextField1, CLIENT_TEXT_FIELD1, KV_CLIENT_TEXT_FIELD1_TABLE)             \
    X(PickClientTextField2, CLIENT_TEXT_FIELD2, KV_CLIENT_TEXT_FIELD2_TABLE)             \
    X(PickClientTextField3, CLIENT_TEXT_FIELD3, KV_CLIENT_TEXT_FIELD3_TABLE)             \
    X(PickClientTextField4, CLIENT_TEXT_FIELD4, KV_CLIENT_TEXT_FIELD4_TABLE)             \
    X(PickClientTextField5, CLIENT_TEXT_FIELD5, KV_CLIENT_TEXT_FIELD5_TABLE)             \
    X(PickClientTextField6, CLIENT_TEXT_FIELD6, KV_CLIENT_TEXT_FIELD6_TABLE)             \
    X(PickPhoneTextField1, PHONE_TEXT_FIELD1, KV_PHONE_TEXT_FIELD1_TABLE)                \
    X(PickPhoneTextField2, PHONE_TEXT_FIELD2, KV_PHONE_TEXT_FIELD2_TABLE)                \
    X(PickPhoneTextField3, PHONE_TEXT_FIELD3, KV_PHONE_TEXT_FIELD3_TABLE)                \
    X(PickPhoneTextField4, PHONE_TEXT_FIELD4, KV_PHONE_TEXT_FIELD4_TABLE)                \
    X(PickPhoneTextField5, PHONE_TEXT_FIELD5, KV_PHONE_TEXT_FIELD5_TABLE)                \
    X(PickPhoneTextField6, PHONE_TEXT_FIELD6, KV_PHONE_TEXT_FIELD6_TABLE)                \
    X(PickEmployeeTextField1, EMPLOYEE_TEXT_FIELD1, KV_EMPLOYEE_TEXT_FIELD1_TABLE)       \
    X(PickEmployeeTextField2, EMPLOYEE_TEXT_FIELD2, KV_EMPLOYEE_TEXT_FIELD2_TABLE)       \
    X(PickEmployeeTextField3, EMPLOYEE_TEXT_FIELD3, KV_EMPLOYEE_TEXT_FIELD3_TABLE)       \
    X(PickEmployeeTextField4, EMPLOYEE_TEXT_FIELD4, KV_EMPLOYEE_TEXT_FIELD4_TABLE)       \
    X(PickEmployeeTextField5, EMPLOYEE_TEXT_FIELD5, KV_EMPLOYEE_TEXT_FIELD5_TABLE)       \
    X(PickEmployeeTextField6, EMPLOYEE_TEXT_FIELD6, KV_EMPLOYEE_TEXT_FIELD6_TABLE)       \
    X(PickEmployeeTextField7, EMPLOYEE_TEXT_FIELD7, KV_EMPLOYEE_TEXT_FIELD7_TABLE)       \
    X(PickEmployeeTextField8, EMPLOYEE_TEXT_FIELD8, KV_EMPLOYEE_TEXT_FIELD8_TABLE)       \
    X(PickEmployeeTextField9, EMPLOYEE_TEXT_FIELD9, KV_EMPLOYEE_TEXT_FIELD9_TABLE)       \
    X(PickEmployeeTextField10, EMPLOYEE_TEXT_FIELD10, KV_EMPLOYEE_TEXT_FIELD10_TABLE)    \
    X(PickEmployeeTextField11, EMPLOYEE_TEXT_FIELD11, KV_EMPLOYEE_TEXT_FIELD11_TABLE)    \
    X(PickEmployeeTextField12, EMPLOYEE_TEXT_FIELD12, KV_EMPLOYEE_TEXT_FIELD12_TABLE)    \
    X(PickEndproductTextField1, ENDPRODUCT_TEXT_FIELD1, KV_ENDPRODUCT_TEXT_FIELD1_TABLE) \
    X(PickEndproductTextField2, ENDPRODUCT_TEXT_FIELD2, KV_ENDPRODUCT_TEXT_FIELD2_TABLE) \
    X(PickEndproductTextField3, ENDPRODUCT_TEXT_FIELD3, KV_ENDPRODUCT_TEXT_FIELD3_TABLE) \
    X(PickEndproductTextField4, ENDPRODUCT_TEXT_FIELD4, KV_ENDPRODUCT_TEXT_FIELD4_TABLE) \
    X(PickEndproductTextField5, ENDPRODUCT_TEXT_FIELD5, KV_ENDPRODUCT_TEXT_FIELD5_TABLE) \
    X(PickEndproductTextField6, ENDPRODUCT_TEXT_FIELD6, KV_ENDPRODUCT_TEXT_FIELD6_TABLE) \
    X(PickProviderTextField1, PROVIDER_TEXT_FIELD1, KV_PROVIDER_TEXT_FIELD1_TABLE)       \
    X(PickProviderTextField2, PROVIDER_TEXT_FIELD2, KV_PROVIDER_TEXT_FIELD2_TABLE)       \
    X(PickProviderTextField3, PROVIDER_TEXT_FIELD3, KV_PROVIDER_TEXT_FIELD3_TABLE)       \
    X(PickProviderTextField4, PROVIDER_TEXT_FIELD4, KV_PROVIDER_TEXT_FIELD4_TABLE)       \
    X(PickProviderTextField5, PROVIDER_TEXT_FIELD5, KV_PROVIDER_TEXT_FIELD5_TABLE)       \
    X(PickProviderTextField6, PROVIDER_TEXT_FIELD6, KV_PROVIDER_TEXT_FIELD6_TABLE)       \
    X(PickSellBillTextField1, BILL_TEXT_FIELD1, KV_SELL_BILL_TEXT_FIELD1_TABLE)          \
    X(PickSellBillTextField2, BILL_TEXT_FIELD2, KV_SELL_BILL_TEXT_FIELD2_TABLE)          \
    X(PickSellBillTextField3, BILL_TEXT_FIELD3, KV_SELL_BILL_TEXT_FIELD3_TABLE)          \
    X(PickSellBillTextField4, BILL_TEXT_FIELD4, KV_SELL_BILL_TEXT_FIELD4_TABLE)          \
    X(PickSellBillTextField5, BILL_TEXT_FIELD5, KV_SELL_BILL_TEXT_FIELD5_TABLE)          \
    X(PickSellBillTextField6, BILL_TEXT_FIELD6, KV_SELL_BILL_TEXT_FIELD6_TABLE)          \
    X(PickSellTextField1, SELL_TEXT_FIELD1, KV_SELL_TEXT_FIELD1_TABLE)                   \
    X(PickSellTextField2, SELL_TEXT_FIELD2, KV_SELL_TEXT_FIELD2_TABLE)                   \
    X(PickStockBillTextField1, BILL_TEXT_FIELD1, KV_STOCK_BILL_TEXT_FIELD1_TABLE)        \
    X(PickStockBillTextField2, BILL_TEXT_FIELD2, KV_STOCK_BILL_TEXT_FIELD2_TABLE)        \
    X(PickStockBillTextField3, BILL_TEXT_FIELD3, KV_STOCK_BILL_TEXT_FIELD3_TABLE)        \
    X(PickStockBillTextField4, BILL_TEXT_FIELD4, KV_STOCK_BILL_TEXT_FIELD4_TABLE)        \
    X(PickStockTextField1, STOCK_TEXT_FIELD1, KV_STOCK_TEXT_FIELD1_TABLE)                \
    X(PickStockTextField2, STOCK_TEXT_FIELD2, KV_STOCK_TEXT_FIELD2_TABLE)                \
    X(PickStockPayTextField1, STOCK_PAY_TEXT_FIELD1, KV_STOCK_PAY_TEXT_FIELD1_TABLE)     \
    X(PickStockPayTextField2, STOCK_PAY_TEXT_FIELD2, KV_STOCK_PAY_TEXT_FIELD2_TABLE)     \
    X(PickStockPayTextField3, STOCK_PAY_TEXT_FIELD3, KV_STOCK_PAY_TEXT_FIELD3_TABLE)     \
    X(PickStockPayTextField4, STOCK_PAY_TEXT_FIELD4, KV_STOCK_PAY_TEXT_FIELD4_TABLE)

#define ZZ_DECLARE_VALUE_LIST_PICKER(Routine, Column, Table) \
    void Routine(QString& Value, QString& ID, const QString& Caption);
ZZ_VALUE_LIST_PICKERS(ZZ_DECLARE_VALUE_LIST_PICKER)
#undef ZZ_DECLARE_VALUE_LIST_PICKER

// ---- phone filters: ID := the condition on CLIENT_PHONE_NEW or PROVIDER_PHONE_NEW, Value := the
// number typed. True when cancelled.
bool PickClientPhoneFilter(QString& Value, QString& ID, const QString& Alias);
bool PickProviderPhoneFilter(QString& Value, QString& ID, const QString& Alias);

// The find dialog's value picker of a client field: the phone filter for CLIENT_PHONE, the value
// lists of CLIENT_TEXT_FIELD1 to 6 under their captions; other fields have none.
void PickClientFindValue(QString& Value, QString& ID, const QString& FieldName);
// The same for a provider field: PROVIDER_PHONE, PROVIDER_TEXT_FIELD1 to 6.
void PickProviderFindValue(QString& Value, QString& ID, const QString& FieldName);

// ---- supplier name: Value and ID := the chosen supplier's name. True when cancelled or when
// nothing matches.
bool PickProviderName(QString& Value, QString& ID);

// ---- tree-node filters, on the caller's kept picker: ID := the chosen node's subtree filter,
// Value := its name. True when cancelled.
bool PickClientRegionFilter(TSelectClientRegionForm* Picker, QString& Value, QString& ID, const QString& Alias);
bool PickProviderRegionFilter(TSelectProviderRegionForm* Picker, QString& Value, QString& ID, const QString& Alias);
bool PickEndproductTypeFilter(TSelectEndproductTypeForm* Picker, QString& Value, QString& ID, const QString& Alias);

// ---- the stock number condition of the minimum and maximum stock fields: compare with the
// current stock (ID "ENDPRODUCT_NUMBER", Value StockCaption) or with a typed number.
void PickStockNumberCondition(QString& Value, QString& ID, const QString& FieldCaption, const QString& StockCaption);

// ---- the employee pickers, on the caller's kept picker (shown in front, modally; left alive)
// PickEmployeeName: Value := the chosen EMPLOYEE_NAME, ID := that name with its quotes doubled and
// one quote appended (the code the find dialog takes the name with). Cancelled: both unchanged.
void PickEmployeeName(TSelectEmployeeForm* Picker, QString& Value, QString& ID);
// PickEmployeeFilter: SqlText := '' first; on OK DisplayText := the chosen EMPLOYEE_NAME and
// SqlText := EmployeeFilterCondition of its name and number. Always True.
bool PickEmployeeFilter(TSelectEmployeeForm* Picker, QString& DisplayText, QString& SqlText);

// ---- the picture viewer of an attached picture (BMP or JPEG by TitleName's extension).
void ShowPictureFile(const QString& Caption, const QString& FileName, const QString& TitleName);
