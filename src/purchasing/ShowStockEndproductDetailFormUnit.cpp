/*
 * Shows one purchase bill read only: a header row in QyNMaster and its lines in Query, with
 * editors, grid columns and print fields laid out from layout tables. FormCreate fills empty
 * layout tables, FormShow applies the layouts and then calls OpenBill, which reads the header for
 * the caller's current row in MasterDataSet and opens the lines from the header it found. The
 * navigation buttons move the caller's rows and go through OpenBill again. The calculated line
 * fields and the cell painting both depend on the open header, so the header is read before the
 * lines.
 */
#include "ShowStockEndproductDetailFormUnit.h"

#include <QSet>
#include <cmath>
#include <memory>

#include "BillQuerySetUpUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "GeneralFunUnit.h"
#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "KVPanelUnit.h"
#include "ListFieldArraysUnit.h"
#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "PickServiceUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "StockBillFormPartsUnit.h"
#include "StockBillRecordsUnit.h"
#include "StockEndproductListUnit.h"
#include "StockFieldLayoutUnit.h"
#include "StockHeaderLayoutUnit.h"
#include "StockLineColumnsUnit.h"
#include "StockLineLayoutUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "SysOptionsUnit.h"

namespace {

// Both the ceiling while the header entries are collected and the final length of the two header
// lists, which are padded with blank entries up to it.
constexpr int HeaderEntries = 58;
// Ends right after the equals sign, so OpenBill has only to append the quoted record id. The join
// means that a bill whose provider row is absent yields no header row at all.
const QString HeaderSqlPrefix = QStringLiteral(
    "SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RELATION_NAME,B.PROVIDER_PHONE,B.PROVIDER_ADD "
    "FROM KV_STOCK_MASTER_TABLE A,KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID "
    "AND A.BILL_RECORD_ID = ");

// Used twice: the constructor adds these to Query as calculated fields, and StockViewLineField
// accepts them in addition to the stored line columns. A name added here takes part in both.
const char* const LineCalculatedFields[] = {
    "DETAIL_STOCK_KICKBACK_RATE", "NDETAIL_STOCK_NUMBER",    "NDETAIL_STOCK_MONEY",
    "NDETAIL_STOCK_KICKBACK_MONEY", "NDETAIL_STOCK_SHOULD_MONEY", "NDETAIL_STOCK_TAX_RATE",
    "NDETAIL_STOCK_TAX_MONEY",    "NDETAIL_STOCK_TAX_SHOULD_MONEY", "DETAIL_REAL_STOCK_PRICE"};

TEditTypes EditTypeOf(const QString& name) { return StockEditorType(name, etFloat); }

// Tolerates a null dataset and an absent field, giving an empty string for either, so layout
// readers need no checks of their own.
QString Text(TDataSet* Set, const char* Name) {
    const TField* field = Set ? Set->FindField(QString::fromLatin1(Name)) : nullptr;
    return field ? field->AsString() : QString();
}

TFieldsData Description(const QString& Field, const QString& Caption, const QString& Type) {
    TFieldsData e;
    e.FieldName = Field;
    e.Caption = Caption;
    e.DataType = Type;
    return e;
}

// The bill sums behind BILL_DATE: the line field whose caption they take, the header column.
const std::pair<const char*, const char*> BillSums[] = {
    {"NDETAIL_STOCK_MONEY", "BILL_STOCK_MONEY"},
    {"NDETAIL_STOCK_KICKBACK_MONEY", "BILL_STOCK_KICKBACK_MONEY"},
    {"NDETAIL_STOCK_SHOULD_MONEY", "BILL_STOCK_SHOULD_MONEY"},
    {"NDETAIL_STOCK_TAX_MONEY", "BILL_STOCK_TAX_MONEY"},
    {"NDETAIL_STOCK_TAX_SHOULD_MONEY", "BILL_STTAX_SHOULD_MONEY"},
};

bool IsProviderField(const QString& Field) {
    for (const char* name : {"PROVIDER_ID", "PROVIDER_NAME", "PROVIDER_PHONE", "PROVIDER_RELATION_NAME",
                             "PROVIDER_REGION_NAME"})
        if (Field == QLatin1String(name)) return true;
    return false;
}

// Collects the header's column entries and print entries side by side. The two lists do not match
// by index, because the hidden find companions go into Fields alone: with PROVIDER_ID as the first
// layout row, Fields holds it at 2 and its companion at 3, while the next layout row lands at 4 in
// Fields but at 3 in Print.
class THeaderFieldsBuilder {
public:
    THeaderFieldsBuilder(TDataSet* Header, TDataSet* Line, TDataSet* Provider, bool Financial)
        : FHeader(Header), FLine(Line), FProvider(Provider), FFinancial(Financial) {}

    // Puts the two fixed entries first, then those from the layout, then pads. The result is moved
    // out of the builder, so an instance serves for one run.
    TStockViewHeaderFields Run() {
        TFieldsData status = Description(QStringLiteral("STATUS"), QStringLiteral("状态"), QStringLiteral("C"));
        status.DisplayWidth = 8;
        status.Required = true;
        status.FindType = QStringLiteral("B");
        status.FindParam = QStringLiteral("未审核;已审核");
        status.Footer = QStringLiteral("合计");
        TFieldsData type = Description(QStringLiteral("BILL_TYPE"), QStringLiteral("单据类别"), QStringLiteral("C"));
        type.DisplayWidth = 8;
        type.Required = true;
        type.FindType = QStringLiteral("B");
        type.FindParam = QStringLiteral("采购入库;采购退货");
        type.Footer = QStringLiteral("@Count");
        Add(status, true);
        Add(type, true);
        if (FHeader && !FHeader->Active()) FHeader->Open();
        // An empty or null layout adds nothing, the stamp columns included, because those are
        // appended inside FromLayout.
        if (FHeader && !FHeader->IsEmpty()) FromLayout();
        // With an empty layout the two fixed entries are followed by 56 blank ones; readers such
        // as BuildHeaderFields recognise the padding by its empty field name.
        FOut.Fields.resize(HeaderEntries);
        FOut.Print.resize(HeaderEntries);
        return std::move(FOut);
    }

private:
    void Add(TFieldsData Entry, bool Printed) {
        // Once the list is full, further entries are dropped silently, their print entries too.
        if (FOut.Fields.size() >= static_cast<size_t>(HeaderEntries)) return;
        if (Printed && FOut.Print.size() < static_cast<size_t>(HeaderEntries))
            FOut.Print.push_back({Entry.FieldName, Entry.Caption, QStringLiteral("D"), true, false});
        // Moving comes last because the print entry above still copies the name and caption out of
        // Entry.
        FOut.Fields.push_back(std::move(Entry));
    }
    // Adds a second, hidden entry for the same field with its own find type and no caption. It is
    // not printed, so the field appears once on paper.
    void AddFindCompanion(const QString& Field) {
        TFieldsData find = Description(Field, {}, QStringLiteral("C"));
        find.FindType = QStringLiteral("LS");
        find.Visible = false;
        Add(find, false);
    }

    void FromLayout() {
        // A separate first pass gathers all names, because AfterDate runs in the middle of the
        // second one and must know about provider fields that come later in the layout than
        // BILL_DATE.
        for (FHeader->First(); !FHeader->Eof(); FHeader->Next()) FInLayout << Text(FHeader, "FIELD_NAME");
        for (FHeader->First(); !FHeader->Eof(); FHeader->Next()) Row();
        FHeader->First();
        const std::pair<const char*, const char*> stamps[] = {
            {"VERIFY_NAME", "审核人员"}, {"VERIFY_DATE", "审核日期"}, {"CREATE_NAME", "建档人员"},
            {"CREATE_DATE", "建档日期"}, {"EDIT_NAME", "修改人员"},   {"EDIT_DATE", "修改日期"}};
        for (const auto& [field, caption] : stamps) {
            const QString name = QString::fromLatin1(field);
            // The type follows the name's ending: VERIFY_DATE becomes D, VERIFY_NAME becomes C.
            const QString type = name.endsWith(QLatin1String("DATE")) ? QStringLiteral("D") : QStringLiteral("C");
            Add(Description(name, QString::fromUtf8(caption), type), true);
        }
    }

    // Turns the layout's current row into one entry, plus whatever has to follow it directly: a
    // find companion for the two provider fields, or the block of AfterDate behind BILL_DATE.
    void Row() {
        const QString field = Text(FHeader, "FIELD_NAME");
        TFieldsData e = Description(field, Text(FHeader, "FIELD_DISPLAY_NAME"), {});
        // Writes the type code into e.DataType, which the footer choice below reads, so it has to
        // come first.
        GetFieldTypeCode(Text(FHeader, "FIELD_TYPE"), e.DataType);
        // The width is held as text and rounded to the nearest whole number, halves away from
        // zero: a value of 12.5 gives 13.
        e.DisplayWidth = static_cast<int>(std::lround(MoneyTextToFloat(Text(FHeader, "FIELD_DISPLAY_WIDTH"))));
        e.FindType = Text(FHeader, "FIELD_FIND_TYPE");
        if (e.DataType == QLatin1String("N")) e.Footer = QStringLiteral("@Sum");
        // These fields stay in the list and in the print fields but are hidden, and the sum footer
        // that a numeric one has just received is taken away again.
        if (field.contains(QLatin1String("NBILL_"))) {
            e.Visible = false;
            e.Footer.clear();
        }
        // Provider columns carry no find type themselves; for PROVIDER_ID and PROVIDER_NAME the
        // companion added below holds it instead.
        if (IsProviderField(field)) e.FindType.clear();
        Add(e, true);
        if (field == QLatin1String("PROVIDER_ID") || field == QLatin1String("PROVIDER_NAME")) AddFindCompanion(field);
        // The bill sums and the added provider columns hang on this row alone: a layout without
        // BILL_DATE gets none of them.
        if (field == QLatin1String("BILL_DATE")) AfterDate();
    }

    void AfterDate() {
        for (const auto& [lineField, column] : BillSums) {
            // The header sum borrows its caption from the matching line field, so the caption of
            // NDETAIL_STOCK_MONEY heads BILL_STOCK_MONEY. A line field without a caption drops its
            // sum from the header.
            const QString caption = GetDetailFieldCaption(FLine, QString::fromLatin1(lineField));
            if (caption.isEmpty()) continue;
            TFieldsData e = Description(QString::fromLatin1(column), caption, QStringLiteral("N"));
            e.FindType = QStringLiteral("T");
            e.Footer = QStringLiteral("@Sum");
            if (FFinancial) {
                e.Money = true;
                e.Digits = 11;
                e.DisplayWidth = 21;
            }
            Add(e, true);
        }
        // Adds a provider column that the header layout lacks, captioned from the provider layout.
        // As a side effect it overwrites the shared caption passed as global, even with an empty
        // result; when the layout already has the field it returns before touching that caption.
        const auto provider = [this](const char* field, QString& global, int width, bool visible) {
            const QString name = QString::fromLatin1(field);
            if (FInLayout.contains(name)) return;
            global = GetProviderFieldCaption(FProvider, name);
            if (global.isEmpty()) return;
            TFieldsData e = Description(name, global, QStringLiteral("C"));
            e.DisplayWidth = width;
            e.Visible = visible;
            Add(e, true);
            AddFindCompanion(name);
        };
        provider("PROVIDER_ID", ProviderIDCaption, 20, false);
        provider("PROVIDER_NAME", ProviderNameCaption, 30, true);
        // The region column has a fixed caption, so it is added even when the provider layout
        // gives no captions. It starts hidden and gets no find companion.
        if (!FInLayout.contains(QStringLiteral("PROVIDER_REGION_NAME"))) {
            TFieldsData e = Description(QStringLiteral("PROVIDER_REGION_NAME"), QStringLiteral("厂商区域"), QStringLiteral("C"));
            e.DisplayWidth = 20;
            e.Visible = false;
            Add(e, true);
        }
    }

    TDataSet* FHeader;
    TDataSet* FLine;
    TDataSet* FProvider;
    bool FFinancial;
    QSet<QString> FInLayout;
    TStockViewHeaderFields FOut;
};

// Only prepares the statement; SeedLayouts opens it. FIELD_ORDER fixes the order in which all
// later readers meet the layout rows.
TKVQuery* LayoutQuery(TComponent* Owner, const char* Name, const char* Table) {
    auto* q = Add<TKVQuery>(Owner, Name);
    q->SetDatabaseName(MainDatabaseName);
    q->SQL().SetText(QStringLiteral("SELECT  *  FROM  %1  ORDER BY FIELD_ORDER").arg(QLatin1String(Table)));
    return q;
}

}  // namespace

bool StockViewLineField(const QString& FieldName) {
    if (StockLineColumns().contains(FieldName)) return true;
    for (const char* name : LineCalculatedFields)
        if (FieldName == QLatin1String(name)) return true;
    return false;
}

// Keeps the order of the incoming rows and drops those naming a field that this window's query
// does not provide, such as one left in the layout table by hand.
std::vector<TLineColumnRow> StockViewLineRows(const std::vector<TLineColumnRow>& Rows) {
    std::vector<TLineColumnRow> out;
    for (const TLineColumnRow& row : Rows)
        if (StockViewLineField(row.FieldName)) out.push_back(row);
    return out;
}

TStockViewHeaderFields BuildStockViewHeaderFields(TDataSet* HeaderLayout, TDataSet* LineLayout, TDataSet* ProviderLayout,
                                                  bool FinancialFormat) {
    return THeaderFieldsBuilder(HeaderLayout, LineLayout, ProviderLayout, FinancialFormat).Run();
}

const std::vector<TLayoutRow>& StockViewProductRows() { return StockCardViewRows(); }

// ---- the window

TShowStockEndproductDetailForm::TShowStockEndproductDetailForm(TComponent* AOwner) : TKVAppPopBillForm(AOwner) {
    SetName(QStringLiteral("ShowStockEndproductDetailForm"));
    SetCaption(QStringLiteral("产品采购单据显示窗口"));
    const TStockBillFrame frame =
        BuildStockBillFrame(*this, 800, Bind(&TShowStockEndproductDetailForm::DBGridApplyCellAttr));
    Label240 = frame.Label240;
    Panel5 = frame.Panel5;
    KVPanel1 = frame.KVPanel1;
    Panel5->SetBounds(0, 33, 818, 144);
    Panel3->SetHeight(136);
    Panel2->SetHeight(70);

    SpeedButton5 = Add<TSpeedButton>(this, "SpeedButton5", Panel2);
    SpeedButton5->SetCaption(QStringLiteral("产品库存资料"));
    SpeedButton5->SetBounds(332, 8, 147, 27);
    int left = 177;
    // Lays the six buttons edge to edge: starting at 177 in steps of 76, they stand at 177, 253,
    // 329, 405, 481 and 557, and the last one ends at 633.
    for (TBitBtn* b : {button1_first, button1_prior, button1_next, button1_last, Button_Print, button_close}) {
        b->SetBounds(left, 35, 76, 27);
        left += 76;
    }
    button_add->SetCaption(QStringLiteral("付款明细"));
    // The editing buttons stay out of sight.
    ParkBillButtons({Button_New, button_add, button_edit, button_delete, button_save, button_cancel, button_Ok}, 8);
    // With AutoEdit off, typing in a bound control does not by itself put the dataset into edit
    // state, which keeps the window a viewer.
    DSDetail->SetAutoEdit(false);
    DSMaster->SetAutoEdit(false);

    QyNMaster = Add<TKVQuery>(this, "QyNMaster");
    QyNMaster->SetDatabaseName(MainDatabaseName);
    QyNMaster->SetTableName(QStringLiteral("KV_STOCK_MASTER_TABLE"));
    for (const TListField& f : StockEndproductQueryFields())
        QyNMaster->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
    QyNMaster->AddField(QStringLiteral("NBILL_STOCK_COST_MONEY"), ftFloat, 0, fkCalculated);
    // The region name is looked up through PROVIDER_REGION_ID. Only the keys and the result field
    // are set here; the dataset to search is attached in FormShow, before the header is opened.
    TField* region = QyNMaster->FieldByName(QStringLiteral("PROVIDER_REGION_NAME"));
    region->SetKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    region->SetLookupKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    region->SetLookupResultField(QStringLiteral("PROVIDER_REGION_NAME"));
    QyNMaster->OnCalcFields = [this](TDataSet* ds) { QyNMasterCalcFields(ds); };

    Query = Add<TKVQuery>(this, "Query");
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetTableName(QStringLiteral("KV_STOCK_DETAIL_TABLE"));
    Query->SetCachedUpdates(true);
    Query->SetAutoCalcFields(false);
    for (const char* name : LineCalculatedFields) AddCalculatedField(*Query, QString::fromLatin1(name));
    Query->OnCalcFields = [this](TDataSet* ds) { QueryCalcFields(ds); };
    Query->DBNGride = LineGrid();

    QyFieldNameMaster = LayoutQuery(this, "QyFieldNameMaster", "SYS_STOCK_MASTER_FIELD_TABLE");
    QyFieldNameDetail = LayoutQuery(this, "QyFieldNameDetail", "SYS_STOCK_DETAIL_FIELD_TABLE");
    QyFieldNameMoney = LayoutQuery(this, "QyFieldNameMoney", "SYS_STOCK_PAY_MONEY_FIELD_TABLE");

    CreateHeaderEditors();
    CreateLineEditors();
    Button_Print->OnClick = Bind(&TShowStockEndproductDetailForm::Button_PrintClick);
    SpeedButton5->OnClick = Bind(&TShowStockEndproductDetailForm::SpeedButton5Click);
    DSDetail->OnStateChange = [this](TDataSource*) { DSDetailStateChange(DSDetail); };
}

// Null when the base's grid is of another class; ApplyLineColumns checks for that before using it.
TKVNDBGrid* TShowStockEndproductDetailForm::LineGrid() const { return dynamic_cast<TKVNDBGrid*>(DBGrid); }

void TShowStockEndproductDetailForm::CreateHeaderEditors() {
    // Every header editor is a plain read-only edit, the KVDBComboEdit_ ones too.
    const TStockHeaderLayout start = StartStockHeaderLayout(TStockPanelVariant::View);
    for (const auto& [name, place] : start.P.Editors) {
        auto* edit = Add<TKVDBEdit>(this, name, KVPanel1);
        edit->SetEditType(EditTypeOf(name));
        edit->SetBounds(place.Left, place.Top, place.Width, 20);
        edit->SetTabStop(false);
        edit->SetTag(2);
    }
    AddStockSlotLabels(this, KVPanel1, start.P, 0, HeaderLabels);
}

void TShowStockEndproductDetailForm::CreateLineEditors() {
    const TStockLineLayout start = StartStockLineLayout(TStockPanelVariant::View);
    for (const auto& [name, place] : start.P.Editors) {
        TControl* control = AddStockLineEditor(this, Panel3, name, etFloat);
        // Only the unbound editors match this cast. They start hidden, and SwitchLineMoneyEditors
        // later decides which editor of each pair is seen.
        if (auto* unbound = dynamic_cast<TKVEdit*>(control)) {
            unbound->SetReadOnly(true);
            unbound->SetVisible(false);
        }
        if (name == QLatin1String("KVDBComboEdit_DETAIL_STOCK_PRICE"))
            control->SetHint(QStringLiteral("按按钮显示编辑产品的成本价格"));
        control->SetBounds(place.Left, place.Top, place.Width, 20);
        control->SetTabStop(false);
        control->SetTag(502);
    }
    AddStockSlotLabels(this, Panel3, start.P, StockLineLabelBase, LineLabels);
}

// The base runs first. Decimals are read and layouts seeded here because FormShow already needs
// both when it builds the line columns.
void TShowStockEndproductDetailForm::FormCreate(TObject* Sender) {
    TKVAppPopBillForm::FormCreate(Sender);
    LineColumns->assign(StockLineFieldEntries, {});
    PrintFields.assign(StockLinePrintEntries, {});
    HeaderFields.assign(HeaderEntries, {});
    HeaderPrintFields.assign(HeaderEntries, {});
    GetFormDecimals(QStringLiteral("产品采购单据"), BillDecimals, BillRoundRule);
    UseStockLineGridLayout(LineGrid());
    SeedLayouts();
}

void TShowStockEndproductDetailForm::SeedLayouts() {
    // Each table is written all or none, and only when it holds no row.
    const std::pair<TKVQuery*, const TFieldLayoutKind*> layouts[] = {{QyFieldNameMoney, &StockPayMoneyFieldLayout()},
                                                                      {QyFieldNameMaster, &StockMasterFieldLayout()},
                                                                      {QyFieldNameDetail, &StockDetailFieldLayout()}};
    for (const auto& [query, kind] : layouts) {
        query->OpenQuery();
        // A filled table is left as it is, with its query open. An empty one is closed, filled and
        // opened again, since the rows already fetched would not include the new ones.
        if (!query->IsEmpty()) continue;
        query->CloseQuery();
        FillEmptyLayoutTable(*kind);
        query->OpenQuery();
    }
}

// The order matters: DetailQuery is set before the base's FormShow runs, the region lookup is
// attached before QyNMaster opens, and the layouts, field order and columns are in place before
// OpenBill fetches any rows. The editor switch comes last, when the line state is settled.
void TShowStockEndproductDetailForm::FormShow(TObject* Sender) {
    DetailQuery = Query;
    TKVAppPopBillForm::FormShow(Sender);
    DSDetail->SetDataSet(Query);
    DSMaster->SetDataSet(QyNMaster);
    // No master is linked to the lines, because OpenBill passes the bill's record id to them
    // itself.
    Query->QyMaster = nullptr;
    ApplyRights(DSDetail);
    PrepareQuery(Query);
    QyNMaster->FieldByName(QStringLiteral("PROVIDER_REGION_NAME"))->SetLookupDataSet(ProviderRegionQuery);
    ShowBillTypeCaptions();
    ApplyHeaderLayout();
    ApplyLineLayout();
    OrderLineFields();
    ApplyLineColumns();
    BuildHeaderFields();
    OpenBill();
    SwitchLineMoneyEditors();
}

// To be asked before Header, which looks fields up by name and reads the current row without
// checking that there is one.
bool TShowStockEndproductDetailForm::HasHeader() const { return QyNMaster->GetActive() && !QyNMaster->IsEmpty(); }

QString TShowStockEndproductDetailForm::Header(const char* Field) const {
    return QyNMaster->FieldByName(QString::fromLatin1(Field))->AsString();
}

// Reads the bill the caller's row stands on. Without an open, non-empty MasterDataSet the id is
// empty, and the header query still runs with it.
void TShowStockEndproductDetailForm::OpenBill() {
    QyNMaster->CloseQuery();
    const QString id = MasterDataSet && MasterDataSet->GetActive() && !MasterDataSet->IsEmpty()
                           ? Text(MasterDataSet, "BILL_RECORD_ID")
                           : QString();
    QyNMaster->SQL().SetText(HeaderSqlPrefix + QuotedStr(id));
    QyNMaster->OpenQuery();
    // The id comes from the header just read, not from the caller's row, so a bill whose header
    // was not found opens its lines with an empty id instead of showing lines without a header.
    OpenStockBillLines(*Query, HasHeader() ? Header("BILL_RECORD_ID") : QString());
}

void TShowStockEndproductDetailForm::ApplyHeaderLayout() {
    const TStockHeaderLayout L = ::ApplyFieldLayout(ReadPlacedRows(*QyFieldNameMaster), TStockPanelVariant::View);
    ApplyStockHeaderPanel(this, L, DSMaster, HeaderSlotEditors, Panel5);
}

void TShowStockEndproductDetailForm::ApplyLineLayout() {
    const TStockLineLayout L = ::ApplyLineFieldLayout(ReadPlacedRows(*QyFieldNameDetail), TStockPanelVariant::View);
    ApplyStockLinePanel(this, L, DSDetail, LineSlotEditors, Panel3);
    // Label numbers start at StockLineLabelBase, so that number maps to index 0 of LineLabels and
    // the next one to index 1. Only labels marked black are recoloured here.
    for (const auto& [label, colour] : L.LabelColors)
        if (colour == TStockLabelColor::Black)
            LineLabels[static_cast<size_t>(label - StockLineLabelBase)]->SetFontColor(clBlack);
}

// Shows exactly one editor of each pair, chosen by whether the lines are being edited or inserted.
// It runs at the end of FormShow and on each state change of DSDetail. The pairs must name
// controls that exist in this window.
void TShowStockEndproductDetailForm::SwitchLineMoneyEditors() {
    const TDataSetState state = DSDetail->State();
    const bool typing = state == dsEdit || state == dsInsert;
    for (const TLinePairShown& pair : ShowLineAmountEditors(TStockPanelVariant::View, typing, {})) {
        auto* bound = dynamic_cast<TControl*>(FindComponent(pair.Bound));
        auto* unbound = dynamic_cast<TControl*>(FindComponent(pair.Unbound));
        unbound->SetVisible(pair.UnboundShown);
        bound->SetVisible(!pair.UnboundShown);
    }
}

void TShowStockEndproductDetailForm::DSDetailStateChange(TObject* /*Sender*/) { SwitchLineMoneyEditors(); }

void TShowStockEndproductDetailForm::OrderLineFields() {
    // Closed first, so that the next opening, in OpenBill, is the one that runs the handler set
    // below.
    Query->CloseQuery();
    TDataSet* layout = QyFieldNameDetail;
    // The fields exist once the query is open: they are ordered each time it opens.
    Query->AfterOpen = [layout](TDataSet* ds) { OrderQueryFieldsBySlot(ds, layout, 0); };
}

// Rebuilds the grid columns and line print fields from the filtered layout rows. Without usable
// rows the columns end up empty and the print list consists of blank entries.
void TShowStockEndproductDetailForm::ApplyLineColumns() {
    const std::vector<TLineColumnRow> rows = StockViewLineRows(ReadLineColumnRows(*QyFieldNameDetail));
    LineColumns->clear();
    PrintFields.assign(StockLinePrintEntries, {});
    if (!rows.empty()) {
        for (const TLineColumnRow& row : rows) {
            // These captions are shared beyond this method and are replaced only when the layout
            // has the row; otherwise they keep their earlier value.
            if (row.FieldName == QLatin1String("STOCK_TEXT_FIELD1")) StockTextField1Caption = row.Caption;
            if (row.FieldName == QLatin1String("STOCK_TEXT_FIELD2")) StockTextField2Caption = row.Caption;
        }
        TStockLineColumns columns = BuildStockLineColumns(rows, FinancialFormat, BillDecimals, BillRoundRule);
        // The entry window's hidden money sum is not one of this window's columns.
        std::erase_if(columns.Columns, [](const TFieldsData& e) { return e.DisplayWidth == -1 && e.Caption.isEmpty(); });
        *LineColumns = std::move(columns.Columns);
        PrintFields = std::move(columns.Print);
    }
    // The query and the grid receive the same column array, so both work from one set of
    // descriptions.
    Query->SetFieldsData(LineColumns);
    if (auto* grid = LineGrid()) grid->SetFieldsData(LineColumns);
}

void TShowStockEndproductDetailForm::BuildHeaderFields() {
    TStockViewHeaderFields built =
        BuildStockViewHeaderFields(QyFieldNameMaster, QyFieldNameDetail, ProviderLayoutQuery, FinancialFormat);
    HeaderFields = std::move(built.Fields);
    HeaderPrintFields = std::move(built.Print);
    auto used = std::make_shared<TFieldsDataArray>();
    // HeaderFields keeps its blank padding, while the query gets a separate list with the named
    // entries alone.
    for (const TFieldsData& e : HeaderFields)
        if (!e.FieldName.isEmpty()) used->push_back(e);
    QyNMaster->SetFieldsData(used);
}

void TShowStockEndproductDetailForm::ShowBillTypeCaptions() {
    const QString type = MasterDataSet && MasterDataSet->GetActive() && !MasterDataSet->IsEmpty()
                             ? Text(MasterDataSet, "BILL_TYPE")
                             : QString();
    ShowStockBillCaptions(*this, Label240, type, 800);
}

// Needs the header's BILL_TYPE, which is why OpenBill opens QyNMaster before the lines. With no
// header the type is passed as empty.
void TShowStockEndproductDetailForm::QueryCalcFields(TDataSet* DataSet) {
    CalcStockLineFields(*DataSet, HasHeader() ? Header("BILL_TYPE") : QString(), PriceDecimals, PriceRoundRule);
}

void TShowStockEndproductDetailForm::QyNMasterCalcFields(TDataSet* DataSet) { CalcShownTotals(DataSet); }

void TShowStockEndproductDetailForm::DBGridApplyCellAttr(TObject*, TField*, TCanvas* Canvas, TGridDrawState) {
    // Without a header there is no status or bill type to paint by, so the cell keeps its default
    // look.
    if (!HasHeader()) return;
    PaintStockLineCell(LineGrid(), Header("STATUS"), Header("BILL_TYPE"), Canvas, FooterFontColor);
}

TSelectPrintTableForm* TShowStockEndproductDetailForm::NewPrintChooser() {
    // Owned by Application rather than by this window, so closing the window does not destroy the
    // chooser.
    return new TSelectPrintTableForm(Application);
}

void TShowStockEndproductDetailForm::Button_PrintClick(TObject* /*Sender*/) {
    auto* chooser = NewPrintChooser();
    ForceWindowFocus(chooser);
    // The text starting with M names this form and its header query by the component names given
    // in the constructor; renaming either one means changing it here as well.
    RunStockBillPrint(chooser, QStringLiteral("设置采购单报表(主从表报表模版)"), PrintFields, HeaderPrintFields,
                      QStringLiteral("M,ShowStockEndproductDetailForm.QyNMaster"), Query);
}

// The checks run in order: no open lines ends silently, missing rights show a warning, and a
// caller that supplied no product layout ends silently again.
void TShowStockEndproductDetailForm::SpeedButton5Click(TObject* /*Sender*/) {
    if (!Query->GetActive() || Query->IsEmpty()) return;
    if (!StockCardAllowed(*this)) {
        ShowWarningOwned(nullptr, QStringLiteral("您没有在程序\"产品库存资料管理\"中的权限"));
        return;
    }
    if (!ProductLayoutQuery) return;
    ShowStockCard(Query, ProductLayoutQuery, StockViewProductRows(), SpeedButton5);
}

// ---- stepping: the base moves the caller's rows; the bill is read again wherever it lands

void TShowStockEndproductDetailForm::StepAndReload(const std::function<void()>& Move) {
    // Move is one of the base's four navigation handlers. OpenBill takes no argument, because it
    // finds the new bill through the row on which MasterDataSet then stands.
    StepThenReload(Move, [this] { OpenBill(); });
}

void TShowStockEndproductDetailForm::button1_firstClick(TObject* Sender) {
    // The base's name is spelled out because the plain name would call this same method again
    // without end. The lambda refers to the local Sender, so it must run before this call returns
    // and must not be kept.
    StepAndReload([&] { TKVAppPopBillForm::button1_firstClick(Sender); });
}

void TShowStockEndproductDetailForm::button1_priorClick(TObject* Sender) {
    StepAndReload([&] { TKVAppPopBillForm::button1_priorClick(Sender); });
}

void TShowStockEndproductDetailForm::button1_nextClick(TObject* Sender) {
    StepAndReload([&] { TKVAppPopBillForm::button1_nextClick(Sender); });
}

void TShowStockEndproductDetailForm::button1_lastClick(TObject* Sender) {
    StepAndReload([&] { TKVAppPopBillForm::button1_lastClick(Sender); });
}
