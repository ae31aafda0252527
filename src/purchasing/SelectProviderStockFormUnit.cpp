/*
 * Lists the purchase bills of one supplier and hands the entry of a bill to a separate window that
 * works on this list's own Query. FormCreate prepares the statements and opens the two layouts;
 * the caller then supplies the supplier, the base statement with its parameters and the shared
 * queries, and FormShow arranges the fields, builds the columns and opens the list in that order.
 * The list can be reopened at any time from BaseSQL, FindCondition and OrderClause. Status changes
 * and deletions go through shared steps that receive Query and the update objects.
 */
#include "SelectProviderStockFormUnit.h"

#include "AttachmentStoreUnit.h"
#include "BillQuerySetUpUnit.h"
#include "EditStockEndproductFileFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KV3DLABELUnit.h"
#include "KVNDBGridUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "PickServiceUnit.h"
#include "ProductWindowStepsUnit.h"
#include "PurchaseListStepsUnit.h"
#include "PurchaseRowColoursUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "SelectStockEndproductFileFormUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "StockFieldLayoutUnit.h"
#include "SysOptionsUnit.h"

namespace {

// Holds the form name set in the constructor together with the member Query, so renaming either
// means changing this text too.
const QString Binding = QStringLiteral("M,SelectProviderStockForm.Query");
const QString BillTable = QStringLiteral("KV_STOCK_MASTER_TABLE");

}  // namespace

// Derives the rows from the normal line layout: one caption is changed, and a product standard row
// is placed straight after the product name. Without an ENDPRODUCT_NAME row in the defaults no
// standard row is added.
const std::vector<TLayoutRow>& SupplierBillLineRows() {
    // The list is built on the first call and kept, so the returned reference stays valid.
    static const std::vector<TLayoutRow> rows = [] {
        std::vector<TLayoutRow> r;
        // Takes each row by value, so the changes below do not reach the shared default layout.
        for (TLayoutRow row : StockDetailFieldLayout().DefaultRows) {
            if (row.FieldName == QLatin1String("NDETAIL_STOCK_SHOULD_MONEY"))
                row.Caption = QStringLiteral("实购金额");
            // Frees place 4 for the standard row: a row at 3 stays, one at 4 moves to 5 and one at
            // 12 moves to 13.
            if (row.Order >= 4 && row.Order <= 12)
                ++row.Order;
            r.push_back(row);
            if (row.FieldName == QLatin1String("ENDPRODUCT_NAME"))
                r.push_back({QStringLiteral("ENDPRODUCT_STANDARD"), QStringLiteral("产品规格"), QStringLiteral("String"),
                             30, 20, QStringLiteral("DT"), QString(), 4});
        }
        return r;
    }();
    return rows;
}

QString SupplierBillsBaseSQL() {
    // The two texts are joined as they are, so the base statement has to contain its WHERE clause
    // already and end in white space.
    return StockEndproductBaseSQL + QStringLiteral("AND A.PROVIDER_RECORD_ID = :PROVIDER_RECORD_ID");
}

TSelectProviderStockForm::TSelectProviderStockForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelectProviderStockForm"));
    SetCaption(QStringLiteral("产品采购单据显示窗口"));
    SetConstraints({790, 450, 790, 450});
    SetClientSize(790, 450);
    Panel3->SetHeight(28);
    KV3DLabel1 = Add<TKV3DLabel>(this, "KV3DLabel1", Panel3);
    KV3DLabel1->SetBounds(5, 6, 775, 18);
    KV3DLabel1->SetAlignment(taCenter);
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    UPFieldNameMaster = Add<TUpdateSQL>(this, "UPFieldNameMaster");
    UPFieldNameDetail = Add<TUpdateSQL>(this, "UPFieldNameDetail");
    QyFieldNameMaster = Add<TKVQuery>(this, "QyFieldNameMaster");
    QyFieldNameDetail = Add<TKVQuery>(this, "QyFieldNameDetail");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    button_File = AddPopupButton(this, Panel2, "button_File", "电子文档", 317, 37);
    // The base window's OK button serves for verification here, and its handler sets no modal
    // result.
    button_Ok->SetCaption(QStringLiteral("审核"));
    // Saving and cancelling have no use in this window because a bill is edited in the entry
    // window.
    button_save->SetVisible(false);
    button_cancel->SetVisible(false);
    DS->Button_Check = button_Ok;
    DS->Button_First = button_File;

    // The region lookup is left out for now, since the caller assigns ProviderRegionQuery only
    // after construction; FormShow connects it.
    SetUpStockBillQueryFields(*Query, nullptr);
    FSweep = std::make_unique<TAttachmentSweep>(StockBillAttachmentOwner());

    if (Grid) {
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->SetFixedColor(0xFFC246);
        Grid->SetFooterColor(0x93FFFF);
        Grid->OnApplyCellAttr = Bind(&TSelectProviderStockForm::DBGridApplyCellAttr);
        RestoreLayoutOnRightClick(Grid);
    }
    button_find->OnClick = Bind(&TSelectProviderStockForm::button_findClick);
    Button_Print->OnClick = Bind(&TSelectProviderStockForm::Button_PrintClick);
    button_File->OnClick = Bind(&TSelectProviderStockForm::button_FileClick);
    Query->BeforeDelete = Bind(&TSelectProviderStockForm::QueryBeforeDelete);
    Query->BeforePost = Bind(&TSelectProviderStockForm::QueryBeforePost);
}

// Defined here, where the attachment sweep and the product picker are complete types. The header
// only declares them, and a unique_ptr cannot delete an incomplete type.
TSelectProviderStockForm::~TSelectProviderStockForm() = default;

void TSelectProviderStockForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    // Read once per window; numbering, the entry window and the status change all use this copy.
    Options = ReadPurchaseBillOptions();

    FillBillStatements(*UpdateSQL1, BillTable, StockBillStoredColumns(),
                       {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("BILL_ID")});
    // Apart from the two keys this object carries just the status and the verifier's name and
    // date, so changing a bill's status does not write its other columns.
    FillBillStatements(*UpStatus, BillTable,
                       {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("BILL_ID"), QStringLiteral("STATUS"),
                        QStringLiteral("VERIFY_NAME"), QStringLiteral("VERIFY_DATE")},
                       {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("BILL_ID")}, true);
    PrepareEditingQuery(*Query, BillTable, *UpdateSQL1);
    Query->SetCheckData(std::make_shared<TCheckDataArray>(StockHeaderChecks()));
    Query->ActiveStatus = true;

    if (Grid) {
        Grid->SetFillEmptyRows(true);
        Grid->SetLayoutWithOrder(true);
        // This name differs from the form's own name. Layouts are stored under it, so changing it
        // would leave users without their saved columns.
        Grid->LayoutFormName = QStringLiteral("ShowProviderStockForm");
        Grid->LayoutTableName = QStringLiteral("SYS_SHOW_STOCK_PROVIDER_TABLE");
        Grid->LayoutDatabaseName = MainDatabaseName;
        Grid->LayoutUserID = CurrentUserID;
    }
    SetUpListFind(FindFormDialog, QStringLiteral("产品采购单据"), QStringLiteral("ARCHIVE_RECORD_TABLE"), Query);

    // Both layouts have to be open before FormShow, which takes the field order and the columns
    // from them.
    OpenSeededLayout(QyFieldNameMaster, UPFieldNameMaster, StockMasterFieldLayout());
    OpenSeededLayout(QyFieldNameDetail, UPFieldNameDetail, StockDetailFieldLayout(), SupplierBillLineRows());
    Query->SetStatusEditValue(StockStatusOpen);
}

// Expects the caller's inputs to be in place. The fields are arranged first, the columns built
// from the layouts next, and the list is opened last because it needs the sort fields found on the
// way.
void TSelectProviderStockForm::FormShow(TObject* Sender) {
    if (Grid)
        Grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    SetStockBillInsertDefaults(Query, Options.AutoBillNumber);
    KV3DLabel1->SetWidth(775);
    // The width is set first because the left edge depends on it: in a panel 790 wide, (790 - 775)
    // / 2 gives 7.5, which is rounded to 8.
    KV3DLabel1->SetLeft(qRound((Panel3->Width() - KV3DLabel1->Width()) / 2.0));
    ArrangeQueryFields();
    BuildFieldArrays();
    Query->FieldByName(QStringLiteral("PROVIDER_REGION_NAME"))->SetLookupDataSet(ProviderRegionQuery);
    OpenBillList();
}

// The leading colons select the free function; without them the member of the same name would hide
// it.
void TSelectProviderStockForm::ArrangeQueryFields() { ::ArrangeQueryFields(Query, QyFieldNameMaster, true); }

void TSelectProviderStockForm::BuildFieldArrays() {
    TStockBillColumnOptions options;
    options.FinancialFormat = FinancialFormat;
    options.OneSupplier = true;
    Bill = ::BuildFieldArrays({QyFieldNameMaster, QyFieldNameDetail, ProviderLayoutQuery}, options);
    *FieldsData = Bill.Columns;
    // The columns were copied into the array that FieldsData already points to, so a holder of
    // that array sees a rebuilt layout as well.
    GiveListColumns(FieldsData, Query, Grid, FindFormDialog);
}

void TSelectProviderStockForm::OpenBillList() {
    // Needs the sort captions from BuildFieldArrays. The answer is kept in OrderClause, and a
    // later find does not clear it, so the order chosen first stays in force.
    OrderClause = ListSortClause(OrderClause, Bill.SortCaptions, Bill.SortFields, 2, SupplierBillsDefaultOrder);
    QString sql = BaseSQL;
    // The condition is added with AND, which relies on BaseSQL having a WHERE clause. The order
    // clause must come after it.
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    // BaseParams has to hold a value for every parameter named in BaseSQL, such as
    // PROVIDER_RECORD_ID for the supplier's statement.
    ReloadListQuery(Query, Grid, sql + OrderClause, BaseParams);
}

void TSelectProviderStockForm::button_findClick(TObject*) {
    if (!FindFormDialog->Execute())
        return;
    FindCondition = FindDialogCondition(FindFormDialog);
    OpenBillList();
}

bool TSelectProviderStockForm::ListEmpty() const { return !Query->Active() || Query->IsEmpty(); }

// Reads from the row the caller's dataset stands on at the moment of the call. A missing dataset
// or an unknown field gives an empty text instead of an error.
QString TSelectProviderStockForm::Provider(const char* Field) const {
    TField* field = ProviderDataSet ? ProviderDataSet->FindField(QString::fromLatin1(Field)) : nullptr;
    return field ? field->AsString() : QString();
}

// Own is the button that was pressed, or nullptr for a double click in the grid. The button is
// disabled while the window is open; a double click has no button, so EntryOpen takes that part.
void TSelectProviderStockForm::OpenEntryWindow(TControl* Own) {
    const bool doubleClick = !Own;
    if (doubleClick && EntryOpen)
        return;
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectProviderRegionForm>(this);
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    // The caller's picker goes first. Otherwise one is made if the service is registered, and
    // OwnProductPicker keeps it for later calls; if it is not, the entry window is given nullptr.
    IProductPicker* products = ProductPicker;
    if (!products && HasPickService<IProductPicker>())
        products = KeptPickService(OwnProductPicker, this);
    if (!doubleClick)
        Query->SetUpdateObject(UpdateSQL1);
    // Created without an owner, so the unique_ptr alone frees the window when this method ends.
    std::unique_ptr<TSelectStockEndproductDetailForm> form(CreateForm<TSelectStockEndproductDetailForm>(nullptr));
    form->MasterDataSet = Query;
    form->Rights = Rights;
    // The supplier is fixed for the entry window, and its id, number, name and region are read now
    // from the caller's current row.
    form->ProviderFixed = true;
    GiveEntryOptions(form.get(), Options);
    form->FixedProviderRecordID = Provider("PROVIDER_RECORD_ID");
    form->FixedProviderID = Provider("PROVIDER_ID");
    form->FixedProviderName = Provider("PROVIDER_NAME");
    form->NewBillRegionID = Provider("PROVIDER_REGION_ID");
    form->ProviderDataSet = ProviderDataSet;
    form->PrintBinding = Binding;
    form->ProviderRegionQuery = ProviderRegionQuery;
    form->ProviderLayoutQuery = ProviderLayoutQuery;
    form->LineLayoutQuery = QyFieldNameDetail;
    form->HeaderLayoutQuery = QyFieldNameMaster;
    form->ProductLayoutQuery = ProductLayoutQuery;
    form->RegionPicker = RegionPicker;
    form->ProductPicker = products;
    form->EmployeePicker = EmployeePicker;
    form->PrintFields = Bill.BillPrintFields;
    form->StatusUpdateSQL = UpStatus;
    form->BillUpdateSQL = UpdateSQL1;
    // Undoes the lock on every way out, an exception included. It is declared after the form, so
    // it runs before the form is destroyed.
    struct TOpen {
        TSelectProviderStockForm* F;
        TControl* Own;
        ~TOpen() {
            if (Own)
                Own->SetEnabled(F->Rights.Add);
            else
                F->EntryOpen = false;
        }
    } open{this, Own};
    if (Own)
        Own->SetEnabled(false);
    else
        EntryOpen = true;
    ForceWindowFocus(form.get());
    // A hook may show the window in place of ShowModal. The form is freed as soon as the hook
    // returns, so the hook must not keep the pointer.
    if (ShowEntryWindow)
        ShowEntryWindow(form.get());
    else
        form->ShowModal();
}

void TSelectProviderStockForm::button_addClick(TObject*) { OpenEntryWindow(button_add); }
void TSelectProviderStockForm::button_editClick(TObject*) { OpenEntryWindow(button_edit); }
void TSelectProviderStockForm::DBGridDblClick(TObject*) { OpenEntryWindow(nullptr); }

void TSelectProviderStockForm::button_OkClick(TObject*) {
    // Both update objects are handed over because the change is written with the status statements
    // while ordinary saving uses UpdateSQL1.
    RunPurchaseBillStatusChange({Query, UpStatus, UpdateSQL1, Options.PriceDecimals, Options.PriceRoundRule},
                                ChooseStatus);
}

void TSelectProviderStockForm::button_deleteClick(TObject*) {
    // A status change may have left other statements in use, so the ordinary ones are set before
    // the bill is deleted.
    Query->SetUpdateObject(UpdateSQL1);
    if (ListEmpty())
        return;
    DeleteOwnerRecord(Query, *FSweep);
}

// Called by Query in the course of button_deleteClick, before the bill row goes. It uses the same
// sweep object as the delete step, so both know the documents concerned.
void TSelectProviderStockForm::QueryBeforeDelete(TDataSet* DataSet) { DeleteStockBillParts(*FSweep, DataSet); }

void TSelectProviderStockForm::QueryBeforePost(TDataSet* DataSet) { ZeroEmptyBillTotal(DataSet); }

void TSelectProviderStockForm::button_FileClick(TObject*) {
    ShowStockBillDocuments(Query, Rights, button_File, ShowFileWindow);
}

// Makes a new chooser for each print, owned by Application. It is virtual so that a derived window
// can supply another one.
TSelectPrintTableForm* TSelectProviderStockForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TSelectProviderStockForm::Button_PrintClick(TObject*) {
    PrintStockBillList(NewPrintChooser(), Query, Grid, Bill.PrintFields, QStringLiteral("ShowProviderStockFindForm"),
                       QStringLiteral("设置产品采购单据资料(报表模版)"), QStringLiteral("厂商产品采购单据资料"));
}

void TSelectProviderStockForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    PurchaseCellColours(Field, Canvas);
}
