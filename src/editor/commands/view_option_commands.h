#pragma once
// The drawing options of the Points and Options menus that need no key-frame
// change: the size of the point selection area, hiding the selection's
// handles, the command that marks the selected shapes' parents as moving, and the zoom box of
// the lists bars (the factor travels with its command).

#include <functional>
#include <string>

#include "editor/commands/command_group.h"

namespace glim::editor {

class ViewOptionCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::Nothing}; }
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

private:
    bool SetPointSize(int commandId);
    bool HideSelection(int commandId);
    bool MarkMoving(int commandId);
    bool ZoomToFactor(int commandId);
    static const CommandBinding<ViewOptionCommands> kCommands[];
};

// The point selection area of a Points/Selection Area command (2 small, 3 medium, 4 big); 0 for
// other ids.
int PointSizeOfCommand(int commandId);

}  // namespace glim::editor
