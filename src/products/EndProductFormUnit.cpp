/*
 * Shows the products of one type at a time: the selected tree node and the find condition together
 * make the list statement, and the columns come from the layout table. FormCreate opens the layout
 * and the type lookup, then FormShow orders the fields, builds the column arrays, asks for the
 * first find condition and loads. LoadProductList does nothing while the loaded type is still the
 * current one, so code that changes the condition or the layout clears LoadedTypeCode first. The
 * editor, the move to another type, delete and printing all work on the same Query, so its
 * handlers here apply to them too.
 */
#include "EndProductFormUnit.h"

#include "ChoiceFunUnit.h"
#include "CodeTreeFunUnit.h"
#include "EditEndProductFormUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "EndproductTypeRulesUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "ProductDeleteUnit.h"
#include "ProductWindowStepsUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetEndProductFieldFormUnit.h"
#include "SetEndProductNoteFormUnit.h"
#include "SetEndproductMaxMinNumberFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

std::function<void(const TProductStocktakingRequest&)> OpenProductStocktaking;

namespace {
// An insert counts as editing too. LoadProductList asks this so that a reload never closes the
// query under a record not yet posted.
bool InEdit(const TDataSet* DataSet) { return DataSet->State() == dsEdit || DataSet->State() == dsInsert; }
}  // namespace

TEndProductForm::TEndProductForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("EndProductForm"));
    SetCaption(QStringLiteral("产品库存资料录入编辑窗口"));
    KVTreeView = AddListTree(this, Panel1);
    const TListPanels panels = AddListPanels(this, Panel1);
    Panel2 = panels.Panel2;
    Label1 = panels.Label1;
    Panel6 = panels.Panel6;
    // Button is a reference to the form's member, so the call both creates the button and stores
    // it. The left edge of 0 is provisional: Panel6Resize places the row.
    const auto speed = [this](TSpeedButton*& Button, const char* Name, const char* Caption) {
        Button = Add<TSpeedButton>(this, Name, Panel6);
        Button->SetBounds(0, 3, 120, 24);
        Button->SetCaption(QString::fromUtf8(Caption));
    };
    speed(SpeedButton2, "SpeedButton2", "产品说明");
    speed(SpeedButton1, "SpeedButton1", "产品图片资料");
    speed(SpeedButton4, "SpeedButton4", "产品电子文档资料");
    speed(SpeedButton5, "SpeedButton5", "产品盘点资料");
    DBGrid1 = AddListGrid(this, Panel2, DS);
    DBGrid1->SetFillEmptyRows(true);
    Panel_Busy = AddBusyPanel(this, Panel2);
    Query_Type = Add<TKVQuery>(this, "Query_Type");
    UpdateSQL_Layout = Add<TUpdateSQL>(this, "UpdateSQL_Layout");
    Query_Layout = Add<TKVQuery>(this, "Query_Layout");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    // Query_Type has to be created by now, because it is handed over here together with the list
    // query.
    BindProductListQuery(Query, Query_Type);
    SetProductStatements(UpdateSQL1);

    UseMoveAndSetUpButtons(this);
    ShowNavigationButtons();
    DS->ButtonOther = Button_Other;
    DS->SpeedButton1 = SpeedButton1;
    DS->SpeedButton2 = SpeedButton2;
    // The slots of DS are numbered without a gap while this form declares no SpeedButton3, so slot
    // 3 takes SpeedButton4 and slot 4 takes SpeedButton5.
    DS->SpeedButton3 = SpeedButton4;
    DS->SpeedButton4 = SpeedButton5;

    KVTreeView->OnExpanding = Bind(&TEndProductForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TEndProductForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TEndProductForm::button_findClick);
    button_check->OnClick = Bind(&TEndProductForm::button_checkClick);
    Button_Other->OnClick = Bind(&TEndProductForm::Button_OtherClick);
    button_print->OnClick = Bind(&TEndProductForm::button_printClick);
    SpeedButton2->OnClick = Bind(&TEndProductForm::SpeedButton2Click);
    SpeedButton1->OnClick = Bind(&TEndProductForm::SpeedButton1Click);
    SpeedButton4->OnClick = Bind(&TEndProductForm::SpeedButton4Click);
    SpeedButton5->OnClick = Bind(&TEndProductForm::SpeedButton5Click);
    DBGrid1->OnDblClick = Bind(&TEndProductForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TEndProductForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Query->OnCalcFields = Bind(&TEndProductForm::QueryCalcFields);
    Query->BeforeInsert = Bind(&TEndProductForm::QueryBeforeInsert);
    Query->AfterInsert = Bind(&TEndProductForm::QueryAfterInsert);
    Query->BeforeEdit = Bind(&TEndProductForm::QueryBeforeEdit);
    Query->BeforePost = Bind(&TEndProductForm::QueryBeforePost);
    Query->BeforeDelete = Bind(&TEndProductForm::QueryBeforeDelete);
    DS->OnStateChange = Bind(&TEndProductForm::DSStateChange);
    Panel6->OnResize = Bind(&TEndProductForm::Panel6Resize);
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

void TEndProductForm::FormCreate(TObject* Sender) {
    // The two width and height pairs are equal, which fixes the window size: a main client area of
    // 1024 by 700 gives 1014 by 665.
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    AmountRule = ReadStockValueRule();
    GetFormDecimals(StockPriceDecimalsKey, PriceDecimals, PriceRule);
    KeepGridLayout(DBGrid1, QStringLiteral("EndProductForm"), QStringLiteral("SYS_ENDPRODUCT_NAME_TABLE"));
    SetUpProductQuery(Query, CheckData, InsertData, EditData);
    GroupName = QStringLiteral("产品库存管理");
    ProgramName = QStringLiteral("产品库存资料管理");
    // Until the first LoadProductList clears this flag, a change of tree node is only recorded.
    // Otherwise selecting the root in FormShow could open the list before a find condition is
    // chosen.
    Loading = true;
    // Opens Query_Layout, which WarnWithoutStockField below and the field ordering in FormShow
    // read, so it has to come before both.
    SeedLayout();
    FindCaption = ProductFindCaptionHead;
    SetUpListFind(FindFormDialog, QStringLiteral("库存产品资料"), QStringLiteral("BOM_ENDPRODUCT_TABLE"), Query);
    Query_Type->SetDatabaseName(MainDatabaseName);
    Query_Type->SQL().SetText(
        QStringLiteral("SELECT ENDPRODUCT_TYPE_ID, ENDPRODUCT_TYPE_NAME FROM BOM_ENDPRODUCT_TYPE_TABLE"));
    Query_Type->OpenQuery();
    WarnWithoutStockField();
    // FormShow passes this to ProductInsertDefaults, so it must be read before the window is
    // shown.
    AutoProductNumber = GetSysIDOption(SysIDKey::AutoEndproductNumber);
    SetUpProductTypeTree(KVTreeView);
}

// The default layout is written once, when the table holds no row.
void TEndProductForm::SeedLayout() {
    OpenSeededLayout(Query_Layout, UpdateSQL_Layout, EndproductFieldLayout());
}

// Only warns: the window goes on opening, or the new layout is still applied, when the layout has
// no stock field.
void TEndProductForm::WarnWithoutStockField() {
    if (!LayoutHasStockField(Query_Layout))
        ShowWarning(ProductNoStockFieldText);
}

void TEndProductForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    Button_Other->SetVisible(CurrentUserIsAdmin);
    *InsertData = ProductInsertDefaults(AutoProductNumber, QString());
    *EditData = ProductEditStamps();
    // The field order and the arrays must be ready before LoadProductList, which takes its sort
    // captions and sort fields from Arrays.
    OrderQueryFields();
    RebuildFieldArrays();
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0) {
        // Set directly as well as through the tree's change event, so the first load has its node
        // whether or not the selection raises that event.
        CurrentTypeNode = KVTreeView->RootNode();
        KVTreeView->SetSelected(CurrentTypeNode);
    }
    ApplyFirstFind();
    LoadProductList();
    // DSStateChange repeats this at each later state change, so Button_Other stays enabled exactly
    // when the add button is.
    Button_Other->SetEnabled(button_add->Enabled());
}

// Cancelling the first find dialog does not close the window. It opens with ProductNoneCondition
// and a caption saying that nothing is shown, and button_find can replace both later.
void TEndProductForm::ApplyFirstFind() {
    if (FindFormDialog->Execute()) {
        FindCondition = FindDialogCondition(FindFormDialog);
        FindCaption = ProductFindCaptionHead + FindDialogText(FindFormDialog);
    } else {
        FindCondition = ProductNoneCondition;
        SortClause = QStringLiteral(" ORDER BY ENDPRODUCT_NAME");
        FindCaption = ProductFindCaptionHead + QStringLiteral("不显示资料");
    }
    ShowFindCaption();
}

void TEndProductForm::ShowFindCaption() {
    ShowCentredCaption(Label1, Panel2, FindCaption);
}

void TEndProductForm::OrderQueryFields() {
    // Closed first, since the fields are rearranged from the layout; the caller has to load the
    // list again afterwards.
    Query->CloseQuery();
    OrderProductQueryFields(Query, Query_Layout);
}

// The query, the grid and the find dialog get the same Columns array, so they agree on the fields.
// Rights, date sort direction and financial format are read at this moment; a later change to them
// shows only after another call.
void TEndProductForm::RebuildFieldArrays() {
    TProductArrayOptions options;
    options.Manage = Rights.Manage;
    options.DateSortDescending = DateSortDescending;
    options.FinancialFormat = FinancialFormat;
    BuildProductListArrays(Query_Layout, Arrays, options);
    Query->SetFieldsData(Arrays.Columns);
    DBGrid1->SetFieldsData(Arrays.Columns);
    FindFormDialog->SetFieldsData(Arrays.Columns);
}

// Returns without loading while a record is being edited, or when the open list already belongs to
// the current type. For example, choosing the same type again keeps the rows and the position,
// while button_find clears LoadedTypeCode, so the codes differ and the statement runs again. A
// closed query is loaded whatever the codes say.
void TEndProductForm::LoadProductList() {
    Loading = false;
    if (InEdit(Query) || (Query->GetActive() && LoadedTypeCode == CurrentTypeCode))
        return;
    // No node counts as level 0, the same as the root, and then no type filter is built.
    const int level = CurrentTypeNode ? CurrentTypeNode->Level() : 0;
    LoadedTypeCode = CurrentTypeCode;
    TypeFilter.clear();
    if (level > 0)
        BuildEndproductTypeFilter(CurrentTypeCode, level, QString(), TypeFilter);
    const QString statement = ProductListStatement(FindCondition, CurrentTypeCode, level);
    // The previous clause goes in and the result replaces it, so a sort order can carry over from
    // one load to the next unless a caller empties SortClause first.
    SortClause = ListSortClause(SortClause, Arrays.SortCaptions, Arrays.SortFields, 1, ProductDefaultOrder);
    Query->CloseQuery();
    Query->SQL().SetText(statement + SortClause);
    Query->OpenQuery();
    ReapplyGridLayout(DBGrid1, Query);
}

// The tree reads its types level by level: the statement is set for Node just as it starts to
// expand. The last argument is left alone, so no expansion is refused here.
void TEndProductForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) { SetProductTypeLevelSql(KVTreeView, Node); }

// Without a node the list is closed and the current type falls back to the root. Because the query
// is then inactive, the next selected node loads even if its code equals LoadedTypeCode.
void TEndProductForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    if (!Node) {
        Query->CloseQuery();
        CurrentTypeCode = ProductTypeRoot;
        CurrentTypeName = ProductTypeRootName;
        CurrentTypeNode = nullptr;
        return;
    }
    CurrentTypeNode = Node;
    KVTreeView->GetNodeID(Node, CurrentTypeCode);
    KVTreeView->GetNodeName(Node, CurrentTypeName);
    TypeFilter.clear();
    if (!Loading)
        LoadProductList();
}

void TEndProductForm::button_findClick(TObject*) {
    // Cancel leaves the condition, the caption, the sort order and the rows as they were.
    if (!FindFormDialog->Execute())
        return;
    FindCondition = FindDialogCondition(FindFormDialog);
    FindCaption = ProductFindCaptionHead + FindDialogText(FindFormDialog);
    ShowFindCaption();
    // The type has not changed, only the condition, so without this LoadProductList would take the
    // open list as current and return.
    LoadedTypeCode.clear();
    SortClause.clear();
    LoadProductList();
}

// Value and ID are references through which the choice goes back to the find dialog. The two stock
// limits are offered as conditions against the stock number; every other field goes to the text
// value picker.
void TEndProductForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    if (FieldName == QLatin1String("ENDPRODUCT_MIN_NUMBER")) {
        PickStockNumberCondition(Value, ID, EndproductMinNumberCaption, EndproductNumberCaption);
        return;
    }
    if (FieldName == QLatin1String("ENDPRODUCT_MAX_NUMBER")) {
        PickStockNumberCondition(Value, ID, EndproductMaxNumberCaption, EndproductNumberCaption);
        return;
    }
    PickProductTextFieldValue(Value, ID, FieldName);
}

// The order matters: a closed query counts as empty and is not asked for its rows.
bool TEndProductForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

// Reads the row the list stands on, so callers check ListEmpty first.
QString TEndProductForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

// The picker is created with this form as owner and kept, so the product editor and button_check
// share one instance.
TSelectEndproductTypeForm* TEndProductForm::EnsureTypePicker() {
    if (!TypePicker)
        TypePicker = CreateForm<TSelectEndproductTypeForm>(this);
    return TypePicker;
}

TSelectEmployeeForm* TEndProductForm::EnsureEmployeePicker() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

// The editor works on the list's own query, not on a copy: its inserts, edits and posts run the
// Before and After handlers bound in the constructor. The type picker must exist before its
// pointer is handed over, and all the fields must be set before ExecuteDialog shows the editor.
void TEndProductForm::OpenProductEditor(bool AddOnShow) {
    EnsureTypePicker();
    auto* editor = CreateForm<TEditEndProductForm>(this);
    editor->EditDataSet = Query;
    editor->Rights = Rights;
    editor->LayoutQuery = Query_Layout;
    editor->DefaultTypeID = CurrentTypeCode;
    editor->ListCheckData = CheckData;
    editor->TypePicker = TypePicker;
    editor->TypeQuery = Query_Type;
    editor->AddOnShow = AddOnShow;
    ExecuteDialog(editor);
}

void TEndProductForm::button_addClick(TObject*) { OpenProductEditor(true); }

void TEndProductForm::button_editClick(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有产品资料"));
        return;
    }
    OpenProductEditor(false);
}

void TEndProductForm::DBGrid1DblClick(TObject*) { OpenProductEditor(false); }

void TEndProductForm::button_deleteClick(TObject*) { DeleteProductRecord(Query, FSweep); }

// Runs before the row goes. When the sweep returns false, Abort cancels the delete and the product
// stays in the list. button_deleteClick passes the same FSweep object.
void TEndProductForm::QueryBeforeDelete(TDataSet* DataSet) {
    if (!SweepProductRecord(DataSet->FieldByName(QStringLiteral("ENDPRODUCT_RECORD_ID"))->AsString(), FSweep))
        Abort();
}

// Moves the current product to the type chosen in the picker. It needs a selected tree node and a
// product with a name; any result other than mrOk changes nothing.
void TEndProductForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    if (!KVTreeView->Selected()) {
        ShowWarning(QStringLiteral("必须选择一个产品类别(节点)"));
        return;
    }
    if (ListEmpty() || Current("ENDPRODUCT_NAME").isEmpty()) {
        ShowWarning(QStringLiteral("没有产品记录"));
        return;
    }
    TSelectEndproductTypeForm* picker = EnsureTypePicker();
    ForceWindowFocus(picker);
    if (picker->ShowModal() != mrOk)
        return;
    // Has to precede the move, which is given CurrentDateText.
    RefreshCurrentDate();
    if (!MoveProductToType(Query, picker->SelectedNodeID, CurrentUserName, CurrentDateText)) {
        // Cleared because the current type is unchanged and the reload would otherwise be skipped.
        LoadedTypeCode.clear();
        LoadProductList();
    }
}

void TEndProductForm::Button_OtherClick(TObject*) {
    // Results other than 1 and 2 fall through and do nothing.
    const int choice = ChooseOneOfTwo(QStringLiteral("设置产品资料字段"), QStringLiteral("设置产品库存提醒"),
                                      QStringLiteral("操作选择"));
    if (choice == 1)
        DesignLayout();
    else if (choice == 2)
        ExecuteDialog(CreateForm<TSetEndproductMaxMinNumberForm>(this));
}

// Applies a changed layout to the open window. Closing the query first also ends any edit state,
// which would block the reload. The grid's applied mark is reset before the load, and fields and
// arrays are rebuilt before it because the load uses them.
void TEndProductForm::DesignLayout() {
    if (!DesignEndproductLayout(Query_Layout, DBGrid1))
        return;
    TBusyPanelShown busy(Panel_Busy, DBGrid1);
    Query->CloseQuery();
    WarnWithoutStockField();
    DBGrid1->SetLayoutApplied(false);
    OrderQueryFields();
    RebuildFieldArrays();
    LoadedTypeCode.clear();
    LoadProductList();
}

void TEndProductForm::button_printClick(TObject*) {
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    SetUpListPrint(chooser, {QStringLiteral("EndProductForm"), QStringLiteral("设置产品资料报表(报表模版)"), Arrays.Print,
                             Query, QStringLiteral("产品资料报表"), ProductExcelFields(Arrays.Print)});
    // The part before the dot is the name the constructor gives this form; change both together.
    chooser->DataSetBinding2 = QStringLiteral("D,EndProductForm.Query");
    RunTemplateChooser(chooser, Query);
}

void TEndProductForm::SpeedButton2Click(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有产品记录,不能有产品说明资料"));
        return;
    }
    // Lives to the end of the function, so it spans the whole time the dialog is open.
    TButtonHeld held(SpeedButton2);
    auto* note = CreateForm<TSetEndProductNoteForm>(nullptr);
    note->OwnerRecordID = Current("ENDPRODUCT_RECORD_ID");
    note->Rights = Rights;
    ExecuteDialog(note);
}

void TEndProductForm::RunAttachmentList(TAttachmentKind Kind, TSpeedButton* Button) {
    const bool documents = Kind == TAttachmentKind::Document;
    if (ListEmpty()) {
        ShowWarning(documents ? QStringLiteral("没有产品记录,不能有产品电子文档资料")
                              : QStringLiteral("没有产品记录,不能有产品图片资料"));
        return;
    }
    // The cast gives both branches the common base type; two different form pointers would not
    // compile in one conditional expression.
    TSelectAttachmentForm* list =
        documents ? static_cast<TSelectAttachmentForm*>(CreateForm<TSelectEndproductFileForm>(nullptr))
                  : CreateForm<TSelectEndproductPictureForm>(nullptr);
    ShowOwnerAttachments(list, Current("ENDPRODUCT_RECORD_ID"), Current("ENDPRODUCT_ID"), Current("ENDPRODUCT_NAME"),
                         Rights.Add, Button);
}

void TEndProductForm::SpeedButton1Click(TObject*) { RunAttachmentList(TAttachmentKind::Picture, SpeedButton1); }
void TEndProductForm::SpeedButton4Click(TObject*) { RunAttachmentList(TAttachmentKind::Document, SpeedButton4); }

// The stocktaking program has its own rights, so they are looked up for the current user and
// Browse is required, whatever the rights in this list. An empty list returns without a message.
void TEndProductForm::SpeedButton5Click(TObject*) {
    if (ListEmpty())
        return;
    const QString program = QStringLiteral("产品库存盘点资料管理");
    TProductStocktakingRequest request;
    KVChild->GetProgramRights(QStringLiteral("产品库存管理"), program, CurrentUserID, request.Rights);
    if (!request.Rights.Browse) {
        ShowWarningOwned(nullptr, QStringLiteral("您没有在程序\"") + program + QStringLiteral("\"中的权限"));
        return;
    }
    TButtonHeld held(SpeedButton5);
    // The request carries this form as List, and the opened window may use its employee picker, so
    // the picker must exist beforehand.
    EnsureEmployeePicker();
    const QString number = Current("ENDPRODUCT_ID");
    const QString name = Current("ENDPRODUCT_NAME");
    request.List = this;
    request.Condition = ProductCondition(number, name);
    request.ListStatement = QStringLiteral("SELECT * FROM KV_ENDPRODUCT_CHECK_TABLE WHERE ") + request.Condition;
    request.Title = EndproductIDCaption + QStringLiteral(":") + number + QStringLiteral(" ") + EndproductNameCaption +
                    QStringLiteral(":") + name;
    // Calling an empty std::function would throw, hence the test.
    if (OpenProductStocktaking)
        OpenProductStocktaking(request);
}

void TEndProductForm::QueryCalcFields(TDataSet* DataSet) { CalcStockValues(DataSet, AmountRule); }

void TEndProductForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    PaintStockWarningRow(Field, Canvas);
}

// The unit is taken here because after the insert the dataset stands on the new blank row. If it
// is "kg", QueryAfterInsert starts the new row with "kg".
void TEndProductForm::QueryBeforeInsert(TDataSet* DataSet) {
    RefreshCurrentDate();
    NewRowUnit = CurrentRowUnit(DataSet);
}

void TEndProductForm::QueryAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("ENDPRODUCT_UNIT"))->SetAsString(NewRowUnit);
}

void TEndProductForm::QueryBeforeEdit(TDataSet*) { RefreshCurrentDate(); }

// Runs before the write, so what ZeroEmptyStock fills in is part of the posted record.
void TEndProductForm::QueryBeforePost(TDataSet* DataSet) { ZeroEmptyStock(DataSet); }

void TEndProductForm::DSStateChange(TObject*) { Button_Other->SetEnabled(button_add->Enabled()); }

void TEndProductForm::Panel6Resize(TObject*) {
    // The list gives the order from left to right, which is not the order of the button numbers.
    CentreButtonRow(Panel6, {SpeedButton2, SpeedButton1, SpeedButton4, SpeedButton5}, 10);
}
