#pragma once
// The bones editing mode, on the movie's side: the movie's key frames are put
// aside while one bones frame holds the bones of the edited shape's skeleton as
// ordinary shapes (so the drawing tools work on them) with its shared joints;
// ending the mode turns the bones frame back into that skeleton and brings the
// key frames back. The main window keeps the mode's state (BonesEditing) and
// wires its commands to these operations.

namespace glim {

class CFunMovie;
class ShapeByFrame;

// What the main window and the document keep while bones are edited.
struct BonesEditing {
    bool active = false;             // the bones-editing flag
    ShapeByFrame* source = nullptr;  // the shape whose skeleton is edited
    int sourceX = 0, sourceY = 0;    // its position, rounded
    int currentFrame = 0;            // the main window's current frame index
    int rememberedFrame = 0;         // the frame index that was current before bones editing
};

// Starts bones editing on `source` (a shape that can hold bones; it gets an
// empty skeleton when it has none): the key frames are put aside, frame 0 of a
// single bones frame becomes current and holds the skeleton's bones and joints,
// and the skeleton is emptied. False, with nothing changed, for a shape that
// cannot hold bones.
bool CreateBones(CFunMovie& movie, BonesEditing& mode, ShapeByFrame& source);

// The movie's side of starting: the key frames put aside (those set aside
// before are deleted), the current frame index remembered and 0 made current.
void PutKeyFramesAside(CFunMovie& movie, BonesEditing& mode);

// Ends bones editing: the bones frame is committed (while the mode is on), the
// key frames come back and the remembered frame is current again. Inside a
// button's movie whose first frame holds several shapes nothing happens
// (false).
bool EndBonesEditing(CFunMovie& movie, BonesEditing& mode);

// Turns the bones frame (key frame 0) into the source's skeleton: its joints,
// then a copy of each bone placed at the origin with its points at their stage
// places, the joints naming the copies; then the movie's key frames (the bones
// frame) are deleted. Without a source that holds a skeleton nothing is
// committed, but the bones frame is still deleted.
void CommitBonesFrame(CFunMovie& movie, BonesEditing& mode);

}  // namespace glim
