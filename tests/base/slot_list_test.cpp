// The owning list whose empty entries are free slots: the lowest hole is found after every kind
// of change, writable access included, and a watcher hears of every entry that comes and goes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "base/memory/slot_list.h"

namespace glim::app {
namespace {

struct Item {
    explicit Item(int v) : value(v) {}
    int value;
};

// Keeps the set of entries it was told of, until it loses track.
struct SetWatch {
    void Added(Item* item) {
        if (!lost) {
            EXPECT_TRUE(items.insert(item).second);
        }
    }
    void Removed(Item* item) {
        if (!lost) {
            EXPECT_EQ(items.erase(item), 1u);
        }
    }
    void Lost() {
        lost = true;
        items.clear();
    }
    std::set<Item*> items;
    bool lost = false;
};

class WatchedList : public SlotList<Item, SetWatch> {
public:
    SetWatch& Watch() { return Watcher(); }
};

std::size_t LowestHole(const WatchedList& list) {
    std::size_t i = 0;
    while (i < list.size() && list[i]) ++i;
    return i;
}

void ExpectInStep(WatchedList& list, const char* when) {
    EXPECT_EQ(list.FirstHole(), LowestHole(list)) << when;
    if (list.Watch().lost) return;
    std::set<Item*> held;
    for (const auto& e : list.Slots())
        if (e) held.insert(e.get());
    EXPECT_EQ(list.Watch().items, held) << when;
}

std::unique_ptr<Item> New(int v) { return std::make_unique<Item>(v); }

TEST(SlotList, HolesAndEntriesStayInStepWithEveryChange) {
    WatchedList list;
    for (int i = 0; i < 6; ++i) list.push_back(New(i));
    ExpectInStep(list, "appended");
    list.insert(list.cbegin() + 2, nullptr);
    ExpectInStep(list, "hole inserted");
    EXPECT_EQ(list.Fill(New(10)), 2u);
    ExpectInStep(list, "hole filled");
    EXPECT_EQ(list.Fill(New(11)), 7u);
    ExpectInStep(list, "appended by fill");
    std::unique_ptr<Item> out = list.Replace(4, nullptr);
    EXPECT_EQ(out->value, 3);
    ExpectInStep(list, "emptied by replace");
    list.erase(list.cbegin() + 1, list.cbegin() + 3);
    ExpectInStep(list, "range erased before the hole");
    list.insert(list.cbegin(), New(20));
    ExpectInStep(list, "inserted before the hole");
    EXPECT_EQ(list.Take(0)->value, 20);
    ExpectInStep(list, "taken");
    list.resize(list.size() + 2);
    ExpectInStep(list, "grown by holes");
    list.resize(2);
    ExpectInStep(list, "shrunk");
    list.pop_back();
    ExpectInStep(list, "popped");
    std::vector<std::unique_ptr<Item>> other;
    other.push_back(New(30));
    other.push_back(nullptr);
    list.swap(other);
    EXPECT_TRUE(list.Watch().lost);
    ExpectInStep(list, "swapped");
    list.clear();
    ExpectInStep(list, "cleared");
}

TEST(SlotList, WritableAccessMakesTheSearchStartAgain) {
    WatchedList list;
    for (int i = 0; i < 5; ++i) list.push_back(New(i));
    EXPECT_EQ(list.FirstHole(), 5u);
    list[1].reset();  // a hole made behind the list's back
    EXPECT_TRUE(list.Watch().lost);
    EXPECT_EQ(list.Fill(New(9)), 1u);
    for (auto& e : list) e.reset();  // writable iteration
    EXPECT_EQ(list.FirstHole(), 0u);
    // Reading through the const interface changes nothing.
    const WatchedList& read = list;
    EXPECT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0], nullptr);
}

}  // namespace
}  // namespace glim::app
