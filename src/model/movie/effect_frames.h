#pragma once
// Where each state of a shape with transitions, spins or rotations stands in the shape's life:
// the effects are worked out from the state's place among the key frames that show the shape and
// from the number of those key frames.

namespace glim {

class CFunMovie;

// For every shape parent with a transition or spin/rotate effect: counts the frames (key frames,
// or the alternate frames) that hold a state of it into its effect base value, and stores in
// its state at frame k that state's zero-based place among them as the state's effect frame.
// Every parent's tween counter starts again from 0.
void NumberShapeFrames(CFunMovie& movie, int k, bool altFrames = false);

// The tween counters of the shapes held by key frame k as a pass over the key frames before it
// leaves them: each tween built for k then carries its state's place in its shape's life.
// Numbers the shapes at k first.
void CountTweensBefore(CFunMovie& movie, int k);

}  // namespace glim
