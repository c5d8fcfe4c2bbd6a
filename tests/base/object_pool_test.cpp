// The object pool: objects of each size get room of their own that no other live object shares,
// freed room is used again, and a block whose objects are all gone is kept for later objects up to
// a limit and beyond it goes back to the system.

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "base/memory/object_pool.h"

namespace glim::app {
namespace {

struct Held {
    void* p;
    std::size_t size;
    unsigned char fill;
};

TEST(ObjectPool, LiveObjectsNeverShareRoomAndFreedRoomIsUsedAgain) {
    ObjectPool pool;
    std::mt19937 random(7);
    std::vector<Held> held;
    // Sizes of every class and beyond the largest pooled size, taken and given back at random.
    for (int round = 0; round < 60000; ++round) {
        if (held.empty() || random() % 3 != 0) {
            const std::size_t size = 1 + random() % (ObjectPool::kMaxPooledSize + 64);
            auto fill = static_cast<unsigned char>(random());
            void* p = pool.Allocate(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(void*), 0u);
            std::memset(p, fill, size);
            held.push_back({p, size, fill});
        } else {
            const std::size_t k = random() % held.size();
            const Held h = held[k];
            // What was written is still there: no other object took its room.
            for (std::size_t i = 0; i < h.size; ++i) ASSERT_EQ(static_cast<unsigned char*>(h.p)[i], h.fill);
            pool.Free(h.p, h.size);
            held[k] = held.back();
            held.pop_back();
        }
    }
    for (const Held& h : held) {
        for (std::size_t i = 0; i < h.size; ++i) ASSERT_EQ(static_cast<unsigned char*>(h.p)[i], h.fill);
        pool.Free(h.p, h.size);
    }
    EXPECT_EQ(pool.LiveCount(), 0u);

    // The room of a freed object is the next object's of its size.
    void* a = pool.Allocate(48);
    pool.Free(a, 48);
    EXPECT_EQ(pool.Allocate(48), a);
    pool.Free(a, 48);
}

TEST(ObjectPool, BlocksGoBackWhenTheirObjectsAreGone) {
    ObjectPool pool(0);  // no empty block kept beyond the one per size
    // More objects of one size than one block holds.
    const std::size_t perBlock = ObjectPool::kBlockSize / 64;
    std::vector<void*> objects;
    for (std::size_t i = 0; i < 3 * perBlock; ++i) objects.push_back(pool.Allocate(64));
    EXPECT_GE(pool.BlockCount(), 3u);
    EXPECT_EQ(pool.LiveCount(), objects.size());
    for (void* p : objects) pool.Free(p, 64);
    // One empty block is kept for the next object of the size; the others went back.
    EXPECT_EQ(pool.BlockCount(), 1u);
    EXPECT_EQ(pool.LiveCount(), 0u);
    void* again = pool.Allocate(64);
    EXPECT_EQ(pool.BlockCount(), 1u);
    pool.Free(again, 64);
}

// The room the blocks have given out is what they hold of the system's memory (large pages aside):
// reused room adds nothing, and an emptied block's room counts no more.
TEST(ObjectPool, CarvedRoomFollowsTheObjectsThatReachedIt) {
    ObjectPool pool(0);
    std::vector<void*> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(pool.Allocate(40));
    EXPECT_EQ(pool.CarvedBytes(), 1000u * 40);
    pool.Free(objects.back(), 40);
    objects.back() = pool.Allocate(40);  // the freed room again
    EXPECT_EQ(pool.CarvedBytes(), 1000u * 40);
    void* other = pool.Allocate(100);  // rounded up to 104
    EXPECT_EQ(pool.CarvedBytes(), 1000u * 40 + 104);
    for (void* p : objects) pool.Free(p, 40);
    EXPECT_EQ(pool.CarvedBytes(), 104u);
    pool.Free(other, 100);
    EXPECT_EQ(pool.CarvedBytes(), 0u);
}

TEST(ObjectPool, EmptyBlocksAreKeptForObjectsOfAnySizeUpToTheLimit) {
    ObjectPool pool(2);
    std::vector<void*> small;
    for (std::size_t i = 0; i < 4 * (ObjectPool::kBlockSize / 64); ++i) small.push_back(pool.Allocate(64));
    const std::size_t held = pool.BlockCount();
    ASSERT_GE(held, 4u);
    for (void* p : small) pool.Free(p, 64);
    // The size's own spare and two kept for any size; the rest went back.
    EXPECT_EQ(pool.BlockCount(), 3u);

    // Objects of another size fill the two kept blocks (a block holds this many of them after
    // its header) before a block is asked of the system.
    const std::size_t perBlock = (ObjectPool::kBlockSize - 64) / 128;
    std::vector<void*> large;
    for (std::size_t i = 0; i < 2 * perBlock; ++i) {
        large.push_back(pool.Allocate(128));
        std::memset(large.back(), static_cast<int>(i & 0xFF), 128);
    }
    EXPECT_EQ(pool.BlockCount(), 3u);
    for (std::size_t i = 0; i < large.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char*>(large[i])[127], static_cast<unsigned char>(i & 0xFF));
    large.push_back(pool.Allocate(128));
    EXPECT_EQ(pool.BlockCount(), 4u);
    for (void* p : large) pool.Free(p, 128);
    EXPECT_EQ(pool.LiveCount(), 0u);
}

// Objects of several sizes share one region; a region whose objects are all gone may lose its pages
// to the kernel (done here at once, as the kernel would when short of memory), and its blocks
// then serve later objects as new ones.
TEST(ObjectPool, SizesShareRegionsThatServeAgainOnceTheirPagesWentBack) {
    ObjectPool pool;
    std::vector<Held> held;
    // Sixteen sizes, as a small document has: a block each, all in one region.
    for (std::size_t size = 32; size <= ObjectPool::kMaxPooledSize; size += 32)
        for (int i = 0; i < 4; ++i) held.push_back({pool.Allocate(size), size, 0});
    EXPECT_EQ(pool.RegionCount(), 1u);
    EXPECT_EQ(pool.HeldBytes(), ObjectPool::kRegionSize);
    const auto region = reinterpret_cast<std::uintptr_t>(held.front().p) & ~(ObjectPool::kRegionSize - 1);
    for (const Held& h : held) pool.Free(h.p, h.size);
    ASSERT_EQ(madvise(reinterpret_cast<void*>(region), ObjectPool::kRegionSize, MADV_DONTNEED), 0);

    // Every size again (each has its emptied block as its spare), and more of one size than a
    // block holds, each object written whole and read back.
    held.clear();
    for (std::size_t size = 32; size <= ObjectPool::kMaxPooledSize; size += 32)
        held.push_back({pool.Allocate(size), size, static_cast<unsigned char>(size)});
    for (std::size_t i = 0; i < 2 * ObjectPool::kBlockSize / 64; ++i)
        held.push_back({pool.Allocate(64), 64, static_cast<unsigned char>(i)});
    for (const Held& h : held) std::memset(h.p, h.fill, h.size);
    for (const Held& h : held)
        for (std::size_t i = 0; i < h.size; ++i) ASSERT_EQ(static_cast<unsigned char*>(h.p)[i], h.fill);
    for (const Held& h : held) pool.Free(h.p, h.size);
    EXPECT_EQ(pool.LiveCount(), 0u);
}

// Room lent for a buffer is cut from the newest region as blocks are, no object ever lands in it
// while it is lent, and once back its blocks serve objects; a loan the newest region cannot hold
// comes from a new region, and the blocks the older one had left still serve objects.
TEST(ObjectPool, LentRoomIsNoObjectsUntilItComesBack) {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    const auto regionOf = [](const void* p) {
        return reinterpret_cast<std::uintptr_t>(p) & ~(ObjectPool::kRegionSize - 1);
    };
    const auto within = [](const void* p, const void* room, std::size_t size) {
        const auto* q = static_cast<const char*>(p);
        return q >= static_cast<const char*>(room) && q < static_cast<const char*>(room) + size;
    };
    ObjectPool pool;
    EXPECT_EQ(pool.LendRoom(0), nullptr);
    EXPECT_EQ(pool.LendRoom(ObjectPool::kRegionSize + 1), nullptr);
    std::vector<Held> held;
    for (std::size_t size : {16, 24, 32}) held.push_back({pool.Allocate(size), size, 0});
    void* room = pool.LendRoom(kMegabyte);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(room) % ObjectPool::kBlockSize, 0u);
    EXPECT_EQ(regionOf(room), regionOf(held.front().p));
    EXPECT_TRUE(pool.Holds(room) && pool.Holds(static_cast<char*>(room) + kMegabyte - 1));
    EXPECT_FALSE(pool.Holds(&held));
    EXPECT_EQ(pool.BlockCount(), 3u + kMegabyte / ObjectPool::kBlockSize);
    std::memset(room, 0xA5, kMegabyte);

    // A loan larger than the region has left: a new region, the old one's blocks left for objects.
    void* second = pool.LendRoom(3 * kMegabyte / 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pool.RegionCount(), 2u);
    EXPECT_NE(regionOf(second), regionOf(room));
    // The blocks left: the first region's 32 but the three and the loan's 16, the second's 32
    // but its loan's 24; a size each.
    constexpr std::size_t kLeft = (32 - 3 - 16) + (32 - 24);
    for (std::size_t size = 40; size < 40 + 8 * kLeft; size += 8) {
        void* p = pool.Allocate(size);
        EXPECT_FALSE(within(p, room, kMegabyte) || within(p, second, 3 * kMegabyte / 2)) << size;
        held.push_back({p, size, 0});
    }
    EXPECT_EQ(pool.RegionCount(), 2u);
    EXPECT_EQ(pool.BlockCount(), 64u);
    for (std::size_t i = 0; i < kMegabyte; ++i) ASSERT_EQ(static_cast<unsigned char*>(room)[i], 0xA5);

    // Back, the room serves objects of any size, with no region more: both regions were cut to
    // their ends, so every block these objects take beyond the four sizes' first is the loans'.
    pool.TakeBackRoom(room, kMegabyte);
    pool.TakeBackRoom(second, 3 * kMegabyte / 2);
    EXPECT_EQ(pool.BlockCount(), 64u);
    EXPECT_FALSE(pool.Holds(nullptr));
    std::size_t inRooms = 0, objects = 0;
    for (std::size_t i = 0; i < 2 * ObjectPool::kBlockSize / 8; ++i) {
        for (std::size_t size : {8, 16, 24, 32}) {
            void* p = pool.Allocate(size);
            inRooms += within(p, room, kMegabyte) || within(p, second, 3 * kMegabyte / 2) ? 1 : 0;
            ++objects;
            held.push_back({p, size, 0});
        }
    }
    EXPECT_EQ(pool.RegionCount(), 2u);
    EXPECT_GT(inRooms, objects / 2);
    for (const Held& h : held) pool.Free(h.p, h.size);
    EXPECT_EQ(pool.LiveCount(), 0u);
}

// Room that comes back when the pool keeps no empty block gives its pages back.
TEST(ObjectPool, LentRoomGoesBackAsBlocksDo) {
    ObjectPool pool(0);
    void* object = pool.Allocate(64);
    const std::size_t before = pool.HeldBytes();
    void* room = pool.LendRoom(4 * ObjectPool::kBlockSize - 1);  // rounded up to four blocks
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(pool.BlockCount(), 5u);
    pool.TakeBackRoom(room, 4 * ObjectPool::kBlockSize - 1);
    EXPECT_EQ(pool.BlockCount(), 1u);
    EXPECT_EQ(pool.HeldBytes(), before - 4 * ObjectPool::kBlockSize);
    pool.Free(object, 64);
}

// A class of the pool, as the model's states and vertices are.
struct Pooled {
    GLIM_POOLED_OBJECTS
    virtual ~Pooled() = default;
    int value = 0;
};
struct BiggerPooled : Pooled {
    char more[200] = {};
};

TEST(ObjectPool, ClassesGiveTheirObjectsBackWithTheSizeOfTheirOwnKind) {
    std::vector<std::unique_ptr<Pooled>> objects;
    for (int i = 0; i < 1000; ++i) {
        if (i % 2)
            objects.push_back(std::make_unique<BiggerPooled>());
        else
            objects.push_back(std::make_unique<Pooled>());
        objects.back()->value = i;
    }
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(objects[static_cast<std::size_t>(i)]->value, i);
    objects.clear();  // each goes back with its own kind's size through the virtual destructor
}

// Threads that take and give back objects of one pool at once (an open's reading and its
// unpacking both allocate) each keep their objects' room to themselves, and the pool's counts
// come out whole: a lock that let two of them in together would hand out one room twice or lose
// a freed one.
TEST(ObjectPool, ThreadsSharingThePoolNeverShareRoom) {
    ObjectPool pool;
    constexpr int kThreads = 4;
    std::vector<int> faults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&pool, &faults, t] {
            std::mt19937 random(static_cast<unsigned>(100 + t));
            std::vector<Held> held;
            const auto check = [&faults, t](const Held& h) {
                for (std::size_t i = 0; i < h.size; ++i)
                    if (static_cast<unsigned char*>(h.p)[i] != h.fill) ++faults[static_cast<std::size_t>(t)];
            };
            for (int round = 0; round < 40000; ++round) {
                if (held.size() < 64 || random() % 2 == 0) {
                    // Few sizes, so that the threads meet in the same blocks.
                    const std::size_t size = 8 * (1 + random() % 4);
                    const auto fill = static_cast<unsigned char>(t * 64 + static_cast<int>(random() % 64));
                    void* p = pool.Allocate(size);
                    std::memset(p, fill, size);
                    held.push_back({p, size, fill});
                } else {
                    const std::size_t k = random() % held.size();
                    check(held[k]);
                    pool.Free(held[k].p, held[k].size);
                    held[k] = held.back();
                    held.pop_back();
                }
            }
            for (const Held& h : held) {
                check(h);
                pool.Free(h.p, h.size);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(faults[static_cast<std::size_t>(t)], 0) << "thread " << t;
    EXPECT_EQ(pool.LiveCount(), 0u);
    EXPECT_EQ(pool.CarvedBytes(), 0u);
}

}  // namespace
}  // namespace glim::app
