#pragma once
// Records of a movie's key frames: "$kf$" (label, group link, tweens, sounds,
// actions and the states' records) and "$gf$" for a frame group (label and
// group link only).

namespace glim {

class CFrameGroup;
class CKeyFrame;
class FunDocContext;
class FunReader;
class FunWriter;

namespace fun {

// Writes the frame's record, "$gf$" for a frame group. False when a sound is
// not in the list its index is taken from (the movie's, or the copy list of a
// partial write) or an action's or state's record failed.
bool WriteKeyFrame(FunWriter& out, FunDocContext& doc, const CKeyFrame& frame, bool allParents);
// Read the frame's own lines after its opening tag; false after a message.
// The group link must name a frame read before this one of the current movie.
bool ReadKeyFrame(FunReader& in, FunDocContext& doc, CKeyFrame& frame);
bool ReadFrameGroup(FunReader& in, FunDocContext& doc, CFrameGroup& group);

}  // namespace fun
}  // namespace glim
