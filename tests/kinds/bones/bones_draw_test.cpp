// Bones drawn as their glyphs: two triangles per segment.

#include <gtest/gtest.h>

#include "kinds/bones/bones.h"
#include "kinds/bones/bones_draw.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {
namespace {

TEST(BonesDrawing, GlyphsWidenEightZoomedPixelsFromTheirJoint) {
    struct Case {
        const char* name;
        std::vector<PointF> joints;
        std::vector<bool> rotation;
        float zoom;
        BoneGlyph glyph;
    } cases[] = {
        {"long segment", {{0, 0}, {100, 0}}, {false, false}, 1, {{0, 0}, {8, -4}, {8, 4}, {100, 0}}},
        {"zoomed", {{0, 0}, {100, 0}}, {false, false}, 2, {{0, 0}, {16, -8}, {16, 8}, {100, 0}}},
        {"short: half way", {{0, 0}, {4, 0}}, {false, false}, 1, {{0, 0}, {2, -1}, {2, 1}, {4, 0}}},
        {"rotation joint turns it round", {{0, 0}, {0, 100}}, {true, false}, 1, {{0, 100}, {-4, 92}, {4, 92}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<BoneGlyph> glyphs = BoneGlyphs(c.joints, c.rotation, c.zoom);
        ASSERT_EQ(glyphs.size(), 1u) << c.name;
        const BoneGlyph& g = glyphs[0];
        for (auto [got, want] : {std::pair{g.a, c.glyph.a}, std::pair{g.s1, c.glyph.s1}, std::pair{g.s2, c.glyph.s2},
                                 std::pair{g.b, c.glyph.b}}) {
            EXPECT_NEAR(got.x, want.x, 1e-4) << c.name;
            EXPECT_NEAR(got.y, want.y, 1e-4) << c.name;
        }
    }
    // No closing segment, and a point on its neighbour makes none.
    EXPECT_EQ(BoneGlyphs({{0, 0}, {10, 0}, {10, 0}, {10, 30}}, {}, 1).size(), 2u);
    EXPECT_TRUE(BoneGlyphs({{5, 5}}, {}, 1).empty());
}

TEST(BonesDrawing, ABoneIsDrawnPartlyTransparentAndAHiddenOneNotAtAll) {
    CBonesShape shape("B1");
    CBonesByFrame bone(&shape);
    bone.AddLineVertexAt(10, 20, 0);
    bone.AddLineVertexAt(110, 20, 0);
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(140, 50), 1);
    canvas.Fill(0x000000);
    draw::StateDrawArgs args;
    args.canvas = &canvas;
    DrawBone(bone, args);
    // Inside the near triangle: its pale green over black, a good part of the black showing through.
    const ColorRef inside = canvas.GetPixel(16, 20);
    EXPECT_GT(RedOf(inside), 60);
    EXPECT_LT(RedOf(inside), 245);
    EXPECT_GT(GreenOf(inside), RedOf(inside) - 12);
    EXPECT_EQ(canvas.GetPixel(70, 40), 0u) << "away from the bone";

    canvas.Fill(0x000000);
    shape.m_bEnabled = 0;
    DrawBone(bone, args);
    EXPECT_EQ(canvas.GetPixel(16, 20), 0u);
}

}  // namespace
}  // namespace glim
