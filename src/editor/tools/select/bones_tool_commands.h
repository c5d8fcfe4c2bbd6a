#pragma once
// The bones Tools palette's joint commands: Share Joints arms the tool that shares the joints
// inside a dragged box, Unjoin dissolves the shared joints that hold a selected point, and the
// enable rules of these buttons and of the basic human skeleton's.

#include "editor/commands/command_group.h"
#include "editor/table/command_ids.h"

namespace glim {
class CFunDoc;
class CFunMovie;
class CKeyFrame;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

class BonesToolCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Share Joints needs more than one shape in the current key frame, Unjoin a shared joint
    // there; the skeleton only that nothing plays.
    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

private:
    // Share Joints arms its tool; Unjoin Joints takes the shared joints apart.
    bool Joints(int commandId);
    bool HumanSkeleton(int commandId);
    static const CommandBinding<BonesToolCommands> kCommands[];
};

// Adds the basic human skeleton to the key frame as three bones shapes (arms, head and spine,
// legs) joined at the neck and the hip, under one "Add Skeleton" state, scaled to the target's
// height and centred on its box. The number of bones shapes added.
int AddHumanSkeleton(CFunMovie& movie, CFunDoc& doc, CKeyFrame& kf, const ShapeByFrame& target);

}  // namespace glim::editor
