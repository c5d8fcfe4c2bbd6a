#pragma once
// The skeleton of bones a vertex state may hold. The bones features make and
// write skeletons through the registry (KindRegistry::Skeletons()); the model
// only keeps them and copies them with their state.

#include <memory>

namespace glim {

class ShapeByFrame;

class CSkeleton {
public:
    virtual ~CSkeleton() = default;
    // A copy of the skeleton for the state `owner` (a copy of the state that holds this one).
    virtual std::unique_ptr<CSkeleton> Clone(ShapeByFrame& owner) const = 0;
};

}  // namespace glim
