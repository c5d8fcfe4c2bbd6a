#pragma once
// The Transforms menu's interactive transforms (Slant, Scale, Squish,
// Perspective, Rotate): each arms its transform tracker around the selection,
// whose handles the user then drags on the drawing view; Reset Rotate Center
// forgets the shapes' own pivot and arms Rotate again. The palettes' one
// transform button shows the transform chosen last.

#include <optional>

#include "editor/commands/command_group.h"
#include "geom/point.h"
#include "geom/rect.h"

namespace glim::editor {

// Starts the transform tracker of a command on the selection box the command measured (stage
// units at the zoom, from the workspace corner), about `centre` when given: the rotate trackers'
// pivot in stage units, the gradient tracker's centre relative to the box.
class TrackerStarter {
public:
    virtual ~TrackerStarter() = default;
    virtual void StartTracker(int trackerId, const RectI& selection, std::optional<PointF> centre) = 0;
};

class TrackerCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Who starts the trackers (the window's tool input); unset, a command arms its tracker id only.
    TrackerStarter* starter = nullptr;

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
    bool ResetRotateCentre(int commandId);
    static const CommandBinding<TrackerCommands> kCommands[];
};

}  // namespace glim::editor
