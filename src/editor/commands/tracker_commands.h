#pragma once
// The Transforms menu's interactive transforms (Slant, Scale, Squish,
// Perspective, Rotate): each arms its transform tracker around the selection,
// whose handles the user then drags on the drawing view; Reset Rotate Center
// forgets the shapes' own pivot and arms Rotate again. The palettes' one
// transform button shows the transform chosen last.

#include <functional>
#include <optional>

#include "editor/commands/command_group.h"
#include "geom/point.h"
#include "geom/rect.h"

namespace glim::editor {

class TrackerCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Starts the tracker of a command on the selection box (view pixels), about `centre` when given.
    std::function<void(int trackerId, const RectI& selection, std::optional<PointF> centre)> onStartTracker;

    // The command the transform button shows; 0 before any.
    int transformCommand = 0;
    // Whether the key frame held a selected button when the tracker was armed (the buttons then
    // remembered their positions).
    bool transformFrameState = false;

    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override {
        return {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::SelectionOrPoints};
    }
    bool Execute(int commandId) override;

    // The transform button's image of a command; 0 for commands without one.
    static int TransformImage(int commandId);
    // Shows a command on the transform button.
    void UpdateTransformButton(int commandId);

private:
    bool ArmTracker(int commandId);
};

}  // namespace glim::editor
