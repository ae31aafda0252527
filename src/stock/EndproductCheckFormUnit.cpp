/*
 * Lists stocktaking rows beside a tree of product types, with finding, sorting, printing and the
 * product card; entry and editing buttons are hidden. FormCreate prepares columns, sort choices
 * and the find dialog while TreeLoadSuppressed holds loading back, then FormShow asks for a find
 * condition and loads the rows. Later tree changes and searches go through LoadCheckRows, which
 * compares SelectedTypeCode with LoadedTypeCode to decide whether to reload.
 */
#include "EndproductCheckFormUnit.h"

#include <cmath>

#include "EndproductCheckListUnit.h"
#include "EndproductCheckRulesUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "GridFooterValueUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "ListFieldArraysUnit.h"
#include "ListPanelsUnit.h"
#include "ListPrintUnit.h"
#include "ListWindowStepsUnit.h"
#include "PickServiceUnit.h"
#include "ProductCardStepUnit.h"
#include "ProductWindowStepsUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "TreeListFrameUnit.h"

namespace {
constexpr TColor UnverifiedColor = 0xFFD2FF;  // RGB(255, 210, 255)
}  // namespace

TEndproductCheckForm::TEndproductCheckForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("EndproductCheckForm"));
    SetCaption(QStringLiteral("产品库存盘点资料管理窗口"));
    AddTreeListFrame(this, {KVTreeView, Panel2, KV3DLabel1, Panel6, Panel7, DBGrid1},
                     {{SpeedButton5, "SpeedButton5", "产品库存资料"}});
    QyEndProductType = Add<TKVQuery>(this, "QyEndProductType");
    UpdateEndProductFieldName = Add<TUpdateSQL>(this, "UpdateEndProductFieldName");
    QyEndProductFieldName = Add<TKVQuery>(this, "QyEndProductFieldName");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    QyEndProductType->SetDatabaseName(MainDatabaseName);
    QyEndProductType->SQL().SetText(
        QStringLiteral("SELECT ENDPRODUCT_TYPE_ID,ENDPRODUCT_TYPE_NAME FROM  BOM_ENDPRODUCT_TYPE_TABLE"));
    Query->SetTableName(QStringLiteral("KV_ENDPRODUCT_CHECK_TABLE"));
    // Not a table column: QueryCalcFields fills it for each row.
    Query->AddField(QStringLiteral("CHECK_DATE_TIME"), ftString, 40, fkCalculated);
    // The name is looked up by type code in QyEndProductType, so the list statement needs no join.
    // That query must be open for names to appear; FormCreate opens it.
    TField* typeName = Query->AddField(QStringLiteral("ENDPRODUCT_TYPE_NAME"), ftString, 40, fkLookup);
    typeName->SetKeyFields(QStringLiteral("ENDPRODUCT_TYPE_ID"));
    typeName->SetLookupDataSet(QyEndProductType);
    typeName->SetLookupKeyFields(QStringLiteral("ENDPRODUCT_TYPE_ID"));
    typeName->SetLookupResultField(QStringLiteral("ENDPRODUCT_TYPE_NAME"));
    // The OLD_ parameter stands for the key as it was read, so the statements hit the stored row.
    const QString key = QStringLiteral(" WHERE ENDPRODUCT_CHECK_ID = :OLD_ENDPRODUCT_CHECK_ID");
    // STATUS is the one column this statement writes; a change to another field would not reach
    // the table.
    UpdateSQL1->ModifySQL().SetText(QStringLiteral("UPDATE KV_ENDPRODUCT_CHECK_TABLE SET STATUS = :STATUS") + key);
    UpdateSQL1->DeleteSQL().SetText(QStringLiteral("DELETE FROM KV_ENDPRODUCT_CHECK_TABLE") + key);
    Query->SetUpdateObject(UpdateSQL1);
    Query->ActiveStatus = true;

    for (TControl* hidden : std::initializer_list<TControl*>{button_add, button_edit, button_save, button_cancel,
                                                             Button_Other, button_check})
        hidden->SetVisible(false);
    ShowNavigationButtons();
    // The data source lets go of the same six buttons that were hidden above, so the two lists
    // should be changed together.
    DS->ButtonAdd = nullptr;
    DS->ButtonEdit = nullptr;
    DS->ButtonSave = nullptr;
    DS->ButtonCancel = nullptr;
    DS->ButtonCheck = nullptr;
    DS->ButtonOther = nullptr;
    DS->SpeedButton1 = SpeedButton5;

    KVTreeView->OnExpanding = Bind(&TEndproductCheckForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TEndproductCheckForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TEndproductCheckForm::button_findClick);
    button_print->OnClick = Bind(&TEndproductCheckForm::button_printClick);
    SpeedButton5->OnClick = Bind(&TEndproductCheckForm::SpeedButton5Click);
    DBGrid1->OnApplyCellAttr = Bind(&TEndproductCheckForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Query->OnCalcFields = Bind(&TEndproductCheckForm::QueryCalcFields);
    Panel6->OnResize = Bind(&TEndproductCheckForm::Panel6Resize);
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

void TEndproductCheckForm::FormCreate(TObject* Sender) {
    // Minimum and maximum are equal, which fixes the window's size: a client area of 1000 by 700
    // gives 990 by 665.
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    // Must come before the columns and the sort choices, which copy the shared captions it loads.
    LoadEndproductCheckCaptions();
    *Columns = EndproductCheckListColumns(FinancialFormat);
    PrintFields = EndproductCheckPrintFields();
    EndproductCheckListSortChoices(DateSortDescending, SortCaptions, SortFieldNames);
    Query->SetFieldsData(Columns);
    DBGrid1->SetFieldsData(Columns);
    DBGrid1->LayoutFormName = QStringLiteral("EndproductCheckForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_ENDPRODUCT_CHECK_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    GroupName = QStringLiteral("产品库存管理");
    ProgramName = QStringLiteral("产品库存盘点资料管理");
    // Keeps KVTreeViewChange from loading rows while the tree is being filled and no find
    // condition exists yet.
    TreeLoadSuppressed = true;
    SetUpListFind(FindFormDialog, QStringLiteral("产品库存盘点资料"), QStringLiteral("KV_ENDPRODUCT_CHECK_TABLE"),
                     Query);
    FindFormDialog->SetFieldsData(Columns);
    Query->SetStatusEditValue(CheckStatusOpen);
    QyEndProductType->Open();
    SetUpProductTypeTree(KVTreeView);
}

void TEndproductCheckForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    SelectTreeRoot(KVTreeView);
    // The find dialog comes before the first load, so the first statement already carries its
    // condition.
    TakeFind(FindFormDialog->Execute());
    LoadCheckRows();
}

// The condition passed for an unconfirmed dialog compares the type code with the column's own name
// as a text, which no ordinary code equals, so the list stays empty.
void TEndproductCheckForm::TakeFind(bool Confirmed) {
    FindCondition = TakeListFind(FindFormDialog, Confirmed, QStringLiteral("ENDPRODUCT_TYPE_ID ='ENDPRODUCT_TYPE_ID'"),
                                 KV3DLabel1, Panel2);
}

void TEndproductCheckForm::LoadCheckRows() {
    TreeLoadSuppressed = false;
    // An open list already loaded for this node is left alone; a closed query is always loaded.
    if (Query->GetActive() && LoadedTypeCode == SelectedTypeCode)
        return;
    TTreeNode* node = KVTreeView->Selected();
    // The filter must be built before LoadedTypeCode is updated. With the two steps swapped both
    // codes would be equal and the filter always empty. No selected node counts as level 0.
    const QString filter = EndproductCheckNodeFilter(LoadedTypeCode, SelectedTypeCode, node ? node->Level() : 0);
    LoadedTypeCode = SelectedTypeCode;
    OrderClause = ListSortClause(OrderClause, SortCaptions, SortFieldNames, 1, QString());
    Query->CloseQuery();
    Query->SQL().SetText(EndproductCheckListStatement(FindCondition, filter) + OrderClause);
    Query->OpenQuery();
    ReapplyGridLayout(DBGrid1, Query);
}

void TEndproductCheckForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetProductTypeLevelSql(KVTreeView, Node);
}

void TEndproductCheckForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // Without a usable selection the list is closed, not left showing the rows of the previous
    // node.
    if (!ReadTreeSelection(KVTreeView, Node, QStringLiteral("G001"), SelectedTypeCode)) {
        Query->CloseQuery();
        return;
    }
    if (!TreeLoadSuppressed)
        LoadCheckRows();
}

void TEndproductCheckForm::button_findClick(TObject*) {
    // LoadCheckRows skips an open list whose LoadedTypeCode equals the selected one, so a new
    // condition takes effect only if the code has been reset or the query closed before that call.
    if (!FindAgain(FindFormDialog, LoadedTypeCode, &OrderClause))
        return;
    TakeFind(true);
    LoadCheckRows();
}

void TEndproductCheckForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    // The employee field is the one with a picker here; for others Value and ID stay untouched.
    // The picker is created on first use and kept for the window's life.
    if (FieldName != QLatin1String("CHECK_EMPLOYEE_NAME"))
        return;
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    PickEmployeeFilter(EmployeePicker, Value, ID);
}

void TEndproductCheckForm::button_printClick(TObject*) {
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    FillListPrintChooser(chooser,
                         {QStringLiteral("EndproductCheckForm"), QStringLiteral("设置产品库存盘点报表(报表模版)"),
                          QStringLiteral("产品库存盘点报表"), PrintFields},
                         Query, DBGrid1);
    RunTemplateChooser(chooser, Query);
}

void TEndproductCheckForm::SpeedButton5Click(TObject*) {
    ShowProductCardOf(this, KVChild, Query, QyEndProductFieldName, UpdateEndProductFieldName, SpeedButton5);
}

void TEndproductCheckForm::QueryCalcFields(TDataSet* DataSet) {
    // Date and time are joined by one space, which remains even when both parts are empty.
    DataSet->FieldByName(QStringLiteral("CHECK_DATE_TIME"))
        ->SetAsString(DataSet->FieldByName(QStringLiteral("CHECK_DATE"))->AsString() + QLatin1Char(' ') +
                      DataSet->FieldByName(QStringLiteral("CHECK_TIME"))->AsString());
}

void TEndproductCheckForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    // The test depends on the row's STATUS and not on the cell's own field, so the cells of an
    // unverified row get the same colour. Cells without a field or dataset are skipped.
    if (Field && Field->DataSet() &&
        Field->DataSet()->FieldByName(QStringLiteral("STATUS"))->AsString() == CheckStatusOpen)
        PaintRowColour(Canvas, UnverifiedColor);
}

void TEndproductCheckForm::Panel6Resize(TObject*) {
    CentreInside(Panel7, Panel6);
}
