#pragma once
// The Syntax dialog's reference tree: ActionScript call templates and operator
// descriptions grouped by object and topic, under one root "Syntax".

#include <string>
#include <vector>

namespace glim::editor {

struct SyntaxTreeItem {
    std::string text;
    std::vector<SyntaxTreeItem> children;
};

// The root "Syntax" with its groups (the group "Flash MX" holds subgroups) and
// their entries, each in its order.
const SyntaxTreeItem& ScriptSyntaxTree();

// Every item of the tree, the root included.
int CountSyntaxItems(const SyntaxTreeItem& item);

}  // namespace glim::editor
