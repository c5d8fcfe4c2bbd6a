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
//
// A button refuses a selection holding a button (kButtonInSelectionMessage).
// Its states cannot show effects: the copies lose their effects, drop
// shadows and actions (kButtonEffectsRemovedMessage when there were any), and
// its over and down key frames start as copies of the up key frame.
CSpriteByFrame* ConvertSelectionToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, bool button);

inline constexpr const char* kButtonInSelectionMessage =
    "Can't convert a button into a button so conversion is aborted";
inline constexpr const char* kButtonEffectsRemovedMessage =
    "Effects are being removed because a button state cannot support effects.\r\n\r\nIf you are using "
    "Brantelle, add a movie clip to the button state and add the object with effect to the movie clip.";

// Takes the effects of every list, the drop shadow and the actions off the
// shapes of the states of `movie`'s key frames (the selected ones only with
// selectedOnly); true when an effect or a shadow went.
bool RemoveButtonStateEffects(CFunMovie& movie, bool selectedOnly);

// A frame of a library file that holds a button and the drawing of its up
// state: every other state of `frame` is copied into the button's up key
// frame, centred on the button's origin, except those fully transparent
// (body transparency 255), and leaves `frame`. False, with everything as it
// was, when the frame holds no button or the copy fails.
bool MergeFrameIntoButton(FunDocContext& doc, CFunMovie& movie, CKeyFrame& frame);

// A group of `keyFrame` as a movie clip, named with the movie's next clip name
// followed by "_grpbtn": the clip's movie holds a copy of the group with
// copies of its members (each copy has one owner), and the clip's state takes
// the group's place. The other states of the key frame keep their selection.
// Null, with nothing changed, when `group` is not a group standing in the key
// frame or the copy fails.
CSpriteByFrame* ConvertGroupToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, ShapeByFrame& group);

}  // namespace glim
