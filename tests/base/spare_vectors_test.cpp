// Arrays handed back and taken again keep their room, come back empty, and the store stays small:
// bounded in count and in the room it holds.

#include <gtest/gtest.h>

#include <vector>

#include "base/memory/spare_vectors.h"

namespace glim::app {
namespace {

struct SpareTestItem {
    int a = 0, b = 0;
};
using Spares = SpareVectors<SpareTestItem>;

TEST(SpareVectors, RoomComesBackEmptyAndLargeArraysAreNotKept) {
    while (Spares::Take().capacity() > 0) {
    }
    EXPECT_EQ(Spares::Take().capacity(), 0u);

    std::vector<SpareTestItem> v(100, SpareTestItem{1, 2});
    const SpareTestItem* room = v.data();
    Spares::Give(v);
    EXPECT_TRUE(v.empty());
    std::vector<SpareTestItem> again = Spares::Take();
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 100u);
    EXPECT_EQ(again.data(), room);
    EXPECT_EQ(Spares::Take().capacity(), 0u);

    std::vector<SpareTestItem> large(Spares::kMaxKeptBytes / sizeof(SpareTestItem) + 1);
    Spares::Give(large);
    EXPECT_EQ(large.capacity(), 0u);  // freed, not kept
    EXPECT_EQ(Spares::Take().capacity(), 0u);

    // At most kKept arrays are kept; the rest are freed.
    std::vector<std::vector<SpareTestItem>> many(Spares::kKept + 5, std::vector<SpareTestItem>(3));
    for (auto& m : many) Spares::Give(m);
    size_t kept = 0;
    while (Spares::Take().capacity() > 0) ++kept;
    EXPECT_EQ(kept, Spares::kKept);

    // Arrays of the largest kept room fill the store's total room before its count.
    constexpr size_t largest = Spares::kMaxKeptBytes / sizeof(SpareTestItem);
    constexpr size_t fit = Spares::kMaxTotalBytes / Spares::kMaxKeptBytes;
    static_assert(fit < Spares::kKept);
    std::vector<std::vector<SpareTestItem>> big(fit + 3);
    for (auto& b : big) b.reserve(largest);
    for (auto& b : big) Spares::Give(b);
    EXPECT_EQ(big.back().capacity(), 0u);  // freed, not kept
    kept = 0;
    while (Spares::Take().capacity() > 0) ++kept;
    EXPECT_EQ(kept, fit);
}

}  // namespace
}  // namespace glim::app
