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

TEST(SpareVectors, TakeForFillsOnlyAnArrayWithoutRoom) {
    while (Spares::Take().capacity() > 0) {
    }
    std::vector<SpareTestItem> handed(40);
    const SpareTestItem* room = handed.data();
    Spares::Give(handed);

    // An array with room of its own keeps it and leaves the store's array there.
    std::vector<SpareTestItem> own;
    own.reserve(5);
    const SpareTestItem* ownRoom = own.data();
    Spares::TakeFor(own);
    EXPECT_EQ(own.data(), ownRoom);

    // Handing back an array without room keeps nothing.
    std::vector<SpareTestItem> none;
    Spares::Give(none);

    std::vector<SpareTestItem> empty;
    Spares::TakeFor(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.data(), room);
    EXPECT_EQ(Spares::Take().capacity(), 0u);
    std::vector<SpareTestItem> last;
    Spares::TakeFor(last);
    EXPECT_EQ(last.capacity(), 0u);
}

}  // namespace
}  // namespace glim::app
