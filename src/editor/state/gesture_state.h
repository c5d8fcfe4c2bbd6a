#pragma once
// The state of a mouse gesture that the tools, the trackers and the frame's commands share. It
// lives in the frame controller beside the flags the controller already kept for the same purpose
// (mouse down, mouse drag, the gesture's undo state pushed, ask before other frames).

#include "geom/color.h"
#include "geom/point.h"
#include "model/shape/paint_ops.h"

#include <cstdint>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace glim {
class CShapeParent;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

// The drawing values new shapes take.
struct DrawingState {
    ColorRef fillColour = 0xFFFFFF;
    ColorRef lineColour = 0;
    int lineWidth = 1;
    float lineWidthFactor = 1.0f;
    // The thickness the settings keep for the next run: the one last chosen in the tools'
    // thickness list. A selection gives its shape's thickness to lineWidth only, for this run.
    int defaultLineWidth = 1;
    std::uint32_t fillTransparency = 0;
    std::uint32_t lineTransparency = 0;
};

// What a pick tool hands its requester: a colour with its transparency, or a gradient (none when
// the shape picked has none).
struct PickResult {
    ColorRef colour = 0;
    std::uint32_t transparency = 0;
    std::optional<paint::GradientValues> gradient;
};

struct GestureState {
    // The snapped button-down point; a run of arrow keys keeps its running total here.
    PointI origin{};
    // The last point the gesture reached (the rubber band's moving corner).
    PointI last{};
    // The button-down point as the mouse gave it.
    PointI rawDown{};
    // Set once the drag delay after a button down has passed: the select tools start neither a
    // rubber band nor a move before.
    bool dragReady = false;
    // A gesture waits for the drag delay to start a drag (cleared by commands that end modes).
    bool pendingDrag = false;
    // The frame cursor while the gesture lasts (cursor resource id; 0 the arrow).
    int frameCursor = 0;
    // The undo group of the running gesture's states, and whether the other key frames of the
    // scope got theirs.
    int group = 0;
    bool othersPushed = false;
    DrawingState drawing;
    // The shape under construction by the point-by-point and freehand tools: its parent (owned by
    // the movie once added) and the state still to be placed.
    CShapeParent* buildParent = nullptr;
    std::unique_ptr<ShapeByFrame> buildState;
    // The shape parent and vertex index a point was added at.
    CShapeParent* addedVertexParent = nullptr;
    int addedVertexIndex = -1;
    // The joints of bones are selected (beside the controller's shape and point flags).
    bool jointsSelected = false;
    // The shapes the last point click hit: a drag from anywhere then moves their selected points.
    std::vector<CShapeParent*> pointTargets;
    // The point-selection words the shapes' point operations fill and the point tools clear.
    int pointWords[3] = {0, 0, 0};
    // The colour and gradient pick tools: while a pick is active, the requester takes what the
    // clicked shape hands over; the colour under a point of a shape with an image fill is read
    // from the view (view pixels).
    bool pickActive = false;
    std::function<void(const PickResult&)> pick;
    std::function<std::optional<ColorRef>(PointI)> readPixel;
    // The selection saved before a frame edit (the shape and vertex parents' marks hold it):
    // whether one is saved, and whether it is a point selection.
    bool lastSelectionSaved = false;
    bool lastSelectionPoints = false;
};

}  // namespace glim::editor
