#pragma once
// Vertex operations that walk a whole movie.

namespace glim {

class CFunMovie;
class CShapeParent;
class CVertexParent;

// Turns the vertex of `vp` between straight and curved in every frame of the
// movie that holds the shape: the key frames lose their other modification
// states (the change cannot be undone), alternate and saved bones frames are
// converted through their whole history, and the shape's vertex parent is
// replaced. 1 when converted.
int ConvertVertexKindInMovie(CFunMovie& movie, CShapeParent* shape, CVertexParent* vp);

}  // namespace glim
