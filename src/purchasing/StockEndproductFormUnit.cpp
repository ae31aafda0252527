/*
 * Runs the purchase bill list, a tree of provider regions beside a grid of bills. The tree
 * supplies the region and the find dialog the condition; OpenBillList joins both with the sort
 * order into the statement of Query. Query also serves the entry window as master data set, and
 * moves, status changes and deletes act on its current row under different update objects, with
 * UpdateSQL1 as the one in place between them. FormCreate prepares statements and layouts and has
 * to run before FormShow, which asks for the first condition and opens the list.
 */
#include "StockEndproductFormUnit.h"

#include "AttachmentStoreUnit.h"
#include "BillQuerySetUpUnit.h"
#include "ButtonsUnit.h"
#include "ChoiceFunUnit.h"
#include "EditStockEndproductFileFormUnit.h"
#include "FindValuePickerUnit.h"
#include "KV3DLABELUnit.h"
#include "KVFunUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "PickServiceUnit.h"
#include "ProductWindowStepsUnit.h"
#include "PurchaseListStepsUnit.h"
#include "PurchaseRowColoursUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "SelectStockEndproductFileFormUnit.h"
#include "SetStockDetailFieldFormUnit.h"
#include "SetStockMasterFieldFormUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "SysOptionsUnit.h"
#include "TreeNodeStepsUnit.h"

namespace {

const QString Binding = QStringLiteral("M,StockEndproductForm.Query");
const QString FindLabelHead = QStringLiteral("查找条件：");

// Built at the first call and kept, so the reference handed out stays valid afterwards.
const TNodeTable& RegionTable() {
    static const TNodeTable table{QStringLiteral("KV_PROVIDER_REGION_TABLE"), QStringLiteral("PROVIDER_REGION_ID"),
                                  QStringLiteral("PROVIDER_REGION_NAME")};
    return table;
}

TSpeedButton* LinkButton(TComponent* Owner, const char* Name, QWidget* Parent, const char* Caption, int Left) {
    auto* b = Add<TSpeedButton>(Owner, QString::fromLatin1(Name), Parent);
    b->SetCaption(QString::fromUtf8(Caption));
    b->SetBounds(Left, 4, 137, 22);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The supplier picker of the entry window's supplier button: its find, then the list; the chosen
// supplier's columns by name.
bool PickProviderForBill(const TProviderPickInputs& Inputs, std::map<QString, QString>& Picked) {
    // Without an owner the picker belongs to the unique_ptr alone and is freed on each way out, a
    // cancelled choice included.
    std::unique_ptr<TSelectProviderForm> picker(CreateForm<TSelectProviderForm>(nullptr));
    picker->LayoutQuery = Inputs.LayoutQuery;
    picker->RegionPicker = Inputs.RegionPicker;
    picker->EmployeePicker = Inputs.EmployeePicker;
    picker->FindProviders();
    ForceWindowFocus(picker.get());
    // OK on an empty list counts as no choice, because there is no current row to read.
    if (picker->ShowModal() != mrOk || picker->ListEmpty())
        return false;
    // A column the picker's query lacks is left out of Picked rather than entered as empty text,
    // and entries already in the map are not cleared. The caller therefore has to allow for a
    // missing key.
    for (const char* name : {"PROVIDER_RECORD_ID", "PROVIDER_ID", "PROVIDER_NAME", "PROVIDER_REGION_ID",
                             "PROVIDER_RELATION_NAME", "PROVIDER_PHONE", "PROVIDER_ADD"})
        if (TField* field = picker->Query->FindField(QString::fromLatin1(name)))
            Picked[QString::fromLatin1(name)] = field->AsString();
    return true;
}

// Serves FormCreate and also SpeedButton1Click, which opens the provider layout again when it
// finds it closed.
void OpenLayout(TKVQuery* Layout, const char* Table) {
    Layout->SetDatabaseName(MainDatabaseName);
    Layout->SetTableName(QString::fromLatin1(Table));
    Layout->SQL().SetText(QStringLiteral("SELECT  *  FROM  %1  ORDER BY FIELD_ORDER").arg(QString::fromLatin1(Table)));
    Layout->OpenQuery();
}

}  // namespace

TStockEndproductForm::TStockEndproductForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("StockEndproductForm"));
    SetCaption(QStringLiteral("产品采购单据管理窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);  KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(220);
    KVTreeView->SetReadOnly(true);
    KVTreeView->SetColor(0xF7F797);
    Panel4 = Add<TPanel>(this, "Panel4", Panel1);               Panel4->SetAlign(alClient);
    KV3DLabel1 = Add<TKV3DLabel>(this, "KV3DLabel1", Panel4);   KV3DLabel1->SetAlign(alTop); KV3DLabel1->SetHeight(20);
    KV3DLabel1->SetCaption(FindLabelHead);
    KV3DLabel1->SetAlignment(taCenter);
    Panel6 = Add<TPanel>(this, "Panel6", Panel4);               Panel6->SetAlign(alBottom); Panel6->SetHeight(30);
    // Four buttons of 137 and three gaps of 4 make 560. The lefts step by 141, so the last button
    // starts at 423 and ends at 560, the panel's right edge.
    Panel3 = Add<TPanel>(this, "Panel3", Panel6);               Panel3->SetBounds(0, 0, 4 * 137 + 12, 30);
    SpeedButton2 = LinkButton(this, "SpeedButton2", Panel3, "单据产品明细资料", 0);
    SpeedButton4 = LinkButton(this, "SpeedButton4", Panel3, "相关电子文档资料", 141);
    SpeedButton1 = LinkButton(this, "SpeedButton1", Panel3, "相关厂商资料", 282);
    SpeedButton3 = LinkButton(this, "SpeedButton3", Panel3, "采购付款资料", 423);
    SpeedButton3->SetVisible(false);
    DBGrid1 = Add<TKVNDBGrid>(this, "DBGrid1", Panel4);         DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS);
    Query->DBNGride = DBGrid1;
    DBGrid1->SetFooterRowCount(1);
    DBGrid1->SetSumListActive(true);
    DBGrid1->SetFillEmptyRows(true);
    // Fills the same client area as DBGrid1 and so covers the grid while visible;
    // button_closeClick shows it during the rebuild of the list.
    PanelShow = Add<TPanel>(this, "PanelShow", Panel4);         PanelShow->SetAlign(alClient);
    PanelShow->SetCaption(QStringLiteral("正在处理数据......"));
    QFont busy(QStringLiteral("隶书"));
    busy.setPointSize(35);
    busy.setBold(true);
    PanelShow->SetFont(busy);
    PanelShow->SetColor(0xF1E16D);
    PanelShow->SetVisible(false);

    button_add->SetCaption(QStringLiteral("增加F5"));
    button_edit->SetCaption(QStringLiteral("编辑F6"));
    button_delete->SetCaption(QStringLiteral("删除F7"));
    button_find->SetCaption(QStringLiteral("查找F10"));
    button_print->SetCaption(QStringLiteral("打印F11"));
    Button_Other->SetCaption(QStringLiteral("移动"));
    Button_Other->SetVisible(true);
    button_check->SetCaption(QStringLiteral("审核"));
    button_check->SetVisible(true);
    // Here button_close is the settings button and leads to the layout choice. Closing the window
    // belongs to button_close_New, which FormKeyDown also passes to PressToolKey.
    button_close->SetCaption(QStringLiteral("设置"));
    button_close_New = AddToolButton(this, ToolBar1, QStringLiteral("button_close_New"), QStringLiteral("关闭F12"));
    ShowNavigationButtons();

    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    UpRegion = Add<TUpdateSQL>(this, "UpRegion");
    QyProviderRegion = Add<TQuery>(this, "QyProviderRegion");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    QyFieldNameDetail = Add<TKVQuery>(this, "QyFieldNameDetail");
    QyProviderFieldName = Add<TKVQuery>(this, "QyProviderFieldName");
    QyEndProductFieldName = Add<TKVQuery>(this, "QyEndProductFieldName");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    // Takes QyProviderRegion, so it has to come after that query's creation; the query itself is
    // opened later, in FormCreate.
    SetUpStockBillQueryFields(*Query, QyProviderRegion);
    // button_deleteClick and QueryBeforeDelete both use this one sweep, so the steps before a
    // delete and the delete itself work on the same object.
    FSweep = std::make_unique<TAttachmentSweep>(StockBillAttachmentOwner());

    KVTreeView->OnExpanding = Bind(&TStockEndproductForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TStockEndproductForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TStockEndproductForm::button_findClick);
    Button_Other->OnClick = Bind(&TStockEndproductForm::Button_OtherClick);
    button_print->OnClick = Bind(&TStockEndproductForm::button_printClick);
    button_close_New->OnClick = Bind(&TStockEndproductForm::button_close_NewClick);
    SpeedButton1->OnClick = Bind(&TStockEndproductForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TStockEndproductForm::SpeedButton2Click);
    SpeedButton4->OnClick = Bind(&TStockEndproductForm::SpeedButton4Click);
    DBGrid1->OnDblClick = Bind(&TStockEndproductForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TStockEndproductForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Query->BeforeDelete = Bind(&TStockEndproductForm::QueryBeforeDelete);
    // Runs before each post of Query, whichever handler or window started it, so a bill with an
    // empty PROVIDER_RECORD_ID is stored with G001 instead.
    Query->BeforePost = [](TDataSet* Bill) {
        ZeroEmptyBillTotal(Bill);
        TField* provider = Bill->FieldByName(QStringLiteral("PROVIDER_RECORD_ID"));
        if (provider->AsString().isEmpty())
            provider->SetAsString(QStringLiteral("G001"));
    };
    // Keeps the button strip centred: with Panel6 at 800 and Panel3 at 560 the left becomes 120.
    // Below 560 it turns negative, and both ends are cut off evenly.
    Panel6->OnResize = [this](TObject*) { Panel3->SetLeft(qRound((Panel6->Width() - Panel3->Width()) / 2.0)); };
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

TStockEndproductForm::~TStockEndproductForm() = default;

TStockBillLayouts TStockEndproductForm::Layouts() const {
    return {QyFieldName, QyFieldNameDetail, QyProviderFieldName};
}

void TStockEndproductForm::FormCreate(TObject* Sender) {
    // The minimum and maximum are equal, which fixes the window's size: a main client area of 1920
    // by 1000 gives 1910 by 965. The test keeps the differences above zero; with a smaller area no
    // constraint is set.
    if (MainClientWidth > 10 && MainClientHeight > 35)
        SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    DBGrid1->LayoutFormName = QStringLiteral("StockEndproductForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_STOCK_ENDPRODUCT_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->LayoutUserID = CurrentUserID;
    DBGrid1->SetLayoutWithOrder(true);
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = QStringLiteral("产品采购单据管理");
    // FormShow creates and selects the root node before the user has given a find condition. The
    // flag keeps KVTreeViewChange from loading the list at that point; OpenBillList lowers it.
    TreeReloadSuspended = true;

    FillBillStatements(*UpdateSQL1, QStringLiteral("KV_STOCK_MASTER_TABLE"), StockBillStoredColumns(),
                       {QStringLiteral("BILL_RECORD_ID")});
    // Two narrow statements beside the full one: the first lists the status with its name and
    // date, the second just the region. With them a status change or a move leaves the other
    // stored columns of the bill alone.
    FillBillStatements(*UpStatus, QStringLiteral("KV_STOCK_MASTER_TABLE"),
                       {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("STATUS"), QStringLiteral("VERIFY_NAME"),
                        QStringLiteral("VERIFY_DATE")},
                       {QStringLiteral("BILL_RECORD_ID")}, true);
    FillBillStatements(*UpRegion, QStringLiteral("KV_STOCK_MASTER_TABLE"),
                       {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("PROVIDER_REGION_ID")},
                       {QStringLiteral("BILL_RECORD_ID")}, true);
    PrepareEditingQuery(*Query, QStringLiteral("KV_STOCK_MASTER_TABLE"), *UpdateSQL1);
    Query->SetCheckData(std::make_shared<TCheckDataArray>(StockHeaderChecks()));
    Query->ActiveStatus = true;
    Query->SetStatusEditValue(StockStatusOpen);

    SeedStockBillLayouts();
    OpenLayout(QyFieldName, "SYS_STOCK_MASTER_FIELD_TABLE");
    OpenLayout(QyFieldNameDetail, "SYS_STOCK_DETAIL_FIELD_TABLE");
    OpenLayout(QyProviderFieldName, "SYS_PROVIDER_FIELD_TABLE");
    // Gets its statement but stays closed here, unlike the three layouts above. It goes to the
    // entry window as ProductLayoutQuery.
    QyEndProductFieldName->SetDatabaseName(MainDatabaseName);
    QyEndProductFieldName->SQL().SetText(
        QStringLiteral("SELECT  *  FROM  SYS_ENDPRODUCT_FIELD_TABLE  ORDER BY FIELD_ORDER"));
    // The captions come from the line layout opened above, so these lines cannot move before that.
    // An empty answer gives way to the fixed text, which keeps both captions filled.
    EndproductIDCaption = GetDetailFieldCaption(QyFieldNameDetail, QStringLiteral("ENDPRODUCT_ID"));
    if (EndproductIDCaption.isEmpty())
        EndproductIDCaption = QStringLiteral("产品编号");
    EndproductNameCaption = GetDetailFieldCaption(QyFieldNameDetail, QStringLiteral("ENDPRODUCT_NAME"));
    if (EndproductNameCaption.isEmpty())
        EndproductNameCaption = QStringLiteral("产品名称");

    SetUpListFind(FindFormDialog, QStringLiteral("产品采购单据"), QStringLiteral("ARCHIVE_RECORD_TABLE"), Query);
    Options = ReadPurchaseBillOptions();
    // Both steps read the open QyFieldName, and the arrays follow the arranging; button_closeClick
    // repeats them in the same order after a layout change.
    ArrangeQueryFields();
    BuildFieldArrays();

    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE"));
    QyProviderRegion->Open();
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    SelectedRegionID = TreeRootCode;
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = QStringLiteral("厂商区域");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

void TStockEndproductForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    SetStockBillInsertDefaults(Query, Options.AutoBillNumber);
    button_close->SetVisible(CurrentUserIsAdmin);
    KVTreeView->CreateRootNode();
    // Selecting the root lets KVTreeViewChange record the region, its name and its level, which
    // the statement needs when the list is opened below.
    if (KVTreeView->RootNode())
        KVTreeView->SetSelected(KVTreeView->RootNode());
    if (FindFormDialog->Execute()) {
        FindCondition = FindDialogCondition(FindFormDialog);
        ShowFindCaption(FindLabelHead + FindDialogText(FindFormDialog));
    } else {
        // A cancelled find still goes on to OpenBillList, with a condition and order of their own
        // for a list without bills. Query is then active, so the window has an open data set to
        // work on.
        FindCondition = StockEndproductNoRows;
        OrderClause = StockEndproductNoRowsOrder;
        ShowFindCaption(FindLabelHead + QStringLiteral("不显示资料"));
    }
    OpenBillList();
}

void TStockEndproductForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    PressToolKey(Key, button_close_New);
}

void TStockEndproductForm::ShowFindCaption(const QString& Text) {
    KV3DLabel1->SetCaption(Text);
    // The lower bound of 0 keeps a panel narrower than 10 from giving a negative width.
    KV3DLabel1->SetWidth(std::max(0, Panel4->Width() - 10));
}

// The leading :: names the free function. Without it the lookup would stop at this method, which
// takes no arguments, and the call would not compile.
void TStockEndproductForm::ArrangeQueryFields() { ::ArrangeQueryFields(Query, QyFieldName); }

// Bill is kept because later steps draw on it: OpenBillList takes its sort captions and fields,
// OpenEntryWindow and button_printClick its print fields. It therefore has to be filled before the
// first of them runs.
void TStockEndproductForm::BuildFieldArrays() {
    Bill = ::BuildFieldArrays(Layouts(), {FinancialFormat, DateSortDescending});
    *FieldsData = Bill.Columns;
    GiveListColumns(FieldsData, Query, DBGrid1, FindFormDialog);
}

void TStockEndproductForm::OpenBillList() {
    TreeReloadSuspended = false;
    // An active list of the same region is not read a second time. A caller that changed the
    // condition or the layout has to clear LoadedRegionID, as button_findClick does, or close
    // Query, as button_closeClick does; otherwise the old rows stay.
    if (Query->Active() && LoadedRegionID == SelectedRegionID)
        return;
    LoadedRegionID = SelectedRegionID;
    // The destructor does the closing steps even when opening the query throws, so DisableControls
    // is always matched by EnableControls. On the normal way it runs after the fields below were
    // made visible, and the grid layout is applied on top of that.
    struct TFollow {
        TStockEndproductForm* F;
        ~TFollow() {
            F->Query->EnableControls();
            ReapplyGridLayout(F->DBGrid1, F->Query);
            if (F->DBGrid1->CanFocus())
                F->DBGrid1->SetFocus();
        }
    };
    Query->DisableControls();
    TFollow follow{this};
    // The clause in force goes in and the result is kept, so a change of region starts from the
    // current order.
    OrderClause = ListSortClause(OrderClause, Bill.SortCaptions, Bill.SortFields, 1, StockEndproductDefaultOrder);
    Query->CloseQuery();
    Query->SQL().SetText(StockEndproductStatement(FindCondition, SelectedRegionID, SelectedRegionLevel, OrderClause));
    Query->OpenQuery();
    // The result of FieldByName is used without a test, so each of these names has to be a column
    // of the statement.
    for (const QString& name : StockEndproductShownFields())
        Query->FieldByName(name)->SetVisible(true);
}

// The statement of the next level depends on the node being opened, so it is set at each expansion
// rather than once in FormCreate.
void TStockEndproductForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetFourLevelSql(KVTreeView, RegionTable(), Node, TreeRootCode);
}

void TStockEndproductForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // A node that yields no region closes the list. Since Query is then inactive, going back to
    // the region shown before loads it again, although LoadedRegionID still names it.
    if (!ReadTreeSelection(KVTreeView, Node, TreeRootCode, SelectedRegionID, &SelectedRegionName, &SelectedRegionLevel)) {
        Query->CloseQuery();
        return;
    }
    if (!TreeReloadSuspended)
        OpenBillList();
}

void TStockEndproductForm::button_findClick(TObject*) {
    // A cancelled dialog leaves condition, caption and rows as they were.
    if (!FindFormDialog->Execute())
        return;
    FindCondition = FindDialogCondition(FindFormDialog);
    ShowFindCaption(FindLabelHead + FindDialogText(FindFormDialog));
    // The region has not changed, so without this OpenBillList would return early and the new
    // condition would have no effect. The emptied OrderClause makes ListSortClause start without
    // the previous order.
    LoadedRegionID.clear();
    OrderClause.clear();
    OpenBillList();
}

void TStockEndproductForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    using TPicker = void (*)(QString&, QString&, const QString&);
    static const TPicker pickers[] = {PickStockBillTextField1, PickStockBillTextField2, PickStockBillTextField3,
                                      PickStockBillTextField4};
    // Holds pointers to the caption globals, so the picker gets the caption as it stands at this
    // call.
    const QString* captions[] = {&StockBillTextField1Caption, &StockBillTextField2Caption, &StockBillTextField3Caption,
                                 &StockBillTextField4Caption};
    // Field numbers start at 1 and the arrays at 0: BILL_TEXT_FIELD3 is met at i = 2 and uses the
    // third picker and caption. A field name matched neither here nor below leaves Value and ID
    // unchanged.
    for (int i = 0; i < 4; ++i)
        if (FieldName == QStringLiteral("BILL_TEXT_FIELD%1").arg(i + 1))
            pickers[i](Value, ID, *captions[i]);
    if (FieldName == QLatin1String("PROVIDER_PHONE"))
        PickProviderPhoneFilter(Value, ID, QStringLiteral("B"));
    else if (FieldName == QLatin1String("BILL_EMPLOYEE_NAME"))
        PickEmployeeFilter(EnsureEmployeePicker(), Value, ID);
    else if (FieldName == QLatin1String("PROVIDER_NAME"))
        PickProviderName(Value, ID);
}

// A closed query counts as empty too, which happens when the tree selection yields no region. The
// order matters, as IsEmpty is asked only of an active query.
bool TStockEndproductForm::ListEmpty() const { return !Query->Active() || Query->IsEmpty(); }

// Reads the current row, so callers test ListEmpty first.
QString TStockEndproductForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

// Made at the first need, owned by this form and kept, so the find dialog and the entry window
// share one picker.
TSelectEmployeeForm* TStockEndproductForm::EnsureEmployeePicker() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

// Kept between calls like the employee picker; Button_OtherClick loads its tree again before each
// showing.
TSelectProviderRegionForm* TStockEndproductForm::EnsureRegionPicker() {
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectProviderRegionForm>(this);
    return RegionPicker;
}

// The common way into the entry window for add, edit, the line details button and a double click
// on the grid. Own is the button that asked, or null for the double click. A button is disabled
// while the window is open; the double click has none, so FEntryFromDoubleClick turns away a
// second one.
void TStockEndproductForm::OpenEntryWindow(TControl* Own) {
    const bool doubleClick = !Own;
    if (doubleClick && FEntryFromDoubleClick)
        return;
    EnsureRegionPicker();
    EnsureEmployeePicker();
    // The product picker is optional: without a registered service the pointer stays null, and the
    // entry window is handed null.
    if (!ProductPicker && HasPickService<IProductPicker>())
        ProductPicker = CreatePickService<IProductPicker>(this);
    Query->SetUpdateObject(UpdateSQL1);
    // Has no owner and is freed when this method ends, while the queries and pickers lent to it
    // belong to the list window and live on.
    std::unique_ptr<TSelectStockEndproductDetailForm> form(CreateForm<TSelectStockEndproductDetailForm>(nullptr));
    form->MasterDataSet = Query;
    form->Rights = Rights;
    GiveEntryOptions(form.get(), Options);
    form->NewBillRegionID = SelectedRegionID;
    form->ProviderRegionQuery = QyProviderRegion;
    form->ProviderLayoutQuery = QyProviderFieldName;
    form->LineLayoutQuery = QyFieldNameDetail;
    form->HeaderLayoutQuery = QyFieldName;
    form->ProductLayoutQuery = QyEndProductFieldName;
    form->EmployeePicker = EmployeePicker;
    form->ProductPicker = ProductPicker.get();
    form->RegionPicker = RegionPicker;
    form->PrintFields = Bill.BillPrintFields;
    form->StatusUpdateSQL = UpStatus;
    form->BillUpdateSQL = UpdateSQL1;
    form->PrintBinding = Binding;
    form->PickProvider = PickProviderForBill;
    // Undoes the preparations however the window ends, an exception included. Add and edit return
    // to what the rights allow; another button is simply enabled again. The entry window was lent
    // UpStatus as well, so Query gets UpdateSQL1 back here. Being declared after form, the guard
    // runs before the window is destroyed.
    struct TOpen {
        TStockEndproductForm* F;
        TControl* Own;
        bool DoubleClick;
        ~TOpen() {
            if (DoubleClick)
                F->FEntryFromDoubleClick = false;
            F->button_add->SetEnabled(F->Rights.Add);
            F->button_edit->SetEnabled(F->Rights.Add);
            if (Own && Own != F->button_add && Own != F->button_edit)
                Own->SetEnabled(true);
            F->Query->SetUpdateObject(F->UpdateSQL1);
        }
    } open{this, Own, doubleClick};
    if (doubleClick)
        FEntryFromDoubleClick = true;
    if (Own)
        Own->SetEnabled(false);
    ForceWindowFocus(form.get());
    // ShowEntryWindow, when set, takes the place of ShowModal. It must not return while the window
    // is still in use, because form is destroyed right after.
    if (ShowEntryWindow)
        ShowEntryWindow(form.get());
    else
        form->ShowModal();
}

void TStockEndproductForm::button_addClick(TObject*) { OpenEntryWindow(button_add); }
void TStockEndproductForm::button_editClick(TObject*) { OpenEntryWindow(button_edit); }
void TStockEndproductForm::DBGrid1DblClick(TObject*) { OpenEntryWindow(nullptr); }
void TStockEndproductForm::SpeedButton2Click(TObject*) { OpenEntryWindow(SpeedButton2); }

void TStockEndproductForm::Button_OtherClick(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有产品采购单据"));
        return;
    }
    // A bill in any state but 未审核 keeps its region.
    if (Current("STATUS") != StockStatusOpen) {
        ShowWarning(QStringLiteral("只有产品采购单据状态是“未审核”产品采购单据才能被移动"));
        return;
    }
    TSelectProviderRegionForm* picker = EnsureRegionPicker();
    picker->LoadTree();
    ForceWindowFocus(picker);
    // Choosing the region the bill already has counts as no change, so nothing is written.
    if (picker->ShowModal() != mrOk || picker->SelectedNodeID == Current("PROVIDER_REGION_ID"))
        return;
    // From here to the end of the method a save writes through the region statement; the guard
    // puts the full one back on each way out.
    Query->SetUpdateObject(UpRegion);
    struct TBack {
        TStockEndproductForm* F;
        ~TBack() { F->Query->SetUpdateObject(F->UpdateSQL1); }
    } back{this};
    try {
        // The flag marks the edit as a program change. It is raised again for the save and lowered
        // on each way out, failures included, so that later edits by the user are not taken for
        // one.
        Query->InternalChange = true;
        Query->EditRecord();
        Query->FieldByName(QStringLiteral("PROVIDER_REGION_ID"))->SetAsString(picker->SelectedNodeID);
        Query->InternalChange = true;
        Query->SaveRecord();
        Query->InternalChange = false;
    } catch (const EAbort&) {
        // An abort ends without a message, while other exceptions are shown. The record is
        // cancelled only if still in edit, since the failure may have come before the edit began.
        Query->InternalChange = false;
        if (Query->State() == dsEdit)
            Query->CancelRecord();
    } catch (const std::exception& e) {
        Query->InternalChange = false;
        if (Query->State() == dsEdit)
            Query->CancelRecord();
        ShowError(QString::fromUtf8(e.what()));
    }
}

void TStockEndproductForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    // Passes both update objects, the narrow one for the status and the full one, with the price
    // rounding from Options and the chooser for the new status.
    RunPurchaseBillStatusChange({Query, UpStatus, UpdateSQL1, Options.PriceDecimals, Options.PriceRoundRule},
                                ChooseStatus);
}

void TStockEndproductForm::button_deleteClick(TObject*) {
    // The delete has to go through the full statement set, so it is put in place first. Deleting
    // the row then sets off QueryBeforeDelete, which removes the bill's parts while the row is
    // still there.
    Query->SetUpdateObject(UpdateSQL1);
    DeleteOwnerRecord(Query, *FSweep);
}

void TStockEndproductForm::QueryBeforeDelete(TDataSet* DataSet) { DeleteStockBillParts(*FSweep, DataSet); }

// The chooser is owned by Application, not by this window.
TSelectPrintTableForm* TStockEndproductForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TStockEndproductForm::button_printClick(TObject*) {
    PrintStockBillList(NewPrintChooser(), Query, DBGrid1, Bill.PrintFields, QStringLiteral("StockEndproductForm"),
                       QStringLiteral("设置产品采购单据(报表模版)"), QStringLiteral("产品采购单据"));
}

void TStockEndproductForm::SpeedButton1Click(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("该单据没有厂商资料"));
        return;
    }
    const TButtonHeld held(SpeedButton1);
    if (!QyProviderFieldName->Active())
        OpenLayout(QyProviderFieldName, "SYS_PROVIDER_FIELD_TABLE");
    // Without a registered provider card the button does nothing; otherwise the card needs the
    // record id and the open layout before Execute.
    std::unique_ptr<IProviderCard> card = CreatePickService<IProviderCard>(this);
    if (!card)
        return;
    card->SetProviderRecordID(Current("PROVIDER_RECORD_ID"));
    card->SetLayoutQuery(QyProviderFieldName);
    card->Execute();
}

void TStockEndproductForm::SpeedButton4Click(TObject*) {
    ShowStockBillDocuments(Query, Rights, SpeedButton4, ShowFileWindow);
}

void TStockEndproductForm::button_closeClick(TObject*) {
    // FormShow already hides the button from other users; the test here also covers a click that
    // arrives by another way.
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    switch (ChooseOneOfTwo(QStringLiteral("设置采购单表头字段"), QStringLiteral("设置采购单产品字段"),
                           QStringLiteral("操作选择"))) {
        case 1: {
            if (!DesignStockMasterLayout(QyFieldName, DBGrid1))
                return;
            PanelShow->SetVisible(true);
            struct THide {
                TPanel* P;
                ~THide() { P->SetVisible(false); }
            } hide{PanelShow};
            // The order matters. The layout is read again first, then Query is closed so its
            // fields can be arranged anew and OpenBillList does not return early for the unchanged
            // region. Clearing the applied mark lets the grid layout be applied to the new
            // columns.
            QyFieldName->CloseQuery();
            QyFieldName->OpenQuery();
            Query->CloseQuery();
            DBGrid1->SetLayoutApplied(false);
            ArrangeQueryFields();
            BuildFieldArrays();
            OpenBillList();
            return;
        }
        case 2:
            if (!DesignStockDetailLayout(QyFieldNameDetail))
                return;
            QyFieldNameDetail->CloseQuery();
            // The warning does not undo the change: the line layout is opened again either way.
            if (LineLayoutLacksQuantity())
                ShowWarning(LineQuantityWarning);
            QyFieldNameDetail->OpenQuery();
            return;
        default:
            return;
    }
}

void TStockEndproductForm::button_close_NewClick(TObject*) { Close(); }

// Called by the grid for cells as it paints them, so the work here has to stay light.
void TStockEndproductForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    PurchaseCellColours(Field, Canvas);
}
