#pragma once
// Finding a node of a code tree (three characters a level) in a tree view.

#include "KVTreeViewUnit.h"

// The node of a code, opening its ancestors on the way; null when a level is missing.
inline TTreeNode* NodeOf(TKVTreeView* tree, const QString& code) {
    TTreeNode* node = tree->RootNode();
    for (int len = 3; node && len <= code.size(); len += 3) {
        node->Expand(false);
        TTreeNode* found = nullptr;
        for (int i = 0; i < node->Count() && !found; ++i) {
            QString id;
            tree->GetNodeID(node->Item(i), id);
            if (id == code.left(len))
                found = node->Item(i);
        }
        node = found;
    }
    return node;
}
