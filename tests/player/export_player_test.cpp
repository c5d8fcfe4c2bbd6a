// Movies the exporter writes, played in Ruffle: they load without error and show their shapes at
// the right places and colours at chosen frames.

#include "base/files/folders.h"
#include "base/memory/clearance_grid.h"
#include "effects/transition/transitions.h"
#include "kinds/bones/bones_kind.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/holes/holes.h"
#include "kinds/holes/holes_kind.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/gradient.h"
#include "model/tween/frame_tweens.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/exported_swf.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace glim {
namespace {

// A movie of n-sided squares built with the model's own classes, tweens included, in a 550 x 300
// document; places are stage pixels.
struct Movie {
    Movie() {
        doc.m_Settings.m_nMovieWidth = 550;
        doc.m_Settings.m_nMovieHeight = 300;
    }
    // A stage point in the workspace, where shapes keep their places.
    PointF OnStage(float x, float y) const {
        const PointI o = doc.GetStageOffset();
        return {static_cast<float>(o.x) + x, static_cast<float>(o.y) + y};
    }
    NSidedShape* Shape(const std::string& name) {
        auto p = std::make_unique<NSidedShape>(name);
        NSidedShape* raw = p.get();
        raw->SetLevel(static_cast<int>(movie.m_ShapeParents.size()));
        movie.AddShapeParent(std::move(p));
        return raw;
    }
    CKeyFrame* Frame(int tweens) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    // A size x size square at (x, y); the first state of a shape makes its vertex parents.
    NSidedByFrame* Square(CKeyFrame* kf, NSidedShape* parent, float x, float y, float size, ColorRef body,
                          int border = 0, ColorRef borderColor = 0) {
        auto state = std::make_unique<NSidedByFrame>(parent, body, border, borderColor, 1);
        const std::pair<float, float> corners[] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
        if (parent->GetVertexParentCount() == 0) {
            for (auto [cx, cy] : corners) state->AddLineVertexAt(cx, cy, 0);
        } else {
            for (int i = 0; i < 4; ++i)
                state->AddVertex(std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(i), corners[i].first,
                                                                      corners[i].second));
        }
        state->SetPosition(OnStage(x, y));
        state->SetBodyColor(body);
        state->SetBorderColor(borderColor);
        state->SetBorderWidth(static_cast<std::uint32_t>(border));
        NSidedByFrame* raw = state.get();
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        EXPECT_TRUE(kf->AddShapeNoUndo(s, &doc));
        return raw;
    }

    test::LiveDoc doc{test::LiveDoc::Start::NoKeyFrames};
    CFunMovie& movie = doc.MainMovie();
};

// The movie on a stage of `background` (white by default), exported as the user exports it.
std::filesystem::path Export(Movie& m, ColorRef background = MakeRgb(255, 255, 255), int stopFrame = -1) {
    m.doc.m_Settings.m_clrBackground = background;
    m.doc.m_Settings.m_bCompress = false;
    auto bytes = test::ExportedSwf(m.doc);
    EXPECT_TRUE(bytes) << test::ExportMessages(m.doc);
    if (!bytes) return {};
    return testing::SaveSwf(*bytes, "played", stopFrame);
}

TEST(ExportedMovies, ANewDocumentIsAOneFrameMovieThePlayerLoads) {
    Movie m;
    m.Frame(0);
    const auto path = Export(m, MakeRgb(0, 128, 255));
    testing::PlayOptions options;
    options.probes = {{10, 10}, {540, 290}};
    const auto r = testing::PlaySwf(path, options);
    ASSERT_TRUE(r.ran) << r.runError;
    EXPECT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_EQ(r.numFrames, 1);
    EXPECT_EQ(r.width, 550);
    EXPECT_EQ(r.height, 300);
    ExpectColour(r, 10, 10, 0, 128, 255);
    ExpectColour(r, 540, 290, 0, 128, 255);
}

TEST(ExportedMovies, BorderedSquareAndGradientShapeStandWhereTheyWereDrawn) {
    Movie m;
    CKeyFrame* kf = m.Frame(0);
    m.Square(kf, m.Shape("bordered"), 100, 50, 100, MakeRgb(255, 0, 0), 6, MakeRgb(0, 0, 255));
    NSidedByFrame* g = m.Square(kf, m.Shape("gradient"), 300, 50, 200, MakeRgb(0, 0, 0));
    auto gradient = std::make_unique<CGradient>();
    gradient->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 0, 0), 0.0f, 0));
    gradient->AddBand(std::make_unique<CGradientBand>(MakeRgb(255, 255, 255), 1.0f, 0));
    g->SetGradient(std::move(gradient));
    const auto path = Export(m, MakeRgb(0, 255, 0));
    testing::PlayOptions options;
    options.probes = {{150, 100}, {100, 100}, {50, 100}, {310, 150}, {490, 150}, {400, 280}};
    const auto r = testing::PlaySwf(path, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    ExpectColour(r, 150, 100, 255, 0, 0);  // inside the square
    ExpectColour(r, 100, 100, 0, 0, 255);  // on its left border
    ExpectColour(r, 50, 100, 0, 255, 0);   // the stage
    // The linear gradient runs from black on the left to white on the right.
    const testing::PlayedPixel* left = r.Pixel(310, 150);
    const testing::PlayedPixel* right = r.Pixel(490, 150);
    ASSERT_TRUE(left && right);
    EXPECT_LT(left->r, 40);
    EXPECT_GT(right->r, 215);
    EXPECT_EQ(left->r, left->g);
    ExpectColour(r, 400, 280, 0, 255, 0);  // below the gradient square
}

TEST(ExportedMovies, TweenedSquareIsAtItsInBetweenPlaceAndColour) {
    Movie m;
    NSidedShape* shape = m.Shape("mover");
    // Three key frames: 3 in-between frames from x = 0 to x = 200, then a colour change.
    m.Square(m.Frame(3), shape, 0, 100, 40, MakeRgb(255, 0, 0));
    m.Square(m.Frame(3), shape, 200, 100, 40, MakeRgb(255, 0, 0));
    m.Square(m.Frame(0), shape, 200, 100, 40, MakeRgb(0, 0, 255));

    struct Case {
        int frame;
        int insideX;   // a pixel inside the square at that frame
        int outsideX;  // a pixel the square has left
        int red, blue;
    };
    const Case cases[] = {
        {0, 20, 120, 255, 0},     // the first key frame
        {2, 120, 20, 255, 0},     // half way: x = 100
        {4, 220, 120, 255, 0},    // the second key frame
        {6, 220, 120, 128, 127},  // half way to blue
    };
    std::vector<testing::PlayJob> jobs;
    for (const Case& c : cases)
        jobs.push_back({Export(m, MakeRgb(255, 255, 255), c.frame),
                        testing::StoppedOptions({{c.insideX, 120}, {c.outsideX, 120}})});
    const auto played = testing::PlaySwfs(jobs);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame);
        const testing::PlayResult& r = played[k];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        ExpectColour(r, c.insideX, 120, c.red, 0, c.blue, 12);
        ExpectColour(r, c.outsideX, 120, 255, 255, 255);
    }
}

// A square fading in over ten frames stands half transparent at the middle frame; one zooming in
// from five times its size is three times its size there, about its middle.
TEST(ExportedMovies, FadingAndZoomingSquaresAtTheirMiddleFrame) {
    struct Case {
        bool zoom;
        int frame;
        int x;  // probed at (x, 120)
        int red, green, blue;
    };
    const Case cases[] = {
        {false, 0, 220, 255, 255, 255},  // not there yet
        {false, 5, 220, 255, 127, 127},  // half way
        {false, 10, 220, 255, 0, 0},     // the next key frame: opaque
        {true, 5, 170, 255, 0, 0},       // 3 x 40 wide about x = 220
        {true, 5, 150, 255, 255, 255},
    };
    std::vector<testing::PlayJob> jobs;
    for (const Case& c : cases) {
        Movie m;
        NSidedShape* shape = m.Shape("square");
        std::unique_ptr<CSimpleTransition> effect;
        if (c.zoom)
            effect = std::make_unique<CZoomIn>();
        else
            effect = std::make_unique<CFadeIn>();
        effect->m_KeyFrames = 1;
        shape->AddEffect(EffectList::Transitions, std::move(effect));
        m.Square(m.Frame(9), shape, 200, 100, 40, MakeRgb(255, 0, 0));
        m.Square(m.Frame(0), shape, 200, 100, 40, MakeRgb(255, 0, 0));
        jobs.push_back({Export(m, MakeRgb(255, 255, 255), c.frame), testing::StoppedOptions({{c.x, 120}})});
    }
    const auto played = testing::PlaySwfs(jobs);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(::testing::Message() << (c.zoom ? "zoom" : "fade") << " frame " << c.frame << " x " << c.x);
        const testing::PlayResult& r = played[k];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        ExpectColour(r, c.x, 120, c.red, c.green, c.blue, 12);
    }
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

// The editor's own drawing of a frame and the player's rendering of its export agree.
TEST(ExportedMovies, ThePlayerShowsAFrameAsTheEditorDrawsIt) {
    Movie m;
    CKeyFrame* kf = m.Frame(0);
    // A ring: outer square, then a contour that starts again for its hole.
    NSidedByFrame* ring = m.Square(kf, m.Shape("ring"), 40, 40, 120, MakeRgb(30, 140, 60), 2, MakeRgb(0, 0, 0));
    ring->AddLineVertexAt(40, 40, 1);
    ring->AddLineVertexAt(80, 40, 0);
    ring->AddLineVertexAt(80, 80, 0);
    ring->AddLineVertexAt(40, 80, 0);
    // A curved shape with a radial gradient.
    NSidedShape* blobParent = m.Shape("blob");
    auto blob = std::make_unique<NSidedByFrame>(blobParent, MakeRgb(0, 0, 0), 0, 0, 1);
    blob->AddLineVertexAt(0, 40, 0);
    blob->AddSplineVertexAt(120, 40, 60, -40, 0);
    blob->AddLineVertexAt(120, 80, 0);
    blob->AddSplineVertexAt(0, 80, 60, 160, 0);
    blob->SetPosition(m.OnStage(220, 60));
    auto g = std::make_unique<CGradient>();
    g->m_bLinear = 0;
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(255, 230, 0), 0.0f, 0));
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(200, 0, 80), 1.0f, 0));
    blob->SetGradient(std::move(g));
    std::unique_ptr<ShapeByFrame> owned = std::move(blob);
    ASSERT_TRUE(kf->AddShapeNoUndo(owned, &m.doc));
    // A plain square over the others' level.
    m.Square(kf, m.Shape("square"), 400, 150, 80, MakeRgb(255, 0, 0), 4, MakeRgb(0, 0, 255));

    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(550, 300), 1);
    canvas.Fill(0xFFFFFF);
    draw::KeyFrameDrawArgs args;
    args.kinds = &m.doc.Kinds();
    args.canvas = &canvas;
    args.drawMarks = false;
    // The canvas is the stage.
    const PointI stage = m.doc.GetStageOffset();
    args.origin = {-stage.x, -stage.y};
    draw::DrawKeyFrame(*kf, args);

    const auto path = Export(m);
    testing::PlayOptions options;
    const std::pair<int, int> points[] = {
        {60, 60},   {140, 140}, {100, 100},                         // the ring, its hole
        {280, 120}, {240, 125}, {320, 125}, {280, 85}, {280, 165},  // the blob's centre and sides
        {440, 190}, {401, 190}, {500, 100},                         // the square, its border, the stage
    };
    for (auto p : points) options.probes.push_back(p);
    const auto r = testing::PlaySwf(path, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    for (auto [x, y] : points) {
        const ColorRef ours = canvas.GetPixel(x, y);
        ExpectColour(r, x, y, RedOf(ours), GreenOf(ours), BlueOf(ours), 24);
    }
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

// A shape of its kind's states at (x, y): the outline of `corners`, and of `hole` as a contour
// of its own when given; the first state of a shape makes its vertex parents.
template <class State>
State* PutOutline(Movie& m, CKeyFrame* kf, CShapeParent* parent, float x, float y, const std::vector<PointF>& corners,
                  const std::vector<PointF>& hole = {}) {
    auto state = std::make_unique<State>(parent, MakeRgb(200, 0, 0), 0, 0, 1);
    std::vector<PointF> points = corners;
    points.insert(points.end(), hole.begin(), hole.end());
    const bool first = parent->GetVertexParentCount() == 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (first)
            state->AddLineVertexAt(points[i].x, points[i].y, i == corners.size() ? 1 : 0);
        else
            state->AddVertex(std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(static_cast<int>(i)),
                                                                  points[i].x, points[i].y));
    }
    state->SetPosition(m.OnStage(x, y));
    State* raw = state.get();
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    EXPECT_TRUE(kf->AddShapeNoUndo(s, &m.doc));
    return raw;
}

TEST(ExportedMovies, HolesShowTheStageAndBonesTheirDeformedOutline) {
    const std::vector<PointF> square = {{0, 0}, {120, 0}, {120, 120}, {0, 120}};
    const std::vector<PointF> hole = {{40, 40}, {80, 40}, {80, 80}, {40, 80}};
    // A shape with a hole moving from x = 0 to x = 200 in three in-between frames.
    Movie holes;
    auto ringOwned = std::make_unique<CShapeWHole>("ring");
    CShapeWHole* ring = ringOwned.get();
    holes.movie.AddShapeParent(std::move(ringOwned));
    PutOutline<CShapeWHoleByFrame>(holes, holes.Frame(3), ring, 0, 100, square, hole);
    PutOutline<CShapeWHoleByFrame>(holes, holes.Frame(0), ring, 200, 100, square, hole);

    // A square bound to a bone along its left side; the bone's lower joint then moves 60 pixels
    // right, and the square's lower left corner with it.
    Movie bones;
    auto* state = PutOutline<NSidedByFrame>(bones, bones.Frame(0), bones.Shape("square"), 100, 100, square);
    auto boneShape = std::make_unique<CBonesShape>("B1");
    auto bone = std::make_unique<CBonesByFrame>(boneShape.get());
    const PointF top = bones.OnStage(100, 100), bottom = bones.OnStage(100, 220);
    bone->AddLineVertexAt(top.x, top.y, 0);
    bone->AddLineVertexAt(bottom.x, bottom.y, 0);
    CBonesByFrame* rawBone = bone.get();
    bones.movie.AddBonesParent(std::move(boneShape));
    auto skeleton = std::make_unique<CBonesSkeleton>();
    skeleton->AddBone(std::move(bone));
    state->SetSkeleton(std::move(skeleton));
    app::CClearanceGrid grid;
    ASSERT_EQ(grid.Resize(600, 400), 1);
    // The grid is the stage.
    const PointI stage = bones.doc.GetStageOffset();
    state->PaintBonesToGrid(grid, {-stage.x, -stage.y});
    std::unique_ptr<ShapeByFrame> saved = state->Clone();
    rawBone->GetVertex(1)->m_x += 60;
    state->MoveBonesFrom(*saved, 0, 0);
    ASSERT_FLOAT_EQ(state->GetVertex(3)->m_x, 60);

    const ColorRef white = MakeRgb(255, 255, 255);
    const std::vector<testing::PlayJob> jobs = {
        {Export(holes, white, 0), testing::StoppedOptions({{20, 160}, {60, 160}, {100, 120}})},
        {Export(holes, white, 2), testing::StoppedOptions({{120, 160}, {160, 160}, {200, 120}, {60, 160}})},
        {Export(bones, white, 0), testing::StoppedOptions({{150, 110}, {110, 210}, {170, 210}})},
    };
    const auto played = testing::PlaySwfs(jobs);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    // The key frame: the ring, its hole, the ring again.
    ExpectColour(played[0], 20, 160, 200, 0, 0);
    ExpectColour(played[0], 60, 160, 255, 255, 255);
    ExpectColour(played[0], 100, 120, 200, 0, 0);
    // Half way, at x = 100: the hole has moved with the ring.
    ExpectColour(played[1], 120, 160, 200, 0, 0);
    ExpectColour(played[1], 160, 160, 255, 255, 255);
    ExpectColour(played[1], 200, 120, 200, 0, 0);
    ExpectColour(played[1], 60, 160, 255, 255, 255);
    // The deformed square: its top stays, its lower left corner went 60 pixels right.
    ExpectColour(played[2], 150, 110, 200, 0, 0);
    ExpectColour(played[2], 110, 210, 255, 255, 255);
    ExpectColour(played[2], 170, 210, 200, 0, 0);
}

}  // namespace
}  // namespace glim
