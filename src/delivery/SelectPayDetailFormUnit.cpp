#include "SelectPayDetailFormUnit.h"

#include "DeliveryStatusDialogsUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVPanelUnit.h"
#include "PickServiceUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellLineColumnsUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

constexpr TColor TitleColor = RGBColor(70, 194, 255);

TColor SlotColor(TSlotColor colour) {
    switch (colour) {
        case TSlotColor::Red:
            return clRed;
        case TSlotColor::Blue:
            return RGBColor(0, 0, 255);
        case TSlotColor::Normal:
            break;
    }
    return clWindowText;
}

struct TEditorItem {
    const char* Name;
    bool Combo;
    TEditTypes Type;
    int MaxLength;
    int Tag;
    TColor Font;
};

const TEditorItem HeaderEditors[] = {
    {"KVDBEdit_BILL_ID", false, etString, 0, 0, clWindowText},
    {"KVDBComboEdit_BILL_DATE", true, etDate, 0, 0, clBlack},
    {"KVDBComboEdit_BILL_DATE_FIELD1", true, etDate, 0, 0, clBlack},
    {"KVDBComboEdit_BILL_DATE_FIELD2", true, etDate, 0, 0, clBlack},
    {"KVDBComboEdit_BILL_TEXT_FIELD1", true, etString, 0, 0, clBlack},
    {"KVDBComboEdit_BILL_TEXT_FIELD2", true, etString, 0, 0, clBlack},
    {"KVDBComboEdit_BILL_TEXT_FIELD3", true, etString, 0, 0, clBlack},
    {"KVDBComboEdit_BILL_TEXT_FIELD4", true, etString, 0, 0, clBlack},
    {"KVDBComboEdit_BILL_TEXT_FIELD5", true, etString, 0, 0, clBlack},
    {"KVDBComboEdit_BILL_TEXT_FIELD6", true, etString, 0, 0, clBlack},
    {"KVDBEdit_BILL_TEXT_FIELD1", false, etString, 0, 0, clBlack},
    {"KVDBEdit_BILL_TEXT_FIELD2", false, etString, 0, 0, clBlack},
    {"KVDBEdit_BILL_TEXT_FIELD3", false, etString, 0, 0, clBlack},
    {"KVDBEdit_BILL_TEXT_FIELD4", false, etString, 0, 0, clBlack},
    {"KVDBEdit_BILL_TEXT_FIELD5", false, etString, 0, 0, clBlack},
    {"KVDBEdit_BILL_TEXT_FIELD6", false, etString, 0, 0, clBlack},
    {"KVDBComboEdit_CLIENT_NAME", true, etString, 0, 0, clRed},
    {"KVDBComboEdit_CLIENT_REGION_NAME", true, etString, 0, 2, RGBColor(0, 0, 255)},
    {"KVDBComboEdit_BILL_EMPLOYEE_NAME", true, etString, 0, 0, clBlack},
    {"KVDBEdit_CLIENT_PHONE", false, etString, 0, 0, clBlack},
    {"KVDBEdit_CLIENT_RELATION_NAME", false, etString, 0, 0, clBlack},
    {"KVDBEdit_CLIENT_ADD", false, etString, 0, 0, clBlack},
    {"KVDBEdit_BILL_TEXT_NOTE", false, etString, 0, 0, clWindowText},
    {"KVDBEdit_BILL_NUMBER_FIELD1", false, etFloat, 12, 0, clWindowText},
    {"KVDBEdit_BILL_NUMBER_FIELD2", false, etFloat, 12, 0, clWindowText},
    {"KVDBEdit_BILL_SELL_MONEY", false, etFloat, 15, 2, RGBColor(0, 0, 255)},
    {"KVDBEdit_BILL_SELL_KICKBACK_MONEY", false, etFloat, 15, 2, RGBColor(0, 0, 255)},
    {"KVDBEdit_BILL_SELL_SHOULD_MONEY", false, etFloat, 15, 2, RGBColor(0, 0, 255)},
    {"KVDBEdit_BILL_SELL_PAY_MONEY", false, etFloat, 15, 2, RGBColor(0, 0, 255)},
    {"KVDBEdit_BILL_SELL_OWE_MONEY", false, etFloat, 15, 2, RGBColor(0, 0, 255)},
    {"KVDBEdit_BILL_SELL_PAPER_NUMBER", false, etFloat, 15, 0, clBlack},
};

const TEditorItem LineEditors[] = {
    {"KVDBComboEdit_ENDPRODUCT_ID", true, etString, 0, 500, clRed},
    {"KVDBComboEdit_ENDPRODUCT_NAME", true, etString, 0, 500, clRed},
    {"KVDBEdit_ENDPRODUCT_UNIT", false, etString, 0, 502, RGBColor(0, 0, 255)},
    {"KVDBEdit_DETAIL_RECORD_ID", false, etInteger, 6, 500, clBlack},
    {"KVDBEdit_DETAIL_SELL_NUMBER", false, etFloat, 12, 500, clBlack},
    {"KVDBEdit_DETAIL_SELL_MONEY", false, etFloat, 12, 500, clBlack},
    {"KVDBEdit_DETAIL_SELL_KICKBACK_MONEY", false, etFloat, 12, 500, clBlack},
    {"KVDBEdit_DETAIL_SELL_SHOULD_MONEY", false, etFloat, 12, 500, clBlack},
    {"KVDBComboEdit_DETAIL_SELL_PRICE", true, etFloat, 20, 500, clWindowText},
    {"KVDBEdit_ENDPRODUCT_PAPER_NUMBER", false, etString, 0, 500, clBlack},
    {"KVDBEdit_NDETAIL_SELL_PAPER_NUMBER", false, etString, 0, 0, clBlack},
    {"KVDBEdit_SELL_ENDPRODUCT_NOTE", false, etString, 0, 500, clBlack},
    {"KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD1", true, etDate, 0, 500, clBlack},
    {"KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD2", true, etDate, 0, 500, clBlack},
    {"KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD1", false, etFloat, 20, 500, clBlack},
    {"KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD2", false, etFloat, 20, 500, clBlack},
    {"KVDBEdit_SELL_TEXT_FIELD1", false, etString, 0, 500, clBlack},
    {"KVDBEdit_SELL_TEXT_FIELD2", false, etString, 0, 500, clBlack},
    {"KVDBComboEdit_SELL_TEXT_FIELD1", true, etString, 0, 500, clBlack},
    {"KVDBComboEdit_SELL_TEXT_FIELD2", true, etString, 0, 500, clBlack},
};
const char* const UnboundLineEditors[] = {"KVEdit_DETAIL_SELL_NUMBER", "KVEdit_DETAIL_SELL_MONEY",
                                          "KVEdit_DETAIL_SELL_KICKBACK_MONEY", "KVEdit_DETAIL_SELL_SHOULD_MONEY",
                                          "KVEdit_NDETAIL_SELL_PAPER_NUMBER"};

// One editor of the list on Parent, 135 x 20 (the notes 738) and out of view.
TControl* AddEditor(TComponent* owner, QWidget* parent, const TEditorItem& item, int parked) {
    const QString name = QString::fromLatin1(item.Name);
    TControl* control;
    if (item.Combo) {
        auto* edit = Add<TKVDBComboEdit>(owner, name, parent);
        edit->SetEditType(item.Type);
        if (item.MaxLength) edit->SetMaxLength(item.MaxLength);
        control = edit;
    } else {
        auto* edit = Add<TKVDBEdit>(owner, name, parent);
        edit->SetEditType(item.Type);
        if (item.MaxLength) edit->SetMaxLength(item.MaxLength);
        control = edit;
    }
    const bool note = name.endsWith(QLatin1String("_NOTE"));
    control->SetBounds(63, 1000 + 20 * parked, note ? 738 : 135, 20);
    control->SetTag(item.Tag);
    control->SetFontColor(item.Font);
    if (auto* look = dynamic_cast<TKVFocusLook*>(control)) look->SetColorOnFocus(clAqua);
    return control;
}

template <class T>
T* Find(const TComponent* owner, const QString& name) {
    return dynamic_cast<T*>(owner->FindComponent(name));
}

}  // namespace

TSelectPayDetailForm::TSelectPayDetailForm(TComponent* AOwner) : TKVAppPopBillForm(AOwner) {
    SetName(QStringLiteral("SelectPayDetailForm"));
    SetCaption(QStringLiteral("送水单据录入编辑窗口"));
    SetConstraints({818, 460, 818, 460});
    SetBounds(Left(), Top(), 818, 460);

    Panel4->SetHeight(33);
    Panel4->SetColor(TitleColor);
    Label240 = Add<TLabel>(this, "Label240", Panel4);
    Label240->SetBounds(8, 9, 300, 16);
    Panel5 = Add<TPanel>(this, "Panel5", Panel1);
    Panel5->SetAlign(alTop);
    Panel5->SetHeight(136);
    KVPanel1 = Add<TKVPanel>(this, "KVPanel1", Panel5);
    KVPanel1->SetAlign(alClient);
    // The line panel lies below the grid.
    Panel3->SetAlign(alBottom);
    Panel3->SetHeight(68);
    Panel3->SetWidth(810);
    Panel3->SetColor(RGBColor(132, 215, 255));
    Panel2->SetHeight(70);
    if (auto* grid = LineGrid()) {
        grid->SetFixedColor(TitleColor);
        grid->SetFooterRowCount(1);
        grid->SetSumListActive(true);
        grid->OnApplyCellAttr = Bind(&TSelectPayDetailForm::DBGridApplyCellAttr);
    }
    DBGrid->OnMouseDown = Bind(&TSelectPayDetailForm::DBGridMouseDown);

    Button_Copy = AddPopupButton(this, Panel2, "Button_Copy", "单据复制", 557, 9);
    CheckBox1 = Add<TCheckBox>(this, "CheckBox1", Panel2);
    CheckBox1->SetCaption(QStringLiteral("增加退货单"));
    CheckBox1->SetBounds(16, 40, 90, 17);
    ArrangeButtons();

    Query = Add<TKVQuery>(this, "Query");
    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    QySellID = Add<TKVQuery>(this, "QySellID");
    uPSellID = Add<TUpdateSQL>(this, "uPSellID");
    CreateHeaderEditors();
    CreateLineEditors();
    Button_Print->OnClick = Bind(&TSelectPayDetailForm::Button_PrintClick);
}

TKVNDBGrid* TSelectPayDetailForm::LineGrid() const { return dynamic_cast<TKVNDBGrid*>(DBGrid); }

void TSelectPayDetailForm::ArrangeButtons() {
    const std::pair<TBitBtn*, std::pair<int, int>> places[] = {
        {Button_New, {101, 9}},   {button_add, {177, 9}},    {button_edit, {253, 9}},   {button_delete, {329, 9}},
        {button_save, {405, 9}},  {button_cancel, {481, 9}}, {Button_Copy, {557, 9}},   {Button_Print, {633, 9}},
        {button1_first, {177, 36}}, {button1_prior, {253, 36}}, {button1_next, {329, 36}}, {button1_last, {405, 36}},
        {button_Ok, {481, 36}},   {button_close, {557, 36}}};
    for (const auto& [button, at] : places) button->SetBounds(at.first, at.second, 76, 27);
    button_Ok->SetCaption(QStringLiteral("结帐[F3]"));
    button1_first->SetCaption(QStringLiteral("首单"));
    button1_prior->SetCaption(QStringLiteral("前单"));
    button1_next->SetCaption(QStringLiteral("下单"));
    button1_last->SetCaption(QStringLiteral("末单"));
}

void TSelectPayDetailForm::CreateHeaderEditors() {
    int parked = 0;
    for (const TEditorItem& item : HeaderEditors) AddEditor(this, KVPanel1, item, parked++);
    const TSellHeaderLayout start = StartSellHeaderLayout();
    for (int n = 1; n <= 21; ++n) {
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), KVPanel1);
        label->SetCaption(start.P.Labels.at(n).Caption);
        label->SetAutoSize(true);
        label->SetAlignment(taRightJustify);
        label->SetBounds(HeaderSlotLeft(n) - 38, start.P.Labels.at(n).Top, 36, 12);
        HeaderLabels[static_cast<size_t>(n)] = label;
    }
}

void TSelectPayDetailForm::CreateLineEditors() {
    int parked = 0;
    for (const TEditorItem& item : LineEditors) AddEditor(this, Panel3, item, parked++);
    for (const char* name : UnboundLineEditors) {
        auto* edit = Add<TKVEdit>(this, QString::fromLatin1(name), Panel3);
        edit->SetEditType(etFloat);
        edit->SetBounds(63, 1000 + 20 * parked++, 135, 20);
        edit->SetTag(500);
    }
    Find<TControl>(this, QStringLiteral("KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD1"))->SetVisible(false);
    auto* price = Find<TKVDBComboEdit>(this, QStringLiteral("KVDBComboEdit_DETAIL_SELL_PRICE"));
    price->SetButtonHint(QStringLiteral("按按钮显示编辑产品的成本价格"));
    price->OnButtonClick = Bind(&TSelectPayDetailForm::KVDBComboEdit_DETAIL_SELL_PRICEButtonClick);
    const TSellLineLayout start = StartSellLineLayout();
    for (int n = 1; n <= 21; ++n) {
        const int key = LineLabelBase + n;
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(key), Panel3);
        label->SetCaption(start.P.Labels.at(key).Caption);
        label->SetAutoSize(true);
        label->SetAlignment(taRightJustify);
        label->SetBounds(HeaderSlotLeft(n) - 38, start.P.Labels.at(key).Top, 36, 12);
        LineLabels[static_cast<size_t>(n)] = label;
    }
}

void TSelectPayDetailForm::FormCreate(TObject* Sender) {
    TKVAppPopBillForm::FormCreate(Sender);
    BillPrintFields.assign(BillPrintEntries, {});
    if (auto* grid = LineGrid()) {
        grid->SetFillEmptyRows(true);
        grid->SetLayoutWithOrder(true);
        grid->LayoutFormName = QStringLiteral("SelectPayDetailForm");
        grid->LayoutTableName = QStringLiteral("SYS_SELL_ENDPRODUCT_DETAIL_TABLE");
        grid->LayoutDatabaseName = MainDatabaseName;
        grid->LayoutUserID = CurrentUserID;
    }
    HeaderTabCounter = 0;
    LineTabCounter = 0;
}

void TSelectPayDetailForm::FormShow(TObject* Sender) {
    SetCaption(QStringLiteral("送水单据录入编辑窗口"));
    LineCaption = QStringLiteral("送水明细");
    BillCaption = QStringLiteral("送水单据");
    DetailQuery = Query;
    SetUpSellLineQuery(*Query, *UpdateSQL1, MasterDataSet, false);
    Query->DBNGride = LineGrid();
    Query->SetFieldsData(LineColumnInfo);
    if (auto* grid = LineGrid()) grid->SetFieldsData(LineColumnInfo);
    TKVAppPopBillForm::FormShow(Sender);
    if (!Rights.Manage) {
        auto* price = Find<TKVDBComboEdit>(this, QStringLiteral("KVDBComboEdit_DETAIL_SELL_PRICE"));
        price->SetButtonWidth(0);
        price->SetButtonEnabled(false);
        price->SetButtonVisible(false);
    }
    ApplyRights(DSDetail);
    PrepareQuery(Query);
    PrepareQuery(QySellID);
    Find<TControl>(this, QStringLiteral("KVDBEdit_BILL_TEXT_NOTE"))->SetLeft(63);
    if (MasterDataSet) MasterDataSet->SetCheckData(std::make_shared<TCheckDataArray>(SellEntryHeaderChecks(AutoBillNumbering)));
    if (AutoBillNumbering) SetUpSellReservationQuery(*QySellID, *uPSellID, BillNumberPeriod);
    ShowBillTypeCaption();
    ApplyFieldLayout();
    ApplyLineFieldLayout();
    ArrangeLineFields();
    PrepareLineColumns();
    OpenBillLines();
    if (MasterDataSet)
        MasterDataSet->ActiveControl =
            AutoBillNumbering ? QStringLiteral("KVDBComboEdit_BILL_DATE") : QStringLiteral("KVDBEdit_BILL_ID");
    Button_Copy->SetEnabled(Button_New->Enabled());
}

void TSelectPayDetailForm::ApplyFieldLayout() {
    const std::vector<TPlacedRow> rows = HeaderLayoutQuery ? ReadPlacedRows(*HeaderLayoutQuery) : std::vector<TPlacedRow>{};
    const TSellHeaderLayout L = LayOutSellHeader(rows, AutoBillNumbering, Rights.Manage);
    ApplyPlacementToControls(L.P, this, DSMaster);
    for (const auto& [slot, colour] : L.LabelColors) HeaderLabels[static_cast<size_t>(slot)]->SetFontColor(SlotColor(colour));
    if (L.BillIdLocked) {
        HeaderLabels[1]->SetFontColor(SlotColor(TSlotColor::Blue));
        auto* billId = Find<TControl>(this, QStringLiteral("KVDBEdit_BILL_ID"));
        billId->SetFontColor(SlotColor(TSlotColor::Blue));
        billId->SetTag(2);
    }
    HeaderTabCounter = L.HeaderTabCounter;
    for (const auto& [slot, editor] : L.P.SlotEditors) HeaderSlotEditors[static_cast<size_t>(slot)] = editor;
    Panel5->SetHeight(L.Panel5Height);
}

void TSelectPayDetailForm::ApplyLineFieldLayout() {
    const std::vector<TPlacedRow> rows = LineLayoutQuery ? ReadPlacedRows(*LineLayoutQuery) : std::vector<TPlacedRow>{};
    const TSellLineLayout L = LayOutSellLines(rows);
    ApplyPlacementToControls(L.P, this, DSDetail);
    for (const auto& [label, colour] : L.LabelColors)
        LineLabels[static_cast<size_t>(label - LineLabelBase)]->SetFontColor(SlotColor(colour));
    for (const auto& [name, place] : L.P.Editors)
        if (place.Bound && name == QLatin1String("KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD1"))
            Find<TControl>(this, name)->SetVisible(true);
    LineTabCounter = L.LineTabCounter;
    for (const auto& [slot, editor] : L.P.SlotEditors) LineSlotEditors[static_cast<size_t>(slot)] = editor;
    Panel3->SetHeight(L.Panel3Height);
}

void TSelectPayDetailForm::ArrangeLineFields() {
    Query->CloseQuery();
    QStringList order;
    if (LineLayoutQuery)
        for (LineLayoutQuery->First(); !LineLayoutQuery->Eof(); LineLayoutQuery->Next())
            order << LineLayoutQuery->FieldByName(QStringLiteral("FIELD_NAME"))->AsString();
    // The fields exist once the query is open: they are ordered each time it opens.
    Query->AfterOpen = [this, order](TDataSet* ds) {
        int position = 1;
        for (const QString& name : order)
            if (TField* field = ds->FindField(name)) field->SetIndex(position++);
        (void)this;
    };
}

void TSelectPayDetailForm::PrepareLineColumns() {
    LineColumnInfo->clear();
    BuildLineColumns();
    if (Query->CheckData() && Query->CheckData()->size() > 1) (*Query->CheckData())[1] = SellLineChecks(ProductByCode)[1];
}

void TSelectPayDetailForm::BuildLineColumns() {
    std::vector<TLineColumnRow> rows;
    if (LineLayoutQuery) rows = ReadLineColumnRows(*LineLayoutQuery);
    TSellLineColumns columns = BuildSellLineColumns(rows, FinancialFormat);
    *LineColumnInfo = std::move(columns.Columns);
    for (int i = 0; i < HeaderPrintFirst; ++i) BillPrintFields[static_cast<size_t>(i)] = columns.Print[static_cast<size_t>(i)];
    ProductByCode = columns.ProductByCode;
}

void TSelectPayDetailForm::OpenBillLines() {
    Query->CloseQuery();
    const QString id = MasterDataSet && MasterDataSet->Active() && !MasterDataSet->IsEmpty()
                           ? MasterDataSet->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString()
                           : QString();
    Query->SQL().SetText(SellBillLinesSql(id));
    Query->OpenQuery();
    Query->First();
    ShowBillTypeCaption();
}

void TSelectPayDetailForm::ShowBillTypeCaption() {
    QString type;
    if (MasterDataSet && MasterDataSet->Active() && !MasterDataSet->IsEmpty())
        type = MasterDataSet->FieldByName(QStringLiteral("BILL_TYPE"))->AsString();
    Label240->SetCaption(type.isEmpty() ? SellBillTypeDelivery : type);
}

void TSelectPayDetailForm::button1_firstClick(TObject* Sender) {
    TKVAppPopBillForm::button1_firstClick(Sender);
    OpenBillLines();
}

void TSelectPayDetailForm::button1_priorClick(TObject* Sender) {
    struct TReread {
        TSelectPayDetailForm* Form;
        ~TReread() { Form->OpenBillLines(); }
    } reread{this};
    TKVAppPopBillForm::button1_priorClick(Sender);
}

void TSelectPayDetailForm::button1_nextClick(TObject* Sender) {
    struct TReread {
        TSelectPayDetailForm* Form;
        ~TReread() { Form->OpenBillLines(); }
    } reread{this};
    TKVAppPopBillForm::button1_nextClick(Sender);
}

void TSelectPayDetailForm::button1_lastClick(TObject* Sender) {
    TKVAppPopBillForm::button1_lastClick(Sender);
    OpenBillLines();
}

TSelectPrintTableForm* TSelectPayDetailForm::NewPrintChooser() {
    return new TSelectPrintTableForm(Application);
}

void TSelectPayDetailForm::Button_PrintClick(TObject* /*Sender*/) {
    auto* chooser = NewPrintChooser();
    chooser->MasterDetailTitle = QStringLiteral("设置送水单报表(主从表报表模版)");
    CopyHeaderPrintFields(BillPrintFields, PrintFields);
    chooser->DetailFields = BillPrintFields;
    chooser->DataSetBinding1 = PrintBinding;
    chooser->TemplateTable.clear();
    chooser->TemplateFolder = DataDirectory;
    chooser->PrintIndex = QStringLiteral("SelectPayDetailForm");
    chooser->TemplateKind = 2;
    RunTemplateChooser(chooser, Query);
}

void TSelectPayDetailForm::DBGridApplyCellAttr(TObject*, TField*, TCanvas* Canvas, TGridDrawState) {
    if (!MasterDataSet || !MasterDataSet->Active() || MasterDataSet->IsEmpty()) return;
    const auto text = [this](const char* name) { return MasterDataSet->FieldByName(QString::fromLatin1(name))->AsString(); };
    SellLineCellColours(text("STATUS"), text("BILL_TYPE"), text("BILL_SELL_OWE_MONEY"), Canvas->Brush->Color,
                        Canvas->Font->Color);
}

void TSelectPayDetailForm::DBGridMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
    if (Button != TMouseButton::mbRight) return;
    if (auto* grid = LineGrid()) grid->RestoreDefaultLayout();
}

void TSelectPayDetailForm::KVDBComboEdit_DETAIL_SELL_PRICEButtonClick(TObject* /*Sender*/) {
    if (!Query->Active() || Query->IsEmpty()) {
        ShowWarning(QStringLiteral("没有送水纪录，不能显示成本价格"));
        return;
    }
    std::unique_ptr<ICostPricePopup> popup = CreatePickService<ICostPricePopup>(Application);
    if (!popup) return;
    TField* cost = Query->FieldByName(QStringLiteral("DETAIL_SELL_COST_PRICE"));
    popup->SetCostPriceText(cost->AsString());
    const auto editing = [this] { return Query->State() == dsEdit || Query->State() == dsInsert; };
    popup->SetCostPriceEditable(editing());
    if (!popup->Execute() || !editing()) return;
    const QString text = popup->CostPriceText().trimmed();
    bool number = false;
    text.toDouble(&number);
    if (text.isEmpty())
        cost->SetValue(Variant());
    else if (number)
        cost->SetAsString(text);
}

void TSelectPayDetailForm::button_OkClick(TObject* /*Sender*/) {
    TStatusWindowInputs inputs;
    inputs.Bill = {MasterDataSet, PriceDecimals, PriceRule};
    inputs.StatusSQL = StatusUpdateSQL;
    inputs.HeaderSQL = HeaderUpdateSQL;
    inputs.Manage = Rights.Manage;
    inputs.Print = Rights.Print;
    inputs.MoneyDecimals = MoneyDecimals;
    inputs.MoneyRule = MoneyRule;
    inputs.PrintFields = PrintFields;
    inputs.PrintBinding = QStringLiteral("M,SendDududForm.Query");
    inputs.EmployeePicker = &EmployeePicker;
    RunStatusChangeDialogs(inputs, [this] { Button_PrintClick(this); }, [this] { ShowBillTypeCaption(); });
}
