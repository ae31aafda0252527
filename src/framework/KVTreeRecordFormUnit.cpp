/*
 * Keeps a code tree and the one record open in Query in step. CurrentNode and CurrentCode hold the
 * selection: a change in the tree sets both, and LoadSelectedRecord opens the matching record.
 * Adding and editing stamp the arrays prepared in FormCreate before the inherited handlers run, so
 * FormCreate has to come first. Saving and deleting run the inherited handler and then bring the
 * tree up to date. While a record is edited or inserted the tree is disabled, which keeps the
 * selection fixed.
 */
#include "KVTreeRecordFormUnit.h"

#include "KVFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

TKVTreeRecordForm::TKVTreeRecordForm(TComponent* AOwner, TTreeRecordKind Kind) : TKVDForm(AOwner), FKind(std::move(Kind)) {
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(260);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    // Label and Edit are references to the form's member pointers, so the loop below fills the
    // members themselves through a const array.
    struct TEditorLine {
        TLabel*& Label;
        TKVDBEdit*& Edit;
        const char* LabelName;
        const char* EditName;
        TTreeRecordEditorRow Row;
    };
    // The rows are read from FKind, since the parameter Kind has been moved from by now.
    const TEditorLine lines[] = {
        {Label1, KVDBEdit1, "Label1", "KVDBEdit1", FKind.Rows[0]},
        {Label2, KVDBEdit2, "Label2", "KVDBEdit2", FKind.Rows[1]},
        {Label3, KVDBEdit3, "Label3", "KVDBEdit3", FKind.Rows[2]},
        {Label4, KVDBEdit4, "Label4", "KVDBEdit4", {"修改人员", "EDIT_NAME", 120}},
        {Label5, KVDBEdit5, "Label5", "KVDBEdit5", {"修改日期", "EDIT_DATE", 120}},
        {Label6, KVDBEdit6, "Label6", "KVDBEdit6", {"建档人员", "CREATE_NAME", 120}},
        {Label7, KVDBEdit7, "Label7", "KVDBEdit7", {"建档日期", "CREATE_DATE", 120}},
    };
    // Lines are 32 pixels apart, the first at 20 and the seventh at 20 + 6 * 32 = 212; labels sit
    // 3 pixels lower to line up with the edit's text.
    int top = 20;
    for (const TEditorLine& line : lines) {
        line.Label = Add<TLabel>(this, line.LabelName, Panel2);    line.Label->SetBounds(16, top + 3, 64, 17);
        line.Label->SetCaption(QString::fromUtf8(line.Row.Caption));
        line.Edit = Add<TKVDBEdit>(this, line.EditName, Panel2);   line.Edit->SetBounds(88, top, line.Row.Width, 21);
        line.Edit->SetDataSource(DS);
        line.Edit->SetDataField(QString::fromLatin1(line.Row.Field));
        top += 32;
    }
    // OrderEdit picks from the edits created in the loop, so it can't be called earlier.
    OrderEdit()->SetEditType(etInteger);
    for (TKVDBEdit* stamp : {KVDBEdit4, KVDBEdit5, KVDBEdit6, KVDBEdit7}) {
        stamp->SetTag(2);
        stamp->SetReadOnly(true);
    }
    for (TToolButton* hidden : {button_find, button_First, button_Prior, button_next, button_Last, Button_Other,
                                button_check})
        hidden->SetVisible(false);

    KVTreeView->OnExpanding = Bind(&TKVTreeRecordForm::KVTreeViewExpanding);
    KVTreeView->OnCollapsed = Bind(&TKVTreeRecordForm::KVTreeViewCollapsing);
    KVTreeView->OnChange = Bind(&TKVTreeRecordForm::KVTreeViewChange);
    Query->AfterInsert = Bind(&TKVTreeRecordForm::QueryAfterInsert);
    DS->OnStateChange = Bind(&TKVTreeRecordForm::DSStateChange);
}

TKVDBEdit* TKVTreeRecordForm::OrderEdit() const {
    const std::array<TKVDBEdit*, 3> edits{KVDBEdit1, KVDBEdit2, KVDBEdit3};
    // OrderRow indexes Rows and this array alike, so 0 means KVDBEdit1. It must lie between 0 and
    // 2; nothing checks it.
    return edits[static_cast<size_t>(FKind.OrderRow)];
}

TKVDBEdit* TKVTreeRecordForm::NameEdit() const {
    const std::array<TKVDBEdit*, 3> edits{KVDBEdit1, KVDBEdit2, KVDBEdit3};
    // The same range applies to NameRow.
    return edits[static_cast<size_t>(FKind.NameRow)];
}

void TKVTreeRecordForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    // Table and caption come from FKind; the arrays must exist before the query is set up with
    // them.
    Arrays = MakeTreeRecordArrays(Table(), FKind.NameCaption);
    SetUpTreeRecordQuery(Query, UpdateSQL1, Table(), Arrays);
    GroupName = QStringLiteral("基本数据录入编辑");
    ProgramName = FKind.ProgramName;
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    SortClause = QStringLiteral(" ORDER BY ORDER_ID");
    CurrentCode = TreeRootCode;
    // Root code, root name and level SQL are set before CreateRootNode, which is to build the root
    // from them.
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = FKind.NameCaption;
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0) {
        CurrentNode = KVTreeView->RootNode();
        KVTreeView->SetSelected(CurrentNode);
        // Loads the root's record directly; should the selection have loaded it already, the test
        // for the same code returns early.
        LoadSelectedRecord();
    }
}

void TKVTreeRecordForm::FormShow(TObject* Sender) {
    TKVDForm::FormShow(Sender);
    // Stamps the arrays again at each showing, and the add and edit handlers do so once more with
    // a fresh date.
    StampTreeRecordArrays(Arrays, Table().IdColumn);
    KVTreeView->SetFocus();
}

void TKVTreeRecordForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetFourLevelSql(KVTreeView, Table(), Node, TreeRootCode);
}

void TKVTreeRecordForm::KVTreeViewCollapsing(TObject*, TTreeNode* Node) { ShowNodeCollapsed(Node); }

void TKVTreeRecordForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    CurrentNode = Node;
    // When no code can be read for the node, the query is closed, so the editors don't go on
    // showing the previous record.
    if (!ReadRecordNodeCode(KVTreeView, Node, CurrentCode)) {
        Query->CloseQuery();
        return;
    }
    LoadSelectedRecord();
}

void TKVTreeRecordForm::LoadSelectedRecord() {
    // Reopening the query now would drop the user's unsaved input.
    if (Query->State() == dsEdit || Query->State() == dsInsert)
        return;
    // An open but empty result doesn't count as loaded and is queried again.
    if (Query->GetActive() && !Query->IsEmpty() && Query->FieldByName(Table().IdColumn)->AsString() == CurrentCode)
        return;
    Query->CloseQuery();
    // Table and column names come from the table description, the code goes in as a quoted
    // literal; for table T, column C and code 01 the text is SELECT  *  FROM  T WHERE  C = '01'
    // ORDER BY ORDER_ID.
    Query->SQL().SetText(QStringLiteral("SELECT  *  FROM  %1 WHERE  %2 = ").arg(Table().Table, Table().IdColumn) +
                         QuotedStr(CurrentCode) + SortClause);
    Query->OpenQuery();
}

void TKVTreeRecordForm::button_addClick(TObject* Sender) {
    if (!CurrentNode) {
        ShowWarning(FKind.NoNodeText);
        return;
    }
    QString name;
    KVTreeView->GetNodeName(CurrentNode, name);
    // The selected node becomes the parent, so its level, code and name decide whether a child is
    // allowed; an empty text means yes.
    const QString refusal = NewChildRefusal(Table(), CurrentNode->Level(), CurrentCode, name, FKind.LevelText);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    // The date is refreshed first so that the stamps are made after it, and the counters are set
    // for this parent before the inherited handler starts the insert.
    RefreshCurrentDate();
    StampTreeRecordArrays(Arrays, Table().IdColumn);
    SetChildCounters(*Arrays.Inserts, Table().IdColumn, CurrentCode);
    Query->ActiveControl = NameEdit()->Name();
    TKVDForm::button_addClick(Sender);
}

void TKVTreeRecordForm::QueryAfterInsert(TDataSet*) {
    // CurrentCode is still the selected node's code here, which makes the new record its child.
    Query->FieldByName(QStringLiteral("PRIOR_ID"))->SetAsString(CurrentCode);
}

void TKVTreeRecordForm::button_editClick(TObject* Sender) {
    if (!CurrentNode) {
        ShowWarning(FKind.NoNodeText);
        return;
    }
    // The root at level 0 can't be edited; the click is ignored without a message.
    if (CurrentNode->Level() == 0)
        return;
    RefreshCurrentDate();
    StampTreeRecordArrays(Arrays, Table().IdColumn);
    Query->ActiveControl = NameEdit()->Name();
    TKVDForm::button_editClick(Sender);
}

void TKVTreeRecordForm::button_saveClick(TObject* Sender) {
    // Has to be read before the inherited save, which can end the insert state.
    const bool wasInsert = Query->State() == dsInsert;
    (*Arrays.Checks)[0].Control = OrderEdit();
    TakeOrderAsGenerated(Query);
    TKVDForm::button_saveClick(Sender);
    // Name and code are taken before LoadSelectedRecord. After an insert CurrentCode is still the
    // parent's code, so that call goes back to the parent's record and the new values would be
    // gone from the query.
    const QString name = Query->FieldByName(Table().NameColumn)->AsString();
    const QString code = Query->FieldByName(Table().IdColumn)->AsString();
    // If the save failed and the query is still in edit or insert state, this returns at once and
    // the input stays.
    LoadSelectedRecord();
    if (Query->Succeeded)
        ShowSavedNode(KVTreeView, CurrentNode, CurrentCode, wasInsert, code, name);
}

void TKVTreeRecordForm::button_deleteClick(TObject* Sender) {
    // The inherited delete is handed over as a callback whose result reports whether the query
    // succeeded; a refusal text from the derived window goes along with it. The callback captures
    // locals by reference, so it must not be kept beyond this call.
    DeleteRecordNode(KVTreeView, CurrentNode, DeleteRefusal(), [&] {
        TKVDForm::button_deleteClick(Sender);
        return Query->Succeeded;
    });
}

void TKVTreeRecordForm::DSStateChange(TObject*) {
    // A node change during an edit would move CurrentNode and CurrentCode while LoadSelectedRecord
    // refuses to load, leaving the editors on another record than the tree.
    KVTreeView->SetEnabled(DS->State() != dsEdit && DS->State() != dsInsert);
}
