#pragma once
// TClientPhoneForm: "客户来电记录管理窗口", the call log: the calls of KV_CLIENT_PHONE_TABLE that the
// find dialog selects, laid out from the call-record layout. From it the call record editor adds,
// edits and shows calls, "审核" sets a call's status, "移动" moves it to another region, and the
// caller's client records and delivery bills open; the list prints or goes to Excel.

#include <memory>

#include "CallerRecordsUnit.h"
#include "ClientPhoneListUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "StdCtrlsUnit.h"

class IProductPicker;
class TEditClientPhoneForm;
class TSelectClientRegionForm;
class TSelectEmployeeForm;
class TSelectEndproductTypeForm;
class TSelectPrintTableForm;

class TClientPhoneForm : public TKVDForm {
public:
    explicit TClientPhoneForm(TComponent* AOwner);
    ~TClientPhoneForm() override;

    TPanel* Panel2;
    TLabel* Label1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel3;         // the bottom bar
    TPanel* Panel_Buttons;  // the two buttons, centred in the bottom bar
    TButton* Button_Client;  // "来电客户资料"
    TButton* Button_Bill;    // "来电送水资料"
    TPanel* Panel_Busy;      // "正在处理数据......"
    TUpdateSQL* UpStatus;    // the status statements
    TKVQuery* QyClientRegion;     // KV_CLIENT_REGION_TABLE
    TKVQuery* QyFieldName;        // SYS_CLIENT_PHONE_FIELD_TABLE
    TKVQuery* QyClientFieldName;  // SYS_CLIENT_FIELD_TABLE
    TFindFormDialog* FindFormDialog;

    QString FindCondition;
    QString SortClause;
    QString ConditionText = QStringLiteral("查找条件：");
    TCallListColumns Call;
    TFieldsDataArrayRef CallColumns = std::make_shared<TFieldsDataArray>();
    TSelectClientRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TSelectEndproductTypeForm* ProductTypePicker = nullptr;
    std::unique_ptr<IProductPicker> ProductPicker;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void ResetCallColumns();
    void OrderCallFields();
    void RebuildCallQuery();
    void SeedClientLayout();
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;    // "设 置"
    void button_cancelClick(TObject* Sender) override;  // "移动"
    void button_checkClick(TObject* Sender) override;   // "审核"
    void button_findClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void Button_ClientClick(TObject* Sender);
    void Button_BillClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);

    // The call record editor on the list, with its inputs set, not yet shown; the caller frees it.
    TEditClientPhoneForm* MakeCallEditor(bool Adding, bool Editing);

    TSelectClientRegionForm* EnsureRegionPicker();
    TSelectEmployeeForm* EnsureEmployeePicker();

protected:
    // The template chooser the print fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();
    // Shows the layout designer on the layout query; True when it wrote a row.
    virtual bool DesignCallLayout();

private:
    void OpenCallEditor(bool Adding, bool Editing);
    // Reads the find dialog's answer into the condition and the label; False when it was closed.
    bool TakeFind();
    bool ListEmpty() const;
    TCallerRecords CallerRecords();
};
