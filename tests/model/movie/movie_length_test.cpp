/*
 * Checks the functions that lengthen a movie, choose which key frames a new object goes into, put
 * it there and clear the frames' export marks. LengthMovie supplies a document, a movie with a
 * given number of key frames and shapes that the movie owns. Tests add states through Put or hand
 * them to the placement functions, then read the key frames back. Frame numbers count from zero,
 * so a movie of n frames ends at n - 1.
 */
#include "model/movie/movie_length.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace glim;

namespace {

struct LengthMovie {
    // Declared before the movie, so it is destroyed after it and the pointer given to SetDocument
    // stays valid for the movie's whole life.
    BasicMovieContext doc;
    CFunMovie movie;
    // Borrowed pointers: Shape hands ownership to the movie.
    std::vector<NSidedShape*> shapes;

    explicit LengthMovie(int frames) {
        movie.SetDocument(&doc);
        for (int i = 0; i < frames; ++i) movie.AppendNewKeyFrame();
    }
    NSidedShape* Shape(int level) {
        auto p = std::make_unique<NSidedShape>("s" + std::to_string(level));
        p->SetLevel(level);
        // The raw pointer has to be taken before the move below empties p.
        shapes.push_back(p.get());
        movie.AddShapeParent(std::move(p));
        return shapes.back();
    }
    // A selected square state of the shape in key frame k.
    ShapeByFrame* Put(int k, NSidedShape* shape) {
        auto s = std::make_unique<NSidedByFrame>(shape, 0, 1, 0, 1);
        s->AddLineVertexAt(0, 0, 0);
        s->AddLineVertexAt(20, 0, 0);
        s->AddLineVertexAt(20, 10, 0);
        s->Select();
        ShapeByFrame* raw = s.get();
        // AddShapeNoUndo takes an lvalue pointer to the base type, which a unique_ptr to
        // NSidedByFrame cannot bind to, so ownership is moved over by hand.
        std::unique_ptr<ShapeByFrame> owned(s.release());
        movie.GetKeyFrame(k)->AddShapeNoUndo(owned);
        return raw;
    }
    std::vector<int> FramesOf(const CShapeParent* p) const {
        std::vector<int> out;
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
            if (movie.GetKeyFrame(i)->FindShapeOfParent(const_cast<CShapeParent*>(p))) out.push_back(i);
        // Frame numbers come out in ascending order, so callers can compare the whole vector.
        return out;
    }
};

}  // namespace

TEST(MovieLength, BlankAndDuplicatedFramesGoAtTheEnd) {
    LengthMovie m(5);
    NSidedShape* shape = m.Shape(0);
    m.Put(4, shape);
    EXPECT_EQ(AddBlankFrames(m.movie, m.doc, 3), 3);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 8);
    // Frame 4, the last one before the call, holds a state, so an empty frame 7 shows that nothing
    // was carried over.
    EXPECT_EQ(m.movie.GetKeyFrame(7)->GetShapeCount(), 0);
    EXPECT_TRUE(m.doc.m_bModified);
    // A count of 0 and one of 1000 are both refused outright: each returns 0 and the movie stays
    // at 8 frames.
    EXPECT_EQ(AddBlankFrames(m.movie, m.doc, 0), 0);
    EXPECT_EQ(AddBlankFrames(m.movie, m.doc, 1000), 0);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 8);

    LengthMovie d(2);
    NSidedShape* s = d.Shape(0);
    d.Put(1, s);
    EXPECT_EQ(DuplicateLastFrame(d.movie, d.doc, 2, kScopeThisFrame), 2);
    ASSERT_EQ(d.movie.GetKeyFrameCount(), 4);
    for (int k : {2, 3}) {
        ASSERT_EQ(d.movie.GetKeyFrame(k)->GetShapeCount(), 1);
        // Put selected the source state in frame 1, so the this-frame scope drops the selection
        // from its copies.
        EXPECT_FALSE(d.movie.GetKeyFrame(k)->GetShape(0)->m_bSelected) << k;
    }
    EXPECT_EQ(DuplicateLastFrame(d.movie, d.doc, 1, kScopeAllFrames), 1);
    // Frame 4 was copied from the unselected frame 3, so it is selected by hand to show that the
    // all-frames scope keeps the flag in frame 5.
    d.movie.GetKeyFrame(4)->GetShape(0)->Select();
    DuplicateLastFrame(d.movie, d.doc, 1, kScopeAllFrames);
    EXPECT_TRUE(d.movie.GetKeyFrame(5)->GetShape(0)->m_bSelected);
}

TEST(MovieLength, PlacementChoicesPickTheirFrames) {
    LengthMovie m(6);
    m.movie.GetKeyFrame(4)->SetText("chorus");
    using V = std::vector<int>;
    // The current frame is 2, the label sits on frame 4 and the scene end passed in is 5. Both
    // limits are exclusive: the label choice stops at 3 and the scene choice at 4.
    const struct {
        PlaceChoice choice;
        V frames;
    } rows[] = {{PlaceChoice::CurrentFrame, V{2}},
                {PlaceChoice::AllFrames, V{0, 1, 2, 3, 4, 5}},
                {PlaceChoice::CurrentToLast, V{2, 3, 4, 5}},
                {PlaceChoice::ToNextLabel, V{2, 3}},
                {PlaceChoice::ToSceneEnd, V{2, 3, 4}}};
    for (const auto& r : rows)
        EXPECT_EQ(ChoosePlacementFrames(m.movie, 2, r.choice, 5), r.frames) << static_cast<int>(r.choice);
    // Without a later label the next-label choice runs to the end.
    m.movie.GetKeyFrame(4)->SetText("");
    // Frame 5 is included although the scene end is still 5, so that limit does not bound this
    // choice.
    EXPECT_EQ(ChoosePlacementFrames(m.movie, 2, PlaceChoice::ToNextLabel, 5), (V{2, 3, 4, 5}));
}

TEST(MovieLength, NewObjectGoesCentredIntoTheChosenFramesAsOneAction) {
    LengthMovie m(4);
    NSidedShape* shape = m.Shape(0);
    auto state = std::make_unique<NSidedByFrame>(shape, 0, 1, 0, 1);
    state->AddLineVertexAt(0, 0, 0);
    state->AddLineVertexAt(20, 0, 0);
    state->AddLineVertexAt(20, 10, 0);
    state->Select();
    ShapeByFrame* original = state.get();
    CKeyFrame& current = *m.movie.GetKeyFrame(1);
    EXPECT_EQ(PlaceNewObject(m.movie, m.doc, current, std::move(state), PlaceChoice::CurrentToLast, 4), 3);
    EXPECT_EQ(m.FramesOf(shape), (std::vector<int>{1, 2, 3}));
    // The object handed in goes into the current frame itself; the later frames get clones.
    EXPECT_EQ(current.GetShape(0), original);
    // Bounds (0, 0, 20, 10) centred on (304, 203).
    EXPECT_FLOAT_EQ(original->Position().x, 294.0f);
    // The middle of the bounds is (10, 5), so the position is 304 - 10 = 294 and 203 - 5 = 198.
    EXPECT_FLOAT_EQ(original->Position().y, 198.0f);
    EXPECT_FALSE(m.movie.GetKeyFrame(2)->GetShape(0)->m_bSelected);
    EXPECT_FLOAT_EQ(m.movie.GetKeyFrame(3)->GetShape(0)->Position().x, 294.0f);
    // One shared value marks the states of all three frames as one action.
    const int value = current.GetCurrentStateValue();
    // Kind 1 goes with a placement over several frames; the one-frame movie below expects 0.
    EXPECT_EQ(current.GetCurrentStateKind(), 1);
    EXPECT_EQ(m.movie.GetKeyFrame(3)->GetCurrentStateValue(), value);

    // The following-frames form: the frame and every key frame after it.
    LengthMovie f(3);
    NSidedShape* s3 = f.Shape(0);
    auto follow = std::make_unique<NSidedByFrame>(s3, 0, 1, 0, 1);
    follow->AddLineVertexAt(0, 0, 0);
    EXPECT_EQ(PlaceNewObjectInFollowingFrames(f.movie, f.doc, *f.movie.GetKeyFrame(1), std::move(follow)), 2);
    EXPECT_EQ(f.FramesOf(s3), (std::vector<int>{1, 2}));

    // The to-last form selects its clones.
    LengthMovie l(3);
    NSidedShape* s4 = l.Shape(0);
    auto last = std::make_unique<NSidedByFrame>(s4, 0, 1, 0, 1);
    last->AddLineVertexAt(0, 0, 0);
    EXPECT_EQ(PlaceNewObjectToLast(l.movie, l.doc, *l.movie.GetKeyFrame(0), std::move(last)), 3);
    // The test never calls Select on this state, unlike the first case, whose clones end up
    // unselected.
    EXPECT_TRUE(l.movie.GetKeyFrame(2)->GetShape(0)->m_bSelected);

    // A one-frame movie takes the current frame only.
    LengthMovie one(1);
    NSidedShape* s1 = one.Shape(0);
    auto lone = std::make_unique<NSidedByFrame>(s1, 0, 1, 0, 1);
    lone->AddLineVertexAt(0, 0, 0);
    EXPECT_EQ(PlaceNewObject(one.movie, one.doc, *one.movie.GetKeyFrame(0), std::move(lone), PlaceChoice::AllFrames, 1),
              1);
    EXPECT_EQ(one.movie.GetKeyFrame(0)->GetCurrentStateKind(), 0);
}

TEST(MovieLength, ClearingMarksClearsEveryKeyFrame) {
    LengthMovie m(2);
    // Both frames are marked first, so clearing just one of them would fail the test.
    m.movie.GetKeyFrame(0)->m_bSkipInExport = 1;
    m.movie.GetKeyFrame(1)->m_bSkipInExport = 1;
    ClearKeyFrameMarks(m.movie);
    EXPECT_EQ(m.movie.GetKeyFrame(0)->m_bSkipInExport, 0);
    EXPECT_EQ(m.movie.GetKeyFrame(1)->m_bSkipInExport, 0);
}
