/*
 * Shows the recorded changes to providers' purchasing data in a read-only grid beside a tree of
 * provider regions. The list statement joins the condition from the find dialog, the filter of the
 * selected region and a sort clause. The find dialog and the tree both lead to OpenChangeList,
 * which skips the reload when the wanted region is already loaded. Opening holds back the tree's
 * change event until the first find has been answered.
 */
#include "ProviderChangeFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "ListFieldArraysUnit.h"
#include "ListWindowStepsUnit.h"
#include "ProviderChangeRulesUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProviderListRulesUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "ShowProviderFormUnit.h"

namespace {
// Code of the tree's root node, and the selected region whenever no node is selected.
const QString RootCode = QStringLiteral("G001");

// The provider layout's caption of Field, else Fallback.
QString LayoutCaption(const char* Field, const char* Fallback) {
    Variant value;
    GetSqlValueParam(QStringLiteral("SELECT FIELD_DISPLAY_NAME FROM SYS_PROVIDER_FIELD_TABLE WHERE FIELD_NAME = :F"),
                     {{QStringLiteral("F"), Variant(QString::fromLatin1(Field))}}, value);
    const QString caption = value.AsString();
    // An empty caption in the layout also gives the fallback.
    return caption.isEmpty() ? QString::fromUtf8(Fallback) : caption;
}
}  // namespace

TProviderChangeForm::TProviderChangeForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("ProviderChangeForm"));
    SetCaption(QStringLiteral("厂商采购数据更改记录窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(220);
    KVTreeView->SetReadOnly(true);
    auto* splitter = Add<TSplitter>(this, "Splitter1", Panel1);  splitter->SetAlign(alLeft); splitter->SetWidth(1);
    splitter->SetColor(clGreen);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    Panel4 = Add<TPanel>(this, "Panel4", Panel2);                Panel4->SetAlign(alTop); Panel4->SetHeight(22);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel4);        KV3DLabel1->SetAlignment(TAlignment::taCenter);
    Panel3 = Add<TPanel>(this, "Panel3", Panel2);                Panel3->SetAlign(alBottom); Panel3->SetHeight(25);
    SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1", Panel3);
    SpeedButton1->SetBounds(0, 2, 137, 22);
    SpeedButton1->SetCaption(QStringLiteral("相关厂商资料"));
    DBGrid1 = Add<TKVNDBGrid>(this, "DBGrid1", Panel2);          DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS);
    DBGrid1->SetFooterRowCount(1);
    DBGrid1->SetFooterColor(clYellow);
    DBGrid1->SetFillEmptyRows(true);
    QyProviderFieldName = Add<TKVQuery>(this, "QyProviderFieldName");
    UpdateSQL_FieldName = Add<TUpdateSQL>(this, "UpdateSQL_FieldName");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    // Records are only viewed here, so the buttons that would add, change or verify one are
    // hidden.
    for (TToolButton* hidden : {button_add, button_edit, button_save, button_cancel, Button_Other, button_check})
        hidden->SetVisible(false);
    ShowNavigationButtons();

    AddProviderChangeFields(Query, true);
    SetProviderChangeStatements(UpdateSQL1);
    Query->ActiveStatus = true;
    Query->OnCalcFields = Bind(&TProviderChangeForm::QueryCalcFields);
    KVTreeView->OnExpanding = Bind(&TProviderChangeForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TProviderChangeForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TProviderChangeForm::button_findClick);
    button_print->OnClick = Bind(&TProviderChangeForm::button_printClick);
    SpeedButton1->OnClick = Bind(&TProviderChangeForm::SpeedButton1Click);
    DBGrid1->OnApplyCellAttr = Bind(&TProviderChangeForm::DBGrid1ApplyCellAttr);
    Panel3->OnResize = Bind(&TProviderChangeForm::Panel3Resize);
    RestoreLayoutOnRightClick(DBGrid1);
}

void TProviderChangeForm::FormCreate(TObject* Sender) {
    // The same width and height are given twice, which leaves the window a single size.
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    Query->SetTableName(ProviderChangeTable);
    // Both captions are set before the list and print fields are built, as those builders take no
    // captions as arguments.
    ProviderIDCaption = LayoutCaption("PROVIDER_ID", "厂商编号");
    ProviderNameCaption = LayoutCaption("PROVIDER_NAME", "厂商名称");
    // Query, grid and find dialog share this one array, so a change to an entry reaches all three.
    ChangeListFields = std::make_shared<TFieldsDataArray>(ProviderChangeListFields());
    ChangeListPrintFields = ProviderChangeListPrintFields();
    Query->SetFieldsData(ChangeListFields);
    DBGrid1->SetFieldsData(ChangeListFields);
    DBGrid1->LayoutFormName = QStringLiteral("ProviderChangeForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_ENDPRODUCT_CHECK_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = QStringLiteral("厂商采购数据更改记录");
    // Selecting the root in FormShow fires the tree's change event. While this is set the event
    // only records the region and loads nothing.
    Opening = true;
    SetUpChangeFindDialog(FindFormDialog, QStringLiteral("厂商采购数据更改记录"), Query, ChangeListFields);
    Query->SetStatusEditValue(QStringLiteral("未审核"));
    QyProviderFieldName->SetDatabaseName(MainDatabaseName);
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->RootID = RootCode;
    KVTreeView->RootName = QStringLiteral("厂商区域");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

void TProviderChangeForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0)
        KVTreeView->SetSelected(KVTreeView->RootNode());
    // A cancelled find still opens the list, with a condition that compares the region ID with the
    // column's own name as text, so it shows no rows.
    if (!RunFind()) {
        FindCondition = QStringLiteral("PROVIDER_REGION_ID ='PROVIDER_REGION_ID'");
        FindConditionText = QStringLiteral("查找条件：不显示资料");
    }
    OpenChangeList();
}

// On cancel the condition and its text stay untouched, which lets a later cancelled find keep the
// current list.
bool TProviderChangeForm::RunFind() {
    if (!FindFormDialog->Execute())
        return false;
    FindCondition = FindDialogCondition(FindFormDialog);
    FindConditionText = QStringLiteral("查找条件：") + FindDialogText(FindFormDialog);
    return true;
}

void TProviderChangeForm::OpenChangeList() {
    // The destructor runs on each way out, the early return and an exception included, so Opening
    // is cleared and the heading shows the current condition even when nothing is reloaded.
    struct TDone {
        TProviderChangeForm* F;
        ~TDone() {
            F->Opening = false;
            ShowCentredCaption(F->KV3DLabel1, F->Panel4, F->FindConditionText);
        }
    } done{this};
    // Only the region is compared here. A caller that changed the find condition must clear
    // LoadedRegionID first.
    if (Query->GetActive() && LoadedRegionID == SelectedRegionID)
        return;
    QString region;
    const int level = SelectedNode ? SelectedNode->Level() : 0;
    // The root is level 0 and a missing node counts as level 0 too; region then stays empty and
    // the list covers all regions.
    if (level > 0)
        BuildProviderRegionFilter(SelectedRegionID, level, QString(), region);
    LoadedRegionID = SelectedRegionID;
    // The previous clause is passed in and replaced by the result, so the order in use carries
    // over when another region is selected.
    SortOrder = ListSortClause(SortOrder, ProviderChangeSortCaptions, ProviderChangeSortFields, 1,
                               ProviderChangeDefaultOrder);
    ReloadListQuery(Query, DBGrid1, ProviderChangeListStatement(FindCondition, region) + SortOrder, {});
}

void TProviderChangeForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    // The SQL for the child nodes is set as a node expands, so the tree is read level by level.
    SetFourLevelSql(KVTreeView, ProviderRegionTable(), Node, RootCode);
}

void TProviderChangeForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    if (!Node) {
        // With the query closed, the next OpenChangeList cannot take its early return, even when
        // the same region is selected again.
        Query->CloseQuery();
        SelectedRegionID = RootCode;
        SelectedRegionName = QStringLiteral("厂商区域");
        SelectedNode = nullptr;
        return;
    }
    SelectedNode = Node;
    KVTreeView->GetNodeID(Node, SelectedRegionID);
    KVTreeView->GetNodeName(Node, SelectedRegionName);
    // The region ID must be stored before this call, which compares it with the loaded one.
    if (!Opening)
        OpenChangeList();
}

void TProviderChangeForm::button_findClick(TObject*) {
    if (!RunFind())
        return;
    // Without this an unchanged region would end OpenChangeList early and the new condition would
    // never reach the query. Clearing the sort order drops the one used for the previous result.
    LoadedRegionID.clear();
    SortOrder.clear();
    OpenChangeList();
}

void TProviderChangeForm::button_printClick(TObject*) {
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    SetUpListPrint(chooser, {QStringLiteral("ProviderChangeForm"), QStringLiteral("设置厂商采购数据更改报表(报表模版)"),
                             ChangeListPrintFields, Query, QStringLiteral("厂商采购数据更改报表"),
                             ExcelFieldsOf(ChangeListPrintFields)});
    // One blank footer for each exported column. The size comes from ExcelFields, so this has to
    // follow SetUpListPrint.
    chooser->ExcelFooter = TExcelFieldArray(chooser->ExcelFields.size());
    RunTemplateChooser(chooser, Query);
}

void TProviderChangeForm::SpeedButton1Click(TObject*) {
    if (!Query->GetActive() || Query->IsEmpty()) {
        ShowWarning(QStringLiteral("该单据没有厂商资料"));
        return;
    }
    // The provider layout is opened on first use and then kept open for later clicks.
    if (!QyProviderFieldName->Active())
        OpenSeededLayout(QyProviderFieldName, UpdateSQL_FieldName, ProviderFieldLayout());
    // Lives until the method returns, so it covers the whole time the card is being shown.
    const TButtonHeld held(SpeedButton1);
    ShowProviderCard(Query->FieldByName(QStringLiteral("PROVIDER_RECORD_ID"))->AsString(), QyProviderFieldName);
}

void TProviderChangeForm::QueryCalcFields(TDataSet* DataSet) {
    // The field is calculated from the current row and is not part of the stored record.
    DataSet->FieldByName(QStringLiteral("CHANGE_DATE_TIME"))->SetAsString(ChangeDateTimeText(DataSet));
}

void TProviderChangeForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    // Both colour arguments are the same, so unverified rows look alike whichever of the two
    // applies.
    DrawUnverifiedRow(Field, Canvas, UnverifiedChangeListColor, UnverifiedChangeListColor);
}

// The button has a fixed position from the constructor, so it is centred again each time the panel
// changes size.
void TProviderChangeForm::Panel3Resize(TObject*) { CentreButtonRow(Panel3, {SpeedButton1}, 0); }
