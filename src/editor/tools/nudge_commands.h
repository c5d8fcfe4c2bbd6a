#pragma once
// Shift+arrow nudges of the selected shapes or points (a run of nudges is one undo step), the
// values the properties panel's choice rows apply to the selected shapes (morphing, masks,
// masking depth, bitmap caching), Show All Masking and View Associated Joints.

#include "editor/commands/command_group.h"
#include "geom/point.h"

namespace glim {
class CFunMovie;
class CKeyFrame;
}  // namespace glim

namespace glim::editor {

class NudgeCommands : public FrameCommandFamily {
public:
    using FrameCommandFamily::FrameCommandFamily;

    // Registers the family's ids with the window's registry, and those it gives a check mark.
    void Register(CommandRegistry& registry);
    void RegisterChecks(CommandRegistry& registry);
    bool IsCommandEnabled(int commandId) const override;
    bool RunCommand(int commandId) override;
    bool IsCommandChecked(int commandId) const override;

    // Show All Masking is on: every shape parent of the current movie shows its mask.
    bool ShowsAllMasking() const { return m_bShowAllMasking; }

private:
    bool ApplyPropertyValue(int commandId, CKeyFrame& current);
    bool Nudge(int commandId, CFunMovie& movie, CKeyFrame& current);

    // The run of nudges so far, from where the move's undo state was pushed.
    PointI m_ptNudgeOffset{};
    bool m_bShowAllMasking = false;
    bool m_bViewAssociatedJoints = false;
};

}  // namespace glim::editor
