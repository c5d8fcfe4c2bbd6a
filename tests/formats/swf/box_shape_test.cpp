#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "formats/swf/box_shape.h"
#include "support/swf/shape_reader.h"
#include "written.h"

namespace glim::swf {
namespace {

TEST(BoxShape, AWhiteBoxWithAnUnselectedLine) {
    const std::vector<uint8_t> out = test::Written([](SwfWriter& w) { WriteBoxShape(w, 7, 0, 1, 0, 1); });
    ASSERT_GT(out.size(), 22u);
    // Short tag header: code 32, then id 7, then the RECT -50..70 twips in 8-bit fields.
    const std::vector<uint8_t> head = {7, 0, 0x46, 0x72, 0x36, 0x72, 0x30,
                                       // one solid white fill, one black line 20 twips wide, 1 + 1 bits
                                       1, 0x00, 255, 255, 255, 255, 1, 20, 0, 0, 0, 0, 255, 0x11};
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 2, out.begin() + 2 + static_cast<long>(head.size())), head);
    EXPECT_EQ(out[0] | out[1] << 8, 32 << 6 | static_cast<int>(out.size() - 2));

    test::ReadShape shape;
    std::string error;
    ASSERT_TRUE(test::ReadDefineShape3(std::vector<uint8_t>(out.begin() + 2, out.end()), shape, error)) << error;
    EXPECT_EQ(shape.id, 7);
    ASSERT_EQ(shape.records.size(), 5u);
    const int corners[][2] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(shape.records[i].x, corners[i][0]) << i;
        EXPECT_EQ(shape.records[i].y, corners[i][1]) << i;
    }
    EXPECT_EQ(shape.records[0].fill1, 1);
    EXPECT_EQ(shape.records[0].line, -1) << "the line style is never selected";
}

TEST(BoxShape, FarCornersAreClamped) {
    test::ReadShape shape;
    std::string error;
    const std::vector<uint8_t> out = test::Written([](SwfWriter& w) { WriteBoxShape(w, 1, -100000, 100000, 0, 10); });
    ASSERT_TRUE(test::ReadDefineShape3(std::vector<uint8_t>(out.begin() + 2, out.end()), shape, error)) << error;
    EXPECT_EQ(shape.xMin, -65535);
    EXPECT_EQ(shape.xMax, 65535);
    // The edges run from one clamped side to the other (in pieces, as records hold 17 bits).
    int left = 0, right = 0;
    for (const auto& r : shape.records) {
        left = std::min(left, r.x);
        right = std::max(right, r.x);
    }
    EXPECT_EQ(left, -65535);
    EXPECT_EQ(right, 65535);
}

}  // namespace
}  // namespace glim::swf
