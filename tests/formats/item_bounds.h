#pragma once
// The bounds of the readers' shape items, checked side by side.

#include <gtest/gtest.h>

#include <variant>

#include "formats/vector/vector_items.h"

namespace glim::test {

inline formats::OutlineBounds BoundsOf(const formats::VectorItem& item) {
    formats::OutlineBounds b;
    formats::GetOutlineBounds(std::get<formats::VectorShape>(item), b);
    return b;
}

// The bounds, each side within the tolerance.
inline void ExpectBounds(const formats::OutlineBounds& b, double left, double top, double right, double bottom,
                         double tolerance) {
    EXPECT_NEAR(b.left, left, tolerance);
    EXPECT_NEAR(b.top, top, tolerance);
    EXPECT_NEAR(b.right, right, tolerance);
    EXPECT_NEAR(b.bottom, bottom, tolerance);
}

}  // namespace glim::test
