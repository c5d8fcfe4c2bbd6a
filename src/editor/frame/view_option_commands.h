#pragma once
// The drawing options of the Points and Options menus that need no key-frame
// change: the size of the point selection area, hiding the selection's
// handles, and the command that marks the selected shapes' parents as moving.

#include <functional>
#include <string>

#include "editor/frame/command_group.h"

namespace glim::editor {

class ViewOptionCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window gives a menu item a new text (Hide Selection turns into "Show Points").
    std::function<void(int commandId, const std::string& text)> onMenuText;

    std::optional<bool> IsEnabled(int commandId) const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;
};

// The point selection area of a Points/Selection Area command (2 small, 3 medium, 4 big); 0 for
// other ids.
int PointSizeOfCommand(int commandId);

}  // namespace glim::editor
