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

// Turns the vertex of `vp` between straight and curved in every frame of the
// movie that holds the shape: the key frames keep or lose their other
// modification states as `history` says, alternate and saved bones frames are
// converted through their whole history, and the shape's vertex parent is
// replaced. 1 when converted.
int ConvertVertexKindInMovie(CFunMovie& movie, CShapeParent* shape, CVertexParent* vp,
                             VertexHistory history = VertexHistory::Discard);

}  // namespace glim
