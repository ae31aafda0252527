/*
 * Turns a node of one of four code trees into an SQL condition for its subtree, or into its full
 * name. Codes grow by three characters per level, so a subtree shares a prefix, while names are
 * gathered by climbing PRIOR_ID towards the root. The public functions differ in the TCodeTree
 * they hand to BuildTreeFilter or TreeFullName.
 */
#include "CodeTreeFunUnit.h"

#include <QStringList>
#include <cmath>

#include "KVFunUnit.h"

namespace {

// The climb ends at a node whose PRIOR_ID is this code, so the root's own name is not put in front
// of its descendants' names.
const QString RootCode = QStringLiteral("G001");

struct TCodeTree {
    const char* Table;
    const char* CodeColumn;
    const char* NameColumn;
};

constexpr TCodeTree CompanyTree{"SYS_COMPANY_TABLE", "COMPANY_ID", "COMPANY_NAME"};
constexpr TCodeTree ClientRegionTree{"KV_CLIENT_REGION_TABLE", "CLIENT_REGION_ID", "CLIENT_REGION_NAME"};
constexpr TCodeTree ProviderRegionTree{"KV_PROVIDER_REGION_TABLE", "PROVIDER_REGION_ID", "PROVIDER_REGION_NAME"};
constexpr TCodeTree EndproductTypeTree{"BOM_ENDPRODUCT_TYPE_TABLE", "ENDPRODUCT_TYPE_ID", "ENDPRODUCT_TYPE_NAME"};

// Level 2 with Code "001002" and Alias "a" on COMPANY_ID gives " substr(a.COMPANY_ID, 1, 6) =
// '001002'". Code must be 3 * Level characters long, or the comparison misses the node's
// descendants. The condition carries no WHERE or AND; the caller joins it.
void BuildTreeFilter(const char* column, const QString& Code, int Level, const QString& Alias, QString& Filter) {
    Filter.clear();
    if (Level == 0) return;
    const QString qualified =
        Alias.isEmpty() ? QString::fromLatin1(column) : Alias + QLatin1Char('.') + QLatin1String(column);
    Filter = QStringLiteral(" substr(%1, 1, %2) = %3").arg(qualified).arg(3 * Level).arg(QuotedStr(Code));
}

// Visited holds the codes on the way up: a parent met again (a loop in damaged data) counts as a
// missing parent.
void TreeFullName(const TCodeTree& tree, const QString& NodeID, QString& FullName, QStringList& visited) {
    if (visited.contains(NodeID)) return;
    visited << NodeID;
    Variant row;
    GetSqlRow(MainDatabaseName,
              QStringLiteral("SELECT PRIOR_ID,%1 FROM %2 WHERE %3 = %4")
                  .arg(QLatin1String(tree.NameColumn), QLatin1String(tree.Table), QLatin1String(tree.CodeColumn),
                       QuotedStr(NodeID)),
              row);
    // Returning here leaves FullName as it was. For a missing parent that is the empty parentName
    // below, so the full name starts at the highest ancestor found.
    if (!row.IsArray()) return;
    const QString priorID = row[0].AsString();
    const QString name = row[1].AsString();
    if (priorID == RootCode) {
        FullName = name;
        return;
    }
    // If A and B are each the other's parent, a start at A gives B's name followed by A's: the
    // second visit to A returns at once and adds nothing.
    QString parentName;
    TreeFullName(tree, priorID, parentName, visited);
    FullName = parentName + name;
}

}  // namespace

void BuildCompanyFilter(const QString& Code, int Level, const QString& Alias, QString& Filter) {
    BuildTreeFilter(CompanyTree.CodeColumn, Code, Level, Alias, Filter);
}

void BuildClientRegionFilter(const QString& Code, int Level, const QString& Alias, QString& Filter) {
    BuildTreeFilter(ClientRegionTree.CodeColumn, Code, Level, Alias, Filter);
}

void BuildProviderRegionFilter(const QString& Code, int Level, const QString& Alias, QString& Filter) {
    BuildTreeFilter(ProviderRegionTree.CodeColumn, Code, Level, Alias, Filter);
}

void BuildEndproductTypeFilter(const QString& Code, int Level, const QString& Alias, QString& Filter) {
    BuildTreeFilter(EndproductTypeTree.CodeColumn, Code, Level, Alias, Filter);
}

// Rounding gives level 2 for 6 or 7 characters and level 3 for 8. An empty code gives level 0 and
// so no condition.
void BuildEndproductTypeFilterByCode(const QString& Code, const QString& Alias, QString& Filter) {
    const int level = static_cast<int>(std::lround(static_cast<double>(Code.size()) / 3.0));
    BuildEndproductTypeFilter(Code, level, Alias, Filter);
}

void GetCompanyFullName(const QString& NodeID, QString& FullName) {
    QStringList visited;
    TreeFullName(CompanyTree, NodeID, FullName, visited);
}

void GetClientRegionFullName(const QString& NodeID, QString& FullName) {
    QStringList visited;
    TreeFullName(ClientRegionTree, NodeID, FullName, visited);
}

void GetProviderRegionFullName(const QString& NodeID, QString& FullName) {
    QStringList visited;
    TreeFullName(ProviderRegionTree, NodeID, FullName, visited);
}

void GetEndproductTypeFullName(const QString& NodeID, QString& FullName) {
    QStringList visited;
    TreeFullName(EndproductTypeTree, NodeID, FullName, visited);
}
