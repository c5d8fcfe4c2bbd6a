// Drawing of n-sided states: the tapered line of an open line, the bones of
// the state's skeleton, and the grey point markers.

#include <gtest/gtest.h>

#include <memory>

#include "base/memory/clearance_grid.h"
#include "kinds/bones/bones_kind.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/nsided/nsided.h"
#include "kinds/nsided/nsided_draw.h"
#include "kinds/nsided/nsided_kind.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"

namespace glim {
namespace {

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kLine = 0x0000C8;  // red 200

// A level line from (10, 20) to (110, 20) on a white 140 × 50 canvas.
struct Line {
    NSidedShape parent{"line", 0};
    NSidedByFrame state{&parent, 0x00FF00, 2, kLine, 0};
    RasterCanvas canvas;
    Line() {
        state.AddLineVertexAt(10, 20, 0);
        state.AddLineVertexAt(60, 20, 0);
        state.AddLineVertexAt(110, 20, 0);
        state.SetWidestLineWidth(12);
        canvas.Create(140, 50);
        canvas.Fill(kWhite);
    }
    void Draw(bool outlineOnly = false) {
        draw::StateDrawArgs a;
        a.canvas = &canvas;
        a.outlineOnly = outlineOnly;
        DrawNSidedState(state, a);
    }
};

TEST(NSidedDraw, TaperedLinesAreDrawnOnlyForOpenUnfilledLinesWithAStyle) {
    // Style 1 is t1 = 2 wide at both ends and t2 = 12 in the middle; style 2 grows from
    // t1 at the first vertex to t2 at the last, style 3 the other way round.
    // At 4 pixels below the line the middle (x 60) is covered where the half-width
    // there passes 5, and so are the places near the start (x 15) and the end (x 105).
    const struct {
        const char* name;
        int style, closed, filled;
        bool outlineOnly;
        bool middle, nearStart, nearEnd;
    } rows[] = {
        {"both ends", 1, 0, 0, false, true, false, false},    {"end 1", 2, 0, 0, false, false, false, true},
        {"end 2", 3, 0, 0, false, false, true, false},        {"no style", 0, 0, 0, false, false, false, false},
        {"closed", 1, 1, 0, false, false, false, false},      {"filled", 1, 0, 1, false, false, false, false},
        {"outline only", 1, 0, 0, true, false, false, false},
    };
    for (const auto& r : rows) {
        Line l;
        l.state.SetLineStyle(r.style);
        l.parent.SetClosed(r.closed);
        l.state.m_bFilled = r.filled;
        l.Draw(r.outlineOnly);
        EXPECT_EQ(l.canvas.GetPixel(60, 24) == kLine, r.middle) << r.name;
        EXPECT_EQ(l.canvas.GetPixel(15, 24) == kLine, r.nearStart) << r.name;
        EXPECT_EQ(l.canvas.GetPixel(105, 24) == kLine, r.nearEnd) << r.name;
        // The outline is built for the drawing and emptied after it.
        EXPECT_EQ(l.state.GetStrokeOutlineCount(), 0) << r.name;
    }
}

TEST(NSidedDraw, ATaperedLineTakesTheBorderColourAndLeavesTheShapeAsItWas) {
    Line l;
    l.state.SetLineStyle(1);
    CShapeBitmap bitmap;
    l.parent.SetShapeBitmap(&bitmap);
    l.state.Select();
    const auto selectionChanges = l.parent.m_nSelectionChanges;
    l.Draw();
    EXPECT_EQ(l.canvas.GetPixel(60, 24), kLine);
    EXPECT_EQ(l.parent.GetShapeBitmap(), &bitmap);
    // Drawing a selected line is no change of the shape's selection.
    EXPECT_EQ(l.parent.m_nSelectionChanges, selectionChanges);
    l.parent.SetShapeBitmap(nullptr);
}

TEST(NSidedDraw, TheBonesOfTheStatesSkeletonAreDrawnWithIt) {
    KindRegistry kinds;
    ASSERT_TRUE(RegisterNSided(kinds));
    ASSERT_TRUE(RegisterBones(kinds));
    // The bones shape outlives the skeleton's bone.
    CBonesShape boneParent{"B1"};
    NSidedShape parent{"square", 1};
    NSidedByFrame state{&parent, kWhite, 0, 0, 1};
    for (PointF p : {PointF{0, 0}, PointF{140, 0}, PointF{140, 50}, PointF{0, 50}}) state.AddLineVertexAt(p.x, p.y, 0);
    auto bone = std::make_unique<CBonesByFrame>(&boneParent);
    bone->AddLineVertexAt(10, 20, 0);
    bone->AddLineVertexAt(110, 20, 0);
    auto skeleton = std::make_unique<CBonesSkeleton>();
    skeleton->AddBone(std::move(bone));
    state.SetSkeleton(std::move(skeleton));
    RasterCanvas canvas;
    canvas.Create(140, 50);
    canvas.Fill(0x000000);
    draw::StateDrawArgs a;
    a.canvas = &canvas;
    draw::DrawState(kinds, state, a);
    // The white square, and the bone's pale glyph over it near its first joint.
    EXPECT_EQ(canvas.GetPixel(70, 40), kWhite);
    EXPECT_NE(canvas.GetPixel(16, 20), kWhite);
}

TEST(NSidedDraw, TheJointsOfSelectedPointsAreMarkedWithTheStatesMarks) {
    KindRegistry kinds;
    ASSERT_TRUE(RegisterNSided(kinds));
    ASSERT_TRUE(RegisterBones(kinds));
    // A square bound to a one-bone skeleton of its own, its points away from the joints.
    const struct {
        const char* name;
        bool pointSelected, locked;
        bool marked;
    } rows[] = {
        {"a selected point marks its joints", true, false, true},
        {"no point selected: no marks", false, false, false},
        {"a locked shape shows no skeleton marks", true, true, false},
    };
    for (const auto& r : rows) {
        CBonesShape boneParent{"B1"};
        NSidedShape parent{"square", 1};
        NSidedByFrame state{&parent, kWhite, 0, 0, 1};
        for (PointF p : {PointF{10, 10}, PointF{130, 10}, PointF{130, 90}, PointF{10, 90}})
            state.AddLineVertexAt(p.x, p.y, 0);
        auto bone = std::make_unique<CBonesByFrame>(&boneParent);
        bone->AddLineVertexAt(40, 50, 0);
        bone->AddLineVertexAt(100, 50, 0);
        auto skeleton = std::make_unique<CBonesSkeleton>();
        CBonesSkeleton* k = skeleton.get();
        k->AddBone(std::move(bone));
        state.SetSkeleton(std::move(skeleton));
        app::CClearanceGrid grid;
        grid.Resize(200, 200);
        k->BindShape(state, grid, {0, 0});
        ASSERT_GT(k->GetMappingCount(), 0) << r.name;
        if (r.pointSelected) state.GetVertex(0)->Select();
        parent.m_bLocked = r.locked ? 1 : 0;
        RasterCanvas canvas;
        canvas.Create(140, 100);
        canvas.Fill(kWhite);
        draw::MarkArgs a;
        a.canvas = &canvas;
        draw::DrawMarks(kinds, state, a);
        int marks = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 140; ++x) {
                const ColorRef c = canvas.GetPixel(x, y);
                if (c == 0x287A3C || c == 0x283C7A || c == 0x7A3C28) ++marks;
            }
        EXPECT_EQ(marks > 0, r.marked) << r.name;
    }
}

}  // namespace
}  // namespace glim
