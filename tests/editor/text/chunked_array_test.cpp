// The chunked sequence behind the buffer's lines and the view's line lengths, against a plain
// vector: inserts that split chunks, erases across chunk boundaries that empty and merge them,
// appends and resizes, with small chunks so that every path is taken many times.

#include "editor/text/chunked_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace glim::editor {
namespace {

template <class A>
std::vector<int> Contents(const A& a) {
    std::vector<int> out;
    for (std::size_t i = 0; i < a.size(); ++i) out.push_back(a[i]);
    return out;
}

TEST(ChunkedArray, RandomEditsKeepTheSameSequenceAsAVector) {
    ChunkedArray<int, 4> chunked;
    std::vector<int> plain;
    std::uint32_t state = 7;
    const auto next = [&](std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    for (int step = 0; step < 4000; ++step) {
        const std::size_t size = plain.size();
        switch (next(6)) {
            case 0:
            case 1:
            case 2: {  // insert anywhere, the end included
                const std::size_t at = next(static_cast<std::uint32_t>(size + 1));
                chunked.insert(at, step);
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), step);
                break;
            }
            case 3:
                chunked.push_back(step);
                plain.push_back(step);
                break;
            case 4: {  // erase a run, often longer than a chunk
                if (size == 0) break;
                const std::size_t from = next(static_cast<std::uint32_t>(size));
                const std::size_t to =
                    from + next(static_cast<std::uint32_t>(std::min<std::size_t>(size - from, 11) + 1));
                chunked.erase(from, to);
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(from),
                            plain.begin() + static_cast<std::ptrdiff_t>(to));
                break;
            }
            default: {  // overwrite through the index
                if (size == 0) break;
                const std::size_t at = next(static_cast<std::uint32_t>(size));
                chunked[at] = -step;
                plain[at] = -step;
                break;
            }
        }
        ASSERT_EQ(chunked.size(), plain.size()) << "step " << step;
        if (step % 50 == 0) {
            ASSERT_EQ(Contents(chunked), plain) << "step " << step;
        }
    }
    EXPECT_EQ(Contents(chunked), plain);
}

TEST(ChunkedArray, ResizeAssignAndEraseOfEverything) {
    ChunkedArray<int, 4> a;
    a.assign(10, -1);
    EXPECT_EQ(Contents(a), std::vector<int>(10, -1));
    a.resize(3, 5);
    EXPECT_EQ(Contents(a), std::vector<int>(3, -1));
    a.resize(6, 5);
    EXPECT_EQ(Contents(a), (std::vector<int>{-1, -1, -1, 5, 5, 5}));
    a.erase(0, a.size());
    EXPECT_TRUE(a.empty());
    a.insert(0, 9);  // into an array emptied by erasing
    EXPECT_EQ(Contents(a), (std::vector<int>{9}));
    a.erase(4, 2);  // an empty or reversed range does nothing
    EXPECT_EQ(a.size(), 1u);
}

}  // namespace
}  // namespace glim::editor
