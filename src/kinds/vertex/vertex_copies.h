#pragma once
// Copying a vertex state as a new shape of the movie, for the vertex kinds'
// registry entries.

#include <functional>
#include <memory>

namespace glim {

class CFunMovie;
class CShapeParent;
class KindRegistry;
class ShapeByFrame;
class ShapeWVByFrame;

// `parent` (a copy of the state's parent) is named with the movie's next shape
// label and put on the next free level; the state's copy takes new vertex
// parents on it (its skeleton along), and the parent joins the movie's shape
// parents. Null, with nothing added, without a parent or a copy.
std::unique_ptr<ShapeWVByFrame> AdoptAsNewShape(const ShapeWVByFrame& state, std::unique_ptr<CShapeParent> parent,
                                                CFunMovie& movie);
// The same with the state's copy on the new parent made by `copyOnto`.
using CopyOntoParent = std::function<std::unique_ptr<ShapeWVByFrame>(CShapeParent* parent)>;
std::unique_ptr<ShapeWVByFrame> AdoptAsNewShape(std::unique_ptr<CShapeParent> parent, CFunMovie& movie,
                                                const CopyOntoParent& copyOnto);

// The vertex kinds' entry: the parent copied by its own CloneWithName (a plain
// vertex shape's as a ShapeWV), then adopted as above.
std::unique_ptr<ShapeByFrame> DuplicateVertexShapeAsNew(const ShapeByFrame& state, CFunMovie& movie,
                                                        const KindRegistry& kinds);

}  // namespace glim
