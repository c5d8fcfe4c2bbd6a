#pragma once
// Movie/Movie Dependencies...: lists the files the movie needs, reached from the main window's
// dispatch.

#include <vector>

#include "document/dependencies.h"
#include "editor/commands/command_group.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

// The window's side of the command. The main window implements it; a test gives a fake.
class DependenciesWindow {
public:
    virtual ~DependenciesWindow() = default;
    // The "Dependencies" dialog showing the rows, run modally.
    virtual void Dependencies(const std::vector<DependencyRow>& rows) = 0;
};

class DependenciesCommand : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Without the window's dialog the command shows nothing.
    DependenciesWindow* dialog = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

private:
    bool ShowDependencies(int commandId);
    static const CommandBinding<DependenciesCommand> kCommands[];
};

}  // namespace glim::editor
