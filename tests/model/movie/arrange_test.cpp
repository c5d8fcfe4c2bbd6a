// Arranging, flipping and turning the selected shapes of a key frame, and the
// steps rebuilt from the previous state.

#include <gtest/gtest.h>

#include <initializer_list>

#include <cmath>
#include <functional>
#include <vector>

#include "kinds/nsided/nsided.h"
#include "model/movie/key_frame_arrange.h"
#include "model/selection/edit_settings.h"
#include "model/shape/gradient.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

struct Box {
    float l, t, r, b;
};

// A key frame of rectangles (n-sided states), each selected unless told.
struct RectFrame {
    explicit RectFrame(std::initializer_list<Box> boxes) {
        for (const Box& b : boxes) Add(b);
    }
    NSidedByFrame* Add(const Box& b, bool selected = true) {
        auto parent = std::make_unique<NSidedShape>("r", 1);
        CShapeParent* p = parent.get();
        f.movie.AddShapeParent(std::move(parent));
        auto s = std::make_unique<NSidedByFrame>(p, 0, 1, 0, 1);
        for (PointF q : {PointF{b.l, b.t}, PointF{b.r, b.t}, PointF{b.r, b.b}, PointF{b.l, b.b}})
            s->AddLineVertexAt(q.x, q.y, 0);
        if (selected) s->Select();
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        ShapeByFrame* raw = state.get();
        kf().AddShapeNoUndo(state, &f.doc);
        return static_cast<NSidedByFrame*>(raw);
    }
    CKeyFrame& kf() { return *f.Frame(0); }
    RectI BoundsOf(int i) { return kf().GetShape(i)->Bounds(); }
    PointF FirstPoint(int i) {
        const ShapeByFrame* s = kf().GetShape(i);
        const CVertexByFrame* v = s->Outline()->GetVertex(0);
        return {v->GetX() + s->Position().x, v->GetY() + s->Position().y};
    }

    MovieFixture f{1};
};

void ExpectBounds(const RectI& r, int l, int t, int rt, int b, const char* what) {
    EXPECT_EQ(r.left, l) << what;
    EXPECT_EQ(r.top, t) << what;
    EXPECT_EQ(r.right, rt) << what;
    EXPECT_EQ(r.bottom, b) << what;
}

TEST(ArrangeShapes, AlignMovesEachShapeToTheSelectionsEdge) {
    // Selection bounds (10, 10) - (70, 80); centres 40 and 45.
    const std::initializer_list<Box> shapes = {{10, 10, 30, 20}, {40, 30, 70, 60}, {20, 50, 26, 80}};
    struct Case {
        AlignEdge edge;
        RectI expect[3];
    } cases[] = {
        {AlignEdge::Left, {{10, 10, 30, 20}, {10, 30, 40, 60}, {10, 50, 16, 80}}},
        {AlignEdge::Right, {{50, 10, 70, 20}, {40, 30, 70, 60}, {64, 50, 70, 80}}},
        {AlignEdge::Top, {{10, 10, 30, 20}, {40, 10, 70, 40}, {20, 10, 26, 40}}},
        {AlignEdge::Bottom, {{10, 70, 30, 80}, {40, 50, 70, 80}, {20, 50, 26, 80}}},
        {AlignEdge::CenterX, {{30, 10, 50, 20}, {25, 30, 55, 60}, {37, 50, 43, 80}}},
        {AlignEdge::CenterY, {{10, 40, 30, 50}, {40, 30, 70, 60}, {20, 30, 26, 60}}},
    };
    for (const Case& c : cases) {
        RectFrame frame(shapes);
        frameops::Align(frame.kf(), c.edge, {});
        for (int i = 0; i < 3; ++i) {
            const RectI& e = c.expect[i];
            ExpectBounds(frame.BoundsOf(i), e.left, e.top, e.right, e.bottom, "align");
        }
    }
}

TEST(ArrangeShapes, AShapeAlignsByTheWholePixelCentreOfItsBounds) {
    // Bounds 10 - 31 and 10 - 23: whole-pixel centres 20 and 16; the selection's centres are 40
    // and 45 (bounds 10 - 70 by 10 - 80). Each shape moves by whole pixels.
    RectFrame frame({{10, 10, 31, 23}, {40, 30, 70, 80}});
    frameops::Align(frame.kf(), AlignEdge::CenterX, {});
    EXPECT_FLOAT_EQ(frame.FirstPoint(0).x, 30.0f);
    frameops::Align(frame.kf(), AlignEdge::CenterY, {});
    EXPECT_FLOAT_EQ(frame.FirstPoint(0).y, 39.0f);
}

TEST(ArrangeShapes, AlignLeavesShapesWhenThereIsNothingToAlign) {
    {  // one shape: its own edge is the target
        RectFrame frame({{10, 10, 30, 20}});
        for (AlignEdge e : {AlignEdge::Left, AlignEdge::Right, AlignEdge::CenterX, AlignEdge::CenterY})
            frameops::Align(frame.kf(), e, {});
        ExpectBounds(frame.BoundsOf(0), 10, 10, 30, 20, "single");
    }
    {  // unselected shapes stay; point mode leaves everything
        RectFrame frame({{10, 10, 30, 20}, {40, 30, 70, 60}});
        frame.Add({100, 100, 110, 110}, false);
        frameops::Align(frame.kf(), AlignEdge::Left, {.pointMode = true});
        ExpectBounds(frame.BoundsOf(1), 40, 30, 70, 60, "point mode");
        frameops::CenterOnStage(frame.kf(), {.pointMode = true});
        ExpectBounds(frame.BoundsOf(1), 40, 30, 70, 60, "point mode centre");
        frameops::Align(frame.kf(), AlignEdge::Left, {});
        ExpectBounds(frame.BoundsOf(2), 100, 100, 110, 110, "unselected");
        EXPECT_EQ(frameops::CountSelectedShapes(frame.kf()), 2);
    }
}

TEST(ArrangeShapes, SpaceEvenlyKeepsTheOuterShapes) {
    {
        RectFrame frame({{50, 0, 60, 10}, {0, 20, 10, 30}, {12, 40, 22, 50}});
        frameops::SpaceEvenlyHorizontally(frame.kf());
        // Free space 50 - 10 - 10 = 30, gap 15.
        ExpectBounds(frame.BoundsOf(0), 50, 0, 60, 10, "last");
        ExpectBounds(frame.BoundsOf(1), 0, 20, 10, 30, "first");
        ExpectBounds(frame.BoundsOf(2), 25, 40, 35, 50, "middle");
    }
    {  // equal lefts keep their list order: the wide one counts as first
        RectFrame frame({{0, 0, 10, 10}, {0, 20, 4, 30}, {40, 40, 50, 50}});
        frameops::SpaceEvenlyHorizontally(frame.kf());
        ExpectBounds(frame.BoundsOf(1), 23, 20, 27, 30, "equal lefts");
        ExpectBounds(frame.BoundsOf(0), 0, 0, 10, 10, "equal lefts first");
    }
    {  // vertically, and both at once
        RectFrame frame({{0, 0, 10, 10}, {20, 80, 30, 100}, {40, 15, 50, 20}});
        frameops::SpaceEvenlyVertically(frame.kf());
        // Free space 80 - 10 - 5 = 65, gap 32.5.
        EXPECT_FLOAT_EQ(frame.kf().GetShape(2)->BoundsF().top, 42.5f);
        RectFrame both({{0, 0, 10, 10}, {60, 80, 70, 100}, {15, 15, 20, 20}});
        frameops::SpaceEvenlyBoth(both.kf());
        EXPECT_FLOAT_EQ(both.kf().GetShape(2)->BoundsF().left, 32.5f);
        EXPECT_FLOAT_EQ(both.kf().GetShape(2)->BoundsF().top, 42.5f);
    }
    {  // two shapes: nothing
        RectFrame frame({{0, 0, 10, 10}, {30, 0, 35, 10}});
        frameops::SpaceEvenlyHorizontally(frame.kf());
        ExpectBounds(frame.BoundsOf(1), 30, 0, 35, 10, "two");
    }
}

TEST(ArrangeShapes, CenterOnStageAndOnANestedMoviesOrigin) {
    struct Case {
        Box box;
        ArrangeView view;
        RectI expect;
    } cases[] = {
        // 550 x 400: the stage centre is (304, 203).
        {{0, 0, 100, 50}, {}, {254, 178, 354, 228}},
        {{254, 178, 354, 228}, {}, {254, 178, 354, 228}},
        // A centre of 50.5 moves by 253.5, rounded to 254.
        {{0, 0, 101, 50}, {}, {254, 178, 355, 228}},
        // A nested movie: the stage lies at (29, 3); the selection is centred on (0, 0).
        {{0, 0, 20, 10}, {.movieWidth = 100, .movieHeight = 80}, {294, 198, 314, 208}},
    };
    for (const Case& c : cases) {
        RectFrame frame({c.box});
        frameops::CenterOnStage(frame.kf(), c.view);
        const RectI& e = c.expect;
        ExpectBounds(frame.BoundsOf(0), e.left, e.top, e.right, e.bottom, "centre");
    }
    // A nested movie: the stage lies at (29, 3); the selection is centred on (0, 0), negative moves rounded too.
    RectFrame nested({{0, 0, 100, 50}});
    frameops::CenterOnStage(nested.kf(), {.mainMovie = false, .stageOffset = {29, 3}});
    EXPECT_FLOAT_EQ(nested.FirstPoint(0).x, -50.0f);
    EXPECT_FLOAT_EQ(nested.FirstPoint(0).y, -25.0f);
}

TEST(ArrangeShapes, FlipsMirrorAboutTheSelectionsCentreInStageUnits) {
    for (ArrangeView view : {ArrangeView{}, ArrangeView{.zoom = 2.0f, .origin = {100, 40}}}) {
        RectFrame frame({{10, 0, 30, 10}, {50, 20, 60, 40}});
        frame.Add({0, 100, 5, 105}, false);
        frameops::FlipHorizontally(frame.kf(), view);
        // Axis x = 35.
        ExpectBounds(frame.BoundsOf(0), 40, 0, 60, 10, "flip h");
        ExpectBounds(frame.BoundsOf(1), 10, 20, 20, 40, "flip h");
        ExpectBounds(frame.BoundsOf(2), 0, 100, 5, 105, "unselected");
        frameops::FlipVertically(frame.kf(), view);
        // Axis y = 20.
        ExpectBounds(frame.BoundsOf(0), 40, 30, 60, 40, "flip v");
        ExpectBounds(frame.BoundsOf(1), 10, 0, 20, 20, "flip v");
    }
}

TEST(ArrangeShapes, QuarterTurnsAboutTheSelectionsCentre) {
    struct Case {
        bool left;
        PointF first;
    } cases[] = {{true, {10, 50}}, {false, {30, 10}}};
    for (const Case& c : cases) {
        RectFrame frame({{0, 20, 40, 40}});
        frame.kf().PushState(0, "Rotate", 0, frame.f.doc);
        const int result = c.left ? frameops::RotateLeft90(frame.kf(), {}) : frameops::RotateRight90(frame.kf(), {});
        EXPECT_EQ(result, 1);
        ExpectBounds(frame.BoundsOf(0), 10, 10, 30, 50, "turn");
        EXPECT_FLOAT_EQ(frame.FirstPoint(0).x, c.first.x);
        EXPECT_FLOAT_EQ(frame.FirstPoint(0).y, c.first.y);
        EXPECT_FLOAT_EQ(frame.kf().GetShape(0)->Pivot().x, 20.0f);
        EXPECT_FLOAT_EQ(frame.kf().GetShape(0)->Pivot().y, 30.0f);
        // The previous state keeps the shape as it was.
        EXPECT_EQ(frame.kf().GetPreviousState()->GetShape(0)->Bounds().right, 40);
    }
    // An empty frame turns nothing.
    RectFrame none({});
    EXPECT_EQ(frameops::RotateRight90(none.kf(), {}), 0);
}

TEST(ArrangeShapes, StepsStartFromThePreviousState) {
    RectFrame frame({{0, 0, 40, 20}});
    CKeyFrame& kf = frame.kf();
    EXPECT_FALSE(kf.HasPreviousState());
    EXPECT_EQ(kf.GetPreviousState(), nullptr);
    // Without a previous state the step changes nothing.
    frameops::ScaleFromPrevious(kf, 0, 40, 0, 20, 0, 1, 0, 1);
    ExpectBounds(frame.BoundsOf(0), 0, 0, 40, 20, "no previous");

    kf.PushState(0, "Scale", 0, frame.f.doc);
    EXPECT_TRUE(kf.HasPreviousState());
    // Neutral factors give the previous shape back.
    frameops::ScaleFromPrevious(kf, 0, 40, 0, 20, 0, 0, 0, 0);
    ExpectBounds(frame.BoundsOf(0), 0, 0, 40, 20, "neutral");
    // Two steps end where one step with the final values ends: twice as wide from the left edge.
    frameops::ScaleFromPrevious(kf, 0, 40, 0, 20, 0, 0.5f, 0, 0);
    frameops::ScaleFromPrevious(kf, 0, 40, 0, 20, 0, 1, 0, 0);
    ExpectBounds(frame.BoundsOf(0), 0, 0, 80, 20, "two steps");
}

// A current state that is not in the list is not the first one: there is a state before it to
// start from, though none can be named.
TEST(ArrangeShapes, OnlyTheFirstStateOrNoneHasNothingBeforeIt) {
    CKeyFrame empty;
    EXPECT_FALSE(empty.HasPreviousState());
    RectFrame frame({{0, 0, 40, 20}});
    CKeyFrame& kf = frame.kf();
    FrameState* first = kf.GetCurrentState();
    FrameState stray(0, "stray", 0);
    kf.m_pCurrentState = &stray;
    EXPECT_TRUE(kf.HasPreviousState());
    EXPECT_EQ(kf.GetPreviousState(), nullptr);
    EXPECT_EQ(frameops::ScaleFromPrevious(kf, 0, 40, 0, 20, 0, 1, 0, 0), 0) << "the stray state holds no shapes";
    kf.m_pCurrentState = first;
    EXPECT_FALSE(kf.HasPreviousState());
}

TEST(ArrangeShapes, ToolStepsPairEachShapeWithItsPreviousState) {
    RectFrame frame({{0, 0, 40, 20}, {50, 0, 60, 10}});
    CKeyFrame& kf = frame.kf();
    // A drag step of a tool: each shape is its previous shape moved right by dx.
    int calls = 0;
    auto dragBy = [&](float dx) {
        return frameops::ToolStepFromPrevious(kf, [&](ShapeByFrame& shape, const ShapeByFrame& previous) {
            ++calls;
            const RectI before = previous.Bounds();
            const RectI now = shape.Bounds();
            shape.MoveBy(static_cast<float>(before.left - now.left) + dx, 0);
        });
    };
    EXPECT_EQ(dragBy(5), 2);
    EXPECT_EQ(calls, 0) << "no previous state, no step";
    kf.PushState(0, "Move Points", 0, frame.f.doc);
    EXPECT_EQ(dragBy(5), 2);
    EXPECT_EQ(dragBy(12), 2);
    EXPECT_EQ(calls, 4);
    // The second step starts again from the state before the drag, not from the first step.
    ExpectBounds(frame.BoundsOf(0), 12, 0, 52, 20, "first");
    ExpectBounds(frame.BoundsOf(1), 62, 0, 72, 10, "second");
    kf.Undo(1, frame.f.doc);
    ExpectBounds(frame.BoundsOf(0), 0, 0, 40, 20, "undone");
}

// What a tool step may change in a shape: its points, their kinds and control points, its fill.
struct StepShapeLook {
    std::vector<float> points;  // x, y, curve flag, control x, control y per vertex (stage units)
    std::uint32_t colour = 0, transparency = 0;
    int gradientBands = -1;
    bool operator==(const StepShapeLook&) const = default;
};

std::vector<StepShapeLook> LookOfSteppedFrame(const CKeyFrame& kf) {
    std::vector<StepShapeLook> out;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        StepShapeLook look;
        for (int v = 0; s->Outline() && v < s->Outline()->GetVertexCount(); ++v) {
            const CVertexByFrame* p = s->Outline()->GetVertex(v);
            look.points.insert(look.points.end(), {p->GetX() + s->Position().x, p->GetY() + s->Position().y,
                                                   p->IsSpline() ? 1.0f : 0.0f, p->GetControlX(), p->GetControlY()});
        }
        look.colour = s->GetBodyColor();
        look.transparency = s->GetBodyTrans();
        look.gradientBands = s->GetGradient() ? s->GetGradient()->GetBandCount() : -1;
        out.push_back(look);
    }
    return out;
}

// A curve whose control point lies midway along its segment runs straight: it counts as a line.
std::vector<StepShapeLook> StraightenedLook(std::vector<StepShapeLook> looks) {
    for (StepShapeLook& look : looks) {
        std::vector<float>& p = look.points;
        const std::size_t n = p.size() / 5;
        for (std::size_t v = 0; v < n; ++v) {
            const std::size_t b = ((v + n - 1) % n) * 5, at = v * 5;
            if (p[at + 2] == 0.0f) continue;
            if (std::abs(p[at + 3] - (p[b] + p[at]) / 2) < 0.001f &&
                std::abs(p[at + 4] - (p[b + 1] + p[at + 1]) / 2) < 0.001f)
                p[at + 2] = p[at + 3] = p[at + 4] = 0.0f;
        }
    }
    return looks;
}

TEST(ArrangeShapes, ToolStepsRepeatedGiveTheLastStepsResultAndUndoRestores) {
    // Two rectangles at zoom 1, view origin (0, 0): the left one selected with its first vertex
    // selected, the right one not selected.
    // A step's values for a first move (0) or the last one (1).
    using Step = std::function<void(CKeyFrame&, EditSettings&, int, CFunMovie&)>;
    struct Case {
        const char* name;
        Step step;
    };
    const Case cases[] = {
        {"point drag",
         [](CKeyFrame& kf, EditSettings&, int last, CFunMovie&) {
             frameops::PointDragStep(kf, {0, 2, false, {}}, last ? 10 : 5, last ? -4 : 3, 1.0f);
         }},
        {"point drag at zoom 2",
         [](CKeyFrame& kf, EditSettings&, int last, CFunMovie&) {
             frameops::PointDragStep(kf, {1, 0, false, {}}, last ? 9 : 3, 0, 2.0f);
         }},
        {"selected points drag",
         [](CKeyFrame& kf, EditSettings&, int last, CFunMovie&) {
             frameops::PointSelectDragStep(kf, last ? 7 : 3, last ? 1 : 3, 1.0f);
         }},
        {"delete point",
         [](CKeyFrame& kf, EditSettings& ed, int, CFunMovie&) {
             frameops::DeletePointStep(kf, ed, {90, 0}, nullptr);
         }},
        {"add point",
         [](CKeyFrame& kf, EditSettings& ed, int last, CFunMovie&) {
             frameops::AddPointStep(kf, ed, {last ? 20 : 10, 0});
         }},
        {"add curve",
         [](CKeyFrame& kf, EditSettings& ed, int last, CFunMovie& movie) {
             frameops::AddCurveStep(kf, ed, {last ? 21 : 10, last ? 21 : 22}, &movie);
         }},
    };
    auto makeFrame = [] {
        auto frame = std::make_unique<RectFrame>(std::initializer_list<Box>{{0, 0, 40, 20}});
        frame->Add({50, 0, 90, 20}, false);
        frame->kf().GetShape(0)->Outline()->GetVertex(0)->Select();
        return frame;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditSettings ed;
        // One step with the last values.
        auto once = makeFrame();
        const std::vector<StepShapeLook> before = LookOfSteppedFrame(once->kf());
        once->kf().PushState(0, "Step", 0, once->f.doc);
        c.step(once->kf(), ed, 1, once->f.movie);
        const std::vector<StepShapeLook> expected = LookOfSteppedFrame(once->kf());
        EXPECT_TRUE(expected != before) << "the step changed nothing";
        // Two drag moves: the first leaves no trace in the second.
        auto twice = makeFrame();
        twice->kf().PushState(0, "Step", 0, twice->f.doc);
        c.step(twice->kf(), ed, 0, twice->f.movie);
        c.step(twice->kf(), ed, 1, twice->f.movie);
        EXPECT_EQ(LookOfSteppedFrame(twice->kf()) == expected, true);
        twice->kf().Undo(1, twice->f.doc);
        // A segment turned into a curve stays one through the history, midway: it runs straight.
        EXPECT_EQ(StraightenedLook(LookOfSteppedFrame(twice->kf())) == StraightenedLook(before), true) << "Undo";
    }
}

TEST(ArrangeShapes, ScaleAndTranslateMarkedOrAll) {
    RectFrame frame({{20, 20, 60, 40}, {100, 100, 110, 110}});
    frame.kf().GetShape(0)->GetShapeParent()->m_bMark = 1;
    // Marked only: about the centre of the marked shapes (40, 30).
    frameops::ScaleAndTranslate(frame.kf(), 0, 2.0f, 999.0f, 999.0f, 5.0f, 0.0f);
    ExpectBounds(frame.BoundsOf(0), 5, 10, 85, 50, "marked");
    ExpectBounds(frame.BoundsOf(1), 100, 100, 110, 110, "unmarked");
    frameops::ScaleAndTranslate(frame.kf(), 1, 1.0f, 0.0f, 0.0f, 0.0f, 7.0f);
    ExpectBounds(frame.BoundsOf(1), 100, 107, 110, 117, "all");
}

}  // namespace
}  // namespace glim::test
