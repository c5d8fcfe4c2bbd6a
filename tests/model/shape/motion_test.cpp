// Movie-wide walks of a shape: motion-path lay-out and the move lock it puts
// on the key frames between the ends, unused shapes and the next level, the key
// frames effects need, and the SWF placement of a state.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effects/canned/canned_effects.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/selection/point_edit.h"
#include "model/shape/vertex.h"
#include "model/tween/motion_path.h"
#include "model/tween/tween_shape.h"

namespace glim {
namespace {

// The notice test compares the first message of the document with this text in full, so a change
// of wording or punctuation in the program has to be made here too.
constexpr const char* kNotice = "Position of the object is set by the motion path.";

// A movie of key frames with the given in-between counts and one n-sided
// shape: a 10 x 10 square centred on the state's position.
struct MotionMovie {
    // Declared before the movie, which is given its address in the constructor; members are
    // destroyed in reverse order, so the document outlives the movie that points at it.
    BasicMovieContext doc;
    CFunMovie movie;
    NSidedShape* parent = nullptr;
    // Borrowed pointers, indexed by key-frame number as the case tables use it. Ownership passes
    // to the movie in the constructor, so none of them may be deleted or used after the movie is
    // gone.
    std::vector<CKeyFrame*> frames;

    explicit MotionMovie(const std::vector<int>& tweens) {
        movie.SetDocument(&doc);
        auto p = std::make_unique<NSidedShape>("Ball", 1);
        parent = p.get();
        movie.AddShapeParent(std::move(p));
        for (int n : tweens) {
            auto kf = std::make_unique<CKeyFrame>(0);
            kf->CreateInitialState();
            // Kept as given, also when negative: -1 means that the key frame has no count of its
            // own and that the document's default applies.
            kf->m_nTweens = n;
            frames.push_back(kf.get());
            movie.AddKeyFrame(std::move(kf));
        }
    }

    // Puts a state of the shape into one key frame and returns a borrowed pointer to it. The first
    // call draws the four corners; each later call copies that outline, so what differs between
    // the states is their position.
    NSidedByFrame* Place(int frame, float x, float y) {
        auto s = std::make_unique<NSidedByFrame>(parent, 0, 1, 0, 1);
        NSidedByFrame* raw = s.get();
        if (!first) {
            for (PointF p : {PointF{-5, -5}, PointF{5, -5}, PointF{5, 5}, PointF{-5, 5}})
                raw->AddLineVertexAt(p.x, p.y, 0);
            first = raw;
        } else {
            // Clones keep the vertex parents of the first state. Drawing the corners afresh would
            // give the shape further vertex parents, and the vertex-kind test counts on four for
            // three states.
            for (int i = 0; i < first->GetVertexCount(); ++i) raw->AddVertex(first->GetVertex(i)->Clone());
        }
        raw->SetPosition({x, y});
        // AddShapeNoUndo is given a named variable of the base pointer type, so the state is moved
        // over into one first; raw stays usable because the object itself does not change.
        std::unique_ptr<ShapeByFrame> owned(s.release());
        frames[static_cast<std::size_t>(frame)]->AddShapeNoUndo(owned, &doc);
        return raw;
    }

    // The cast holds because Place puts nothing but NSidedByFrame states into these frames. Ask
    // only for a key frame that Place has filled, since callers use the result without a null
    // check.
    NSidedByFrame* StateAt(int frame) const {
        return static_cast<NSidedByFrame*>(frames[static_cast<std::size_t>(frame)]->FindShapeOfParent(parent));
    }

    // Outline that later states are copied from, borrowed from the key frame it was placed in. It
    // is the state of the first call to Place, whichever frame that call named.
    NSidedByFrame* first = nullptr;
};

// Measured from the bounds and not read from Position(), so a test also sees whether the outline
// went along. The corners lie 5 to each side, which makes the centre equal to the position given
// to Place.
PointF Centre(const ShapeByFrame& s) {
    const RectF b = s.BoundsF();
    return {(b.left + b.right) * 0.5f, (b.top + b.bottom) * 0.5f};
}

constexpr float kUnmoved = -1000.0f;  // where a state between the ends starts

// A key frame's share of the path is the number of frames between the first holder and it, divided
// by the number between the first and the last holder. A key frame takes one frame plus its
// in-betweens.
TEST(MotionPath, LaysStatesOnTheLineSpacedByTime) {
    struct Case {
        const char* name;
        std::vector<int> tweens;       // in-between frames after each key frame
        std::vector<int> held;         // key frames holding the shape
        // A limit strictly between the ends does not shorten the walk: with limit 2 key frame 3
        // still goes to 75. A limit equal to either end leaves the states between the ends where
        // they were.
        int limit;                     // limit key frame, -1 for none
        std::vector<float> expectedX;  // per held key frame; kUnmoved: not moved
    };
    // With nine in-betweens key frame 0 lasts 10 frames, so key frames 1 to 4 start at frames 10,
    // 11, 12 and 13. Thirteen frames span the path, and key frame 1 lies at 10/13 of it.
    const float f10 = 100.0f * 10 / 13, f11 = 100.0f * 11 / 13, f12 = 100.0f * 12 / 13;
    const Case cases[] = {
        {"even spacing", {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, -1, {0, 25, 50, 75, 100}},
        {"nine in-betweens after the first", {9, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, -1, {0, f10, f11, f12, 100}},
        {"frame without the shape still counts", {0, 0, 0, 0, 0}, {0, 1, 3, 4}, -1, {0, 25, 75, 100}},
        {"range away from frame zero", {3, 0, 1, 0, 7}, {1, 2, 3}, -1, {0, 100.0f / 3, 100}},
        {"one key frame", {0, 0, 0}, {1}, -1, {0}},
        {"two adjacent key frames", {0, 0, 0}, {0, 1}, -1, {0, 100}},
        {"limit inside the range", {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, 2, {0, 25, 50, 75, 100}},
        {"limit at the first key frame", {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, 0, {0, kUnmoved, kUnmoved, kUnmoved, 100}},
        {"limit at the last key frame", {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, 4, {0, kUnmoved, kUnmoved, kUnmoved, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotionMovie m(c.tweens);
        m.parent->SetMotionPath(std::make_unique<CLinearMotionPath>());
        // Counts the holders, not the key frames of the movie: with {0, 1, 3, 4} the last end is
        // index 3, which is key frame 4.
        const std::size_t n = c.held.size();
        for (std::size_t i = 0; i < n; ++i) {
            // With a single holder the index is both first and last; the start position wins
            // below, so the state is placed at (0, 20) and expected to stay there.
            const bool end = i == 0 || i + 1 == n;
            // The ends run from (0, 20) to (100, 60); the others start far off.
            const float x = i == 0 ? 0.0f : (end ? 100.0f : kUnmoved);
            const float y = i == 0 ? 20.0f : (end ? 60.0f : kUnmoved);
            m.Place(c.held[i], x, y);
        }
        m.parent->ApplyMotionPath(m.movie, c.limit);
        for (std::size_t i = 0; i < n; ++i) {
            const PointF p = Centre(*m.StateAt(c.held[i]));
            const float ex = c.expectedX[i];
            EXPECT_NEAR(p.x, ex, 1e-3) << "key frame " << c.held[i];
            // The path climbs 40 while x runs 100, hence 0.4 per unit: x = 25 gives y = 30. The
            // exact comparison with kUnmoved is sound because the value is copied from the table
            // and never computed.
            const float ey = ex == kUnmoved ? kUnmoved : 20.0f + ex * 0.4f;
            EXPECT_NEAR(p.y, ey, 1e-3) << "key frame " << c.held[i];
        }
    }
}

TEST(MotionPath, DefaultInBetweenCountComesFromTheDocument) {
    // Key frames with no own count take the document's default (6 here):
    // 7 frames per key frame, so key frame 1 of 0..2 sits half way.
    MotionMovie m({-1, 0, 0});
    // Set after the key frames were made, so the test also shows that the default is looked up
    // when the path is applied and not copied into the key frames.
    m.doc.m_Settings.m_nDefaultTweens = 6;
    m.frames[1]->m_nTweens = 0;
    m.parent->SetMotionPath(std::make_unique<CLinearMotionPath>());
    m.Place(0, 0, 0);
    m.Place(1, kUnmoved, 0);
    m.Place(2, 80, 0);
    m.parent->ApplyMotionPath(m.movie);
    // Key frame 0 lasts 1 + 6 = 7 frames and key frame 1 lasts one, so the path spans 8 frames and
    // key frame 1 starts at frame 7: 80 * 7 / 8 = 70.
    EXPECT_NEAR(Centre(*m.StateAt(1)).x, 80.0f * 7 / 8, 1e-3);
}

TEST(MotionPath, WithoutAPathNothingMoves) {
    MotionMovie m({0, 0, 0});
    m.Place(0, 0, 0);
    m.Place(1, kUnmoved, kUnmoved);
    m.Place(2, 100, 0);
    m.parent->ApplyMotionPath(m.movie);
    // Compared exactly, since a state that is not laid out must keep the very value it was placed
    // with.
    EXPECT_EQ(Centre(*m.StateAt(1)).x, kUnmoved);
}

// The document's current movie is the one being edited.
void MakeCurrent(MotionMovie& m) { m.doc.SetCurrentMovie(nullptr, &m.movie); }

// Has no set-up of its own; it only gives the tests below a common suite name, and each of them
// builds its own movie.
class MoveLock : public ::testing::Test {};

TEST_F(MoveLock, OnlyTheEndsOfAPathMove) {
    struct Case {
        bool path;
        int frame;
        bool moves;
    };
    const Case cases[] = {
        {true, 0, true}, {true, 1, false}, {true, 2, false}, {true, 3, true}, {false, 1, true}, {false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "path " << c.path << " frame " << c.frame);
        // A new movie and document per case also means a notice flag that is not yet set; with a
        // shared document only the first refused move would add a message.
        MotionMovie m({0, 0, 0, 0});
        // MoveFrom is handed a key frame and the document but no movie, so the movie under test is
        // made the document's current one first.
        MakeCurrent(m);
        if (c.path) m.parent->SetMotionPath(std::make_unique<CLinearMotionPath>());
        for (int k = 0; k < 4; ++k) m.Place(k, 10.0f * k, 0);
        NSidedByFrame* s = m.StateAt(c.frame);
        // The offset is applied to this copy's position, which is why it is taken before the move.
        // For key frame 3 the saved x is 30 and the result 37.
        std::unique_ptr<ShapeByFrame> saved(s->Clone());
        s->Select();
        s->MoveFrom(m.frames[static_cast<std::size_t>(c.frame)], saved.get(), 7, 3, &m.doc);
        EXPECT_EQ(s->Position().x, 10.0f * c.frame + (c.moves ? 7.0f : 0.0f));
        EXPECT_EQ(s->Position().y, c.moves ? 3.0f : 0.0f);
        // A refused move shows the notice once; a permitted one must stay silent.
        EXPECT_EQ(m.doc.m_Messages.size(), c.moves ? 0u : 1u);
    }
}

TEST_F(MoveLock, NoticeShownOncePerDocument) {
    MotionMovie m({0, 0, 0});
    MakeCurrent(m);
    m.parent->SetMotionPath(std::make_unique<CLinearMotionPath>());
    for (int k = 0; k < 3; ++k) m.Place(k, 0, 0);
    bool& documentFlag = m.doc.m_bMotionPathNoticeShown;
    // The answer stays 1 on each call while the message comes with the first call alone: the flag
    // silences the notice, not the lock.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m.parent->IsPositionSetByMotionPath(m.frames[1], m.movie, m.doc), 1);
    ASSERT_EQ(m.doc.m_Messages.size(), 1u);
    EXPECT_EQ(m.doc.m_Messages[0], kNotice);
    EXPECT_TRUE(documentFlag);
    // A new document clears its flag: the notice comes once more.
    documentFlag = false;
    // Zero comes back here and also for the selected state below, so the return value cannot tell
    // the two apart. The message count does: it rises only once the state is selected.
    EXPECT_EQ(m.StateAt(1)->HitTestSelectedForMove(m.frames[1], m.StateAt(1), 1, 1, &m.doc), 0);
    EXPECT_EQ(m.doc.m_Messages.size(), 1u) << "an unselected state is not asked";
    m.StateAt(1)->Select();
    std::unique_ptr<ShapeByFrame> saved(m.StateAt(1)->Clone());
    EXPECT_EQ(m.StateAt(1)->HitTestSelectedForMove(m.frames[1], saved.get(), 1, 1, &m.doc), 0);
    EXPECT_EQ(m.doc.m_Messages.size(), 2u);
    // A key frame of another movie, or one not holding the shape, is not locked.
    CKeyFrame stray(0);
    stray.CreateInitialState();
    // The stray frame is not among the movie's key frames and holds no state of the shape, so the
    // path of the parent does not reach it.
    EXPECT_EQ(m.parent->IsPositionSetByMotionPath(&stray, m.movie, m.doc), 0);
}

TEST(ShapeUse, AShapeHeldOnlyByAnAlternateFrameHasNoKeyFrameRange) {
    MotionMovie alt({0});
    auto kf = std::make_unique<CKeyFrame>(0);
    kf->CreateInitialState();
    // No vertices are added, because the two questions asked here depend on which frames hold a
    // state of the parent, not on its outline.
    std::unique_ptr<ShapeByFrame> s = std::make_unique<NSidedByFrame>(alt.parent, 0, 1, 0, 1);
    kf->AddShapeNoUndo(s, &alt.doc);
    alt.movie.AddAltFrame(std::move(kf));

    // Started at 0, a valid index, so that the -1 expected below can only have been written by the
    // call.
    int first = 0, last = 0;
    alt.parent->FindKeyFrameRange(alt.movie, first, last);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    // Still in use: the export keeps its depth.
    EXPECT_FALSE(alt.parent->IsUnused(alt.movie));
}

TEST(ShapeUse, UnusedWhenNoKeyFrameAndNoAlternateFrameHoldsTheShape) {
    MotionMovie m({0, 0});
    EXPECT_TRUE(m.parent->IsUnused(m.movie));
    // Placed in the second key frame while the first stays empty, so a look at the first frame
    // alone would not be enough to find the use.
    m.Place(1, 10, 10);
    EXPECT_FALSE(m.parent->IsUnused(m.movie));
    // Another movie's frames hold nothing of it.
    CFunMovie other;
    EXPECT_TRUE(m.parent->IsUnused(other));
}

TEST(ShapeLevels, TheNextLevelInTheDocumentIsOneAboveItsCurrentMoviesHighest) {
    MotionMovie m({0});
    m.parent->m_nLevel = 4;
    // Never added to the movie, so its own level plays no part in the highest one: the movie's
    // single parent at level 4 gives 5.
    NSidedShape next("next", 1);
    // No current movie: the level of the first shape of an empty movie.
    next.AssignNextLevelInDocument(m.doc);
    EXPECT_EQ(next.GetLevel(), 0);
    m.doc.SetCurrentMovie(nullptr, &m.movie);
    next.AssignNextLevelInDocument(m.doc);
    EXPECT_EQ(next.GetLevel(), 5);
}

// An effect with settable kind answers and key-frame spans.
class SpanEffect : public CEffect {
public:
    enum Kind { FadeIn, FadeOut, Expand, Shrink, ZoomIn, Spin, Other };
    // The last two arguments override at which end the effect acts; -1 derives it from the kind.
    // FadeIn, Expand and ZoomIn then act at the start, FadeOut and Shrink at the end, Spin and
    // Other at neither.
    SpanEffect(Kind k, int duration, int start = 0, int end = 0, int atStart = -1, int atEnd = -1)
        : kind(k), duration(duration), start(start), end(end) {
        const bool startKind = k == FadeIn || k == Expand || k == ZoomIn;
        const bool endKind = k == FadeOut || k == Shrink;
        actsAtStart = atStart >= 0 ? atStart : startKind;
        actsAtEnd = atEnd >= 0 ? atEnd : endKind;
    }
    bool IsFadeIn() const override { return kind == FadeIn; }
    bool IsFadeOut() const override { return kind == FadeOut; }
    bool IsExpand() const override { return kind == Expand; }
    bool IsShrink() const override { return kind == Shrink; }
    bool IsZoomIn() const override { return kind == ZoomIn; }
    bool IsSpin() const override { return kind == Spin; }
    int ActsAtStart() const override { return actsAtStart; }
    int ActsAtEnd() const override { return actsAtEnd; }
    int GetTransitionFrameCount() const override { return duration; }
    int GetFirstFrameCount() const override { return start; }
    int GetFinalFrameCount() const override { return end; }

    Kind kind;
    int duration, start, end;
    int actsAtStart, actsAtEnd;
};

// The total is the longest effect at the start plus the longest at the end. For Expand 4, Shrink 6
// and FadeOut 1 that is 4 + max(6, 1) = 10, while the fade total sees only the 1.
TEST(EffectFrames, LongestStartAndEndEffects) {
    using E = SpanEffect;
    struct Case {
        const char* name;
        std::vector<E*> transitions;
        // Spins are measured by their first and final frame counts, not by the duration: the spin
        // with duration 50 that acts at neither end adds nothing, and one with counts 4 and 9
        // acting at the start adds 4.
        std::vector<E*> spins;
        int effect, fade, expandShrink;
    };
    const Case cases[] = {
        {"none", {}, {}, 0, 0, 0},
        {"fade in and out", {new E(E::FadeIn, 5), new E(E::FadeOut, 3)}, {}, 8, 8, 0},
        {"longest of a kind", {new E(E::FadeIn, 5), new E(E::FadeIn, 7)}, {}, 7, 7, 0},
        {"zoom in counts as start, not as fade", {new E(E::ZoomIn, 9), new E(E::FadeIn, 2)}, {}, 9, 2, 0},
        {"expand and shrink", {new E(E::Expand, 4), new E(E::Shrink, 6), new E(E::FadeOut, 1)}, {}, 10, 1, 10},
        {"spin start beats a shorter fade in", {new E(E::FadeIn, 2)}, {new E(E::Spin, 0, 4, 9, 1, 0)}, 4, 2, 0},
        {"spin at both ends", {}, {new E(E::Spin, 0, 2, 3, 1, 1)}, 5, 0, 0},
        {"spin with neither part", {}, {new E(E::Spin, 50, 6, 6, 0, 0)}, 0, 0, 0},
        {"effect acting neither at start nor end", {new E(E::Other, 8)}, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NSidedShape p("S", 1);
        // Ownership of the raw pointers in the table passes to the shape here. Each may be handed
        // over once, because the shape deletes it at the end of the iteration.
        for (E* e : c.transitions) p.AddEffect(EffectList::Transitions, std::unique_ptr<CEffect>(e));
        for (E* e : c.spins) p.AddEffect(EffectList::SpinRotate, std::unique_ptr<CEffect>(e));
        EXPECT_EQ(p.GetEffectFrames(), c.effect);
        EXPECT_EQ(p.GetFadeFrames(), c.fade);
        EXPECT_EQ(p.GetExpandShrinkFrames(), c.expandShrink);
    }
    // An effect that tells no span counts none.
    struct NoSpan : CEffect {
        // Answers its kind and nothing else, so the span comes from what CEffect itself returns,
        // and that has to add up to 0 frames.
        bool IsFadeIn() const override { return true; }
    };
    NSidedShape p("S", 1);
    p.AddEffect(EffectList::Transitions, std::make_unique<NoSpan>());
    EXPECT_EQ(p.GetFadeFrames(), 0) << "no span known without the effect's own";
}

// The arguments name both the movie that receives the tween and the key frame that follows.
// Without a movie nothing is built, even if the next key frame holds the shape.
TEST(VertexTweens, BuiltIntoTheMovieGivenInTheArguments) {
    struct Case {
        const char* name;
        bool withMovie;
        bool nextHolds;
        int tweens;  // tweens in the movie afterwards
        int openEnded;
    };
    const Case cases[] = {
        {"to the next key frame", true, true, 1, 0},
        {"next key frame without the shape", true, false, 1, 1},
        {"no movie to hand the tween to", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotionMovie m({4, 0});
        NSidedByFrame* a = m.Place(0, 0, 0);
        NSidedByFrame* b = c.nextHolds ? m.Place(1, 50, 0) : nullptr;
        TweenBuildArgs args;
        args.tweenCount = 4;
        args.next[0] = m.frames[1];
        if (c.withMovie) {
            args.movie = &m.movie;
            args.context = &m.doc;
        }
        EXPECT_EQ(a->BuildTweens(args), c.tweens);
        // Must stop the test on a mismatch, since GetTween(0) below relies on a tween being there.
        ASSERT_EQ(m.movie.GetTweenCount(), c.tweens);
        if (!c.tweens) continue;
        const CTweenShape* t = m.movie.GetTween(0);
        EXPECT_EQ(t->GetStartState(), a);
        // When the next key frame lacks the shape, the tween ends on the state it started from and
        // is marked open-ended.
        EXPECT_EQ(t->GetEndState(), b ? static_cast<ShapeByFrame*>(b) : a);
        EXPECT_EQ(t->IsOpenEnded(), c.openEnded);
        EXPECT_EQ(m.parent->m_nTweenCounter, 1);
    }
}

TEST_F(MoveLock, VertexKindChangesInEveryFrameOfTheMovie) {
    MotionMovie m({0, 0, 0});
    for (int k = 0; k < 3; ++k) m.Place(k, 10.0f * k, 0);
    // An alternate frame holding the shape, with an older modification state.
    auto alt = std::make_unique<CKeyFrame>(0);
    alt->CreateInitialState();
    // Cloned from the first placed state, so the alternate frame refers to the same vertex parents
    // as the key frames, and a replaced parent has to be replaced there too.
    std::unique_ptr<ShapeByFrame> altState(m.first->Clone());
    alt->AddShapeNoUndo(altState, &m.doc);
    alt->PushState(1, "Move", 0, m.doc);
    CKeyFrame* altFrame = alt.get();
    m.movie.AddAltFrame(std::move(alt));
    m.frames[0]->PushState(1, "Move", 0, m.doc);
    // Proves that both frames really hold more than one state before the change; otherwise the
    // checks on older states further down would pass without testing anything.
    ASSERT_GT(m.frames[0]->GetStateCount(), 1);
    ASSERT_GT(altFrame->GetStateCount(), 1);

    CVertexParent* old = m.parent->GetVertexParent(1);
    ASSERT_FALSE(old->IsSpline());
    // Started from the state in key frame 1 alone. The old vertex parent and the movie passed with
    // it are what let the change reach the other frames.
    selection::ToggleVertexKind(*m.StateAt(1), old, &m.movie, nullptr);

    CVertexParent* now = m.parent->GetVertexParent(1);
    ASSERT_NE(now, old);
    EXPECT_TRUE(now->IsSpline());
    // The new vertex parent takes the old one's place at index 1, so the count stays at the four
    // corners.
    EXPECT_EQ(m.parent->GetVertexParentCount(), 4);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const CVertexByFrame* v = m.StateAt(k)->GetVertex(1);
        EXPECT_EQ(v->GetParent(), now);
        EXPECT_TRUE(v->IsSpline());
        // A new curve bends midway between the previous vertex and this one.
        EXPECT_EQ(v->GetControlX(), 0.0f);
        // Previous vertex (-5, -5) and this one (5, -5) have their midpoint at (0, -5). The key
        // frames stand at x = 0, 10 and 20 yet share this result, so control points are relative
        // to the shape's position.
        EXPECT_EQ(v->GetControlY(), -5.0f);
        // Key frame 0 had an older state before the change and has a single one after it. The
        // alternate frame is treated differently: whichever states it still holds must each refer
        // to the new vertex parent.
        EXPECT_EQ(m.frames[static_cast<std::size_t>(k)]->GetStateCount(), 1);
    }
    for (int i = 0; i < altFrame->GetStateCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "alternate state " << i);
        FrameState* st = altFrame->GetState(i);
        ASSERT_EQ(st->GetShapeCount(), 1);
        EXPECT_EQ(st->GetShape(0)->Outline()->GetVertex(1)->GetParent(), now);
    }
    // One use per key frame plus one per state of the alternate frame; with two alternate states
    // that makes 5. A state left on the old vertex parent would show up here as a missing use.
    EXPECT_EQ(now->GetUseCount(), 3 + altFrame->GetStateCount());
}

TEST(GroupSelection, ClearedUpTheEnclosingGroups) {
    struct Case {
        const char* name;
        bool loop;  // the outer group's state names the inner group again
    };
    for (const Case c : {Case{"three levels", false}, Case{"damaged looping chain", true}}) {
        SCOPED_TRACE(c.name);
        BasicMovieContext doc;
        CKeyFrame kf(0);
        kf.CreateInitialState();
        NSidedShape inner("inner"), g1("g1"), g2("g2"), other("other");
        auto add = [&](CShapeParent* p, CShapeParent* group) {
            auto s = std::make_unique<NSidedByFrame>(p, 0, 1, 0, 1);
            // Group membership is recorded as the parent of the enclosing group; the group's own
            // state is the one in the same key frame that belongs to this parent.
            s->SetGroupParent(group);
            s->Select();
            NSidedByFrame* raw = s.get();
            std::unique_ptr<ShapeByFrame> owned(s.release());
            kf.AddShapeNoUndo(owned, &doc);
            return raw;
        };
        NSidedByFrame* a = add(&inner, &g1);
        NSidedByFrame* b = add(&g1, &g2);
        NSidedByFrame* d = add(&g2, c.loop ? &g1 : nullptr);
        NSidedByFrame* e = add(&other, nullptr);
        // The walk goes from the state to the group's state, then to that one's group, clearing
        // each but leaving the starting state selected. In the looping case g2 leads back to g1,
        // and the call must still return.
        a->ClearGroupSelection(&kf);
        EXPECT_TRUE(a->IsSelected());
        EXPECT_FALSE(b->IsSelected());
        EXPECT_FALSE(d->IsSelected());
        EXPECT_TRUE(e->IsSelected());
        e->ClearGroupSelection(&kf);
        EXPECT_TRUE(e->IsSelected());
        // Parents are declared after kf and are therefore destroyed before it, so the states are
        // taken out while their parents still exist. Counting down keeps the remaining indexes
        // valid as the list shrinks.
        for (int i = kf.GetShapeCount() - 1; i >= 0; --i) kf.RemoveShape(kf.GetShape(i));
    }
}

TEST(EffectLists, EachListKeepsItsOwnEffectsInOrderAndCopiesThem) {
    struct Tagged : CEffect {
        explicit Tagged(int n) : n(n) {}
        // Copying a parent clones its effects; without this override the copies would not be
        // Tagged, and the casts that read n at the end would be wrong.
        std::unique_ptr<CEffect> Clone() const override { return std::make_unique<Tagged>(n); }
        int n;
    };
    using L = EffectList;
    CShapeParent p;
    {
        // A shape that never had an effect answers as empty lists do.
        p.ClearEffects(L::ThreeD);
        EXPECT_EQ(p.EffectCount(L::Filters), 0);
        EXPECT_EQ(p.EffectAt(L::Filters, 0), nullptr);
        EXPECT_FALSE(p.DeleteEffectAt(L::Filters, 0));
        EXPECT_TRUE(p.TakeEffects(L::Filters).empty());
        EXPECT_FALSE(p.HasEffects() || p.HasFilter() || p.HasTransition());
        EXPECT_EQ(p.GetEffectFrames(), 0);
        CShapeParent copy;
        p.CopyTo(&copy);
        EXPECT_FALSE(copy.HasEffects());
    }
    auto add = [&p](L list, int n) {
        auto e = std::make_unique<Tagged>(n);
        Tagged* raw = e.get();
        p.AddEffect(list, std::move(e));
        // Borrowed: the shape owns the effect, so the pointer is good only until the effect is
        // deleted from its list.
        return raw;
    };
    Tagged* t1 = add(L::Transitions, 1);
    Tagged* t2 = add(L::Transitions, 2);
    Tagged* filter = add(L::Filters, 3);
    p.AddEffect(L::Transitions, nullptr);  // nothing to keep
    EXPECT_EQ(p.EffectCount(L::Transitions), 2);
    EXPECT_EQ(p.EffectCount(L::Filters), 1);
    EXPECT_EQ(p.EffectCount(L::SpinRotate), 0);
    EXPECT_TRUE(p.HasEffects());

    EXPECT_EQ(p.EffectAt(L::Transitions, 0), t1);
    EXPECT_EQ(p.EffectAt(L::Transitions, 1), t2);
    EXPECT_EQ(p.EffectAt(L::Transitions, 2), nullptr);
    // Indexes outside the list, negative ones included, give null and no error.
    EXPECT_EQ(p.EffectAt(L::Transitions, -1), nullptr);
    EXPECT_EQ(p.EffectAt(L::Filters, 0), filter);

    // Deleting from one list leaves the others alone.
    EXPECT_FALSE(p.DeleteEffectAt(L::Filters, 1));
    EXPECT_TRUE(p.DeleteEffectAt(L::Filters, 0));
    EXPECT_EQ(p.EffectCount(L::Filters), 0);
    EXPECT_EQ(p.EffectCount(L::Transitions), 2);

    EXPECT_FALSE(p.DeleteEffectAt(L::Transitions, 2));
    EXPECT_TRUE(p.DeleteEffectAt(L::Transitions, 0));
    // The remaining effect moves down from index 1 to 0, so indexes taken before a deletion no
    // longer fit.
    EXPECT_EQ(p.EffectAt(L::Transitions, 0), t2);
    CShapeParent::EffectOwnedList all = p.TakeEffects(L::Transitions);
    ASSERT_EQ(all.size(), 1u);
    // The very same object comes out, not a copy, and the caller now owns it; the list in the
    // shape is left empty.
    EXPECT_EQ(all[0].get(), t2);
    EXPECT_FALSE(p.HasEffects());

    // A copy of the parent holds copies of the effects, each in its own list.
    add(L::SpinRotate, 4);
    add(L::ThreeD, 5);
    CShapeParent copy;
    p.CopyTo(&copy);
    ASSERT_EQ(copy.EffectCount(L::SpinRotate), 1);
    ASSERT_EQ(copy.EffectCount(L::ThreeD), 1);
    EXPECT_NE(copy.EffectAt(L::SpinRotate, 0), p.EffectAt(L::SpinRotate, 0));
    EXPECT_EQ(static_cast<Tagged*>(copy.EffectAt(L::SpinRotate, 0))->n, 4);
    EXPECT_EQ(static_cast<Tagged*>(copy.EffectAt(L::ThreeD, 0))->n, 5);
    // Clearing the copy must leave the original's lists filled, which shows that the two share no
    // effects.
    copy.ClearAllEffects();
    EXPECT_FALSE(copy.HasEffects());
    EXPECT_TRUE(p.HasEffects());
}

}  // namespace
}  // namespace glim
