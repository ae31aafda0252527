#pragma once
// TSelectProviderStockForm: "产品采购单据显示窗口", the purchase bills of one supplier, opened from
// the provider list. The entry window adds and changes the supplier's bills on this window's query;
// "审核" verifies or un-verifies a bill, an open bill is deleted with its lines and documents, and
// the bills are found, sorted and printed as the header and line layouts lay them out.

#include <memory>
#include <vector>

#include "KVAppPopFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "PurchaseListStepsUnit.h"
#include "StockEndproductListUnit.h"

class IProductPicker;
class TAttachmentSweep;
class TKV3DLabel;
class TSelectEmployeeForm;
class TSelectPrintTableForm;
class TSelectProviderRegionForm;
struct TLayoutRow;

// The line layout rows a supplier's bill list seeds an empty line layout with.
const std::vector<TLayoutRow>& SupplierBillLineRows();
// The bill statement of one supplier, without find and order; its record id is bound as
// :PROVIDER_RECORD_ID.
QString SupplierBillsBaseSQL();
inline const QString SupplierBillsDefaultOrder = QStringLiteral(" ORDER BY A.BILL_DATE,A.BILL_ID");

class TSelectProviderStockForm : public TKVAppPopForm, public TPurchaseListHooks {
public:
    explicit TSelectProviderStockForm(TComponent* AOwner);
    ~TSelectProviderStockForm() override;

    TKV3DLabel* KV3DLabel1;
    TKVNDBGrid* Grid;  // DBGrid
    TUpdateSQL* UpStatus;
    TUpdateSQL* UPFieldNameMaster;
    TUpdateSQL* UPFieldNameDetail;
    TKVQuery* QyFieldNameMaster;  // SYS_STOCK_MASTER_FIELD_TABLE by FIELD_ORDER
    TKVQuery* QyFieldNameDetail;  // SYS_STOCK_DETAIL_FIELD_TABLE by FIELD_ORDER
    TFindFormDialog* FindFormDialog;

    // ---- inputs of the caller (with Rights, BaseSQL and the title)
    TSqlParams BaseParams;
    TDataSet* ProviderDataSet = nullptr;  // positioned on the supplier
    TDataSet* ProviderRegionQuery = nullptr;
    TKVQuery* ProviderLayoutQuery = nullptr;
    TKVQuery* ProductLayoutQuery = nullptr;
    IProductPicker* ProductPicker = nullptr;

    // ---- state
    QString OrderClause;
    QString FindCondition;
    TStockBillColumns Bill;
    TFieldsDataArrayRef FieldsData = std::make_shared<TFieldsDataArray>();
    TPurchaseBillOptions Options;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    std::unique_ptr<IProductPicker> OwnProductPicker;  // when the caller hands none
    bool EntryOpen = false;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void ArrangeQueryFields();
    void BuildFieldArrays();
    void OpenBillList();
    void button_findClick(TObject* Sender);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void DBGridDblClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;
    void button_FileClick(TObject* Sender);
    void Button_PrintClick(TObject* Sender);
    void QueryBeforeDelete(TDataSet* DataSet);
    void QueryBeforePost(TDataSet* DataSet);
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);

    TBitBtn* button_File;  // "电子文档"

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void OpenEntryWindow(TControl* Own);
    bool ListEmpty() const;
    QString Provider(const char* Field) const;
    std::unique_ptr<TAttachmentSweep> FSweep;
};
