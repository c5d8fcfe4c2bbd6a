#pragma once
// A symbol instance copied as a new shape of its movie, for the symbol kinds'
// registry entries (static text, text fields, non-text symbols, movie clips,
// buttons, sprite glyphs).

#include <memory>

namespace glim {

class CFunMovie;
class KindRegistry;
class ShapeByFrame;

// The symbol is copied by its own kind (what its copies share, such as a
// non-text symbol's drawing or a clip's nested movie, stays shared; the
// sounds are shared, one more use each) and the copy gets its own copies of
// the button's over and down drawings, filed in `movie`. The copy is named
// as the movie names a new shape of its kind (button, text field, movie clip,
// otherwise the next shape label) and goes on the next free level into the
// movie's shapes; a sprite glyph's copy goes, with the next symbol label,
// into the movie's symbol-glyph parents. The answer is a copy of the state
// bound to it; null when the state is not a symbol instance or its symbol
// cannot be copied.
std::unique_ptr<ShapeByFrame> DuplicateSymbolAsNewShape(const ShapeByFrame& state, CFunMovie& movie,
                                                        const KindRegistry& kinds);

}  // namespace glim
