#pragma once

namespace glim {

class ShapeWVByFrame;

// Builds the lighter copy of a vertex state's outline that the 3D and letter effects work on:
// its m_SimplifiedOutline list receives copies of the vertices in which each pair of short
// neighbouring curve segments (their outer anchors closer than 2 × tolerance) is merged into one
// curve, in up to five passes. A tolerance of 0 copies the vertices unchanged. The state's own
// vertex list is never changed; a second call replaces the earlier copy.
void FitCurves(ShapeWVByFrame& state, float tolerance);

}  // namespace glim
