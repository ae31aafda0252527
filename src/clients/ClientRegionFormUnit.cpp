#include "ClientRegionFormUnit.h"

#include "ChoiceFunUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "SysOptionsUnit.h"
#include "PrevFormUnit.h"
#include "SharedState.h"

namespace {

const QString ListTitle = QStringLiteral("客户区域列表");

template <class T>
T* NewPrintable(const QString& name, TQRBand* band, double left, double top, double width) {
    auto* item = new T(band->Owner(), band);
    item->SetName(name);
    item->SetBounds(left, top, width, 17);
    return item;
}

}  // namespace

TClientRegionForm::TClientRegionForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("ClientRegionForm"));
    SetCaption(QStringLiteral("客户区域资料录入编辑窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(260);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    struct TEditorRow {
        TLabel*& Label;
        TKVDBEdit*& Edit;
        const char* LabelName;
        const char* EditName;
        const char* Caption;
        const char* Field;
        int Width;
    };
    const TEditorRow rows[] = {
        {Label1, KVDBEdit1, "Label1", "KVDBEdit1", "序号", "ORDER_ID", 80},
        {Label2, KVDBEdit2, "Label2", "KVDBEdit2", "区域名称", "CLIENT_REGION_NAME", 200},
        {Label3, KVDBEdit3, "Label3", "KVDBEdit3", "备注", "NOTE", 360},
        {Label4, KVDBEdit4, "Label4", "KVDBEdit4", "修改人员", "EDIT_NAME", 120},
        {Label5, KVDBEdit5, "Label5", "KVDBEdit5", "修改日期", "EDIT_DATE", 120},
        {Label6, KVDBEdit6, "Label6", "KVDBEdit6", "建档人员", "CREATE_NAME", 120},
        {Label7, KVDBEdit7, "Label7", "KVDBEdit7", "建档日期", "CREATE_DATE", 120},
    };
    int top = 20;
    for (const TEditorRow& row : rows) {
        row.Label = Add<TLabel>(this, row.LabelName, Panel2);    row.Label->SetBounds(16, top + 3, 64, 17);
        row.Label->SetCaption(QString::fromUtf8(row.Caption));
        row.Edit = Add<TKVDBEdit>(this, row.EditName, Panel2);   row.Edit->SetBounds(88, top, row.Width, 21);
        row.Edit->SetDataSource(DS);
        row.Edit->SetDataField(QString::fromLatin1(row.Field));
        top += 32;
    }
    KVDBEdit1->SetEditType(etInteger);
    for (TKVDBEdit* stamp : {KVDBEdit4, KVDBEdit5, KVDBEdit6, KVDBEdit7}) {
        stamp->SetTag(2);
        stamp->SetReadOnly(true);
    }
    PrintList = Add<TMemDataSet>(this, "PrintList");
    for (const char* name : {"CLIENT_REGION_ID", "PRIOR_ID", "CLIENT_REGION_NAME", "NOTE", "EDIT_NAME", "EDIT_DATE",
                             "CREATE_NAME", "CREATE_DATE"})
        PrintList->AddField(QString::fromLatin1(name), ftString, 160);
    PrintList->AddField(QStringLiteral("ORDER_ID"), ftInteger);
    FRegion = BuildReport("RepRegion", false);
    FRegionOrder = BuildReport("RepRegionOrder", true);
    RepRegion = FRegion.Report;
    RepRegionOrder = FRegionOrder.Report;

    for (TToolButton* hidden : {button_find, button_First, button_Prior, button_next, button_Last, Button_Other,
                                button_check})
        hidden->SetVisible(false);

    KVTreeView->OnExpanding = Bind(&TClientRegionForm::KVTreeViewExpanding);
    KVTreeView->OnCollapsed = Bind(&TClientRegionForm::KVTreeViewCollapsing);
    KVTreeView->OnChange = Bind(&TClientRegionForm::KVTreeViewChange);
    button_print->OnClick = Bind(&TClientRegionForm::button_printClick);
    Query->AfterInsert = Bind(&TClientRegionForm::QueryAfterInsert);
    DS->OnStateChange = Bind(&TClientRegionForm::DSStateChange);
    RepRegion->OnPreview = [this](TQuickRep* Sender) { RepRegionPreview(Sender); };
    RepRegionOrder->OnPreview = [this](TQuickRep* Sender) { RepRegionOrderPreview(Sender); };
    RepRegion->OnStartPage = [this](TQuickRep* Sender) { RepRegionStartPage(Sender); };
    RepRegionOrder->OnStartPage = [this](TQuickRep* Sender) { RepRegionOrderStartPage(Sender); };
}

TRegionReport TClientRegionForm::BuildReport(const char* Name, bool Numbered) {
    auto* report = Add<TQuickRep>(this, Name);
    report->ReportTitle = ListTitle;
    report->DataSet = PrintList;
    report->Page.Orientation = TPrinterOrientation::poPortrait;
    const QString prefix = QString::fromLatin1(Name);
    const auto band = [&](const char* name, TQRBandType type, double height) {
        auto* b = new TQRBand(this, report, type);
        b->SetName(prefix + QString::fromLatin1(name));
        b->Height = height;
        return b;
    };
    const double nameLeft = Numbered ? 60 : 0;
    auto* header = band("PageHeaderBand", TQRBandType::rbPageHeader, 24);
    auto* company = header->AddLabel(prefix + QStringLiteral("Company"), QString(), 0, 4);
    auto* title = band("TitleBand", TQRBandType::rbTitle, 44);
    title->AddLabel(prefix + QStringLiteral("Title"), ListTitle, 300, 8)->Font.setPointSize(16);
    auto* columns = band("ColumnHeaderBand", TQRBandType::rbColumnHeader, 24);
    if (Numbered)
        columns->AddLabel(prefix + QStringLiteral("OrderCaption"), QStringLiteral("序号"), 0, 4);
    columns->AddLabel(prefix + QStringLiteral("NameCaption"), QStringLiteral("区域名称"), nameLeft, 4);
    columns->AddLabel(prefix + QStringLiteral("NoteCaption"), QStringLiteral("备注"), 380, 4);
    NewPrintable<TQRShape>(prefix + QStringLiteral("HeaderLine"), columns, 0, 22, 718)->Shape =
        TQRShapeType::qrsHorLine;
    auto* detail = band("DetailBand", TQRBandType::rbDetail, 24);
    if (Numbered)
        NewPrintable<TQRSysData>(prefix + QStringLiteral("DetailNo"), detail, 0, 4, 50)->Data =
            TQRSysDataType::qrsDetailNo;
    NewPrintable<TQRDBText>(prefix + QStringLiteral("RegionName"), detail, nameLeft, 4, 370 - nameLeft)->DataField =
        QStringLiteral("CLIENT_REGION_NAME");
    NewPrintable<TQRDBText>(prefix + QStringLiteral("RegionNote"), detail, 380, 4, 338)->DataField =
        QStringLiteral("NOTE");
    NewPrintable<TQRShape>(prefix + QStringLiteral("DetailLine"), detail, 0, 22, 718)->Shape =
        TQRShapeType::qrsHorLine;
    auto* footer = band("PageFooterBand", TQRBandType::rbPageFooter, 26);
    TRegionReport result{report, footer->AddLabel(prefix + QStringLiteral("Total"), QStringLiteral("共页"), 0, 4),
                         company};
    auto* page = NewPrintable<TQRSysData>(prefix + QStringLiteral("PageNumber"), footer, 240, 4, 60);
    page->Data = TQRSysDataType::qrsPageNumber;
    page->Text = QStringLiteral("第");
    footer->AddLabel(prefix + QStringLiteral("PageTail"), QStringLiteral("页"), 300, 4);
    auto* date = NewPrintable<TQRSysData>(prefix + QStringLiteral("PrintDate"), footer, 520, 4, 190);
    date->Data = TQRSysDataType::qrsDate;
    date->Text = QStringLiteral("打印日期:");
    return result;
}

void TClientRegionForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    Arrays = MakeRegionArrays();
    SetUpRegionQuery(Query, UpdateSQL1, Arrays);
    GroupName = QStringLiteral("基本数据录入编辑");
    ProgramName = QStringLiteral("客户区域资料录入编辑");
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    PrintList->CreateDataSet();
    SortClause = QStringLiteral(" ORDER BY ORDER_ID");
    CurrentRegionCode = TreeRootCode;
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = QStringLiteral("客户区域");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0) {
        CurrentRegionNode = KVTreeView->RootNode();
        KVTreeView->SetSelected(CurrentRegionNode);
        LoadRegionRow();
    }
}

void TClientRegionForm::FormShow(TObject* Sender) {
    TKVDForm::FormShow(Sender);
    StampRegionArrays(Arrays);
    KVTreeView->SetFocus();
}

void TClientRegionForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    const int level = Node->Level();
    if (level >= TreeMaxLevel)
        ClearNodeLevelSql(KVTreeView);
    else
        SetNodeLevelSql(KVTreeView, ClientRegionTable(), level, TreeRootCode, level + 1 < TreeMaxLevel);
}

void TClientRegionForm::KVTreeViewCollapsing(TObject*, TTreeNode* Node) {
    if (Node) {
        Node->SetImageIndex(0);
        Node->SetSelectedIndex(0);
    }
}

void TClientRegionForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    CurrentRegionNode = Node;
    if (!Node) {
        Query->CloseQuery();
        CurrentRegionCode = TreeRootCode;
        return;
    }
    KVTreeView->GetNodeID(Node, CurrentRegionCode);
    if (Node->Level() == 0 || CurrentRegionCode.isEmpty())
        CurrentRegionCode = TreeRootCode;
    LoadRegionRow();
}

void TClientRegionForm::LoadRegionRow() {
    if (Query->State() == dsEdit || Query->State() == dsInsert)
        return;
    if (Query->GetActive() && !Query->IsEmpty() &&
        Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->AsString() == CurrentRegionCode)
        return;
    Query->CloseQuery();
    Query->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_CLIENT_REGION_TABLE WHERE  CLIENT_REGION_ID = ") +
                         QuotedStr(CurrentRegionCode) + SortClause);
    Query->OpenQuery();
}

void TClientRegionForm::button_addClick(TObject* Sender) {
    if (!CurrentRegionNode) {
        ShowWarning(RegionNoNodeText);
        return;
    }
    QString name;
    KVTreeView->GetNodeName(CurrentRegionNode, name);
    const QString refusal =
        NewChildRefusal(ClientRegionTable(), CurrentRegionNode->Level(), CurrentRegionCode, name, RegionLevelText);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    RefreshCurrentDate();
    StampRegionArrays(Arrays);
    SetChildCounters(*Arrays.Inserts, ClientRegionTable().IdColumn, CurrentRegionCode);
    Query->ActiveControl = KVDBEdit2->Name();
    TKVDForm::button_addClick(Sender);
}

void TClientRegionForm::QueryAfterInsert(TDataSet*) {
    Query->FieldByName(QStringLiteral("PRIOR_ID"))->SetAsString(CurrentRegionCode);
}

void TClientRegionForm::button_editClick(TObject* Sender) {
    if (!CurrentRegionNode) {
        ShowWarning(RegionNoNodeText);
        return;
    }
    if (CurrentRegionNode->Level() == 0)
        return;
    RefreshCurrentDate();
    StampRegionArrays(Arrays);
    Query->ActiveControl = KVDBEdit2->Name();
    TKVDForm::button_editClick(Sender);
}

void TClientRegionForm::button_saveClick(TObject* Sender) {
    const bool wasInsert = Query->State() == dsInsert;
    (*Arrays.Checks)[0].Control = KVDBEdit1;
    TakeOrderAsGenerated(Query);
    TKVDForm::button_saveClick(Sender);
    const QString name = Query->FieldByName(QStringLiteral("CLIENT_REGION_NAME"))->AsString();
    const QString code = Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->AsString();
    LoadRegionRow();
    if (Query->Succeeded)
        ShowSavedNode(KVTreeView, CurrentRegionNode, CurrentRegionCode, wasInsert, code, name);
}

void TClientRegionForm::button_deleteClick(TObject* Sender) {
    const QString refusal = RegionWindowDeleteRefusal(CurrentRegionNode, CurrentRegionCode);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    TTreeNode* node = CurrentRegionNode;
    TKVDForm::button_deleteClick(Sender);
    if (Query->Succeeded)
        KVTreeView->DeleteNode(node, false);
}

void TClientRegionForm::button_printClick(TObject*) {
    if (!CurrentRegionNode)
        return;
    const int choice = ChooseOneOfTwo(QStringLiteral("不打印序号"), QStringLiteral("打印序号"),
                                      QStringLiteral("打印选择窗口"));
    if (choice == 0)
        return;
    PrintList->EmptyDataSet();
    BuildTreePrintList(ClientRegionTable(), CurrentRegionCode, choice == 1, *PrintList);
    if (choice == 2 && PrintList->IsEmpty()) {
        ShowWarning(QStringLiteral("没有数据，不能打印"));
        return;
    }
    const TRegionReport& rep = choice == 1 ? FRegion : FRegionOrder;
    rep.Company->Caption = CurrentCompanyName;
    rep.Report->Prepare();
    rep.Total->Caption = QStringLiteral("共%1页").arg(rep.Report->PageCount());
    rep.Report->Preview();
}

void TClientRegionForm::ShowPreview(TQuickRep* Report, bool Numbered) {
    auto* form = new TPrevForm(this);
    form->ExcelNumbered = Numbered;
    form->Button_Excel->SetVisible(true);
    form->KVExcel->DataSet = PrintList;
    form->KVExcel->ReportName = ListTitle;
    form->ExcelFields = {{QStringLiteral("CLIENT_REGION_NAME"), QStringLiteral("客户区域")},
                         {QStringLiteral("NOTE"), QStringLiteral("备注")}};
    form->ShowReport(Report);
}

void TClientRegionForm::RepRegionPreview(TQuickRep* Sender) { ShowPreview(Sender, false); }
void TClientRegionForm::RepRegionOrderPreview(TQuickRep* Sender) { ShowPreview(Sender, true); }
void TClientRegionForm::RepRegionStartPage(TQuickRep* Sender) { Sender->DetailRowsPerPage = RegionRowsPerPage; }
void TClientRegionForm::RepRegionOrderStartPage(TQuickRep* Sender) { Sender->DetailRowsPerPage = RegionRowsPerPage; }

void TClientRegionForm::DSStateChange(TObject*) {
    KVTreeView->SetEnabled(DS->State() != dsEdit && DS->State() != dsInsert);
}
