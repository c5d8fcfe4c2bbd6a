#pragma once
// The key-frame services' commands: Shift on Timeline and the navigation bar's side, which takes
// effect at the next start. The changes to the key-frame sequence that other code asks for are
// editor/keyframes/key_frame_copies.

#include "editor/commands/command_group.h"
#include "editor/keyframes/key_frame_copies.h"

#include <vector>

namespace glim::editor {

inline constexpr int kNavBarTop = 10240;
inline constexpr int kNavBarBottom = 33280;

class KeyFrameServices : public CommandGroup {
public:
    using CommandGroup::CommandGroup;
    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

    // The side the navigation bar was docked at when the window was built; the setting changes
    // at once, this only at the next start.
    int navBarDock = kNavBarBottom;

private:
    bool ShiftOnTimeline(int commandId);
    // The navigation bar's side, taken at the next start.
    bool DockNavigationBar(int commandId);
    static const CommandBinding<KeyFrameServices> kCommands[];
};

}  // namespace glim::editor
