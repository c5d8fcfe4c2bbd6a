/*
 * The clone is made and accepted by the owner before anything changes, so one null test covers
 * both failures and leaves the old parent's use count untouched.
 */
#include "model/shape/vertex_copy.h"

#include <memory>

#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim {

CVertexParent* MoveOntoOwnVertexParent(CVertexByFrame& vertex, CShapeParent& owner) {
    CVertexParent* old = vertex.GetParent();
    std::unique_ptr<CVertexParent> own = old ? old->Clone() : nullptr;
    CVertexParent* taken = own ? owner.AddVertexParent(std::move(own)) : nullptr;
    if (!taken) return nullptr;
    old->Release();
    vertex.SetParent(taken);
    taken->ResetRefCount();
    taken->AddRef();
    return taken;
}

}  // namespace glim
