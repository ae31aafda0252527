/*
 * Runs a client list in which the user searches, edits, deletes and verifies clients and hands the
 * chosen one back to a caller. LoadClientList builds each statement from FindCondition, FindParams
 * and SortClause; the find dialog, a caller's condition and the fallback for a cancelled dialog
 * only change those three and then have it run. FormCreate must come before FormShow, because it
 * sets up the arrays and the layout that FormShow and the first load rely on. Caller queries can
 * replace the window's own region and layout queries, and Notification drops them again when they
 * are freed.
 */
#include "SelectClientFormUnit.h"

#include <algorithm>

#include "ClientFieldLayoutUnit.h"
#include "ClientListRulesUnit.h"
#include "ClientBatchUnit.h"
#include "FieldLayoutTableUnit.h"
#include "EditClientFormUnit.h"
#include "FindValuePickerUnit.h"
#include "KVFunUnit.h"
#include "ListRecordStepsUnit.h"
#include "ListWindowStepsUnit.h"
#include "KVNDBGridUnit.h"
#include "ModalDialogUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

const QString Unverified = QStringLiteral("未审核");

// A missing field reads as an empty string, so a query that lacks a column still yields a client.
QString Text(TDataSet* DataSet, const char* Field) {
    TField* field = DataSet->FindField(QString::fromLatin1(Field));
    return field ? field->AsString() : QString();
}

}  // namespace

// The full set is built first and trimmed afterwards, so both variants share one source and keep
// the same column order.
void BuildSelectClientColumns(TDataSet* Layout, TListFieldArrays& Arrays, bool WithVerify) {
    BuildClientListArrays(Layout, Arrays, false);
    if (WithVerify)
        return;
    TFieldsDataArray& columns = *Arrays.Columns;
    // remove_if moves the kept columns forward in their old order and erase cuts the leftover
    // tail: STATUS, VERIFY_NAME, CLIENT_NAME, VERIFY_DATE becomes STATUS, CLIENT_NAME.
    columns.erase(std::remove_if(columns.begin(), columns.end(),
                                 [](const TFieldsData& d) {
                                     return d.FieldName == QLatin1String("VERIFY_NAME") ||
                                            d.FieldName == QLatin1String("VERIFY_DATE");
                                 }),
                  columns.end());
}

void SetSelectClientGridKeys(TKVNDBGrid* Grid, bool WithOrder) {
    if (!Grid)
        return;
    Grid->LayoutFormName = SelectClientLayoutForm;
    Grid->LayoutTableName = SelectClientLayoutTable;
    Grid->LayoutDatabaseName = MainDatabaseName;
    Grid->LayoutUserID = CurrentUserID;
    Grid->SetLayoutWithOrder(WithOrder);
}

void OrderSelectClientFields(TKVQuery* Query, TDataSet* Layout) {
    // Query stays closed after this function; rows come back only with the next load.
    Query->CloseQuery();
    // Starts at 1 so that field 0, the status, keeps its visibility.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    // The index is capped at the last field: with 4 fields the region goes to index 3 instead of
    // 5.
    if (TField* region = Query->FindField(QStringLiteral("CLIENT_REGION_NAME")))
        region->SetIndex(std::min(5, Query->FieldCount() - 1));
    // Comes after the region's move, because setting that index later would shift fields already
    // placed.
    if (Layout)
        OrderQueryFieldsBySlot(Query, Layout, 2);
}

// Order must bring its own leading space: "CLIENT_ID=5" with " ORDER BY CLIENT_ID" gives "SELECT *
// FROM KV_CLIENT_TABLE WHERE CLIENT_ID=5 ORDER BY CLIENT_ID".
QString SelectClientStatement(const QString& Condition, const QString& Order) {
    return (Condition.isEmpty() ? ClientSelectHead : QStringLiteral("SELECT * FROM KV_CLIENT_TABLE WHERE ") + Condition) +
           Order;
}

// Gone is on its way out, so only its address is compared. The two tests are independent because
// one query may serve as both region lookup and layout. Layout is a reference, so the caller's own
// pointer is cleared.
void ForgetCallerQuery(TKVQuery* Query, TKVQuery* OwnRegions, TComponent* Gone, TKVQuery*& Layout) {
    TField* region = Query->FindField(QStringLiteral("CLIENT_REGION_NAME"));
    if (region && region->LookupDataSet() == Gone)
        region->SetLookupDataSet(OwnRegions);
    if (Gone == Layout)
        Layout = nullptr;
}

bool ReadPickedClient(TDataSet* Query, TPickedClient& Client) {
    // On False, Client keeps whatever it held before.
    if (!Query->Active() || Query->IsEmpty())
        return false;
    Client.ClientName = Text(Query, "CLIENT_NAME");
    Client.ClientRelationName = Text(Query, "CLIENT_RELATION_NAME");
    Client.ClientPhone = Text(Query, "CLIENT_PHONE");
    Client.ClientAdd = Text(Query, "CLIENT_ADD");
    Client.ClientRegionID = Text(Query, "CLIENT_REGION_ID");
    Client.ClientRegionName = Text(Query, "CLIENT_REGION_NAME");
    return true;
}

TSelectClientForm::TSelectClientForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelectClientForm"));
    SetCaption(QStringLiteral("客户选择编辑窗口"));
    SetConstraints({900, 520, 900, 520});
    SetBounds(Left(), Top(), 900, 520);
    Panel3->SetVisible(false);
    Panel_Wait = Add<TPanel>(this, "Panel_Wait", Panel1000);  Panel_Wait->SetAlign(alClient);
    Panel_Wait->SetCaption(QStringLiteral("正在处理数据......"));
    Panel_Wait->lower();
    // Null when the base form's grid is of another class, which is why later uses of Grid test it
    // first.
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);

    button_add->SetBounds(6, 6, 76, 27);
    button_edit->SetBounds(84, 6, 76, 27);
    button_delete->SetBounds(162, 6, 76, 27);
    button_save->SetBounds(240, 6, 76, 27);
    button_cancel->SetBounds(318, 6, 76, 27);
    button_check = AddPopupButton(this, Panel2, "button_check", "审核", 396, 6);
    button_find->SetBounds(474, 6, 76, 27);
    button_find->SetCaption(QStringLiteral("查找"));
    Button_Print->SetVisible(false);
    button_Ok->SetBounds(396, 37, 76, 27);
    button_Ok->SetCaption(QStringLiteral("确定"));
    button_close->SetBounds(474, 37, 76, 27);
    DS->Button_Check = button_check;

    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    UpdateSQL_FieldName = Add<TUpdateSQL>(this, "UpdateSQL_FieldName");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    QyClientRegion = Add<TKVQuery>(this, "QyClientRegion");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    BindClientListQuery(Query, QyClientRegion);
    // Two sets of statements serve one query: UpdateSQL1 covers the stored columns, UpStatus only
    // the status and the two verify columns, so a verification need not write the rest of the
    // record.
    SetClientStatements(UpdateSQL1, ClientStoredColumns());
    SetClientStatements(UpStatus, {QStringLiteral("STATUS"), QStringLiteral("VERIFY_NAME"), QStringLiteral("VERIFY_DATE")});

    // This class overrides button_cancelClick with the verify action. The cancel button therefore
    // calls the base version by its qualified name; going through the override would verify the
    // client instead of cancelling the edit.
    button_cancel->OnClick = [this](TObject* Sender) { TKVAppPopForm::button_cancelClick(Sender); };
    button_check->OnClick = Bind(&TSelectClientForm::button_cancelClick);
    button_find->OnClick = Bind(&TSelectClientForm::button_findClick);
    if (Grid) {
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->SetFillEmptyRows(true);
        Grid->OnApplyCellAttr = Bind(&TSelectClientForm::DBGridApplyCellAttr);
        // A right click anywhere the grid reports it puts the default layout back.
        Grid->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
            if (Button == TMouseButton::mbRight)
                Grid->RestoreDefaultLayout();
        };
    }
    Query->AfterInsert = Bind(&TSelectClientForm::QueryAfterInsert);
    Query->BeforePost = Bind(&TSelectClientForm::QueryBeforePost);
    Query->BeforeDelete = Bind(&TSelectClientForm::QueryBeforeDelete);
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

// The order matters: the layout is seeded before the field order and the columns are derived from
// it, and the columns are built before they are handed out.
void TSelectClientForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    SetSelectClientGridKeys(Grid, true);
    Query->SetDatabaseName(MainDatabaseName);
    SetUpClientQuery(Query, CheckData, InsertData, EditData);
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("客户资料录入编辑");
    SeedLayout();
    QyClientRegion->SetDatabaseName(MainDatabaseName);
    QyClientRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_CLIENT_REGION_TABLE"));
    SetUpClientFindDialog(FindFormDialog, Query);
    AutoClientNumber = GetSysIDOption(QStringLiteral("客户资料管理"));
    Query->SetStatusEditValue(Unverified);
    OrderSelectClientFields(Query, QyFieldName);
    BuildSelectClientColumns(QyFieldName, Arrays, false);
    // Query, grid and find dialog are all given the same column array, so they agree on the
    // fields.
    Query->SetFieldsData(Arrays.Columns);
    if (Grid)
        Grid->SetFieldsData(Arrays.Columns);
    FindFormDialog->SetFieldsData(Arrays.Columns);
}

// The default layout is written once, when the table holds no row.
void TSelectClientForm::SeedLayout() {
    QyFieldName->SetCachedUpdates(true);
    OpenSeededLayout(QyFieldName, UpdateSQL_FieldName, ClientFieldLayout());
}

// Insert defaults and edit stamps are rebuilt at each show, before the list is loaded.
void TSelectClientForm::FormShow(TObject* Sender) {
    // The user is read again here, ahead of the base FormShow, so a change of user since
    // FormCreate counts.
    if (Grid)
        Grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    *InsertData = ClientInsertDefaults(AutoClientNumber);
    *EditData = ClientEditStamps();
    // A condition set by the caller skips the dialog. After a cancelled dialog the list opens
    // empty: leaving FindCondition empty would load through ClientSelectHead, without this
    // condition. The fallback has no parameters, so old ones are cleared.
    if (FindCondition.isEmpty() && !AskFindCondition()) {
        FindCondition = NoClientCondition;
        FindParams.clear();
        SortClause = QStringLiteral(" ORDER BY CLIENT_ID");
    }
    LoadClientList();
}

// Cancelling leaves the previous condition and its parameters in place. On acceptance the
// parameters go, since they belonged to the condition being replaced.
bool TSelectClientForm::AskFindCondition() {
    if (!FindFormDialog->Execute())
        return false;
    FindParams.clear();
    FindCondition = FindDialogCondition(FindFormDialog);
    return true;
}

// Null when the field is absent, has no lookup, or looks up in something other than a TKVQuery.
TKVQuery* TSelectClientForm::RegionLookup() const {
    TField* region = Query->FindField(QStringLiteral("CLIENT_REGION_NAME"));
    return region ? dynamic_cast<TKVQuery*>(region->LookupDataSet()) : nullptr;
}

void TSelectClientForm::LoadClientList() {
    // Clearing SortClause is how the other methods ask for the default order.
    if (SortClause.isEmpty())
        SortClause = SelectClientOrder;
    SelectHead = SelectClientStatement(FindCondition, QString());
    // The region names come through a lookup, so its query has to be open before the client rows
    // are read. One that is already open, perhaps a caller's, is not reopened.
    if (TKVQuery* regions = RegionLookup(); regions && !regions->GetActive())
        regions->OpenQuery();
    ReloadListQuery(Query, Grid, SelectHead + SortClause, FindParams);
}

bool TSelectClientForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

// A cancelled search changes nothing, not even the sort order; an accepted one returns to the
// default order.
void TSelectClientForm::button_findClick(TObject*) {
    if (!AskFindCondition())
        return;
    SortClause.clear();
    LoadClientList();
}

void TSelectClientForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    PickClientFindValue(Value, ID, FieldName);
}

void TSelectClientForm::button_addClick(TObject*) { OpenClientEditor(true); }

void TSelectClientForm::button_editClick(TObject*) {
    if (ListEmpty())
        return;
    OpenClientEditor(false);
}

// The attachment rows go in the delete's transaction; their copies only once it is stored.
void TSelectClientForm::button_deleteClick(TObject*) {
    // The query works with either UpdateSQL1 or UpStatus, so the delete selects its own instead of
    // relying on the last one used.
    Query->SetUpdateObject(UpdateSQL1);
    DeleteListOwnerRecord(Query, FSweep);
}

// Runs inside the delete started by button_deleteClick and collects the client's attachments in
// the same FSweep. When the sweep fails, Abort stops the delete without an error message and the
// client stays.
void TSelectClientForm::QueryBeforeDelete(TDataSet* DataSet) {
    if (!FSweep.SweepOwner(DataSet->FieldByName(QStringLiteral("CLIENT_RECORD_ID"))->AsString()))
        Abort();
}

void TSelectClientForm::button_cancelClick(TObject*) {
    // Unposted changes are dropped first, so the verification works on the stored record.
    // Cancelling an insert can leave the list empty, hence the test for that comes afterwards.
    if (Query->State() == dsEdit || Query->State() == dsInsert)
        Query->CancelRecord();
    if (ListEmpty())
        return;
    VerifyListRecord(Query, UpStatus, UpdateSQL1, ChooseClientStatus);
}

void TSelectClientForm::button_OkClick(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个客户"));
        return;
    }
    // Ends the ShowModal call in Execute, which then reads the current row.
    SetModalResult(mrOk);
}

void TSelectClientForm::DBGridDblClick(TObject* Sender) { button_OkClick(Sender); }

void TSelectClientForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    DrawUnverifiedClientRow(Field, Canvas, SelectClientUnverifiedColor, SelectClientUnverifiedColor);
}

void TSelectClientForm::QueryAfterInsert(TDataSet*) { RefreshCurrentDate(); }

// The editor works on this same Query, so its posts pass through here too and the phone search
// text follows the phone fields.
void TSelectClientForm::QueryBeforePost(TDataSet* DataSet) {
    StorePhoneSearchText(DataSet, QStringLiteral("CLIENT_"));
}

void TSelectClientForm::OpenClientEditor(bool Adding) {
    // Pickers supplied by the caller are used as they are; otherwise they are created at the first
    // edit and kept for later ones.
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectClientRegionForm>(this);
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    auto* editor = CreateForm<TEditClientForm>(Application);
    // Without a caller's layout the window's own is passed. The editor gets a pointer to FSweep, a
    // member of this window, so it must not outlive the window.
    editor->TakeListInputs({Query, Rights, LayoutQuery ? LayoutQuery : QyFieldName, CheckData, RegionPicker,
                            EmployeePicker, UpdateSQL1, UpStatus, &FSweep});
    // Exactly one of the two flags is set, which decides between a new client and the current one.
    editor->AddOnShow = Adding;
    editor->EditOnShow = !Adding;
    ExecuteDialog(editor);
}

void TSelectClientForm::SetLayoutQuery(TKVQuery* AQuery) {
    LayoutQuery = AQuery;
    // Asks to be told when the query is freed; without it LayoutQuery would dangle.
    if (AQuery)
        AQuery->FreeNotification(this);
}

// Null switches the lookup back to the window's own region query.
void TSelectClientForm::SetRegionQuery(TKVQuery* AQuery) {
    TKVQuery* source = AQuery ? AQuery : QyClientRegion;
    TField* region = Query->FindField(QStringLiteral("CLIENT_REGION_NAME"));
    if (region && region->LookupDataSet() != source)
        region->SetLookupDataSet(source);
    if (AQuery)
        AQuery->FreeNotification(this);
}

// Does not reload; the values take effect at the next LoadClientList. A non-empty condition also
// keeps FormShow from asking.
void TSelectClientForm::SetFindCondition(const QString& Condition, const TSqlParams& Params) {
    FindCondition = Condition;
    FindParams = Params;
}

// Showing the window loads the list through FormShow. Client is filled only after OK with a
// current row; otherwise it is left alone.
bool TSelectClientForm::Execute(TPickedClient& Client) {
    ForceWindowFocus(this);
    return ShowModal() == mrOk && ReadPickedClient(Query, Client);
}

// Loads without showing the window, so a caller can then use ClientCount and CurrentClient, for
// instance to take a single match directly.
void TSelectClientForm::LoadCondition(const QString& Condition, const TSqlParams& Params) {
    SetFindCondition(Condition, Params);
    SortClause.clear();
    LoadClientList();
}

int TSelectClientForm::ClientCount() { return Query->GetActive() ? Query->RecordCount() : 0; }

bool TSelectClientForm::CurrentClient(TPickedClient& Client) { return ReadPickedClient(Query, Client); }

void TSelectClientForm::Notification(TComponent* AComponent, TOperation Operation) {
    TKVAppPopForm::Notification(AComponent, Operation);
    // While this window is itself being destroyed its own components send the same notice, and
    // Query may already be gone, so nothing is touched then.
    if (Operation == opRemove && !(ComponentState() & csDestroying))
        ForgetCallerQuery(Query, QyClientRegion, AComponent, LayoutQuery);
}
