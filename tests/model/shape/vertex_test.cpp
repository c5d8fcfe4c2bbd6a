/*
 * Exercises line and curve vertices: their conversion to device points, hit tests, edits, and the
 * state they share through their parent. A per-frame vertex holds coordinates, while its parent
 * holds the use count, the restart flag and the all-frames selection. Outline and drawing calls
 * take a current point, append or emit points from it, and leave it at the vertex's end, ready for
 * the next vertex. Parents are declared before the vertices built on them, because a dying vertex
 * still lowers its parent's count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "model/selection/edit_settings.h"
#include "model/shape/vertex.h"

using namespace glim;

namespace {

// Keeps the emitted points in drawing order. They accumulate over several draws, so a second draw
// into the same sink starts at the next index, not at 0.
struct RecordingSink : LineSink {
    std::vector<PointI> pts;
    void LineTo(int x, int y) override { pts.push_back({x, y}); }
};

// Coordinates are multiplied by scale and oversampling before they are rounded, so 10.4 at
// oversampling 4 becomes 41.6 and then 42, while 20.6 becomes 82.4 and then 82. The 2.5 row pins
// the tie, which goes up to 3.
TEST(VertexGeometry, LineOutlineRecordsRoundHalfUp) {
    struct Case {
        float x, y;
        unsigned over;
        float scale;
        int ex, ey;
    } cases[] = {
        {10.4f, 20.6f, 4, 1.0f, 42, 82},
        {0.0f, 0.0f, 1, 1.0f, 0, 0},
        {2.5f, 2.5f, 1, 1.0f, 3, 3},
        {10.0f, 5.0f, 1, 2.0f, 20, 10},
    };
    for (const auto& c : cases) {
        CLineVertexParent parent;
        CLineVertexByFrame v(&parent, c.x, c.y);
        OutlineMapping m;
        m.oversampling = c.over;
        m.scale = c.scale;
        PointI cur{};
        std::vector<OutlinePoint> out;
        v.AddOutlinePoints(m, cur, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].p.x, c.ex) << c.x;
        EXPECT_EQ(out[0].p.y, c.ey) << c.y;
        EXPECT_EQ(cur.x, c.ex);
        EXPECT_EQ(out[0].restart, 0);
    }
}

// The order matters because the shift is turned along with the point. Turning first and shifting
// afterwards would give (5, 10) and end at (106, 211) instead of (101, 216).
TEST(VertexGeometry, MatrixAndTranslationApplyBeforePivot) {
    CLineVertexParent parent;
    CLineVertexByFrame v(&parent, 10.0f, 0.0f);
    OutlineMapping m;
    // 90 degree turn: x' = -y, y' = x.
    m.matrix.a = 0;
    m.matrix.d = 0;
    m.matrix.b = 1;
    m.matrix.c = -1;
    m.shift.x = 5;
    m.pivot = {100, 200};
    m.offset = {1, 1};
    PointI cur{};
    std::vector<OutlinePoint> out;
    v.AddOutlinePoints(m, cur, out);
    // s = (15, 0); X = 0 + 100, Y = 15 + 200; device = (101, 216).
    EXPECT_EQ(out[0].p.x, 101);
    EXPECT_EQ(out[0].p.y, 216);
}

// Depth is the number of halvings, so a curve large enough to split fully yields 2^depth points:
// 1, 8 and 16 here. The parent is built with restart 1, and that flag must reach every flattened
// point, not just the first.
TEST(VertexGeometry, CurveFlatteningAndRestart) {
    CSplineVertexParent parent(1);
    CSplineVertexByFrame v(&parent, 100.0f, 0.0f, 50.0f, 100.0f);
    OutlineMapping m;
    for (int depth : {0, 3, 4}) {
        m.depth = depth;
        // Reset for each depth, since the previous call has moved the current point to the curve's
        // end at x = 100 and the next curve would start there.
        PointI cur{0, 0};
        std::vector<OutlinePoint> out;
        int r = v.AddOutlinePoints(m, cur, out);
        ASSERT_FALSE(out.empty());
        EXPECT_LE(out.size(), std::size_t(1) << depth);
        if (depth == 0) {
            EXPECT_EQ(out.size(), 1u);
        } else {
            EXPECT_EQ(out.size(), std::size_t(1) << depth);  // a big curve splits all the way
        }
        EXPECT_EQ(out.back().p.x, 100);
        EXPECT_EQ(out.back().p.y, 0);
        EXPECT_EQ(r, 1);
        for (auto& p : out) EXPECT_EQ(p.restart, 1);
        EXPECT_EQ(cur.x, 100);
    }
    // The midpoint of the curve lies at the control point's half height.
    m.depth = 1;
    // With start (0, 0), control (50, 100) and end (100, 0), the quadratic's middle is (start + 2
    // * control + end) / 4 = (50, 50).
    PointI cur{0, 0};
    std::vector<OutlinePoint> out;
    v.AddOutlinePoints(m, cur, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].p.x, 50);
    EXPECT_EQ(out[0].p.y, 50);
}

// The control point comes first and the vertex's own end second. Oversampling 8 would turn x = 4
// into 32 if it were applied, so the plain values prove that it is not.
TEST(VertexGeometry, ControlPolygonKeepsCurrentPoint) {
    CSplineVertexParent parent;
    CSplineVertexByFrame v(&parent, 10.0f, 10.0f, 4.0f, 6.0f);
    OutlineMapping m;
    m.oversampling = 8;  // ignored here
    std::vector<OutlinePoint> out;
    v.AddControlPolygon(m, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].p.x, 4);
    EXPECT_EQ(out[0].p.y, 6);
    EXPECT_EQ(out[1].p.x, 10);
    EXPECT_EQ(out[1].p.y, 10);
}

TEST(VertexGeometry, DrawToRoundsAndZooms) {
    CLineVertexParent parent;
    CLineVertexByFrame v(&parent, 2.5f, 2.5f);
    RecordingSink sink;
    PointI cur{};
    v.DrawTo(sink, cur, {0, 0}, 1.0f, 1.0f);
    ASSERT_EQ(sink.pts.size(), 1u);
    EXPECT_EQ(sink.pts[0].x, 3);
    EXPECT_EQ(sink.pts[0].y, 3);
    // Here the zooms differ per axis and the origin is added after scaling: x = 10 + 2.5 * 2 = 15
    // and y = 20 + 2.5 * 4 = 30.
    v.DrawTo(sink, cur, {10, 20}, 2.0f, 4.0f);
    EXPECT_EQ(sink.pts[1].x, 15);
    EXPECT_EQ(sink.pts[1].y, 30);

    CSplineVertexParent sp;
    CSplineVertexByFrame c(&sp, 100.0f, 0.0f, 50.0f, 100.0f);
    RecordingSink s2;
    PointI start{0, 0};
    c.DrawTo(s2, start, {0, 0}, 1.0f, 1.0f);
    ASSERT_FALSE(s2.pts.empty());
    EXPECT_EQ(s2.pts.back().x, 100);
    EXPECT_EQ(start.x, 100);
}

// The handle square is half open: with size 3 an offset of -3 hits and +3 misses. The large flag
// widens it so that 8 still hits and 9 does not. The offset is applied to x alone, so y stays on
// the centre.
TEST(VertexHitTest, HandleSquareByZoom) {
    constexpr int kHandle = 3;
    CLineVertexParent parent;
    CLineVertexByFrame v(&parent, 10.0f, 10.0f);
    struct Case {
        float zoom;
        int large;
        int offset;  // pixels right of the centre
        int hit;
    } cases[] = {
        {1.0f, 0, 2, 1},
        {1.0f, 0, 3, 0},
        {1.0f, 0, -3, 1},
        {1.0f, 1, 8, 1},
        {1.0f, 1, 9, 0},
        {6.0f, 0, 2, 1},
        {6.0f, 0, 3, 0},
        // Just above 3 the square used to vanish; it keeps the plain size.
        {3.01f, 0, 0, 1},
        {3.02f, 0, 2, 1},
        {3.02f, 0, 3, 0},
        {0.05f, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // Puts the cursor on the pixel where the vertex at 10 is expected, rounding half up: zoom
        // 3.01 gives 30.6, which becomes 30.
        const int cx = static_cast<int>(c.zoom * 10.0f + 0.5f);
        const int cy = cx;
        EXPECT_EQ(v.HitTest({cx + c.offset, cy}, 0, 0, {0, 0}, c.zoom, c.large, kHandle), c.hit)
            << "zoom " << c.zoom << " offset " << c.offset;
    }
    // A zero handle size still leaves one pixel.
    EXPECT_EQ(v.HitTest({10, 10}, 0, 0, {0, 0}, 1.0f, 0, 0), 1);
    EXPECT_EQ(v.HitTest({11, 10}, 0, 0, {0, 0}, 1.0f, 0, 0), 0);

    CSplineVertexParent sp;
    CSplineVertexByFrame c(&sp, 0.0f, 0.0f, 40.0f, 40.0f);
    // The control point lies at (40, 40), so (41, 41) is inside its square. The next check aims at
    // the vertex's own end and must miss, as the two handles are tested separately.
    EXPECT_EQ(c.HitTestControl({41, 41}, 0, 0, {0, 0}, 1.0f, 0, kHandle), 1);
    EXPECT_EQ(c.HitTestControl({0, 0}, 0, 0, {0, 0}, 1.0f, 0, kHandle), 0);
}

// The edits build on one another, so a changed step shifts the later values. Scaling by 2 about
// (10, 20) leaves the end in place and sends the control to (50, 60). The move by (4, 8) is
// divided by zoom 2, adding (2, 4). Halving x gives 6 and 26, and scaling y by 0.5 about 24 takes
// the control from 64 to 44.
TEST(VertexEdits, ScaleMoveAndMultiplyTouchControlPoints) {
    CSplineVertexParent sp;
    CSplineVertexByFrame c(&sp, 10.0f, 20.0f, 30.0f, 40.0f);
    c.ScaleAbout(2.0f, 10.0f, 20.0f);
    EXPECT_FLOAT_EQ(c.GetX(), 10.0f);
    EXPECT_FLOAT_EQ(c.GetControlX(), 50.0f);
    EXPECT_FLOAT_EQ(c.GetControlY(), 60.0f);
    c.MoveBy(4, 8, 2.0f);
    EXPECT_FLOAT_EQ(c.GetX(), 12.0f);
    EXPECT_FLOAT_EQ(c.GetControlY(), 64.0f);
    c.MultiplyX(0.5);
    EXPECT_FLOAT_EQ(c.GetX(), 6.0f);
    EXPECT_FLOAT_EQ(c.GetControlX(), 26.0f);
    c.ScaleYAbout(0.5f, 24.0f);
    EXPECT_FLOAT_EQ(c.GetY(), 24.0f);
    EXPECT_FLOAT_EQ(c.GetControlY(), 44.0f);
    // View position is origin plus zoomed coordinate: 5 + 26 * 2 = 57.
    EXPECT_EQ(c.GetControlViewX({5, 0}, 2.0f), 57);
}

TEST(VertexModel, UseCountsFollowVertices) {
    CLineVertexParent parent;
    {
        CLineVertexByFrame a(&parent);
        std::unique_ptr<CVertexByFrame> b(a.Clone());
        EXPECT_EQ(parent.GetUseCount(), 2);
    }
    EXPECT_EQ(parent.GetUseCount(), 0);
}

// Conversion hands the count over in one go: the new parent starts with the old one's 4 uses, and
// converting a vertex adds none. Counting again per vertex would end at 8, and the parent would
// never return to 0.
TEST(VertexModel, KindConversionKeepsCountsAcrossFrames) {
    auto oldParent = std::make_unique<CLineVertexParent>(1);
    oldParent->m_bAllFramesSelected = 1;
    std::vector<std::unique_ptr<CVertexByFrame>> frames;
    for (int i = 0; i < 4; ++i) frames.emplace_back(new CLineVertexByFrame(oldParent.get(), float(i), 0.0f));
    ASSERT_EQ(oldParent->GetUseCount(), 4);
    std::unique_ptr<CVertexParent> newParent(oldParent->ConvertKind());
    ASSERT_TRUE(newParent->IsSpline());
    EXPECT_EQ(newParent->GetUseCount(), 4);
    EXPECT_EQ(newParent->IsRestart(), 1);
    EXPECT_EQ(newParent->IsAllFramesSelected(), 1);
    for (auto& v : frames) {
        std::unique_ptr<CVertexByFrame> nv(v->ConvertKind(newParent.get(), 7.0f, 8.0f));
        ASSERT_TRUE(nv->IsSpline());
        EXPECT_EQ(nv->GetParent(), newParent.get());
        EXPECT_FLOAT_EQ(nv->GetControlX(), 7.0f);
        // This destroys the old line vertex. The old parent's count is still expected to be 4
        // afterwards, so a converted vertex no longer releases its former parent.
        v = std::move(nv);
    }
    EXPECT_EQ(oldParent->GetUseCount(), 4);
    EXPECT_EQ(newParent->GetUseCount(), 4);
    // Cleared by hand because newParent is declared after frames and so dies first; vertices still
    // alive then would release into a destroyed parent.
    frames.clear();
    EXPECT_EQ(newParent->GetUseCount(), 0);

    // Back from curve to line drops the control point; clones copy no flags.
    CSplineVertexParent sp(0);
    sp.m_bAllFramesSelected = 1;
    // Stands in for a vertex, giving a count of 1 that the conversion must carry over and the
    // clone must not. The Release at the end balances it.
    sp.AddRef();
    std::unique_ptr<CVertexParent> lp(sp.ConvertKind());
    EXPECT_FALSE(lp->IsSpline());
    EXPECT_EQ(lp->GetRotationJoint(), 0);
    EXPECT_EQ(lp->GetUseCount(), 1);
    std::unique_ptr<CVertexParent> cl(sp.Clone());
    EXPECT_EQ(cl->IsAllFramesSelected(), 0);
    EXPECT_EQ(cl->GetUseCount(), 0);
    sp.Release();
}

TEST(VertexModel, CloneKeepsKindAndControlSelection) {
    CSplineVertexParent sp;
    std::unique_ptr<CVertexByFrame> kinds[] = {
        std::make_unique<CSplineVertexByFrame>(&sp, 1.0f, 2.0f, 3.0f, 4.0f),
        std::make_unique<CT1SplineVertexByFrame>(&sp, 1.0f, 2.0f, 3.0f, 4.0f),
        std::make_unique<CT2SplineVertexByFrame>(&sp, 1.0f, 2.0f, 3.0f, 4.0f),
        std::make_unique<CSplineVertexByFrame2>(&sp, 1.0f, 2.0f, 3.0f, 4.0f),
    };
    for (auto& k : kinds) {
        k->SelectControl();
        std::unique_ptr<CVertexByFrame> c(k->Clone());
        // Compares dynamic types, so a kind that inherited its base's Clone, and came back as the
        // base, would fail here.
        EXPECT_EQ(typeid(*c), typeid(*k));
        EXPECT_FLOAT_EQ(c->GetControlX(), 3.0f);
        EXPECT_EQ(c->IsControlSelected(), 1);
        EXPECT_EQ(c->IsT1(), k->IsT1());
        EXPECT_EQ(c->IsT2(), k->IsT2());
    }
}

// The all-frames flags live in the shared parent, so what one vertex sets the other sees, and
// deselecting through either clears it for both.
TEST(VertexModel, SelectionAcrossFramesThroughParent) {
    CSplineVertexParent sp;
    CSplineVertexByFrame a(&sp), b(&sp);
    a.SelectAllFrames();
    EXPECT_EQ(b.IsSelected(), 1);
    b.Deselect();
    EXPECT_EQ(a.IsSelected(), 0);
    a.SelectControlAllFrames();
    EXPECT_EQ(b.IsControlSelected(), 1);
    a.DeselectControl();
    EXPECT_EQ(b.IsControlSelected(), 0);
}

}  // namespace
