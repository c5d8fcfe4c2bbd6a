/*
 * Creates the transform trackers, registers them under their command ids and starts the one a
 * command asks for. The id is the link between the steps: AddTransformTrackers stores each tracker
 * under its kId, and StartTransformTracker looks it up by the same number. Registration must
 * therefore come before any start.
 */
#include "editor/tools/trackers/tracker_set.h"

#include <memory>

#include "editor/commands/command_groups.h"
#include "editor/commands/fill_transform_commands.h"
#include "editor/commands/tracker_commands.h"
#include "editor/tools/tool_set.h"
#include "editor/tools/trackers/box_trackers.h"
#include "editor/tools/trackers/rotate_trackers.h"

namespace glim::editor {

namespace {
template <class T>
void AddTracker(ToolSet& tools, EditorContext& owner) {
    tools.AddTracker(T::kId, std::make_unique<T>(owner));
}
}  // namespace

void AddTransformTrackers(ToolSet& tools, EditorContext& owner) {
    AddTracker<SlantTracker>(tools, owner);
    AddTracker<ScaleTracker>(tools, owner);
    AddTracker<GradientScaleTracker>(tools, owner);
    AddTracker<ImageScaleTracker>(tools, owner);
    AddTracker<SquishTracker>(tools, owner);
    AddTracker<PerspectiveTracker>(tools, owner);
    AddTracker<RotateTracker>(tools, owner);
    AddTracker<GradientRotateTracker>(tools, owner);
    AddTracker<ImageRotateTracker>(tools, owner);
    AddTracker<ImageShiftTracker>(tools, owner);
    owner.Commands().Trackers().starter = &owner.Input();
    owner.Commands().FillTransforms().starter = &owner.Input();
}

TransformTracker* ActiveTransformTracker(const EditorContext& owner) {
    // The cast gives null both when no tracker is found and when the current one is of another
    // kind, so callers must test the result.
    return dynamic_cast<TransformTracker*>(owner.Input().FindTracker(owner.m_Tools.currentTracker));
}

void StartTransformTracker(EditorContext& owner, int commandId, const RectI& box, std::optional<PointF> centre) {
    auto* tracker = dynamic_cast<TransformTracker*>(owner.Input().FindTracker(commandId));
    if (!tracker) return;
    const PointI o = TrackerStageOrigin(owner);
    const RectI view{box.left + o.x, box.top + o.y, box.right + o.x, box.bottom + o.y};
    // The gradient centre is a fraction of the box, not a stage point, and has to be stored before
    // Start, whose PlaceCentre reads it.
    if (commandId == GradientRotateTracker::kId && centre) {
        tracker->SetRelativeCentre(centre->x, centre->y);
        tracker->Start(view);
    } else if (centre) {
        tracker->StartAtCentre(view, centre->x, centre->y);
    } else {
        tracker->Start(view);
    }
}

}  // namespace glim::editor
