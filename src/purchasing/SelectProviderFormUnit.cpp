/*
 * Runs a provider list that a caller opens to pick one provider. The constructor lays out the
 * buttons, gives the update objects their statements and wires the events; FormCreate then opens
 * the field layout and derives from it the columns that query, grid and find dialog share.
 * FindCondition and SortOrder hold the state of the list, and OpenProviders turns them into the
 * statement for Query. Adding and editing happen in a separate editor that works on this same
 * Query, so the caller reads its choice from the current row after OK.
 */
#include "SelectProviderFormUnit.h"

#include "EditProviderFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "KVFunUnit.h"
#include "ListRecordStepsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProviderListRulesUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

TSelectProviderForm::TSelectProviderForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelectProviderForm"));
    SetCaption(QStringLiteral("厂商选择编辑窗口"));
    SetConstraints({900, 520, 900, 520});
    SetBounds(Left(), Top(), 900, 520);
    Panel3->SetVisible(false);
    // Gives null when the base window's grid is of another class, which is why the uses of Grid
    // are guarded.
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);

    // Each left edge is the previous one plus the button width of 76, so the row has no gaps: 180,
    // 256, 332, 408, 484, then 560 for Button_Check and 636 for the find button.
    const std::pair<TControl*, int> top[] = {{button_add, 180}, {button_edit, 256}, {button_delete, 332},
                                             {button_save, 408}, {button_cancel, 484}};
    for (const auto& [button, left] : top)
        button->SetBounds(left, 6, 76, 27);
    button_add->SetCaption(QStringLiteral("新增[F5]"));
    Button_Check = AddPopupButton(this, Panel2, "Button_Check", "审核", 560, 6);
    button_find->SetBounds(636, 6, 76, 27);
    button_find->SetCaption(QStringLiteral("查找"));
    Button_Print->SetVisible(false);
    button_Ok->SetBounds(370, 37, 76, 27);
    button_Ok->SetCaption(QStringLiteral("确定"));
    button_close->SetBounds(446, 37, 76, 27);
    DS->Button_Check = Button_Check;

    // UpdateSQL1, UpStatus and UpMoney serve the same provider rows with different column lists.
    // Which columns a post writes depends on the update object that Query holds at that moment, so
    // code that swaps one in has to leave the right one behind.
    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    UpMoney = Add<TUpdateSQL>(this, "UpMoney");
    UpdateSQL_FieldName = Add<TUpdateSQL>(this, "UpdateSQL_FieldName");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    QyProviderRegion = Add<TKVQuery>(this, "QyProviderRegion");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    BindProviderListQuery(Query, QyProviderRegion);
    QStringList stored = ProviderStoredColumns();
    // The two verification columns are taken out of the list for UpdateSQL1, so an ordinary save
    // of a provider does not write them.
    stored.removeAll(QStringLiteral("VERIFY_NAME"));
    stored.removeAll(QStringLiteral("VERIFY_DATE"));
    SetProviderStatements(UpdateSQL1, stored);
    SetProviderStatements(UpStatus, ProviderStatusColumns());
    SetProviderStatements(UpMoney, ProviderTotalColumns());

    Button_Check->OnClick = Bind(&TSelectProviderForm::Button_CheckClick);
    button_find->OnClick = Bind(&TSelectProviderForm::button_findClick);
    if (Grid) {
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->SetFillEmptyRows(true);
        Grid->OnApplyCellAttr = Bind(&TSelectProviderForm::DBGridApplyCellAttr);
        RestoreLayoutOnRightClick(Grid);
    }
    Query->AfterInsert = Bind(&TSelectProviderForm::QueryAfterInsert);
    Query->BeforePost = Bind(&TSelectProviderForm::QueryBeforePost);
    Query->BeforeDelete = Bind(&TSelectProviderForm::QueryBeforeDelete);
    // The three references are passed straight on, so whatever the picker puts into them reaches
    // the find dialog.
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

void TSelectProviderForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    if (Grid) {
        Grid->LayoutFormName = QStringLiteral("SelectProviderForm");
        Grid->LayoutTableName = QStringLiteral("SYS_SELECT_PROVIDER_TABLE");
        Grid->LayoutDatabaseName = MainDatabaseName;
        Grid->LayoutUserID = CurrentUserID;
        Grid->SetLayoutWithOrder(true);
    }
    // The header gives InsertData and EditData no array of their own, and FormShow assigns through
    // both, so this call has to come before the first show.
    SetUpProviderQuery(Query, CheckData, InsertData, EditData);
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = QStringLiteral("厂商资料录入编辑");
    QyFieldName->SetCachedUpdates(true);
    // The layout query must be open from here on: the field order and the columns further down are
    // both read from it.
    OpenSeededLayout(QyFieldName, UpdateSQL_FieldName, ProviderFieldLayout());
    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE"));
    QyProviderRegion->OpenQuery();
    SetUpProviderFindDialog(FindFormDialog, Query);
    // Read once when the window is created; FormShow uses the stored value each time it rebuilds
    // the insert defaults.
    AutoProviderNumber = GetSysIDOption(QStringLiteral("厂商资料管理"));
    OrderProviderFields(Query, QyFieldName);
    BuildProviderColumns(QyFieldName, Query, ProviderFields, false);
    // Query, Grid and the find dialog get the same column list, so a field is described alike in
    // the list and in the search.
    Query->SetFieldsData(ProviderFields.Columns);
    if (Grid)
        Grid->SetFieldsData(ProviderFields.Columns);
    FindFormDialog->SetFieldsData(ProviderFields.Columns);
}

// The user id is set again because CurrentUserID may have changed since FormCreate, and it is set
// before the base class handles the show. The defaults and stamps are assigned into the existing
// arrays, not replaced by new ones, so Query keeps working with the arrays it was given.
void TSelectProviderForm::FormShow(TObject* Sender) {
    if (Grid)
        Grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    *InsertData = ProviderInsertDefaults(AutoProviderNumber);
    *EditData = ProviderEditStamps();
}

// Passing nullptr goes back to the window's own region query. A caller's query is used by pointer,
// so it has to live as long as this window looks up names through it.
void TSelectProviderForm::SetRegionQuery(TKVQuery* Regions) {
    Query->FieldByName(QStringLiteral("PROVIDER_REGION_NAME"))->SetLookupDataSet(Regions ? Regions : QyProviderRegion);
}

void TSelectProviderForm::FindProviders() {
    if (FindFormDialog->Execute()) {
        FindCondition = FindDialogCondition(FindFormDialog);
    } else {
        // The list is still opened after a cancelled find, with a condition that matches no
        // provider, so that Query is active with its fields and a provider can be added.
        FindCondition = NoProviderCondition;
        // A sort order that is already filled keeps OpenProviders from asking the user how to sort
        // an empty list.
        SortOrder = QStringLiteral(" ORDER BY PROVIDER_ID");
    }
    OpenProviders();
}

void TSelectProviderForm::OpenProviders() {
    // With the condition PROVIDER_ID = '7' the text becomes SELECT * FROM KV_PROVIDER_TABLE WHERE
    // PROVIDER_ID = '7' followed by the sort clause. The sort clause brings its own leading blank.
    const QString head = FindCondition.isEmpty() ? ProviderSelectHead
                                                 : QStringLiteral("SELECT * FROM KV_PROVIDER_TABLE WHERE ") + FindCondition;
    // The outcome is stored back into SortOrder, so opening the list again repeats the same order
    // without a question.
    SortOrder = ListSortClause(SortOrder, ProviderFields.SortCaptions, ProviderFields.SortFields, 2,
                               QStringLiteral(" ORDER BY PROVIDER_NAME"));
    ReloadListQuery(Query, Grid, head + SortOrder, {});
}

// A closed query counts as empty, so one test is enough before the current row is used.
bool TSelectProviderForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

void TSelectProviderForm::button_findClick(TObject*) {
    // Cancelling here keeps the present list, unlike FindProviders, which empties it.
    if (!FindFormDialog->Execute())
        return;
    FindCondition = FindDialogCondition(FindFormDialog);
    // Clearing the old order lets the user choose a new one for the new result.
    SortOrder.clear();
    OpenProviders();
}

void TSelectProviderForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    PickProviderFindValue(Value, ID, FieldName);
}

void TSelectProviderForm::button_addClick(TObject*) { OpenProviderEditor(true); }

void TSelectProviderForm::button_editClick(TObject*) {
    if (ListEmpty())
        return;
    OpenProviderEditor(false);
}

// The guards, the attachment rows and the provider row go in one transaction; the copies only once
// it is stored.
void TSelectProviderForm::button_deleteClick(TObject*) {
    // Sets the ordinary statements before the delete, whichever update object was in use before.
    Query->SetUpdateObject(UpdateSQL1);
    DeleteListOwnerRecord(Query, FSweep);
}

// Runs as the BeforeDelete event during button_deleteClick and shares FSweep with it, so what is
// noted here about attachments is known to the step that finishes the delete.
void TSelectProviderForm::QueryBeforeDelete(TDataSet* DataSet) {
    GuardProviderDelete(DataSet, FSweep, PickerPaymentRefusal);
}

void TSelectProviderForm::Button_CheckClick(TObject* Sender) {
    // Named with its class, so the base version of the cancel step runs and no override. It comes
    // before the row test because cancelling a new row can leave the list empty.
    TKVAppPopForm::button_cancelClick(Sender);
    if (ListEmpty())
        return;
    VerifyListRecord(Query, UpStatus, UpdateSQL1, ChooseVerifyStatus);
}

void TSelectProviderForm::button_OkClick(TObject*) {
    // Without a row the modal result stays unset, so the window remains open after the warning. A
    // caller that gets mrOk can rely on a current row.
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个厂商"));
        return;
    }
    SetModalResult(mrOk);
}

void TSelectProviderForm::DBGridDblClick(TObject* Sender) { button_OkClick(Sender); }

void TSelectProviderForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    DrawProviderRow(Field, Canvas);
}

void TSelectProviderForm::QueryAfterInsert(TDataSet*) { RefreshCurrentDate(); }

void TSelectProviderForm::QueryBeforePost(TDataSet* DataSet) {
    StorePhoneSearchText(DataSet, QStringLiteral("PROVIDER_"));
}

void TSelectProviderForm::OpenProviderEditor(bool Adding) {
    // The pickers are made on first use and then kept, owned by this window. One that the caller
    // has assigned is not replaced.
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectProviderRegionForm>(this);
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    auto* editor = CreateForm<TEditProviderForm>(Application);
    // The editor receives this window's Query and the address of FSweep, so its changes act on
    // this list directly and this window must outlive it.
    editor->TakeListInputs({Query, Rights, LayoutQuery ? LayoutQuery : QyFieldName, CheckData, RegionPicker,
                            EmployeePicker, UpdateSQL1, UpStatus, &FSweep});
    // Exactly one of the two flags is set, so the editor starts either with a new row or on the
    // current one.
    editor->AddOnShow = Adding;
    editor->EditOnShow = !Adding;
    editor->TotalsUpdateSQL = UpMoney;
    ExecuteDialog(editor);
}
