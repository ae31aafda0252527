/*
 * Builds a code tree from database statements, reading a node's children when it is expanded.
 * ExpandNode replaces the placeholder with the rows of the FLevel[0] statement, and AddChildNode
 * runs the FLevel[1] statement for a new node to decide whether it gets a placeholder of its own.
 * FQuery1 reads child lists and the RIGHT_SQL1 lookup, while FQuery2 does the counting. The
 * records belong to the chain at FHead and nodes merely point to them, so a record must be
 * released together with its node. Set the level statements and DataBaseName, then call
 * HookEvents, before CreateRootNode.
 */
#include "KVTreeViewUnit.h"

#include <QPainter>

#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"

namespace {
const QString Placeholder = QStringLiteral("temp");

bool SameText(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A code inserted without quotes must be a plain number; anything else is quoted.
bool IsPlainNumber(const QString& s) {
    bool ok = false;
    s.toDouble(&ok);
    return ok && !s.contains(QLatin1Char(' '));
}
}  // namespace

class TKVTreeView::TDrawDelegate : public QStyledItemDelegate {
public:
    explicit TDrawDelegate(TKVTreeView* tree) : QStyledItemDelegate(tree), FTree(tree) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        auto* node = static_cast<TTreeNode*>(FTree->itemFromIndex(index));
        const bool selected = opt.state & QStyle::State_Selected;
        TTreeDrawCanvas canvas;
        Guarded(FTree, [&] { canvas = FTree->DrawCanvas(node, selected, opt.palette, opt.font); });
        opt.font = canvas.Font;
        const QColor brush = ColorToQColor(canvas.BrushColor), text = ColorToQColor(canvas.FontColor);
        // Both colour groups get the same values, so a node keeps its colours when the window
        // loses the focus.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            opt.palette.setColor(g, selected ? QPalette::Highlight : QPalette::Base, brush);
            opt.palette.setColor(g, selected ? QPalette::HighlightedText : QPalette::Text, text);
        }
        // A selected row is filled with the Highlight colour; an unselected one needs
        // backgroundBrush to show its own colour.
        if (!selected)
            opt.backgroundBrush = brush;
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    TKVTreeView* FTree;
};

TKVTreeView::TKVTreeView(TComponent* AOwner)
    : TTreeView(AOwner), FQuery1(new TQuery(this)), FQuery2(new TQuery(this)) {
    // Keys are written into the statement text itself, so neither query needs parameters.
    FQuery1->SetParamCheck(false);
    FQuery2->SetParamCheck(false);
    setItemDelegate(new TDrawDelegate(this));
}

TKVTreeView::~TKVTreeView() {
    FQuery1->Close();
    FQuery2->Close();
    if (FHooked) {
        OnExpanding = FWindowExpanding;
        OnChange = FWindowChange;
        OnCustomDrawItem = FWindowCustomDraw;
    }
    OnChange = nullptr;  // the nodes go with the widget; no window handler may see that
    while (FHead)
        ReleaseRecord(FHead);
}

void TKVTreeView::SetLevelSQL(int Level, const QString& SQLHead, const QString& SQLTail, const QString& KeyKind,
                              const QString& CaptionTail, int PadWidth) {
    if (Level != 0 && Level != 1)
        return;
    FLevel[Level] = {SQLHead, SQLTail, KeyKind, CaptionTail, QString::number(PadWidth)};
}

// Call it once, after the window has set its handlers: whatever the events hold at this moment is
// what TreeExpanding, TreeChange and DrawCanvas call later as the window's handlers. The
// destructor puts them back when FHooked is set.
void TKVTreeView::HookEvents() {
    FWindowExpanding = OnExpanding;
    FWindowChange = OnChange;
    FWindowCustomDraw = OnCustomDrawItem;
    OnExpanding = Bind(&TKVTreeView::TreeExpanding);
    OnChange = Bind(&TKVTreeView::TreeChange);
    OnCustomDrawItem = nullptr;
    FHooked = true;
}

TTreeData* TKVTreeView::NewRecord(const QString& ID, const QString& Name) {
    // The new record points to the old head before FHead moves on, so the chain stays whole.
    auto* record = new TTreeData{nullptr, FHead, ID, Name};
    if (FHead)
        FHead->Newer = record;
    FHead = record;
    return record;
}

// Unlinks a record from any place in the chain. With C, B, A from newest to oldest, releasing B
// joins C and A and leaves FHead at C; releasing C makes B the head. Node pointers to the record
// are not touched here.
void TKVTreeView::ReleaseRecord(TTreeData* record) {
    if (record->Newer)
        record->Newer->Older = record->Older;
    if (record->Older)
        record->Older->Newer = record->Newer;
    if (FHead == record)
        FHead = record->Older;
    delete record;
}

bool TKVTreeView::IsPlaceholder(const TTreeNode* Node) {
    // Both tests are needed: a loaded node may really be named "temp", but it carries a record.
    return Node && Node->Data() == nullptr && Node->Text() == Placeholder;
}

void TKVTreeView::SetImages(TTreeNode* Node, int Index) {
    // With LevelImages the image follows the depth and Index is ignored. Otherwise the callers
    // pass 0 for a node with children, 1 for an expanded one and 2 for a leaf.
    const int i = LevelImages ? Node->Level() : Index;
    Node->SetImageIndex(i);
    Node->SetSelectedIndex(i);
}

void TKVTreeView::SetLeafImages(TTreeNode* Node) {
    SetImages(Node, Node->HasChildren() ? 0 : 2);
}

QString TKVTreeView::KeyText(const QString& KeyKind, const QString& Code) const {
    // Kind "C", in either case, quotes even numeric codes, so a code such as "001" stays text in
    // the statement.
    if (SameText(KeyKind, "C") || !IsPlainNumber(Code))
        return QuotedStr(Code);
    return Code;
}

QString TKVTreeView::FirstValue(TQuery* Query, const QString& Sql) {
    ExecutedSql << Sql;
    Query->Close();
    Query->SetDatabaseName(DataBaseName);
    Query->SQL().SetText(Sql);
    Query->Open();
    // No row and no column both give an empty string, which ExpandNode takes as "nothing found".
    const QString value = Query->IsEmpty() || Query->FieldCount() == 0 ? QString() : Query->Fields(0)->AsString();
    Query->Close();
    return value;
}

TTreeNode* TKVTreeView::AddChildNode(TTreeNode* Parent, TTreeData* Data, const QString& ID, const QString& Caption) {
    // Callers must create the record with NewRecord first; an empty chain means no record exists
    // for the node.
    if (!FHead) {
        ShowWarning(QStringLiteral("必须有头节点数据及未节点数据"));
        return nullptr;
    }
    TTreeNode* node = nullptr;
    if (Parent) {
        node = Items().AddChildObject(Parent, Caption, Data);
        // The first child opens its parent; later children leave the parent's state alone.
        if (Parent->Count() == 1)
            Parent->Expand(false);
    } else {
        node = Items().AddObject(nullptr, Caption, Data);
    }
    // Under a parent without a record the new node is not counted and gets no placeholder.
    if (Parent && !Parent->Data() && node->Level() != 0)
        return node;
    const TLevelSql& count = FLevel[1];
    // Kind "A" gives each counted node a placeholder without asking the database. If a count
    // statement is set as well it still runs, and the IsPlaceholder test below prevents a second
    // placeholder.
    if (SameText(count.KeyKind, "A"))
        Items().AddChild(node, Placeholder);
    if (count.Head.isEmpty())
        return node;
    QString sql;
    if (count.KeyKind.isEmpty())
        sql = count.Head;
    else
        sql = count.Head + KeyText(count.KeyKind, ID) + QLatin1Char(' ') + count.Tail;
    if (DataBaseName.isEmpty())
        return node;
    if (MoneyTextToFloat(FirstValue(FQuery2, sql)) > 0 && !IsPlaceholder(node->GetFirstChild()))
        Items().AddChild(node, Placeholder);
    return node;
}

void TKVTreeView::CreateRootNode() {
    SelectColor = 0xC08000;
    if (RootID.isEmpty() || RootName.isEmpty()) {
        ShowWarning(QStringLiteral("没有节点ID或没有节点名称，不能建立节点"));
        return;
    }
    if (FRoot)
        FreeNodeData();
    // This also removes nodes that were added while there was no root.
    Items().Clear();
    FRoot = nullptr;
    // The record must come first, because AddChildNode refuses to work while the chain is empty.
    TTreeData* record = NewRecord(RootID, RootName);
    FRoot = AddChildNode(nullptr, record, RootID, RootName);
    if (!FRoot)
        return;
    SetImages(FRoot, 0);
    FRoot->Expand(false);
}

void TKVTreeView::TreeExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion) {
    // The placeholder is still there only before the first load, so the window's handler is not
    // called again for a loaded node.
    if (IsPlaceholder(Node->GetFirstChild()) && FWindowExpanding)
        FWindowExpanding(Sender, Node, AllowExpansion);
    ExpandNode(Node);
    // This must follow ExpandNode, which sets image 0 on a node that gains children.
    SetImages(Node, 1);
}

void TKVTreeView::ExpandNode(TTreeNode* Node) {
    if (Node) {
        // Anything but a lone placeholder means the children are already loaded, and reading them
        // again would duplicate them.
        if (Node->Count() != 1 || !IsPlaceholder(Node->GetFirstChild()))
            return;
        Node->GetFirstChild()->Delete();
    }
    const TLevelSql& list = FLevel[0];
    if (list.Head.isEmpty())
        return;
    QString sql;
    if (list.KeyKind.isEmpty()) {
        sql = list.Head + QLatin1Char(' ') + list.Tail;
    } else {
        // Without a node there is no key, so a top-level list works only with an empty KeyKind.
        auto* record = Node ? static_cast<TTreeData*>(Node->Data()) : nullptr;
        if (!record) {
            ShowWarning(QStringLiteral("节点空"));
            return;
        }
        const QString key = KeyText(list.KeyKind, record->ID);
        const bool quoted = SameText(list.KeyKind, "C");
        bool restricted = false;
        // At RIGHT_LEVEL an empty lookup result adds RIGHT_SQL2 as a further condition on the
        // children. The default level of -1 matches no node.
        if (Node->Level() == RIGHT_LEVEL && !DataBaseName.isEmpty())
            restricted = FirstValue(FQuery1, RIGHT_SQL1 + QuotedStr(record->ID) + QLatin1Char(' ')).isEmpty();
        if (restricted)
            sql = list.Head + key + (quoted ? QStringLiteral(" AND ") : QStringLiteral("  AND ")) + RIGHT_SQL2 +
                  QLatin1Char(' ') + list.Tail;
        else
            sql = list.Head + key + QLatin1Char(' ') + list.Tail;
    }
    if (DataBaseName.isEmpty())
        return;
    ExecutedSql << sql;
    FQuery1->Close();
    FQuery1->SetDatabaseName(DataBaseName);
    FQuery1->SQL().SetText(sql);
    FQuery1->Open();
    struct Row {
        QString id, name;
    };
    // All rows are copied and FQuery1 is closed before nodes are made, since adding nodes runs
    // further statements and may raise tree events.
    std::vector<Row> rows;
    for (FQuery1->First(); !FQuery1->Eof(); FQuery1->Next())
        rows.push_back({FQuery1->Fields(0)->AsString(), FQuery1->FieldCount() > 1 ? FQuery1->Fields(1)->AsString() : QString()});
    FQuery1->Close();
    for (const Row& row : rows) {
        TTreeData* record = NewRecord(row.id, row.name);
        QString caption = row.name;
        // Width 3 turns "7" into "007" and cuts "12345" to "345". At most nine zeros are added,
        // and width 0 leaves the name as it is.
        if (list.PadWidth != QStringLiteral("0"))
            caption = (QStringLiteral("000000000") + row.name).right(list.PadWidth.toInt());
        caption += list.CaptionTail;
        TTreeNode* child = AddChildNode(Node, record, row.id, caption);
        if (!child)
            continue;
        if (Node)
            SetImages(Node, 0);
        SetLeafImages(child);
    }
}

TTreeNode* TKVTreeView::AddNode(TTreeNode* Parent, const QString& Name, const QString& ID) {
    // The parent is not loaded yet. A second child beside the placeholder would make ExpandNode
    // take it as loaded and never read its children.
    if (Parent && Parent->Count() == 1 && IsPlaceholder(Parent->GetFirstChild()))
        return nullptr;
    TTreeData* record = NewRecord(ID, Name);
    TTreeNode* node = AddChildNode(Parent, record, ID, Name);
    if (!node)
        return nullptr;
    if (Parent)
        SetImages(Parent, 0);
    SetLeafImages(node);
    return node;
}

void TKVTreeView::SetNodeCaption(const QString& ID, const QString& Caption) {
    // Every node with this code gets the caption, as a code may occur more than once. The record's
    // Name keeps its old value.
    for (TTreeNode* node = Items().GetFirstNode(); node; node = node->GetNext()) {
        auto* record = static_cast<TTreeData*>(node->Data());
        if (record && record->ID == ID)
            node->SetText(Caption);
    }
}

bool TKVTreeView::DeleteNode(TTreeNode* Node, bool WithChildren) {
    if (!Node)
        return false;
    // A placeholder counts as a child, so an unexpanded node with children in the database is
    // refused too.
    if (Node->HasChildren() && !WithChildren) {
        ShowWarning(QStringLiteral("请先删除该节点的子节点"));
        return false;
    }
    while (TTreeNode* child = Node->GetFirstChild())
        DeleteNode(child, true);
    if (auto* record = static_cast<TTreeData*>(Node->Data())) {
        // The node lets go of the record before it is freed, so no handler can reach freed memory
        // through Data.
        Node->SetData(nullptr);
        ReleaseRecord(record);
    }
    if (Node == FRoot)
        FRoot = nullptr;
    Node->Delete();
    // The selected node may just have lost its last child, so its image is chosen again.
    if (TTreeNode* selected = Selected())
        SetLeafImages(selected);
    return true;
}

void TKVTreeView::GetNodeID(TTreeNode* Node, QString& ID) const {
    auto* record = Node ? static_cast<TTreeData*>(Node->Data()) : nullptr;
    ID = record ? record->ID : QString();
}

void TKVTreeView::GetNodeName(TTreeNode* Node, QString& Name) const {
    auto* record = Node ? static_cast<TTreeData*>(Node->Data()) : nullptr;
    Name = record ? record->Name : QString();
}

void TKVTreeView::SetNodeName(TTreeNode* Node, const QString& Name) {
    if (auto* record = Node ? static_cast<TTreeData*>(Node->Data()) : nullptr)
        record->Name = Name;
}

bool TKVTreeView::FreeNodeData() {
    try {
        // Blocked signals keep selection changes from reaching handlers during the clearing. Nodes
        // go before records, so no node is left with a freed record.
        const QSignalBlocker block(this);
        Items().Clear();
        FRoot = nullptr;
        while (FHead)
            ReleaseRecord(FHead);
        return true;
    } catch (...) {
        return false;
    }
}

bool TKVTreeView::ClearNodes() {
    if (!FreeNodeData()) {
        ShowWarning(QStringLiteral("节点数据清除过程发生错误"));
        return false;
    }
    Items().Clear();
    return true;
}

void TKVTreeView::TreeChange(TObject* Sender, TTreeNode* Node) {
    // The flag swallows exactly one change and then resets itself.
    if (FSetColor) {
        FSetColor = false;
        return;
    }
    if (FWindowChange)
        FWindowChange(Sender, Node);
}

TTreeDrawCanvas TKVTreeView::DrawCanvas(TTreeNode* Node, bool Selected, const QPalette& Palette, const QFont& Font) {
    TTreeDrawCanvas canvas{QColorToColor(Palette.color(QPalette::Base)), QColorToColor(Palette.color(QPalette::Text)),
                           Font};
    if (Selected) {
        canvas.BrushColor = SelectColor;
        canvas.FontColor = clWhite;
    }
    bool defaultDraw = true;
    // The handler runs last and can override the colours and font. One kept by HookEvents wins
    // over one assigned to OnCustomDrawItem afterwards.
    if (FWindowCustomDraw)
        FWindowCustomDraw(this, Node, Selected, canvas, defaultDraw);
    else if (OnCustomDrawItem)
        OnCustomDrawItem(this, Node, Selected, canvas, defaultDraw);
    return canvas;
}
