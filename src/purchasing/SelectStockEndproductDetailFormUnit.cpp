#include "SelectStockEndproductDetailFormUnit.h"

#include <QPalette>
#include <memory>

#include "ChoiceFunUnit.h"
#include "DateFormUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "GeneralFunUnit.h"
#include "GridFooterValueUnit.h"
#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVLEditUnit.h"
#include "KVNDBGridUnit.h"
#include "KVPanelUnit.h"
#include "ListFieldArraysUnit.h"
#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "PickServiceUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "StockLineColumnsUnit.h"
#include "SysOptionsUnit.h"
#include "UpdateSqlUnit.h"

namespace {

constexpr TColor TitleColor = RGBColor(70, 194, 255);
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

bool IsEditing(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// The editors that show values only, whatever the state.
bool AlwaysReadOnly(const QString& name) {
    static const QStringList names = {
        "KVDBComboEdit_PROVIDER_NAME",  "KVDBComboEdit_PROVIDER_REGION_NAME", "KVDBEdit_PROVIDER_REGION_NAME",
        "KVDBEdit_PROVIDER_ID",         "KVDBEdit_PROVIDER_PHONE",            "KVDBEdit_PROVIDER_RELATION_NAME",
        "KVDBEdit_PROVIDER_ADD",        "KVDBEdit_ENDPRODUCT_UNIT",           "KVDBEdit_DETAIL_STOCK_TAX_MONEY",
        "KVDBEdit_DETAIL_REAL_STOCK_PRICE"};
    return names.contains(name) || name.startsWith(QLatin1String("KVDBEdit_BILL_STOCK_"));
}

TEditTypes EditTypeOf(const QString& name) {
    if (name.contains(QLatin1String("DATE"))) return etDate;
    if (name == QLatin1String("KVDBEdit_DETAIL_RECORD_ID")) return etInteger;
    if (name.contains(QLatin1String("NUMBER")) || name.contains(QLatin1String("MONEY")) ||
        name.contains(QLatin1String("PRICE")) || name.contains(QLatin1String("RATE")))
        return etFloat;
    return etString;
}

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

// The product layout rows the stock card starts an empty table with.
const std::vector<TLayoutRow>& StockCardProductRows() {
    static const std::vector<TLayoutRow> rows = {
        {"ENDPRODUCT_ID", "产品编号", "String", 50, 20, "T", {}, 1},
        {"ENDPRODUCT_NAME", "产品名称", "String", 50, 20, "T", {}, 2},
        {"ENDPRODUCT_UNIT", "单位", "String", 10, 4, "DT", {}, 3},
        {"ENDPRODUCT_SELL_PRICE", "销售价格", "Float", 0, 10, "T", {}, 4},
        {"ENDPRODUCT_PAPER_NUMBER", "单价水票数", "Float", 0, 10, "T", {}, 5},
        {"ENDPRODUCT_NUMBER", "库存数量", "Float", 0, 10, "T", {}, 6},
        {"ENDPRODUCT_TEXT_NOTE", "备注", "String", 160, 80, "T", {}, 25},
    };
    return rows;
}

const char* const ProviderColumns[] = {"PROVIDER_RECORD_ID", "PROVIDER_ID",  "PROVIDER_NAME",     "PROVIDER_RELATION_NAME",
                                       "PROVIDER_PHONE",     "PROVIDER_ADD", "PROVIDER_REGION_ID", "PROVIDER_REGION_NAME"};

}  // namespace

TSelectStockEndproductDetailForm::TSelectStockEndproductDetailForm(TComponent* AOwner) : TKVAppPopBillForm(AOwner) {
    SetName(QStringLiteral("SelectStockEndproductDetailForm"));
    SetCaption(QStringLiteral("产品采购单据录入编辑窗口"));
    SetConstraints({818, 560, 818, 560});
    SetBounds(Left(), Top(), 818, 560);

    Panel4->SetHeight(33);
    Panel4->SetColor(TitleColor);
    Label240 = Add<TKV3DLabel>(this, "Label240", Panel4);
    QFont banner(QStringLiteral("楷体_GB2312"));
    banner.setPixelSize(16);
    Label240->SetFont(banner);
    Label240->SetBounds(0, 8, 810, 18);
    Panel5 = Add<TPanel>(this, "Panel5", Panel1);
    Panel5->SetAlign(alTop);
    Panel5->SetHeight(152);
    KVPanel1 = Add<TKVPanel>(this, "KVPanel1", Panel5);
    KVPanel1->SetAlign(alClient);
    Panel3->SetAlign(alBottom);
    Panel3->SetHeight(165);
    Panel3->SetColor(RGBColor(132, 215, 255));
    Panel2->SetHeight(97);
    if (auto* grid = LineGrid()) {
        grid->SetFixedColor(TitleColor);
        grid->SetFooterRowCount(1);
        grid->SetSumListActive(true);
        grid->OnApplyCellAttr = Bind(&TSelectStockEndproductDetailForm::DBGridApplyCellAttr);
        RestoreLayoutOnRightClick(grid);
    }
    Button_Copy = AddPopupButton(this, Panel2, "Button_Copy", "单据复制", 557, 9);
    SpeedButton5 = Add<TSpeedButton>(this, "SpeedButton5", Panel2);
    SpeedButton5->SetCaption(QStringLiteral("产品库存资料"));
    SpeedButton5->SetBounds(633, 36, 100, 27);
    ArrangeButtons();

    Query = Add<TKVQuery>(this, "Query");
    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    CreateHeaderEditors();
    CreateLineEditors();
    BindPickers();
    Button_Print->OnClick = Bind(&TSelectStockEndproductDetailForm::Button_PrintClick);
    SpeedButton5->OnClick = Bind(&TSelectStockEndproductDetailForm::SpeedButton5Click);
    DSDetail->OnStateChange = [this](TDataSource*) { DSDetailStateChange(DSDetail); };
    DSMaster->OnStateChange = [this](TDataSource*) { DSMasterStateChange(DSMaster); };
}

TKVNDBGrid* TSelectStockEndproductDetailForm::LineGrid() const { return dynamic_cast<TKVNDBGrid*>(DBGrid); }

void TSelectStockEndproductDetailForm::ArrangeButtons() {
    const std::pair<TBitBtn*, std::pair<int, int>> places[] = {
        {Button_New, {101, 9}},     {button_add, {177, 9}},     {button_edit, {253, 9}},   {button_delete, {329, 9}},
        {button_save, {405, 9}},    {button_cancel, {481, 9}},  {Button_Copy, {557, 9}},   {Button_Print, {633, 9}},
        {button1_first, {177, 36}}, {button1_prior, {253, 36}}, {button1_next, {329, 36}}, {button1_last, {405, 36}},
        {button_Ok, {481, 36}},     {button_close, {557, 36}}};
    for (const auto& [button, at] : places) button->SetBounds(at.first, at.second, 76, 27);
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    button1_first->SetCaption(QStringLiteral("首单"));
    button1_prior->SetCaption(QStringLiteral("前单"));
    button1_next->SetCaption(QStringLiteral("下单"));
    button1_last->SetCaption(QStringLiteral("末单"));
}

void TSelectStockEndproductDetailForm::CreateHeaderEditors() {
    const TStockHeaderLayout start = StartStockHeaderLayout(TStockPanelVariant::Entry);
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
        if (AlwaysReadOnly(name)) control->SetTag(2);
    }
    for (int n = 1; n <= 21; ++n) {
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), KVPanel1);
        label->SetCaption(start.P.Labels.at(n).Caption);
        label->SetAutoSize(true);
        label->SetAlignment(taRightJustify);
        label->SetBounds(HeaderSlotLeft(n) - 38, start.P.Labels.at(n).Top, 36, 12);
        HeaderLabels[static_cast<size_t>(n)] = label;
    }
}

void TSelectStockEndproductDetailForm::CreateLineEditors() {
    const TStockLineLayout start = StartStockLineLayout(TStockPanelVariant::Entry);
    for (const auto& [name, place] : start.P.Editors) {
        TControl* control;
        if (name.startsWith(QLatin1String("KVEdit_"))) {
            auto* edit = Add<TKVEdit>(this, name, Panel3);
            edit->SetEditType(etFloat);
            control = edit;
        } else if (name == QLatin1String("KVDBEdit_DETAIL_STOCK_TAX_RATE") ||
                   name == QLatin1String("KVDBEdit_DETAIL_STOCK_KICKBACK_RATE")) {
            auto* edit = Add<TKVLDBComboEdit>(this, name, Panel3);
            edit->SetButtonCaption(QStringLiteral("%"));
            edit->SetVisible(false);
            control = edit;
        } else if (name.startsWith(QLatin1String("KVDBComboEdit_"))) {
            auto* edit = Add<TKVDBComboEdit>(this, name, Panel3);
            edit->SetEditType(EditTypeOf(name));
            control = edit;
        } else {
            auto* edit = Add<TKVDBEdit>(this, name, Panel3);
            edit->SetEditType(EditTypeOf(name));
            if (name == QLatin1String("KVDBEdit_DETAIL_REAL_STOCK_PRICE")) edit->SetVisible(false);
            control = edit;
        }
        control->SetBounds(place.Left, place.Top, place.Width, 20);
        control->SetTabStop(false);
        control->SetTag(AlwaysReadOnly(name) ? 502 : 500);
    }
    auto* price = dynamic_cast<TKVDBComboEdit*>(FindComponent(QStringLiteral("KVDBComboEdit_DETAIL_STOCK_PRICE")));
    price->SetButtonHint(QStringLiteral("按按钮显示编辑产品的成本价格"));
    for (int n = 1; n <= 21; ++n) {
        const int key = StockLineLabelBase + n;
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(key), Panel3);
        label->SetCaption(start.P.Labels.at(key).Caption);
        label->SetAutoSize(true);
        label->SetAlignment(taRightJustify);
        label->SetBounds(HeaderSlotLeft(n) - 38, start.P.Labels.at(key).Top, 36, 12);
        LineLabels[static_cast<size_t>(n)] = label;
    }
}

void TSelectStockEndproductDetailForm::BindPickers() {
    const auto combo = [this](const QString& name) {
        return dynamic_cast<TKVDBComboEdit*>(FindComponent(name));
    };
    for (const char* field : {"BILL_DATE", "BILL_DATE_FIELD1", "BILL_DATE_FIELD2"}) {
        const QString name = QString::fromLatin1(field);
        auto* edit = combo(QStringLiteral("KVDBComboEdit_") + name);
        edit->OnButtonClick = [this, name](TObject*) { PickHeaderDate(name); };
        edit->OnSelect = [this, name](bool& Value) { Value = SelectHeaderDate(name); };
    }
    for (int n = 1; n <= 4; ++n) {
        auto* edit = combo(QStringLiteral("KVDBComboEdit_BILL_TEXT_FIELD%1").arg(n));
        edit->OnButtonClick = [this, n](TObject*) { ChooseBillTextValue(n, true); };
        edit->OnSelect = [this, n](bool& Value) { Value = ChooseBillTextValue(n, false); };
    }
    combo(QStringLiteral("KVDBComboEdit_BILL_EMPLOYEE_NAME"))->OnButtonClick = [this](TObject*) { ChooseBillEmployee(); };
    combo(QStringLiteral("KVDBComboEdit_PROVIDER_REGION_NAME"))->OnButtonClick =
        Bind(&TSelectStockEndproductDetailForm::KVDBComboEdit_PROVIDER_REGION_NAMEButtonClick);
    combo(QStringLiteral("KVDBComboEdit_PROVIDER_NAME"))->OnButtonClick =
        Bind(&TSelectStockEndproductDetailForm::KVDBComboEdit_PROVIDER_NAMEButtonClick);
    auto* date = combo(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1"));
    date->OnButtonClick = Bind(&TSelectStockEndproductDetailForm::KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1ButtonClick);
    date->OnSelect = [this](bool& Value) { Value = KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1Select(); };
    for (int n = 1; n <= 2; ++n) {
        auto* edit = combo(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD%1").arg(n));
        edit->OnButtonClick = [this, n](TObject*) { ChooseLineTextValue(n, true); };
        edit->OnSelect = [this, n](bool& Value) { Value = ChooseLineTextValue(n, false); };
    }
}

void TSelectStockEndproductDetailForm::FormCreate(TObject* Sender) {
    TKVAppPopBillForm::FormCreate(Sender);
    LineFields->assign(StockLineFieldEntries, {});
    LinePrintFields.assign(StockLinePrintEntries, {});
    if (auto* grid = LineGrid()) {
        grid->SetFillEmptyRows(true);
        grid->SetLayoutWithOrder(true);
        grid->LayoutFormName = QStringLiteral("SelectStockEndproductDetailForm");
        grid->LayoutTableName = QStringLiteral("SYS_STOCK_ENDPRODUCT_DETAIL_TABLE");
        grid->LayoutDatabaseName = MainDatabaseName;
        grid->LayoutUserID = CurrentUserID;
    }
    BillCaption = QStringLiteral("采购单据");
    LineCaption = QStringLiteral("采购明细");
}

void TSelectStockEndproductDetailForm::FormShow(TObject* Sender) {
    DetailQuery = Query;
    SetUpStockLineQuery(*Query, *UpdateSQL1, MasterDataSet);
    const TDataSetNotifyEvent stamps = Query->BeforeInsert;
    Query->BeforeInsert = [this, stamps](TDataSet* ds) {
        if (stamps) stamps(ds);
        QueryBeforeInsert(ds);
    };
    Query->AfterInsert = [this](TDataSet* ds) { QueryAfterInsert(ds); };
    Query->AfterEdit = [this](TDataSet* ds) { QueryAfterEdit(ds); };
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
    OrderLineFields();
    RebuildLineColumns();
    LoadBillLines();
    if (MasterDataSet)
        MasterDataSet->ActiveControl =
            AutoBillNumber ? QStringLiteral("KVDBComboEdit_BILL_DATE") : QStringLiteral("KVDBEdit_BILL_ID");
    DSMasterStateChange(DSMaster);
}

void TSelectStockEndproductDetailForm::ApplyFieldLayout() {
    const std::vector<TPlacedRow> rows = HeaderLayoutQuery ? ReadPlacedRows(*HeaderLayoutQuery) : std::vector<TPlacedRow>{};
    const TStockHeaderLayout L = ::ApplyFieldLayout(rows, TStockPanelVariant::Entry);
    ApplyPlacementToControls(L.P, this, DSMaster);
    for (const auto& [slot, colour] : L.LabelColors) HeaderLabels[static_cast<size_t>(slot)]->SetFontColor(LabelColor(colour));
    for (const auto& [slot, editor] : L.P.SlotEditors) HeaderSlotEditors[static_cast<size_t>(slot)] = editor;
    Panel5->SetHeight(L.Panel5Height);
}

void TSelectStockEndproductDetailForm::ApplyLineFieldLayout() {
    const std::vector<TPlacedRow> rows = LineLayoutQuery ? ReadPlacedRows(*LineLayoutQuery) : std::vector<TPlacedRow>{};
    const TStockLineLayout L = ::ApplyLineFieldLayout(rows, TStockPanelVariant::Entry);
    ApplyPlacementToControls(L.P, this, DSDetail);
    // The "%" editors are bound here: the binder knows the plain and the button edits.
    for (const char* name : {"KVDBEdit_DETAIL_STOCK_TAX_RATE", "KVDBEdit_DETAIL_STOCK_KICKBACK_RATE"}) {
        const TEditorPlace& place = L.P.Editors.at(QLatin1String(name));
        auto* edit = dynamic_cast<TKVLDBComboEdit*>(FindComponent(QLatin1String(name)));
        if (edit && place.Bound) {
            edit->SetDataSource(DSDetail);
            edit->SetDataField(place.DataField);
        }
    }
    for (const QString& name : L.Shown) dynamic_cast<TControl*>(FindComponent(name))->SetVisible(true);
    for (const auto& [label, colour] : L.LabelColors)
        LineLabels[static_cast<size_t>(label - StockLineLabelBase)]->SetFontColor(LabelColor(colour));
    for (const auto& [slot, editor] : L.P.SlotEditors) LineSlotEditors[static_cast<size_t>(slot)] = editor;
    Panel3->SetHeight(L.Panel3Height);
}

void TSelectStockEndproductDetailForm::OrderLineFields() {
    Query->CloseQuery();
    TDataSet* layout = LineLayoutQuery;
    // The fields exist once the query is open: they are ordered each time it opens.
    Query->AfterOpen = [layout](TDataSet* ds) {
        if (layout) OrderQueryFieldsBySlot(ds, layout, 0);
    };
}

void TSelectStockEndproductDetailForm::RebuildLineColumns() {
    std::vector<TLineColumnRow> rows;
    if (LineLayoutQuery) rows = ReadLineColumnRows(*LineLayoutQuery);
    for (const TLineColumnRow& row : rows) KeepLineFieldCaption(row.FieldName, row.Caption);
    TStockLineColumns columns = BuildStockLineColumns(rows, FinancialFormat, MoneyDecimals, MoneyRule);
    *LineFields = std::move(columns.Columns);
    LinePrintFields = std::move(columns.Print);
    Query->SetFieldsData(LineFields);
    if (auto* grid = LineGrid()) grid->SetFieldsData(LineFields);
}

void TSelectStockEndproductDetailForm::KeepLineFieldCaption(const QString& FieldName, const QString& Caption) {
    if (FieldName == QLatin1String("ENDPRODUCT_ID"))
        EndproductIDCaption = Caption;
    else if (FieldName == QLatin1String("ENDPRODUCT_NAME"))
        EndproductNameCaption = Caption;
    else if (FieldName == QLatin1String("STOCK_TEXT_FIELD1"))
        StockTextField1Caption = Caption;
    else if (FieldName == QLatin1String("STOCK_TEXT_FIELD2"))
        StockTextField2Caption = Caption;
}

void TSelectStockEndproductDetailForm::LoadBillLines() {
    Query->CloseQuery();
    Query->SQL().SetText(StockBillLinesSql(HasHeader() ? Header("BILL_RECORD_ID") : QString()));
    Query->OpenQuery();
    ShowBillKindCaptions();
}

void TSelectStockEndproductDetailForm::ShowBillKindCaptions() {
    const QString type = HasHeader() ? Header("BILL_TYPE") : QString();
    const bool stockIn = type.isEmpty() || type == StockBillTypeIn;
    Label240->SetCaption(stockIn ? QStringLiteral("采购入库单") : QStringLiteral("采购退货单"));
    LineCaption = stockIn ? QStringLiteral("产品采购明细") : QStringLiteral("产品采购退货明细");
    BillCaption = stockIn ? QStringLiteral("产品采购单") : QStringLiteral("产品采购退货单");
    Label240->SetAutoSize(false);
    Label240->SetWidth(810);
    Label240->SetAlignment(taCenter);
}

// ---- new bill, lines, navigation

void TSelectStockEndproductDetailForm::Button_NewClick(TObject* Sender) {
    if (!MasterDataSet || !MasterDataSet->GetActive() || !Query->GetActive()) Abort();
    if (!KVChild->CheckDataSetPosted(MasterDataSet) || !KVChild->CheckDataSetPosted(Query)) Abort();
    const int choice =
        ChooseOneOfTwoDefault(1, QStringLiteral("增加采购入库单"), QStringLiteral("增加采购退货单"), QStringLiteral("操作选择"));
    const QString type = choice == 1 ? StockBillTypeIn : StockBillTypeReturn;
    Query->CloseQuery();
    Query->SQL().SetText(NewBillLinesSql);
    Query->OpenQuery();
    if (BillUpdateSQL) MasterDataSet->SetUpdateObject(BillUpdateSQL);
    TKVAppPopBillForm::Button_NewClick(Sender);
    if (!NewBillPending) {
        LoadBillLines();
        return;
    }
    const auto put = [this](const char* field, const QString& value) {
        MasterDataSet->FieldByName(QString::fromLatin1(field))->SetAsString(value);
    };
    put("PROVIDER_REGION_ID", NewBillRegionID);
    put("BILL_TYPE", type);
    if (ProviderFixed) {
        put("PROVIDER_RECORD_ID", FixedProviderRecordID);
        put("PROVIDER_ID", FixedProviderID);
        put("PROVIDER_NAME", FixedProviderName);
        if (ProviderDataSet && ProviderDataSet->Active())
            for (const char* field : {"PROVIDER_RELATION_NAME", "PROVIDER_PHONE", "PROVIDER_ADD"})
                if (TField* source = ProviderDataSet->FindField(QString::fromLatin1(field))) put(field, source->AsString());
    }
    ShowBillKindCaptions();
    ClearLineAmountEditors();
    FocusEditor("KVDBEdit_BILL_ID");
}

void TSelectStockEndproductDetailForm::button_addClick(TObject* Sender) {
    if (BillUpdateSQL && MasterDataSet) MasterDataSet->SetUpdateObject(BillUpdateSQL);
    TKVAppPopBillForm::button_addClick(Sender);
    if (!LineEditing()) return;
    ClearLineAmountEditors();
    FocusEditor("KVDBComboEdit_ENDPRODUCT_ID");
}

void TSelectStockEndproductDetailForm::button_editClick(TObject* Sender) {
    if (BillUpdateSQL && MasterDataSet) MasterDataSet->SetUpdateObject(BillUpdateSQL);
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
    struct TReload {
        TSelectStockEndproductDetailForm* Form;
        ~TReload() { Form->LoadBillLines(); }
    } reload{this};
    TKVAppPopBillForm::button1_priorClick(Sender);
}

void TSelectStockEndproductDetailForm::button1_nextClick(TObject* Sender) {
    struct TReload {
        TSelectStockEndproductDetailForm* Form;
        ~TReload() { Form->LoadBillLines(); }
    } reload{this};
    TKVAppPopBillForm::button1_nextClick(Sender);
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
    if (rate && rate->Visible() && !DefaultTaxRate.trimmed().isEmpty())
        Query->FieldByName(QStringLiteral("DETAIL_STOCK_TAX_RATE"))->SetAsString(DefaultTaxRate);
    TakePriorLineTotals();
}

void TSelectStockEndproductDetailForm::QueryAfterEdit(TDataSet* /*DataSet*/) { TakePriorLineTotals(); }

void TSelectStockEndproductDetailForm::TakePriorLineTotals() {
    const double sign = StockBillSign(HasHeader() ? Header("BILL_TYPE") : StockBillTypeIn);
    for (size_t i = 0; i < PriorLineTotals.size(); ++i) {
        QString value;
        GetGridFooterValue(LineGrid(), QLatin1String(TotalColumns[i]), value);
        PriorLineTotals[i] = sign * MoneyTextToFloat(value);
    }
}

void TSelectStockEndproductDetailForm::ClearLineAmountEditors() {
    for (const char* name : {"KVEdit_DETAIL_STOCK_NUMBER", "KVEdit_DETAIL_STOCK_TAX_SHOULD_MONEY", "KVEdit_DETAIL_STOCK_MONEY",
                             "KVEdit_DETAIL_STOCK_KICKBACK_MONEY", "KVEdit_DETAIL_STOCK_SHOULD_MONEY",
                             "KVEdit_DETAIL_STOCK_TAX_MONEY"})
        Editor(QLatin1String(name))->SetText(QString());
}

// ---- states

void TSelectStockEndproductDetailForm::ShowLineAmountEditors() {
    std::map<QString, int> tops;
    for (const auto& [bound, unbound] : StockLineEditorPairs())
        tops[bound] = dynamic_cast<TControl*>(FindComponent(bound))->Top();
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
    Button_Copy->SetEnabled(Button_New->Enabled());
}

void TSelectStockEndproductDetailForm::DSDetailStateChange(TObject* Sender) {
    DSMasterStateChange(Sender);
    ShowLineAmountEditors();
}

void TSelectStockEndproductDetailForm::DBGridApplyCellAttr(TObject*, TField*, TCanvas* Canvas, TGridDrawState) {
    if (!HasHeader()) return;
    StockLineCellColours(Header("STATUS"), Header("BILL_TYPE"), Canvas->Brush->Color, Canvas->Font->Color, FooterFontColor);
    if (auto* grid = LineGrid()) {
        QPalette palette = grid->FooterBar()->palette();
        palette.setColor(QPalette::WindowText, ColorToQColor(FooterFontColor));
        palette.setColor(QPalette::Text, ColorToQColor(FooterFontColor));
        grid->FooterBar()->setPalette(palette);
    }
}

// ---- print and stock card

TSelectPrintTableForm* TSelectStockEndproductDetailForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TSelectStockEndproductDetailForm::Button_PrintClick(TObject* /*Sender*/) {
    auto* chooser = NewPrintChooser();
    chooser->MasterDetailTitle = QStringLiteral("设置产品采购单报表(主从表报表模版)");
    CopyStockHeaderPrintFields(LinePrintFields, PrintFields);
    chooser->DetailFields = LinePrintFields;
    chooser->DataSetBinding1 = PrintBinding;
    chooser->TemplateTable.clear();
    chooser->TemplateFolder = DataDirectory;
    chooser->PrintIndex = QStringLiteral("SelectStockEndproduct");
    chooser->TemplateKind = 2;
    RunTemplateChooser(chooser, Query);
}

void TSelectStockEndproductDetailForm::SpeedButton5Click(TObject* /*Sender*/) {
    if (!Query->GetActive() || Query->IsEmpty()) return;
    TProgramRights rights;
    KVChild->GetProgramRights(QStringLiteral("产品库存管理"), QStringLiteral("产品库存资料管理"), CurrentUserID, rights);
    if (!rights.Browse) {
        ShowWarning(QStringLiteral("您没有在程序\"产品库存资料管理\"中的权限"));
        return;
    }
    if (ProductLayoutQuery && !ProductLayoutQuery->GetActive()) ProductLayoutQuery->OpenQuery();
    if (ProductLayoutQuery && ProductLayoutQuery->IsEmpty()) {
        if (!FillEmptyLayoutTable(EndproductFieldLayout(), StockCardProductRows())) return;
        ProductLayoutQuery->CloseQuery();
        ProductLayoutQuery->OpenQuery();
    }
    SpeedButton5->SetEnabled(false);
    struct TEnable {
        TSpeedButton* Button;
        ~TEnable() { Button->SetEnabled(true); }
    } enable{SpeedButton5};
    std::unique_ptr<IProductCard> card = CreatePickService<IProductCard>(Application);
    if (!card) return;
    card->SetLayoutQuery(ProductLayoutQuery);
    card->SetSourceDataSet(Query);
    card->Execute();
}

// ---- header pickers

bool TSelectStockEndproductDetailForm::PickDateInto(TDataSet* Record, const QString& FieldName, const TCustomEdit* Edit,
                                                    bool FromEnter) {
    const QString typed = Edit->Text();
    if (FromEnter && CheckDateText(typed, QStringLiteral("错误的日期格式"))) return false;
    QString picked;
    PickDate(typed, CurrentDateText, picked);
    if (picked.isEmpty()) return FromEnter;
    if (IsEditing(Record)) Record->FieldByName(FieldName)->SetAsString(picked);
    return false;
}

bool TSelectStockEndproductDetailForm::ChooseValueInto(TDataSet* Record, const QString& Field, const QString& Caption,
                                                       const QString& Table, const TCustomEdit* Edit, bool Forced) {
    if (!Forced && !Edit->Text().trimmed().isEmpty()) return false;
    auto* picker = CreateForm<TSelectEditForm>(nullptr);
    struct TFree {
        TSelectEditForm* Picker;
        ~TFree() { Picker->Free(); }
    } free{picker};
    picker->Setup(Field, Caption, Table);
    picker->Query->OpenQuery();
    ForceWindowFocus(picker);
    if (picker->ShowModal() != mrOk) return true;
    if (IsEditing(Record)) Record->FieldByName(Field)->SetAsString(picker->Query->FieldByName(Field)->AsString());
    return false;
}

void TSelectStockEndproductDetailForm::PickHeaderDate(const QString& FieldName) {
    if (!HeaderEditing()) return;
    PickDateInto(MasterDataSet, FieldName, Editor(QStringLiteral("KVDBComboEdit_") + FieldName), false);
}

bool TSelectStockEndproductDetailForm::SelectHeaderDate(const QString& FieldName) {
    if (!HeaderEditing()) return false;
    return PickDateInto(MasterDataSet, FieldName, Editor(QStringLiteral("KVDBComboEdit_") + FieldName), true);
}

bool TSelectStockEndproductDetailForm::ChooseBillTextValue(int N, bool Forced) {
    if (!HeaderEditing()) return false;
    const QString field = QStringLiteral("BILL_TEXT_FIELD%1").arg(N);
    const QString captions[] = {StockBillTextField1Caption, StockBillTextField2Caption, StockBillTextField3Caption,
                                StockBillTextField4Caption};
    return ChooseValueInto(MasterDataSet, field, captions[N - 1], QStringLiteral("KV_STOCK_%1_TABLE ").arg(field),
                           Editor(QStringLiteral("KVDBComboEdit_") + field), Forced);
}

void TSelectStockEndproductDetailForm::ChooseBillEmployee() {
    if (!HeaderEditing() || !EmployeePicker) return;
    EmployeePicker->NodeOnly = false;
    if (EmployeePicker->ShowModal() != mrOk || !HeaderEditing()) return;
    MasterDataSet->FieldByName(QStringLiteral("BILL_EMPLOYEE_NAME"))
        ->SetAsString(EmployeePicker->Query_Select->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString());
}

void TSelectStockEndproductDetailForm::KVDBComboEdit_PROVIDER_REGION_NAMEButtonClick(TObject* /*Sender*/) {
    if (!HeaderEditing() || !RegionPicker) return;
    ForceWindowFocus(RegionPicker);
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
        if (field && value != picked.end() && field->FieldKind() == fkData) field->SetAsString(value->second);
    }
}

// ---- line pickers

void TSelectStockEndproductDetailForm::KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1ButtonClick(TObject* /*Sender*/) {
    if (!LineEditing()) return;
    PickDateInto(Query, QStringLiteral("STOCK_DATE_FIELD1"), Editor(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1")),
                 false);
}

bool TSelectStockEndproductDetailForm::KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1Select() {
    if (!LineEditing()) return false;
    return PickDateInto(Query, QStringLiteral("STOCK_DATE_FIELD1"),
                        Editor(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1")), true);
}

bool TSelectStockEndproductDetailForm::ChooseLineTextValue(int N, bool Forced) {
    if (!LineEditing()) return false;
    const QString field = QStringLiteral("STOCK_TEXT_FIELD%1").arg(N);
    // The value list window is given the table name trimmed, with its one trailing blank.
    const QString table = QStringLiteral("KV_%1_TABLE ").arg(field);
    return ChooseValueInto(Query, field, N == 1 ? StockTextField1Caption : StockTextField2Caption, table,
                           Editor(QStringLiteral("KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD%1").arg(N)), Forced);
}

// ---- helpers

bool TSelectStockEndproductDetailForm::LineEditing() const { return IsEditing(Query); }
bool TSelectStockEndproductDetailForm::HeaderEditing() const { return IsEditing(MasterDataSet); }
bool TSelectStockEndproductDetailForm::HasHeader() const {
    return MasterDataSet && MasterDataSet->Active() && !MasterDataSet->IsEmpty();
}
QString TSelectStockEndproductDetailForm::Header(const char* Field) const {
    return MasterDataSet->FieldByName(QString::fromLatin1(Field))->AsString();
}
TCustomEdit* TSelectStockEndproductDetailForm::Editor(const QString& Name) const {
    return dynamic_cast<TCustomEdit*>(FindComponent(Name));
}
void TSelectStockEndproductDetailForm::FocusEditor(const char* Name) {
    auto* control = dynamic_cast<TControl*>(FindComponent(QLatin1String(Name)));
    if (control && control->Visible() && control->CanFocus()) control->SetFocus();
}
