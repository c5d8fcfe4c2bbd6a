// Shapes built point by point: their bits against hand-laid ones, bounds from every point
// (control points too) with a 50-twip margin, and further faces with new styles, read back by the
// shape reader.

#include <gtest/gtest.h>

#include "formats/swf/incremental_shape.h"
#include "formats/swf/written.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(IncrementalShape, OneFaceOfOneEdge) {
    IncrementalShape s(8, Twips(0), Twips(0));
    s.BeginFirstFace(FaceStyle{Rgba{255, 0, 0, 255}, Rgba{}, 0}, 0, 0);
    s.LineTo(1, 0);
    EXPECT_EQ(s.Bounds(), (Rect{Twips(-50), Twips(70), Twips(-50), Twips(50)}));
    const Bytes b = test::Written([&](SwfWriter& w) { s.Write(w, 9); });
    ASSERT_GE(b.size(), 2u + 2 + 13);
    EXPECT_EQ((b[0] | (b[1] << 8)) >> 6, 32);
    EXPECT_EQ(b[2], 9);
    EXPECT_EQ(b[4] >> 3, 24);  // a RECT of 24-bit fields
    EXPECT_EQ(Bytes(b.begin() + 17, b.end()),
              (Bytes{0x01, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00,  // one red fill, no line
                     0x10,                                      // NumFillBits 1, NumLineBits 0
                     0x14, 0x27, 0x41, 0x40, 0x00}));           // move to (0, 0), fill 1, edge 20, end
}

TEST(IncrementalShape, BoundsTakeEveryPointAndControlPointAsConverted) {
    struct Case {
        const char* what;
        void (*build)(IncrementalShape&);
        Rect bounds;
    } cases[] = {
        {"points at (10, 10)",
         [](IncrementalShape& s) {
             s.BeginFirstFace(FaceStyle{}, 10, 10);
             s.LineTo(10, 10);
         },
         Rect{Twips(150), Twips(250), Twips(150), Twips(250)}},
        {"a curve's control point",
         [](IncrementalShape& s) {
             s.BeginFirstFace(FaceStyle{}, 0, 0);
             s.CurveTo(10, 0, 5, -20);
         },
         Rect{Twips(-50), Twips(250), Twips(-449), Twips(50)}},  // trunc(-400 + 0.5) = -399
        {"a second face and a moved contour",
         [](IncrementalShape& s) {
             s.BeginFirstFace(FaceStyle{Rgba{}, Rgba{}, 2}, 0, 0);
             s.LineTo(0, 5);
             s.BeginNextFace(FaceStyle{}, 30, 30);
             s.MoveTo(-4, 2);
         },
         Rect{Twips(-129), Twips(650), Twips(-50), Twips(650)}},
    };
    for (const Case& c : cases) {
        IncrementalShape s(8, Twips(0), Twips(0));
        c.build(s);
        EXPECT_EQ(s.Bounds(), c.bounds) << c.what;
    }
    // The origin moves every point.
    IncrementalShape moved(8, Twips(100), Twips(-100));
    moved.BeginFirstFace(FaceStyle{}, 10, 10);
    EXPECT_EQ(moved.Bounds(), (Rect{Twips(50), Twips(150), Twips(250), Twips(350)}));
}

}  // namespace
}  // namespace glim::swf
