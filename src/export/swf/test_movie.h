#pragma once
// The one frame of a test movie: the previewed object's character placed once under the name
// "test", its origin at a given point, and the frame closed.

#include <cstdint>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"

namespace glim {
class CFunMovie;
}

namespace glim::swf {

class NestedMovieExport;

// The name every test movie's object is placed under.
inline constexpr const char* kTestInstanceName = "test";

// Places `id` at depth 1 under "test", translated by half of width and height (pixels, taken to
// twips and truncated) with no scale or turn, and writes ShowFrame. The callers pass the movie
// size, so that the object's origin stands at the middle of the stage, or twice the point where
// it is to stand.
void WriteTestShapeFrame(SwfWriterBase& w, uint16_t id, int width, int height);
// The same through `shape`, the matrix the object's own definition asks to be placed with (a
// symbol's instance transform), the translation added to it.
void WriteTestShapeFrame(SwfWriterBase& w, uint16_t id, int width, int height, const Matrix& shape);

// A button's movie previewed alone: key frames 0, 1 and 2 as its up, over and down states, each
// state's shapes defined through `nested`, then the button placed as WriteTestShapeFrame places
// it. A hit box is made from the up frame's bounds (the over frame's when the up frame is empty)
// when the up frame holds no shape, several, a text or a clip; else the up frame is the hit
// area. The button only shows the mouse: its one condition record carries no actions, and the
// button's own actions and sounds are left out. False when the writer failed.
bool WriteTestButtonFrame(SwfWriterBase& w, CFunMovie& movie, NestedMovieExport& nested, int width, int height);

}  // namespace glim::swf
