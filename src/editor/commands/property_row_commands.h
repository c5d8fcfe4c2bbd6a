#pragma once
// Property-panel rows of a dynamic-text field: each yes/no row posts one of two
// ids and the chosen value goes to every selected field of the current key
// frame; the variable name and a shape's closed outline come with their
// command. Also the renaming of a dynamic-text variable in every action that
// sets dynamic text.

#include <string>

#include "editor/commands/command_group.h"

namespace glim {
class CFunMovie;
}

namespace glim::editor {

class PropertyRowCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;
    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::KeyFrame}; }
    bool Execute(int commandId) override;

private:
    // One row of the panel: its id, the member that runs it and, for a yes/no row, the field's
    // flag and the value the id gives it.
    struct Row;
    static const Row kRows[];
    bool OpenPositionAndSize(const Row& row, int commandId);
    bool SetFieldFlag(const Row& row, int commandId);
    // The variable name comes with its command as the row committed it.
    bool SetVariableName(const Row& row, int commandId);
};

}  // namespace glim::editor
