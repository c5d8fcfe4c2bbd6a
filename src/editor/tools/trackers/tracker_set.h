#pragma once
// The ten transform trackers of a window, one per Transforms command, kept in
// the window's tool set for its life. Arming a Transforms command starts its
// tracker on the selection; the view then hands it the mouse and the keys.

#include <optional>

#include "editor/tools/trackers/transform_tracker.h"

namespace glim::editor {

class ToolSet;

// Adds the trackers to the tool set and lets the window's Transforms commands start them.
void AddTransformTrackers(ToolSet& tools, EditorContext& owner);
// The transform tracker of the window's current tracker id; null when none.
TransformTracker* ActiveTransformTracker(const EditorContext& owner);
// Starts a tracker on a box in view pixels measured from the workspace corner, about a centre in
// stage units when given (the rotate trackers; the gradient tracker's is the gradient's own,
// relative to the box).
void StartTransformTracker(EditorContext& owner, int commandId, const RectI& box, std::optional<PointF> centre);

}  // namespace glim::editor
