#pragma once
// Making and dissolving groups across the key frames of a movie.

namespace glim {

class CFunMovie;
class CKeyFrame;
class CShapeGroupParent;
class CShapeParent;
class MovieContext;

// Groups the shapes selected in `current` (at least two selected and
// editable): every shape of that key frame whose level lies between the
// lowest and the highest selected one joins, the shapes above move up one
// level, and the new group parent ("G<n>") takes the level above the highest
// member. Every key frame holding any member gets a state of the group with
// those members in their order; in `current` the group is selected. Null
// (nothing changed) with fewer than two selected shapes.
CShapeGroupParent* GroupSelectedShapes(CFunMovie& movie, CKeyFrame& current, MovieContext& doc);

// Dissolves the group of `group` in every key frame, each with a global
// modification state "Ungroup Shapes" sharing one value (one undo step in
// all frames): the members stand where the group stood, in their order. The
// group parent stays in the movie's list, used by no key frame. A member
// whose shape already stands in the key frame is refused with its message.
void UngroupInMovie(CFunMovie& movie, CShapeParent* group, MovieContext& doc);

}  // namespace glim
