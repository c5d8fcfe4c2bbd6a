#pragma once

#include "model/shape/shape_by_frame.h"

namespace glim {

class CFunMovie;
class CKeyFrame;
class MovieContext;
class KindRegistry;
class ShapeFramePlaces;
class CShapeParent;
class CTweenShape;

// Builds the tweens of one per-frame state of the prepared key frame and hands them to the
// movie's tween list; answers the number built. The builder is the one the state's kind
// registered; a kind without one builds what the state itself builds (nothing in the base).
// A masked state of a kind that has tweens first has the mask tweens of its masks built (once per
// pass, by the mask kind's makeMaskTween), whatever its own kind.
int BuildStateTweens(const KindRegistry& kinds, ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie,
                     MovieContext& doc);

// Stores the builder's per-segment overrides and group bounds in a tween, before Build.
void StoreTweenOverrides(CTweenShape& t, const TweenBuildArgs& args);
// The outermost of the rotating groups that enclose the shape from the innermost outwards: the
// walk stops at the first enclosing group without a rotate effect.
CShapeParent* OutermostRotatingGroup(const CShapeParent* parent);

// Neighbours of the key frame at `position` of a frame list of `count` entries, with their
// tweened-frame counts (the third next has none), filled into `args`.
void FillNeighbours(TweenBuildArgs& args, CFunMovie& movie, bool altFrames, int position, int count,
                    const MovieContext& doc);

// Deletes every tween of the movie's list (last first) and empties it.
void DeleteFrameTweens(CFunMovie& movie);

// Builds the tweens of the f-th top-level key frame into the movie's tween list (emptied first)
// and answers its tweened-frame count (0 for the last key frame of a movie of several).
int PrepareFrameTweens(CFunMovie& movie, MovieContext& doc, int f);
// The same for a caller that knows the f-th top-level key frame's place in the key-frame list
// (FindNthKeyFrameIndex(f)): a walk over the frames then never counts them from the start.
// `places`, when given, numbers the shapes' effect frames (see ShapeFramePlaces).
int PrepareFrameTweens(CFunMovie& movie, MovieContext& doc, int f, int index, const ShapeFramePlaces* places = nullptr);

// A key frame whose tweens are built state by state by the caller.
struct FrameTweenBuild {
    CKeyFrame* keyFrame = nullptr;  // null: no such key frame, nothing to build
    TweenBuildArgs args;            // args.tweenCount: as PrepareFrameTweens answers it
};

// Everything PrepareFrameTweens does but the building: the caller builds the tweens of each
// state of `keyFrame`, in its order, with BuildStateTweens and `args`. A caller that works on each
// state's tweens as they come keeps only those in the cache, not the whole frame's.
FrameTweenBuild BeginFrameTweens(CFunMovie& movie, MovieContext& doc, int f);
FrameTweenBuild BeginFrameTweens(CFunMovie& movie, MovieContext& doc, int f, int index,
                                 const ShapeFramePlaces* places = nullptr);

// Builds the tweens of state i of the key frame begun into the movie's tween list; answers the
// number built (none for an empty place or an index out of range).
int BuildFrameStateTweens(const FrameTweenBuild& build, int i, CFunMovie& movie, MovieContext& doc);

// Builds, without clearing, the tweens of the key frame at offset + index with the count given.
void BuildKeyFrameTweens(CFunMovie& movie, MovieContext& doc, int offset, int index, int count);

// Prepares alternate frame `altIndex` over key frame offset + altIndex: the key frame's tweens
// first (their number left in the key-frame tween count), the alternate frame's after them.
int PrepareAltFrameTweens(CFunMovie& movie, MovieContext& doc, int offset, int altIndex);

// The tweened-frame count the stepping and the playback use for the key frame of an ordinal:
// the last key frame of a movie of several shows none.
int StepTweenCount(const CFunMovie& movie, const MovieContext& doc, int ordinal);

}  // namespace glim
