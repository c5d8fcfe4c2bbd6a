#pragma once
// The Change Depth commands: the selected shapes move above or below a target shape in every key
// frame that shows them, masks stay apart, the levels are renumbered from the new order, and the
// key frames' undo history goes (a depth change cannot be undone). Grouping uses the same moves
// to make a selected run contiguous.

#include <functional>

#include "editor/commands/command_group.h"

namespace glim {
class CKeyFrame;
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class DepthCommands : public FrameCommandFamily {
public:
    using FrameCommandFamily::FrameCommandFamily;

    // Registers the family's ids with the window's registry.
    void Register(CommandRegistry& registry);
    bool IsCommandEnabled(int commandId) const override;
    bool RunCommand(int commandId) override;

    // The selected shapes of the current key frame can move forward (backward) in depth: more than one
    // shape, and the top (bottom) one not selected; a single step also carries no mask onto a
    // masked shape nor a masked shape under a mask.
    bool SelectionCanMove(bool forward, bool oneStep) const;
    // Moves the selected shapes above (below) the target's shapes in every key frame; false when
    // refused (overlapping masks) or there is nothing to move.
    bool MoveSelection(CShapeParent* target, bool above);
    // Makes the selected run from `low` to `high` contiguous in every key frame: the unselected
    // shapes inside it sink below `low`.
    void LowerShapesBetween(CShapeParent* high, CShapeParent* low);
    // Moves the current key frame's selected editable shapes from `first` up to below `group`
    // (from above `group` up to `last`) directly below (above) the group in every key frame;
    // false when refused (overlapping masks).
    bool GatherBelowGroup(CShapeParent* group, CShapeParent* first);
    bool GatherAboveGroup(CShapeParent* last, CShapeParent* group);

private:
    // Moves the shapes whose parents `mark` marks above (below) the target's in every key frame.
    bool MoveMarkedShapes(CShapeParent* target, bool above, const std::function<void(const CKeyFrame& current)>& mark);
};

}  // namespace glim::editor
