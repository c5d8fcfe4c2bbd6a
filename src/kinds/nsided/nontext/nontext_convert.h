#pragma once
// Turning drawn n-sided shapes into non-text symbols, and instances back
// into drawn shapes.
//
// A shape's outline becomes a glyph (origin at the top-left of its outline)
// in a new holder; a new symbol refers to the holder, and an instance takes
// the shape's place in the current key frame and, when the user agrees, in
// every other key frame that shows the shape. The conversion cannot be undone.

#include <memory>
#include <string>

namespace glim {

class CFunMovie;
class CKeyFrame;
class KindRegistry;
class NSidedByFrame;
class ShapeByFrame;
struct KindEntry;

// The question asked when the shape shows in other key frames too.
inline constexpr const char* kAllOccurrencesQuestion =
    "Do you want to make all occurrences of this shape a symbol?\n\n"
    "Note that there is no undo for this conversion and changes in shape points frame to frame are ignored.";

// The instance that is to take `state`'s place in `current`; the glyph
// parent, holder and symbol are filed in `movie`. `ask` says whether the user
// may still be asked about the other key frames and `answer` holds the reply
// to use otherwise (6 is Yes): the first question clears `ask` and stores its
// reply. Other key frames' states of the shape are replaced by instances on
// Yes. `state` itself is left as it is.
std::unique_ptr<ShapeByFrame> ConvertNSidedToSymbol(NSidedByFrame& state, CFunMovie& movie, CKeyFrame& current,
                                                    int& ask, int& answer);

// The make-symbol command over the selected, editable drawn shapes of
// `current` (and the selected members of its groups): each is replaced, at
// its index and its stacking depth, by the instance its kind's conversion
// gives; a shape whose conversion gives nothing stays. Drops the key
// frames' undo states first. Answers how many shapes were converted.
int MakeSymbols(CFunMovie& movie, CKeyFrame& current, const KindRegistry& kinds);

// The glyph kind's copy as a new shape: a drawn n-sided shape of the movie
// (a plain copy of the glyph's parent under the next shape label, on the
// next free level, with vertex parents of its own) showing the glyph's
// outline where the glyph has it. Null for another kind of state.
std::unique_ptr<ShapeByFrame> DuplicateGlyphAsDrawnShape(const ShapeByFrame& glyph, CFunMovie& movie,
                                                         const KindRegistry& kinds);

// The conversions of the non-text symbol kind's entry and of the n-sided
// kind's (into symbols).
void AddNonTextConversions(KindEntry& symbolEntry);
void AddNSidedSymbolConversion(KindEntry& nsidedEntry);

}  // namespace glim
