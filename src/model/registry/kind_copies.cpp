// Copying a state as a new shape through its kind's entry.

#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"

namespace glim {

std::unique_ptr<ShapeByFrame> KindRegistry::DuplicateAsNewShape(const ShapeByFrame& state, CFunMovie& movie) const {
    const KindEntry* entry = Find(state);
    if (!entry || !entry->duplicateAsNewShape) return nullptr;
    return entry->duplicateAsNewShape(state, movie, *this);
}

}  // namespace glim
