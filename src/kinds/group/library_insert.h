#pragma once
// Clip art and buttons from a library: the shapes of one of the movie's
// alternate frames (a library document read into them) become one new group,
// or a button, in a range of the movie's key frames.

#include <functional>

namespace glim {

class CFunMovie;
class CKeyFrame;
class CShapeGroupParent;
class MovieContext;

// The key frames the clip art goes to, as the galleries pass them (c: the current key frame).
enum LibraryInsertRange : int {
    kInsertInCurrentFrame = 588,       // c only
    kInsertInAllFrames = 589,          // every key frame
    kInsertToLastFrame = 1299,         // c and every one after it
    kInsertToNextLabelledFrame = 882,  // c up to the next key frame with a label (or the last)
    kInsertToSceneEnd = 1826,          // c up to the end of the current scene
};

// Makes a group parent (the movie's next group label, on top of the levels)
// and, in every top-level key frame the range selects, a state of it holding
// copies of alternate frame `index`'s shapes, deselected and, in a nested
// movie, moved by (-304.5, -203); the group is selected in the current key
// frame. Each such key frame first takes a modification state "Add Clip Art":
// a local one for the current frame alone, otherwise global ones sharing one
// object id, so one Undo takes the insert back everywhere. `sceneEnd` is the
// key-frame index past the current scene. The alternate frames are deleted
// and the objects nothing uses purged. Null, with no group made, when the
// index names no alternate frame or that frame holds no shape.
CShapeGroupParent* AddLibraryFrameAsGroup(CFunMovie& movie, MovieContext& doc, int range, int index, int sceneEnd);

// A button from a library: `prepare` first turns alternate frame `index` into
// a frame that holds its button (the document converts the frame's legacy
// button shapes and merges the frame's decoration into the button); then the
// frame's shapes are copied straight into every key frame of the range, as
// the clip art is but without a group, under "Add Library Button", keeping
// their selection and selected in the current key frame. The alternate
// frames are deleted and unused objects purged. False, with nothing added,
// when the index names no alternate frame or the frame ends up empty.
bool AddLibraryButton(CFunMovie& movie, MovieContext& doc, int range, int index, int sceneEnd,
                      const std::function<void(CKeyFrame&)>& prepare);

}  // namespace glim
