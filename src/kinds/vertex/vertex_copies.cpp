/*
 * Turns a vertex state into a new shape in three steps: a parent copy is obtained, the state is
 * duplicated onto it, and the parent is handed to the movie. The first overload wraps
 * DuplicateForParent as a callback for the second, which does the work. The parent stays owned
 * here until the copy exists, so a failed copy frees it.
 */
#include "kinds/vertex/vertex_copies.h"

#include <string>

#include "kinds/vertex/vertex_shape.h"
#include "model/movie/fun_movie.h"

namespace glim {

std::unique_ptr<ShapeWVByFrame> AdoptAsNewShape(const ShapeWVByFrame& state, std::unique_ptr<CShapeParent> parent,
                                                CFunMovie& movie) {
    return AdoptAsNewShape(std::move(parent), movie, [&state](CShapeParent* p) { return state.DuplicateForParent(p); });
}

std::unique_ptr<ShapeWVByFrame> AdoptAsNewShape(std::unique_ptr<CShapeParent> parent, CFunMovie& movie,
                                                const CopyOntoParent& copyOnto) {
    if (!parent) return nullptr;
    std::string label;
    movie.MakeShapeLabel(label);
    parent->SetName(label);
    parent->AssignNextLevel(movie);
    std::unique_ptr<ShapeWVByFrame> copy = copyOnto(parent.get());
    if (!copy) return nullptr;
    movie.AddShapeParent(std::move(parent));
    return copy;
}

std::unique_ptr<ShapeByFrame> DuplicateVertexShapeAsNew(const ShapeByFrame& state, CFunMovie& movie,
                                                        const KindRegistry& /*kinds*/) {
    const auto* s = dynamic_cast<const ShapeWVByFrame*>(&state);
    const CShapeParent* source = state.GetShapeParent();
    if (!s || !source) return nullptr;
    std::unique_ptr<CShapeParent> parent = source->CloneWithName("");
    // kVertexShapeKind is compared by address; with another kind a null clone stays null and
    // AdoptAsNewShape then returns null.
    if (!parent && source->Kind() == &kVertexShapeKind) {
        parent = std::make_unique<ShapeWV>();
        source->CopyTo(parent.get());
    }
    return AdoptAsNewShape(*s, std::move(parent), movie);
}

}  // namespace glim
