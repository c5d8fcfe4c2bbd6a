#pragma once
// Movie/Movie Dependencies...: lists the files the movie needs, reached from the main window's
// dispatch.

#include <functional>
#include <vector>

#include "document/dependencies.h"
#include "editor/commands/command_group.h"
#include "editor/commands/command_ids.h"

namespace glim::editor {

class DependenciesCommand : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's side: the "Dependencies" dialog showing the rows, run modally.
    std::function<void(const std::vector<DependencyRow>&)> onDependenciesDialog;

    bool Handles(int commandId) const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;
};

}  // namespace glim::editor
