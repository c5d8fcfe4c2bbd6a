#pragma once
// Drawing of n-sided states: the vertex shape's drawing with the bones of the
// state's skeleton and the tapered line of an open line, and the point markers.

#include "geom/geom_types.h"
#include "render/frame/frame_draw.h"

namespace glim {

class NSidedByFrame;
class RasterCanvas;
class ShapeByFrame;

// The registered drawing of n-sided states: the vertex shape, then each bone of
// its skeleton, then the tapered line (DrawTaperedLine).
void DrawNSidedState(ShapeByFrame& state, const draw::StateDrawArgs& args);

// The marks of n-sided states: the vertex marks, then the points and joint
// marks of the state's skeleton (draw::DrawSkeletonMarks).
void DrawNSidedMarks(const ShapeByFrame& state, const draw::MarkArgs& args);

// An open, unfilled line with a line style (1 to 3) is drawn as its tapered
// outline filled with the border colour; the outline is emptied afterwards.
// Closed or filled shapes, style 0 and outline-only drawing draw nothing here.
void DrawTaperedLine(NSidedByFrame& state, const draw::StateDrawArgs& args);

}  // namespace glim
