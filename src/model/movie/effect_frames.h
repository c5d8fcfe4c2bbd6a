#pragma once
// Where each state of a shape with transitions, spins or rotations stands in the shape's life:
// the effects are worked out from the state's place among the key frames that show the shape and
// from the number of those key frames.

#include <unordered_map>
#include <vector>

namespace glim {

class CFunMovie;
class CShapeParent;

// The key frames that hold each shape with a transition or spin/rotate effect, found in one pass:
// a walk over all the frames then numbers each frame's shapes without walking the frames again.
// Good while no key frame gains or loses a shape.
class ShapeFramePlaces {
public:
    explicit ShapeFramePlaces(const CFunMovie& movie);
    // The key-frame indices, in order, that hold the parent; null for a parent without effects.
    const std::vector<int>* FramesOf(const CShapeParent* parent) const;

private:
    std::unordered_map<const CShapeParent*, std::vector<int>> m_frames;
};

// For every shape parent with a transition or spin/rotate effect: counts the frames (key frames,
// or the alternate frames) that hold a state of it into its effect base value, and stores in
// its state at frame k that state's zero-based place among them as the state's effect frame.
// Every parent's tween counter starts again from 0.
void NumberShapeFrames(CFunMovie& movie, int k, bool altFrames = false);

// The tween counters of the shapes held by key frame k as a pass over the key frames before it
// leaves them: each tween built for k then carries its state's place in its shape's life.
// Numbers the shapes at k first.
void CountTweensBefore(CFunMovie& movie, int k);
// The same, the shapes' frames taken from `places`, made for this movie.
void CountTweensBefore(CFunMovie& movie, int k, const ShapeFramePlaces& places);

}  // namespace glim
