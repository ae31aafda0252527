#pragma once
// TSelectClientForm: "客户选择编辑窗口", the client pick-and-edit list other folders reach through
// IClientPicker. It lists the clients of its caller's condition (or of its find dialog), adds and
// edits them through the client editor, deletes them with their attachments, verifies them, and
// gives the confirmed client back. The rules the window and the caller's list share stand below it.

#include "AttachmentStoreUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "ListFieldArraysUnit.h"
#include "ListWindowStepsUnit.h"
#include "PickServiceUnit.h"
#include "StdCtrlsUnit.h"

class TCanvas;
class TSelectClientRegionForm;
class TSelectEmployeeForm;

// ---- rules shared with the caller's client list

inline const QString SelectClientLayoutForm = QStringLiteral("SelectClientForm");
inline const QString SelectClientLayoutTable = QStringLiteral("SYS_SELECT_CLIENT_TABLE");
inline const QString SelectClientOrder = QStringLiteral(" ORDER BY CLIENT_NAME,CLIENT_ID");
// The condition of an empty list: no client has this record id.
inline const QString NoClientCondition = QStringLiteral("CLIENT_RECORD_ID ='BILL_RECORD_ID'");

// The columns of a client list from its layout: status, region name, the layout's columns, with
// WithVerify the verifier and verify date, the creation and edit stamps, and the hidden keys.
void BuildSelectClientColumns(TDataSet* Layout, TListFieldArrays& Arrays, bool WithVerify);
// The per-user layout keys of a client list's grid (nullptr: none); the order is kept WithOrder.
void SetSelectClientGridKeys(TKVNDBGrid* Grid, bool WithOrder);
// Hides every field but STATUS and moves the layout's fields behind it in slot order.
void OrderSelectClientFields(TKVQuery* Query, TDataSet* Layout);
// "SELECT * FROM KV_CLIENT_TABLE " with " WHERE " + Condition when there is one, then Order.
QString SelectClientStatement(const QString& Condition, const QString& Order);
// A caller's query freed before the list: the region lookup falls back to OwnRegions, the layout
// reference is dropped.
void ForgetCallerQuery(TKVQuery* Query, TKVQuery* OwnRegions, TComponent* Gone, TKVQuery*& Layout);
// The six client columns of the current row of Query; False on a closed or empty query.
bool ReadPickedClient(TDataSet* Query, TPickedClient& Client);
class TSelectClientForm : public TKVAppPopForm, public IClientPicker {
public:
    explicit TSelectClientForm(TComponent* AOwner);

    TPanel* Panel_Wait;     // "正在处理数据......" behind the grid
    TBitBtn* button_check;  // "审核"
    TKVNDBGrid* Grid = nullptr;
    TUpdateSQL* UpStatus;
    TKVQuery* QyFieldName;
    TUpdateSQL* UpdateSQL_FieldName;
    TKVQuery* QyClientRegion;
    TFindFormDialog* FindFormDialog;

    QString FindCondition;
    TSqlParams FindParams;
    QString SelectHead;
    bool AutoClientNumber = false;
    TKVQuery* LayoutQuery = nullptr;  // handed to the client editor
    TSelectClientRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TListFieldArrays Arrays;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_findClick(TObject* Sender);
    void button_OkClick(TObject* Sender) override;
    // The verify button "审核".
    void button_cancelClick(TObject* Sender) override;
    void DBGridDblClick(TObject* Sender) override;
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryBeforePost(TDataSet* DataSet);
    void QueryBeforeDelete(TDataSet* DataSet);

    // Runs the find dialog: False when cancelled, else FindCondition from its answer.
    bool AskFindCondition();
    // The list from FindCondition and SortClause (the default order when empty).
    void LoadClientList();
    bool ListEmpty() const;

    // IClientPicker
    void SetLayoutQuery(TKVQuery* Query) override;
    void SetRegionQuery(TKVQuery* Query) override;
    void SetRegionPicker(TSelectClientRegionForm* Picker) override { RegionPicker = Picker; }
    void SetEmployeePicker(TSelectEmployeeForm* Picker) override { EmployeePicker = Picker; }
    void SetFindCondition(const QString& Condition, const TSqlParams& Params) override;
    bool Execute(TPickedClient& Client) override;
    void LoadCondition(const QString& Condition, const TSqlParams& Params) override;
    int ClientCount() override;
    bool CurrentClient(TPickedClient& Client) override;

protected:
    // A caller's region query freed before this window: its own takes over the lookup.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void OpenClientEditor(bool Adding);
    void SeedLayout();
    TKVQuery* RegionLookup() const;
    TAttachmentSweep FSweep{ClientAttachmentOwner()};
};

// The colour of unverified clients in the pick-and-edit list ($DCFFD0).
constexpr TColor SelectClientUnverifiedColor = 0xDCFFD0;
