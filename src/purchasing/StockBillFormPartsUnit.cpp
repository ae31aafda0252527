/*
 * Builds the common parts of a purchase bill window and runs the steps on them, as free functions
 * that keep no state of their own: form, queries and slot arrays belong to the caller. The frame
 * comes first, because labels and editors need its panels as parents. They are created by name
 * under an owner, and the two panel functions later find them again by those names to place, bind
 * and show them. Slot arrays are indexed by slot number from 1 to 21. Captions and cell colours
 * follow from the bill type and status passed in at each call.
 */
#include "StockBillFormPartsUnit.h"

#include <QPalette>
#include <memory>

#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "KV3DLABELUnit.h"
#include "KVAppPopBillFormUnit.h"
#include "KVLEditUnit.h"
#include "KVPanelUnit.h"
#include "PickServiceUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "StockHeaderLayoutUnit.h"
#include "StockLineColumnsUnit.h"
#include "StockLineLayoutUnit.h"

namespace {
// Used for both the title strip and the grid's fixed cells, so the two stay in one colour.
constexpr TColor TitleColor = RGBColor(70, 194, 255);
}  // namespace

// Panel5 gets no height and the slot labels are not made here; ApplyStockHeaderPanel sets that
// height once the header layout is known. The returned pointers belong to the form, so the caller
// must not delete them.
TStockBillFrame BuildStockBillFrame(TKVAppPopBillForm& Form, int BannerWidth, TApplyCellAttrEvent CellAttr) {
    // The smallest and largest sizes are equal, which stops the user from resizing the window; the
    // absolute label and editor positions rely on that.
    Form.SetConstraints({818, 560, 818, 560});
    Form.SetBounds(Form.Left(), Form.Top(), 818, 560);

    TStockBillFrame frame{};
    Form.Panel4->SetHeight(33);
    Form.Panel4->SetColor(TitleColor);
    frame.Label240 = Add<TKV3DLabel>(&Form, "Label240", Form.Panel4);
    QFont banner(QStringLiteral("楷体_GB2312"));
    banner.setPixelSize(16);
    frame.Label240->SetFont(banner);
    frame.Label240->SetBounds(0, 8, BannerWidth, 18);
    frame.Panel5 = Add<TPanel>(&Form, "Panel5", Form.Panel1);
    frame.Panel5->SetAlign(alTop);
    frame.KVPanel1 = Add<TKVPanel>(&Form, "KVPanel1", frame.Panel5);
    frame.KVPanel1->SetAlign(alClient);
    Form.Panel3->SetAlign(alBottom);
    Form.Panel3->SetColor(RGBColor(132, 215, 255));
    // A form with another grid class still gets its panels and captions, but CellAttr is then
    // never attached.
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(Form.DBGrid)) {
        grid->SetFixedColor(TitleColor);
        grid->SetFooterRowCount(1);
        grid->SetSumListActive(true);
        grid->OnApplyCellAttr = std::move(CellAttr);
        RestoreLayoutOnRightClick(grid);
    }
    Form.button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    Form.button1_first->SetCaption(QStringLiteral("首单"));
    Form.button1_prior->SetCaption(QStringLiteral("前单"));
    Form.button1_next->SetCaption(QStringLiteral("下单"));
    Form.button1_last->SetCaption(QStringLiteral("末单"));
    return frame;
}

// Matching is by case-sensitive parts of the name and the first hit wins.
// KVDBEdit_STOCK_DATE_FIELD1 gives etDate, KVDBEdit_STOCK_NUMBER_FIELD1 gives etFloat and
// KVDBEdit_STOCK_NOTE falls through to etString.
TEditTypes StockEditorType(const QString& Name, TEditTypes RecordIdType) {
    if (Name.contains(QLatin1String("DATE"))) return etDate;
    // The line number's name holds none of the numeric words, so without this test it would end up
    // as etString whatever the caller asked for.
    if (Name == QLatin1String("KVDBEdit_DETAIL_RECORD_ID")) return RecordIdType;
    if (Name.contains(QLatin1String("NUMBER")) || Name.contains(QLatin1String("MONEY")) ||
        Name.contains(QLatin1String("PRICE")) || Name.contains(QLatin1String("RATE")))
        return etFloat;
    return etString;
}

// Name becomes the component name, and ApplyStockLinePanel looks editors up by it, so it must
// match the name the line layout uses.
TControl* AddStockLineEditor(TComponent* Owner, QWidget* Parent, const QString& Name, TEditTypes RecordIdType) {
    if (Name.startsWith(QLatin1String("KVEdit_"))) {
        auto* edit = Add<TKVEdit>(Owner, Name, Parent);
        edit->SetEditType(etFloat);
        return edit;
    }
    // These two names are repeated in ApplyStockLinePanel, which binds them; a further "%" editor
    // has to be added in both places.
    if (Name == QLatin1String("KVDBEdit_DETAIL_STOCK_TAX_RATE") || Name == QLatin1String("KVDBEdit_DETAIL_STOCK_KICKBACK_RATE")) {
        auto* edit = Add<TKVLDBComboEdit>(Owner, Name, Parent);
        edit->SetButtonCaption(QStringLiteral("%"));
        edit->SetVisible(false);
        return edit;
    }
    auto* edit = Add<TKVDBEdit>(Owner, Name, Parent);
    edit->SetEditType(StockEditorType(Name, RecordIdType));
    if (Name == QLatin1String("KVDBEdit_DETAIL_REAL_STOCK_PRICE")) edit->SetVisible(false);
    return edit;
}

// LabelBase keeps two label sets apart under one owner: base 0 names Label1 to Label21, base 100
// names Label101 to Label121. Start.Labels must hold an entry for each of those keys. Labels[0] is
// left as it was.
void AddStockSlotLabels(TComponent* Owner, QWidget* Parent, const TFieldPlacement& Start, int LabelBase,
                        std::array<TLabel*, 22>& Labels) {
    for (int n = 1; n <= 21; ++n) {
        const int key = LabelBase + n;
        TLabel* label = Add<TLabel>(Owner, QStringLiteral("Label%1").arg(key), Parent);
        label->SetAutoSize(true);
        label->SetAlignment(taRightJustify);
        // As designed, ending two pixels left of the slot's editor; a caption set later keeps that edge.
        const int width = n == 1 ? 48 : 36;
        // Slot 1 starts 50 pixels left of its editor and is 48 wide, the others start 38 left and
        // are 36 wide, so each ends at HeaderSlotLeft(n) - 2. Only the Top comes from the layout.
        label->SetBounds(HeaderSlotLeft(n) - 2 - width, Start.Labels.at(key).Top, width, 12);
        label->SetCaption(Start.Labels.at(key).Caption);
        Labels[static_cast<size_t>(n)] = label;
    }
}

// Slots the layout does not mention keep their earlier entry in SlotEditors, and slot numbers must
// stay within 0 to 21, the bounds of the array.
void ApplyStockHeaderPanel(TComponent* Owner, const TStockHeaderLayout& L, TDataSource* Header,
                           std::array<QString, 22>& SlotEditors, TPanel* Panel5) {
    ApplyPlacementToControls(L.P, Owner, Header);
    for (const auto& [slot, editor] : L.P.SlotEditors) SlotEditors[static_cast<size_t>(slot)] = editor;
    Panel5->SetHeight(L.Panel5Height);
}

void ApplyStockLinePanel(TComponent* Owner, const TStockLineLayout& L, TDataSource* Lines,
                         std::array<QString, 22>& SlotEditors, TPanel* Panel3) {
    ApplyPlacementToControls(L.P, Owner, Lines);
    // The "%" editors are bound here: the binder knows the plain and the button edits.
    for (const char* name : {"KVDBEdit_DETAIL_STOCK_TAX_RATE", "KVDBEdit_DETAIL_STOCK_KICKBACK_RATE"}) {
        const TEditorPlace& place = L.P.Editors.at(QLatin1String(name));
        auto* edit = dynamic_cast<TKVLDBComboEdit*>(Owner->FindComponent(QLatin1String(name)));
        // An editor the layout leaves unbound keeps the data source and field it had before.
        if (edit && place.Bound) {
            edit->SetDataSource(Lines);
            edit->SetDataField(place.DataField);
        }
    }
    // Needed because AddStockLineEditor creates the two rate editors and the actual price editor
    // hidden; they appear only when the layout lists them here.
    for (const QString& name : L.Shown) dynamic_cast<TControl*>(Owner->FindComponent(name))->SetVisible(true);
    for (const auto& [slot, editor] : L.P.SlotEditors) SlotEditors[static_cast<size_t>(slot)] = editor;
    Panel3->SetHeight(L.Panel3Height);
}

// The form and table names are part of what identifies a stored layout, so windows calling this
// share one layout per user. CurrentUserID is read at the call, so the user must be known by then.
// A null grid is ignored.
void UseStockLineGridLayout(TKVNDBGrid* Grid) {
    if (!Grid) return;
    Grid->SetFillEmptyRows(true);
    Grid->SetLayoutWithOrder(true);
    Grid->LayoutFormName = QStringLiteral("SelectStockEndproductDetailForm");
    Grid->LayoutTableName = QStringLiteral("SYS_STOCK_ENDPRODUCT_DETAIL_TABLE");
    Grid->LayoutDatabaseName = MainDatabaseName;
    Grid->LayoutUserID = CurrentUserID;
}

TStockViewCaptions StockViewCaptions(const QString& BillType) {
    if (!BillType.isEmpty() && BillType != StockBillTypeIn)
        return {QStringLiteral("采购退货单"), QStringLiteral("产品采购退货单"), QStringLiteral("产品采购退货明细")};
    return {QStringLiteral("采购入库单"), QStringLiteral("产品采购单"), QStringLiteral("产品采购明细")};
}

// The bill and line captions are stored on the form as well as the banner text, so call this again
// whenever the bill type changes.
void ShowStockBillCaptions(TKVAppPopBillForm& Form, TKV3DLabel* Banner, const QString& BillType, int BannerWidth) {
    const TStockViewCaptions captions = StockViewCaptions(BillType);
    Banner->SetCaption(captions.Title);
    Form.BillCaption = captions.Bill;
    Form.LineCaption = captions.Line;
    // With auto-size on, the label would shrink to its text and centring would have no effect, so
    // it goes off before the width is set.
    Banner->SetAutoSize(false);
    Banner->SetWidth(BannerWidth);
    Banner->SetAlignment(taCenter);
}

// Runs for each painted cell. FooterFontColor is the caller's variable and carries the colour on
// to the footer; without a grid the cell is still coloured and the footer is skipped.
void PaintStockLineCell(TKVNDBGrid* Grid, const QString& Status, const QString& BillType, TCanvas* Canvas,
                        TColor& FooterFontColor) {
    StockLineCellColours(Status, BillType, Canvas->Brush->Color, Canvas->Font->Color, FooterFontColor);
    if (!Grid) return;
    QPalette palette = Grid->FooterBar()->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(FooterFontColor));
    palette.setColor(QPalette::Text, ColorToQColor(FooterFontColor));
    Grid->FooterBar()->setPalette(palette);
}

void RunStockBillPrint(TSelectPrintTableForm* Chooser, const QString& Title, TPrintFieldsArray& LinePrintFields,
                       const TPrintFieldsArray& HeaderPrintFields, const QString& Binding, TKVQuery* Lines) {
    Chooser->MasterDetailTitle = Title;
    // Must come before DetailFields is assigned, so that the chooser receives the line fields with
    // the header fields already in them. The caller's LinePrintFields is changed by this.
    CopyStockHeaderPrintFields(LinePrintFields, HeaderPrintFields);
    Chooser->DetailFields = LinePrintFields;
    Chooser->DataSetBinding1 = Binding;
    Chooser->TemplateTable.clear();
    Chooser->TemplateFolder = DataDirectory;
    Chooser->PrintIndex = QStringLiteral("SelectStockEndproduct");
    Chooser->TemplateKind = 2;
    RunTemplateChooser(Chooser, Lines);
}

// Only the browse right is looked at; the other rights fetched with it have no influence.
bool StockCardAllowed(TKVAppPopBillForm& Form) {
    TProgramRights rights;
    Form.KVChild->GetProgramRights(QStringLiteral("产品库存管理"), QStringLiteral("产品库存资料管理"), CurrentUserID,
                                   rights);
    return rights.Browse;
}

void ShowStockCard(TKVQuery* Lines, TKVQuery* ProductLayout, const std::vector<TLayoutRow>& Rows, TControl* Button) {
    if (!ProductLayout->GetActive()) ProductLayout->OpenQuery();
    if (ProductLayout->IsEmpty()) {
        if (!FillEmptyLayoutTable(EndproductFieldLayout(), Rows)) return;
        // The open query still holds the empty result it read before the rows were added, so it is
        // closed and opened again to see them.
        ProductLayout->CloseQuery();
        ProductLayout->OpenQuery();
    }
    // Declared before the card, so it is destroyed after it: the button comes back only once the
    // card is gone, also on an early return or an exception.
    const TButtonHeld held(Button);
    std::unique_ptr<IProductCard> card = CreatePickService<IProductCard>(Application);
    if (!card) return;
    card->SetLayoutQuery(ProductLayout);
    card->SetSourceDataSet(Lines);
    card->Execute();
}

// Used only to seed an empty layout table, so editing these rows changes nothing where a layout is
// already stored. The list is built once and shared by reference.
const std::vector<TLayoutRow>& StockCardViewRows() {
    static const std::vector<TLayoutRow> rows = {
        {"ENDPRODUCT_ID", "产品编号", "String", 50, 20, "T", {}, 1},
        {"ENDPRODUCT_NAME", "产品名称", "String", 50, 20, "T", {}, 2},
        {"ENDPRODUCT_SELL_PRICE", "销售价格", "Float", 0, 10, "T", {}, 3},
        {"ENDPRODUCT_NUMBER", "库存数量", "Float", 0, 10, "T", {}, 4},
        {"ENDPRODUCT_UNIT", "单位", "String", 10, 4, "DT", {}, 5},
        {"ENDPRODUCT_TEXT_NOTE", "备注", "String", 160, 80, "T", {}, 25},
    };
    return rows;
}

// Differs from StockCardViewRows by the extra ENDPRODUCT_PAPER_NUMBER row and by placing the unit
// ahead of the price.
const std::vector<TLayoutRow>& StockCardEntryRows() {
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

// Reload runs once on either path. The final call stands outside the try, so its own failure does
// not trigger a second one. After a failed move the first error is passed on, unless Reload throws
// too, in which case that newer error replaces it.
void StepThenReload(const std::function<void()>& Move, const std::function<void()>& Reload) {
    try {
        Move();
    } catch (...) {
        Reload();
        throw;
    }
    Reload();
}
