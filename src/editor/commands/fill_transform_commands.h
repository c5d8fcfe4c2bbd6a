#pragma once
// The fill transforms of the Transforms menu: each makes its tracker current
// and starts it on the selection's rectangle; the mouse then moves, turns or
// resizes the gradient or image fill of the one selected shape.

#include <optional>

#include "editor/commands/command_group.h"
#include "editor/commands/tracker_commands.h"
#include "geom/geom_types.h"

namespace glim {
class CKeyFrame;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

// The shape itself, or a group's first member, that is selected, visible and has the fill.
ShapeByFrame* SelectedGradientShape(ShapeByFrame& state);
ShapeByFrame* SelectedImageShape(ShapeByFrame& state);
// Exactly one selected, visible shape (group members counted) has a gradient (an image) fill, and
// no other selected one lacks it.
bool HasOneSelectedFill(const CKeyFrame& kf, bool gradient);

class FillTransformCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Starts the tracker of the command on the selection rectangle; the gradient tracker also gets
    // the gradient's relative centre. Unset, a command arms its tracker id only.
    TrackerStarter* starter = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

    // Starts the current tracker again on a fresh selection rectangle (the tools call it after
    // a temporary tool gave control back).
    void RestartTracker();

private:
    bool StartFillTracker(int commandId);
    static const CommandBinding<FillTransformCommands> kCommands[];
};

}  // namespace glim::editor
