#pragma once
// Tweens of a group: no tween of its own, but the effects of the group's
// parent worked out once for the whole group (zoom, spin, fades about the
// group's bounds) and handed to every member's tween as overrides.

namespace glim {

class CFunMovie;
class MovieContext;
class ShapeByFrame;
struct TweenBuildArgs;

// The tween builder of the group kind: fills what the group's effects set
// (values already set by an enclosing group stay), counts the group's
// preparation and builds every member's tweens, first to last.
int BuildGroupTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc);

// The overrides alone, without building (the first step of BuildGroupTweens).
void PrepareGroupTweenArgs(const ShapeByFrame& group, TweenBuildArgs& args);

}  // namespace glim
