#pragma once
// "Convert to Movie Clip" and "Convert to Button": the selected states of a
// key frame become one clip (or button) whose nested movie holds copies of
// them, centred on the clip's origin, made through the buffer document so
// that the copies carry their own fonts, bitmaps, sounds and nested movies.

namespace glim {

class CFunMovie;
class CKeyFrame;
class CSpriteByFrame;
class FunDocContext;
class ShapeByFrame;

// The new clip goes to `movie`'s shape list with the next free level and the
// next free clip (button) name; its state, selected, takes the place of the
// selection in `keyFrame` at the centre of the selection's box. A button's
// movie has its up, over and down key frames, the copies in the up frame.
//
// The selected states leave the key frame only once their copies are in the
// clip's movie: when nothing is selected or the copy fails, the key frame
// and the movie are left as they were and the answer is null.
CSpriteByFrame* ConvertSelectionToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, bool button);

// A group of `keyFrame` as a movie clip, named with the movie's next clip name
// followed by "_grpbtn": the clip's movie holds a copy of the group with
// copies of its members (each copy has one owner), and the clip's state takes
// the group's place. The other states of the key frame keep their selection.
// Null, with nothing changed, when `group` is not a group standing in the key
// frame or the copy fails.
CSpriteByFrame* ConvertGroupToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, ShapeByFrame& group);

}  // namespace glim
