/*
 * Runs the delivery-bill list window: the constructor builds the controls and wires the events,
 * FormCreate opens the layout tables and sets up the queries, and FormShow selects the region root
 * and loads the list. Region, status, find condition and sort are kept as fields of the form; the
 * handlers change their own part and then call RebuildBillQuery, which joins them into one
 * statement. While Building is true the tree and radio handlers only store their choice, so the
 * set-up loads the list once. Entry, check-out and printing work on the same Query and the field
 * lists in Bill.
 */
#include "SendDududFormUnit.h"

#include <QDate>

#include "ChoiceFunUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "DailySettlementHooksUnit.h"
#include "DeliveryStatusDialogsUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "GridFooterValueUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "LayoutShowStepsUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ListFieldArraysUnit.h"
#include "PickServiceUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPayDetailFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SetSellDetailFieldFormUnit.h"
#include "SetSellMasterFieldFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "TreeNodeStepsUnit.h"

namespace {

const QString Binding = QStringLiteral("M,SendDududForm.Query");

const TNodeTable& RegionTable() {
    static const TNodeTable table{QStringLiteral("KV_CLIENT_REGION_TABLE"), QStringLiteral("CLIENT_REGION_ID"),
                                  QStringLiteral("CLIENT_REGION_NAME")};
    return table;
}

// Brings the grid back to the query, and to the front, on every way out of a rebuild.
struct TRebuildDone {
    TSendDududForm* F;
    // True only between DisableControls and EnableControls, so the two calls stay paired however
    // often Enable runs.
    bool Disabled = false;
    void Enable() {
        if (Disabled)
            F->Query->EnableControls();
        Disabled = false;
    }
    // Runs on a normal return and on an exception alike. In Button_OtherClick two guards nest: the
    // one in RebuildBillQuery ends first and already hides the panel, and the outer one repeats
    // the steps without enabling the controls again, as its Disabled was never set.
    ~TRebuildDone() {
        F->Building = false;
        Enable();
        F->Panel_Busy->SetVisible(false);
        if (F->DBGrid1->CanFocus())
            F->DBGrid1->SetFocus();
    }
};

}  // namespace

TSendDududForm::TSendDududForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("SendDududForm"));
    SetCaption(QStringLiteral("送水单据录入编辑窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(180);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    Label1 = Add<TLabel>(this, "Label1", Panel2);                Label1->SetAlign(alTop); Label1->SetHeight(20);
    Panel6 = Add<TPanel>(this, "Panel6", Panel2);                Panel6->SetAlign(alBottom); Panel6->SetHeight(30);
    Button_Detail = Add<TButton>(this, "Button_Detail", Panel6); Button_Detail->SetBounds(0, 3, 110, 24);
    Button_Detail->SetCaption(QStringLiteral("单据明细资料"));
    Panel5 = Add<TPanel>(this, "Panel5", Panel2);                Panel5->SetAlign(alBottom); Panel5->SetHeight(28);
    for (size_t i = 0; i < StatusButtons.size(); ++i) {
        auto* button = Add<TRadioButton>(this, QStringLiteral("RadioButton%1").arg(i + 1), Panel5);
        // The index ties a button to its filter: StatusButtonClick and FormShow look the filter up
        // by the same position, so the list needs an entry for each of the six buttons.
        button->SetCaption(SendDududStatusFilters()[i].Caption);
        button->SetBounds(static_cast<int>(i) * 112, 5, 110, 17);
        button->OnClick = Bind(&TSendDududForm::StatusButtonClick);
        StatusButtons[i] = button;
    }
    DBGrid1 = AddListGrid(this, Panel2, DS);
    Query->DBNGride = DBGrid1;
    DBGrid1->SetFillEmptyRows(true);
    Panel_Busy = AddLargeBusyPanel(this, Panel2);
    button_sum = AddToolButton(this, ToolBar1, QStringLiteral("button_sum"), QStringLiteral("日结"));
    button_check->SetCaption(QStringLiteral("结帐"));
    button_check->SetVisible(true);
    ShowNavigationButtons();
    Button_Other->SetCaption(QStringLiteral("设置"));
    Query_Region = Add<TQuery>(this, "Query_Region");
    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    QyDetail = Add<TKVQuery>(this, "QyDetail");
    UpdateSQL_Detail = Add<TUpdateSQL>(this, "UpdateSQL_Detail");
    QyMasterField = Add<TKVQuery>(this, "QyMasterField");
    QyDetailField = Add<TKVQuery>(this, "QyDetailField");
    QyClientField = Add<TKVQuery>(this, "QyClientField");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    for (const TListField& f : SendDududQueryFields())
        Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);

    KVTreeView->OnExpanding = Bind(&TSendDududForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TSendDududForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TSendDududForm::button_findClick);
    button_sum->OnClick = Bind(&TSendDududForm::button_sumClick);
    Button_Other->OnClick = Bind(&TSendDududForm::Button_OtherClick);
    button_print->OnClick = Bind(&TSendDududForm::button_printClick);
    Button_Detail->OnClick = Bind(&TSendDududForm::Button_DetailClick);
    DBGrid1->OnDblClick = Bind(&TSendDududForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TSendDududForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    DS->OnStateChange = Bind(&TSendDududForm::DSStateChange);
    Panel6->OnResize = [this](TObject*) { Button_Detail->SetLeft((Panel6->Width() - Button_Detail->Width()) / 2); };
    Panel5->OnResize = [this](TObject*) {
        // Six buttons at 112 apart take 672. In a panel 872 wide the first stands at 100 and the
        // last at 660; a panel 572 wide puts the first at -50.
        const int width = static_cast<int>(StatusButtons.size()) * 112;
        for (size_t i = 0; i < StatusButtons.size(); ++i)
            StatusButtons[i]->SetLeft((Panel5->Width() - width) / 2 + static_cast<int>(i) * 112);
    };
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

TSendDududForm::~TSendDududForm() = default;

void TSendDududForm::OpenLayout(TKVQuery* Layout, const char* Table) {
    Layout->SetDatabaseName(MainDatabaseName);
    Layout->SQL().SetText(QStringLiteral("SELECT  *  FROM  %1  ORDER BY FIELD_ORDER").arg(QString::fromLatin1(Table)));
    Layout->OpenQuery();
}

void TSendDududForm::FormCreate(TObject* Sender) {
    // Both pairs of limits get the same numbers, which pins the window to one size: a client area
    // of 1024 by 700 gives 1014 by 665. With a width up to 10 or a height up to 35 a limit would
    // be zero or negative, so none are set.
    if (MainClientWidth > 10 && MainClientHeight > 35)
        SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    DBGrid1->LayoutFormName = QStringLiteral("SendDududForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_SELL_MASTER_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->LayoutUserID = CurrentUserID;
    DBGrid1->SetLayoutWithOrder(true);
    QString period;
    GetSysIDText(QStringLiteral("自动编号方式"), period);
    BillNumberPeriod = period.trimmed().toInt();
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("送水单据录入编辑");
    // Holds back rebuilds from the tree and radio handlers until the first RebuildBillQuery clears
    // it.
    Building = true;
    // Empty layout tables are filled before the three layout queries open, so the new rows are in
    // their results.
    FillEmptyLayoutTable(SellMasterFieldLayout());
    FillEmptyLayoutTable(SellDetailFieldLayout());
    FillEmptyLayoutTable(ClientFieldLayout());
    OpenLayout(QyMasterField, "SYS_SELL_MASTER_FIELD_TABLE");
    OpenLayout(QyDetailField, "SYS_SELL_DETAIL_FIELD_TABLE");
    OpenLayout(QyClientField, "SYS_CLIENT_FIELD_TABLE");
    FindFormDialog->Caption = QStringLiteral("送水单据");
    FindFormDialog->ColorOnFocus = DefaultFocusColor;
    FindFormDialog->Color = DefaultEditColor;
    FindFormDialog->ColorNotOnFocus = DefaultEditColor;
    FindFormDialog->AllDataSQL = QStringLiteral("KV_SELL_MASTER_TABLE");
    FindFormDialog->DataSet = Query;
    CheckPaidAmount = GetSysIDOption(QStringLiteral("实收金额"));
    PrintBillOnCheckout = GetSysIDOption(QStringLiteral("打印收费单据"));
    FilterBillProducts = GetSysIDOption(QStringLiteral("筛选收费项目"));
    ReadSellBillSettings();

    Query_Region->SetDatabaseName(MainDatabaseName);
    Query_Region->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
    Query_Region->Open();
    HeaderArrays = SetUpSellHeaderQuery(*Query, *UpdateSQL1, *UpStatus, Query_Region,
                                        SellHeaderOptions(TSellHeaderVariant::DeliveryList));
    // Starts with the region code of the moment; KVTreeViewChange later finds this entry by its
    // FieldName and updates the value, so the name must stay the same in both places.
    TInsertData region;
    region.FieldName = region.Caption = QStringLiteral("CLIENT_REGION_ID");
    region.Kind = QStringLiteral("A");
    region.Value = RegionCode;
    HeaderArrays.Inserts->push_back(region);
    OrderBillFields();
    ResetBillColumns();
    ResetLinePrintFields();
    SetUpSellLineQuery(*QyDetail, *UpdateSQL_Detail, Query, false);
    QyDetail->OnCalcFields = [this](TDataSet* Lines) { CalcLineFields(Lines); };

    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = QStringLiteral("客户区域");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

// Fills the shown amounts from the stored ones. The bill type comes from the current record of
// Query, so Query has to stand on the bill whose lines are read; while it is closed the type is
// empty.
void TSendDududForm::CalcLineFields(TDataSet* Lines) {
    const QString type = Query->Active() ? Query->FieldByName(QStringLiteral("BILL_TYPE"))->AsString() : QString();
    const auto text = [Lines](const char* name) { return Lines->FieldByName(QString::fromLatin1(name))->AsString(); };
    const std::pair<const char*, const char*> pairs[] = {
        {"DETAIL_SELL_NUMBER", "NDETAIL_SELL_NUMBER"},
        {"DETAIL_SELL_MONEY", "NDETAIL_SELL_MONEY"},
        {"DETAIL_SEKICKBACK_MONEY", "NDETAIL_SELL_KICKBACK_MONEY"},
        {"DETAIL_SELL_SHOULD_MONEY", "NDETAIL_SELL_SHOULD_MONEY"},
        {"DETAIL_SELL_PAPER_NUMBER", "NDETAIL_SELL_PAPER_NUMBER"},
    };
    for (const auto& [stored, shown] : pairs) {
        TField* target = Lines->FieldByName(QString::fromLatin1(shown));
        // Only a return bill has its amounts put through SellDisplayValue; for other types the
        // stored text is copied as it is.
        if (type == SellBillTypeReturn)
            target->SetAsFloat(SellDisplayValue(type, text(stored)));
        else
            target->SetAsString(text(stored));
    }
    // Uses the stored texts, not the shown fields filled above, so the change made for return
    // bills doesn't enter the price.
    Lines->FieldByName(QStringLiteral("DETAIL_REAL_SELL_PRICE"))
        ->SetAsString(RealSellPriceText(text("DETAIL_SELL_NUMBER"), text("DETAIL_SELL_SHOULD_MONEY"),
                                        text("DETAIL_SELL_PRICE"), PriceDecimals, PriceRule));
}

void TSendDududForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    Button_Other->SetVisible(CurrentUserIsAdmin);
    // An earlier rebuild has cleared the flag. Without it, creating the root node and selecting it
    // could each load the list before the status filter is set.
    Building = true;
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0)
        KVTreeView->SetSelected(KVTreeView->RootNode());
    Label1->SetCaption(QStringLiteral("查找条件："));
    StatusButtons[0]->SetChecked(true);
    StatusFilter = SendDududStatusFilters()[0].Filter;
    RebuildBillQuery();
    button_sum->SetEnabled(button_check->Enabled());
}

void TSendDududForm::OrderBillFields() {
    OrderSendDududFields(Query, QyMasterField);
}

void TSendDududForm::ResetBillColumns() {
    // The leading :: is needed: without it the name would find this method, not the free function.
    // The result is then written into the array that BillColumns already points to, so holders of
    // that pointer see the new columns.
    Bill = ::ResetBillColumns(QyMasterField, FinancialFormat, DateSortDescending);
    *BillColumns = Bill.Columns;
    Query->SetFieldsData(BillColumns);
    DBGrid1->SetFieldsData(BillColumns);
    FindFormDialog->SetFieldsData(BillColumns);
}

void TSendDududForm::ResetLinePrintFields() {
    LinePrintFields.clear();
    LinePrintFields = BuildLinePrintFields(QyDetailField);
}

void TSendDududForm::RebuildBillQuery() {
    // Made before the controls are disabled, so an error in the statement still gives the grid
    // back and hides the busy panel.
    TRebuildDone done{this};
    Query->DisableControls();
    done.Disabled = true;
    // The last clause goes in and the result is kept for the next rebuild; button_findClick
    // empties it first, so a find starts without the earlier sort.
    SortClause = ListSortClause(SortClause, Bill.SortCaptions, Bill.SortKeys, 1, SendDududDefaultOrder);
    Query->CloseQuery();
    Query->SQL().SetText(SendDududStatement(FindCondition, RegionCode, RegionLevel, StatusFilter, SortClause));
    Query->OpenQuery();
    for (const QString& name : SendDududRebuildShownFields())
        Query->FieldByName(name)->SetVisible(true);
    // Enabled here and not left to the destructor, so that ApplyLayout works on a grid that is
    // connected to its data again.
    done.Enable();
    DBGrid1->SetLayoutApplied(false);
    DBGrid1->ApplyLayout();
}

void TSendDududForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetFourLevelSql(KVTreeView, RegionTable(), Node, TreeRootCode);
}

void TSendDududForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // Without a node the list is closed and left closed, and the region goes back to the root code
    // at level 0.
    if (!Node) {
        Query->CloseQuery();
        RegionCode = TreeRootCode;
        RegionName.clear();
        RegionLevel = 0;
    } else {
        KVTreeView->GetNodeID(Node, RegionCode);
        KVTreeView->GetNodeName(Node, RegionName);
        RegionLevel = Node->Level();
    }
    // Keeps the region given to new bills in step with the tree. This runs during set-up too, when
    // Building holds back the rebuild.
    for (TInsertData& item : *HeaderArrays.Inserts)
        if (item.FieldName == QLatin1String("CLIENT_REGION_ID"))
            item.Value = RegionCode;
    if (Node && !Building)
        RebuildBillQuery();
}

void TSendDududForm::StatusButtonClick(TObject* Sender) {
    for (size_t i = 0; i < StatusButtons.size(); ++i)
        if (Sender == StatusButtons[i])
            StatusFilter = SendDududStatusFilters()[i].Filter;
    if (!Building)
        RebuildBillQuery();
}

bool TSendDududForm::ListEmpty() const { return !Query->Active() || Query->IsEmpty(); }

// Made at first use and then shared by the find dialog, the entry window and the status dialogs.
// This form is passed as its owner, so the raw pointer isn't deleted here.
TSelectEmployeeForm* TSendDududForm::EnsureEmployeePicker() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

TSelectClientRegionForm* TSendDududForm::EnsureRegionPicker() {
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectClientRegionForm>(this);
    return RegionPicker;
}

// Add, edit, detail and double click all lead here and the window isn't told which; Own only
// selects the button to disable.
void TSendDududForm::OpenEntryWindow(TToolButton* Own) {
    // ShowModal keeps handling events, so a second request could arrive while the window is open;
    // it is dropped.
    if (EntryOpen)
        return;
    // The status dialogs are given UpStatus as well, so the header update object is set afresh
    // before any bill is edited.
    Query->SetUpdateObject(UpdateSQL1);
    EnsureRegionPicker();
    EnsureEmployeePicker();
    if (!ProductPicker && HasPickService<IProductPicker>())
        ProductPicker = CreatePickService<IProductPicker>(this);
    std::unique_ptr<TSelectPayDetailForm> form(CreateForm<TSelectPayDetailForm>(Application));
    form->MasterDataSet = Query;
    form->Rights = Rights;
    form->SellBillSettings() = SellBillSettings();
    form->PrintBinding = Binding;
    form->LineLayoutQuery = QyDetailField;
    form->HeaderLayoutQuery = QyMasterField;
    form->ClientLayoutQuery = QyClientField;
    form->EmployeePicker = EmployeePicker;
    form->ProductPicker = ProductPicker.get();
    form->RegionPicker = RegionPicker;
    form->PrintFields = Bill.BillPrintFields;
    form->StatusUpdateSQL = UpStatus;
    form->HeaderUpdateSQL = UpdateSQL1;
    // Declared after form, so it is destroyed first: the flag and the button are restored before
    // the window goes, on an exception too.
    struct TOpen {
        TSendDududForm* F;
        TToolButton* Own;
        ~TOpen() {
            F->EntryOpen = false;
            if (Own)
                Own->SetEnabled(F->Rights.Add);
        }
    } open{this, Own};
    EntryOpen = true;
    if (Own)
        Own->SetEnabled(false);
    form->ShowModal();
}

void TSendDududForm::button_addClick(TObject*) { OpenEntryWindow(button_add); }
void TSendDududForm::button_editClick(TObject*) { OpenEntryWindow(button_edit); }
void TSendDududForm::DBGrid1DblClick(TObject*) { OpenEntryWindow(nullptr); }
void TSendDududForm::Button_DetailClick(TObject*) { OpenEntryWindow(nullptr); }

void TSendDududForm::button_deleteClick(TObject* Sender) {
    Query->SetUpdateObject(UpdateSQL1);
    TKVDForm::button_deleteClick(Sender);
}

void TSendDududForm::button_findClick(TObject*) {
    if (!FindFormDialog->Execute())
        return;
    FindCondition = FindDialogCondition(FindFormDialog);
    ShowCentredCaption(Label1, Panel2, QStringLiteral("查找条件：") + FindDialogText(FindFormDialog));
    SortClause.clear();
    RebuildBillQuery();
}

void TSendDududForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    using TPicker = void (*)(QString&, QString&, const QString&);
    static const TPicker pickers[] = {PickSellBillTextField1, PickSellBillTextField2, PickSellBillTextField3,
                                      PickSellBillTextField4, PickSellBillTextField5, PickSellBillTextField6};
    // Both arrays run in step with the field number: BILL_TEXT_FIELD3 matches at i = 2 and takes
    // the third picker and the third caption. A further field needs an entry in each array and a
    // higher loop bound.
    const QString* captions[] = {&SellBillTextField1Caption, &SellBillTextField2Caption, &SellBillTextField3Caption,
                                 &SellBillTextField4Caption, &SellBillTextField5Caption, &SellBillTextField6Caption};
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("BILL_TEXT_FIELD%1").arg(i + 1))
            pickers[i](Value, ID, *captions[i]);
    if (FieldName == QLatin1String("BILL_EMPLOYEE_NAME")) {
        PickEmployeeFilter(EnsureEmployeePicker(), Value, ID);
    } else if (FieldName == QLatin1String("CLIENT_REGION_NAME")) {
        TSelectClientRegionForm* picker = EnsureRegionPicker();
        if (picker->KVTreeView->Items().Count() == 0)
            picker->LoadTree();
        if (picker->ShowModal() == mrOk) {
            Value = picker->SelectedNodeName;
            // The region is passed on by name, with a fixed ID of 0; a cancelled choice leaves
            // both values untouched.
            ID = QStringLiteral("0");
        }
    }
}

void TSendDududForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    const TStatusWindowInputs inputs{{Query, PriceDecimals, PriceRule}, UpStatus, UpdateSQL1, Rights.Manage,
                                     Rights.Print, MoneyDecimals, MoneyRule, Bill.BillPrintFields, Binding,
                                     &EmployeePicker};
    RunStatusChangeDialogs(inputs, [this] { PrintCurrentBill(); }, {});
}

void TSendDududForm::button_sumClick(TObject*) {
    TSettlementContext context;
    // A day set on Query wins; otherwise today is used as eight digits, year first. Today always
    // holds the current date, so the two can differ.
    context.Day = Query->Day.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) : Query->Day;
    context.UserName = CurrentUserName;
    context.MoneyDecimals = MoneyDecimals;
    context.MoneyRule = MoneyRule;
    context.Today = QDate::currentDate();
    context.BillNumberPeriod = BillNumberPeriod;
    TSettlementHooks hooks = DialogSettlementHooks(this, QyDetailField, QyMasterField, Rights);
    hooks.RefreshList = [this] { RebuildBillQuery(); };
    RunDailySettlement(context, hooks);
}

void TSendDududForm::Button_OtherClick(TObject*) {
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    switch (ChooseOneOfTwo(QStringLiteral("设置送水单表头字段"), QStringLiteral("设置送水单明细字段"),
                           QStringLiteral("操作选择"))) {
        case 1: {
            if (!DesignSellMasterLayout(QyMasterField, DBGrid1))
                return;
            Panel_Busy->SetVisible(true);
            // Covers the steps before RebuildBillQuery makes its own guard, so an error in the
            // delete or the column set-up still hides the panel.
            TRebuildDone done{this};
            Query->CloseQuery();
            // The saved grid layouts belong to the old set of fields, so both the grid's own and
            // the stored rows go before the columns are rebuilt; otherwise RebuildBillQuery could
            // apply an old layout to the new columns.
            DBGrid1->ClearAllLayouts();
            ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_SELL_MASTER_TABLE"));
            OrderBillFields();
            ResetBillColumns();
            RebuildBillQuery();
            return;
        }
        case 2:
            if (DesignSellDetailLayout(QyDetailField))
                ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_SELL_ENDPRODUCT_DETAIL_TABLE"));
            return;
        default:
            return;
    }
}

TSelectPrintTableForm* TSendDududForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TSendDududForm::button_printClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    SetUpListPrint(chooser, {QStringLiteral("SendDududForm"), QStringLiteral("设置送水单据(报表模版)"), Bill.ListPrintFields,
                             Query, QStringLiteral("送水单资料"), ExcelFieldsOf(Bill.ListPrintFields)});
    // Reads chooser->ExcelFields, so it has to follow SetUpListPrint, which is given those fields.
    chooser->ExcelFooter = GridExcelFooter(DBGrid1, chooser->ExcelFields);
    chooser->PrintDataSet = Query;
    RunTemplateChooser(chooser, Query);
}

void TSendDududForm::PrintCurrentBill() {
    // The record ID is read from the current bill below, so an empty or closed list ends here.
    if (ListEmpty())
        return;
    TSelectPrintTableForm* chooser = NewPrintChooser();
    SetUpSellBillPrint(chooser, QStringLiteral("设置费用单报表(主从表报表模版)"),
                       BillLinePrintFields(LinePrintFields, Bill.BillPrintFields), Binding);
    RunSellBillLinesPrint(chooser, QyDetail, Query->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString());
}

void TSendDududForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    TDataSet* row = Field->DataSet();
    // Only the row's values decide, not the field being drawn, so the cells of one bill are all
    // judged alike.
    SendDududRowColours(ShownFieldText(row, "STATUS"), ShownFieldText(row, "BILL_TYPE"),
                        ShownFieldText(row, "BILL_SELL_OWE_MONEY"), ShownFieldText(row, "BILL_OWE_PAPER_NUMBER"),
                        Canvas->Brush->Color, Canvas->Font->Color);
}

// Settlement is enabled exactly when check-out is; FormShow applies the same rule after its first
// load.
void TSendDududForm::DSStateChange(TObject*) { button_sum->SetEnabled(button_check->Enabled()); }
