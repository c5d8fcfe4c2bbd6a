/*
 * Checks what survives a size change in two owners of raw bytes: a buffer keeps its leading bytes
 * when resized, while a grid keeps its cells only when both dimensions stay the same.
 */
#include "base/memory/byte_buffer.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace glim::app;

namespace {

TEST(ByteBuffer, ResizeKeepsTheLeadingBytes) {
    ByteBuffer empty(0);
    EXPECT_FALSE(empty.IsAllocated());
    empty.Clear();  // nothing to clear, no fault

    ByteBuffer buf(10);
    ASSERT_TRUE(buf.IsAllocated());
    for (int i = 0; i < 10; ++i) buf.GetData()[i] = static_cast<std::uint8_t>(i + 1);
    EXPECT_TRUE(buf.Resize(20));
    EXPECT_EQ(buf.GetSize(), 20u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(buf.GetData()[i], i + 1);
    EXPECT_TRUE(buf.Resize(4));
    EXPECT_EQ(buf.GetData()[3], 4);
    // False here doesn't mean the old block was kept: resizing to zero releases it and leaves size
    // 0.
    EXPECT_FALSE(buf.Resize(0));
    EXPECT_FALSE(buf.IsAllocated());
    EXPECT_EQ(buf.GetSize(), 0u);
}

TEST(ByteBuffer, AssignCopiesOrEmpties) {
    ByteBuffer source(3);
    std::memcpy(source.GetData(), "abc", 3);
    ByteBuffer copy(source);
    EXPECT_EQ(std::memcmp(copy.GetData(), "abc", 3), 0);
    copy.GetData()[0] = 'z';
    EXPECT_EQ(source.GetData()[0], 'a');  // a copy, not a shared block

    copy.Assign(copy);
    EXPECT_EQ(copy.GetSize(), 3u);
    copy.Assign(ByteBuffer());
    EXPECT_FALSE(copy.IsAllocated());

    source.Clear();
    EXPECT_EQ(source.GetData()[2], 0);
}

TEST(ByteGrid, EnsureSizeKeepsOrReallocates) {
    ByteGrid grid;
    EXPECT_TRUE(grid.HasSize(0, 0));
    ASSERT_TRUE(grid.Allocate(4, 3));
    grid.At(3, 2) = 7;
    grid.SetFlag(5);
    EXPECT_TRUE(grid.EnsureSize(4, 3));
    EXPECT_EQ(grid.At(3, 2), 7);
    EXPECT_EQ(grid.GetFlag(), 5);

    // 3 by 4 needs 12 cells just as 4 by 3 did, yet the grid starts afresh: the last cell, which
    // held 7, and the flag both read 0.
    EXPECT_TRUE(grid.EnsureSize(3, 4));
    EXPECT_EQ(grid.GetWidth(), 3);
    EXPECT_EQ(grid.At(2, 3), 0);
    EXPECT_EQ(grid.GetFlag(), 0);

    EXPECT_FALSE(grid.Allocate(-1, 5));
    EXPECT_TRUE(grid.HasSize(0, 0));
    EXPECT_EQ(grid.GetData(), nullptr);
}

}  // namespace
