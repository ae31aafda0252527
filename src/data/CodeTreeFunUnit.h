#pragma once
// The code trees of departments, client regions, supplier regions and product types: the SQL
// condition that selects a node's subtree, and a node's full name from the top of its tree.

#include <QString>

// Filter := '' at level 0 (the root: everything), else " substr(col, 1, 3*Level) = 'Code'" with
// the column qualified by Alias when one is given.
void BuildCompanyFilter(const QString& Code, int Level, const QString& Alias, QString& Filter);
void BuildClientRegionFilter(const QString& Code, int Level, const QString& Alias, QString& Filter);
void BuildProviderRegionFilter(const QString& Code, int Level, const QString& Alias, QString& Filter);
void BuildEndproductTypeFilter(const QString& Code, int Level, const QString& Alias, QString& Filter);
// The product-type filter with the level taken from the length of Code.
void BuildEndproductTypeFilterByCode(const QString& Code, const QString& Alias, QString& Filter);

// FullName := the names of the node's ancestors below the root and its own, run together; left
// unchanged when the node is not in its table.
void GetCompanyFullName(const QString& NodeID, QString& FullName);
void GetClientRegionFullName(const QString& NodeID, QString& FullName);
void GetProviderRegionFullName(const QString& NodeID, QString& FullName);
void GetEndproductTypeFullName(const QString& NodeID, QString& FullName);
