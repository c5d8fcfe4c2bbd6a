// Bones drawn as their glyphs: two triangles per segment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "base/host/scripted_host.h"
#include "base/memory/byte_buffer.h"

#include "kinds/bones/bones.h"
#include "kinds/bones/bones_draw.h"
#include "kinds/vertex/vertex_shape.h"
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

// A bone of three joints on a white canvas.
struct ThreeJoints {
    CBonesShape shape{"B1"};
    CBonesByFrame bone{&shape};
    RasterCanvas canvas;
    ThreeJoints() {
        for (float x : {10.0f, 60.0f, 110.0f}) bone.AddLineVertexAt(x, 20, 0);
        canvas.Create(140, 50);
        canvas.Fill(MakeRgb(255, 255, 255));
    }
    // Any pixel of the canvas that passes the test.
    template <class Test>
    bool Any(Test test) const {
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 140; ++x)
                if (test(canvas.GetPixel(x, y))) return true;
        return false;
    }
};

TEST(BonesDrawing, JointHandlesAndMarksShowOutsideTheBonesEditingMode) {
    constexpr ColorRef kWhite = MakeRgb(255, 255, 255), kHandle = MakeRgb(255, 0, 0), kDot = MakeRgb(0, 0, 255);
    ThreeJoints t;
    draw::MarkArgs marks;
    marks.canvas = &t.canvas;
    marks.pointColour = kHandle;
    marks.dotColour = kDot;
    const int h = draw::GetScaledHandleSize(marks.handleSize, 1.0f);
    t.bone.GetVertex(1)->Select();
    DrawBoneHandles(t.bone, marks);
    EXPECT_EQ(t.canvas.GetPixel(60, 20 + h), kHandle) << "the triangle's base under the selected joint";
    EXPECT_EQ(t.canvas.GetPixel(10, 20 + h), kWhite);
    marks.showAll = true;
    DrawBoneHandles(t.bone, marks);
    EXPECT_EQ(t.canvas.GetPixel(10, 18), kDot) << "the dots of the other joints when every point shows";
    EXPECT_EQ(t.canvas.GetPixel(12, 22), kDot);

    // Joint marks: first joint, both, second joint.
    t.canvas.Fill(kWhite);
    t.bone.GetVertex(0)->m_nBoneMark1 = 1;
    t.bone.GetVertex(1)->m_nBoneMark1 = t.bone.GetVertex(1)->m_nBoneMark2 = 1;
    t.bone.GetVertex(2)->m_nBoneMark2 = 1;
    DrawJointMarks(t.bone, marks);
    EXPECT_EQ(t.canvas.GetPixel(10, 20 + h), ColorRef{0x283C7A});
    EXPECT_EQ(t.canvas.GetPixel(60, 20 + h), ColorRef{0x287A3C});
    EXPECT_EQ(t.canvas.GetPixel(110, 20 + h), ColorRef{0x7A3C28});

    // In the bones editing environment neither shows.
    t.canvas.Fill(kWhite);
    marks.bonesEditing = true;
    DrawBoneHandles(t.bone, marks);
    DrawJointMarks(t.bone, marks);
    EXPECT_FALSE(t.Any([&](ColorRef c) { return c != kWhite; }));
}

TEST(BonesDrawing, TheEditingModeDrawsBonesOpaqueWithSelectedSegmentsMarked) {
    auto magenta = [](ColorRef c) { return RedOf(c) > 150 && GreenOf(c) < 110 && BlueOf(c) > 150; };
    ThreeJoints t;
    t.canvas.Fill(0x000000);
    t.bone.GetVertex(0)->Select();
    draw::StateDrawArgs args;
    args.canvas = &t.canvas;
    DrawBone(t.bone, args);
    EXPECT_LT(GreenOf(t.canvas.GetPixel(16, 20)), 245) << "partly transparent outside the mode";
    EXPECT_FALSE(t.Any(magenta));

    t.canvas.Fill(0x000000);
    args.bonesEditing = true;
    DrawBone(t.bone, args);
    EXPECT_GE(GreenOf(t.canvas.GetPixel(16, 20)), 245) << "opaque in the mode";
    EXPECT_TRUE(t.Any(magenta)) << "the segment after the selected joint is outlined in the selection colour";

    // As outlines: a plain open vertex shape, no glyph colours.
    t.canvas.Fill(0x000000);
    args.bonesAsOutlines = true;
    DrawBone(t.bone, args);
    EXPECT_FALSE(t.Any([](ColorRef c) { return GreenOf(c) > 240; }));
}

// A bone made a mask starts the mask grid afresh; shown as a mask, it is drawn only in the mask
// pass, into the grid.
TEST(BonesDrawing, ABoneThatIsAMaskClearsTheGridAndShowsOnlyInTheMaskPass) {
    constexpr ColorRef kWhite = MakeRgb(255, 255, 255);
    auto anyCell = [](const app::ByteGrid& g) {
        return std::any_of(g.GetData(), g.GetData() + g.GetWidth() * g.GetHeight(), [](auto b) { return b != 0; });
    };
    struct Case {
        bool shown, maskPass;
        bool canvasDrawn;
    } cases[] = {{true, false, false}, {true, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        ThreeJoints t;
        t.shape.SetMask(1);
        t.shape.m_bShowMask = c.shown ? 1 : 0;
        app::ByteGrid grid;
        ASSERT_TRUE(grid.EnsureSize(140, 50));
        std::fill(grid.GetData(), grid.GetData() + 140 * 50, std::uint8_t{7});
        grid.SetFlag(1);
        draw::StateDrawArgs args;
        args.canvas = &t.canvas;
        args.grid = &grid;
        args.maskPass = c.maskPass;
        DrawBone(t.bone, args);
        EXPECT_EQ(t.Any([&](ColorRef p) { return p != kWhite; }), c.canvasDrawn) << c.shown << c.maskPass;
        if (!c.maskPass) {
            EXPECT_FALSE(anyCell(grid)) << c.shown << ": the old mask is gone";
            EXPECT_EQ(grid.GetFlag(), 0);
        }
    }
}

// The joints go through the shared point buffer, second joint first: a bone with more joints
// than it holds tells the user and is drawn from the joints that fitted.
TEST(BonesDrawing, ABoneOfTooManyJointsIsToldAndDrawnFromThoseThatFit) {
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CBonesShape shape("B1");
    CBonesByFrame bone(&shape);
    // The first joint far off to the left; the others along a line, back and forth.
    bone.AddLineVertexAt(-1000, 20, 0);
    for (int i = 1; i <= kMaxOutlinePoints; ++i) bone.AddLineVertexAt(i % 2 ? 10.0f : 110.0f, 20, 0);
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(140, 50), 1);
    canvas.Fill(0x000000);
    draw::StateDrawArgs args;
    args.canvas = &canvas;
    DrawBone(bone, args);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Too many points");
    EXPECT_NE(canvas.GetPixel(60, 20), 0u) << "the segments between the joints that fitted";
    for (int y = 16; y <= 24; ++y) EXPECT_EQ(canvas.GetPixel(3, y), 0u) << y << ": no segment from the first joint";

    // One joint fewer fits whole: nothing to tell.
    host.ClearRecords();
    CBonesByFrame fits(&shape);
    for (int i = 0; i < kMaxOutlinePoints; ++i) fits.AddLineVertexAt(i % 2 ? 10.0f : 110.0f, 20, 0);
    DrawBone(fits, args);
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace glim
