#include "model/tween/frame_tweens.h"
#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/tween/movie_stepper.h"
#include "support/kind_registries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace glim;

namespace {

using Position = std::pair<int, int>;

// A movie of key frames with the given tweened-frame counts; every key frame shows one square
// vertex shape, moved 40 pixels right and grown by 10 per key frame, its colour reddening.
struct SteppedMovie {
    BasicMovieContext doc;
    CFunMovie movie;
    NSidedShape* shape = nullptr;

    explicit SteppedMovie(const std::vector<int>& tweens) {
        AddVertexKinds(doc.Kinds());
        doc.m_Settings.m_nFrameRate = 12;
        movie.SetDocument(&doc);
        auto parent = std::make_unique<NSidedShape>("square");
        shape = parent.get();
        for (int i = 0; i < 4; ++i) shape->AddVertexParent(std::make_unique<CLineVertexParent>());
        movie.AddShapeParent(std::move(parent));
        for (std::size_t k = 0; k < tweens.size(); ++k) {
            CKeyFrame* kf = movie.AppendNewKeyFrame();
            kf->SetTweenCount(tweens[k], doc);
            const float size = 10.0f + 10.0f * static_cast<float>(k);
            std::unique_ptr<ShapeByFrame> s =
                MakeState(40.0f * static_cast<float>(k), size, MakeRgb(static_cast<int>(60 * k), 0, 0));
            kf->AddShapeNoUndo(s);
        }
    }

    std::unique_ptr<ShapeByFrame> MakeState(float x, float size, ColorRef colour) {
        auto s = std::make_unique<NSidedByFrame>(shape, colour, 1, 0, 1);
        s->SetPosition({x, 0.0f});
        const float pts[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
        for (int i = 0; i < 4; ++i) {
            std::unique_ptr<CVertexByFrame> v = shape->GetVertexParent(i)->CreateVertexByFrame();
            v->m_x = pts[i][0];
            v->m_y = pts[i][1];
            s->AddVertex(std::move(v));
        }
        return s;
    }
};

Position At(const MovieStepper& s) { return {s.GetOrdinal(), s.GetTweenIndex()}; }

// What the stepper showed: each position's name and counter, and the repaints it asked for.
struct ShownSteps : StepPositionView {
    std::vector<std::pair<std::string, std::string>> shown;
    int repaints = 0;
    void ShowStepStatus(const std::string& name, const std::string& counter) override {
        shown.emplace_back(name, counter);
    }
    void RepaintStep() override { ++repaints; }
};

}  // namespace

TEST(FrameTweens, PreparingBuildsOneTweenPerShapeAndAnswersTheTweenedFrames) {
    SteppedMovie m({3, 0, 5});
    const struct { int frame, count; } rows[] = {{0, 3}, {1, 0}, {2, 0}};
    for (const auto& r : rows) {
        EXPECT_EQ(PrepareFrameTweens(m.movie, m.doc, r.frame), r.count) << r.frame;
        ASSERT_EQ(m.movie.GetBuiltTweenCount(), 1) << r.frame;
        EXPECT_EQ(m.movie.GetTween(0)->GetStepCount(), r.count) << r.frame;
    }
    // The last key frame tweens toward itself.
    EXPECT_EQ(m.movie.GetTween(0)->IsOpenEnded(), 1);

    // A one-frame movie answers its own count.
    SteppedMovie single({4});
    EXPECT_EQ(PrepareFrameTweens(single.movie, single.doc, 0), 4);

    // Frame 1 sees one previous key frame and its count, frame 0 none.
    TweenBuildArgs args;
    FillNeighbours(args, m.movie, false, 1, 3, m.doc);
    EXPECT_EQ(args.prev[0], m.movie.GetKeyFrame(0));
    EXPECT_EQ(args.prevCount[0], 3);
    EXPECT_EQ(args.prev[1], nullptr);
    EXPECT_EQ(args.next[0], m.movie.GetKeyFrame(2));
    EXPECT_EQ(args.next[1], nullptr);
    FillNeighbours(args, m.movie, false, 0, 3, m.doc);
    EXPECT_EQ(args.prev[0], nullptr);
    EXPECT_EQ(args.nextCount[0], 0);
    EXPECT_EQ(args.nextCount[1], 5);
}

TEST(FrameTweens, SmoothMotionUsesTheCubicTweenOnlyWithFourMatchingStates) {
    SteppedMovie m({2, 2, 2, 2, 2});
    m.shape->SetSmoothMotion(1);
    PrepareFrameTweens(m.movie, m.doc, 1);
    EXPECT_EQ(m.movie.GetTween(0)->IsCubicTween(), 1);
    EXPECT_EQ(static_cast<CTweenShapeWVCubic*>(m.movie.GetTween(0))->GetMode(), 0);
    PrepareFrameTweens(m.movie, m.doc, 3);
    EXPECT_EQ(static_cast<CTweenShapeWVCubic*>(m.movie.GetTween(0))->GetMode(), -2);

    // One state with another vertex count: the plain vertex tween.
    CKeyFrame* third = m.movie.GetKeyFrame(2);
    auto* state = dynamic_cast<ShapeWVByFrame*>(third->GetShape(0));
    state->m_Vertices.pop_back();
    PrepareFrameTweens(m.movie, m.doc, 1);
    EXPECT_EQ(m.movie.GetTween(0)->IsCubicTween(), 0);
}

TEST(FrameTweens, SmoothMotionTakesTheFirstNeighbourhoodWhoseKeyFramesExist) {
    // Key frames 2, 3 and 4 follow key frame 1, but the last of them does not show the shape: the
    // cubic tween through key frames 0 to 3 is not tried instead, the plain tween is used.
    SteppedMovie m({2, 2, 2, 2, 2});
    m.shape->SetSmoothMotion(1);
    CKeyFrame* last = m.movie.GetKeyFrame(4);
    std::unique_ptr<ShapeByFrame> removed = last->RemoveShape(last->GetShape(0));
    ASSERT_EQ(last->GetShapeCount(), 0);
    PrepareFrameTweens(m.movie, m.doc, 1);
    EXPECT_EQ(m.movie.GetTween(0)->IsCubicTween(), 0);
}

namespace {
class RotateStub : public CEffect {
public:
    bool IsSpinRotate() const override { return true; }
    bool IsRotate() const override { return true; }
};
}  // namespace

TEST(FrameTweens, TheRotatingGroupIsTheOutermostOfTheRotatingGroupsFromTheShapeOut) {
    // The enclosing groups from the innermost out, which of them rotate, and which is the tween's
    // rotating group (-1: none).
    const struct {
        std::vector<bool> rotates;
        int expected;
    } rows[] = {
        {{}, -1},
        {{true}, 0},
        {{false, true}, -1},
        {{true, true, false, true}, 1},
    };
    for (const auto& r : rows) {
        SteppedMovie m({2, 2});
        std::vector<std::unique_ptr<NSidedShape>> groups;
        CShapeParent* inner = m.shape;
        for (bool rotates : r.rotates) {
            groups.push_back(std::make_unique<NSidedShape>("group"));
            if (rotates) groups.back()->AddEffect(EffectList::SpinRotate, std::make_unique<RotateStub>());
            inner->m_pEnclosingGroup = groups.back().get();
            inner = groups.back().get();
        }
        PrepareFrameTweens(m.movie, m.doc, 0);
        const CShapeParent* expected = r.expected < 0 ? nullptr : groups[static_cast<std::size_t>(r.expected)].get();
        EXPECT_EQ(m.movie.GetTween(0)->GetRotatingGroup(), expected) << r.rotates.size();
        m.shape->m_pEnclosingGroup = nullptr;
    }
}

// The frame's mask links are made before its tweens: a mask of depth 2 above two shapes gets its
// mask tween once, before the first shape it masks.
TEST(FrameTweens, AMaskGetsItsMaskTweenOnceBeforeTheShapesItMasks) {
    SteppedMovie m({2, 2});
    m.doc.SetCurrentMovie(nullptr, &m.movie);
    auto second = std::make_unique<NSidedShape>("second");
    NSidedShape* other = second.get();
    for (int i = 0; i < 4; ++i) other->AddVertexParent(std::make_unique<CLineVertexParent>());
    m.movie.AddShapeParent(std::move(second));
    auto maskParent = std::make_unique<NSidedShape>("mask");
    NSidedShape* mask = maskParent.get();
    mask->SetMask(1);
    mask->SetMdValue(2);
    for (int i = 0; i < 3; ++i) mask->AddVertexParent(std::make_unique<CLineVertexParent>());
    m.movie.AddShapeParent(std::move(maskParent));
    m.shape->SetLevel(0);
    other->SetLevel(1);
    mask->SetLevel(2);
    for (int k = 0; k < 2; ++k) {
        CKeyFrame* kf = m.movie.GetKeyFrame(k);
        auto os = std::make_unique<NSidedByFrame>(other, 0, 1, 0, 1);
        for (int i = 0; i < 4; ++i) os->AddVertex(other->GetVertexParent(i)->CreateVertexByFrame());
        std::unique_ptr<ShapeByFrame> owned2(os.release());
        kf->AddShapeNoUndo(owned2);
        auto ms = std::make_unique<NSidedByFrame>(mask, 0, 1, 0, 1);
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<CVertexByFrame> v = mask->GetVertexParent(i)->CreateVertexByFrame();
            v->m_x = 5.0f * i;
            ms->AddVertex(std::move(v));
        }
        std::unique_ptr<ShapeByFrame> owned(ms.release());
        kf->AddShapeNoUndo(owned);
    }
    PrepareFrameTweens(m.movie, m.doc, 0);
    const CKeyFrame* kf = m.movie.GetKeyFrame(0);
    EXPECT_EQ(kf->GetShape(0)->MaskPartner(), kf->GetShape(2));
    EXPECT_EQ(kf->GetShape(1)->MaskPartner(), kf->GetShape(2));
    ASSERT_EQ(m.movie.GetBuiltTweenCount(), 4);  // the mask tween, the square, the second shape, the mask's own
    const CTweenShape* first = m.movie.GetTween(0);
    EXPECT_EQ(first->IsMaskTween(), 1);
    EXPECT_EQ(first->GetShapeParent(), mask);
    EXPECT_EQ(first->GetSegmentIndex(), -1);
    int maskTweens = 0;
    for (int i = 0; i < m.movie.GetBuiltTweenCount(); ++i) maskTweens += m.movie.GetTween(i)->IsMaskTween();
    EXPECT_EQ(maskTweens, 1);
    EXPECT_EQ(m.movie.GetTween(1)->GetShapeParent(), m.shape);
    EXPECT_EQ(m.movie.GetTween(1)->GetSegmentIndex(), 0);
    EXPECT_EQ(m.movie.GetTween(2)->GetShapeParent(), other);
}

TEST(FrameTweens, AlternateFramesBuildOverTheirKeyFrame) {
    SteppedMovie m({2, 4});
    // Two alternate frames of the same square, moved down.
    for (int a = 0; a < 2; ++a) {
        auto alt = std::make_unique<CKeyFrame>();
        alt->CreateInitialState();
        alt->SetTweenCount(3, m.doc);
        std::unique_ptr<ShapeByFrame> s = m.MakeState(0, 10, 0);
        s->SetPosition({s->Position().x, 50.0f * static_cast<float>(a + 1)});
        alt->AddShapeNoUndo(s);
        m.movie.AddAltFrame(std::move(alt));
    }
    // Over key frame 0: its tween first, then the alternate frame's, both with the alternate
    // frame's count of tweened frames.
    EXPECT_EQ(PrepareAltFrameTweens(m.movie, m.doc, 0, 0), 3);
    EXPECT_EQ(m.movie.GetKeyFrameTweenCount(), 1);
    ASSERT_EQ(m.movie.GetBuiltTweenCount(), 2);
    EXPECT_EQ(m.movie.GetTween(0)->GetStepCount(), 3);
    EXPECT_EQ(m.movie.GetTween(0)->GetStartState(), m.movie.GetKeyFrame(0)->GetShape(0));
    EXPECT_EQ(m.movie.GetTween(1)->GetStepCount(), 3);
    EXPECT_FLOAT_EQ(m.movie.GetTween(1)->GetY(4), 100.0f);

    // Over a key frame position that does not exist: only the alternate frame's tween; the last
    // alternate frame of several shows no tweened frames.
    EXPECT_EQ(PrepareAltFrameTweens(m.movie, m.doc, 5, 1), 0);
    EXPECT_EQ(m.movie.GetKeyFrameTweenCount(), 0);
    EXPECT_EQ(m.movie.GetBuiltTweenCount(), 1);
}

TEST(MovieStepping, ForwardAndBackwardVisitTheTweenedFrames) {
    SteppedMovie m({3, 0, 5});
    ShownSteps view;
    MovieStepper stepper(m.movie, m.doc, view);
    stepper.SingleStep(0);
    std::vector<Position> visited{At(stepper)};
    while (stepper.CanStepForward()) {
        const int repaints = view.repaints;
        stepper.StepForward();
        EXPECT_GT(view.repaints, repaints) << "each step repaints the view";
        visited.push_back(At(stepper));
    }
    const std::vector<Position> forward{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}};
    EXPECT_EQ(visited, forward);
    stepper.StepForward();  // disabled: nothing moves
    EXPECT_EQ(At(stepper), Position(2, 0));
    EXPECT_EQ(view.shown.back().second, "0");

    stepper.StepBackward();
    EXPECT_EQ(At(stepper), Position(1, 0));
    stepper.StepBackward();
    EXPECT_EQ(At(stepper), Position(0, 3));
    EXPECT_EQ(view.shown.back().second, "3");
    EXPECT_EQ(m.movie.GetTween(0)->GetStepCount(), 3);
    while (stepper.CanStepBackward()) stepper.StepBackward();
    EXPECT_EQ(At(stepper), Position(0, 0));

    // A movie of one key frame never steps forward.
    SteppedMovie single({4});
    MovieStepper one(single.movie, single.doc, view);
    one.SingleStep(0);
    EXPECT_FALSE(one.CanStepForward());
}

TEST(MovieStepping, ConvertingATweenedFrameGivesAKeyFrameEqualToTheInBetween) {
    SteppedMovie m({3, 0, 5});
    ShownSteps view;
    MovieStepper stepper(m.movie, m.doc, view);
    stepper.SingleStep(0);
    stepper.StepForward();
    stepper.StepForward();
    ASSERT_EQ(At(stepper), Position(0, 2));
    EXPECT_FALSE(stepper.CanConvertTweenToKeyFrame(true, false));
    EXPECT_FALSE(stepper.CanConvertTweenToKeyFrame(false, true));

    // What the tween computes for step 2 of 3 (halfway).
    std::unique_ptr<ShapeByFrame> expected(m.movie.GetTween(0)->MakeStateAt(2));
    ASSERT_TRUE(expected);
    ASSERT_EQ(stepper.ConvertTweenToKeyFrame(), 1);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 4);
    EXPECT_EQ(m.movie.GetKeyFrame(0)->GetTweenCountFor(m.doc), 1);
    CKeyFrame* made = m.movie.GetKeyFrame(1);
    EXPECT_EQ(made->GetTweenCountFor(m.doc), 1);
    EXPECT_EQ(At(stepper), Position(1, 0));
    EXPECT_TRUE(m.doc.m_bModified);

    ASSERT_EQ(made->GetShapeCount(), 1);
    const ShapeByFrame* got = made->GetShape(0);
    EXPECT_EQ(got->GetShapeParent(), m.shape);
    EXPECT_EQ(got->GetBodyColor(), expected->GetBodyColor());
    EXPECT_EQ(got->GetBodyColor(), MakeRgb(30, 0, 0));
    ASSERT_EQ(VertexCountOf(*got), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(got->Position().x + got->Outline()->GetVertex(i)->GetX(),
                        expected->Position().x + expected->Outline()->GetVertex(i)->GetX());
        EXPECT_FLOAT_EQ(got->Outline()->GetVertex(i)->GetY(), expected->Outline()->GetVertex(i)->GetY());
    }
    // Halfway from the 10-pixel square at x 0 to the 20-pixel square at x 40.
    EXPECT_FLOAT_EQ(got->Position().x + got->Outline()->GetVertex(2)->GetX(), 35.0f);
    EXPECT_FLOAT_EQ(got->Outline()->GetVertex(2)->GetY(), 15.0f);
    // The first key frame keeps its own shape.
    EXPECT_FLOAT_EQ(m.movie.GetKeyFrame(0)->GetShape(0)->Outline()->GetVertex(2)->GetY(), 10.0f);
}
