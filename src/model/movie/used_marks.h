#pragma once
// The used marks of a movie's objects, which listings of what a movie needs read.

namespace glim {

class CFunMovie;

// A shape parent stays used while some key frame holds it; a symbol-glyph parent loses its mark
// once no state of any glyph holder draws it (it is never set here); a bitmap is used by a used
// parent that shows it, or one of whose button drawings does; a sound by a key frame or a used
// parent's button.
void MarkUsedObjects(CFunMovie& movie);

}  // namespace glim
