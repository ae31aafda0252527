/*
 * Enters, edits, verifies and prints the payments made to one provider, in a grid with record
 * editors whose places come from a stored field layout. FormCreate opens the layouts; FormShow
 * arranges the query's fields, builds the columns, places the editors and then loads the payments,
 * and a redesign by an administrator repeats these steps. ProviderDataSet decides whose payments
 * are shown and which provider a new payment gets. FPlacement remembers where the editors were
 * last put, so that a redesign can first move them out of sight.
 */
#include "SelectProviderStockMneyEditFormUnit.h"

#include <algorithm>

#include "EditStockMoneyFileFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "PaymentSlotEditorsUnit.h"
#include "PaymentVerifyUnit.h"
#include "ProductWindowStepsUnit.h"
#include "PurchaseListStepsUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectStockMoneyFileFormUnit.h"
#include "SetStockPayMoneyFieldFormUnit.h"
#include "SharedState.h"
#include "StockFieldLayoutUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "SysOptionsUnit.h"

namespace {
// The layout after a redesign: every label starts "未定义", Label1 and Label2 as well.
const TPlacementParams& ReLayoutPlacement() {
    // Changes a copy, so the normal placement keeps its label captions, and builds that copy only
    // once.
    static const TPlacementParams params = [] {
        TPlacementParams p = ProviderPaymentsPlacement();
        p.LabelCaptions.clear();
        return p;
    }();
    return params;
}

// These fields have the same value on all rows of a list that holds one provider.
bool IsProviderEntry(const QString& Field) {
    return Field == QLatin1String("PROVIDER_ID") || Field == QLatin1String("PROVIDER_NAME") ||
           Field == QLatin1String("PROVIDER_REGION_NAME");
}
}  // namespace

TSelectProviderStockMneyEditForm::TSelectProviderStockMneyEditForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelectProviderStockMneyEditForm"));
    SetCaption(QStringLiteral("产品采购付款资料录入编辑窗口"));
    SetConstraints({813, 460, 813, 460});
    SetBounds(Left(), Top(), 813, 460);
    Panel4 = Add<TPanel>(this, "Panel4", this);           Panel4->SetAlign(alTop); Panel4->SetHeight(33);
    Panel4->Widget()->lower();
    KVPanel1 = Add<TKVPanel>(this, "KVPanel1", Panel4);   KVPanel1->SetAlign(alClient);
    Label800 = Add<TLabel>(this, "Label800", KVPanel1);   Label800->SetBounds(6, 9, 60, 14);
    Label100 = Add<TLabel>(this, "Label100", KVPanel1);   Label100->SetBounds(69, 9, 150, 14);
    Label900 = Add<TLabel>(this, "Label900", KVPanel1);   Label900->SetBounds(222, 9, 60, 14);
    Label1100 = Add<TLabel>(this, "Label1100", KVPanel1); Label1100->SetBounds(285, 9, 500, 14);
    Panel2->SetHeight(64);

    const TPlacementParams& params = ProviderPaymentsPlacement();
    Labels = AddPaymentSlotLabels(this, Panel3, params);
    AddPlacementEditors(this, Panel3, params, 12);
    // Fills the same area as the grid. Whichever of the two is raised last is visible, so the text
    // shows only while a redesign is being applied.
    PanelShow = Add<TPanel>(this, "PanelShow", Panel1000);  PanelShow->SetAlign(alClient);
    PanelShow->SetCaption(QStringLiteral("正在处理数据......"));
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    if (Grid) {
        Grid->Widget()->raise();
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->SetFillEmptyRows(true);
        Grid->SetFixedColor(0xFFC246);
        Grid->SetFooterColor(0x93FFFF);
        Grid->OnApplyCellAttr = Bind(&TSelectProviderStockMneyEditForm::DBGridApplyCellAttr);
    }

    // The buttons are 76 wide and the first row advances by that step from 99, which ends at 555
    // for printing and 631 for the documents.
    const auto place = [](TBitBtn* b, int left, int top) { b->SetBounds(left, top, 76, 27); };
    place(button_add, 99, 4);
    place(button_edit, 175, 4);
    place(button_delete, 251, 4);
    place(button_save, 327, 4);
    place(button_cancel, 403, 4);
    place(button_find, 479, 4);
    place(Button_Print, 555, 4);
    button_File = AddPopupButton(this, Panel2, "button_File", QStringLiteral("电子文档"), 631, 4);
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    // The second row starts from positions that fit two buttons; FormShow moves them when the
    // setup button is visible too.
    place(button_Ok, 327, 31);
    place(button_close, 403, 31);
    Button_Set = AddPopupButton(this, Panel2, "Button_Set", QStringLiteral("设置"), 288, 31);
    DS->Button_Check = button_Ok;
    // Usable in browse only, as navigation is.
    DS->Button_First = Button_Set;
    DS->Button_Last = button_File;

    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    UPFieldName = Add<TUpdateSQL>(this, "UPFieldName");
    QyFieldNameMaster = Add<TKVQuery>(this, "QyFieldNameMaster");
    UPFieldNameMaster = Add<TUpdateSQL>(this, "UPFieldNameMaster");
    QyFieldNameDetail = Add<TKVQuery>(this, "QyFieldNameDetail");
    UPFieldNameDetail = Add<TUpdateSQL>(this, "UPFieldNameDetail");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    // Called without a region query, which the caller has not assigned yet; FormShow repeats the
    // call with it.
    SetUpPaymentQuery(*Query, *UpdateSQL1, *UpStatus, nullptr);

    button_find->OnClick = Bind(&TSelectProviderStockMneyEditForm::button_findClick);
    Button_Print->OnClick = Bind(&TSelectProviderStockMneyEditForm::Button_PrintClick);
    button_File->OnClick = Bind(&TSelectProviderStockMneyEditForm::button_FileClick);
    Button_Set->OnClick = Bind(&TSelectProviderStockMneyEditForm::Button_SetClick);
    Query->AfterInsert = Bind(&TSelectProviderStockMneyEditForm::QueryAfterInsert);
    Query->BeforeDelete = [this](TDataSet* DataSet) { SweepPaymentDocuments(DataSet, FSweep); };
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
    // The functions are evaluated when a picker opens, so the pickers go by the state of Query at
    // that time and not by its state at construction.
    BindPaymentPickers(this, [this] { return Editing(); }, [this]() -> TDataSet* { return Query; });
    // The editor is found by name among those created above, so this has to follow
    // AddPlacementEditors. It also follows BindPaymentPickers, so that this handler is the one
    // that remains.
    if (auto* employee = dynamic_cast<TKVDBComboEdit*>(FindComponent(QStringLiteral("KVDBComboEdit_STOCK_PAY_EMPLOYEE_NAME"))))
        employee->OnButtonClick = [this](TObject*) { PickPaymentEmployee(); };
}

void TSelectProviderStockMneyEditForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    if (Grid) {
        Grid->LayoutFormName = QStringLiteral("SelectProviderStockMneyEditForm");
        Grid->LayoutTableName = QStringLiteral("SYS_SELECT_STOCK_MONEY_TABLE");
        Grid->LayoutDatabaseName = MainDatabaseName;
        Grid->SetLayoutWithOrder(true);
    }
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = QStringLiteral("产品采购付款单据管理");
    SetUpListFind(FindFormDialog, QStringLiteral("产品采购付款"), QStringLiteral("ARCHIVE_RECORD_TABLE"), Query);
    // This layout supplies both the grid columns and the places of the editors, so FormShow
    // depends on it being open.
    OpenSeededLayout(QyFieldName, UPFieldName, StockPayMoneyFieldLayout());
    // Read once here; FormShow passes it on when it builds the arrays for new payments.
    AutoPayNumber = GetSysIDOption(PaymentNumberOption);
    OpenSeededLayout(QyFieldNameMaster, UPFieldNameMaster, StockMasterFieldLayout(), PayablesMasterLayoutRows());
    OpenSeededLayout(QyFieldNameDetail, UPFieldNameDetail, StockDetailFieldLayout(), PayablesDetailLayoutRows());
}

// Relies on the caller having assigned the provider dataset and the region and layout queries.
// Columns are built only after the fields are arranged, and loading comes last because the sort
// clause uses the arrays built before it.
void TSelectProviderStockMneyEditForm::FormShow(TObject* Sender) {
    if (Grid)
        Grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    SetUpPaymentQuery(*Query, *UpdateSQL1, *UpStatus, RegionQuery);
    // RebuildFieldArrays reads this layout, so a closed one is opened first. The caller may also
    // leave it out altogether.
    if (ProviderLayoutQuery && !ProviderLayoutQuery->GetActive())
        ProviderLayoutQuery->OpenQuery();
    Label800->SetCaption(ProviderIDCaption);
    Label900->SetCaption(ProviderNameCaption);
    ArrangeQueryFields();
    RebuildFieldArrays();
    ApplyFieldLayout();
    QueryArrays = PaymentQueryArrays(AutoPayNumber);
    // No provider check: the provider is this window's own.
    std::erase_if(*QueryArrays.Checks,
                  [](const TCheckData& c) { return c.TriggerField == QLatin1String("PROVIDER_RECORD_ID"); });
    // Has to follow the removal above, so that the query receives the checks without the one for
    // the provider.
    GivePaymentArrays(*Query, QueryArrays);
    Button_Set->SetVisible(CurrentUserIsAdmin);
    // With the setup button at 288 the row continues at 364 and 440. Without it the two buttons
    // stand at 327 and 403, which keeps the row centred about the same point.
    button_Ok->SetLeft(CurrentUserIsAdmin ? 364 : 327);
    button_close->SetLeft(CurrentUserIsAdmin ? 440 : 403);
    LoadPayments();
}

// Gives an empty text when there is no dataset, when it is closed or when it has no row. Field
// itself has to exist in the dataset, since FieldByName does not allow for a missing one.
QString TSelectProviderStockMneyEditForm::ProviderText(const char* Field) const {
    if (!ProviderDataSet || !ProviderDataSet->Active() || ProviderDataSet->IsEmpty())
        return {};
    return ProviderDataSet->FieldByName(QString::fromLatin1(Field))->AsString();
}

// True for a changed row as well as a new one; the pickers may write to Query only then.
bool TSelectProviderStockMneyEditForm::Editing() const {
    return Query->State() == dsEdit || Query->State() == dsInsert;
}

bool TSelectProviderStockMneyEditForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

// Rebuilds the whole list for the provider's present row, so it serves the first show, a new find
// and a redesign alike. The labels are filled before the query opens and therefore name the
// provider even if there are no payments.
void TSelectProviderStockMneyEditForm::LoadPayments() {
    Label100->SetCaption(ProviderText("PROVIDER_ID"));
    Label1100->SetCaption(ProviderText("PROVIDER_NAME"));
    Query->CloseQuery();
    // The chosen order is stored in SortClause and used again by later loads, a new find among
    // them.
    SortClause = ListSortClause(SortClause, Arrays.SortCaptions, Arrays.SortFields, 2, PaymentDefaultOrder);
    // Joined without a separator, so PaymentJoinSql must already have a WHERE clause and end in
    // white space.
    QString sql = PaymentJoinSql + QStringLiteral("AND  A.PROVIDER_RECORD_ID = :PROVIDER_RECORD_ID");
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    Query->DisableControls();
    // Its destructor turns the controls on again even if opening the query fails; otherwise the
    // grid would stay frozen. The grid layout is applied after that, once the controls follow the
    // query again.
    struct TFollowAgain {
        TSelectProviderStockMneyEditForm* F;
        ~TFollowAgain() {
            F->Query->EnableControls();
            if (F->Grid)
                ReapplyGridLayout(F->Grid, F->Query);
        }
    } again{this};
    // The text has to be set before the parameter is looked up, because the parameters come from
    // the statement.
    Query->SQL().SetText(sql + SortClause);
    Query->ParamByName(QStringLiteral("PROVIDER_RECORD_ID"))->SetValue(Variant(ProviderText("PROVIDER_RECORD_ID")));
    Query->OpenQuery();
    ShowPaymentStamps(Query);
}

void TSelectProviderStockMneyEditForm::ArrangeQueryFields() {
    // The order of the fields is changed only while the query is closed, so every caller has to
    // load the payments again afterwards.
    Query->CloseQuery();
    ArrangePaymentFields(Query, QyFieldName);
}

void TSelectProviderStockMneyEditForm::RebuildFieldArrays() {
    BuildPaymentColumns(QyFieldName, ProviderLayoutQuery, Arrays);
    // The provider entries are neither shown nor found here.
    for (TFieldsData& c : *Arrays.Columns)
        if (IsProviderEntry(c.FieldName)) {
            // The entry stays in the array and is only switched off, so the other users of the
            // columns still find it. QueryAfterInsert goes on filling the number and the name.
            c.Visible = false;
            c.FindType.clear();
            c.TableAlias.clear();
        }
    GiveListColumns(Arrays.Columns, Query, Grid, FindFormDialog);
}

// Starts from a fresh placement each time, lays the stored rows over it and only then moves the
// controls. The panel height comes last because it depends on how many rows the placement needed.
void TSelectProviderStockMneyEditForm::ApplyFieldLayout() {
    // ResetFieldLayout sets the flag and nothing here clears it, so after one redesign the window
    // keeps to the placement without preset captions.
    const TPlacementParams& params = FReLayout ? ReLayoutPlacement() : ProviderPaymentsPlacement();
    FPlacement = StartPlacement(params);
    std::vector<TPlacedRow> rows;
    // A closed layout gives no rows, and the editors then stay where the starting placement puts
    // them.
    if (QyFieldName->GetActive())
        rows = ReadPlacedRows(*QyFieldName);
    ::ApplyFieldLayout(FPlacement, params, rows);
    ApplyPlacementToControls(FPlacement, this, DS);
    Panel3->SetHeight(FPlacement.PanelHeight);
}

// Returns the slots to an undefined state before a new layout is applied. Without this, a field
// dropped from the layout would leave its old caption and editor on the panel.
void TSelectProviderStockMneyEditForm::ResetFieldLayout() {
    FReLayout = true;
    for (TLabel* label : Labels) {
        label->SetCaption(UndefinedSlotText);
        label->SetVisible(true);
    }
    // Index 20 is the label of the note, which has a top of its own, so the placement must have
    // created at least 21 labels.
    Labels[20]->SetTop(ProviderPaymentsPlacement().Note.LabelTop);
    // Walks the placement that is still in force, so it has to run before ApplyFieldLayout
    // replaces it. Names without a control are skipped.
    for (const auto& [name, place] : FPlacement.Editors)
        if (auto* editor = dynamic_cast<TControl*>(FindComponent(name)))
            editor->SetTop(ProviderPaymentsPlacement().HiddenTop);
}

bool TSelectProviderStockMneyEditForm::PickPaymentEmployee() {
    // The caller may leave out the employee picker; the button then does nothing, just as it does
    // outside an edit.
    if (!Editing() || !EmployeePicker)
        return false;
    EmployeePicker->NodeOnly = true;
    ForceWindowFocus(EmployeePicker);
    // The state is tested a second time because the edit may have ended while the picker was open,
    // and writing the field would then fail.
    if (EmployeePicker->ShowModal() != mrOk || !Editing())
        return false;
    TKVQuery* employees = EmployeePicker->Query_Select;
    // OK on an empty employee list gives an empty name, which clears the field and still counts as
    // a choice.
    const QString name = employees->Active() && !employees->IsEmpty()
                             ? employees->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString()
                             : QString();
    Query->FieldByName(QStringLiteral("STOCK_PAY_EMPLOYEE_NAME"))->SetAsString(name);
    return true;
}

// Fills in the provider for each new payment, which is why FormShow can drop the check on that
// field.
void TSelectProviderStockMneyEditForm::QueryAfterInsert(TDataSet* DataSet) {
    const QString provider = ProviderText("PROVIDER_RECORD_ID");
    DataSet->FieldByName(QStringLiteral("PROVIDER_RECORD_ID"))->SetAsString(provider);
    // The provider's region as stored, so that the payment shows under it in the payment list.
    Variant region;
    // The id is passed as a parameter, and the region is read from the table and not from
    // ProviderDataSet, whose row may differ from what is stored.
    GetSqlValueParam(QStringLiteral("SELECT PROVIDER_REGION_ID FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = :ID"),
                     {{QStringLiteral("ID"), Variant(provider)}}, region);
    DataSet->FieldByName(QStringLiteral("PROVIDER_REGION_ID"))->SetAsString(region.AsString());
    // Shown only (not written): the verification's messages name the provider.
    DataSet->FieldByName(QStringLiteral("PROVIDER_ID"))->SetAsString(ProviderText("PROVIDER_ID"));
    DataSet->FieldByName(QStringLiteral("PROVIDER_NAME"))->SetAsString(ProviderText("PROVIDER_NAME"));
}

void TSelectProviderStockMneyEditForm::button_deleteClick(TObject*) {
    if (ListEmpty())
        return;
    // Deleting the row raises BeforeDelete, where the payment's documents are swept with the same
    // FSweep that is passed here.
    DeletePayment(Query, UpdateSQL1, FSweep);
}

void TSelectProviderStockMneyEditForm::button_OkClick(TObject*) { RunPaymentVerifyButton(Query, UpStatus, UpdateSQL1); }

void TSelectProviderStockMneyEditForm::button_findClick(TObject*) {
    if (!FindFormDialog->Execute())
        return;
    // The condition is kept, so a reload after a redesign shows the same selection of payments.
    FindCondition = FindDialogCondition(FindFormDialog);
    LoadPayments();
}

void TSelectProviderStockMneyEditForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    // Hands over a function and not the pointer, so the picker assigned at the time of the search
    // is used.
    PickPaymentFindValue(Value, ID, FieldName, [this] { return EmployeePicker; });
}

void TSelectProviderStockMneyEditForm::Button_PrintClick(TObject*) {
    PrintPaymentList(Query, Grid, Arrays.Print, QStringLiteral("SelectProviderStockMney"),
                     QStringLiteral("设置厂商产品采购付款报表(报表模版)"), QStringLiteral("厂商产品采购付款报表"));
}

void TSelectProviderStockMneyEditForm::button_FileClick(TObject*) {
    ShowPaymentDocumentsHeld(Query, Rights, button_File);
}

// The order matters: the saved layout is read again, the payments are closed, the old places are
// cleared, and only then are fields, columns and editors rebuilt and the payments loaded.
void TSelectProviderStockMneyEditForm::Button_SetClick(TObject*) {
    // FormShow already hides the button from other users; this test also covers a call that comes
    // some other way.
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    // When the design step reports no change, the window is left as it is and nothing is reloaded.
    if (!DesignStockPayMoneyLayout(QyFieldName, Grid))
        return;
    // Covers the grid while its columns and the editors are being rebuilt; the last step brings
    // the grid to the front again.
    PanelShow->Widget()->raise();
    // Closing and opening makes the query read the rows that the design step has stored.
    QyFieldName->CloseQuery();
    QyFieldName->OpenQuery();
    Query->CloseQuery();
    ResetFieldLayout();
    // Marks the grid's layout as not yet applied, so that the reload at the end applies it to the
    // new columns.
    if (Grid)
        Grid->SetLayoutApplied(false);
    ArrangeQueryFields();
    RebuildFieldArrays();
    ApplyFieldLayout();
    LoadPayments();
    if (Grid)
        Grid->Widget()->raise();
}

void TSelectProviderStockMneyEditForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    DrawUnverifiedRow(Field, Canvas, ProviderPaymentUnverifiedColor, ProviderPaymentUnverifiedColor);
}
