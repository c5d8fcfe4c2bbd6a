#pragma once
// The drawing options of the Points and Options menus that need no key-frame
// change: the size of the point selection area, hiding the selection's
// handles, the command that marks the selected shapes' parents as moving, and the zoom box of
// the lists bars (the factor travels with its command).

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

private:
    bool ZoomToFactor();
};

// The point selection area of a Points/Selection Area command (2 small, 3 medium, 4 big); 0 for
// other ids.
int PointSizeOfCommand(int commandId);

// The zoom boxes of the lists, symbol and bones bars: zoom to the factor sent with the command,
// keeping the selection's centre (else the view point 300, 200) under the view's middle; 1.0 puts
// the stage back at its home place.
inline constexpr int kZoomBoxCommand = 4170;

}  // namespace glim::editor
