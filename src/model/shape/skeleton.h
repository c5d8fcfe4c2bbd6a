#pragma once
// The skeleton of bones a vertex state may hold. The bones features make and
// write skeletons through the registry (KindRegistry::Skeletons()); the model
// only keeps them and copies them with their state.

#include <functional>
#include <memory>

#include "geom/geom_types.h"

namespace glim {

class ShapeByFrame;

class CSkeleton {
public:
    virtual ~CSkeleton() = default;
    // A copy of the skeleton for the state `owner` (a copy of the state that holds this one).
    virtual std::unique_ptr<CSkeleton> Clone(ShapeByFrame& owner) const = 0;
    // Sets every bone point to `map` of the absolute position of the same
    // point of `source` (a copy of the same skeleton; null: this one), kept
    // relative to its bone.
    virtual void MapPointsFrom(const CSkeleton* source, const std::function<PointF(PointF)>& map) {
        (void)source;
        (void)map;
    }
};

}  // namespace glim
