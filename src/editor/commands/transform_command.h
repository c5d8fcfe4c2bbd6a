#pragma once
// The gesture commands of the transform trackers (scale, rotate, ...): while
// the user drags, each step rebuilds the selected shapes of the current key
// frame from its previous state with the total change so far; when the
// gesture ends, the same total change is carried into the other key frames of
// the selection scope, each measured by its own selection box, under one undo
// group with the current frame.

#include <functional>
#include <string>

#include "editor/commands/frame_range_command.h"
#include "model/movie/key_frame_arrange.h"

namespace glim::editor {

// A selection box in stage units.
struct SelectionBox {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// A box of view pixels in stage units: less the view origin, divided by the zoom.
SelectionBox StageBoxOf(const RectI& r, PointI origin, float zoom);

class TransformCommand {
public:
    // Rebuilds one key frame from its previous state for the box.
    using Step = std::function<void(CKeyFrame& keyFrame, const SelectionBox& box)>;
    TransformCommand(std::string undoName, Step step) : m_UndoName(std::move(undoName)), m_Step(std::move(step)) {}

    // One step of the gesture on the current key frame. The gesture's undo state
    // is pushed by the first step only (`statePushed` is the window's flag, which
    // the tools clear when a gesture starts).
    void Execute(CFunMovie& movie, MovieContext& doc, FrameRangeState& state, bool& statePushed,
                 const SelectionBox& box);
    // The end of the gesture: the other key frames of the scope, each with its
    // own selection box when `boxPerFrame` (else the gesture's). A key frame
    // whose box has no width or height is left as it is (with its undo state)
    // and the walk goes on; a key frame without a selection keeps the box of
    // the one before. The number of frames changed.
    int ApplyToOtherFrames(CFunMovie& movie, MovieContext& doc, FrameRangeState& state, const ArrangeView& view,
                           SelectionBox box, bool boxPerFrame = true);
    // The same with each frame's floating-point box (typed values: no rounding to pixels).
    int ApplyToOtherFramesFromNumeric(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                      const ArrangeView& view, SelectionBox box, bool boxPerFrame = true);

private:
    // Measures a key frame's selection box into `box` (kept when the frame has no selection);
    // false when the box has no width or height.
    using Measure = std::function<bool(const CKeyFrame& keyFrame, SelectionBox& box)>;
    int CarryIntoOtherFrames(CFunMovie& movie, MovieContext& doc, FrameRangeState& state, SelectionBox box,
                             const Measure& measure);

    std::string m_UndoName;
    Step m_Step;
};

}  // namespace glim::editor
