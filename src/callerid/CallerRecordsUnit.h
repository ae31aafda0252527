#pragma once
// The caller's client records and delivery bills of the current call of a call query, as the
// windows over calls open them through the pick services.

#include <functional>

class IProductPicker;
class TComponent;
class TKVChild;
class TKVQuery;
class TSelectClientRegionForm;
class TSelectEmployeeForm;
class TSelectEndproductTypeForm;
class TUpdateSQL;

// What the two lists are handed; the pickers are the window's kept ones.
struct TCallerRecords {
    TComponent* Owner = nullptr;
    TKVChild* Child = nullptr;          // the window's controller, which reads the rights
    TKVQuery* Call = nullptr;           // on the call; PHONE_NUMBER is the caller's number
    TKVQuery* ClientLayout = nullptr;   // SYS_CLIENT_FIELD_TABLE, open
    TKVQuery* Regions = nullptr;        // KV_CLIENT_REGION_TABLE
    TUpdateSQL* CallStatements = nullptr;  // the call query's ordinary statements
    TSelectClientRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TSelectEndproductTypeForm* ProductTypePicker = nullptr;
    IProductPicker* ProductPicker = nullptr;
};

// The clients whose phone search column holds the call's number as a word, with the caption
// "联系电话 等于 " + the number.
void ShowCallerClients(const TCallerRecords& Records);
// The bills of KV_SELL_MASTER_TABLE whose phone search column holds the call's number, with the
// user's rights of 送水单据录入编辑; without its browse right only the rights message. Busy(true)
// runs before the list shows and Busy(false) after it, whatever happened; the call query is then on
// its ordinary statements again.
void ShowCallerBills(const TCallerRecords& Records, const std::function<void(bool)>& Busy);
