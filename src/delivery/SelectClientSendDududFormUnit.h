#pragma once
// TSelectClientSendDududForm: "送水单据录入编辑窗口", the open delivery bills of one caller, opened by
// the caller-ID windows through ICallerBillList. From it the bill entry window writes the caller's
// bills, "结账" changes a bill's status and checks it out, and the list prints or goes to Excel.

#include <memory>

#include "KVAppPopFormUnit.h"
#include "KVNDBGridUnit.h"
#include "PickServiceUnit.h"
#include "SellBillSettingsUnit.h"
#include "SendDududListUnit.h"

class TKV3DLabel;
class TSelectPrintTableForm;
class TSelectPayDetailForm;

class TSelectClientSendDududForm : public TKVAppPopForm, public ICallerBillList, public TSellBillSettings {
public:
    explicit TSelectClientSendDududForm(TComponent* AOwner);
    ~TSelectClientSendDududForm() override;

    TKV3DLabel* KV3DLabel1;
    TKVNDBGrid* Grid = nullptr;
    TUpdateSQL* UpStatus;
    TKVQuery* QyFieldNameMaster;
    TKVQuery* QyFieldNameDetail;
    TKVQuery* QyDetail;  // the lines of the bill printed after a checkout
    TUpdateSQL* UpdateSQL_Detail;
    TKVQuery* QyClientRegion;  // the region lookup when the opener gives none

    // ---- inputs of the opener
    QString CallerSelectSql;
    TSqlParams CallerSelectParams;
    TDataSet* CallerRecord = nullptr;
    TKVQuery* RegionQuery = nullptr;
    TKVQuery* ClientLayoutQuery = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    IProductPicker* ProductPicker = nullptr;
    TSelectEndproductTypeForm* ProductTypePicker = nullptr;
    TSelectClientRegionForm* RegionPicker = nullptr;

    // ---- state
    TSendDududColumns Bill;  // ColumnInfo, ListPrintFields, HeaderPrintFields, SortCaptions, SortFields
    TFieldsDataArrayRef ColumnInfo = std::make_shared<TFieldsDataArray>();
    TPrintFieldsArray BillPrintFields;
    QString SortOrderSql;
    bool EntryWindowOpen = false;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void QueryCalcFields(TDataSet* DataSet);
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryBeforePost(TDataSet* DataSet);
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void DBGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Button_PrintClick(TObject* Sender);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void DBGridDblClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;
    void PrintBillAfterCheckout();

    // ICallerBillList
    void SetRegionQuery(TKVQuery* Query) override;
    void SetClientLayoutQuery(TKVQuery* Query) override { ClientLayoutQuery = Query; }
    void SetCallerRecord(TDataSet* Record) override { CallerRecord = Record; }
    void SetEmployeePicker(TSelectEmployeeForm* Picker) override { EmployeePicker = Picker; }
    void SetProductPicker(IProductPicker* Picker) override { ProductPicker = Picker; }
    void SetProductTypePicker(TSelectEndproductTypeForm* Picker) override { ProductTypePicker = Picker; }
    void SetRegionPicker(TSelectClientRegionForm* Picker) override { RegionPicker = Picker; }
    void SetLabelText(const QString& Text) override;
    void SetCallerSelectSql(const QString& Sql, const TSqlParams& Params) override;
    void SetRights(const TProgramRights& ARights) override { Rights = ARights; }
    void Execute() override;

protected:
    // The template chooser the print actions fill and show.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void OpenLayout(TKVQuery* Layout, const QString& Sql);
    void OpenBills();
    // Opens the bill entry window on the list; Own is the button that stays disabled meanwhile.
    void OpenEntryWindow(TBitBtn* Own);
    QString CallingNumber() const;

    std::unique_ptr<IProductPicker> FOwnProductPicker;
};
