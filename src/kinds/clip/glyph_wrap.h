#pragma once
// Wrapping a symbol's drawing into a sprite glyph: a movie clip, acting as a
// button, whose nested movie holds a copy of the drawing. Buttons show their
// over and down states as movies, so a drawing kept in a glyph holder takes
// this form before it becomes a button's state.

#include <memory>

namespace glim {

class CFunMovie;
class CSpriteGlyph;
class FunDocContext;
class ShapeByFrame;

// A new sprite glyph at (0, 0) whose parent, named with the movie's next
// clip name, joins `movie`'s symbol glyph parents; a stand-alone copy of
// `glyph` (its kind's copy as a new shape) goes into key frame 0 of the
// sprite's movie through the buffer document and leaves `movie` again.
// Null, with `movie` as it was, for a kind that has no such copy or when
// the copy fails.
std::unique_ptr<CSpriteGlyph> WrapGlyphInSpriteGlyph(FunDocContext& doc, CFunMovie& movie, const ShapeByFrame& glyph);

}  // namespace glim
