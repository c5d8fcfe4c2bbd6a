#pragma once
// The bones Tools palette's joint commands: Share Joints arms the tool that shares the joints
// inside a dragged box, Unjoin dissolves the shared joints that hold a selected point, and the
// enable rules of these buttons and of the basic human skeleton's.

#include "editor/frame/command_group.h"

namespace glim::editor {

inline constexpr int kShareJointsCommand = 553;
inline constexpr int kUnjoinJointsCommand = 629;
inline constexpr int kHumanSkeletonCommand = 634;

class BonesToolCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Share Joints needs more than one shape in the current key frame, Unjoin a shared joint
    // there; the skeleton only that nothing plays.
    std::optional<bool> IsEnabled(int commandId) const override;
    bool Execute(int commandId) override;
};

}  // namespace glim::editor
