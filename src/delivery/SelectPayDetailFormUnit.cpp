/*
 * Enters, edits, copies, deletes and checks out water delivery and return bills. The header record
 * lives in the opener's MasterDataSet, while the lines live in the form's own Query, which is
 * reopened for the current header after a move to another bill. FormShow wires Query and its
 * handlers first, then applies the field layouts to editors created out of view, and opens the
 * lines last. While a line is edited, unbound editors hold its quantity and amounts,
 * LineCalculator reworks them on each change, and the save copies them into the stored columns.
 * With automatic numbering, ReservedBillID and ReservationPending follow the number held for a new
 * bill until it is saved or cancelled.
 */
#include "SelectPayDetailFormUnit.h"

#include "BillEntryStepsUnit.h"
#include "DateFormUnit.h"
#include "DeliveryStatusDialogsUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "GeneralFunUnit.h"
#include "HeldMessagesUnit.h"
#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVPanelUnit.h"
#include "KVThreadUnit.h"
#include "MoneyFunUnit.h"
#include "PickServiceUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetBillIDFormUnit.h"
#include "SellBillCopyUnit.h"
#include "SellBillNumbersUnit.h"
#include "SellBillPickersUnit.h"
#include "SellBillTotalsUnit.h"
#include "SellLineColumnsUnit.h"
#include "SellLineDisplayUnit.h"
#include "SharedState.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

namespace {

constexpr TColor TitleColor = RGBColor(70, 194, 255);

// Normal leaves the switch and shares the window text colour with any value outside the
// enumeration. As there is no default branch, a compiler that checks enum switches can point out a
// newly added TSlotColor.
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

// One row of the editor tables. Name becomes the component name and is also the key of the later
// FindComponent lookups, so a renamed row needs the same change wherever that name is looked up. A
// MaxLength of 0 means that AddEditor sets no limit at all, not a limit of zero characters.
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

// The order sets only the parked position and the creation order, because editors are afterwards
// found by name. The list has 20 rows, parked from 1000 to 1380, and CreateLineEditors carries the
// same counter on, so the first unbound editor is parked at 1400.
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
// The same five names stand in the Plain column of LinePairs. These editors have no field behind
// them, so typing in them changes nothing in Query until CopyLineEditorsToLine runs at the save.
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
    // The top starts at 1000, far below the window's fixed height of 460, and grows by 20 per row:
    // the third editor of a list, with parked 2, gets 1040. An editor that no layout row places
    // therefore stays out of view but can still be found by name.
    control->SetBounds(63, 1000 + 20 * parked, note ? 738 : 135, 20);
    control->SetTag(item.Tag);
    control->SetFontColor(item.Font);
    if (auto* look = dynamic_cast<TKVFocusLook*>(control)) look->SetColorOnFocus(clAqua);
    return control;
}

template <class T>
T* Find(const TComponent* owner, const QString& name) {
    // Null means either that no component has this name or that it is of another class than T.
    // Asking for TKVDBComboEdit under the name of a plain TKVDBEdit gives null too, so the prefix
    // in the name and the type asked for must agree.
    return dynamic_cast<T*>(owner->FindComponent(name));
}

// Only a null dataset is covered here and reads as empty text. Whether the dataset is open and has
// a current record is left to the caller.
QString Text(const TDataSet* ds, const char* name) {
    return ds ? ds->FieldByName(QString::fromLatin1(name))->AsString() : QString();
}

// The plain editor of each line value the save copies into its stored column, and the bound editor
// shown in its place while the lines are browsed.
struct TLinePair {
    const char* Plain;
    const char* Bound;
    const char* Stored;
};
// The rows share their index with LineShownFields. button_editClick loops over the size of this
// table and reads both, so a new row here needs its display field at the same position there.
const TLinePair LinePairs[] = {
    {"KVEdit_DETAIL_SELL_NUMBER", "KVDBEdit_DETAIL_SELL_NUMBER", "DETAIL_SELL_NUMBER"},
    {"KVEdit_DETAIL_SELL_MONEY", "KVDBEdit_DETAIL_SELL_MONEY", "DETAIL_SELL_MONEY"},
    {"KVEdit_DETAIL_SELL_KICKBACK_MONEY", "KVDBEdit_DETAIL_SELL_KICKBACK_MONEY", "DETAIL_SEKICKBACK_MONEY"},
    {"KVEdit_DETAIL_SELL_SHOULD_MONEY", "KVDBEdit_DETAIL_SELL_SHOULD_MONEY", "DETAIL_SELL_SHOULD_MONEY"},
    {"KVEdit_NDETAIL_SELL_PAPER_NUMBER", "KVDBEdit_NDETAIL_SELL_PAPER_NUMBER", "DETAIL_SELL_PAPER_NUMBER"},
};
// The display fields the edit fills the plain editors from, in the order of LinePairs.
const char* const LineShownFields[] = {"NDETAIL_SELL_NUMBER", "NDETAIL_SELL_MONEY", "NDETAIL_SELL_KICKBACK_MONEY",
                                       "NDETAIL_SELL_SHOULD_MONEY", "NDETAIL_SELL_PAPER_NUMBER"};

const QString MsgSaveFailed = QStringLiteral("数据保存过程发生错误");

// Where a slot label stands as designed, Top aside: its right edge ends two or three pixels left of
// the slot's editor, and a caption set later keeps that edge.
void PlaceSlotLabel(TLabel* Label, int Slot, int Top) {
    static constexpr int lefts[3][4] = {{13, 226, 427, 628}, {25, 226, 427, 628}, {24, 226, 426, 627}};
    // Slots run four to a row and slot 21 stands alone at the start of the sixth. Slot 6 gives row
    // 1, column 1 and a left of 226; slot 12 gives row 2, column 3 and 628; slot 20 gives row 4,
    // column 3 and 627. The first row, the next two and the remaining rows each have their own set
    // of lefts.
    const int row = Slot == 21 ? 5 : (Slot - 1) / 4;
    const int column = Slot == 21 ? 0 : (Slot - 1) % 4;
    Label->SetBounds(lefts[row == 0 ? 0 : row <= 2 ? 1 : 2][column], Top, Slot == 1 ? 48 : 36, 12);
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
    KVThread = Add<TKVThread>(this, "KVThread");
    // The editors have to exist before the two Bind calls below, which find them by name and set
    // their events directly. The line editors also need Panel3 and the header editors KVPanel1 as
    // parents, so the panels are built earlier.
    CreateHeaderEditors();
    CreateLineEditors();
    BindHeaderEditors();
    BindLineEditors();
    Button_Print->OnClick = Bind(&TSelectPayDetailForm::Button_PrintClick);
    Button_Copy->OnClick = Bind(&TSelectPayDetailForm::Button_CopyClick);
    DSDetail->OnStateChange = [this](TDataSource*) { DSDetailStateChange(DSDetail); };
    DSMaster->OnStateChange = [this](TDataSource*) { DSMasterStateChange(DSMaster); };
}

// The base form's grid seen as the richer grid class. It is null when the base grid is of another
// kind, which is why the code that sets up the grid tests the result before using it.
TKVNDBGrid* TSelectPayDetailForm::LineGrid() const { return dynamic_cast<TKVNDBGrid*>(DBGrid); }

void TSelectPayDetailForm::ArrangeButtons() {
    ArrangeBillEntryButtons(*this, Button_Copy);
    // The captions come after the shared arrangement, so this window's wording stands whatever
    // captions the arrangement set.
    button_Ok->SetCaption(QStringLiteral("结帐[F3]"));
    button1_first->SetCaption(QStringLiteral("首单"));
    button1_prior->SetCaption(QStringLiteral("前单"));
    button1_next->SetCaption(QStringLiteral("下单"));
    button1_last->SetCaption(QStringLiteral("末单"));
}

void TSelectPayDetailForm::CreateHeaderEditors() {
    int parked = 0;
    for (const TEditorItem& item : HeaderEditors) AddEditor(this, KVPanel1, item, parked++);
    // The starting layout only gives each slot label a first top and caption. ApplyFieldLayout
    // puts the configured placement over it once the window is shown and the layout query is
    // known.
    const TSellHeaderLayout start = StartSellHeaderLayout();
    for (int n = 1; n <= 21; ++n) {
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), KVPanel1);
        label->SetAutoSize(true);
        label->SetAlignment(taRightJustify);
        PlaceSlotLabel(label, n, start.P.Labels.at(n).Top);
        label->SetCaption(start.P.Labels.at(n).Caption);
        // Stored under the slot number itself, so index 0 stays empty and the array must reach
        // index 21. LineLabels is filled in the same way.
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
    // Hidden until ApplyLineFieldLayout finds a layout row that binds it. Its visibility is more
    // than looks: StartQuantity reads it to decide whether a new line starts with quantity 1 or
    // with nothing.
    Find<TControl>(this, QStringLiteral("KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD1"))->SetVisible(false);
    auto* price = Find<TKVDBComboEdit>(this, QStringLiteral("KVDBComboEdit_DETAIL_SELL_PRICE"));
    price->SetButtonHint(QStringLiteral("按按钮显示编辑产品的成本价格"));
    price->OnButtonClick = Bind(&TSelectPayDetailForm::KVDBComboEdit_DETAIL_SELL_PRICEButtonClick);
    const TSellLineLayout start = StartSellLineLayout();
    for (int n = 1; n <= 21; ++n) {
        // Header and line labels have the same owner, so the line labels are numbered from
        // LineLabelBase to keep their component names apart from Label1 to Label21. The array is
        // still indexed by the plain slot number n.
        const int key = LineLabelBase + n;
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(key), Panel3);
        label->SetAutoSize(true);
        label->SetAlignment(taRightJustify);
        PlaceSlotLabel(label, n, start.P.Labels.at(key).Top);
        label->SetCaption(start.P.Labels.at(key).Caption);
        LineLabels[static_cast<size_t>(n)] = label;
    }
}

void TSelectPayDetailForm::FormCreate(TObject* Sender) {
    TKVAppPopBillForm::FormCreate(Sender);
    // Sized here because BuildLineColumns later writes its entries by index and does not grow the
    // array.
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
    // The setup call above may have left its own BeforeInsert handler on the query. It is kept and
    // run first, then QueryBeforeInsert; assigning the new handler alone would drop what the setup
    // installed.
    const TDataSetNotifyEvent stamps = Query->BeforeInsert;
    Query->BeforeInsert = [this, stamps](TDataSet* ds) {
        if (stamps) stamps(ds);
        QueryBeforeInsert(ds);
    };
    Query->AfterInsert = [this](TDataSet* ds) { QueryAfterInsert(ds); };
    Query->BeforePost = [this](TDataSet* ds) { QueryBeforePost(ds); };
    Query->OnCalcFields = [this](TDataSet* ds) { QueryCalcFields(ds); };
    // The rounding rules are handed to the calculator at each showing, before a line can be
    // edited, so amounts worked out while typing use the same PriceDecimals and PriceRule that
    // QueryCalcFields uses for the displayed ones.
    LineCalculator.MoneyRule = MoneyRule;
    LineCalculator.PriceDecimals = PriceDecimals;
    LineCalculator.PriceRule = PriceRule;
    Query->DBNGride = LineGrid();
    // The query and the grid receive this reference while the columns are not yet built.
    // PrepareLineColumns later clears and refills the same object and does not replace the
    // pointer; keep it that way when changing how the columns are built.
    Query->SetFieldsData(LineColumnInfo);
    if (auto* grid = LineGrid()) grid->SetFieldsData(LineColumnInfo);
    TKVAppPopBillForm::FormShow(Sender);
    // The button inside the price editor opens the product's cost price. Without the manage right
    // it is given no width, disabled and hidden, while the selling price itself can still be shown
    // in the editor.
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
    // The header checks depend on the numbering mode, so they are built here, when
    // AutoBillNumbering is known, and not in the constructor.
    if (MasterDataSet) MasterDataSet->SetCheckData(std::make_shared<TCheckDataArray>(SellEntryHeaderChecks(AutoBillNumbering)));
    if (AutoBillNumbering) {
        SetUpSellReservationQuery(*QySellID, *uPSellID, BillNumberPeriod);
        // It selects no reservation: it only collects the rows this window appends.
        QySellID->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_SELL_MASTER_ID_TABLE WHERE BILL_ID = 'A'"));
    }
    ShowBillTypeCaption();
    // The order of the next five calls matters. The layouts place the editors, ArrangeLineFields
    // closes the query and installs the AfterOpen handler that orders its fields, and
    // PrepareLineColumns builds the columns and their checks. OpenBillLines comes last, so the
    // first opening already has all of this in place.
    ApplyFieldLayout();
    ApplyLineFieldLayout();
    ArrangeLineFields();
    PrepareLineColumns();
    OpenBillLines();
    // With automatic numbering the user has no number to type, so entry starts at the bill date;
    // otherwise it starts at the bill number.
    if (MasterDataSet)
        MasterDataSet->ActiveControl =
            AutoBillNumbering ? QStringLiteral("KVDBComboEdit_BILL_DATE") : QStringLiteral("KVDBEdit_BILL_ID");
    Button_Copy->SetEnabled(Button_New->Enabled());
}

void TSelectPayDetailForm::ApplyFieldLayout() {
    // Without a layout query the placement is worked out from an empty list of rows, so the window
    // can be shown even when the opener supplied no layout. ApplyLineFieldLayout does the same.
    const std::vector<TPlacedRow> rows = HeaderLayoutQuery ? ReadPlacedRows(*HeaderLayoutQuery) : std::vector<TPlacedRow>{};
    const TSellHeaderLayout L = LayOutSellHeader(rows, AutoBillNumbering, Rights.Manage);
    ApplyPlacementToControls(L.P, this, DSMaster);
    for (const auto& [slot, colour] : L.LabelColors) HeaderLabels[static_cast<size_t>(slot)]->SetFontColor(SlotColor(colour));
    // Runs after the loop over LabelColors, so for a locked bill number the blue wins over any
    // colour the layout chose for slot 1.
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
    // The layout's keys carry LineLabelBase, as the component names do, and subtracting it gives
    // back the slot: key LineLabelBase + 6 colours LineLabels[6].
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
    // The query is closed so that the next opening goes through the AfterOpen handler set below.
    // The field names are collected into a list now and captured by value, so later openings do
    // not move the layout query's cursor.
    Query->CloseQuery();
    QStringList order;
    if (LineLayoutQuery)
        for (LineLayoutQuery->First(); !LineLayoutQuery->Eof(); LineLayoutQuery->Next())
            order << LineLayoutQuery->FieldByName(QStringLiteral("FIELD_NAME"))->AsString();
    // The fields exist once the query is open: they are ordered each time it opens.
    Query->AfterOpen = [this, order](TDataSet* ds) {
        // Positions start at 1 and a name without a matching field uses none up. With the order A,
        // X, B and no field X, A gets position 1 and B position 2.
        int position = 1;
        for (const QString& name : order)
            if (TField* field = ds->FindField(name)) field->SetIndex(position++);
        (void)this;
    };
}

void TSelectPayDetailForm::PrepareLineColumns() {
    LineColumnInfo->clear();
    BuildLineColumns();
    // Must follow BuildLineColumns, which sets ProductByCode from the layout; the check at index 1
    // depends on it. Nothing is replaced when the query has no checks or fewer than two.
    if (Query->CheckData() && Query->CheckData()->size() > 1) (*Query->CheckData())[1] = SellLineChecks(ProductByCode)[1];
}

void TSelectPayDetailForm::BuildLineColumns() {
    std::vector<TLineColumnRow> rows;
    if (LineLayoutQuery) rows = ReadLineColumnRows(*LineLayoutQuery);
    // Cleared before the walk, so a layout that no longer lists ENDPRODUCT_ID leaves the caption
    // empty instead of keeping the one from an earlier showing.
    ProductIDCaption.clear();
    if (LineLayoutQuery)
        for (LineLayoutQuery->First(); !LineLayoutQuery->Eof(); LineLayoutQuery->Next())
            RecordLineCaption(LineLayoutQuery->FieldByName(QStringLiteral("FIELD_NAME"))->AsString(),
                              LineLayoutQuery->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString());
    TSellLineColumns columns = BuildSellLineColumns(rows, FinancialFormat);
    *LineColumnInfo = std::move(columns.Columns);
    // Only the entries below HeaderPrintFirst, the line columns, are written here. The entries
    // from that index on are left alone, and Button_PrintClick brings in the header's fields just
    // before printing.
    for (int i = 0; i < HeaderPrintFirst; ++i) BillPrintFields[static_cast<size_t>(i)] = columns.Print[static_cast<size_t>(i)];
    ProductByCode = columns.ProductByCode;
}

void TSelectPayDetailForm::OpenBillLines() {
    // Closed first, because the SQL below is replaced for another bill. With no header dataset, a
    // closed one or an empty one, the id stays empty and the statement is built for an empty id,
    // so reading a field without a current record is avoided.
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
    QString type, status;
    if (MasterDataSet && MasterDataSet->Active() && !MasterDataSet->IsEmpty()) {
        type = Text(MasterDataSet, "BILL_TYPE");
        status = Text(MasterDataSet, "STATUS");
    }
    // An empty type counts as a delivery, which also covers the case without a current bill. Any
    // other text that is not the delivery type is shown as a return.
    const bool delivery = type.isEmpty() || type == SellBillTypeDelivery;
    const QString word = delivery ? SellBillTypeDelivery : SellBillTypeReturn;
    // The status is added in brackets only when there is one: a type word T with status S shows as
    // T(S), and with an empty status just as T.
    Label240->SetCaption(status.isEmpty() ? word : word + QLatin1Char('(') + status + QLatin1Char(')'));
    LineCaption = delivery ? QStringLiteral("送水明细") : QStringLiteral("退货单明细");
    BillCaption = word;
    // Automatic sizing is switched off before the width is set; otherwise the label would shrink
    // to its text and centring would have no room to work in.
    Label240->SetAutoSize(false);
    Label240->SetWidth(800);
    Label240->SetAlignment(taCenter);
}

void TSelectPayDetailForm::RecordLineCaption(const QString& FieldName, const QString& Caption) {
    if (FieldName == QLatin1String("ENDPRODUCT_ID")) {
        // The product code's caption goes into two members, but only ProductIDCaption is cleared
        // before each rebuild. Field names that match no branch are ignored.
        EndproductIDCaption = Caption;
        ProductIDCaption = Caption;
    } else if (FieldName == QLatin1String("ENDPRODUCT_NAME")) {
        EndproductNameCaption = Caption;
    } else if (FieldName == QLatin1String("SELL_TEXT_FIELD1")) {
        SellTextField1Caption = Caption;
    } else if (FieldName == QLatin1String("SELL_TEXT_FIELD2")) {
        SellTextField2Caption = Caption;
    } else if (FieldName == QLatin1String("NDETAIL_SELL_PAPER_NUMBER")) {
        NdetailSellPaperNumberCaption = Caption;
    }
}

void TSelectPayDetailForm::button1_firstClick(TObject* Sender) {
    TKVAppPopBillForm::button1_firstClick(Sender);
    OpenBillLines();
}

void TSelectPayDetailForm::button1_priorClick(TObject* Sender) {
    // The reread sits in a destructor, so the lines are opened again even when the base click
    // leaves by an exception, as Abort does. Whichever bill is then current, its own lines are
    // shown. button1_nextClick works the same way.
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

// Declared outside the unnamed namespace, so other units can print a bill with the same settings.
// PrintIndex is fixed to this window's name whoever calls, so every caller's templates come under
// one index.
void SetUpSellBillPrint(TSelectPrintTableForm* Chooser, const QString& Title, const TPrintFieldsArray& DetailFields,
                        const QString& Binding) {
    Chooser->MasterDetailTitle = Title;
    Chooser->DetailFields = DetailFields;
    Chooser->DataSetBinding1 = Binding;
    Chooser->TemplateTable.clear();
    Chooser->TemplateFolder = DataDirectory;
    Chooser->PrintIndex = QStringLiteral("SelectPayDetailForm");
    Chooser->TemplateKind = 2;
}

void RunSellBillLinesPrint(TSelectPrintTableForm* Chooser, TKVQuery* Lines, const QString& BillRecordID) {
    // The guard is set up before the query is opened, so the lines are closed again however the
    // function is left, including an exception while opening or printing. The caller gets its
    // query back closed, not in the state it was passed in.
    struct TCloseLines {
        TKVQuery* Lines;
        ~TCloseLines() { Lines->CloseQuery(); }
    } closeLines{Lines};
    Lines->CloseQuery();
    Lines->SQL().SetText(SellBillLinesSql(BillRecordID));
    Lines->OpenQuery();
    RunTemplateChooser(Chooser, Lines);
}

void TSelectPayDetailForm::Button_PrintClick(TObject* /*Sender*/) {
    auto* chooser = NewPrintChooser();
    // Has to come before the setup call, which assigns BillPrintFields to the chooser; header
    // fields copied in afterwards would not be part of that assignment.
    CopyHeaderPrintFields(BillPrintFields, PrintFields);
    SetUpSellBillPrint(chooser, QStringLiteral("设置送水单报表(主从表报表模版)"), BillPrintFields, PrintBinding);
    RunTemplateChooser(chooser, Query);
}

void TSelectPayDetailForm::DBGridApplyCellAttr(TObject*, TField*, TCanvas* Canvas, TGridDrawState) {
    // The colours depend on the header's status, type and owed money and not on the cell's own
    // field, so the lines of one bill are coloured alike. Without a current bill the grid's own
    // colours stay.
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
    EditLineCostPrice(Query, QStringLiteral("DETAIL_SELL_COST_PRICE"), QStringLiteral("没有送水纪录，不能显示成本价格"));
}

// ---- editors and states

TCustomEdit* TSelectPayDetailForm::Editor(const char* Name) const {
    return Find<TCustomEdit>(this, QString::fromLatin1(Name));
}

TCustomEdit* TSelectPayDetailForm::EditorOf(TSellLineValue Value) const {
    // Price and tickets per unit lead to editors bound to a field, the others to unbound ones.
    // TLineEditors::SetText rests on this split, so moving a value from one kind to the other has
    // to be done in both places.
    switch (Value) {
        case TSellLineValue::Quantity:
            return Editor("KVEdit_DETAIL_SELL_NUMBER");
        case TSellLineValue::Price:
            return Editor("KVDBComboEdit_DETAIL_SELL_PRICE");
        case TSellLineValue::Amount:
            return Editor("KVEdit_DETAIL_SELL_MONEY");
        case TSellLineValue::Kickback:
            return Editor("KVEdit_DETAIL_SELL_KICKBACK_MONEY");
        case TSellLineValue::ShouldMoney:
            return Editor("KVEdit_DETAIL_SELL_SHOULD_MONEY");
        case TSellLineValue::TicketsPerUnit:
            return Editor("KVDBEdit_ENDPRODUCT_PAPER_NUMBER");
        case TSellLineValue::Tickets:
            return Editor("KVEdit_NDETAIL_SELL_PAPER_NUMBER");
    }
    return nullptr;
}

QString TSelectPayDetailForm::TLineEditors::Text(TSellLineValue Value) const {
    // Gives the text now in the editor, not the stored field, because the unbound values reach
    // their fields only at the save. A missing editor reads as empty text.
    const TCustomEdit* edit = FForm.EditorOf(Value);
    return edit ? edit->Text() : QString();
}

void TSelectPayDetailForm::TLineEditors::SetText(TSellLineValue Value, const QString& Text) {
    // The unit price and the tickets per unit are the line's own fields, shown by bound editors.
    if (Value == TSellLineValue::Price || Value == TSellLineValue::TicketsPerUnit) {
        TField* field = FForm.Query->FindField(Value == TSellLineValue::Price ? QStringLiteral("DETAIL_SELL_PRICE")
                                                                               : QStringLiteral("ENDPRODUCT_PAPER_NUMBER"));
        // Written to the field, and only while the line is being edited. The comparison is between
        // texts, so an unchanged result causes no further write, while 5 and 5.00 count as
        // different and are written.
        if (field && RecordEditing(FForm.Query) && field->AsString() != Text) field->SetAsString(Text);
        return;
    }
    if (TCustomEdit* edit = FForm.EditorOf(Value)) edit->SetText(Text);
}

bool TSelectPayDetailForm::LineEditing() const { return RecordEditing(Query); }
bool TSelectPayDetailForm::HeaderEditing() const { return RecordEditing(MasterDataSet); }

void TSelectPayDetailForm::SetHeaderUpdateObject() {
    // Run at the start of new, add, edit, delete and copy. The status dialogs are given
    // StatusUpdateSQL along with this same dataset, so the header's own update object is put in
    // place before these actions write.
    if (MasterDataSet && HeaderUpdateSQL) MasterDataSet->SetUpdateObject(HeaderUpdateSQL);
}

QString TSelectPayDetailForm::StartQuantity() const {
    const TControl* spare = Find<TControl>(this, QStringLiteral("KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD1"));
    // A new line starts with quantity 1, unless the layout shows the spare number field; then the
    // quantity starts empty.
    return spare && spare->Visible() ? QString() : QStringLiteral("1");
}

void TSelectPayDetailForm::BindLineEditors() {
    // The handlers bound here also run when code sets an editor's text, not only on typing. That
    // is why each of them tests LineEditing before it calls the calculator.
    const auto change = [this](const char* name, void (TSelectPayDetailForm::*handler)(TObject*)) {
        Editor(name)->OnChange = Bind(handler);
    };
    change("KVEdit_DETAIL_SELL_NUMBER", &TSelectPayDetailForm::KVEdit_DETAIL_SELL_NUMBERChange);
    change("KVDBComboEdit_DETAIL_SELL_PRICE", &TSelectPayDetailForm::KVDBComboEdit_DETAIL_SELL_PRICEChange);
    change("KVEdit_DETAIL_SELL_MONEY", &TSelectPayDetailForm::KVEdit_DETAIL_SELL_MONEYChange);
    change("KVEdit_DETAIL_SELL_SHOULD_MONEY", &TSelectPayDetailForm::KVEdit_DETAIL_SELL_SHOULD_MONEYChange);
    change("KVEdit_DETAIL_SELL_KICKBACK_MONEY", &TSelectPayDetailForm::KVEdit_DETAIL_SELL_KICKBACK_MONEYChange);
    change("KVDBEdit_ENDPRODUCT_PAPER_NUMBER", &TSelectPayDetailForm::KVDBEdit_ENDPRODUCT_PAPER_NUMBERChange);
    change("KVEdit_NDETAIL_SELL_PAPER_NUMBER", &TSelectPayDetailForm::KVEdit_NDETAIL_SELL_PAPER_NUMBERChange);
    // The four amount editors lead while the focus is in them.
    for (const TSellLineValue value :
         {TSellLineValue::Price, TSellLineValue::Amount, TSellLineValue::ShouldMoney, TSellLineValue::Kickback}) {
        TCustomEdit* edit = EditorOf(value);
        // Each lambda captures its own value, so the calculator learns which amount the user is
        // working in and which one was left.
        edit->OnEnter = [this, value](TObject*) { LineCalculator.Enter(value); };
        edit->OnExit = [this, value](TObject*) { LineCalculator.Exit(value); };
    }
    auto* tickets = Find<TKVEdit>(this, QStringLiteral("KVEdit_NDETAIL_SELL_PAPER_NUMBER"));
    tickets->OnEnter = Bind(&TSelectPayDetailForm::KVEdit_NDETAIL_SELL_PAPER_NUMBEREnter);
    tickets->OnSelect = [this](bool& Value) { KVEdit_NDETAIL_SELL_PAPER_NUMBERSelect(Value); };

    const auto combo = [this](const char* name, std::function<bool(bool)> pick) {
        BindComboPick(Find<TKVDBComboEdit>(this, QString::fromLatin1(name)), pick);
    };
    combo("KVDBComboEdit_ENDPRODUCT_ID", [this](bool b) { return LookUpLineProductByID(b); });
    combo("KVDBComboEdit_ENDPRODUCT_NAME", [this](bool b) { return LookUpLineProductByName(b); });
    combo("KVDBComboEdit_SELL_TEXT_FIELD1", [this](bool b) { return PickLineTextField1(b); });
    combo("KVDBComboEdit_SELL_TEXT_FIELD2", [this](bool b) { return PickLineTextField2(b); });
    for (int n = 1; n <= 2; ++n) {
        auto* edit = Find<TKVDBComboEdit>(this, QStringLiteral("KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD%1").arg(n));
        edit->OnButtonClick = [this, n](TObject*) { PickLineDate(n); };
        edit->OnSelect = [this, n](bool& Value) { Value = SelectLineDate(n); };
    }
}

void TSelectPayDetailForm::BindHeaderEditors() {
    // One callback serves both ways in. Coming from Enter it returns the result of the selection;
    // coming from the button it opens the picker and answers false.
    BindHeaderDateEditors(this, [this](const QString& name, bool FromEnter) {
        if (FromEnter) return SelectHeaderDate(name);
        PickHeaderDate(name);
        return false;
    });
    for (int n = 1; n <= 6; ++n)
        BindComboPick(Find<TKVDBComboEdit>(this, QStringLiteral("KVDBComboEdit_BILL_TEXT_FIELD%1").arg(n)),
                      [this, n](bool FromButton) { return ChooseBillTextValue(n, FromButton); });
    Find<TKVDBComboEdit>(this, QStringLiteral("KVDBComboEdit_BILL_EMPLOYEE_NAME"))->OnButtonClick =
        [this](TObject*) { PickBillEmployee(); };
    BindComboPick(Find<TKVDBComboEdit>(this, QStringLiteral("KVDBComboEdit_CLIENT_NAME")),
                  [this](bool) { return LookUpBillClient(); });
    Find<TKVDBComboEdit>(this, QStringLiteral("KVDBComboEdit_CLIENT_REGION_NAME"))->OnButtonClick =
        Bind(&TSelectPayDetailForm::KVDBComboEdit_CLIENT_REGION_NAMEButtonClick);
}

void TSelectPayDetailForm::SwapLineEditors() {
    // Exactly one editor of each pair is visible. During editing it is the unbound one, whose text
    // the calculator can change without touching the record; during browsing it is the bound one,
    // which follows the current line by itself.
    const bool typing = LineEditing();
    for (const TLinePair& pair : LinePairs) {
        if (TControl* plain = Find<TControl>(this, QString::fromLatin1(pair.Plain))) plain->SetVisible(typing);
        if (TControl* bound = Find<TControl>(this, QString::fromLatin1(pair.Bound))) bound->SetVisible(!typing);
    }
}

void TSelectPayDetailForm::DSDetailStateChange(TObject* /*Sender*/) {
    Button_Copy->SetEnabled(Button_New->Enabled());
    // Deleting follows the state of the add button and needs the edit right as well, so this runs
    // on every state change and must read button_add after the base form has set it.
    button_delete->SetEnabled(Rights.Edit && button_add->Enabled());
    SwapLineEditors();
}

void TSelectPayDetailForm::DSMasterStateChange(TObject* /*Sender*/) { Button_Copy->SetEnabled(Button_New->Enabled()); }

void TSelectPayDetailForm::QueryBeforeInsert(TDataSet* /*DataSet*/) {
    // The line counter is told the bill before the new line exists, so the line is numbered within
    // that bill. Without an open header it gets an empty id.
    SetSellLineCounterBill(*Query, MasterDataSet && MasterDataSet->Active() ? Text(MasterDataSet, "BILL_RECORD_ID")
                                                                            : QString());
}

void TSelectPayDetailForm::QueryAfterInsert(TDataSet* /*DataSet*/) {
    // The line is already in insert state here, so setting the quantity passes the LineEditing
    // test in its change handler and the calculator starts from this value.
    Editor("KVEdit_DETAIL_SELL_NUMBER")->SetText(StartQuantity());
    // The new line's tickets follow its own (empty) tickets per unit, never the line before's.
    LineCalculator.TicketsPerUnitChanged();
}

void TSelectPayDetailForm::QueryBeforePost(TDataSet* /*DataSet*/) {}

void TSelectPayDetailForm::QueryCalcFields(TDataSet* DataSet) {
    // CopyLineEditorsToLine stores the values of a return with the sign turned, so the calculation
    // of the display fields needs the bill type. Without a current header it is passed as empty
    // text.
    const QString type = MasterDataSet && MasterDataSet->Active() && !MasterDataSet->IsEmpty()
                             ? Text(MasterDataSet, "BILL_TYPE")
                             : QString();
    CalcSellLineFields(*DataSet, type, PriceDecimals, PriceRule);
}

// ---- new bill, edit, save, cancel, delete

void TSelectPayDetailForm::Button_NewClick(TObject* Sender) {
    // Both datasets must be open, and both must have their pending changes posted, before anything
    // is touched. Abort raises a silent exception, so the current bill stays as it is.
    if (!MasterDataSet || !MasterDataSet->GetActive() || !Query->GetActive()) Abort();
    if (!KVChild->CheckDataSetPosted(MasterDataSet) || !KVChild->CheckDataSetPosted(Query)) Abort();
    const QString type = CheckBox1->Checked() ? SellBillTypeReturn : SellBillTypeDelivery;
    Query->CloseQuery();
    // The quoted 'BILL_RECORD_ID' is a plain text that the column is compared with, not the column
    // itself. No ordinary record id equals it, so the query opens with its columns but without the
    // previous bill's lines.
    Query->SQL().SetText(QStringLiteral(
        "SELECT * FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = 'BILL_RECORD_ID' ORDER BY DETAIL_RECORD_ID"));
    Query->OpenQuery();
    // Read while the previous bill is still current, because the base click moves to the new
    // record. The name is written into the new header further down, so a series of bills keeps its
    // employee.
    const QString employee = MasterDataSet->IsEmpty() ? QString() : Text(MasterDataSet, "BILL_EMPLOYEE_NAME");
    SetHeaderUpdateObject();
    TKVAppPopBillForm::Button_NewClick(Sender);
    // The base form did not start a bill. The lines were already emptied above, so they are read
    // again for the header that is still current.
    if (!NewBillPending) {
        OpenBillLines();
        return;
    }
    MasterDataSet->FieldByName(QStringLiteral("BILL_TYPE"))->SetAsString(type);
    ShowBillTypeCaption();
    if (AutoBillNumbering) {
        ReservedBillID = ReserveBillNumber(*QySellID);
        if (ReservedBillID.isEmpty()) {
            // Nothing of the new bill stays: its line, its header held in the list only.
            TKVAppPopBillForm::button_cancelClick(Sender);
            if (HeaderEditing()) MasterDataSet->CancelRecord();
            OpenBillLines();
            ShowWarning(QStringLiteral("单据编号建立错误"));
            return;
        }
        MasterDataSet->FieldByName(QStringLiteral("BILL_ID"))->SetAsString(ReservedBillID);
    }
    // Set in both numbering modes. It has an effect only together with AutoBillNumbering and a
    // non-empty ReservedBillID, which the cancel tests as well.
    ReservationPending = true;
    MasterDataSet->FieldByName(QStringLiteral("BILL_TYPE"))->SetAsString(type);
    MasterDataSet->FieldByName(QStringLiteral("BILL_EMPLOYEE_NAME"))->SetAsString(employee);
    ShowBillTypeCaption();
    for (const char* name : {"KVEdit_DETAIL_SELL_MONEY", "KVEdit_DETAIL_SELL_KICKBACK_MONEY", "KVEdit_DETAIL_SELL_SHOULD_MONEY"})
        Editor(name)->SetText(QString());
    // Comes after the amounts are emptied, because its change handler can work out amounts from
    // the quantity; clearing them later would wipe those results.
    Editor("KVEdit_DETAIL_SELL_NUMBER")->SetText(StartQuantity());
    TControl* billId = Find<TControl>(this, QStringLiteral("KVDBEdit_BILL_ID"));
    if (billId && billId->Visible() && billId->CanFocus()) billId->SetFocus();
}

void TSelectPayDetailForm::button_addClick(TObject* Sender) {
    SetHeaderUpdateObject();
    // This adds a line to a bill that already exists. With the reserved number empty, a cancel
    // takes the plain branch and does not delete the bill's number.
    ReservedBillID.clear();
    TKVAppPopBillForm::button_addClick(Sender);
    for (const char* name : {"KVEdit_DETAIL_SELL_MONEY", "KVEdit_DETAIL_SELL_KICKBACK_MONEY", "KVEdit_DETAIL_SELL_SHOULD_MONEY"})
        Editor(name)->SetText(QString());
    Editor("KVEdit_DETAIL_SELL_NUMBER")->SetText(StartQuantity());
}

void TSelectPayDetailForm::button_editClick(TObject* Sender) {
    ReservedBillID.clear();
    SetHeaderUpdateObject();
    // Filled while the lines are browsed, so nothing is recomputed.
    const bool line = Query->GetActive() && !Query->IsEmpty() && !LineEditing();
    // Plain editor and display field are matched by index. Without a current line to edit, the
    // plain editors are emptied, so no values of an earlier line remain in them.
    for (size_t i = 0; i < std::size(LinePairs); ++i)
        Editor(LinePairs[i].Plain)->SetText(line ? Query->FieldByName(QString::fromLatin1(LineShownFields[i]))->AsString()
                                                 : QString());
    TKVAppPopBillForm::button_editClick(Sender);
    // The bill existed before this edit, so cancelling the edit must not give its number back.
    ReservationPending = false;
    TControl* product = Find<TControl>(this, QStringLiteral("KVDBComboEdit_ENDPRODUCT_ID"));
    if (product && product->Visible() && product->CanFocus()) product->SetFocus();
}

void TSelectPayDetailForm::CopyLineEditorsToLine() {
    const bool delivery = Text(MasterDataSet, "BILL_TYPE") == SellBillTypeDelivery;
    for (const TLinePair& pair : LinePairs) {
        const QString typed = Editor(pair.Plain)->Text();
        TField* field = Query->FieldByName(QString::fromLatin1(pair.Stored));
        // A delivery is stored as typed and any other bill with the sign turned: 12.50 typed on a
        // return is stored as -12.5. The user thus types positive amounts on both kinds, and
        // totals taken over both offset each other.
        if (delivery)
            field->SetAsString(typed);
        else
            field->SetAsFloat(-1 * MoneyTextToFloat(typed));
    }
}

void TSelectPayDetailForm::WriteHeaderTotals() {
    const TSellBillTotals totals =
        SellGridTotals(LineGrid(), *Query, Text(MasterDataSet, "BILL_TYPE"), MoneyDecimals, MoneyRule);
    // The header may only be browsed when a single line is saved or deleted, so it is first put
    // into edit mode, with InternalChange raised before EditRecord. A header already being edited
    // keeps its typed changes, which are saved along with the totals.
    if (!HeaderEditing()) {
        MasterDataSet->InternalChange = true;
        MasterDataSet->EditRecord();
    }
    WriteSellBillTotals(*MasterDataSet, totals);
    MasterDataSet->SaveRecord();
    // A failed save, or a header still in edit mode, ends in Abort. The exception keeps the
    // caller's next steps, such as moving the number reservation, from running on totals that were
    // not stored.
    if (!MasterDataSet->Succeeded || HeaderEditing()) Abort();
}

void TSelectPayDetailForm::SaveBillSteps() {
    WriteHeaderTotals();
    const QString billId = Text(MasterDataSet, "BILL_ID");
    // The totals are stored first and the number is read from the header after that, so it is the
    // number the bill was saved under. The reservation is moved only when ReservationMoves finds
    // that it has to follow this number.
    if (!ReservationMoves(AutoBillNumbering, ReservationPending, ReservedBillID, billId)) return;
    try {
        MoveBillNumberReservation(ReservedBillID, billId);
    } catch (const std::exception&) {
        // The cause is replaced by one general message, and Abort then carries the failure to the
        // caller without a second one.
        ShowWarning(MsgSaveFailed);
        Abort();
    }
}

void TSelectPayDetailForm::button_saveClick(TObject* Sender) {
    // Without a line in edit there is nothing to copy or save. The button does nothing then, even
    // if the header alone is being edited.
    if (!LineEditing()) return;
    if (!MasterDataSet || Text(MasterDataSet, "BILL_ID").trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("必须有单据编号"));
        return;
    }
    // The line must hold the typed values before the base click saves it. From here on the record
    // carries them even if the save fails.
    CopyLineEditorsToLine();
    {
        // Every message of the save is shown once its unit of work has ended.
        THeldMessages held;
        TKVAppPopBillForm::button_saveClick(Sender);
    }
    // A dataset still in edit mode is the sign of a failed save. If the line was posted but the
    // header was not, the line is opened again, because the next attempt would otherwise stop at
    // the LineEditing test at the top.
    if (LineEditing() || HeaderEditing()) {
        // Not saved: the bill stays open for correcting and saving again.
        if (HeaderEditing() && !LineEditing()) Guarded(this, [this] { Query->EditRecord(); });
        return;
    }
    // The number now belongs to a stored bill, so a later cancel leaves its reservation alone.
    ReservationPending = false;
}

void TSelectPayDetailForm::button_cancelClick(TObject* Sender) {
    if (AutoBillNumbering && ReservationPending && !ReservedBillID.isEmpty()) {
        try {
            // A number can be given back only while no higher one is reserved, as otherwise a gap
            // would remain in the sequence. With 7 held here and 8 already reserved, the cancel is
            // refused and the bill stays open for editing.
            if (NextBillNumbersReserved(ReservedBillID)) {
                ShowWarning(QStringLiteral("有别该单据编号大的单据，不能取消该单据"));
                return;
            }
            DeleteBillNumberReservation(ReservedBillID);
            TKVAppPopBillForm::button_cancelClick(Sender);
        } catch (const EAbort&) {
            // Abort is a silent stop, so it passes through; caught by the general handler below,
            // it would be reported as a processing error.
            throw;
        } catch (const std::exception&) {
            ShowError(QStringLiteral("数据处理发生错误"));
        }
    } else {
        TKVAppPopBillForm::button_cancelClick(Sender);
    }
    ReservationPending = false;
    // The base cancel can leave the lines closed. They are then opened for the header that is
    // current now.
    if (!Query->GetActive()) OpenBillLines();
}

void TSelectPayDetailForm::DeleteBillSteps(bool WholeBill) {
    // Deleting one line leaves the bill in place, so only its totals are written anew. Deleting
    // the whole bill instead gives back its number, which exists as a reservation only with
    // automatic numbering.
    if (!WholeBill) {
        WriteHeaderTotals();
        return;
    }
    if (!AutoBillNumbering) return;
    try {
        // Uses the number noted in button_deleteClick before the delete began, since the header's
        // current record may by now be a different bill.
        DeleteBillNumberReservation(FDeletedBillID);
    } catch (const std::exception&) {
        ShowWarning(QStringLiteral("数据删除过程发生错误"));
        Abort();
    }
}

void TSelectPayDetailForm::RereadHeader(const QString& RecordID) {
    if (HeaderEditing()) MasterDataSet->CancelRecord();
    // If the cursor is still on the bill, cancelling the edit was enough. Otherwise the record has
    // left the dataset, so the headers are read again from the database and the bill is looked up
    // by its record id.
    if (Text(MasterDataSet, "BILL_RECORD_ID") == RecordID) return;
    MasterDataSet->CloseQuery();
    MasterDataSet->OpenQuery();
    MasterDataSet->Locate(QStringLiteral("BILL_RECORD_ID"), Variant(RecordID));
}

void TSelectPayDetailForm::button_deleteClick(TObject* Sender) {
    SetHeaderUpdateObject();
    if (!MasterDataSet || !MasterDataSet->GetActive() || MasterDataSet->IsEmpty()) return;
    if (Text(MasterDataSet, "BILL_ID").trimmed().isEmpty()) return;
    if (!Rights.Manage) {
        ShowWarning(QStringLiteral("您没有管理权限，不能删除单据"));
        return;
    }
    // Number and record id are noted while the bill is still current: the first for
    // DeleteBillSteps, the second to find the bill again if the delete fails.
    FDeletedBillID = Text(MasterDataSet, "BILL_ID");
    const QString recordId = Text(MasterDataSet, "BILL_RECORD_ID");
    SetHeaderUpdateObject();
    try {
        // Declared inside the try block, so it is destroyed before the handler below runs. The
        // held messages thus end before the bill is read again.
        THeldMessages held;
        TKVAppPopBillForm::button_deleteClick(Sender);
    } catch (...) {
        // A delete rolled back: the bill and its lines are shown as they are stored.
        RereadHeader(recordId);
        OpenBillLines();
        throw;
    }
    ReservationPending = false;
    OpenBillLines();
}

// ---- line entry

void TSelectPayDetailForm::KVEdit_DETAIL_SELL_NUMBERChange(TObject*) {
    // Editor texts also change while the lines are only browsed, for example when button_editClick
    // fills them. The LineEditing test keeps such changes from starting a calculation; the
    // handlers below follow the same rule.
    if (LineEditing()) LineCalculator.QuantityChanged();
}
void TSelectPayDetailForm::KVDBComboEdit_DETAIL_SELL_PRICEChange(TObject*) {
    if (LineEditing()) LineCalculator.PriceChanged();
}
void TSelectPayDetailForm::KVEdit_DETAIL_SELL_MONEYChange(TObject*) {
    if (LineEditing()) LineCalculator.AmountChanged();
}
void TSelectPayDetailForm::KVEdit_DETAIL_SELL_SHOULD_MONEYChange(TObject*) {
    if (LineEditing()) LineCalculator.ShouldMoneyChanged();
}
void TSelectPayDetailForm::KVEdit_DETAIL_SELL_KICKBACK_MONEYChange(TObject*) {
    if (LineEditing()) LineCalculator.KickbackChanged();
}
void TSelectPayDetailForm::KVDBEdit_ENDPRODUCT_PAPER_NUMBERChange(TObject*) {
    if (LineEditing()) LineCalculator.TicketsPerUnitChanged();
}
void TSelectPayDetailForm::KVEdit_NDETAIL_SELL_PAPER_NUMBERChange(TObject*) {
    if (LineEditing()) LineCalculator.TicketsChanged();
}
void TSelectPayDetailForm::KVEdit_NDETAIL_SELL_PAPER_NUMBEREnter(TObject*) { LineCalculator.Enter(TSellLineValue::Tickets); }
void TSelectPayDetailForm::KVEdit_NDETAIL_SELL_PAPER_NUMBERSelect(bool& /*Value*/) { LineCalculator.TicketSelect(); }

bool TSelectPayDetailForm::LookUpLineProductByID(bool FromButton) { return LookUpLineProduct(false, FromButton); }
bool TSelectPayDetailForm::LookUpLineProductByName(bool FromButton) { return LookUpLineProduct(true, FromButton); }

bool TSelectPayDetailForm::LookUpLineProduct(bool ByName, bool FromButton) {
    if (!LineEditing()) return false;
    const char* editor = ByName ? "KVDBComboEdit_ENDPRODUCT_NAME" : "KVDBComboEdit_ENDPRODUCT_ID";
    const QString typed = Editor(editor)->Text().trimmed();
    // Enter opens the picker only when the editor is empty; with text in it the key is left to the
    // normal handling. The button opens the picker in both cases and passes the typed text on as
    // the search condition.
    if (!FromButton && !typed.isEmpty()) return false;
    if (!ProductPicker) {
        ShowWarning(PickServiceMissingText(IProductPicker::ServiceCaption()));
        return false;
    }
    const TSellProductLookup lookup = SellProductLookup(ByName, typed, FilterBillProducts);
    ProductPicker->SetFindCondition(lookup.Find.Condition, lookup.Find.Params);
    ProductPicker->SetFindLabel(lookup.Label);
    ProductPicker->SetFindLabelWidth(Panel4->Width() - 1);
    TPickedProduct product;
    // LineEditing is asked again because the picker is a window of its own and the line may have
    // left edit mode while it was open.
    if (ProductPicker->Execute(product) && LineEditing()) {
        // Marks the price as the leading value while the product's fields are written, so the
        // calculator works from the new price. The destructor takes the mark back even if a field
        // assignment throws; left set, it would go on steering later calculations.
        struct TLeading {
            TSellLineCalculator& Calc;
            ~TLeading() { Calc.PriceEditorActive = false; }
        } leading{LineCalculator};
        LineCalculator.PriceEditorActive = true;
        PutPickedProduct(Query, product, QStringLiteral("DETAIL_SELL_COST_PRICE"));
        Query->FieldByName(QStringLiteral("DETAIL_SELL_PRICE"))->SetAsString(product.EndproductSellPrice);
    }
    // Reached after a cancelled pick too: the focus moves on to the quantity and the answer is
    // true, because the picker was shown.
    FocusQuantityAboveNote(Editor("KVEdit_DETAIL_SELL_NUMBER"),
                           Find<TControl>(this, QStringLiteral("KVDBEdit_SELL_ENDPRODUCT_NOTE")));
    return true;
}

bool TSelectPayDetailForm::PickLineTextField1(bool FromButton) { return PickLineTextValue(1, FromButton); }
bool TSelectPayDetailForm::PickLineTextField2(bool FromButton) { return PickLineTextValue(2, FromButton); }

bool TSelectPayDetailForm::PickLineTextValue(int N, bool FromButton) {
    if (!LineEditing()) return false;
    const TSellValueList list = LineTextValueList(N);
    return ChooseListValueInto(Query, list.Field, list.Caption, list.Table,
                               Editor(N == 1 ? "KVDBComboEdit_SELL_TEXT_FIELD1" : "KVDBComboEdit_SELL_TEXT_FIELD2"),
                               FromButton, Application);
}

void TSelectPayDetailForm::PickLineDate(int N) {
    if (!LineEditing()) return;
    // The field and its editor are named differently: SELL_DATE_FIELD1 goes with the editor ending
    // in SELL_ENDPRODUCT_DATE_FIELD1. The last argument tells the button, false, from the
    // selection in SelectLineDate, true.
    PickDateIntoField(Query, QStringLiteral("SELL_DATE_FIELD%1").arg(N),
                 Editor(N == 1 ? "KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD1" : "KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD2"),
                 false);
}

bool TSelectPayDetailForm::SelectLineDate(int N) {
    if (!LineEditing()) return false;
    return PickDateIntoField(
        Query, QStringLiteral("SELL_DATE_FIELD%1").arg(N),
        Editor(N == 1 ? "KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD1" : "KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD2"), true);
}

// ---- header pickers

void TSelectPayDetailForm::PickHeaderDate(const QString& FieldName) {
    PickHeaderDateField(this, MasterDataSet, FieldName, false);
}

bool TSelectPayDetailForm::SelectHeaderDate(const QString& FieldName) {
    return PickHeaderDateField(this, MasterDataSet, FieldName, true);
}

bool TSelectPayDetailForm::ChooseBillTextValue(int N, bool FromButton) {
    if (!HeaderEditing()) return false;
    const TSellValueList list = BillTextValueList(N);
    // The editor's name is built from the list's field, so BILL_TEXT_FIELD3 leads to
    // KVDBComboEdit_BILL_TEXT_FIELD3. A field without such a combo editor gives a null editor
    // here.
    return ChooseListValueInto(MasterDataSet, list.Field, list.Caption, list.Table,
                               Find<TCustomEdit>(this, QStringLiteral("KVDBComboEdit_") + list.Field), FromButton,
                               Application);
}

// The leading :: picks the free function of the same name; without it the method's own name would
// hide that function.
void TSelectPayDetailForm::PickBillEmployee() { ::PickBillEmployee(EmployeePicker, MasterDataSet); }

bool TSelectPayDetailForm::LookUpBillClient() {
    if (!HeaderEditing()) return false;
    if (ClientLayoutQuery && !ClientLayoutQuery->GetActive()) ClientLayoutQuery->OpenQuery();
    // A new picker is made for each lookup and destroyed on return. If none can be created, the
    // lookup ends and the header stays unchanged.
    std::unique_ptr<IClientPicker> picker = CreatePickService<IClientPicker>(Application);
    if (!picker) return false;
    picker->SetLayoutQuery(ClientLayoutQuery);
    picker->SetRegionPicker(RegionPicker);
    picker->SetEmployeePicker(EmployeePicker);
    const TSellFindCondition find =
        SellClientFindCondition(Find<TCustomEdit>(this, QStringLiteral("KVDBComboEdit_CLIENT_NAME"))->Text());
    picker->SetFindCondition(find.Condition, find.Params);
    TPickedClient client;
    // The header must still be in edit mode after the picker closes, since the assignments below
    // write to it.
    if (picker->Execute(client) && HeaderEditing()) {
        const auto put = [this](const char* name, const QString& value) {
            MasterDataSet->FieldByName(QString::fromLatin1(name))->SetAsString(value);
        };
        put("CLIENT_NAME", client.ClientName);
        put("CLIENT_RELATION_NAME", client.ClientRelationName);
        put("CLIENT_PHONE", client.ClientPhone);
        put("CLIENT_ADD", client.ClientAdd);
        put("CLIENT_REGION_ID", client.ClientRegionID);
        // The region name may be missing from the header query or be a lookup or calculated field
        // there. It is written only when it is a stored field; the region id above is set in
        // either case.
        if (TField* region = MasterDataSet->FindField(QStringLiteral("CLIENT_REGION_NAME"));
            region && region->FieldKind() == fkData)
            region->SetAsString(client.ClientRegionName);
    }
    // False whether or not a client was picked, unlike LookUpLineProduct, which answers true once
    // its picker was shown.
    return false;
}

void TSelectPayDetailForm::KVDBComboEdit_CLIENT_REGION_NAMEButtonClick(TObject* /*Sender*/) {
    if (!HeaderEditing() || !RegionPicker) return;
    ForceWindowFocus(RegionPicker);
    if (RegionPicker->ShowModal() != mrOk || !HeaderEditing()) return;
    // Choosing the region the bill already has changes nothing, so the header is not marked as
    // modified for it.
    if (RegionPicker->SelectedNodeID == Text(MasterDataSet, "CLIENT_REGION_ID")) return;
    MasterDataSet->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(RegionPicker->SelectedNodeID);
    if (TField* region = MasterDataSet->FindField(QStringLiteral("CLIENT_REGION_NAME"));
        region && region->FieldKind() == fkData)
        region->SetAsString(RegionPicker->SelectedNodeName);
}

void TSelectPayDetailForm::Button_CopyClick(TObject* /*Sender*/) {
    if (!MasterDataSet || !MasterDataSet->Active() || MasterDataSet->IsEmpty()) {
        ShowWarning(QStringLiteral("没有当前单据，不能进行复制"));
        return;
    }
    TSellBillCopy copy;
    // With manual numbering the user must give the copy's number first, and leaving that question
    // ends the copy before anything is written. With automatic numbering BillID stays empty and
    // the reservation query goes along instead.
    if (!AutoBillNumbering) {
        if (!AskCopyBillID(Text(MasterDataSet, "BILL_TYPE"), btmDelivery, copy.BillID)) return;
    }
    SetHeaderUpdateObject();
    copy.Header = MasterDataSet;
    copy.Lines = Query;
    copy.QySellID = QySellID;
    copy.AutoBillNumbering = AutoBillNumbering;
    copy.Progress = KVThread;
    // The copy gets a callback for reopening the lines, so the reading of the current header's
    // lines stays in OpenBillLines alone.
    copy.OpenLines = [this] { OpenBillLines(); };
    if (!CopySellBill(copy)) {
        ShowError(QStringLiteral("数据复制过程发生错误"));
        return;
    }
    ShowWarning(QStringLiteral("单据数据复制完成"));
}

void TSelectPayDetailForm::button_OkClick(TObject* /*Sender*/) {
    // Only a browsed bill changes status, and only with the verify right.
    if (!Rights.Verify || HeaderEditing() || LineEditing()) return;
    // The employee picker goes in by address, so the dialogs work on this form's own pointer and
    // not on a copy of it. The dataset is likewise the opener's, so a status change shows in this
    // window as well.
    const TStatusWindowInputs inputs{{MasterDataSet, PriceDecimals, PriceRule}, StatusUpdateSQL, HeaderUpdateSQL,
                                     Rights.Manage, Rights.Print, MoneyDecimals, MoneyRule, PrintFields, PrintBinding,
                                     &EmployeePicker};
    // The first callback prints the bill exactly as the print button does; the second renews the
    // title, whose brackets show the status.
    RunStatusChangeDialogs(inputs, [this] { Button_PrintClick(this); }, [this] { ShowBillTypeCaption(); });
}
