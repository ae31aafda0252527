#include "TreeNodeStepsUnit.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "DataSetUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "ListWindowStepsUnit.h"
#include "QueryUnit.h"

QString ChildCondition(const QString& ParentCode) { return QStringLiteral("  PRIOR_ID = ") + QuotedStr(ParentCode); }

TInsertData ChildCodeItem(const QString& IdColumn) {
    TInsertData item;
    item.FieldName = IdColumn;
    item.Kind = QStringLiteral("C");
    item.Length = TreeCodeDigits;
    return item;
}

TInsertData ChildOrderItem() {
    TInsertData item;
    item.FieldName = QStringLiteral("ORDER_ID");
    item.Kind = QStringLiteral("C");
    return item;
}

void SetChildCounters(TInsertDataArray& Items, const QString& IdColumn, const QString& ParentCode) {
    for (TInsertData& item : Items) {
        if (item.FieldName == IdColumn) {
            item.Prefix = ParentCode == TreeRootCode ? QString() : ParentCode;
            item.Where = ChildCondition(ParentCode);
        } else if (item.FieldName == QLatin1String("ORDER_ID")) {
            item.Where = ChildCondition(ParentCode);
        }
    }
}

void TakeOrderAsGenerated(TKVQuery* Query) {
    if (!Query || Query->State() != dsInsert)
        return;
    Query->UpdateRecord();
    Query->NoteGeneratedValue(QStringLiteral("ORDER_ID"), Query->FieldByName(QStringLiteral("ORDER_ID"))->AsString());
}

QString NewChildRefusal(const TNodeTable& Table, int Level, const QString& ParentCode, const QString& ParentName,
                        const QString& LevelText) {
    if (Level >= TreeMaxLevel)
        return LevelText;
    const QString prefix = ParentCode == TreeRootCode ? QString() : ParentCode;
    Variant highest;
    GetSqlValueParam(QStringLiteral("SELECT MAX(substr(%1, %2, %3)) FROM %4 WHERE PRIOR_ID = :PARENT")
                         .arg(Table.IdColumn)
                         .arg(prefix.size() + 1)
                         .arg(TreeCodeDigits)
                         .arg(Table.Table),
                     {{QStringLiteral("PARENT"), Variant(ParentCode)}}, highest);
    if (highest.AsString().toInt() >= 999)
        return QStringLiteral("\"%1\"下的编号已用到999,不能再增加下级").arg(ParentName);
    return {};
}

bool NodeHasChildren(const TTreeNode* Node) { return Node && Node->Count() > 0; }

QString NodeUseRefusal(const std::vector<TNodeUseCount>& Counts, const QString& Code) {
    for (const TNodeUseCount& count : Counts) {
        Variant n;
        GetSqlValueParam(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = :CODE").arg(count.Table, count.Column),
                         {{QStringLiteral("CODE"), Variant(Code)}}, n);
        if (MoneyTextToFloat(n.AsString()) > 0)
            return count.Text;
    }
    return {};
}

bool ReadRecordNodeCode(TKVTreeView* Tree, TTreeNode* Node, QString& Code) {
    if (!ReadTreeSelection(Tree, Node, TreeRootCode, Code))
        return false;
    if (Node->Level() == 0 || Code.isEmpty())
        Code = TreeRootCode;
    return true;
}

void ShowNodeCollapsed(TTreeNode* Node) {
    if (Node) {
        Node->SetImageIndex(0);
        Node->SetSelectedIndex(0);
    }
}

void DeleteRecordNode(TKVTreeView* Tree, TTreeNode* Node, const QString& Refusal, const std::function<bool()>& Delete) {
    if (!Refusal.isEmpty()) {
        ShowWarning(Refusal);
        return;
    }
    if (Delete())
        Tree->DeleteNode(Node, false);
}

void ShowSavedNode(TKVTreeView* Tree, TTreeNode* Current, const QString& CurrentCode, bool WasInsert,
                   const QString& SavedCode, const QString& Name) {
    if (WasInsert) {
        if (Current && !(Current->Count() == 1 && TKVTreeView::IsPlaceholder(Current->GetFirstChild())))
            Tree->AddNode(Current, Name, SavedCode);
        return;
    }
    if (SavedCode != CurrentCode) {
        Tree->SetNodeCaption(SavedCode, Name);
    } else if (Current) {
        Current->SetText(Name);
        Tree->SetNodeName(Current, Name);
    }
}

namespace {
int FillerBlanks(int Number, int Siblings) {
    if (Siblings >= 10 && Siblings <= 99)
        return Number <= 9 ? 1 : 0;
    if (Siblings >= 100 && Siblings <= 999)
        return Number <= 9 ? 2 : (Number <= 99 ? 1 : 0);
    return 0;
}
}  // namespace

QString OutlineFiller(int Number, int Siblings) { return QString(FillerBlanks(Number, Siblings), QLatin1Char(' ')); }

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
// Compared byte by byte: it runs for every text read.
inline bool StartsWithMark(QByteArrayView text) {
    return text.size() >= 3 && text[0] == '\xEF' && text[1] == '\xBB' && text[2] == '\xBF';
}

// A stored code as PRIOR_ID = code compares it: the code columns have text affinity and no
// collation, so only a text or a blob of the same type and bytes is equal; NULL equals nothing.
struct TStoredCode {
    TCellType Type = TCellType::Null;
    QByteArrayView Bytes;
    bool operator==(const TStoredCode& other) const { return Type == other.Type && Bytes == other.Bytes; }
};

// A node's texts as UTF-8: views of the rows read, or of texts the builder keeps.
struct TPrintNode {
    QByteArrayView Id, Name, Note;
    quint32 Carried = 0;  // its first carried text in the builder's list of them
    // Its code as stored, which finds its children: Id's bytes as a text unless Apart (a code not
    // stored as a text, or one the list shows otherwise), when the builder keeps the bytes apart.
    TCellType CodeType = TCellType::Text;
    bool Apart = false;
};

// The print list of a tree read in one pass ordered by parent and ORDER_ID, so each parent's
// children stand together in their order. The rows read stay open until the list is built.
class TPrintListBuilder {
public:
    TPrintListBuilder(const TNodeTable& table, bool numbered, TDataSet& list, const QStringList& carried)
        : FTable(table), FNumbered(numbered), FList(list) {
        for (const QString& column : carried)
            FCarriedColumns += QLatin1Char(',') + column;
        FFields = {list.FieldByName(table.IdColumn), list.FieldByName(table.NameColumn),
                   list.FieldByName(QStringLiteral("NOTE"))};
        for (const QString& column : carried)
            FFields.push_back(list.FieldByName(column));
        FCarriedCount = static_cast<size_t>(carried.size());
        FTexts.resize(FFields.size());
    }

    void Own(const QString& code) {
        auto row = OpenParamQuery(QStringLiteral("SELECT %1,NOTE%2 FROM %3 WHERE %4 = :CODE")
                                      .arg(FTable.NameColumn, FCarriedColumns, FTable.Table, FTable.IdColumn),
                                  {{QStringLiteral("CODE"), Variant(code)}});
        if (row->Eof())
            return;
        const QByteArrayView id = Keep(code);
        TPrintNode node{id, Keep(row->Fields(0)->AsString()), Keep(row->Fields(1)->AsString()),
                        static_cast<quint32>(FCarried.size())};
        for (size_t i = 0; i < FCarriedCount; ++i)
            FCarried.push_back(Keep(row->Fields(static_cast<int>(i) + 2)->AsString()));
        Add(node, node.Name);
    }

    // The children of Parent, behind Indent blanks.
    void Children(const QString& parent, int indent) {
        if (!FRead)
            ReadAll();
        const TStoredCode code{TCellType::Text, Keep(parent)};
        if (const TGroup* group = GroupOf(code))
            ChildrenOf(code, *group, indent);
    }

private:
    using TGroup = std::pair<int, int>;  // a parent's children: [first, last) in FNodes
    using TGroups = std::unordered_map<std::string_view, TGroup>;
    // The groups of the parents stored as Type (a text or a blob); null for any other type.
    TGroups* GroupsOf(TCellType type) {
        if (Q_LIKELY(type == TCellType::Text))
            return &FGroups;
        return type == TCellType::Blob ? &FBlobGroups : nullptr;
    }

    TStoredCode CodeOf(size_t index) const {
        const TPrintNode& node = FNodes[index];
        return {node.CodeType, Q_UNLIKELY(node.Apart) ? FApartCodes.at(index) : node.Id};
    }

    // The children of the parent stored as Code; null when it has none.
    const TGroup* GroupOf(const TStoredCode& code) {
        TGroups* groups = GroupsOf(code.Type);
        if (!groups)
            return nullptr;
        const auto group = groups->find(std::string_view(code.Bytes.data(), static_cast<size_t>(code.Bytes.size())));
        return group == groups->end() ? nullptr : &group->second;
    }

    void ChildrenOf(const TStoredCode& parent, TGroup group, int indent) {
        FPath.push_back(parent);
        const auto [first, last] = group;
        const int siblings = last - first;
        for (int i = 0; i < siblings; ++i) {
            const size_t index = static_cast<size_t>(first + i);
            const TPrintNode& node = FNodes[index];
            FName.fill(' ', indent);
            if (FNumbered) {
                char digits[12];
                const char* end = std::to_chars(digits, digits + sizeof digits, i + 1).ptr;
                FName.append(digits, end - digits);
                FName.append('.');
                FName.append(FillerBlanks(i + 1, siblings), ' ');
            }
            FName.append(node.Name);
            Add(node, FName);
            // A code that is its own ancestor (a damaged table) is listed, not entered again.
            const TStoredCode code = CodeOf(index);
            const TGroup* children = GroupOf(code);
            if (children && std::find(FPath.begin(), FPath.end(), code) == FPath.end())
                ChildrenOf(code, *children, indent + 2);
        }
        FPath.pop_back();
    }

    void ReadAll() {
        FRead = true;
        FRows.SetDatabaseName(MainDatabaseName);
        FRows.SQL().SetText(QStringLiteral("SELECT %1,%2,NOTE,PRIOR_ID%3 FROM %4 ORDER BY PRIOR_ID, ORDER_ID")
                                .arg(FTable.IdColumn, FTable.NameColumn, FCarriedColumns, FTable.Table));
        FRows.Open();
        TField* id = FRows.Fields(0);
        TField* name = FRows.Fields(1);
        TField* note = FRows.Fields(2);
        TField* parent = FRows.Fields(3);
        const size_t count = static_cast<size_t>(FRows.RecordCount());
        FNodes.reserve(count);
        FCarried.reserve(count * FCarriedCount);
        FGroups.reserve(count);  // at most a group a row: no rehash while reading
        // The parent of the rows read last, as stored. The order puts equal parents together, and
        // the texts before the blobs.
        std::string_view current;
        TCellType currentType = TCellType::Null;
        TGroup* group = nullptr;
        for (; !FRows.Eof(); FRows.Next()) {
            const TCellView priorId = parent->Cell();
            TGroups* groups = GroupsOf(priorId.Type);
            if (!groups)
                continue;
            const int n = static_cast<int>(FNodes.size());
            const TCellView code = id->Cell();
            const QByteArrayView shown = Text(id, code);
            const bool apart = code.Type != TCellType::Text || shown.data() != code.Data;
            if (Q_UNLIKELY(apart))
                FApartCodes.emplace(static_cast<size_t>(n), QByteArrayView(code.Data, code.Size));
            FNodes.push_back({shown, Text(name), Text(note), static_cast<quint32>(FCarried.size()), code.Type, apart});
            for (size_t i = 0; i < FCarriedCount; ++i)
                FCarried.push_back(Text(FRows.Fields(static_cast<int>(i) + 4)));
            const std::string_view prior(priorId.Data, static_cast<size_t>(priorId.Size));
            if (!group || prior != current || priorId.Type != currentType) {
                current = prior;
                currentType = priorId.Type;
                group = &((*groups)[prior] = {n, n + 1});
            } else {
                group->second = n + 1;
            }
        }
    }
    // The field's text as AsString gives it, as the list reads its texts (QString::fromUtf8):
    // viewed where it is stored unless a leading byte order mark, which the field drops, would
    // stand inside the list's text behind an indent. Bytes that are not UTF-8 read the same behind
    // the indent's blanks as alone.
    QByteArrayView Text(TField* field) { return Text(field, field->Cell()); }
    QByteArrayView Text(TField* field, const TCellView& cell) {
        const TFieldType type = field->DataType();
        const QByteArrayView stored(cell.Data, cell.Size);
        if (cell.Type == TCellType::Text && (type == ftString || type == ftMemo || type == ftUnknown) &&
            !StartsWithMark(stored))
            return stored;
        return Keep(field->AsString());
    }
    QByteArrayView Keep(const QString& text) {
        const QByteArray& kept = FKept.emplace_back(text.toUtf8());
        FMarked = FMarked || StartsWithMark(kept);
        return kept;
    }
    void Add(const TPrintNode& node, QByteArrayView name) {
        FTexts[0] = node.Id;
        FTexts[1] = name;
        FTexts[2] = node.Note;
        for (size_t i = 0; i < FCarriedCount; ++i)
            FTexts[3 + i] = FCarried[node.Carried + i];
        if (Q_UNLIKELY(FMarked))
            MarkTexts();
        FList.AppendTexts(FFields, FTexts);
    }
    // The list reads a text as QString::fromUtf8 does, which drops a leading byte order mark: a
    // text that begins with U+FEFF goes behind one more.
    Q_NEVER_INLINE void MarkTexts() {
        for (QByteArrayView& text : FTexts) {
            if (!StartsWithMark(text))
                continue;
            QByteArray& marked = FKept.emplace_back(ByteOrderMark.toByteArray());
            marked.append(text);
            text = marked;
        }
    }

    const TNodeTable& FTable;
    bool FNumbered;
    TDataSet& FList;
    std::vector<TField*> FFields;  // the list's id, name, note and carried fields
    std::vector<QByteArrayView> FTexts;
    QString FCarriedColumns;
    size_t FCarriedCount = 0;
    bool FRead = false;
    TQuery FRows;
    std::deque<QByteArray> FKept;
    bool FMarked = false;  // a kept text begins with the mark (a text viewed as stored never does)
    std::vector<TPrintNode> FNodes;
    std::unordered_map<size_t, QByteArrayView> FApartCodes;  // the stored codes of the nodes Apart, by index
    std::vector<QByteArrayView> FCarried;
    // A parent's children by the parent's stored bytes.
    TGroups FGroups;      // of the parents stored as texts
    TGroups FBlobGroups;  // of those stored as blobs
    std::vector<TStoredCode> FPath;  // the codes being listed, from the start down
    QByteArray FName;
};

}  // namespace

void BuildTreePrintList(const TNodeTable& Table, const QString& StartCode, bool Numbered, TDataSet& List,
                        const QStringList& Carried) {
    TPrintListBuilder builder(Table, Numbered, List, Carried);
    List.DisableControls();
    try {
        if (StartCode == TreeRootCode) {
            builder.Children(StartCode, 0);
        } else {
            builder.Own(StartCode);
            builder.Children(StartCode, 2);
        }
    } catch (...) {
        List.EnableControls();
        throw;
    }
    List.EnableControls();
    List.First();
}
