// Drawing the in-between frames of a movie: a tween's step lands where the
// tween puts it, in its colours; frames are numbered over key frames and their
// in-between frames; shapes of one key frame only; masks, zooms, gradients.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/gradient.h"
#include "model/tween/frame_tweens.h"
#include "render/frame/frame_draw.h"
#include "render/frame/preview_draw.h"
#include "render/frame/tween_frame_draw.h"
#include "render/frame/tween_test_movie.h"
#include "support/kind_registries.h"

namespace glim::draw {
namespace {

using namespace tween_test;

// A 20-pixel square moving from x 10 to x 70 over three in-between frames,
// reddening from black: every step 0..N + 1 lands at its share of the way.
TEST(TweenDraw, MovingSquareLandsAtEachStepsPlaceAndColour) {
    TweenMovie m({3, 0});
    NSidedShape* sq = m.AddShape("square");
    m.Square(sq, 0, 10, 20, 20, Rgb(0, 0, 0));
    m.Square(sq, 1, 70, 20, 20, Rgb(240, 0, 0));
    ASSERT_EQ(m.Prepare(0), 3);
    Canvas cv(120, 60);
    const struct { int step, left, red; } rows[] = {{0, 10, 0}, {1, 25, 60}, {2, 40, 120}, {3, 55, 180}, {4, 70, 240}};
    for (const auto& r : rows) {
        cv.Clear();
        // Step 4 is the next key frame's own picture.
        ASSERT_TRUE(DrawMovieFrame(m.movie, m.doc, r.step, cv.Args())) << r.step;
        const std::string at = "step " + std::to_string(r.step);
        const ColorRef want = Rgb(r.red, 0, 0);
        ExpectColour(cv.At(r.left + 1, 30), want, 1, at + " left edge");
        ExpectColour(cv.At(r.left + 10, 21), want, 1, at + " middle");
        ExpectColour(cv.At(r.left + 18, 38), want, 1, at + " right edge");
        EXPECT_EQ(cv.At(r.left - 2, 30), kWhite) << at;
        EXPECT_EQ(cv.At(r.left + 21, 30), kWhite) << at;
        EXPECT_EQ(cv.At(r.left + 10, 17), kWhite) << at;
        EXPECT_EQ(cv.At(r.left + 10, 42), kWhite) << at;
    }
}

// An eased tween's in-between frames land at the eased positions, not at the
// linear ones.
TEST(TweenDraw, EasedTweenFollowsTheEasedFraction) {
    TweenMovie m({4, 0});
    NSidedShape* sq = m.AddShape("square");
    m.Square(sq, 0, 0, 10, 20, Rgb(0, 0, 255))->SetEasing(5);
    m.Square(sq, 1, 100, 10, 20, Rgb(0, 0, 255));
    ASSERT_EQ(m.Prepare(0), 4);
    const CTweenShape* t = m.movie.GetTween(0);
    bool eased = false;
    Canvas cv(140, 40);
    for (int step = 1; step <= 4; ++step) {
        const float left = t->GetX(step);
        eased = eased || std::abs(left - 100.0f * step / 5) > 3.0f;
        cv.Clear();
        ASSERT_TRUE(DrawMovieFrameAt(m.movie, m.doc, 0, step, cv.Prepared())) << step;
        const int l = static_cast<int>(left);
        EXPECT_EQ(cv.At(l + 2, 20), Rgb(0, 0, 255)) << step;
        EXPECT_EQ(cv.At(l + 18, 20), Rgb(0, 0, 255)) << step;
        EXPECT_EQ(cv.At(l - 1, 20), kWhite) << step;
        EXPECT_EQ(cv.At(l + 22, 20), kWhite) << step;
    }
    EXPECT_TRUE(eased) << "the curve should leave the linear path";
}

// Frames are counted over key frames and their in-between frames; the last key
// frame of several shows none.
TEST(TweenDraw, FrameNumbersMapToKeyFrameAndStep) {
    TweenMovie m({3, 0, 5});
    EXPECT_EQ(CountMovieFrames(m.movie, m.doc), 6);
    const struct {
        int frame, ordinal, step;
    } rows[] = {{0, 0, 0}, {1, 0, 1}, {3, 0, 3}, {4, 1, 0}, {5, 2, 0}, {6, -1, 0}, {-1, -1, 0}};
    for (const auto& r : rows) {
        const FramePosition p = LocateFrame(m.movie, m.doc, r.frame);
        EXPECT_EQ(p.ordinal, r.ordinal) << r.frame;
        if (r.ordinal >= 0) {
            EXPECT_EQ(p.step, r.step) << r.frame;
        }
    }
    // Key frames inside a group are not frames of the movie.
    TweenMovie grouped({3, 2, 0});
    grouped.movie.GetKeyFrame(1)->SetGroup(grouped.movie.GetKeyFrame(0));
    EXPECT_EQ(CountMovieFrames(grouped.movie, grouped.doc), 5);
    EXPECT_EQ(LocateFrame(grouped.movie, grouped.doc, 4).ordinal, 1);
    // A one-frame movie shows its own tweened frames.
    TweenMovie single({2});
    EXPECT_EQ(CountMovieFrames(single.movie, single.doc), 3);

    Canvas cv(40, 40);
    // The frame drawn with the tweens prepared already is the same picture.
    TweenMovie moving({3, 0});
    NSidedShape* sq = moving.AddShape("square");
    moving.Square(sq, 0, 0, 0, 10, Rgb(0, 0, 0));
    moving.Square(sq, 1, 30, 20, 10, Rgb(0, 0, 0));
    Canvas fresh(40, 40), reused(40, 40);
    ASSERT_TRUE(DrawMovieFrame(moving.movie, moving.doc, 2, fresh.Args()));
    MovieFrameArgs again = reused.Args();
    again.prepared = true;
    ASSERT_TRUE(DrawMovieFrameAt(moving.movie, moving.doc, 0, 2, again));
    EXPECT_EQ(MaxDifference(fresh.c, reused.c), 0);
    EXPECT_EQ(fresh.At(20, 15), Rgb(0, 0, 0));

    EXPECT_FALSE(DrawMovieFrame(m.movie, m.doc, 6, cv.Args()));
    EXPECT_FALSE(DrawMovieFrameAt(m.movie, m.doc, 0, 4, cv.Args()));
    EXPECT_TRUE(DrawMovieFrame(m.movie, m.doc, 5, cv.Args()));
}

// A shape only in the first key frame stays where it is through the
// in-between frames (its tween runs toward itself); a shape only in the second
// appears with that key frame. The builder hook is left as it was.
TEST(TweenDraw, ShapesOfOneKeyFrameOnly) {
    TweenMovie m({3, 0});
    NSidedShape* moving = m.AddShape("moving");
    NSidedShape* first = m.AddShape("first only");
    NSidedShape* second = m.AddShape("second only");
    m.Square(moving, 0, 0, 0, 10, Rgb(255, 0, 0));
    m.Square(moving, 1, 80, 0, 10, Rgb(255, 0, 0));
    m.Square(first, 0, 20, 30, 10, Rgb(0, 0, 255));
    m.Square(second, 1, 60, 30, 10, Rgb(0, 160, 0));
    const auto builder = m.doc.Kinds().Find(&kNSidedKind)->buildTweens;
    Canvas cv(100, 50);
    for (int frame = 0; frame <= 4; ++frame) {
        cv.Clear();
        ASSERT_TRUE(DrawMovieFrame(m.movie, m.doc, frame, cv.Args())) << frame;
        const int x = 20 * frame;  // the moving square, for reference
        EXPECT_EQ(cv.At(x + 5, 5), Rgb(255, 0, 0)) << frame;
        EXPECT_EQ(cv.At(25, 35), frame < 4 ? Rgb(0, 0, 255) : kWhite) << frame;
        EXPECT_EQ(cv.At(65, 35), frame < 4 ? kWhite : Rgb(0, 160, 0)) << frame;
    }
    EXPECT_EQ(m.doc.Kinds().Find(&kNSidedKind)->buildTweens, builder);  // drawing leaves the builder as it was
    const CTweenShape* open = nullptr;
    for (int i = 0; i < m.movie.GetTweenCount(); ++i)
        if (m.movie.GetTween(i) && m.movie.GetTween(i)->GetShapeParent() == first) open = m.movie.GetTween(i);
    // The tweens of the last frame drawn (key frame 1) stay in the movie.
    EXPECT_EQ(open, nullptr);
    DrawMovieFrame(m.movie, m.doc, 2, cv.Args());
    for (int i = 0; i < m.movie.GetTweenCount(); ++i)
        if (m.movie.GetTween(i) && m.movie.GetTween(i)->GetShapeParent() == first) open = m.movie.GetTween(i);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->IsOpenEnded(), 1);
}

// A mask of depth 2 above two shapes shows them only inside itself at every
// step: the frame's mask links are made when its tweens are built, and the
// mask's tween fills the grid before the first shape it masks.
TEST(TweenDraw, MaskedShapesShowOnlyInsideTheMovingMask) {
    TweenMovie m({2, 0});
    NSidedShape* lower = m.AddShape("lower");
    NSidedShape* upper = m.AddShape("upper");
    NSidedShape* mask = m.AddShape("mask");
    lower->SetLevel(0);
    upper->SetLevel(1);
    mask->SetLevel(2);
    mask->SetMask(1);
    mask->SetShowMask(1);
    mask->SetMdValue(2);
    for (int k = 0; k < 2; ++k) {
        m.Square(lower, k, 0, 0, 40, Rgb(255, 0, 0));
        m.Square(upper, k, 0, 40, 40, Rgb(0, 0, 255));
        NSidedByFrame* ms = m.Square(mask, k, 30.0f * k, 0, 20, 0);
        ms->SetPosition({ms->Position().x, 10});
        ms->m_Vertices[2]->m_y = 50;  // 20 wide, 50 tall: over both shapes
        ms->m_Vertices[3]->m_y = 50;
    }
    Canvas cv(100, 90);
    for (int frame = 0; frame <= 2; ++frame) {
        cv.Clear();
        ASSERT_TRUE(DrawMovieFrame(m.movie, m.doc, frame, cv.Args()));
        const int x = 10 * frame;  // the mask's left edge: 30 over three steps
        EXPECT_EQ(cv.At(x + 10, 20), Rgb(255, 0, 0)) << frame;
        EXPECT_EQ(cv.At(x + 10, 50), Rgb(0, 0, 255)) << frame;
        if (x >= 3) {
            EXPECT_EQ(cv.At(x - 3, 20), kWhite) << frame;
        }
        EXPECT_EQ(cv.At(x + 23, 20), kWhite) << frame;
        EXPECT_EQ(cv.At(x + 23, 50), kWhite) << frame;
        EXPECT_EQ(cv.At(x + 10, 65), kWhite) << frame;  // below the mask
    }
}

// A zoom from 1 to 3 over two steps draws the middle step twice as large about
// the square's centre.
TEST(TweenDraw, ZoomScalesTheStepAboutItsCentre) {
    TweenMovie m({1, 0});
    NSidedShape* sq = m.AddShape("square");
    m.Square(sq, 0, 40, 20, 20, Rgb(0, 0, 0));
    m.Square(sq, 1, 40, 20, 20, Rgb(0, 0, 0));
    ASSERT_EQ(m.Prepare(0), 1);
    CTweenShape* t = m.movie.GetTween(0);
    t->SetFloatOverride(CTweenShape::kZoomStart, 1.0f);
    t->SetFloatOverride(CTweenShape::kZoomEnd, 3.0f);
    Canvas cv(100, 60);
    ASSERT_TRUE(DrawMovieFrameAt(m.movie, m.doc, 0, 1, cv.Prepared()));
    // 40 x 40 about (50, 30).
    for (auto p : {PointI{31, 11}, PointI{68, 11}, PointI{31, 48}, PointI{68, 48}, PointI{50, 30}})
        EXPECT_EQ(cv.At(p.x, p.y), Rgb(0, 0, 0)) << p.x << "," << p.y;
    for (auto p : {PointI{28, 30}, PointI{72, 30}, PointI{50, 8}, PointI{50, 52}})
        EXPECT_EQ(cv.At(p.x, p.y), kWhite) << p.x << "," << p.y;
}

std::unique_ptr<CGradient> Linear(ColorRef from, ColorRef to) {
    auto g = std::make_unique<CGradient>();
    g->AddBand(std::make_unique<CGradientBand>(from, 0.0f, 0));
    g->AddBand(std::make_unique<CGradientBand>(to, 1.0f, 0));
    return g;
}

// With two in-between frames the step gradients keep the start bands and blend
// only the ramps: the middle step shows the blended ramps.
TEST(TweenDraw, StepGradientsBlendTheRamps) {
    TweenMovie m({2, 0});
    NSidedShape* sq = m.AddShape("square");
    m.Square(sq, 0, 0, 0, 100, 0)->SetGradient(Linear(Rgb(0, 0, 0), Rgb(255, 255, 255)));
    m.Square(sq, 1, 0, 0, 100, 0)->SetGradient(Linear(Rgb(255, 0, 0), Rgb(255, 0, 0)));
    ASSERT_EQ(m.Prepare(0), 2);
    Canvas cv(110, 110);
    ASSERT_TRUE(DrawMovieFrameAt(m.movie, m.doc, 0, 1, cv.Prepared()));
    // Weights 342 and 170 of 512 for the start and the end.
    ExpectColour(cv.At(1, 50), Rgb(255 * 170 / 512, 0, 0), 8, "left");
    ExpectColour(cv.At(98, 50), Rgb(255, 255 * 342 / 512, 255 * 342 / 512), 8, "right");
    // The next key frame: its own gradient.
    cv.Clear();
    ASSERT_TRUE(DrawMovieFrame(m.movie, m.doc, 3, cv.Args()));
    ExpectColour(cv.At(1, 50), Rgb(255, 0, 0), 2, "end left");
    ExpectColour(cv.At(98, 50), Rgb(255, 0, 0), 2, "end right");
}

TEST(TweenDraw, AlternateFramePreview) {
    TweenMovie m({2, 0});
    NSidedShape* sq = m.AddShape("square");
    m.Square(sq, 0, 40, 20, 20, Rgb(0, 0, 255));
    m.Square(sq, 1, 40, 20, 20, Rgb(0, 0, 255));
    ASSERT_EQ(m.Prepare(0), 2);
    RasterCanvas c;
    AltPreviewArgs a;
    a.kinds = &m.doc.Kinds();
    a.canvas = &c;
    a.width = 319;
    a.height = 203;
    a.viewWidth = 638;
    a.viewHeight = 406;
    a.movieWidth = 550;
    a.movieHeight = 300;
    a.workspace = Rgb(90, 90, 90);
    a.xShift = 100;
    // A view area narrower than 10: the workspace colour only.
    a.viewWidth = 9;
    DrawAltFramePreview(m.movie, 1, a);
    ASSERT_EQ(c.Width(), 319);
    EXPECT_EQ(c.GetPixel(75, 25), Rgb(90, 90, 90));
    EXPECT_EQ(c.GetPixel(21, 100), Rgb(90, 90, 90));
    // Scale 0.5: the stage (550 x 300 → 275 x 150) outlined 2 pixels out,
    // centred at (159, 101); the square at its half size, shifted right by 25.
    a.viewWidth = 638;
    DrawAltFramePreview(m.movie, 1, a);
    EXPECT_EQ(c.GetPixel(159 - 137 - 2, 100), Rgb(204, 204, 153));
    EXPECT_EQ(c.GetPixel(50, 15), Rgb(0, 0, 255));  // (40 .. 60) / 2 + 25
    EXPECT_EQ(c.GetPixel(42, 15), Rgb(90, 90, 90));
    EXPECT_EQ(c.GetPixel(58, 15), Rgb(90, 90, 90));
    // A nested movie's key-frame tweens (those an alternate frame was
    // prepared over) move by its offsets.
    m.movie.SetKeyFrameTweenCount(1);
    a.mainMovie = false;
    a.nestedOffset = {40, 0};
    DrawAltFramePreview(m.movie, 1, a);
    EXPECT_EQ(c.GetPixel(70, 15), Rgb(0, 0, 255));
    EXPECT_EQ(c.GetPixel(50, 15), Rgb(90, 90, 90));
}

// The view's shape grid: sized and cleared, then every shape's cells (by
// its kind's registered painting), then every shape's bones.
TEST(TweenDraw, ViewGridPaintsShapesThenBones) {
    static std::vector<std::string> log;
    static constexpr KindInfo kPainterKind{"PainterShape", "PainterByFrame", KindTrait::VertexShape};
    struct Painter : NSidedByFrame {
        std::string name;
        Painter(CShapeParent* p, std::string n) : NSidedByFrame(p, 0, 0, 0, 1), name(std::move(n)) {}
        KindId Kind() const override { return &kPainterKind; }
        int PaintBonesToGrid(app::ByteGrid&, PointI) override {
            log.push_back("bones " + name);
            return 0;
        }
    };
    KindRegistry kinds;
    KindEntry painter;
    painter.kind = &kPainterKind;
    painter.paintGrid = [](const ShapeByFrame& s, app::ByteGrid& g, PointI o) {
        log.push_back("cells " + static_cast<const Painter&>(s).name + " " + std::to_string(g.GetWidth()) + "x" +
                      std::to_string(g.GetHeight()) + " at " + std::to_string(o.x) + "," + std::to_string(o.y) +
                      (g.At(1, 1) ? " dirty" : ""));
    };
    ASSERT_TRUE(kinds.AddKind(std::move(painter)));
    NSidedShape pa("a"), pb("b");
    CKeyFrame kf;
    kf.CreateInitialState();
    std::unique_ptr<ShapeByFrame> a = std::make_unique<Painter>(&pa, "a"), b = std::make_unique<Painter>(&pb, "b");
    kf.AddShapeNoUndo(a);
    kf.AddShapeNoUndo(b);
    app::ByteGrid grid;
    grid.EnsureSize(3, 3);
    grid.At(1, 1) = 7;
    FillViewGrid(kinds, kf, grid, 8, 6, {3, 4});
    EXPECT_EQ(log, (std::vector<std::string>{"cells a 8x6 at 3,4", "cells b 8x6 at 3,4", "bones a", "bones b"}));
}

}  // namespace
}  // namespace glim::draw
