#pragma once
// Property-panel rows that post a value as a command id (a button's hit area,
// a text's line spacing and alignment), and a selection query of the window.

#include "editor/commands/command_group.h"

namespace glim {
class CKeyFrame;
}

namespace glim::editor {

// The value a row command stands for: the hit area in percent, the line spacing in percent or
// the alignment (0 left .. 3 full); -1 for other ids.
int HitAreaOfCommand(int commandId);
int LineSpacingOfCommand(int commandId);
int AlignmentOfCommand(int commandId);

class PropertyValueCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;
    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::KeyFrame}; }
    bool Execute(int commandId) override;

private:
    // Gives every selected shape whose kind has the property the command's value.
    bool SetValue(int commandId);
    static const CommandBinding<PropertyValueCommands> kCommands[];
};

}  // namespace glim::editor
