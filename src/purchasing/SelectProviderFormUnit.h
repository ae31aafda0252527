#pragma once
// TSelectProviderForm: "厂商选择编辑窗口", the provider picker of the purchase bill, payment and
// payables windows. The caller may hand in its layout and region queries and its region and
// employee pickers, runs FindProviders, shows the window modally and on OK reads the chosen
// provider from the current row of Query. Providers are added and edited through the provider
// editor, deleted with their attachments and verified here.

#include "AttachmentStoreUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "ListFieldArraysUnit.h"
#include "StdCtrlsUnit.h"

class TCanvas;
class TSelectEmployeeForm;
class TSelectProviderRegionForm;

// The condition of the list a cancelled find opens: no provider has this record id.
inline const QString NoProviderCondition = QStringLiteral("PROVIDER_RECORD_ID ='BILL_RECORD_ID'");

class TSelectProviderForm : public TKVAppPopForm {
public:
    explicit TSelectProviderForm(TComponent* AOwner);

    TKVNDBGrid* Grid = nullptr;
    TBitBtn* Button_Check;  // "审核"
    TUpdateSQL* UpStatus;
    TUpdateSQL* UpMoney;  // handed to the editor's change records
    TKVQuery* QyFieldName;
    TUpdateSQL* UpdateSQL_FieldName;
    TKVQuery* QyProviderRegion;
    TFindFormDialog* FindFormDialog;

    QString FindCondition;
    QString SortOrder;
    bool AutoProviderNumber = false;
    // The caller's open layout query (nullptr: QyFieldName), handed to the editor.
    TKVQuery* LayoutQuery = nullptr;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TListFieldArrays ProviderFields;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_findClick(TObject* Sender);
    void Button_CheckClick(TObject* Sender);
    void button_OkClick(TObject* Sender) override;
    void DBGridDblClick(TObject* Sender) override;
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryBeforePost(TDataSet* DataSet);
    void QueryBeforeDelete(TDataSet* DataSet);

    // The caller's region query in place of QyProviderRegion as the source of the region names.
    void SetRegionQuery(TKVQuery* Regions);
    // The find dialog, then the list: a cancelled find opens the empty list ordered by number.
    void FindProviders();
    // The list from FindCondition and SortOrder (asked for when empty and there are two sort keys).
    void OpenProviders();
    bool ListEmpty() const;

private:
    void OpenProviderEditor(bool Adding);
    TAttachmentSweep FSweep{ProviderAttachmentOwner()};
};
