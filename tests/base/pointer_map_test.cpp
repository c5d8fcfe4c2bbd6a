#include "base/memory/pointer_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace glim::app {
namespace {

// Against std::map over enough keys to grow the table several times, with keys that are
// neighbours in memory (the usual case: objects of one array or pool).
TEST(PointerMap, AgreesWithAnOrderedMapThroughGrowth) {
    std::vector<int> objects(5000);
    PointerMap<int, int> map;
    std::map<const int*, int> expected;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const int* key = &objects[random() % objects.size()];
        const int value = static_cast<int>(random());
        const auto [at, added] = map.try_emplace(key, value);
        const auto [want, wantAdded] = expected.try_emplace(key, value);
        ASSERT_EQ(added, wantAdded);
        ASSERT_EQ(*at, want->second);
    }
    EXPECT_EQ(map.size(), expected.size());
    for (const int& o : objects) {
        const auto it = expected.find(&o);
        const int* found = map.find(&o);
        ASSERT_EQ(found != nullptr, it != expected.end());
        if (found) {
            EXPECT_EQ(*found, it->second);
        }
    }
}

TEST(PointerMap, IndexingClearingAndTheNullKey) {
    int a = 0, b = 0;
    PointerMap<int, int> map;
    EXPECT_EQ(map.find(&a), nullptr);  // an empty map has no table yet
    EXPECT_FALSE(map.contains(nullptr));
    map[&a] = 3;
    map[&a] += 2;
    map.reserve(1000);  // growing keeps what is there
    EXPECT_EQ(map[&a], 5);
    EXPECT_EQ(map[&b], 0);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_FALSE(map.contains(nullptr));
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(&a));
    EXPECT_TRUE(map.try_emplace(&a, 1).second);
}

}  // namespace
}  // namespace glim::app
