#pragma once
// Pickers and popups that one business folder offers the others, as interfaces. The owning folder
// registers a factory of each interface it implements in its Register<Folder>Windows(); a caller
// creates an instance through the registry, never including the owner's windows, and owns it: it
// frees it after one use, keeps it for later picks, or hands it on. The Owner given to the factory
// is the window the instance stays above; a caller keeps the instance no longer than that owner
// lives (as a field of the owner, for one). Creating an interface nobody has registered yet shows
// that the window is not provided and gives no instance.

#include <QString>
#include <functional>
#include <memory>

#include "KVChildUnit.h"
#include "KVFunUnit.h"

class TComponent;
class TDataSet;
class TKVQuery;
class TSelectClientRegionForm;
class TSelectEmployeeForm;
class TSelectEndproductTypeForm;

template <class T>
using TPickServiceFactory = std::function<std::unique_ptr<T>(TComponent* Owner)>;

// "窗口"<caption>"尚未提供,暂时不能使用".
QString PickServiceMissingText(const QString& Caption);

namespace PickServiceDetail {
template <class T>
TPickServiceFactory<T>& Factory() {
    static TPickServiceFactory<T> factory;
    return factory;
}
}  // namespace PickServiceDetail

// Registers (or replaces) the factory of interface T.
template <class T>
void RegisterPickService(TPickServiceFactory<T> Factory) {
    PickServiceDetail::Factory<T>() = std::move(Factory);
}
template <class T>
void UnregisterPickService() {
    PickServiceDetail::Factory<T>() = nullptr;
}
template <class T>
bool HasPickService() {
    return static_cast<bool>(PickServiceDetail::Factory<T>());
}
// A new instance of T for the caller; nullptr after the message when T has no factory.
template <class T>
std::unique_ptr<T> CreatePickService(TComponent* Owner) {
    const TPickServiceFactory<T>& factory = PickServiceDetail::Factory<T>();
    std::unique_ptr<T> instance = factory ? factory(Owner) : nullptr;
    if (!instance)
        ShowWarning(PickServiceMissingText(T::ServiceCaption()));
    return instance;
}
// The instance a caller keeps in Kept, created through the registry on its first need; nullptr
// (after the message) while T has no factory.
template <class T>
T* KeptPickService(std::unique_ptr<T>& Kept, TComponent* Owner) {
    if (!Kept)
        Kept = CreatePickService<T>(Owner);
    return Kept.get();
}

// ---- the client pick-and-edit list ("客户选择编辑窗口")

// The client columns a client pick gives its caller.
struct TPickedClient {
    QString ClientName;          // CLIENT_NAME
    QString ClientRelationName;  // CLIENT_RELATION_NAME
    QString ClientPhone;         // CLIENT_PHONE
    QString ClientAdd;           // CLIENT_ADD
    QString ClientRegionID;      // CLIENT_REGION_ID
    QString ClientRegionName;    // CLIENT_REGION_NAME
};

class IClientPicker {
public:
    virtual ~IClientPicker() = default;
    static QString ServiceCaption() { return QStringLiteral("客户选择编辑窗口"); }

    // The caller's open query on SYS_CLIENT_FIELD_TABLE, handed to the client editor; nullptr: the
    // list's own.
    virtual void SetLayoutQuery(TKVQuery* Query) = 0;
    // The caller's open query on KV_CLIENT_REGION_TABLE as the region-name lookup; nullptr: the
    // list's own.
    virtual void SetRegionQuery(TKVQuery* Query) = 0;
    // The caller's pickers, handed to the client editor.
    virtual void SetRegionPicker(TSelectClientRegionForm* Picker) = 0;
    virtual void SetEmployeePicker(TSelectEmployeeForm* Picker) = 0;
    // The condition on KV_CLIENT_TABLE the list shows at its first show, with the values of its
    // parameters; empty: the list asks with its find dialog then.
    virtual void SetFindCondition(const QString& Condition, const TSqlParams& Params) = 0;
    // Shows the list modally; True when a client was confirmed, with its columns in Client. A kept
    // list runs its first-show steps once: later showings keep the list as last loaded.
    virtual bool Execute(TPickedClient& Client) = 0;
    // Loads the list at once with the condition and its values, without showing it; a later
    // Execute shows this list.
    virtual void LoadCondition(const QString& Condition, const TSqlParams& Params) = 0;
    // The number of clients listed.
    virtual int ClientCount() = 0;
    // The columns of the current client; False on an empty list.
    virtual bool CurrentClient(TPickedClient& Client) = 0;
};

// ---- the clients of a caller's number ("客户资料显示窗口")

class ICallerClientList {
public:
    virtual ~ICallerClientList() = default;
    static QString ServiceCaption() { return QStringLiteral("客户资料显示窗口"); }

    virtual void SetLayoutQuery(TKVQuery* Query) = 0;
    virtual void SetRegionQuery(TKVQuery* Query) = 0;
    virtual void SetRegionPicker(TSelectClientRegionForm* Picker) = 0;
    virtual void SetEmployeePicker(TSelectEmployeeForm* Picker) = 0;
    // The clients listed, with the values of the condition's parameters.
    virtual void SetFindCondition(const QString& Condition, const TSqlParams& Params) = 0;
    // The text of the label above the list.
    virtual void SetFindCaption(const QString& Caption) = 0;
    // Shows the list modally; it gives nothing back.
    virtual void Execute() = 0;
};

// ---- the product pick-and-edit popup ("产品选择编辑窗口"), kept by its owner for many picks

// The product a product pick gives its caller.
struct TPickedProduct {
    QString EndproductID;         // ENDPRODUCT_ID
    QString EndproductName;       // ENDPRODUCT_NAME
    QString EndproductUnit;       // ENDPRODUCT_UNIT
    QString EndproductTypeID;     // ENDPRODUCT_TYPE_ID
    QString EndproductCostPrice;  // ENDPRODUCT_COST_PRICE as text
    QString EndproductSellPrice;  // ENDPRODUCT_SELL_PRICE as text
    // The picker's product row, positioned on the product, while the picker lives.
    TDataSet* Row = nullptr;
};

class IProductPicker {
public:
    virtual ~IProductPicker() = default;
    static QString ServiceCaption() { return QStringLiteral("产品选择编辑窗口"); }

    // The condition on BOM_ENDPRODUCT_TABLE ANDed with the type filter, with the values of its
    // parameters; empty: all products. It stays until the next call or a find replaces it.
    virtual void SetFindCondition(const QString& Condition, const TSqlParams& Params) = 0;
    // The text of the find label above the list, describing the condition.
    virtual void SetFindLabel(const QString& Text) = 0;
    // The find label spans Width pixels with its text centred (its own width when not called).
    virtual void SetFindLabelWidth(int /*Width*/) {}
    // Selects the first node (the root) of the product-type tree.
    virtual void SelectRootNode() = 0;
    // Shows the popup modally; True when a product was confirmed, with its columns in Product.
    virtual bool Execute(TPickedProduct& Product) = 0;
};

// ---- the read-only product stock card ("库存产品资料显示窗口")

class IProductCard {
public:
    virtual ~IProductCard() = default;
    static QString ServiceCaption() { return QStringLiteral("库存产品资料显示窗口"); }

    // The caller's open query on SYS_ENDPRODUCT_FIELD_TABLE ordered by FIELD_ORDER.
    virtual void SetLayoutQuery(TKVQuery* Query) = 0;
    // The caller's query, on the row whose product is shown (ENDPRODUCT_ID, ENDPRODUCT_NAME and
    // ENDPRODUCT_TYPE_ID); the card's navigation moves its cursor.
    virtual void SetSourceDataSet(TKVQuery* DataSet) = 0;
    virtual void Execute() = 0;
};

// ---- the read-only supplier card ("厂商资料显示窗口")

class IProviderCard {
public:
    virtual ~IProviderCard() = default;
    static QString ServiceCaption() { return QStringLiteral("厂商资料显示窗口"); }

    // The supplier shown: its PROVIDER_RECORD_ID.
    virtual void SetProviderRecordID(const QString& RecordID) = 0;
    // The caller's open query on SYS_PROVIDER_FIELD_TABLE ordered by FIELD_ORDER.
    virtual void SetLayoutQuery(TKVQuery* Query) = 0;
    // Shows the card modally; nothing is read back.
    virtual void Execute() = 0;
};

// ---- the cost-price popup ("产品成本价格输入、编辑、显示窗口")

class ICostPricePopup {
public:
    virtual ~ICostPricePopup() = default;
    static QString ServiceCaption() { return QStringLiteral("产品成本价格输入、编辑、显示窗口"); }

    virtual void SetCostPriceText(const QString& Text) = 0;
    // The edit's text once the popup was closed with OK.
    virtual QString CostPriceText() const = 0;
    // The price may be changed (off when not set).
    virtual void SetCostPriceEditable(bool Editable) = 0;
    // Shows the popup modally; True on OK.
    virtual bool Execute() = 0;
};

// ---- the delivery bills of a caller ("送水单据录入编辑窗口")

class ICallerBillList {
public:
    virtual ~ICallerBillList() = default;
    static QString ServiceCaption() { return QStringLiteral("送水单据录入编辑窗口"); }

    // The caller's query over KV_CLIENT_REGION_TABLE (the region-name lookup).
    virtual void SetRegionQuery(TKVQuery* Query) = 0;
    // The caller's query over SYS_CLIENT_FIELD_TABLE ordered by FIELD_ORDER.
    virtual void SetClientLayoutQuery(TKVQuery* Query) = 0;
    // The caller's call-record query, on the call (PHONE_NUMBER and the client columns).
    virtual void SetCallerRecord(TDataSet* Record) = 0;
    // The caller's long-lived pickers; a missing one is created by the list when needed.
    virtual void SetEmployeePicker(TSelectEmployeeForm* Picker) = 0;
    virtual void SetProductPicker(IProductPicker* Picker) = 0;
    virtual void SetProductTypePicker(TSelectEndproductTypeForm* Picker) = 0;
    virtual void SetRegionPicker(TSelectClientRegionForm* Picker) = 0;
    // The text of the title label ("联系电话 等于 " and the caller's number).
    virtual void SetLabelText(const QString& Text) = 0;
    // The base selection of the caller's bills, with the values of its parameters.
    virtual void SetCallerSelectSql(const QString& Sql, const TSqlParams& Params) = 0;
    // The user's rights for the program 送水单据录入编辑.
    virtual void SetRights(const TProgramRights& Rights) = 0;
    virtual void Execute() = 0;
};

// ---- the read-only purchase lines popup ("产品采购明细显示窗口")

class IPurchaseLinesPopup {
public:
    virtual ~IPurchaseLinesPopup() = default;
    static QString ServiceCaption() { return QStringLiteral("产品采购明细显示窗口"); }

    virtual void SetPrintRight(bool Print) = 0;
    // The caller's open layout queries: suppliers, purchase-bill headers and purchase-bill lines.
    virtual void SetProviderLayoutQuery(TDataSet* Query) = 0;
    virtual void SetHeaderLayoutQuery(TDataSet* Query) = 0;
    virtual void SetLineLayoutQuery(TDataSet* Query) = 0;
    // The lookup sources of the supplier region and product type names.
    virtual void SetRegionSource(TDataSet* Source) = 0;
    virtual void SetTypeSource(TDataSet* Source) = 0;
    // The lines' statement without its ORDER BY, with its bound values.
    virtual void SetStatement(const QString& Sql, const TSqlParams& Params) = 0;
    virtual void SetTitle(const QString& Title) = 0;
    virtual void Execute() = 0;
};
