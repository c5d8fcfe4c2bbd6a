#pragma once
// How vertex shapes are tweened from one key frame to the next.

namespace glim {

class CFunMovie;
class MovieContext;
class ShapeByFrame;
struct TweenBuildArgs;

// The tween of a vertex state toward the state of its shape in the next key frame (or toward
// itself when the next key frame lacks the shape): the cubic kind through four key frames for a
// shape with smooth motion when the four states exist with equal vertex counts, the line-outline
// kind for an open unfilled outline line, the plain vertex tween otherwise. Overrides, group
// bounds, the open-ended flag and the segment index are stored before Build.
int BuildVertexShapeTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc);

}  // namespace glim
