/*
 * Builds the modal product list with its type tree, editor panel and grid, and hands the chosen
 * row to callers through a small picker service. FormCreate and FormShow prepare the layout, the
 * field arrays and the root node while Loading holds back reloads. LoadProductList then builds the
 * statement from the find condition, the selected type and the sort clause, and is the step shared
 * by showing, finding and changing the tree node. Edits pass the checks in the button handlers
 * first, then the query's own events. The query is shared state: the editors, the grid and the
 * picked result all stand on its current row.
 */
#include "SelectEndproductEditFormUnit.h"

#include <algorithm>

#include "ChoiceFunUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldPlacementUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "ProductDeleteUnit.h"
#include "ProductFieldEditorsUnit.h"
#include "ProductWindowStepsUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

const QString NoteField = QStringLiteral("ENDPRODUCT_TEXT_NOTE");

// Starts from the shared editor placement and narrows it to four columns. The numbers depend on
// each other: each Left is the one before plus ColumnPitch (59 + 185 = 244), and an editor
// spanning all four columns is 130 + 3 * 185 = 685 wide. Change one and the others must follow.
TPlacementParams MakePanelPlacement() {
    TPlacementParams p = EndproductEditorPlacement();
    const int lefts[4] = {59, 244, 429, 614};
    std::copy(std::begin(lefts), std::end(lefts), p.Lefts);
    std::copy(std::begin(lefts), std::end(lefts), p.AltLefts);
    p.FirstTop = 4;
    p.RowPitch = 20;
    p.LabelOffset = 4;
    p.EditorWidth = 130;
    p.ColumnPitch = 185;
    p.FixedColumns = {
        {QStringLiteral("ENDPRODUCT_ID"), QStringLiteral("KVDBEdit_ENDPRODUCT_ID"), 1, 0, 59, 4, 0, 0},
        {NoteField, QStringLiteral("KVDBEdit_") + NoteField, 25, 25, 59, 124, 685},
    };
    // The note takes the seventh row: 4 + 6 * 20 = 124, below the 24 slots of the six rows above.
    // Its top, left and slot must agree with the fixed column entry just before.
    p.Note = {NoteField, 25, 124, 128, 59, 25};
    // The field list copied from the shared placement carries its own width for the note, so it is
    // set to the full row here as well.
    for (TStepField& f : p.Fields)
        if (f.FieldName == NoteField) f.Width = 685;
    return p;
}

bool InEdit(const TDataSet* DataSet) { return DataSet->State() == dsEdit || DataSet->State() == dsInsert; }

}  // namespace

// Built on the first call and kept for the life of the program, so the reference handed to the
// editors stays valid.
const TPlacementParams& SelectEndproductPanelPlacement() {
    static const TPlacementParams params = MakePanelPlacement();
    return params;
}

// Labels 1 and 2 are passed over, so a panel showing just those two gets 25. With tops {1, 8}, {3,
// 28} and {9, 48} the result is 25 + 48 = 73. The order of the pairs does not matter.
int SelectEndproductPanelHeight(const std::vector<std::pair<int, int>>& VisibleLabelTops) {
    int top = 0;
    for (const auto& [label, labelTop] : VisibleLabelTops)
        if (label >= 3 && label <= 25) top = std::max(top, labelTop);
    return 25 + top;
}

// Creates the controls, then the editors, then the event bindings. The editors need Panel3, DS and
// the panel placement, and several handlers bound further down use Editors without a null test, so
// it has to exist before an event can reach them.
TSelectEndproductEditForm::TSelectEndproductEditForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelectEndproductEditForm"));
    SetCaption(QStringLiteral("产品选择编辑窗口"));
    SetConstraints({960, 550, 960, 550});
    SetClientSize(960, 550);
    Query->SetName(QStringLiteral("Query"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", this);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(200);
    KVTreeView->SetReadOnly(true);
    Panel4 = Add<TPanel>(this, "Panel4", Panel1);              Panel4->SetAlign(alTop); Panel4->SetHeight(22);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel4);      KV3DLabel1->SetBounds(5, 3, 740, 16);
    KV3DLabel1->SetAlignment(taCenter);
    Panel3->SetTop(Panel4->Height());
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    UpdateSQL_FieldName = Add<TUpdateSQL>(this, "UpdateSQL_FieldName");
    QyEndProductType = Add<TKVQuery>(this, "QyEndProductType");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    Editors = std::make_unique<TProductFieldEditors>(this, Panel3, DS, SelectEndproductPanelPlacement());

    // Grid stays null when the inherited DBGrid is of another class; that is why its later uses
    // test it first.
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    if (Grid) {
        Grid->LayoutFormName = QStringLiteral("SelectEndproductEditForm");
        Grid->LayoutTableName = QStringLiteral("SYS_SELECT_ENDPRODUCT_NAME_TABLE");
        Grid->LayoutDatabaseName = MainDatabaseName;
        Grid->SetLayoutWithOrder(true);
        Grid->SetFillEmptyRows(true);
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->OnApplyCellAttr = Bind(&TSelectEndproductEditForm::DBGridApplyCellAttr);
        Grid->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
            if (Button == TMouseButton::mbRight) Grid->RestoreDefaultLayout();
        };
    }
    BindProductListQuery(Query, QyEndProductType);
    SetProductStatements(UpdateSQL1);

    KVTreeView->OnExpanding = Bind(&TSelectEndproductEditForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TSelectEndproductEditForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TSelectEndproductEditForm::button_findClick);
    button_add->OnClick = Bind(&TSelectEndproductEditForm::button_addClick);
    button_edit->OnClick = Bind(&TSelectEndproductEditForm::button_editClick);
    button_save->OnClick = Bind(&TSelectEndproductEditForm::button_saveClick);
    button_delete->OnClick = Bind(&TSelectEndproductEditForm::button_deleteClick);
    button_Ok->OnClick = Bind(&TSelectEndproductEditForm::button_OkClick);
    DBGrid->OnDblClick = Bind(&TSelectEndproductEditForm::DBGridDblClick);
    Button_Print->SetVisible(false);
    Query->OnCalcFields = Bind(&TSelectEndproductEditForm::QueryCalcFields);
    Query->BeforeInsert = Bind(&TSelectEndproductEditForm::QueryBeforeInsert);
    Query->AfterInsert = Bind(&TSelectEndproductEditForm::QueryAfterInsert);
    Query->BeforePost = Bind(&TSelectEndproductEditForm::QueryBeforePost);
    Query->BeforeDelete = Bind(&TSelectEndproductEditForm::QueryBeforeDelete);
    DS->OnDataChange = [this](TDataSource* Sender, TField* Field) { DSDataChange(Sender, Field); };
    // Both a state change and a data change of the source end in FollowState, so the editors are
    // brought in line when a row enters or leaves editing as well as when the current row moves.
    DS->OnStateChange = [this](TObject*) { Editors->FollowState(); };
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

// Defined here and not in the header because the header only forward declares
// TProductFieldEditors, and the unique_ptr needs the complete type to delete it.
TSelectEndproductEditForm::~TSelectEndproductEditForm() = default;

// The order matters: SetUpProductQuery has to fill CheckData before its first two entries are
// given their controls, and the layout query must be opened before OrderQueryFields and
// RebuildFieldArrays read it.
void TSelectEndproductEditForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    SetUpProductQuery(Query, CheckData, InsertData, EditData);
    (*CheckData)[0].Control = Editors->IDEditor;
    (*CheckData)[1].Control = Editors->UnitEditor;
    GroupName = QStringLiteral("产品库存管理");
    ProgramName = QStringLiteral("产品库存资料管理");
    // Keeps KVTreeViewChange from loading while the tree is being set up. LoadProductList clears
    // it.
    Loading = true;
    OpenSeededLayout(QyFieldName, UpdateSQL_FieldName, EndproductFieldLayout());
    SetUpListFind(FindFormDialog, QStringLiteral("产品资料"), QStringLiteral("BOM_ENDPRODUCT_TABLE"), Query);
    QyEndProductType->SetDatabaseName(MainDatabaseName);
    QyEndProductType->SQL().SetText(
        QStringLiteral("SELECT ENDPRODUCT_TYPE_ID,ENDPRODUCT_TYPE_NAME FROM  BOM_ENDPRODUCT_TYPE_TABLE"));
    QyEndProductType->OpenQuery();
    // Read once at creation and used by QueryCalcFields for each calculated row, so it must be in
    // place before the product query opens.
    StockRule = ReadStockValueRule();
    OrderQueryFields();
    RebuildFieldArrays();
    AutoProductNumber = GetSysIDOption(SysIDKey::AutoEndproductNumber);
    SetUpProductTypeTree(KVTreeView);
}

// Repeats the field ordering and the arrays made in FormCreate, because the columns depend on
// Rights.Manage, which may be set between creation and showing. Selecting the root here sets the
// type code without loading, since Loading is still true on the first showing; DoShow loads
// afterwards.
void TSelectEndproductEditForm::FormShow(TObject* Sender) {
    if (Grid) Grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    *InsertData = ProductInsertDefaults(AutoProductNumber, QStringLiteral("E"));
    *EditData = ProductEditStamps();
    Editors->CostPriceAlwaysUsable = Rights.Manage;
    Editors->FollowState();
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0) KVTreeView->SetSelected(KVTreeView->RootNode());
    OrderQueryFields();
    RebuildFieldArrays();
    ApplyFieldLayout();
}

// The load comes after the inherited call because it needs the arrays and the selected node that
// FormShow prepares.
void TSelectEndproductEditForm::DoShow() {
    TKVAppPopForm::DoShow();
    LoadProductList();
}

// Leaves the product query closed, so a LoadProductList has to follow before there are rows again.
void TSelectEndproductEditForm::OrderQueryFields() {
    Query->CloseQuery();
    OrderProductQueryFields(Query, QyFieldName);
}

void TSelectEndproductEditForm::RebuildFieldArrays() {
    TProductArrayOptions options;
    options.Manage = Rights.Manage;
    options.FinancialFormat = FinancialFormat;
    BuildProductListArrays(QyFieldName, Arrays, options);
    // The unit and the stock limits are found by the kinds their layout rows give.
    if (QyFieldName->GetActive())
        for (TFieldsData& column : *Arrays.Columns)
            if (column.FieldName == QLatin1String("ENDPRODUCT_UNIT") ||
                column.FieldName == QLatin1String("ENDPRODUCT_MIN_NUMBER") ||
                column.FieldName == QLatin1String("ENDPRODUCT_MAX_NUMBER")) {
                Variant kind;
                GetSqlValueParam(QStringLiteral("SELECT FIELD_FIND_TYPE FROM SYS_ENDPRODUCT_FIELD_TABLE WHERE "
                                                "FIELD_NAME = :F"),
                                 {{QStringLiteral("F"), Variant(column.FieldName)}}, kind);
                column.FindType = kind.AsString();
            }
    // The query, the grid and the find dialog work from the same columns, so all three are given
    // them again after each rebuild.
    Query->SetFieldsData(Arrays.Columns);
    if (Grid) Grid->SetFieldsData(Arrays.Columns);
    FindFormDialog->SetFieldsData(Arrays.Columns);
}

// Places the editors first, since the later steps measure the result: the captions are fitted, the
// tops of the shown labels gathered, and the panel height worked out from them.
void TSelectEndproductEditForm::ApplyFieldLayout() {
    Editors->ApplyLayout(*QyFieldName);
    // The sell price and the paper number keep their designed width.
    Editors->SellPriceEditor->SetWidth(135);
    if (auto* paper = dynamic_cast<TControl*>(FindComponent(QStringLiteral("KVDBEdit_ENDPRODUCT_PAPER_NUMBER"))))
        paper->SetWidth(135);
    std::vector<std::pair<int, int>> tops;
    // Labels are numbered from 1, slot 0 is not used. isHidden asks for the label's own flag;
    // isVisible would also be false while the window itself is not yet on screen.
    for (int n = 1; n <= 25; ++n)
        if (!Editors->Labels[n]->isHidden()) {
            FitCaptionToRoom(Editors->Labels[n]);
            tops.push_back({n, Editors->Labels[n]->Top()});
        }
    if (QyFieldName->GetActive())
        for (QyFieldName->First(); !QyFieldName->Eof(); QyFieldName->Next())
            if (QyFieldName->FieldByName(QStringLiteral("FIELD_NAME"))->AsString() == QLatin1String("ENDPRODUCT_NUMBER")) {
                // The slot is used as an index into Labels, so it must be a whole number from 1 to
                // 25. An order of 7 colours label 7; 0, 7.5 or 26 colours none.
                const double slot = MoneyTextToFloat(QyFieldName->FieldByName(QStringLiteral("FIELD_ORDER"))->AsString());
                if (slot >= 1 && slot <= 25 && slot == static_cast<int>(slot))
                    Editors->Labels[static_cast<int>(slot)]->SetFontColor(clNavy);
            }
    Panel3->SetHeight(SelectEndproductPanelHeight(tops));
}

// Loading is cleared even when the load is then refused. With a row in edit or insert the open
// list is left alone, so the user's pending entry is not closed under them.
void TSelectEndproductEditForm::LoadProductList() {
    Loading = false;
    if (InEdit(Query)) return;
    TTreeNode* node = KVTreeView->Selected();
    const int level = node ? node->Level() : 0;
    const QString statement = ProductListStatement(FindCondition, CurrentTypeCode, level);
    // The clause of the last load goes back in as input, so a sort order can outlive a reload;
    // button_findClick empties it before a new find.
    SortClause = ListSortClause(SortClause, Arrays.SortCaptions, Arrays.SortFields, 2, ProductDefaultOrder);
    Query->CloseQuery();
    Query->SQL().SetText(statement + SortClause);
    // Values are bound by name after the statement is set and before it opens. A parameter that
    // the statement does not contain is skipped.
    for (const auto& [name, value] : FindParams)
        if (TParam* param = Query->Params().FindParam(name)) param->SetValue(value);
    Query->OpenQuery();
    if (Grid) ReapplyGridLayout(Grid, Query);
}

// Leaves 5 pixels free at each side of the bar: a bar 760 wide gives a label of 750. A bar
// narrower than 10 gives width 0, not a negative one.
void TSelectEndproductEditForm::SetFindLabel(const QString& Text) {
    KV3DLabel1->SetCaption(Text);
    KV3DLabel1->SetBounds(5, KV3DLabel1->Top(), std::max(0, Panel4->Width() - 10), KV3DLabel1->Height());
    KV3DLabel1->SetAlignment(taCenter);
}

void TSelectEndproductEditForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetProductTypeLevelSql(KVTreeView, Node);
}

// Without a node the list is closed and the type falls back to the root. Otherwise code and name
// are taken over in any case, since LoadProductList and QueryAfterInsert read them, but the list
// reloads just when the window is visible and set up. A node selected between two showings
// therefore waits for DoShow.
void TSelectEndproductEditForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    if (!Node) {
        Query->CloseQuery();
        CurrentTypeCode = ProductTypeRoot;
        CurrentTypeName = ProductTypeRootName;
        return;
    }
    KVTreeView->GetNodeID(Node, CurrentTypeCode);
    KVTreeView->GetNodeName(Node, CurrentTypeName);
    if (!Loading && isVisible()) LoadProductList();
}

// A cancelled dialog changes nothing. The old parameters are dropped because they belonged to the
// caller's condition that is being replaced.
void TSelectEndproductEditForm::button_findClick(TObject*) {
    if (!FindFormDialog->Execute()) return;
    FindCondition = FindDialogCondition(FindFormDialog);
    FindParams.clear();
    SetFindLabel(ProductFindCaptionHead + FindDialogText(FindFormDialog));
    SortClause.clear();
    LoadProductList();
}

void TSelectEndproductEditForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    PickProductTextFieldValue(Value, ID, FieldName);
}

// A closed query counts as empty, and is tested first so that IsEmpty is not asked of it.
bool TSelectEndproductEditForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

// Needs at least one product type in the table and a node below the root, because QueryAfterInsert
// writes the selected node's code into the new row as its type.
void TSelectEndproductEditForm::button_addClick(TObject* Sender) {
    if (SqlNumber(QStringLiteral("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TYPE_TABLE")) == 0) {
        ShowWarning(QStringLiteral("必须先在“基本数据录入编辑”菜单下打开“产品类别录入编辑”窗口输入产品类别资料"));
        return;
    }
    TTreeNode* node = KVTreeView->Selected();
    if (!node || node->Level() == 0) {
        ShowWarning(QStringLiteral("必须选择一个产品类别节点"));
        return;
    }
    RefreshCurrentDate();
    TKVAppPopForm::button_addClick(Sender);
    // The inherited handler may end without a new row, so the state is checked before a field is
    // written.
    if (Query->State() != dsInsert) return;
    Query->FieldByName(QStringLiteral("ENDPRODUCT_NUMBER"))->SetAsFloat(0);
    if (Editors->IDEditor->CanFocus()) Editors->IDEditor->SetFocus();
}

void TSelectEndproductEditForm::button_editClick(TObject* Sender) {
    if (ListEmpty()) return;
    RefreshCurrentDate();
    TKVAppPopForm::button_editClick(Sender);
    if (InEdit(Query) && Editors->IDEditor->CanFocus()) Editors->IDEditor->SetFocus();
}

// Checks identifier, unit and type in that order. Each failure returns before the inherited save,
// so the row stays in edit with what was typed. Outside edit and insert the checks are skipped.
void TSelectEndproductEditForm::button_saveClick(TObject* Sender) {
    if (InEdit(Query)) {
        // Taken from the editor and trimmed, so blanks alone count as missing. Its caption is
        // Labels[1] because the placement fixes the identifier to slot 1.
        const QString id = Editors->IDEditor->Text();
        if (id.trimmed().isEmpty()) {
            ShowWarning(QStringLiteral("必须输入") + Editors->Labels[1]->Caption());
            if (Editors->IDEditor->CanFocus()) Editors->IDEditor->SetFocus();
            return;
        }
        if (Editors->UnitEditor->Text().trimmed().isEmpty()) {
            // With no caption for the unit field a general message is shown and the focus stays
            // where it is.
            if (EndproductUnitCaption.isEmpty()) {
                ShowWarning(QStringLiteral("必须输入产品单位字段"));
            } else {
                ShowWarning(QStringLiteral("必须输入") + EndproductUnitCaption);
                if (Editors->UnitEditor->CanFocus()) Editors->UnitEditor->SetFocus();
            }
            return;
        }
        const QString type = Query->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->AsString();
        // The root stands for all types and is not a type a product can be filed under, so it is
        // refused like an empty value.
        if (type.isEmpty() || type == ProductTypeRoot) {
            ShowWarning(QStringLiteral("必须选择产品类别"));
            return;
        }
    }
    TKVAppPopForm::button_saveClick(Sender);
}

// A product with stock left is refused: a quantity of 12.5 stops here, 0 goes on. The quantity is
// read from its editor if the panel has one, otherwise from the field. The check applies when the
// stock field has a caption.
void TSelectEndproductEditForm::button_deleteClick(TObject*) {
    if (ListEmpty()) return;
    if (!EndproductNumberCaption.isEmpty()) {
        auto* stock = dynamic_cast<TKVDBEdit*>(FindComponent(QStringLiteral("KVDBEdit_ENDPRODUCT_NUMBER")));
        const QString text = stock ? stock->Text() : Query->FieldByName(QStringLiteral("ENDPRODUCT_NUMBER"))->AsString();
        if (MoneyTextToFloat(text) != 0) {
            ShowWarning(EndproductNumberCaption + QStringLiteral("不等于零的不可以删除"));
            return;
        }
    }
    DeleteProductRecord(Query, FSweep);
}

// Runs as part of the delete and shares FSweep with button_deleteClick. When the sweep fails,
// Abort raises a silent exception and the row is not deleted.
void TSelectEndproductEditForm::QueryBeforeDelete(TDataSet* DataSet) {
    if (!SweepProductRecord(DataSet->FieldByName(QStringLiteral("ENDPRODUCT_RECORD_ID"))->AsString(), FSweep)) Abort();
}

// The picker reads the fields of the current row after the window closes, so it must not close
// with OK on an empty list. A double click in the grid takes the same path.
void TSelectEndproductEditForm::button_OkClick(TObject* Sender) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个产品"));
        return;
    }
    TKVAppPopForm::button_OkClick(Sender);
}

void TSelectEndproductEditForm::DBGridDblClick(TObject* Sender) { button_OkClick(Sender); }

void TSelectEndproductEditForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    PaintStockWarningRow(Field, Canvas);
}

// The unit is remembered before the insert because afterwards the current row is the new, empty
// one. QueryAfterInsert then offers it as the new product's unit.
void TSelectEndproductEditForm::QueryBeforeInsert(TDataSet* DataSet) { NewRowUnit = CurrentRowUnit(DataSet); }

void TSelectEndproductEditForm::QueryAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->SetAsString(CurrentTypeCode);
    DataSet->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_NAME"))->SetAsString(CurrentTypeName);
    DataSet->FieldByName(QStringLiteral("ENDPRODUCT_UNIT"))->SetAsString(NewRowUnit);
}

void TSelectEndproductEditForm::QueryBeforePost(TDataSet* DataSet) { ZeroEmptyStock(DataSet); }

void TSelectEndproductEditForm::QueryCalcFields(TDataSet* DataSet) { CalcStockValues(DataSet, StockRule); }

void TSelectEndproductEditForm::DSDataChange(TDataSource*, TField*) { Editors->FollowState(); }

// ---- the picker service

TProductPicker::TProductPicker(TComponent* Owner) : FForm(CreateForm<TSelectEndproductEditForm>(Owner)) {}

// The QPointer turns null if the owner has already destroyed the form, and InDestruction covers a
// form just being torn down; in both cases a Free here would delete it twice.
TProductPicker::~TProductPicker() {
    if (FForm && !FForm->InDestruction()) FForm->Free();
}

// Just stores the condition; the next showing applies it through LoadProductList. The parameters
// are replaced along with it, so none is left over from an earlier caller.
void TProductPicker::SetFindCondition(const QString& Condition, const TSqlParams& Params) {
    FForm->FindCondition = Condition;
    FForm->FindParams = Params;
}

void TProductPicker::SetFindLabel(const QString& Text) { FForm->SetFindLabel(Text); }

// Drops the type chosen in an earlier showing. Does nothing while the tree has no nodes; on the
// first showing FormShow selects the root itself.
void TProductPicker::SelectRootNode() {
    if (FForm->KVTreeView->Items().Count() > 0) FForm->KVTreeView->SetSelected(FForm->KVTreeView->RootNode());
}

// Showing the form reloads the list through DoShow. On any result but OK, Product is left as the
// caller passed it.
bool TProductPicker::Execute(TPickedProduct& Product) {
    ForceWindowFocus(FForm);
    if (FForm->ShowModal() != mrOk) return false;
    TKVQuery* q = FForm->Query;
    const auto text = [q](const char* field) { return q->FieldByName(QString::fromLatin1(field))->AsString(); };
    Product.EndproductID = text("ENDPRODUCT_ID");
    Product.EndproductName = text("ENDPRODUCT_NAME");
    Product.EndproductUnit = text("ENDPRODUCT_UNIT");
    Product.EndproductTypeID = text("ENDPRODUCT_TYPE_ID");
    Product.EndproductCostPrice = text("ENDPRODUCT_COST_PRICE");
    Product.EndproductSellPrice = text("ENDPRODUCT_SELL_PRICE");
    // Points to the form's live query, not to a copy of the row. The next showing closes and
    // reopens it, and it goes with the form, so the caller has to read further fields before
    // either happens.
    Product.Row = q;
    return true;
}
