#pragma once
// The File menu's trace image commands, reached from the main window's dispatch.

#include "editor/commands/command_group.h"

namespace glim::editor {

class TraceImageCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

private:
    bool Display(int commandId);
    bool Clear(int commandId);
    bool AutoTrace(int commandId);
    static const CommandBinding<TraceImageCommands> kCommands[];
};

}  // namespace glim::editor
