#pragma once
// "Convert to Movie Clip" and "Convert to Button": the selected states
// become one clip (or button) whose nested movie holds copies of them,
// centred on the clip's origin, made through the buffer document so
// that the copies carry their own fonts, bitmaps, sounds and nested movies.

namespace glim {

class CFunMovie;
class CKeyFrame;
class CSpriteByFrame;
class FunDocContext;
class ShapeByFrame;

// How the instances that take the selection's place are selected.
enum class InstanceSelection { Instance, Parent };

// The new clip goes to `movie`'s shape list with the next free level and the
// next free clip (button) name. A clip takes the selection of every key frame
// of `movie`: its movie's key frames are those that hold a selected state, with
// their tween counts, so that the selection plays in the clip as it did, centred
// on the clip's origin; each such key frame of `movie` loses its selected states
// and shows an instance of the clip, selected, at the centre of the union of the
// selection's boxes over all key frames. A button's movie has its up, over and
// down key frames, holding copies of the selection of `keyFrame`, and every key
// frame that shows one of those shapes takes an instance of the button in their
// place, at the centre of the selection's box in `keyFrame`. The answer is the
// instance in `keyFrame`.
//
// The selected states leave the key frames only once their copies are in the
// symbol's movie: when the selection's box has no width or height or the copy
// fails, the key frames and the movie are left as they were and the answer is
// null.
//
// A button refuses a selection holding a button (kButtonInSelectionMessage).
// Its states cannot show effects: the copies lose their effects, drop
// shadows and actions (kButtonEffectsRemovedMessage when there were any), and
// its over and down key frames start as copies of the up key frame.
//
// The instances are selected themselves, or, while points are being edited, through their
// shape's selected-in-all-frames flag (InstanceSelection::Parent).
CSpriteByFrame* ConvertSelectionToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, bool button,
                                       InstanceSelection selection);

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
