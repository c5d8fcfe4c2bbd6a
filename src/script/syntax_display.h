#pragma once
// The syntax display: a parsed script as a tree of labelled items, which the
// script debug dialog shows in its two tree views ("Global Statements" and
// "Functions").

#include "script/ast.h"

#include <string>
#include <vector>

namespace glim::script {

class AsCompileUnit;

struct AsTreeItem {
    std::string text;
    bool expanded = false;
    std::vector<AsTreeItem> children;

    AsTreeItem& Add(std::string label) {
        children.push_back(AsTreeItem{std::move(label), false, {}});
        return children.back();
    }
    // Indented text form, one item per line (two spaces per level).
    std::string ToText(int indent = 0) const;
};

// Inserts the items of a node under parent.
void DumpTree(const AsStatement& s, AsTreeItem& parent);
void DumpTree(const AsExpression& e, AsTreeItem& parent);
void DumpTree(const AsStatementList& list, AsTreeItem& parent);

// "Global Statements" and "Functions" roots of a parsed unit, both expanded.
AsTreeItem DumpStatements(const AsCompileUnit& unit);
AsTreeItem DumpFunctions(const AsCompileUnit& unit);

}  // namespace glim::script
