#pragma once
// Complete copies of movie clips and buttons: a pasted clip, or a button state copied onto another,
// may share the symbol's frames with its source or take a copy of them of its own. The copy goes
// through the document buffer (written and read back in memory), which gives it a new parent and
// a new nested movie.

#include <memory>

namespace glim {
class CFunDoc;
class CFunMovie;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

// A clip, button or FLV sprite: a symbol that plays a movie of its own. Interface components,
// whose movies the program makes, are not copied whole.
bool HoldsOwnMovie(const ShapeByFrame& state);

// How a complete copy is named: by its kind (button, SWF, FLV, text field, the components, else
// movie clip), or as a movie clip whatever it is.
enum class CopyName { ByKind, MovieClip };

// The state copied as a new shape of `movie` with everything it holds copied too, named uniquely
// in the movie; null when the copy could not be made (the buffer has shown why).
std::unique_ptr<ShapeByFrame> MakeCompleteCopy(CFunDoc& doc, CFunMovie& movie, ShapeByFrame& state, CopyName naming);

}  // namespace glim::editor
