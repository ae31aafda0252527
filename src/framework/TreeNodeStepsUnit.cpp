#include "TreeNodeStepsUnit.h"

#include <QHash>
#include <algorithm>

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

struct TPrintNode {
    QString Id, Name, Note;
    QStringList Carried;
};

// The print list of a tree read in one pass ordered by parent and ORDER_ID, so each parent's
// children stand together in their order.
class TPrintListBuilder {
public:
    TPrintListBuilder(const TNodeTable& table, bool numbered, TDataSet& list, const QStringList& carried)
        : FTable(table), FNumbered(numbered), FList(list) {
        for (const QString& column : carried)
            FCarriedColumns += QLatin1Char(',') + column;
        FIdField = list.FieldByName(table.IdColumn);
        FNameField = list.FieldByName(table.NameColumn);
        FNoteField = list.FieldByName(QStringLiteral("NOTE"));
        for (const QString& column : carried)
            FCarriedFields.push_back(list.FieldByName(column));
    }

    void Own(const QString& code) {
        auto row = OpenParamQuery(QStringLiteral("SELECT %1,NOTE%2 FROM %3 WHERE %4 = :CODE")
                                      .arg(FTable.NameColumn, FCarriedColumns, FTable.Table, FTable.IdColumn),
                                  {{QStringLiteral("CODE"), Variant(code)}});
        if (row->Eof())
            return;
        TPrintNode node{code, row->Fields(0)->AsString(), row->Fields(1)->AsString(), {}};
        for (size_t i = 0; i < FCarriedFields.size(); ++i)
            node.Carried << row->Fields(static_cast<int>(i) + 2)->AsString();
        Add(node, QString());
    }

    void Children(const QString& parent, const QString& indent) {
        if (!FRead)
            ReadAll();
        const auto group = FGroups.constFind(parent);
        if (group == FGroups.constEnd())
            return;
        FPath.push_back(parent);
        const auto [first, last] = *group;
        const int siblings = last - first;
        for (int i = 0; i < siblings; ++i) {
            const TPrintNode& node = FNodes[static_cast<size_t>(first + i)];
            QString name;
            name.reserve(indent.size() + 6 + node.Name.size());
            name += indent;
            if (FNumbered) {
                name += QString::number(i + 1);
                name += QLatin1Char('.');
                name.resize(name.size() + FillerBlanks(i + 1, siblings), QLatin1Char(' '));
            }
            name += node.Name;
            Add(node, name);
            // A code that is its own ancestor (a damaged table) is listed, not entered again.
            if (std::find(FPath.begin(), FPath.end(), node.Id) == FPath.end())
                Children(node.Id, indent + QStringLiteral("  "));
        }
        FPath.pop_back();
    }

private:
    void ReadAll() {
        FRead = true;
        TQuery rows;
        rows.SetDatabaseName(MainDatabaseName);
        rows.SQL().SetText(QStringLiteral("SELECT %1,%2,NOTE,PRIOR_ID%3 FROM %4 ORDER BY PRIOR_ID, ORDER_ID")
                               .arg(FTable.IdColumn, FTable.NameColumn, FCarriedColumns, FTable.Table));
        rows.Open();
        TField* id = rows.Fields(0);
        TField* name = rows.Fields(1);
        TField* note = rows.Fields(2);
        TField* parent = rows.Fields(3);
        FNodes.reserve(static_cast<size_t>(rows.RecordCount()));
        QByteArray current;  // the parent of the rows read last, as stored
        std::pair<int, int>* group = nullptr;
        for (; !rows.Eof(); rows.Next()) {
            // Only a text parent matches a parent's code.
            const TCellView priorId = parent->Cell();
            if (priorId.Type != TCellType::Text)
                continue;
            const int n = static_cast<int>(FNodes.size());
            TPrintNode node{id->AsString(), name->AsString(), note->AsString(), {}};
            for (size_t i = 0; i < FCarriedFields.size(); ++i)
                node.Carried << rows.Fields(static_cast<int>(i) + 4)->AsString();
            FNodes.push_back(std::move(node));
            if (!group || QByteArrayView(priorId.Data, priorId.Size) != current) {
                current = priorId.Bytes();
                group = &FGroups.insert(priorId.Text(), {n, n + 1}).value();
            } else {
                group->second = n + 1;
            }
        }
    }
    void Add(const TPrintNode& node, const QString& name) {
        FList.Append();
        FIdField->SetAsString(node.Id);
        FNameField->SetAsString(name.isNull() ? node.Name : name);
        FNoteField->SetAsString(node.Note);
        for (size_t i = 0; i < FCarriedFields.size(); ++i)
            FCarriedFields[i]->SetAsString(node.Carried.at(static_cast<qsizetype>(i)));
        FList.Post();
    }

    const TNodeTable& FTable;
    bool FNumbered;
    TDataSet& FList;
    TField* FIdField;
    TField* FNameField;
    TField* FNoteField;
    QString FCarriedColumns;
    std::vector<TField*> FCarriedFields;
    bool FRead = false;
    std::vector<TPrintNode> FNodes;
    QHash<QString, std::pair<int, int>> FGroups;  // a parent's children: [first, last) in FNodes
    std::vector<QString> FPath;                   // the codes being listed, from the start down
};

}  // namespace

void BuildTreePrintList(const TNodeTable& Table, const QString& StartCode, bool Numbered, TDataSet& List,
                        const QStringList& Carried) {
    TPrintListBuilder builder(Table, Numbered, List, Carried);
    List.DisableControls();
    try {
        if (StartCode == TreeRootCode) {
            builder.Children(StartCode, QString());
        } else {
            builder.Own(StartCode);
            builder.Children(StartCode, QStringLiteral("  "));
        }
    } catch (...) {
        List.EnableControls();
        throw;
    }
    List.EnableControls();
    List.First();
}
