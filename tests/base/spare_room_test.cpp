// The room of the object dropped last serves the next one of the same size only: an object of
// another size, or one made while the room is taken, gets room of its own.

#include <gtest/gtest.h>

#include "base/memory/spare_room.h"

namespace glim::app {
namespace {

struct SpareRoomTestKind {};
using Room = SpareRoom<SpareRoomTestKind>;

TEST(SpareRoom, TheRoomDroppedLastServesTheNextObjectOfItsSizeAlone) {
    void* a = Room::Allocate(728);
    Room::Free(a, 728);
    // Another size: room of its own, and the kept room stays kept.
    void* larger = Room::Allocate(1000);
    EXPECT_NE(larger, a);
    void* smaller = Room::Allocate(400);
    EXPECT_NE(smaller, a);
    EXPECT_EQ(Room::Allocate(728), a);
    // The room taken: the next object of the same size gets its own.
    void* b = Room::Allocate(728);
    EXPECT_NE(b, a);
    // Two dropped: the first one's room is kept, the second goes back to the heap.
    Room::Free(a, 728);
    Room::Free(b, 728);
    EXPECT_EQ(Room::Allocate(728), a);
    // With room kept, objects of other sizes that are dropped go back to the heap.
    Room::Free(a, 728);
    Room::Free(larger, 1000);
    Room::Free(smaller, 400);
    EXPECT_EQ(Room::Allocate(728), a);
    Room::Free(a, 728);
}

}  // namespace
}  // namespace glim::app
