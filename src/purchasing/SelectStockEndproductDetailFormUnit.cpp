/*
 * Runs the entry window for purchase receipts and returns: the header row comes from
 * MasterDataSet, the lines from the form's own Query. The constructor creates and binds the
 * editors, FormShow hooks up the query events, applies both layouts and loads the lines, and
 * LoadBillLines reopens them for the current header. Line amounts are typed into unbound boxes
 * that LineAmounts recalculates; saving copies them into the columns, negated for a return, and
 * QueryBeforePost then derives the payable amounts again. New, add, edit, save and delete wrap the
 * base class's clicks with checks before and a reload or focus change after.
 */
#include "SelectStockEndproductDetailFormUnit.h"

#include <memory>

#include "BillEntryStepsUnit.h"
#include "ChoiceFunUnit.h"
#include "DateFormUnit.h"
#include "FindValuePickerUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "GeneralFunUnit.h"
#include "GridFooterValueUnit.h"
#include "HeldMessagesUnit.h"
#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "KVPanelUnit.h"
#include "KVThreadUnit.h"
#include "ModalDialogUnit.h"
#include "ListFieldArraysUnit.h"
#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "PickServiceUnit.h"
#include "PurchaseBillCopyUnit.h"
#include "PurchaseBillStatusUnit.h"
#include "PurchaseBillVerifyUnit.h"
#include "ProviderPickUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SetBillIDFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "StockBillFormPartsUnit.h"
#include "StockBillRecordsUnit.h"
#include "StockLineColumnsUnit.h"
#include "SysOptionsUnit.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

namespace {

// The quoted 'BILL_RECORD_ID' is plain text, not the column, so the statement asks for the lines
// of a bill whose id is that very word. It gives the line columns without the lines of a real
// bill, which is what a new bill starts from.
const QString NewBillLinesSql = QStringLiteral(
    "SELECT * FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = 'BILL_RECORD_ID' ORDER BY DETAIL_RECORD_ID");

TColor LabelColor(TStockLabelColor colour) {
    switch (colour) {
        case TStockLabelColor::Red:
            return clRed;
        case TStockLabelColor::Blue:
            return RGBColor(0, 0, 255);
        default:
            return clBlack;
    }
}

// The editors that show values only, whatever the state.
bool AlwaysReadOnly(const QString& name) {
    static const QStringList names = {
        "KVDBComboEdit_PROVIDER_NAME",  "KVDBComboEdit_PROVIDER_REGION_NAME", "KVDBEdit_PROVIDER_REGION_NAME",
        "KVDBEdit_PROVIDER_ID",         "KVDBEdit_PROVIDER_PHONE",            "KVDBEdit_PROVIDER_RELATION_NAME",
        "KVDBEdit_PROVIDER_ADD",        "KVDBEdit_ENDPRODUCT_UNIT",           "KVDBEdit_DETAIL_STOCK_TAX_MONEY",
        "KVDBEdit_DETAIL_REAL_STOCK_PRICE"};
    return names.contains(name) || name.startsWith(QLatin1String("KVDBEdit_BILL_STOCK_"));
}

TEditTypes EditTypeOf(const QString& name) { return StockEditorType(name, etInteger); }

// The footer columns PriorLineTotals reads, in its order.
const char* const TotalColumns[] = {"NDETAIL_STOCK_NUMBER",         "NDETAIL_STOCK_TAX_SHOULD_MONEY",
                                    "NDETAIL_STOCK_MONEY",          "NDETAIL_STOCK_KICKBACK_MONEY",
                                    "NDETAIL_STOCK_SHOULD_MONEY",   "NDETAIL_STOCK_TAX_MONEY"};
// The unbound editors 编辑 fills, with the fields they are filled from.
const std::pair<const char*, const char*> EditFills[] = {
    {"KVEdit_DETAIL_REAL_STOCK_PRICE", "DETAIL_REAL_STOCK_PRICE"},
    {"KVEdit_DETAIL_STOCK_KICKBACK_RATE", "DETAIL_STOCK_KICKBACK_RATE"},
    {"KVEdit_DETAIL_STOCK_NUMBER", "NDETAIL_STOCK_NUMBER"},
    {"KVEdit_DETAIL_STOCK_TAX_SHOULD_MONEY", "NDETAIL_STOCK_TAX_SHOULD_MONEY"},
    {"KVEdit_DETAIL_STOCK_MONEY", "NDETAIL_STOCK_MONEY"},
    {"KVEdit_DETAIL_STOCK_KICKBACK_MONEY", "NDETAIL_STOCK_KICKBACK_MONEY"},
    {"KVEdit_DETAIL_STOCK_SHOULD_MONEY", "NDETAIL_STOCK_SHOULD_MONEY"},
    {"KVEdit_DETAIL_STOCK_TAX_MONEY", "NDETAIL_STOCK_TAX_MONEY"},
};

const char* const ProviderColumns[] = {"PROVIDER_RECORD_ID", "PROVIDER_ID",  "PROVIDER_NAME",     "PROVIDER_RELATION_NAME",
                                       "PROVIDER_PHONE",     "PROVIDER_ADD", "PROVIDER_REGION_ID", "PROVIDER_REGION_NAME"};

}  // namespace

TSelectStockEndproductDetailForm::TSelectStockEndproductDetailForm(TComponent* AOwner) : TKVAppPopBillForm(AOwner) {
    SetName(QStringLiteral("SelectStockEndproductDetailForm"));
    SetCaption(QStringLiteral("产品采购单据录入编辑窗口"));
    PickProvider = PickProviderWithPicker;
    const TStockBillFrame frame =
        BuildStockBillFrame(*this, 810, Bind(&TSelectStockEndproductDetailForm::DBGridApplyCellAttr));
    Label240 = frame.Label240;
    Panel5 = frame.Panel5;
    KVPanel1 = frame.KVPanel1;
    Panel5->SetHeight(152);
    Panel3->SetHeight(165);
    Panel2->SetHeight(97);
    Button_Copy = AddPopupButton(this, Panel2, "Button_Copy", "单据复制", 557, 9);
    SpeedButton5 = Add<TSpeedButton>(this, "SpeedButton5", Panel2);
    SpeedButton5->SetCaption(QStringLiteral("产品库存资料"));
    SpeedButton5->SetBounds(633, 36, 100, 27);
    ArrangeButtons();

    Query = Add<TKVQuery>(this, "Query");
    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    KVThread = Add<TKVThread>(this, "KVThread");
    // Creation has to come before binding: BindPickers and BindLineAmounts find the editors by
    // component name and use the results directly.
    CreateHeaderEditors();
    CreateLineEditors();
    BindPickers();
    BindLineAmounts();
    Button_Copy->OnClick = Bind(&TSelectStockEndproductDetailForm::Button_CopyClick);
    Button_Print->OnClick = Bind(&TSelectStockEndproductDetailForm::Button_PrintClick);
    SpeedButton5->OnClick = Bind(&TSelectStockEndproductDetailForm::SpeedButton5Click);
    // Hooked up last, because a state change runs ShowLineAmountEditors, which uses the paired
    // line editors and needs them to exist.
    DSDetail->OnStateChange = [this](TDataSource*) { DSDetailStateChange(DSDetail); };
    DSMaster->OnStateChange = [this](TDataSource*) { DSMasterStateChange(DSMaster); };
}

TKVNDBGrid* TSelectStockEndproductDetailForm::LineGrid() const { return dynamic_cast<TKVNDBGrid*>(DBGrid); }

void TSelectStockEndproductDetailForm::ArrangeButtons() {
    ArrangeBillEntryButtons(*this, Button_Copy);
}

void TSelectStockEndproductDetailForm::CreateHeaderEditors() {
    const TStockHeaderLayout start = StartStockHeaderLayout(TStockPanelVariant::Entry);
    // The layout's editor names become the component names that the later FindComponent calls look
    // for, and their prefix picks the control: KVDBComboEdit_ gives an editor with a button,
    // anything else a plain one.
    for (const auto& [name, place] : start.P.Editors) {
        TControl* control;
        if (name.startsWith(QLatin1String("KVDBComboEdit_"))) {
            auto* edit = Add<TKVDBComboEdit>(this, name, KVPanel1);
            edit->SetEditType(EditTypeOf(name));
            control = edit;
        } else {
            auto* edit = Add<TKVDBEdit>(this, name, KVPanel1);
            edit->SetEditType(EditTypeOf(name));
            if (name.startsWith(QLatin1String("KVDBEdit_BILL_NUMBER"))) edit->SetMaxLength(12);
            if (name.startsWith(QLatin1String("KVDBEdit_BILL_STOCK_"))) edit->SetMaxLength(15);
            control = edit;
        }
        control->SetBounds(place.Left, place.Top, place.Width, 20);
        control->SetTabStop(false);
        // Tag 2 marks a header editor that stays read-only; the others keep the tag they were
        // created with. The line panel uses 502 against 500 for the same distinction.
        if (AlwaysReadOnly(name)) control->SetTag(2);
    }
    AddStockSlotLabels(this, KVPanel1, start.P, 0, HeaderLabels);
}

void TSelectStockEndproductDetailForm::CreateLineEditors() {
    const TStockLineLayout start = StartStockLineLayout(TStockPanelVariant::Entry);
    for (const auto& [name, place] : start.P.Editors) {
        TControl* control;
        if (name.startsWith(QLatin1String("KVDBComboEdit_"))) {
            auto* edit = Add<TKVDBComboEdit>(this, name, Panel3);
            edit->SetEditType(EditTypeOf(name));
            control = edit;
        } else {
            control = AddStockLineEditor(this, Panel3, name, etInteger);
        }
        control->SetBounds(place.Left, place.Top, place.Width, 20);
        control->SetTabStop(false);
        control->SetTag(AlwaysReadOnly(name) ? 502 : 500);
    }
    // The Entry line layout has to contain this combo: the lookup result is used at once, here and
    // again in BindLineAmounts.
    auto* price = dynamic_cast<TKVDBComboEdit*>(FindComponent(QStringLiteral("KVDBComboEdit_DETAIL_STOCK_PRICE")));
    price->SetButtonHint(QStringLiteral("按按钮显示编辑产品的成本价格"));
    AddStockSlotLabels(this, Panel3, start.P, StockLineLabelBase, LineLabels);
}

void TSelectStockEndproductDetailForm::BindPickers() {
    const auto combo = [this](const QString& name) {
        return dynamic_cast<TKVDBComboEdit*>(FindComponent(name));
    };
    // FromEnter separates two ways in: with it the caller gets SelectHeaderDate's result, without
    // it the date is picked through PickHeaderDate and false is returned.
    BindHeaderDateEditors(this, [this](const QString& name, bool FromEnter) {
        if (FromEnter) return SelectHeaderDate(name);
        PickHeaderDate(name);
        return false;
    });
    // n is captured by value, so each handler keeps its own field number after the loop has ended;
    // a reference would point to a variable that is gone.
    for (int n = 1; n <= 4; ++n)
        BindComboPick(combo(QStringLiteral("KVDBComboEdit_BILL_TEXT_FIELD%1").arg(n)),
                      [this, n](bool Forced) { return ChooseBillTextValue(n, Forced); });
    combo(QStringLiteral("KVDBComboEdit_BILL_EMPLOYEE_NAME"))->OnButtonClick = [this](TObject*) { ChooseBillEmployee(); };
    combo(QStringLiteral("KVDBComboEdit_PROVIDER_REGION_NAME"))->OnButtonClick =
        Bind(&TSelectStockEndproductDetailForm::KVDBComboEdit_PROVIDER_REGION_NAMEButtonClick);
    combo(QStringLiteral("KVDBComboEdit_PROVIDER_NAME"))->OnButtonClick =
        Bind(&TSelectStockEndproductDetailForm::KVDBComboEdit_PROVIDER_NAMEButtonClick);
    auto* date = combo(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1"));
    date->OnButtonClick = Bind(&TSelectStockEndproductDetailForm::KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1ButtonClick);
    date->OnSelect = [this](bool& Value) { Value = KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1Select(); };
    for (int n = 1; n <= 2; ++n)
        BindComboPick(combo(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD%1").arg(n)),
                      [this, n](bool Forced) { return ChooseLineTextValue(n, Forced); });
}

void TSelectStockEndproductDetailForm::FormCreate(TObject* Sender) {
    TKVAppPopBillForm::FormCreate(Sender);
    // Both lists are only given their length here, with empty entries; RebuildLineColumns fills in
    // the real columns when the window is shown.
    LineFields->assign(StockLineFieldEntries, {});
    LinePrintFields.assign(StockLinePrintEntries, {});
    UseStockLineGridLayout(LineGrid());
    BillCaption = QStringLiteral("采购单据");
    LineCaption = QStringLiteral("采购明细");
}

void TSelectStockEndproductDetailForm::FormShow(TObject* Sender) {
    DetailQuery = Query;
    SetUpStockLineQuery(*Query, *UpdateSQL1, MasterDataSet);
    // SetUpStockLineQuery may leave a BeforeInsert handler of its own. It is kept in stamps and
    // called first, since a plain assignment would drop it.
    const TDataSetNotifyEvent stamps = Query->BeforeInsert;
    Query->BeforeInsert = [this, stamps](TDataSet* ds) {
        if (stamps) stamps(ds);
        QueryBeforeInsert(ds);
    };
    Query->AfterInsert = [this](TDataSet* ds) { QueryAfterInsert(ds); };
    Query->AfterEdit = [this](TDataSet* ds) { QueryAfterEdit(ds); };
    Query->BeforePost = [this](TDataSet* ds) { QueryBeforePost(ds); };
    Query->OnCalcFields = [this](TDataSet* ds) { QueryCalcFields(ds); };
    // The rules are copied at this point: a later change of MoneyRule, PriceDecimals or PriceRule
    // does not reach LineAmounts until FormShow runs again.
    LineAmounts.MoneyRule = MoneyRule;
    LineAmounts.PriceDecimals = PriceDecimals;
    LineAmounts.PriceRule = PriceRule;
    Query->DBNGride = LineGrid();
    TKVAppPopBillForm::FormShow(Sender);
    DSDetail->SetDataSet(Query);
    Query->QyMaster = MasterDataSet;
    ApplyRights(DSDetail);
    PrepareQuery(Query);
    dynamic_cast<TControl*>(FindComponent(QStringLiteral("KVDBEdit_BILL_TEXT_NOTE")))->SetLeft(63);
    if (MasterDataSet) MasterDataSet->SetCheckData(std::make_shared<TCheckDataArray>(StockHeaderChecks()));
    Query->SetCheckData(std::make_shared<TCheckDataArray>(
        StockLineChecks(dynamic_cast<TControl*>(FindComponent(QStringLiteral("KVDBComboEdit_ENDPRODUCT_ID")))->Widget())));
    ShowBillKindCaptions();
    ApplyFieldLayout();
    ApplyLineFieldLayout();
    // OrderLineFields closes Query and installs the AfterOpen handler, so it has to run before
    // LoadBillLines opens the lines; the other way round the window would come up with a closed
    // line query.
    OrderLineFields();
    RebuildLineColumns();
    LoadBillLines();
    // With automatic numbers the user starts on the date, otherwise on the bill number, which has
    // to be typed.
    if (MasterDataSet)
        MasterDataSet->ActiveControl =
            AutoBillNumber ? QStringLiteral("KVDBComboEdit_BILL_DATE") : QStringLiteral("KVDBEdit_BILL_ID");
    DSMasterStateChange(DSMaster);
}

void TSelectStockEndproductDetailForm::ApplyFieldLayout() {
    // Without a layout query the row list is empty and the free ApplyFieldLayout works from that.
    // The leading :: is needed, because the member function of the same name would hide the free
    // one.
    const std::vector<TPlacedRow> rows = HeaderLayoutQuery ? ReadPlacedRows(*HeaderLayoutQuery) : std::vector<TPlacedRow>{};
    const TStockHeaderLayout L = ::ApplyFieldLayout(rows, TStockPanelVariant::Entry);
    ApplyStockHeaderPanel(this, L, DSMaster, HeaderSlotEditors, Panel5);
    for (const auto& [slot, colour] : L.LabelColors) HeaderLabels[static_cast<size_t>(slot)]->SetFontColor(LabelColor(colour));
}

void TSelectStockEndproductDetailForm::ApplyLineFieldLayout() {
    const std::vector<TPlacedRow> rows = LineLayoutQuery ? ReadPlacedRows(*LineLayoutQuery) : std::vector<TPlacedRow>{};
    const TStockLineLayout L = ::ApplyLineFieldLayout(rows, TStockPanelVariant::Entry);
    ApplyStockLinePanel(this, L, DSDetail, LineSlotEditors, Panel3);
    // Line label numbers start at StockLineLabelBase, so the base is subtracted to get the array
    // index: the label numbered base + 3 is LineLabels[3]. Header slots are used as the index
    // directly.
    for (const auto& [label, colour] : L.LabelColors)
        LineLabels[static_cast<size_t>(label - StockLineLabelBase)]->SetFontColor(LabelColor(colour));
}

void TSelectStockEndproductDetailForm::OrderLineFields() {
    Query->CloseQuery();
    // The handler keeps a copy of the pointer as it is now. After LineLayoutQuery is set to
    // another query this method has to run again, or the old layout goes on ordering the fields.
    TDataSet* layout = LineLayoutQuery;
    // The fields exist once the query is open: they are ordered each time it opens.
    Query->AfterOpen = [layout](TDataSet* ds) {
        if (layout) OrderQueryFieldsBySlot(ds, layout, 0);
    };
}

void TSelectStockEndproductDetailForm::RebuildLineColumns() {
    std::vector<TLineColumnRow> rows;
    if (LineLayoutQuery) rows = ReadLineColumnRows(*LineLayoutQuery);
    for (const TLineColumnRow& row : rows) KeepStockLineFieldCaption(row.FieldName, row.Caption);
    // The new columns are moved into the object LineFields points to, so the pointer itself stays
    // the same; the query and the grid are then both given that one list.
    TStockLineColumns columns = BuildStockLineColumns(rows, FinancialFormat, MoneyDecimals, MoneyRule);
    *LineFields = std::move(columns.Columns);
    LinePrintFields = std::move(columns.Print);
    Query->SetFieldsData(LineFields);
    if (auto* grid = LineGrid()) grid->SetFieldsData(LineFields);
}

void TSelectStockEndproductDetailForm::LoadBillLines() {
    OpenStockBillLines(*Query, HasHeader() ? Header("BILL_RECORD_ID") : QString());
    ShowBillKindCaptions();
}

void TSelectStockEndproductDetailForm::ShowBillKindCaptions() {
    ShowStockBillCaptions(*this, Label240, HasHeader() ? Header("BILL_TYPE") : QString(), 810);
}

// ---- new bill, lines, navigation

void TSelectStockEndproductDetailForm::Button_NewClick(TObject* Sender) {
    // Abort leaves by exception, so when a dataset is not open or CheckDataSetPosted says no, the
    // line query has not been closed yet.
    if (!MasterDataSet || !MasterDataSet->GetActive() || !Query->GetActive()) Abort();
    if (!KVChild->CheckDataSetPosted(MasterDataSet) || !KVChild->CheckDataSetPosted(Query)) Abort();
    const int choice =
        ChooseOneOfTwoDefault(1, QStringLiteral("增加采购入库单"), QStringLiteral("增加采购退货单"), QStringLiteral("操作选择"));
    const QString type = choice == 1 ? StockBillTypeIn : StockBillTypeReturn;
    // The lines of the bill on show are replaced by an empty set before the base starts the new
    // header, so they do not appear under it.
    Query->CloseQuery();
    Query->SQL().SetText(NewBillLinesSql);
    Query->OpenQuery();
    if (BillUpdateSQL) MasterDataSet->SetUpdateObject(BillUpdateSQL);
    TKVAppPopBillForm::Button_NewClick(Sender);
    // NewBillPending still false means the base started no new bill: the empty line set is undone
    // by loading the current bill's lines again.
    if (!NewBillPending) {
        LoadBillLines();
        return;
    }
    const auto put = [this](const char* field, const QString& value) {
        MasterDataSet->FieldByName(QString::fromLatin1(field))->SetAsString(value);
    };
    put("PROVIDER_REGION_ID", NewBillRegionID);
    put("BILL_TYPE", type);
    // A fixed provider is written at once, ids and name from the Fixed values; the contact columns
    // come from the provider's dataset if it is open, and a column it lacks is left as it is.
    if (ProviderFixed) {
        put("PROVIDER_RECORD_ID", FixedProviderRecordID);
        put("PROVIDER_ID", FixedProviderID);
        put("PROVIDER_NAME", FixedProviderName);
        if (ProviderDataSet && ProviderDataSet->Active())
            for (const char* field : {"PROVIDER_RELATION_NAME", "PROVIDER_PHONE", "PROVIDER_ADD"})
                if (TField* source = ProviderDataSet->FindField(QString::fromLatin1(field))) put(field, source->AsString());
    }
    ShowBillKindCaptions();
    // Has to follow the writing of BILL_TYPE, since the sign that LineAmounts works with is read
    // from the header.
    ClearLineAmountEditors();
    FocusEditor("KVDBEdit_BILL_ID");
}

void TSelectStockEndproductDetailForm::button_addClick(TObject* Sender) {
    if (BillUpdateSQL && MasterDataSet) MasterDataSet->SetUpdateObject(BillUpdateSQL);
    // The line 增行 saves is asked about before its unit of work opens.
    if (LineEditing() && LineHasValues(Query) && !StockShortageAccepted()) return;
    {
        THeldMessages held;
        TKVAppPopBillForm::button_addClick(Sender);
    }
    if (!LineEditing()) return;
    ClearLineAmountEditors();
    FocusEditor("KVDBComboEdit_ENDPRODUCT_ID");
}

void TSelectStockEndproductDetailForm::button_editClick(TObject* Sender) {
    if (BillUpdateSQL && MasterDataSet) MasterDataSet->SetUpdateObject(BillUpdateSQL);
    // The boxes are filled before the base click puts the line into edit. Setting a text can fire
    // OnChange, but LineBoxChange returns while no line is being edited, so the stored amounts are
    // shown as they are and not recalculated.
    const bool line = Query->GetActive() && !Query->IsEmpty() && !LineEditing();
    for (const auto& [editor, field] : EditFills)
        Editor(QLatin1String(editor))->SetText(line ? Query->FieldByName(QLatin1String(field))->AsString() : QString());
    TKVAppPopBillForm::button_editClick(Sender);
    FocusEditor("KVDBComboEdit_ENDPRODUCT_ID");
}

void TSelectStockEndproductDetailForm::button_cancelClick(TObject* Sender) {
    TKVAppPopBillForm::button_cancelClick(Sender);
    if (!Query->GetActive()) LoadBillLines();
}

void TSelectStockEndproductDetailForm::button1_firstClick(TObject* Sender) {
    TKVAppPopBillForm::button1_firstClick(Sender);
    LoadBillLines();
}

void TSelectStockEndproductDetailForm::button1_priorClick(TObject* Sender) {
    // StepThenReload gets the move and the reload as two callbacks, whereas first and last simply
    // call one after the other. LoadBillLines belongs after the move, because it reads the
    // header's current row.
    StepThenReload([&] { TKVAppPopBillForm::button1_priorClick(Sender); }, [this] { LoadBillLines(); });
}

void TSelectStockEndproductDetailForm::button1_nextClick(TObject* Sender) {
    StepThenReload([&] { TKVAppPopBillForm::button1_nextClick(Sender); }, [this] { LoadBillLines(); });
}

void TSelectStockEndproductDetailForm::button1_lastClick(TObject* Sender) {
    TKVAppPopBillForm::button1_lastClick(Sender);
    LoadBillLines();
}

void TSelectStockEndproductDetailForm::QueryBeforeInsert(TDataSet* /*DataSet*/) {
    SetStockLineCounterBill(*Query, HasHeader() ? Header("BILL_RECORD_ID") : QString());
}

void TSelectStockEndproductDetailForm::QueryAfterInsert(TDataSet* /*DataSet*/) {
    const auto* rate = dynamic_cast<const TControl*>(FindComponent(QStringLiteral("KVDBEdit_DETAIL_STOCK_TAX_RATE")));
    // The default rate is used only while the tax rate editor is on show, so a layout that hides
    // it does not give new lines a tax the user cannot see. A blank default writes nothing.
    if (rate && rate->Visible() && !DefaultTaxRate.trimmed().isEmpty())
        Query->FieldByName(QStringLiteral("DETAIL_STOCK_TAX_RATE"))->SetAsString(DefaultTaxRate);
    TakePriorLineTotals();
}

void TSelectStockEndproductDetailForm::QueryAfterEdit(TDataSet* /*DataSet*/) { TakePriorLineTotals(); }

void TSelectStockEndproductDetailForm::TakePriorLineTotals() {
    // Keeps the footer sums as they stand when an insert or edit begins. The footers are turned
    // into signed amounts: with a sign of -1 a footer of 250 is kept as -250. The loop runs over
    // PriorLineTotals, so TotalColumns must hold at least as many names, in the same order.
    const double sign = StockBillSign(HasHeader() ? Header("BILL_TYPE") : StockBillTypeIn);
    for (size_t i = 0; i < PriorLineTotals.size(); ++i) {
        QString value;
        GetGridFooterValue(LineGrid(), QLatin1String(TotalColumns[i]), value);
        PriorLineTotals[i] = sign * MoneyTextToFloat(value);
    }
}

void TSelectStockEndproductDetailForm::ClearLineAmountEditors() {
    // The sign is set before clearing, so that LineAmounts does not go on with the kind of the
    // bill handled before. Without a header the receipt kind is assumed.
    LineAmounts.Sign = StockBillSign(HasHeader() ? Header("BILL_TYPE") : StockBillTypeIn);
    LineAmounts.ClearForNewLine();
}

// ---- states

void TSelectStockEndproductDetailForm::ShowLineAmountEditors() {
    // The bound editors' present tops are collected on each call, because ApplyLineFieldLayout may
    // have moved them since the last one.
    std::map<QString, int> tops;
    for (const auto& [bound, unbound] : StockLineEditorPairs())
        tops[bound] = dynamic_cast<TControl*>(FindComponent(bound))->Top();
    // One editor of each pair is shown and the other hidden, and the tab stop goes with the shown
    // one, so the Tab key does not lead to a hidden box.
    for (const TLinePairShown& pair : ::ShowLineAmountEditors(TStockPanelVariant::Entry, LineEditing(), tops)) {
        auto* bound = dynamic_cast<TControl*>(FindComponent(pair.Bound));
        auto* unbound = dynamic_cast<TControl*>(FindComponent(pair.Unbound));
        unbound->SetVisible(pair.UnboundShown);
        unbound->SetTabStop(pair.UnboundShown);
        bound->SetVisible(!pair.UnboundShown);
        bound->SetTabStop(!pair.UnboundShown);
    }
}

void TSelectStockEndproductDetailForm::DSMasterStateChange(TObject* /*Sender*/) {
    if (ProviderFixed)
        if (auto* provider = dynamic_cast<TKVDBComboEdit*>(FindComponent(QStringLiteral("KVDBComboEdit_PROVIDER_NAME")))) {
            provider->SetButtonWidth(0);
            provider->SetButtonVisible(false);
        }
    // Copying is open exactly when a new bill may be started, as both create a bill.
    Button_Copy->SetEnabled(Button_New->Enabled());
}

void TSelectStockEndproductDetailForm::DSDetailStateChange(TObject* Sender) {
    DSMasterStateChange(Sender);
    ShowLineAmountEditors();
}

void TSelectStockEndproductDetailForm::DBGridApplyCellAttr(TObject*, TField*, TCanvas* Canvas, TGridDrawState) {
    if (!HasHeader()) return;
    PaintStockLineCell(LineGrid(), Header("STATUS"), Header("BILL_TYPE"), Canvas, FooterFontColor);
}

// ---- print and stock card

TSelectPrintTableForm* TSelectStockEndproductDetailForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TSelectStockEndproductDetailForm::Button_PrintClick(TObject* /*Sender*/) {
    RunStockBillPrint(NewPrintChooser(), QStringLiteral("设置产品采购单报表(主从表报表模版)"), LinePrintFields, PrintFields,
                      PrintBinding, Query);
}

const std::vector<TLayoutRow>& TSelectStockEndproductDetailForm::StockCardRows() const { return StockCardEntryRows(); }

void TSelectStockEndproductDetailForm::SpeedButton5Click(TObject* /*Sender*/) {
    // Without a product layout the card has nothing to show.
    if (!Query->GetActive() || Query->IsEmpty() || !ProductLayoutQuery) return;
    // The right is asked for after the empty tests, so a click without a line does nothing and
    // brings no message.
    if (!StockCardAllowed(*this)) {
        ShowWarning(QStringLiteral("您没有在程序\"产品库存资料管理\"中的权限"));
        return;
    }
    ShowStockCard(Query, ProductLayoutQuery, StockCardRows(), SpeedButton5);
}

// ---- header pickers

void TSelectStockEndproductDetailForm::PickHeaderDate(const QString& FieldName) {
    PickHeaderDateField(this, MasterDataSet, FieldName, false);
}

bool TSelectStockEndproductDetailForm::SelectHeaderDate(const QString& FieldName) {
    return PickHeaderDateField(this, MasterDataSet, FieldName, true);
}

bool TSelectStockEndproductDetailForm::ChooseBillTextValue(int N, bool Forced) {
    if (!HeaderEditing()) return false;
    const QString field = QStringLiteral("BILL_TEXT_FIELD%1").arg(N);
    // The captions are collected on each call, so changed texts show up at once. N must be 1 to 4,
    // as captions[N - 1] is not range checked; N = 2 gives the field BILL_TEXT_FIELD2 and the
    // table KV_STOCK_BILL_TEXT_FIELD2_TABLE with a trailing blank.
    const QString captions[] = {StockBillTextField1Caption, StockBillTextField2Caption, StockBillTextField3Caption,
                                StockBillTextField4Caption};
    return ChooseListValueInto(MasterDataSet, field, captions[N - 1], QStringLiteral("KV_STOCK_%1_TABLE ").arg(field),
                               Editor(QStringLiteral("KVDBComboEdit_") + field), Forced, nullptr);
}

void TSelectStockEndproductDetailForm::ChooseBillEmployee() { PickBillEmployee(EmployeePicker, MasterDataSet); }

void TSelectStockEndproductDetailForm::KVDBComboEdit_PROVIDER_REGION_NAMEButtonClick(TObject* /*Sender*/) {
    if (!HeaderEditing() || !RegionPicker) return;
    ForceWindowFocus(RegionPicker);
    // The state is tested again once the window closes, because the write below needs the header
    // still in edit. Picking the region already set writes nothing.
    if (RegionPicker->ShowModal() != mrOk || !HeaderEditing()) return;
    if (RegionPicker->SelectedNodeID == Header("PROVIDER_REGION_ID")) return;
    MasterDataSet->FieldByName(QStringLiteral("PROVIDER_REGION_ID"))->SetAsString(RegionPicker->SelectedNodeID);
}

void TSelectStockEndproductDetailForm::KVDBComboEdit_PROVIDER_NAMEButtonClick(TObject* /*Sender*/) {
    if (!HeaderEditing()) return;
    if (ProviderLayoutQuery && !ProviderLayoutQuery->GetActive()) ProviderLayoutQuery->OpenQuery();
    if (!PickProvider) {
        ShowWarning(PickServiceMissingText(QStringLiteral("厂商选择窗口")));
        return;
    }
    std::map<QString, QString> picked;
    if (!PickProvider({ProviderLayoutQuery, ProviderRegionQuery, RegionPicker, EmployeePicker}, picked) || !HeaderEditing())
        return;
    for (const char* column : ProviderColumns) {
        TField* field = MasterDataSet->FindField(QLatin1String(column));
        const auto value = picked.find(QLatin1String(column));
        // A field is written only if the header has it, the picker returned it and it is stored
        // data. Lookup or calculated fields are left out, as they take their value from elsewhere.
        if (field && value != picked.end() && field->FieldKind() == fkData) field->SetAsString(value->second);
    }
}

// ---- line pickers

void TSelectStockEndproductDetailForm::KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1ButtonClick(TObject* /*Sender*/) {
    if (!LineEditing()) return;
    // The editor's name has STOCK_ENDPRODUCT_ where the column has just STOCK_, so the column and
    // the editor are named separately.
    PickDateIntoField(Query, QStringLiteral("STOCK_DATE_FIELD1"),
                      Editor(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1")), false);
}

bool TSelectStockEndproductDetailForm::KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1Select() {
    if (!LineEditing()) return false;
    return PickDateIntoField(Query, QStringLiteral("STOCK_DATE_FIELD1"),
                             Editor(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1")), true);
}

bool TSelectStockEndproductDetailForm::ChooseLineTextValue(int N, bool Forced) {
    if (!LineEditing()) return false;
    const QString field = QStringLiteral("STOCK_TEXT_FIELD%1").arg(N);
    // The value list window is given the table name trimmed, with its one trailing blank.
    const QString table = QStringLiteral("KV_%1_TABLE ").arg(field);
    // N is 1 or 2, as bound in BindPickers. N = 1 reads KV_STOCK_TEXT_FIELD1_TABLE, while the
    // editor is called KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD1.
    return ChooseListValueInto(Query, field, N == 1 ? StockTextField1Caption : StockTextField2Caption, table,
                               Editor(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD%1").arg(N)), Forced,
                               nullptr);
}

// ---- helpers

bool TSelectStockEndproductDetailForm::LineEditing() const { return RecordEditing(Query); }
bool TSelectStockEndproductDetailForm::HeaderEditing() const { return RecordEditing(MasterDataSet); }
bool TSelectStockEndproductDetailForm::HasHeader() const {
    return MasterDataSet && MasterDataSet->Active() && !MasterDataSet->IsEmpty();
}
// Needs a MasterDataSet that is set and open; HasHeader is the test to make first.
QString TSelectStockEndproductDetailForm::Header(const char* Field) const {
    return MasterDataSet->FieldByName(QString::fromLatin1(Field))->AsString();
}
TCustomEdit* TSelectStockEndproductDetailForm::Editor(const QString& Name) const {
    return dynamic_cast<TCustomEdit*>(FindComponent(Name));
}
void TSelectStockEndproductDetailForm::FocusEditor(const char* Name) {
    auto* control = dynamic_cast<TControl*>(FindComponent(QLatin1String(Name)));
    // The layout may have hidden the editor, so the focus is moved only to a control that can take
    // it; otherwise it stays where it is.
    if (control && control->Visible() && control->CanFocus()) control->SetFocus();
}

// ---- line amounts

namespace {

using B = TPurchaseBox;
using C = TPurchaseColumn;

struct TBoxEditor {
    B Box;
    const char* Editor;
};
// Price and TaxRate lead to data-bound KVDB editors, the others to unbound KVEdit boxes. That is
// why SetText treats those two apart and SavedBoxes leaves them out: their columns already hold
// the typed value.
const TBoxEditor BoxEditors[] = {
    {B::Quantity, "KVEdit_DETAIL_STOCK_NUMBER"},
    {B::Price, "KVDBComboEdit_DETAIL_STOCK_PRICE"},
    {B::ActualPrice, "KVEdit_DETAIL_REAL_STOCK_PRICE"},
    {B::DiscountRate, "KVEdit_DETAIL_STOCK_KICKBACK_RATE"},
    {B::Money, "KVEdit_DETAIL_STOCK_MONEY"},
    {B::DiscountMoney, "KVEdit_DETAIL_STOCK_KICKBACK_MONEY"},
    {B::ActualMoney, "KVEdit_DETAIL_STOCK_SHOULD_MONEY"},
    {B::TaxRate, "KVDBEdit_DETAIL_STOCK_TAX_RATE"},
    {B::Tax, "KVEdit_DETAIL_STOCK_TAX_MONEY"},
    {B::Payable, "KVEdit_DETAIL_STOCK_TAX_SHOULD_MONEY"},
};

// Two columns have shorter names than their boxes, DETAIL_STKICKBACK_MONEY and
// DETAIL_STTAX_SHOULD_MONEY, so a column name cannot simply be built from the box name.
const char* ColumnName(C Column) {
    switch (Column) {
        case C::Number: return "DETAIL_STOCK_NUMBER";
        case C::Price: return "DETAIL_STOCK_PRICE";
        case C::Money: return "DETAIL_STOCK_MONEY";
        case C::DiscountMoney: return "DETAIL_STKICKBACK_MONEY";
        case C::ActualMoney: return "DETAIL_STOCK_SHOULD_MONEY";
        case C::TaxRate: return "DETAIL_STOCK_TAX_RATE";
        case C::Tax: return "DETAIL_STOCK_TAX_MONEY";
        case C::Payable: return "DETAIL_STTAX_SHOULD_MONEY";
        case C::DiscountRateField: return "DETAIL_STOCK_KICKBACK_RATE";
    }
    return "";
}

// The boxes save copies into the line, with the columns they go to.
const std::pair<const char*, const char*> SavedBoxes[] = {
    {"KVEdit_DETAIL_STOCK_NUMBER", "DETAIL_STOCK_NUMBER"},
    {"KVEdit_DETAIL_STOCK_TAX_SHOULD_MONEY", "DETAIL_STTAX_SHOULD_MONEY"},
    {"KVEdit_DETAIL_STOCK_MONEY", "DETAIL_STOCK_MONEY"},
    {"KVEdit_DETAIL_STOCK_KICKBACK_MONEY", "DETAIL_STKICKBACK_MONEY"},
    {"KVEdit_DETAIL_STOCK_SHOULD_MONEY", "DETAIL_STOCK_SHOULD_MONEY"},
    {"KVEdit_DETAIL_STOCK_TAX_MONEY", "DETAIL_STOCK_TAX_MONEY"},
};

}  // namespace

bool TSelectStockEndproductDetailForm::TLineBoxes::Editing() const { return FForm.LineEditing(); }

QString TSelectStockEndproductDetailForm::TLineBoxes::Text(TPurchaseBox Box) const {
    const TCustomEdit* edit = FForm.BoxEditor(Box);
    return edit ? edit->Text() : QString();
}

void TSelectStockEndproductDetailForm::TLineBoxes::SetText(TPurchaseBox Box, const QString& Text) {
    // The price and the tax rate show their columns: their boxes are written through them.
    if (Box == B::Price || Box == B::TaxRate) {
        // The line has to be in edit here, as this path writes a field without testing for it. An
        // unchanged text is not written again, and a blank one stores null, not 0.
        TField* field = FForm.Query->FieldByName(QLatin1String(ColumnName(Box == B::Price ? C::Price : C::TaxRate)));
        if (field->AsString() == Text) return;
        if (Text.trimmed().isEmpty())
            field->SetValue(Variant());
        else
            field->SetAsString(Text);
        return;
    }
    if (TCustomEdit* edit = FForm.BoxEditor(Box)) edit->SetText(Text);
}

QString TSelectStockEndproductDetailForm::TLineBoxes::Column(TPurchaseColumn Column) const {
    const TField* field = FForm.Query->FindField(QLatin1String(ColumnName(Column)));
    return field ? field->AsString() : QString();
}

void TSelectStockEndproductDetailForm::TLineBoxes::SetColumn(TPurchaseColumn Column, std::optional<double> Value) {
    TField* field = FForm.Query->FindField(QLatin1String(ColumnName(Column)));
    if (!field || !FForm.LineEditing()) return;
    // Adding 0.0 turns a negative zero into a plain 0, and no value at all is stored as null.
    if (Value)
        field->SetAsFloat(*Value + 0.0);
    else
        field->SetValue(Variant());
}

TCustomEdit* TSelectStockEndproductDetailForm::BoxEditor(TPurchaseBox Box) const {
    for (const TBoxEditor& item : BoxEditors)
        if (item.Box == Box) return Editor(QLatin1String(item.Editor));
    return nullptr;
}

void TSelectStockEndproductDetailForm::LineBoxChange(TPurchaseBox Box) {
    if (!LineEditing()) return;
    // The sign is read afresh before each recalculation, because the header may have moved to a
    // bill of the other kind since.
    LineAmounts.Sign = StockBillSign(HasHeader() ? Header("BILL_TYPE") : StockBillTypeIn);
    LineAmounts.Changed(Box);
}

void TSelectStockEndproductDetailForm::LineBoxEnter(TPurchaseBox Box) { LineAmounts.Enter(Box); }
void TSelectStockEndproductDetailForm::LineBoxExit(TPurchaseBox Box) { LineAmounts.Exit(Box); }

void TSelectStockEndproductDetailForm::BindLineAmounts() {
    for (const TBoxEditor& item : BoxEditors) {
        TCustomEdit* edit = Editor(QLatin1String(item.Editor));
        const B box = item.Box;
        edit->OnChange = [this, box](TObject*) { LineBoxChange(box); };
        edit->OnEnter = [this, box](TObject*) { LineBoxEnter(box); };
        edit->OnExit = [this, box](TObject*) { LineBoxExit(box); };
    }
    // The price combo's button does not pick a price: it opens the line's cost price,
    // DETAIL_STOCK_COST_PRICE, for editing, while the price itself is typed.
    auto* price = dynamic_cast<TKVDBComboEdit*>(Editor(QStringLiteral("KVDBComboEdit_DETAIL_STOCK_PRICE")));
    price->OnButtonClick = Bind(&TSelectStockEndproductDetailForm::KVDBComboEdit_DETAIL_STOCK_PRICEButtonClick);
    // The flag says which of the two editors the typed text is read from and whether the search
    // goes by name or by number.
    const auto product = [this](const char* name, bool byName) {
        BindComboPick(dynamic_cast<TKVDBComboEdit*>(Editor(QLatin1String(name))),
                      [this, byName](bool Forced) { return ChooseLineProduct(byName, Forced); });
    };
    product("KVDBComboEdit_ENDPRODUCT_ID", false);
    product("KVDBComboEdit_ENDPRODUCT_NAME", true);
}

void TSelectStockEndproductDetailForm::QueryCalcFields(TDataSet* DataSet) {
    CalcStockLineFields(*DataSet, HasHeader() ? Header("BILL_TYPE") : StockBillTypeIn, PriceDecimals, PriceRule);
}

void TSelectStockEndproductDetailForm::KVDBComboEdit_DETAIL_STOCK_PRICEButtonClick(TObject* /*Sender*/) {
    EditLineCostPrice(Query, QStringLiteral("DETAIL_STOCK_COST_PRICE"), QStringLiteral("没有采购纪录，不能显示库存成本价格"));
}

bool TSelectStockEndproductDetailForm::ChooseLineProductByID(bool Forced) { return ChooseLineProduct(false, Forced); }
bool TSelectStockEndproductDetailForm::ChooseLineProductByName(bool Forced) { return ChooseLineProduct(true, Forced); }

bool TSelectStockEndproductDetailForm::ChooseLineProduct(bool ByName, bool Forced) {
    // True is returned once a choice was attempted, also when the picker is missing or the user
    // cancelled. False comes back when no line is in edit, or when nothing was typed and the
    // choice was not forced.
    if (!LineEditing()) return false;
    const QString typed =
        Editor(ByName ? QStringLiteral("KVDBComboEdit_ENDPRODUCT_NAME") : QStringLiteral("KVDBComboEdit_ENDPRODUCT_ID"))
            ->Text()
            .trimmed();
    if (typed.isEmpty() && !Forced) return false;
    if (!ProductPicker) {
        ShowWarning(PickServiceMissingText(IProductPicker::ServiceCaption()));
        return true;
    }
    const TProductPickCondition pick = ByName ? ProductNamePickCondition(typed) : ProductNumberPickCondition(typed);
    ProductPicker->SetFindCondition(pick.Condition, {});
    ProductPicker->SetFindLabel(pick.Label);
    ProductPicker->SetFindLabelWidth(Panel4->Width() - 10);
    ProductPicker->SelectRootNode();
    TPickedProduct product;
    // The edit state is tested again after the picker closes. The product is written first, then
    // the sign is refreshed, and the cost price is handed to LineAmounts last, so that it works
    // with the new product and the right sign.
    if (ProductPicker->Execute(product) && LineEditing()) {
        PutPickedProduct(Query, product, QStringLiteral("DETAIL_STOCK_COST_PRICE"));
        LineAmounts.Sign = StockBillSign(HasHeader() ? Header("BILL_TYPE") : StockBillTypeIn);
        LineAmounts.TakePickedPrice(MoneyTextToFloat(product.EndproductCostPrice));
    }
    FocusQuantityAboveNote(Editor(QStringLiteral("KVEdit_DETAIL_STOCK_NUMBER")),
                           dynamic_cast<const TControl*>(FindComponent(QStringLiteral("KVDBEdit_STOCK_ENDPRODUCT_NOTE"))));
    return true;
}

// ---- save

bool TSelectStockEndproductDetailForm::StockShortageAccepted() {
    // Asked for returns only, as they take goods out of stock; for receipts, with the warning off
    // or without a header the answer is yes.
    if (!WarnStockShortage || !HasHeader() || Header("BILL_TYPE") != StockBillTypeReturn) return true;
    Variant value;
    GetSqlValueParam(QStringLiteral("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_ID = :ID AND "
                                    "ENDPRODUCT_NAME = :NAME"),
                     {{QStringLiteral("ID"), Variant(Query->FieldByName(QStringLiteral("ENDPRODUCT_ID"))->AsString())},
                      {QStringLiteral("NAME"), Variant(Query->FieldByName(QStringLiteral("ENDPRODUCT_NAME"))->AsString())}},
                     value);
    const QString stock = value.IsNullOrEmpty() ? QString() : value.AsString();
    const QString quantity = Editor(QStringLiteral("KVEdit_DETAIL_STOCK_NUMBER"))->Text();
    // The quantity comes from the box, because the column is filled only later by
    // CopyLineEditorsToLine. Equal amounts pass: a stock of 10 allows a return of 10, while 12
    // brings the question.
    if (MoneyTextToFloat(stock) >= MoneyTextToFloat(quantity)) return true;
    return AskYesNo(QStringLiteral("该产品库存数量:") + stock + QStringLiteral("\r\n") + QStringLiteral("本次出库数量:") +
                    quantity + QStringLiteral("\r\n") + QStringLiteral("出库数量大于库存数量,是否保存数据"));
}

void TSelectStockEndproductDetailForm::CopyLineEditorsToLine() {
    // A return is stored with negative amounts: a typed 5 becomes -5, and the added 0.0 keeps a
    // typed 0 from being stored as negative zero. A receipt takes the text as typed.
    const bool stockIn = Header("BILL_TYPE") == StockBillTypeIn;
    for (const auto& [editor, column] : SavedBoxes) {
        const QString typed = Editor(QLatin1String(editor))->Text();
        TField* field = Query->FieldByName(QLatin1String(column));
        if (stockIn)
            field->SetAsString(typed);
        else
            field->SetAsFloat(-1 * MoneyTextToFloat(typed) + 0.0);
    }
}

void TSelectStockEndproductDetailForm::QueryBeforePost(TDataSet* /*DataSet*/) {
    const auto number = [this](const char* name) {
        return MoneyTextToFloat(Query->FieldByName(QString::fromLatin1(name))->AsString());
    };
    // The three results replace what CopyLineEditorsToLine put into these columns, so what is
    // stored follows from money, discount and tax rate even if a box showed something else. In a
    // save, a return's inputs are already negative at this point.
    const TStockLinePayables p = StockLinePayables(number("DETAIL_STOCK_MONEY"), number("DETAIL_STKICKBACK_MONEY"),
                                                   number("DETAIL_STOCK_TAX_RATE"), MoneyRule);
    Query->FieldByName(QStringLiteral("DETAIL_STOCK_SHOULD_MONEY"))->SetAsString(p.ActualMoney);
    Query->FieldByName(QStringLiteral("DETAIL_STOCK_TAX_MONEY"))->SetAsString(p.Tax);
    Query->FieldByName(QStringLiteral("DETAIL_STTAX_SHOULD_MONEY"))->SetAsString(p.PayableWithTax);
}

void TSelectStockEndproductDetailForm::SaveBillSteps() {
    // Also after line sums equal to PriorLineTotals: a line saved by 增行 left the header behind.
    WriteStockBillTotals(*MasterDataSet, MoneyRule);
}

void TSelectStockEndproductDetailForm::button_saveClick(TObject* Sender) {
    if (!LineEditing()) return;
    const auto missing = [this](const char* name) {
        return Editor(QLatin1String(name))->Text().trimmed().isEmpty();
    };
    // Name and record id are tested separately: the id shows that the provider was chosen from the
    // window, which a name alone does not.
    if (Header("PROVIDER_NAME").isEmpty()) {
        ShowWarning(QStringLiteral("必须有") + ProviderNameCaption + QStringLiteral(",请从弹出的窗口里选择一个供货的厂商"));
        return;
    }
    if (Header("PROVIDER_RECORD_ID").isEmpty()) {
        ShowWarning(QStringLiteral("必须有") + ProviderNameCaption + QStringLiteral(",请从弹出的窗口里选择供货的厂商"));
        return;
    }
    if (missing("KVDBComboEdit_ENDPRODUCT_ID")) {
        ShowWarning(QStringLiteral("必须有") + EndproductIDCaption + QStringLiteral(",请从弹出的窗口里选择采购的产品"));
        return;
    }
    if (missing("KVDBComboEdit_ENDPRODUCT_NAME")) {
        ShowWarning(QStringLiteral("必须有") + EndproductNameCaption + QStringLiteral(",请从弹出的窗口里选择采购的产品"));
        return;
    }
    // The unit editor is read-only, so an empty unit is taken as a sign that the product was typed
    // and not picked.
    if (missing("KVDBEdit_ENDPRODUCT_UNIT")) {
        ShowWarning(QStringLiteral("必须从弹出的窗口里选择产品,不然没有产品单位"));
        return;
    }
    // Asked before the unit of work opens: No ends the save with nothing written.
    if (!StockShortageAccepted()) return;
    // Comes after all the checks, so a refused save leaves the line's columns alone, and before
    // the base save, so that QueryBeforePost works on the copied values.
    CopyLineEditorsToLine();
    {
        // Every message of the save is shown once its unit of work has ended.
        THeldMessages held;
        TKVAppPopBillForm::button_saveClick(Sender);
    }
    // If the save leaves the header in edit while the line is not, the line is put back into edit;
    // otherwise the next click on save would end at the LineEditing test at the top.
    if (HeaderEditing() && !LineEditing()) Guarded(this, [this] { Query->EditRecord(); });
}

// ---- delete

void TSelectStockEndproductDetailForm::DeleteBillSteps(bool WholeBill) {
    // When the whole bill goes, its header goes with it and there are no totals to write.
    if (!WholeBill) WriteStockBillTotals(*MasterDataSet, MoneyRule);
}

void TSelectStockEndproductDetailForm::RereadHeader(const QString& RecordID) {
    // Pending header changes are dropped before the close. Reopening loses the current row, so the
    // bill is looked up again by its record id.
    if (HeaderEditing()) MasterDataSet->CancelRecord();
    MasterDataSet->CloseQuery();
    MasterDataSet->OpenQuery();
    MasterDataSet->Locate(QStringLiteral("BILL_RECORD_ID"), Variant(RecordID));
}

void TSelectStockEndproductDetailForm::button_deleteClick(TObject* Sender) {
    if (BillUpdateSQL && MasterDataSet) MasterDataSet->SetUpdateObject(BillUpdateSQL);
    if (!HasHeader()) return;
    // Taken before the delete, because afterwards the header may stand on another row or none.
    const QString recordId = Header("BILL_RECORD_ID");
    try {
        // held lives inside the try block, so it is destroyed before the catch part rereads the
        // bill; the exception then goes on to the caller.
        THeldMessages held;
        TKVAppPopBillForm::button_deleteClick(Sender);
    } catch (...) {
        // A delete rolled back or refused: the bill and its lines are shown as they are stored.
        RereadHeader(recordId);
        LoadBillLines();
        throw;
    }
    LoadBillLines();
}

// ---- copy

void TSelectStockEndproductDetailForm::Button_CopyClick(TObject* /*Sender*/) {
    if (!HasHeader()) {
        ShowWarning(QStringLiteral("没有当前单据，不能进行复制"));
        return;
    }
    TPurchaseBillCopy copy;
    if (!AutoBillNumber) {
        // With manual numbering the user gives the new number first; leaving that window ends the
        // copy before it has begun and without a message.
        if (!AskCopyBillID(Header("BILL_TYPE"), btmPurchase, copy.BillID)) return;
    }
    if (BillUpdateSQL) MasterDataSet->SetUpdateObject(BillUpdateSQL);
    copy.Header = MasterDataSet;
    copy.Lines = Query;
    copy.AutoBillNumber = AutoBillNumber;
    copy.MoneyRule = MoneyRule;
    copy.Progress = KVThread;
    copy.OpenLines = [this] { LoadBillLines(); };
    if (!CopyPurchaseBill(copy)) {
        ShowError(QStringLiteral("数据复制过程发生错误"));
        return;
    }
    ShowWarning(QStringLiteral("单据数据复制完成"));
}

// ---- verify

void TSelectStockEndproductDetailForm::button_OkClick(TObject* /*Sender*/) {
    // Only a browsed bill changes status, and only with the verify right.
    if (!Rights.Verify || !HasHeader() || HeaderEditing() || LineEditing()) return;
    // The destructor repaints the grid however the method ends, by exception too, because
    // DBGridApplyCellAttr paints by the header's STATUS, which may just have changed.
    struct TRepaint {
        TControl* Grid;
        ~TRepaint() {
            if (Grid && Grid->Widget()) Grid->Widget()->update();
        }
    } repaint{DBGrid};
    RunPurchaseBillStatusChange({MasterDataSet, StatusUpdateSQL, BillUpdateSQL, PriceDecimals, PriceRule},
                                ChoosePurchaseBillStatus);
    ShowBillKindCaptions();
}
