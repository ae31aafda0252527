#include "ClientFormUnit.h"

#include "ChoiceFunUnit.h"
#include "ClientAttachmentFormsUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientRegionMenuUnit.h"
#include "EditClientFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "KVChildUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "SelectClientExcelIntoFormUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetClientFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

const QString Unverified = QStringLiteral("未审核");
const QString Verified = QStringLiteral("已审核");

TInsertData Item(const char* Field, const char* Kind, const QString& Value = {}, int Length = 0) {
    TInsertData d;
    d.FieldName = QString::fromLatin1(Field);
    d.Kind = QString::fromLatin1(Kind);
    d.Value = Value;
    d.Length = Length;
    return d;
}

}  // namespace

TClientForm::TClientForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("ClientForm"));
    SetCaption(QStringLiteral("客户资料录入编辑窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(200);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    Label1 = Add<TLabel>(this, "Label1", Panel2);                Label1->SetAlign(alTop); Label1->SetHeight(20);
    Panel6 = Add<TPanel>(this, "Panel6", Panel2);                Panel6->SetAlign(alBottom); Panel6->SetHeight(30);
    SpeedButton5 = Add<TSpeedButton>(this, "SpeedButton5", Panel6); SpeedButton5->SetBounds(0, 3, 110, 24);
    SpeedButton5->SetCaption(QStringLiteral("电子文档资料"));
    SpeedButton7 = Add<TSpeedButton>(this, "SpeedButton7", Panel6); SpeedButton7->SetBounds(120, 3, 110, 24);
    SpeedButton7->SetCaption(QStringLiteral("相关图片资料"));
    DBGrid1 = Add<TKVNDBGrid>(this, "DBGrid1", Panel2);          DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS);
    DBGrid1->SetFooterRowCount(1);
    DBGrid1->SetSumListActive(true);
    DBGrid1->SetFillEmptyRows(true);
    PopupMenu1 = Add<TPopupMenu>(this, "PopupMenu1");
    const auto item = [this](TMenuItem*& Item, const char* Name, const char* Caption) {
        Item = Add<TMenuItem>(this, Name);
        Item->SetCaption(QString::fromUtf8(Caption));
        PopupMenu1->Items()->Add(Item);
    };
    item(MenuItem1, "MenuItem1", "增加客户区域");
    item(MenuItem20, "MenuItem20", "修改客户区域");
    item(MenuItem3, "MenuItem3", "删除客户区域");
    UpdateSQL_Region = Add<TUpdateSQL>(this, "UpdateSQL_Region");
    Query_Region = Add<TKVQuery>(this, "Query_Region");
    UpdateSQL_Layout = Add<TUpdateSQL>(this, "UpdateSQL_Layout");
    Query_Layout = Add<TKVQuery>(this, "Query_Layout");
    UpdateSQL_Status = Add<TUpdateSQL>(this, "UpdateSQL_Status");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    KVThread = Add<TKVThread>(this, "KVThread");

    BindClientListQuery(Query, Query_Region);
    SetClientStatements(UpdateSQL1, ClientStoredColumns());
    SetClientStatements(UpdateSQL_Status, {QStringLiteral("STATUS"), QStringLiteral("VERIFY_NAME"),
                                           QStringLiteral("VERIFY_DATE")});

    button_save->SetCaption(QStringLiteral("批处理"));
    button_cancel->SetCaption(QStringLiteral("移动"));
    Button_Other->SetCaption(QStringLiteral("设 置"));
    button_check->SetVisible(true);
    DS->ButtonSave = nullptr;
    DS->ButtonCancel = nullptr;
    DS->ButtonNew = button_cancel;
    DS->ButtonOther = Button_Other;

    KVTreeView->OnExpanding = Bind(&TClientForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TClientForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TClientForm::button_findClick);
    button_check->OnClick = Bind(&TClientForm::button_checkClick);
    Button_Other->OnClick = Bind(&TClientForm::Button_OtherClick);
    button_print->OnClick = Bind(&TClientForm::button_printClick);
    SpeedButton5->OnClick = Bind(&TClientForm::SpeedButton5Click);
    SpeedButton7->OnClick = Bind(&TClientForm::SpeedButton7Click);
    MenuItem1->OnClick = Bind(&TClientForm::MenuItem1Click);
    MenuItem20->OnClick = Bind(&TClientForm::MenuItem20Click);
    MenuItem3->OnClick = Bind(&TClientForm::MenuItem3Click);
    DBGrid1->OnDblClick = Bind(&TClientForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TClientForm::DBGrid1ApplyCellAttr);
    DBGrid1->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
        if (Button == TMouseButton::mbRight)
            DBGrid1->RestoreDefaultLayout();
    };
    Query->BeforePost = Bind(&TClientForm::QueryBeforePost);
    Query->BeforeDelete = Bind(&TClientForm::QueryBeforeDelete);
    DS->OnStateChange = Bind(&TClientForm::DSStateChange);
    Panel6->OnResize = Bind(&TClientForm::Panel6Resize);
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

void TClientForm::FormCreate(TObject* Sender) {
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    RegionArrays = MakeRegionArrays();
    SetUpRegionQuery(Query_Region, UpdateSQL_Region, RegionArrays);
    DBGrid1->LayoutFormName = QStringLiteral("ClientForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_CLIENT_DBGRID_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    AutoClientNumber = GetSysIDOption(QStringLiteral("客户资料管理"));
    CheckData = std::make_shared<TCheckDataArray>(MakeClientChecks());
    InsertData = std::make_shared<TInsertDataArray>();
    EditData = std::make_shared<TEditDataArray>();
    Query->SetTableName(QStringLiteral("KV_CLIENT_TABLE"));
    Query->ActiveStatus = true;
    Query->SetCheckData(CheckData);
    Query->SetInsertData(InsertData);
    Query->SetEditData(EditData);
    Query_Region->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
    Query_Region->OpenQuery();
    Loading = true;
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("客户资料录入编辑");
    SeedLayout();
    FindCaption = ClientFindCaptionHead;
    FindFormDialog->Caption = QStringLiteral("客户资料");
    FindFormDialog->ColorOnFocus = DefaultFocusColor;
    FindFormDialog->Color = DefaultEditColor;
    FindFormDialog->ColorNotOnFocus = DefaultEditColor;
    FindFormDialog->AllDataSQL = QStringLiteral("KV_CLIENT_TABLE");
    FindFormDialog->DataSet = Query;
    OrderClientQueryFields();
    RebuildClientFieldArrays();
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = QStringLiteral("客户区域");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

// The default layout is written once, when the table holds no row.
void TClientForm::SeedLayout() {
    FillEmptyLayoutTable(ClientFieldLayout());
    Query_Layout->SetDatabaseName(MainDatabaseName);
    Query_Layout->SetTableName(QStringLiteral("SYS_CLIENT_FIELD_TABLE"));
    Query_Layout->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER"));
    Query_Layout->SetUpdateObject(UpdateSQL_Layout);
    Query_Layout->OpenQuery();
}

void TClientForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    *InsertData = {Item("CLIENT_RECORD_ID", "T", {}, 12), Item("CREATE_NAME", "A", CurrentUserName),
                   Item("CREATE_DATE", "A", CurrentDateText), Item("STATUS", "A", Unverified)};
    if (AutoClientNumber)
        InsertData->push_back(Item("CLIENT_ID", "Y", {}, 10));
    *EditData = {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
    StampRegionArrays(RegionArrays);
    Button_Other->SetVisible(CurrentUserIsAdmin);
    PrepareQuery(Query_Region);
    KVChild->GetProgramRights(QStringLiteral("基本数据录入编辑"), QStringLiteral("客户区域资料录入编辑"), CurrentUserID,
                              RegionRights);
    KVTreeView->SetPopupMenu(RegionRights.Add ? PopupMenu1 : nullptr);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0) {
        CurrentRegionNode = KVTreeView->RootNode();
        KVTreeView->SetSelected(CurrentRegionNode);
    }
    LoadClientList();
}

void TClientForm::OrderClientQueryFields() {
    Query->CloseQuery();
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    OrderQueryFieldsBySlot(Query, Query_Layout, 2);
    for (const char* name : {"CLIENT_ID", "CLIENT_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
    SelectHead = ClientSelectHead;
}

void TClientForm::RebuildClientFieldArrays() {
    BuildClientListArrays(Query_Layout, Arrays, DateSortDescending);
    SetClientCheckMessages(*CheckData);
    Query->SetFieldsData(Arrays.Columns);
    DBGrid1->SetFieldsData(Arrays.Columns);
    FindFormDialog->SetFieldsData(Arrays.Columns);
}

void TClientForm::LoadClientList() {
    struct TDone {
        TClientForm* F;
        ~TDone() {
            F->Loading = false;
            F->Label1->SetCaption(F->FindCaption);
            F->Label1->SetBounds(5, F->Label1->Top(), F->Panel2->Width() - 10, F->Label1->Height());
            F->Label1->SetAlignment(taCenter);
        }
    } done{this};
    if (Query->GetActive() && LoadedRegionCode == CurrentRegionCode)
        return;
    const int level = CurrentRegionNode ? CurrentRegionNode->Level() : 0;
    LoadedRegionCode = CurrentRegionCode;
    const QString statement = ClientListStatement(FindCondition, CurrentRegionCode, level);
    if (SortClause.isEmpty() && !Arrays.SortCaptions.isEmpty())
        SortClause = ChooseSortOrder(TStrings(Arrays.SortCaptions), TStrings(Arrays.SortFields), QString(),
                                     QStringLiteral("排序方式选择"));
    if (SortClause.isEmpty())
        SortClause = ClientDefaultOrder;
    Query->DisableControls();
    try {
        Query->CloseQuery();
        Query->SQL().SetText(statement + SortClause);
        Query->OpenQuery();
    } catch (...) {
        Query->EnableControls();
        throw;
    }
    for (const char* name : {"CLIENT_NAME", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
    Query->EnableControls();
    if (Query->GetActive()) {
        DBGrid1->SetLayoutApplied(false);
        DBGrid1->ApplyLayout();
    }
}

void TClientForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    const int level = Node->Level();
    if (level >= TSelectCodeTreeForm::MaxLevel)
        ClearNodeLevelSql(KVTreeView);
    else
        SetNodeLevelSql(KVTreeView, ClientRegionTable(), level, TreeRootCode,
                        level + 1 < TSelectCodeTreeForm::MaxLevel);
}

void TClientForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    if (!Node) {
        Query->CloseQuery();
        CurrentRegionCode = TreeRootCode;
        CurrentRegionName.clear();
        CurrentRegionNode = nullptr;
        return;
    }
    CurrentRegionNode = Node;
    KVTreeView->GetNodeID(Node, CurrentRegionCode);
    KVTreeView->GetNodeName(Node, CurrentRegionName);
    if (!Loading)
        LoadClientList();
}

void TClientForm::button_findClick(TObject*) {
    if (!FindFormDialog->Execute())
        return;
    if (FindFormDialog->GetFindResult() == 1)
        FindCondition.clear();
    else
        FindCondition = QLatin1Char('(') + FindFormDialog->GetConditions().join(QString()) + QLatin1Char(')');
    QString text;
    FindFormDialog->GetConditionText(text);
    FindCaption = ClientFindCaptionHead + text;
    LoadedRegionCode.clear();
    SortClause.clear();
    LoadClientList();
}

void TClientForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    using TPicker = void (*)(QString&, QString&, const QString&);
    static const TPicker pickers[] = {PickClientTextField1, PickClientTextField2, PickClientTextField3,
                                      PickClientTextField4, PickClientTextField5, PickClientTextField6};
    const QString* captions[] = {&ClientTextField1Caption, &ClientTextField2Caption, &ClientTextField3Caption,
                                 &ClientTextField4Caption, &ClientTextField5Caption, &ClientTextField6Caption};
    if (FieldName == QLatin1String("CLIENT_PHONE")) {
        PickClientPhoneFilter(Value, ID, QString());
        return;
    }
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("CLIENT_TEXT_FIELD%1").arg(i + 1))
            pickers[i](Value, ID, *captions[i]);
}

TClientTreeState TClientForm::TreeState() const {
    TClientTreeState s;
    TTreeNode* node = KVTreeView->Selected();
    s.OnlyRoot = !Query_Region->GetActive() || Query_Region->IsEmpty();  // every region, kept by the menu
    s.HasNode = node != nullptr;
    s.RootSelected = node && node->Level() == 0;
    s.EmptyList = ListEmpty();
    return s;
}

bool TClientForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

QString TClientForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

void TClientForm::OpenClientEditor(TClientEditorButton Button) {
    const QString refusal = ClientEditorRefusal(Button, TreeState());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    ExecuteDialog(MakeClientEditor(Button == TClientEditorButton::Add));
}

TEditClientForm* TClientForm::MakeClientEditor(bool Add) {
    auto* editor = CreateForm<TEditClientForm>(nullptr);
    editor->EditDataSet = Query;
    editor->Rights = Rights;
    editor->RegionCode = CurrentRegionCode;
    editor->LayoutQuery = Query_Layout;
    editor->AddOnShow = Add;
    editor->CheckData = CheckData;
    editor->RegionPicker = EnsureRegionPicker();
    editor->EmployeePicker = EnsureEmployeePicker();
    editor->StatusUpdateSQL = UpdateSQL_Status;
    editor->RecordUpdateSQL = UpdateSQL1;
    editor->Sweep = &FSweep;
    return editor;
}

void TClientForm::button_addClick(TObject*) { OpenClientEditor(TClientEditorButton::Add); }
void TClientForm::button_editClick(TObject*) { OpenClientEditor(TClientEditorButton::Edit); }
void TClientForm::DBGrid1DblClick(TObject*) { OpenClientEditor(TClientEditorButton::DoubleClick); }

// The attachment rows go in the delete's transaction; their copies only once it is stored.
void TClientForm::button_deleteClick(TObject*) {
    if (!Query->GetActive())
        Abort();
    if (Query->IsEmpty())
        return;
    if (BatchDeleting) {
        Query->DeleteRecord();
        return;
    }
    DeleteOwnerRecord(Query, FSweep);
}

void TClientForm::QueryBeforeDelete(TDataSet* DataSet) {
    if (BatchDeleting)
        return;
    if (!FSweep.SweepOwner(DataSet->FieldByName(QStringLiteral("CLIENT_RECORD_ID"))->AsString()))
        Abort();
}

void TClientForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    if (ListEmpty())
        return;
    const QString status = Current("STATUS");
    QString chosen;
    if (!ChooseClientStatus(status, chosen) || chosen == status)
        return;
    Query->SetUpdateObject(UpdateSQL_Status);
    try {
        Query->VerifyRecord(chosen);
    } catch (...) {
        Query->SetUpdateObject(UpdateSQL1);
        throw;
    }
    Query->SetUpdateObject(UpdateSQL1);
}

TSelectClientRegionForm* TClientForm::EnsureRegionPicker() {
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectClientRegionForm>(this);
    return RegionPicker;
}

TSelectEmployeeForm* TClientForm::EnsureEmployeePicker() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

void TClientForm::button_cancelClick(TObject*) {
    const QString refusal = ClientMoveRefusal(ListEmpty() ? QString() : Current("CLIENT_REGION_ID"), Current("STATUS"));
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    TSelectClientRegionForm* picker = EnsureRegionPicker();
    if (picker->KVTreeView->Items().Count() == 0)
        picker->LoadTree();
    if (picker->ShowModal() != mrOk || picker->SelectedNodeID == Current("CLIENT_REGION_ID"))
        return;
    try {
        Query->InternalChange = true;
        Query->EditRecord();
        Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(picker->SelectedNodeID);
        Query->InternalChange = true;
        Query->SaveRecord();
    } catch (...) {
        if (Query->State() == dsEdit)
            Query->CancelRecord();
    }
    Query->InternalChange = false;
}

void TClientForm::Button_OtherClick(TObject*) {
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    if (!DesignClientLayout(Query_Layout, DBGrid1))
        return;
    Query->CloseQuery();
    DBGrid1->SetLayoutApplied(false);
    OrderClientQueryFields();
    RebuildClientFieldArrays();
    LoadClientList();
}

void TClientForm::button_printClick(TObject*) {
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    chooser->SingleTitle = QStringLiteral("设置客户资料报表(单表报表模版)");
    chooser->MasterFields = Arrays.Print;
    chooser->DataSetBinding1 = QStringLiteral("M,ClientForm.Query");
    chooser->TemplateFolder = DataDirectory;
    chooser->PrintIndex = QStringLiteral("ClientFormMaster");
    chooser->TemplateKind = 1;
    chooser->SetExcelEnabled(true);
    chooser->ExcelNumbered = true;
    chooser->KVExcel->DataSet = Query;
    chooser->KVExcel->ReportName = QStringLiteral("客户资料");
    chooser->ExcelFields = ExcelFieldsOf(Arrays.Print);
    RunTemplateChooser(chooser, Query);
}

void TClientForm::OpenAttachments(TAttachmentKind Kind, TSpeedButton* Button) {
    if (ListEmpty()) {
        ShowWarning(Kind == TAttachmentKind::Document ? QStringLiteral("没有客户记录,不能有客户电子文档")
                                                      : QStringLiteral("没有客户记录,不能有客户图片"));
        return;
    }
    Button->SetEnabled(false);
    TSelectAttachmentForm* list = Kind == TAttachmentKind::Document
                                      ? static_cast<TSelectAttachmentForm*>(CreateForm<TSelectClientFileForm>(nullptr))
                                      : CreateForm<TSelectClientPictureForm>(nullptr);
    list->OwnerName = Current("CLIENT_NAME");
    list->OwnerRecordID = Current("CLIENT_RECORD_ID");
    list->OwnerCode = Current("CLIENT_ID");
    list->Rights.Add = Rights.Add;
    ExecuteDialog(list);
    Button->SetEnabled(true);
}

void TClientForm::SpeedButton5Click(TObject*) { OpenAttachments(TAttachmentKind::Document, SpeedButton5); }
void TClientForm::SpeedButton7Click(TObject*) { OpenAttachments(TAttachmentKind::Picture, SpeedButton7); }

TRegionMenuContext TClientForm::MenuContext() {
    TRegionMenuContext c;
    c.Owner = this;
    c.Lookup = Query_Region;
    c.Arrays = &RegionArrays;
    c.Tree = KVTreeView;
    c.Node = CurrentRegionNode;
    c.Code = CurrentRegionCode;
    c.Picker = RegionPicker;
    c.RightAdd = RegionRights.Add;
    return c;
}

void TClientForm::MenuItem1Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuAddClientRegion(c);
}
void TClientForm::MenuItem20Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuEditClientRegion(c);
}
void TClientForm::MenuItem3Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuDeleteClientRegion(c);
}

void TClientForm::QueryBeforePost(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("CLIENT_PHONE_NEW"))
        ->SetAsString(ClientPhoneSearchText(DataSet->FieldByName(QStringLiteral("CLIENT_PHONE"))->AsString()));
}

void TClientForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    TField* status = Field->DataSet()->FindField(QStringLiteral("STATUS"));
    if (!status || status->AsString() != Unverified)
        return;
    if (Canvas->Brush->Color == clHighlight) {
        Canvas->Font->Color = UnverifiedClientColor;
    } else {
        Canvas->Brush->Color = UnverifiedClientColor;
        Canvas->Font->Color = clWindowText;
    }
}

void TClientForm::DSStateChange(TObject*) { button_save->SetEnabled(button_add->Enabled()); }

void TClientForm::Panel6Resize(TObject*) {
    const int width = SpeedButton5->Width() + 10 + SpeedButton7->Width();
    const int left = (Panel6->Width() - width) / 2;
    SpeedButton5->SetLeft(left);
    SpeedButton7->SetLeft(left + SpeedButton5->Width() + 10);
}

void TClientForm::button_saveClick(TObject*) {
    switch (ChooseClientBatch()) {
    case TClientBatch::Verify: BatchVerify(); break;
    case TClientBatch::Move: BatchMove(); break;
    case TClientBatch::Delete: BatchDelete(); break;
    case TClientBatch::Import: BatchImport(); break;
    case TClientBatch::None: break;
    }
}

void TClientForm::ReloadClientList() {
    Query->CloseQuery();
    LoadClientList();
}

TClientBatchOutcome TClientForm::RunListBatch(const std::function<TClientBatchOutcome()>& Run, bool Reload) {
    TClientBatchOutcome outcome;
    try {
        outcome = Run();
    } catch (...) {
        ReloadClientList();
        throw;
    }
    if (outcome.Failed || Reload)
        ReloadClientList();
    return outcome;
}

void TClientForm::BatchVerify() {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有客户记录"));
        return;
    }
    if (!Rights.Verify) {
        ShowWarning(QStringLiteral("有审核权限才能审核客户资料"));
        return;
    }
    QString chosen;
    if (!ChooseClientStatus(Current("STATUS"), chosen))
        return;
    RunListBatch([&] { return BatchVerifyClients(Query, *KVThread, chosen); }, false);
}

void TClientForm::BatchMove() {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有客户记录"));
        return;
    }
    TSelectClientRegionForm* picker = EnsureRegionPicker();
    if (picker->KVTreeView->Items().Count() == 0)
        picker->LoadTree();
    if (picker->ShowModal() != mrOk)
        return;
    const QString region = picker->SelectedNodeID;
    RunListBatch([&] { return BatchMoveClients(Query, *KVThread, region); }, true);
}

void TClientForm::BatchDelete() {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有客户记录"));
        return;
    }
    if (!AskYesNo(QStringLiteral("客户资料删除时，客户的电子文件记录也同时被删除，是否开始删除(状态是 已审核 的不删除)")))
        return;
    struct TDeleting {
        bool& Flag;
        explicit TDeleting(bool& f) : Flag(f) { Flag = true; }
        ~TDeleting() { Flag = false; }
    } deleting{BatchDeleting};
    const TClientBatchOutcome outcome =
        RunListBatch([&] { return BatchDeleteClients(Query, *KVThread, FSweep); }, false);
    if (!outcome.Failed && !outcome.Stopped && outcome.Skipped > 0)
        ShowWarning(SkippedClientsText(outcome.Skipped));
}

void TClientForm::BatchImport() {
    if (!Rights.Verify) {
        ShowWarning(QStringLiteral("有审核权限才能导入客户资料"));
        return;
    }
    const QString refusal = ClientEditorRefusal(TClientEditorButton::Add, TreeState());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    ShowClientExcelImport(Query, CurrentRegionCode, CurrentRegionName, [this] {
        *CheckData = MakeClientChecks();
        Query->SetCheckData(CheckData);
    });
}
