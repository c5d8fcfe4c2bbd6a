#pragma once
// Records of outline vertices: a shape's vertex parents ("$lv$" for a
// straight point, "$sv$" for a curved one, each with its restart flag) and
// the vertices of a key frame ("$pl$", "$ps$": parent index, point and, for a
// curve, its control point).

namespace glim {

class CShapeParent;
class CLineVertexParent;
class CSplineVertexByFrame;
class CVertexByFrame;
class CVertexParent;
class FunReader;
class FunWriter;

namespace fun {

// Writes the parent's record; a parent no longer valid fails as a bad pointer.
bool WriteVertexParent(FunWriter& out, const CVertexParent& vp);
// Reads the lines after the parent's tag: the restart flag, and for a
// straight point first its rotation-joint flag (version 87 on).
bool ReadVertexParent(FunReader& in, CVertexParent& vp);
bool ReadVertexParent(FunReader& in, CLineVertexParent& vp);

// Writes the vertex's record; its parent is named by its index in the
// shape's list, and a vertex whose parent is not there fails the save.
bool WriteVertex(FunWriter& out, const CVertexByFrame& v, const CShapeParent* shape);
// Reads the lines after the vertex's tag, binding it to the shape's vertex
// parent the record names (a damaged document may name one that is not there).
bool ReadVertex(FunReader& in, CVertexByFrame& v, CShapeParent* shape);
bool ReadVertex(FunReader& in, CSplineVertexByFrame& v, CShapeParent* shape);

}  // namespace fun
}  // namespace glim
