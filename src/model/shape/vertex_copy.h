#pragma once
// Giving a copied vertex a vertex parent of its own in the copy's shape.

namespace glim {

class CShapeParent;
class CVertexByFrame;
class CVertexParent;

// A clone of the vertex's parent joins `owner`, and the vertex moves onto it
// (giving up its use of the old one, holding the clone's only use). Null,
// with the vertex as it was, when it has no parent or `owner` refuses it.
CVertexParent* MoveOntoOwnVertexParent(CVertexByFrame& vertex, CShapeParent& owner);

}  // namespace glim
