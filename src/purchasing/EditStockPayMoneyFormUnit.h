#pragma once
// TEditStockPayMoneyForm: "产品采购付款资料录入编辑窗口", one payment of its caller's payment query,
// its fields laid out from the payment field layout: the provider and region pickers, the employee,
// date and value-list pickers, the save warnings, verification, printing and a status strip.

#include <functional>

#include "FieldPlacementUnit.h"
#include "FieldsDataUnit.h"
#include "KV3DLABELUnit.h"
#include "KVBasePopEditShowFormUnit.h"
#include "KVEditUnit.h"
#include "KVPanelUnit.h"
#include "StdCtrlsUnit.h"

class TAttachmentSweep;
class TDataSet;
class TKVQuery;
class TSelectEmployeeForm;
class TSelectProviderRegionForm;
class TUpdateSQL;

// The provider columns a pick copies into the payment, in their order.
struct TPickedPaymentProvider {
    QString ProviderRecordID, ProviderID, ProviderName, RelationName, Phone, Add, RegionID, RegionName;
};

class TEditStockPayMoneyForm : public TKVBasePopEditShowForm {
public:
    explicit TEditStockPayMoneyForm(TComponent* AOwner);

    TKVPanel* Panel4;        // the title strip
    TKV3DLabel* KV3DLabel1;  // the title
    TPanel* Panel3;          // the status strip
    TBitBtn* Button_Type;
    TBitBtn* Button_Provider;
    std::array<TLabel*, 21> Labels{};  // Label1 ... Label21

    // ---- inputs
    TDataSet* LayoutQuery = nullptr;
    bool AddOnShow = false;
    bool AutoPayID = false;
    QString DefaultRegionID = QStringLiteral("G001");
    QString DefaultRegionName;
    TUpdateSQL* RecordUpdateSQL = nullptr;
    TUpdateSQL* StatusUpdateSQL = nullptr;
    TPrintFieldsArray PrintFields;
    TKVQuery* ProviderLayoutQuery = nullptr;
    TKVQuery* ProviderRegionQuery = nullptr;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    // The provider picker on the caller's layout and region queries; True with the chosen provider.
    std::function<bool(TPickedPaymentProvider& Provider)> PickProvider;
    // The caller's document sweep that its before-delete step runs: the copies it noted are removed
    // once the delete is stored. Without it the delete is the query's own.
    TAttachmentSweep* Sweep = nullptr;
    // The read-only provider card of a provider record id.
    std::function<void(const QString& ProviderRecordID, TKVQuery* ProviderLayout)> ShowProviderCard;

    const TFieldPlacement& Placement() const { return FPlacement; }

    void FormShow(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;
    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;
    void Button_TypeClick(TObject* Sender);
    void Button_ProviderClick(TObject* Sender);
    void Button_PrintClick(TObject* Sender);
    void DSStateChange(TObject* Sender);

    void ApplyFieldLayout();
    bool PickPayEmployee();
    void ShowProviderTitle();
    void ShowPaymentStatus();

    TKVDBEdit* PlainEditor(const QString& FieldName) const;
    TKVDBComboEdit* ChoiceEditor(const QString& FieldName) const;

private:
    bool Editing() const;
    QString Current(const char* Field) const;
    void SetCurrent(const char* Field, const QString& Value);
    void AfterMove();
    TFieldPlacement FPlacement;
    QString FShownRegion, FShownProviderID, FShownProviderName;
};

// The status strip's colour: red while "未审核", the button face otherwise.
TColor PaymentStatusColor(const QString& Status);
