#pragma once
// Vertex operations that walk a whole movie.

namespace glim {

class CFunMovie;
class CShapeParent;
class CVertexParent;

// What the key frames' modification states become when a vertex changes kind.
enum class VertexHistory {
    Discard,  // the other states go (the change cannot be undone)
    Keep,     // every state is converted too, so that the change can be undone
};

// What a vertex changing kind without keeping the history gives up first: the movie's glyph
// holders keep only their current drawing, the parsed objects go, and every key frame keeps
// only its current state.
void DiscardHistoryForVertexKind(CFunMovie& movie);

// Turns the vertex of `vp` between straight and curved in every frame of the
// movie that holds the shape: the key frames keep or lose their other
// modification states as `history` says, alternate and saved bones frames are
// converted through their whole history, and the shape's vertex parent is
// replaced. 1 when converted.
int ConvertVertexKindInMovie(CFunMovie& movie, CShapeParent* shape, CVertexParent* vp,
                             VertexHistory history = VertexHistory::Discard);

}  // namespace glim
