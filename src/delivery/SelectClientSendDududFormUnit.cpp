/*
 * Lists the bills of one caller in a fixed-size pop-up and starts entry, deletion, checkout and
 * printing from it. The opener stores the SELECT with its parameters through SetCallerSelectSql
 * before Execute, because FormShow ends by sending that text. FormCreate prepares the queries and
 * opens the layouts; FormShow derives columns, sort lists and print fields from the header layout
 * into Bill, which the later steps reuse. The entry and checkout windows work on the list's own
 * Query, so they act on its current record.
 */
#include "SelectClientSendDududFormUnit.h"

#include "ChoiceFunUnit.h"
#include "DeliveryStatusDialogsUnit.h"
#include "FieldLayoutTableUnit.h"
#include "GridFooterValueUnit.h"
#include "KV3DLABELUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ListWindowStepsUnit.h"
#include "ListFieldArraysUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectClientSendDududFormRulesUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPayDetailFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

constexpr int ExcelFieldCount = 48;

QString FieldText(const TDataSet* Row, const char* Name) {
    // A null row and a missing field both give an empty string, so callers can pass an unset
    // CallerRecord without testing it.
    const TField* field = Row ? Row->FindField(QString::fromLatin1(Name)) : nullptr;
    return field ? field->AsString() : QString();
}

}  // namespace

TSelectClientSendDududForm::TSelectClientSendDududForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelectClientSendDududForm"));
    SetCaption(QStringLiteral("送水单据录入编辑窗口"));
    SetConstraints({790, 450, 790, 450});
    SetBounds(Left(), Top(), 790, 450);
    Panel3->SetHeight(41);
    Panel3->SetColor(RGBColor(12, 210, 216));
    KV3DLabel1 = Add<TKV3DLabel>(this, "KV3DLabel1", Panel3);  KV3DLabel1->SetBounds(5, 11, 775, 18);
    QFont title(QStringLiteral("隶书"));
    title.setPixelSize(16);
    KV3DLabel1->SetFont(title);
    KV3DLabel1->SetFontColor(clBlack);
    KV3DLabel1->SetLightColor(RGBColor(172, 228, 244));
    KV3DLabel1->SetDarkColor(clBlack);
    KV3DLabel1->SetDrawType(TDrawType::dtLightInsert);
    Panel2->SetHeight(65);
    for (TBitBtn* hidden : {button_find, button_save, button_cancel})
        hidden->SetVisible(false);
    // Buttons are 76 wide and 27 high and touch each other: 239 + 76 = 315, 315 + 76 = 391, 391 +
    // 76 = 467, and the second row starts at 6 + 27 = 33.
    const std::pair<TBitBtn*, std::pair<int, int>> places[] = {
        {button_add, {239, 6}},   {button_edit, {315, 6}}, {button_delete, {391, 6}},
        {Button_Print, {467, 6}}, {button_Ok, {315, 33}},  {button_close, {391, 33}}};
    for (const auto& [button, at] : places) button->SetBounds(at.first, at.second, 76, 27);
    button_Ok->SetCaption(QStringLiteral("结账"));
    DS->Button_Check = button_Ok;

    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    QyFieldNameMaster = Add<TKVQuery>(this, "QyFieldNameMaster");
    QyFieldNameDetail = Add<TKVQuery>(this, "QyFieldNameDetail");
    QyDetail = Add<TKVQuery>(this, "QyDetail");
    UpdateSQL_Detail = Add<TUpdateSQL>(this, "UpdateSQL_Detail");
    QyClientRegion = Add<TKVQuery>(this, "QyClientRegion");
    for (const TListField& f : SendDududQueryFields())
        Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);

    // Null when the inherited grid is of another type, hence the tests of Grid before it is used
    // in the methods below.
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    if (Grid) {
        Grid->SetFixedColor(RGBColor(70, 194, 255));
        Grid->SetFooterRowCount(1);
        Grid->SetFooterColor(RGBColor(255, 255, 147));
        Grid->SetSumListActive(true);
        Grid->SetFillEmptyRows(true);
        Grid->OnApplyCellAttr = Bind(&TSelectClientSendDududForm::DBGridApplyCellAttr);
        Grid->OnMouseDown = Bind(&TSelectClientSendDududForm::DBGridMouseDown);
    }
    Button_Print->OnClick = Bind(&TSelectClientSendDududForm::Button_PrintClick);
}

TSelectClientSendDududForm::~TSelectClientSendDududForm() = default;

void TSelectClientSendDududForm::OpenLayout(TKVQuery* Layout, const QString& Sql) {
    Layout->SetDatabaseName(MainDatabaseName);
    Layout->SQL().SetText(Sql);
    Layout->OpenQuery();
}

void TSelectClientSendDududForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    ReadSellBillSettings();

    QyClientRegion->SetDatabaseName(MainDatabaseName);
    // Only prepared here; FormShow opens it, and does so just when no region query was supplied
    // from outside.
    QyClientRegion->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
    SetUpSellHeaderQuery(*Query, *UpdateSQL1, *UpStatus, QyClientRegion,
                         SellHeaderOptions(TSellHeaderVariant::CallerList));
    Query->OnCalcFields = [this](TDataSet* ds) { QueryCalcFields(ds); };
    Query->AfterInsert = [this](TDataSet* ds) { QueryAfterInsert(ds); };
    Query->BeforePost = [this](TDataSet* ds) { QueryBeforePost(ds); };
    SetUpSellLineQuery(*QyDetail, *UpdateSQL_Detail, Query, false);
    // SetUpSellLineQuery may have installed a handler of its own. It is copied so the new one can
    // run it first; calling QyDetail->OnCalcFields from inside would call the new handler again
    // without end.
    const auto lineDisplays = QyDetail->OnCalcFields;
    QyDetail->OnCalcFields = [this, lineDisplays](TDataSet* Lines) {
        if (lineDisplays)
            lineDisplays(Lines);
        // Decimals and rule are read through the form at each calculation, so later changes to
        // them are picked up.
        Lines->FieldByName(QStringLiteral("DETAIL_REAL_SELL_PRICE"))
            ->SetAsString(RealSellPriceText(FieldText(Lines, "DETAIL_SELL_NUMBER"),
                                            FieldText(Lines, "DETAIL_SELL_SHOULD_MONEY"),
                                            FieldText(Lines, "DETAIL_SELL_PRICE"), PriceDecimals, PriceRule));
    };

    if (Grid) {
        Grid->LayoutFormName = QStringLiteral("ShowClientSellForm");
        Grid->LayoutTableName = QStringLiteral("SYS_SHOW_SELL_CLIENT_TABLE");
        Grid->LayoutDatabaseName = MainDatabaseName;
        Grid->LayoutUserID = CurrentUserID;
        Grid->SetLayoutWithOrder(true);
    }
    // Must come before the layouts are opened: a header layout without rows would leave the list
    // with its first two columns only.
    FillEmptyLayoutTable(SellMasterFieldLayout());
    FillEmptyLayoutTable(SellDetailFieldLayout());
    OpenLayout(QyFieldNameMaster, QStringLiteral("SELECT  *  FROM  SYS_SELL_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER"));
    OpenLayout(QyFieldNameDetail, QStringLiteral("SELECT  *  FROM  SYS_SELL_DETAIL_FIELD_TABLE   ORDER BY FIELD_ORDER"));
}

void TSelectClientSendDududForm::FormShow(TObject* Sender) {
    if (Grid)
        Grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    // A region query passed in through SetRegionQuery takes precedence over the form's own. It is
    // linked and opened before OpenBills, so region names can be looked up as soon as bills are
    // read.
    TKVQuery* regions = RegionQuery ? RegionQuery : QyClientRegion;
    if (TField* region = Query->FindField(QStringLiteral("CLIENT_REGION_NAME")))
        region->SetLookupDataSet(regions);
    if (!regions->GetActive())
        regions->OpenQuery();
    KV3DLabel1->SetWidth(775);
    KV3DLabel1->SetAlignment(taCenter);

    // Closed before its fields are moved and its columns replaced; OpenBills opens it again at the
    // end.
    Query->CloseQuery();
    if (QyFieldNameMaster->GetActive())
        OrderCallerBillFields(Query, QyFieldNameMaster);
    if (QyFieldNameMaster->GetActive()) {
        Bill = CallerBillColumns(QyFieldNameMaster, FinancialFormat, DateSortDescending);
    } else {
        // Without an open layout the columns of an earlier show are dropped, not kept.
        Bill = {};
    }
    *ColumnInfo = Bill.Columns;
    Query->SetFieldsData(ColumnInfo);
    if (Grid)
        Grid->SetFieldsData(ColumnInfo);
    OpenBills();
}

void TSelectClientSendDududForm::OpenBills() {
    // An empty default is passed, so SortOrderSql stays empty when no sort applies, and the
    // default order is added just for this statement.
    SortOrderSql = ListSortClause(SortOrderSql, Bill.SortCaptions, Bill.SortKeys, 2, QString());
    const QString order = SortOrderSql.isEmpty() ? CallerBillDefaultOrder : SortOrderSql;
    struct TFollowAgain {
        TSelectClientSendDududForm* F;
        // Runs after the open, or when it throws: controls come back first, then the layout is
        // applied to the new result, and focus moves only if the grid can take it.
        ~TFollowAgain() {
            F->Query->EnableControls();
            if (F->Grid)
                ReapplyGridLayout(F->Grid, F->Query);
            if (F->DBGrid->CanFocus())
                F->DBGrid->SetFocus();
        }
    };
    Query->DisableControls();
    TFollowAgain again{this};
    Query->CloseQuery();
    // The order is appended directly and starts with its own blank in the default case, so the
    // stored SELECT must end where ORDER BY may follow. Parameters are filled after the text, as
    // their names belong to it.
    Query->SQL().SetText(CallerSelectSql + order);
    for (const auto& [name, value] : CallerSelectParams)
        Query->ParamByName(name)->SetValue(value);
    Query->OpenQuery();
}

void TSelectClientSendDududForm::QueryCalcFields(TDataSet* DataSet) { CallerBillDisplayValues(*DataSet); }

void TSelectClientSendDududForm::QueryAfterInsert(TDataSet* DataSet) {
    for (const char* name : {"CLIENT_NAME", "CLIENT_RELATION_NAME", "CLIENT_PHONE", "CLIENT_ADD", "CLIENT_REGION_ID",
                             "CLIENT_REGION_NAME"}) {
        TField* field = DataSet->FindField(QString::fromLatin1(name));
        // Only stored fields are written: CLIENT_REGION_NAME is skipped where it is a lookup.
        // Without a caller record a new bill keeps its blanks; a name the record lacks is written
        // as empty text.
        if (field && field->FieldKind() == fkData && CallerRecord)
            field->SetAsString(FieldText(CallerRecord, name));
    }
}

// Empty when there is no caller record or it has no such field, in which case the before-post rule
// gets an empty number.
QString TSelectClientSendDududForm::CallingNumber() const { return FieldText(CallerRecord, "PHONE_NUMBER"); }

void TSelectClientSendDududForm::QueryBeforePost(TDataSet* DataSet) {
    // InternalChange marks a save made by the program; such a save leaves the phone text alone but
    // still gets the owing rule.
    CallerBillBeforePost(*DataSet, Query->InternalChange, CallingNumber(), MoneyDecimals, MoneyRule);
}

void TSelectClientSendDududForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    // The cell's field serves just to reach its row, so the values passed on are the same across
    // all columns of a bill.
    const TDataSet* row = Field->DataSet();
    SendDududRowColours(FieldText(row, "STATUS"), FieldText(row, "BILL_TYPE"), FieldText(row, "BILL_SELL_OWE_MONEY"),
                        FieldText(row, "BILL_OWE_PAPER_NUMBER"), Canvas->Brush->Color, Canvas->Font->Color);
}

void TSelectClientSendDududForm::DBGridMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
    if (Button == TMouseButton::mbRight && Grid)
        Grid->RestoreDefaultLayout();
}

TSelectPrintTableForm* TSelectClientSendDududForm::NewPrintChooser() { return new TSelectPrintTableForm(nullptr); }

void TSelectClientSendDududForm::Button_PrintClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    chooser->SingleTitle = QStringLiteral("设置产品销售单据资料(报表模版)");
    chooser->MasterFields = Bill.ListPrintFields;
    chooser->TemplateTable.clear();
    chooser->TemplateFolder = DataDirectory;
    chooser->PrintIndex = QStringLiteral("ShowClientSellFindForm");
    chooser->TemplateKind = 1;
    chooser->ExcelNumbered = true;
    chooser->SetExcelEnabled(true);
    chooser->KVExcel->DataSet = Query;
    chooser->KVExcel->ReportName = QStringLiteral("客户产品销售单据资料");
    // Stops at 48 fields. Name and footer are added in step, so both lists keep the same length
    // and order.
    for (const TExcelFieldName& f : ExcelFieldsOf(Bill.ListPrintFields)) {
        if (static_cast<int>(chooser->ExcelFields.size()) >= ExcelFieldCount)
            break;
        QString footer;
        // BILL_SELL_MONEY matches and takes its total from the grid footer; CLIENT_NAME does not
        // and gets an empty footer text.
        if (f.Name.contains(QLatin1String("_MONEY")) || f.Name.contains(QLatin1String("BILL_NUMBER")))
            GetGridFooterValue(Grid, f.Name, footer);
        chooser->ExcelFields.push_back(f);
        chooser->ExcelFooter.push_back({f.Name, footer});
    }
    RunTemplateChooser(chooser, Query);
}

void TSelectClientSendDududForm::OpenEntryWindow(TBitBtn* Own) {
    // Query is shared with the checkout windows, which are also given UpStatus, so the header's
    // update object is put in place before each entry.
    Query->SetUpdateObject(UpdateSQL1);
    // A picker that is already set is reused; one created here belongs to this form and stays for
    // the next entry.
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectClientRegionForm>(this);
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    // FOwnProductPicker holds the ownership and ProductPicker merely points to it, so a picker
    // supplied from outside is never released here. Without a registered service the pointer stays
    // null and is passed on as such.
    if (!ProductPicker && HasPickService<IProductPicker>()) {
        FOwnProductPicker = CreatePickService<IProductPicker>(this);
        ProductPicker = FOwnProductPicker.get();
    }
    std::unique_ptr<TSelectPayDetailForm> form(CreateForm<TSelectPayDetailForm>(Application));
    form->MasterDataSet = Query;
    form->Rights = Rights;
    form->SellBillSettings() = SellBillSettings();
    form->PrintBinding = CallerBillBinding;
    form->LineLayoutQuery = QyFieldNameDetail;
    form->HeaderLayoutQuery = QyFieldNameMaster;
    form->ClientLayoutQuery = ClientLayoutQuery;
    form->EmployeePicker = EmployeePicker;
    form->ProductPicker = ProductPicker;
    form->RegionPicker = RegionPicker;
    form->PrintFields = Bill.BillPrintFields;
    form->StatusUpdateSQL = UpStatus;
    form->HeaderUpdateSQL = UpdateSQL1;
    // Restores the button even if the entry window throws. Own is null for a double click, and
    // then no button is switched.
    struct TEnableAgain {
        TSelectClientSendDududForm* F;
        TBitBtn* Own;
        ~TEnableAgain() {
            if (Own)
                Own->SetEnabled(F->Rights.Add);
        }
    } again{this, Own};
    if (Own)
        Own->SetEnabled(false);
    ForceWindowFocus(form.get());
    form->ShowModal();
}

void TSelectClientSendDududForm::button_addClick(TObject*) { OpenEntryWindow(button_add); }
void TSelectClientSendDududForm::button_editClick(TObject*) { OpenEntryWindow(button_edit); }

void TSelectClientSendDududForm::DBGridDblClick(TObject*) {
    // A double click has no button to disable, so this flag is what keeps a second one from
    // opening another entry window.
    if (EntryWindowOpen)
        return;
    EntryWindowOpen = true;
    // Holds a reference to the flag and clears it on any exit; a flag left true would block double
    // clicks from then on.
    struct TClosed {
        bool& Open;
        ~TClosed() { Open = false; }
    } closed{EntryWindowOpen};
    OpenEntryWindow(nullptr);
}

void TSelectClientSendDududForm::button_deleteClick(TObject* Sender) {
    // As for an entry, the header's update object is set before the inherited delete runs on the
    // shared Query.
    Query->SetUpdateObject(UpdateSQL1);
    TKVAppPopForm::button_deleteClick(Sender);
}

void TSelectClientSendDududForm::button_OkClick(TObject*) {
    // EmployeePicker goes in by address, so the dialogs work on the member itself and not on a
    // copy of the pointer. Bill.BillPrintFields must have been filled by FormShow.
    const TStatusWindowInputs inputs{{Query, PriceDecimals, PriceRule}, UpStatus, UpdateSQL1, Rights.Manage,
                                     Rights.Print, MoneyDecimals, MoneyRule, Bill.BillPrintFields, CallerBillBinding,
                                     &EmployeePicker};
    RunStatusChangeDialogs(inputs, [this] { PrintBillAfterCheckout(); }, {});
}

void TSelectClientSendDududForm::PrintBillAfterCheckout() {
    // The callback can run when no bill is left in the list; without a current record there is no
    // BILL_RECORD_ID to print.
    if (!Query->GetActive() || Query->IsEmpty())
        return;
    TSelectPrintTableForm* chooser = NewPrintChooser();
    // Line fields come from the detail layout and are combined with the header's print fields, so
    // one template can show both.
    BillPrintFields = BillLinePrintFields(BuildLinePrintFields(QyFieldNameDetail), Bill.BillPrintFields);
    SetUpSellBillPrint(chooser, QStringLiteral("设置费用单报表(主从表报表模版)"), BillPrintFields, CallerBillBinding);
    // Re-enables the list's controls when printing ends or throws; it is declared after
    // DisableControls, so the two stay paired.
    struct TAfterPrint {
        TKVQuery* Bills;
        ~TAfterPrint() { Bills->EnableControls(); }
    };
    Query->DisableControls();
    TAfterPrint after{Query};
    RunSellBillLinesPrint(chooser, QyDetail, Query->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString());
}

void TSelectClientSendDududForm::SetRegionQuery(TKVQuery* AQuery) { RegionQuery = AQuery; }

void TSelectClientSendDududForm::SetLabelText(const QString& Text) { KV3DLabel1->SetCaption(Text); }

// Just stores text and values; a list already on screen stays unchanged until OpenBills runs again
// at the next show.
void TSelectClientSendDududForm::SetCallerSelectSql(const QString& Sql, const TSqlParams& Params) {
    CallerSelectSql = Sql;
    CallerSelectParams = Params;
}

void TSelectClientSendDududForm::Execute() {
    ForceWindowFocus(this);
    ShowModal();
}
