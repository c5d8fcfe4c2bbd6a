// Key frames: settings, names, sounds, actions, the shape list, frame groups
// and bones frames, and the movie utilities that walk them.

#include <gtest/gtest.h>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/vertex.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

// Lists the names of the shapes' parents in list order, lowest shape first. An empty slot becomes
// a dash, so a test can compare a list with holes without following a null pointer.
std::vector<std::string> Order(const CKeyFrame& kf) {
    std::vector<std::string> names;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        names.push_back(s ? s->GetShapeParent()->GetName() : "-");
    }
    return names;
}

TEST(KeyFrame, TweenCountFollowsTheDocumentDefaultUntilSet) {
    BasicMovieContext doc;
    CKeyFrame kf;
    kf.CreateInitialState();
    EXPECT_EQ(kf.GetTweenCount(doc), 6);
    doc.m_Settings.m_nDefaultTweens = 8;
    EXPECT_EQ(kf.GetTweenCount(doc), 8);
    kf.SetTweenCount(3, doc);
    EXPECT_EQ(kf.m_nTweens, 3);
    // A count equal to the document's default is stored as -1, the mark for an unset count. With
    // the default at 8, setting 3 stores 3, while setting 8 stores -1, so the frame goes on
    // following later changes of the default.
    kf.SetTweenCount(8, doc);
    EXPECT_EQ(kf.m_nTweens, -1);
}

TEST(KeyFrame, DisplayNames) {
    CKeyFrame kf;
    std::string out;
    kf.GetDisplayName(out, 3, 1);
    EXPECT_EQ(out, "Key frame 3");
    // The number passed to GetDisplayName is also what the tree name reads after the call.
    EXPECT_EQ(kf.GetTreeName(), "3");
    kf.SetText("Intro");
    kf.GetDisplayName(out, 4, 1);
    EXPECT_EQ(out, "Intro");

    // The rows fix the order of choice. A label wins over everything else. Without one, a numeric
    // tree name gets a prefix, "frame" or "Key frame" depending on framePrefix, while a name such
    // as A1 is used as it is. With prefix 0 the bare number is left. An empty tree name falls back
    // to the number passed in, 7.
    const struct {
        const char* tree;
        const char* label;
        int prefix, framePrefix;
        const char* expected;
    } cases[] = {
        {"12", "", 1, 1, "frame 12"}, {"12", "", 1, 0, "Key frame 12"}, {"12", "", 0, 1, "12"},
        {"A1", "", 1, 1, "A1"},       {"12", "Lbl", 1, 1, "Lbl"},       {"", "", 1, 0, "Key frame 7"},
        {"", "Lbl", 1, 0, "Lbl"},
    };
    for (const auto& c : cases) {
        // A new frame for each row keeps the names set by one case from reaching the next.
        CKeyFrame f;
        f.SetTreeName(c.tree);
        f.SetText(c.label);
        f.GetDisplayNameEx(out, 7, c.prefix, c.framePrefix);
        EXPECT_EQ(out, c.expected) << c.tree << "/" << c.label;
    }
}

TEST(KeyFrame, GroupDepthCountsEnclosingGroupsAndSurvivesALoop) {
    CFrameGroup outer, inner;
    CKeyFrame kf;
    inner.SetGroup(&outer);
    kf.SetGroup(&inner);
    // The depth is the length of the chain of groups above the frame: kf to inner to outer makes
    // 2, and outer, which has no group yet, has depth 0.
    EXPECT_EQ(kf.GetGroupDepth(), 2);
    EXPECT_EQ(outer.GetGroupDepth(), 0);
    outer.SetGroup(&inner);  // a loop a damaged document could hold
    // The chain now runs inner, outer, inner and so on without end. The count has to stop when it
    // comes round again, so inner and outer are counted once each and the depth is still 2; a
    // plain walk to the null at the end would hang.
    EXPECT_EQ(kf.GetGroupDepth(), 2);
}

TEST(KeyFrame, CloneCopiesSettingsSoundsShapesAndOptionallyActions) {
    MovieFixture f(1);
    CKeyFrame* kf = f.Frame(0);
    kf->SetText("label");
    kf->SetTreeName("5");
    kf->m_nTreeState = 1;
    kf->m_nTweens = 4;
    kf->m_nSlide = 2;
    kf->m_bStreamSound = 1;
    auto sound = std::make_unique<CSwfSound>("s.wav");
    // The raw pointer is taken before the movie takes the sound over, since the unique_ptr is null
    // after the move.
    CSwfSound* s = sound.get();
    f.movie.AddSound(std::move(sound));
    kf->AddSound(s);
    // Adding the same sound a second time is allowed and counts as a second use; the frame then
    // lists it twice.
    kf->AddSound(s);
    EXPECT_EQ(s->GetUseCount(), 2);
    kf->AddAction(std::make_unique<TestAction>());
    kf->AddAction(std::make_unique<TestAction>());
    f.Place(0, f.AddParent("p", 0), 3.0f);
    // Gives the source a second state in its history. The copy's single state below shows that a
    // clone starts from the current shapes and leaves the undo history behind.
    kf->PushState(0, "Move", 0, f.doc);

    for (int withActions : {0, 1}) {
        std::unique_ptr<CKeyFrame> copy = kf->Clone(withActions);
        EXPECT_EQ(copy->GetActionCount(), withActions ? 2 : 0);
        EXPECT_EQ(copy->m_strName, "");
        EXPECT_EQ(copy->GetTreeName(), "5");
        EXPECT_EQ(copy->GetTreeStateWord(), 1);
        EXPECT_EQ(copy->m_nTweens, 4);
        EXPECT_EQ(copy->m_nSlide, 2);
        EXPECT_EQ(copy->m_bStreamSound, 1);
        EXPECT_EQ(copy->GetStateCount(), 1);
        EXPECT_EQ(copy->GetSoundCount(), 2);
        // The copy takes uses of its own: 2 from the source and 2 from the copy make 4. It is 4
        // again on the second pass because the first copy was destroyed at the end of its pass and
        // gave its uses back, which is also why 2 remain after the loop.
        EXPECT_EQ(s->GetUseCount(), 4);
        ASSERT_EQ(copy->GetShapeCount(), 1);
        EXPECT_FLOAT_EQ(copy->GetShape(0)->Position().x, 3.0f);
    }
    EXPECT_EQ(s->GetUseCount(), 2);
}

TEST(KeyFrame, SoundRemovalDeletesTheSoundWithItsLastUse) {
    MovieFixture f(2);
    auto only = std::make_unique<CSwfSound>("only.wav");
    auto shared = std::make_unique<CSwfSound>("shared.wav");
    // Uses are counted on the sound itself, so a frame can take one before the movie owns it. What
    // matters is that the movie owns the sound by the time it is removed.
    f.Frame(0)->AddSound(only.get());
    f.Frame(0)->AddSound(shared.get());
    f.Frame(1)->AddSound(shared.get());
    CSwfSound* sharedRaw = shared.get();
    CSwfSound* onlyRaw = only.get();
    f.movie.AddSound(std::move(only));
    f.movie.AddSound(std::move(shared));
    // The only use of this sound goes, so its count falls to 0 and the movie deletes it. The
    // pointer onlyRaw must not be followed after this call.
    EXPECT_EQ(f.Frame(0)->RemoveSound(onlyRaw, f.movie), 1);
    EXPECT_EQ(f.movie.GetSoundCount(), 1);
    // The shared sound falls from two uses to one, so it leaves frame 0 but stays in the movie for
    // frame 1.
    EXPECT_EQ(f.Frame(0)->RemoveSoundAt(0, f.movie), 1);
    EXPECT_EQ(f.movie.GetSound(0), sharedRaw);
    EXPECT_EQ(sharedRaw->GetUseCount(), 1);
    // Frame 0 has no sounds left, so index 0 is out of range and the call answers 0 without
    // touching the movie.
    EXPECT_EQ(f.Frame(0)->RemoveSoundAt(0, f.movie), 0);

    // The count is added to the caller's variable, which therefore has to start at 0.
    int count = 0;
    f.Frame(1)->CountSoundUses(sharedRaw, count);
    EXPECT_EQ(count, 1);
}

TEST(KeyFrameShapes, ListMaintenanceKeepsOneStatePerParent) {
    MovieFixture f(1);
    CKeyFrame* kf = f.Frame(0);
    TestParent* l1 = f.AddParent("l1", 1);
    TestParent* l2 = f.AddParent("l2", 2);
    TestParent* l3 = f.AddParent("l3", 3);
    TestParent* n2 = f.AddParent("n2", 2);
    f.Place(0, l1);
    f.Place(0, l2);
    f.Place(0, l3);

    // A second state of a parent is refused and stays with the caller.
    auto again = MakeShape(l2);
    EXPECT_EQ(kf->AddShapeNoUndo(again, &f.doc), 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(f.doc.m_Messages.back(), "Cannot add this shape -- parent is not unique");

    // A new shape goes above the lower levels and below the shapes of its own.
    auto mid = MakeShape(n2);
    ASSERT_EQ(kf->InsertShapeByLevel(mid, &f.doc), 1);
    EXPECT_EQ(Order(*kf), (std::vector<std::string>{"l1", "n2", "l2", "l3"}));
    EXPECT_EQ(kf->IsDrawnBelow(l2, l1), 1);
    EXPECT_EQ(kf->IsDrawnAbove(l2, l1), 0);

    // Replacing the state of a parent hands the old one back.
    ShapeByFrame* old = kf->GetShape(2);
    std::unique_ptr<ShapeByFrame> back = kf->ReplaceShapeOfParent(l2, MakeShape(l2, 9.0f));
    EXPECT_EQ(back.get(), old);
    EXPECT_FLOAT_EQ(kf->GetShape(2)->Position().x, 9.0f);
    // The parent has no state in the frame and no new one is given, so there is nothing to place
    // and nothing to hand back.
    EXPECT_EQ(kf->ReplaceShapeOfParent(f.AddParent("none", 0), nullptr), nullptr);
    TestParent* top = f.AddParent("top", 50);
    // Without an old state to replace, the new one is placed in the frame. The null result means
    // that nothing was replaced, not that the call failed.
    EXPECT_EQ(kf->ReplaceShapeOfParent(top, MakeShape(top)), nullptr);
    EXPECT_EQ(Order(*kf).back(), "top");

    // Removal hands the shape over; an empty slot from reading is filled first.
    ShapeByFrame* first = kf->GetShape(0);
    std::unique_ptr<ShapeByFrame> removed = kf->RemoveShape(first);
    EXPECT_EQ(removed.get(), first);
    // The state is still alive in removed, but the frame no longer lists it, so a second removal
    // finds nothing and returns null.
    EXPECT_EQ(kf->RemoveShape(first), nullptr);
    // Puts a hole at index 1, making the list n2, hole, l2, l3, top. The next add drops l1 into
    // that hole instead of putting it elsewhere by its level, which is why l1 ends up above n2.
    kf->GetCurrentState()->m_Shapes.insert(kf->GetCurrentState()->m_Shapes.begin() + 1, nullptr);
    EXPECT_EQ(kf->AddShapeNoUndo(removed, &f.doc), 1);
    EXPECT_EQ(Order(*kf), (std::vector<std::string>{"n2", "l1", "l2", "l3", "top"}));
}

TEST(KeyFrameShapes, DrawPushesAStateEvenWhenRefusedAndNestedInstancesGo) {
    MovieFixture f(1);
    CKeyFrame* kf = f.Frame(0);
    TestParent* p = f.AddParent("p", 0);
    auto first = MakeShape(p);
    EXPECT_EQ(kf->AddShape(first, f.doc), 1);
    auto second = MakeShape(p);
    EXPECT_EQ(kf->AddShape(second, f.doc), 0);
    // One initial state and one for each of the two AddShape calls make 3; the refused call has
    // pushed its state too. The refused shape stays in second, which the replacement below relies
    // on.
    EXPECT_EQ(kf->GetStateCount(), 3);
    EXPECT_EQ(f.doc.m_UserActions.back(), "Draw");

    // Replacing by parent swaps the state in place.
    EXPECT_EQ(kf->ReplaceShape(second), 1);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(kf->GetShapeCount(), 1);

    // Instances of a nested movie that is deleted leave the frame.
    CFunMovie nested;
    TestParent* clip = f.AddParent("clip", 1);
    clip->kind = &kTestSpriteKind;
    clip->nested = &nested;
    f.Place(0, clip);
    kf->RemoveInstancesOfMovie(&nested);
    EXPECT_EQ(kf->GetShapeCount(), 1);
    // The state is destroyed and not just unlisted, so the use it held on its parent is given
    // back.
    EXPECT_EQ(clip->GetUseCount(), 0);
}

TEST(KeyFrameShapes, SelectionQueriesAndUsesAcrossTheHistory) {
    MovieFixture f(1);
    CKeyFrame* kf = f.Frame(0);
    TestParent* a = f.AddParent("a", 0);
    TestParent* b = f.AddParent("b", 1);
    ShapeByFrame* sa = f.Place(0, a);
    ShapeByFrame* sb = f.Place(0, b);
    EXPECT_EQ(kf->HasSingleSelection(), 0);
    EXPECT_EQ(kf->GetTopmostSelectedShape(), nullptr);
    sa->Select();
    EXPECT_EQ(kf->HasSingleSelection(), 1);
    sb->Select();
    EXPECT_EQ(kf->HasSingleSelection(), 0);
    EXPECT_EQ(kf->GetTopmostSelectedShape(), sb);
    ShapeTransformRecord r;
    kf->GetSingleShapeTransform(r);
    // Two selected shapes have no single transform, so the record is marked as empty and holds six
    // zeros, not the identity. A reader has to check hasShape before using the transform.
    EXPECT_FALSE(r.hasShape);
    EXPECT_EQ(r.transform, (AffineF{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));

    RectI box;
    EXPECT_EQ(kf->GetSelectionBounds(box, PointI{}), 1);
    kf->DeselectShapes(0);
    EXPECT_EQ(kf->GetSelectionBounds(box, PointI{}), 0);
    // With nothing selected the box is left inside out, its left edge right of its right edge. The
    // result 0 is the sign not to use it.
    EXPECT_EQ(box.left, 5000);
    EXPECT_EQ(box.right, -5000);

    // Pivots: two selected shapes whose parents differ are not accepted together.
    float px = 0.0f, py = 0.0f;
    a->m_Pivot.x = 4.0f;
    a->m_Pivot.y = 5.0f;
    sa->Select();
    sb->Select();
    // Both shapes are selected, but only a has the pivot (4, 5), so there is no common value to
    // report. SetShapesPivot then gives both the same one and the query succeeds.
    EXPECT_EQ(kf->AllShapesAccept(&px, &py), 0);
    kf->SetShapesPivot({4.0f, 5.0f});
    EXPECT_EQ(kf->AllShapesAccept(&px, &py), 1);
    EXPECT_FLOAT_EQ(px, 4.0f);
    kf->DeselectShapes(0);
    // An empty selection has no pivots that could differ, so the answer is 1, and -1 is written to
    // both coordinates in place of a pivot.
    EXPECT_EQ(kf->AllShapesAccept(&px, &py), 1);
    EXPECT_FLOAT_EQ(px, -1.0f);
    EXPECT_FLOAT_EQ(py, -1.0f);

    // The push copies the current shapes into a new state, so a is now used by two states.
    // CountParentUses goes through the history and finds 2, while CountParentUsesInFrame looks at
    // the current state and finds 1.
    kf->PushState(0, "Move", 0, f.doc);
    int uses = 0;
    kf->CountParentUses(a, uses);
    EXPECT_EQ(uses, 2);
    uses = 0;
    kf->CountParentUsesInFrame(a, uses);
    EXPECT_EQ(uses, 1);
}

TEST(KeyFrameShapes, TopLevelNeighboursOfTheNavigationPosition) {
    MovieFixture f(4);
    // A frame inside a group is not at the top level, so frame 2 is passed over by the queries
    // below.
    f.Frame(2)->SetGroup(f.Frame(1));
    CKeyFrame* any = f.Frame(0);
    // The position passed in decides the answer, not the place of the frame that is asked: the
    // same frame 0 gives null for position 1 and frame 1 for position 3. A null means that no
    // top-level frame is left in that direction.
    EXPECT_EQ(any->GetPreviousTopLevelKeyFrame(f.movie, 1), nullptr);
    EXPECT_EQ(any->GetPreviousTopLevelKeyFrame(f.movie, 3), f.Frame(1));
    EXPECT_EQ(any->GetNextTopLevelKeyFrame(f.movie, 2, 3), f.Frame(3));
    EXPECT_EQ(any->GetNextTopLevelKeyFrame(f.movie, 3, 3), nullptr);
}

// A KindId is a pointer to such a record, so the record needs static lifetime: Kind() below
// returns its address.
constexpr KindInfo kTreeKind{"TestTree", "TestTreeByFrame", KindTrait::TreeShape};

TEST(KeyFrameShapes, SingleShapeTransformIsTheSelectedStatesInstanceTransform) {
    // The record copies the state's transform: scale x, rotate-skew 0, rotate-skew 1, scale y.
    struct Transformed : TestShape {
        using TestShape::TestShape;
        KindId Kind() const override { return &kTreeKind; }  // a shape the selection queries count
        AffineF InstanceTransform() const override { return {2.0f, 0.5f, -0.25f, 3.0f, 0.0f, 0.0f}; }
    };
    MovieFixture f(1);
    CKeyFrame* kf = f.Frame(0);
    TestParent* p = f.AddParent("p", 0);
    std::unique_ptr<ShapeByFrame> s = std::make_unique<Transformed>(p);
    // Taken before the add, because AddShapeNoUndo moves the state out of s and the test still has
    // to select and deselect it.
    ShapeByFrame* placed = s.get();
    kf->AddShapeNoUndo(s);
    placed->Select();
    ShapeTransformRecord r;
    kf->GetSingleShapeTransform(r);
    EXPECT_TRUE(r.hasShape);
    EXPECT_EQ(r.transform, (AffineF{2.0f, 0.5f, -0.25f, 3.0f, 0.0f, 0.0f}));
    // For the point (1, 0), x becomes 2 * 1 - 0.25 * 0 = 2 and y becomes 0.5 * 1 + 3 * 0 = 0.5.
    // This pins the order of the two middle values: swapped, y would be -0.25.
    EXPECT_EQ(r.transform.Apply(PointF{1.0f, 0.0f}), (PointF{2.0f, 0.5f}));

    // Once nothing is selected the record is emptied again.
    placed->Deselect();
    kf->GetSingleShapeTransform(r);
    EXPECT_FALSE(r.hasShape);
    EXPECT_EQ(r.transform, (AffineF{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(KeyFrameShapes, SelectionCopiedToTheNextFrameGoesInByLevel) {
    MovieFixture f(2);
    TestParent* low = f.AddParent("low", 0);
    TestParent* mid = f.AddParent("mid", 1);
    TestParent* high = f.AddParent("high", 2);
    f.Place(0, mid)->Select();
    f.Place(0, high);
    f.Place(1, low);
    f.Place(1, high);
    // The result is the index of the frame that received the copy. Only mid is selected, and its
    // level 1 puts it between low at 0 and high at 2 rather than at the end of the list.
    EXPECT_EQ(f.movie.CopySelectionToNextFrame(), 1);
    EXPECT_EQ(Order(*f.Frame(1)), (std::vector<std::string>{"low", "mid", "high"}));

    // From the last frame a new frame is appended with the selection.
    f.doc.m_nCurrentFrame = 1;
    // Clears what is selected in frame 1 first, so that low is the only shape carried into the new
    // frame.
    f.Frame(1)->DeselectShapes(0);
    f.Frame(1)->GetShape(0)->Select();
    EXPECT_EQ(f.movie.CopySelectionToNextFrame(), 2);
    ASSERT_EQ(f.movie.GetKeyFrameCount(), 3);
    EXPECT_EQ(Order(*f.Frame(2)), (std::vector<std::string>{"low"}));
}

TEST(FrameGroup, AnswersContentQuestionsWithoutContent) {
    BasicMovieContext doc;
    CFrameGroup g;
    g.CreateInitialState();
    TestParent p("p", 0);
    auto s = MakeShape(&p);
    // The group answers 1 as if the shape had been added, yet its shape count stays 0. A caller
    // cannot tell from the result that a group holds no shapes.
    EXPECT_EQ(g.AddShapeNoUndo(s, &doc), 1);
    EXPECT_EQ(g.GetShapeCount(), 0);
    g.AddAction(std::make_unique<TestAction>());
    EXPECT_EQ(g.GetActionCount(), 0);
    EXPECT_EQ(g.GetSoundCount(), 0);
    EXPECT_EQ(g.GetTweenCount(doc), 0);
    EXPECT_EQ(g.FindShape(nullptr), -1);
    EXPECT_EQ(g.GetTreeStateWord(), 1);
    // Both creation calls return null for a group and leave no message, so a caller has to check
    // the pointer itself.
    EXPECT_EQ(g.CreateEmptyKeyFrame(doc), nullptr);
    EXPECT_EQ(g.CreateCopyWithCurrentState(doc), nullptr);
    EXPECT_TRUE(doc.m_Messages.empty());

    // A movie asked to add a blank frame after a group adds nothing.
    MovieFixture f;
    auto group = std::make_unique<CFrameGroup>();
    group->CreateInitialState();
    f.movie.AddKeyFrame(std::move(group));
    // The answer -1 stands for no new frame, where a successful call would give an index; the
    // frame count confirms that the movie is unchanged.
    EXPECT_EQ(f.movie.InsertKeyFrameAfter(0, 1), -1);
    EXPECT_EQ(f.movie.GetKeyFrameCount(), 1);
}

TEST(BonesFrame, StatesCarryTheSharedJointsThroughPushesAndDeletions) {
    MovieFixture f;
    CKeyFrame* bones = f.movie.AppendNewBonesFrame();
    ShapeByFrame* a = f.Place(0, f.AddParent("a", 0));
    ShapeByFrame* b = f.Place(0, f.AddParent("b", 1));
    auto joint = std::make_unique<CSharedJoint>();
    // The joint refers to shape states by raw pointer and does not own them. The null vertex is
    // accepted here because the test shapes have no points to join.
    joint->AddPoint(a, nullptr);
    joint->AddPoint(b, nullptr);
    bones->AddSharedJoint(std::move(joint));
    EXPECT_EQ(bones->GetSharedJointCount(), 1);

    bones->PushState(0, "Move", 0, f.doc);
    ASSERT_EQ(bones->GetSharedJointCount(), 1);
    // The copied joint points at the copies of the shapes.
    EXPECT_EQ(bones->GetSharedJoint(0)->GetPoint(0).shape, bones->GetShape(0));
    // The original state a stays behind in the earlier history entry, where the undo below finds
    // it with its own joint.
    EXPECT_NE(bones->GetShape(0), a);

    // Holding the removed state in gone keeps it alive while AfterShapeDeletion runs, so a pointer
    // that the joint still has to it does not dangle. The deletion leaves the joint with a single
    // shape, and a joint of one is dropped.
    std::unique_ptr<ShapeByFrame> gone = bones->RemoveShape(bones->GetShape(1));
    bones->AfterShapeDeletion();
    EXPECT_EQ(bones->GetSharedJointCount(), 0);
    // The earlier state kept its own joint, so going back one step brings it back; the deletion
    // changed the newer state alone.
    bones->Undo(1, f.doc);
    EXPECT_EQ(bones->GetSharedJointCount(), 1);

    CKeyFrame plain;
    // A plain key frame takes the joint over but does not keep it, so the count remains 0.
    plain.AddSharedJoint(std::make_unique<CSharedJoint>());
    EXPECT_EQ(plain.GetSharedJointCount(), 0);
}

TEST(MovieUtilities, TweenRescalingKeepsDurationsOfUnitOneFrames) {
    // A count of n tweens lasts n + 1 frames, and it is that duration which is scaled: (5 + 1) *
    // 24 / 12 - 1 = 11, and (5 + 1) * 12 / 24 - 1 = 2. For 0 tweens at half the rate the sum would
    // fall below zero, and the result is held at 0. A unit other than 1, as in the fourth row, or
    // an old rate of 0, which could not be divided by, leaves the count alone.
    const struct {
        int tweens, unit, oldRate, newRate, expected;
    } cases[] = {
        {5, 1, 12, 24, 11}, {5, 1, 24, 12, 2}, {0, 1, 24, 12, 0}, {5, 0, 12, 24, 5}, {5, 1, 0, 24, 5},
    };
    for (const auto& c : cases) {
        MovieFixture f(1);
        f.Frame(0)->m_nTweens = c.tweens;
        f.Frame(0)->m_nTweenUnit = c.unit;
        f.movie.RescaleTweenCounts(c.oldRate, c.newRate);
        EXPECT_EQ(f.Frame(0)->GetTweenCount(f.doc), c.expected) << c.tweens << " " << c.oldRate << "->" << c.newRate;
    }
}

TEST(MovieUtilities, SmallOperationsOfTheMovie) {
    MovieFixture f(1);
    EXPECT_EQ(f.movie.NextObjectId(), 1);
    EXPECT_EQ(f.movie.NextObjectId(), 2);

    TestParent* unset = f.AddParent("u", 0);
    TestParent* half = f.AddParent("h", 1);
    // A pivot counts as unset only when both coordinates are -1. Here just x is, so the point is
    // converted like any other: (-1 - 5) / 2 = -3 and (25 - 5) / 2 = 10.
    half->m_Pivot.x = -1.0f;
    half->m_Pivot.y = 25.0f;
    f.movie.ConvertRotationPointsToStage(PointI{5, 5}, 2.0f);
    EXPECT_FLOAT_EQ(unset->m_Pivot.x, -1.0f);
    EXPECT_FLOAT_EQ(half->m_Pivot.x, -3.0f);
    EXPECT_FLOAT_EQ(half->m_Pivot.y, 10.0f);

    f.movie.m_SaveId = 3;
    // The two setters exclude each other: SetComponentSaveId has no effect while the movie is not
    // a component movie, and SetSaveId has none once it is, so the id stays 3 both times.
    f.movie.SetComponentSaveId(9);
    EXPECT_EQ(f.movie.m_SaveId, 3);
    f.movie.m_bComponentMovie = 1;
    f.movie.SetSaveId(9);
    EXPECT_EQ(f.movie.m_SaveId, 3);

    float dx = 1.0f, dy = 1.0f;
    f.movie.GetLibraryOffset(dx, dy);
    EXPECT_EQ(dx, 0.0f);
    auto alt = std::make_unique<CKeyFrame>();
    alt->CreateInitialState();
    auto s = MakeShape(f.AddParent("alt", 2), 10.0f);
    alt->AddShapeNoUndo(s);
    f.movie.AddAltFrame(std::move(alt));
    f.movie.ShiftAltFramesForNestedMovie();
    // In the main movie the shift does nothing. Once m_bMainMovie is 0, the same call moves the
    // shape by -304.5, from 10 to -294.5.
    EXPECT_FLOAT_EQ(f.movie.GetAltFrame(0)->GetShape(0)->Position().x, 10.0f);
    f.movie.m_bMainMovie = 0;
    f.movie.ShiftAltFramesForNestedMovie();
    EXPECT_FLOAT_EQ(f.movie.GetAltFrame(0)->GetShape(0)->Position().x, -294.5f);
}

// A group state holding one member state, and a symbol instance that records
// what it hears: the key frame reaches both through their facets only.
class TestGroupState : public TestShape, public ShapeMembers {
public:
    using TestShape::TestShape;
    ShapeMembers* Members() override { return this; }
    int GetMemberCount() const override { return member ? 1 : 0; }
    ShapeByFrame* GetMember(int i) const override { return i == 0 ? member.get() : nullptr; }
    // Takes a state only for the parent of the present member. On refusal the state is left
    // untouched with the caller, and on success the old member is destroyed by the assignment.
    bool ReplaceMember(std::unique_ptr<ShapeByFrame>& state, MovieContext*) override {
        if (!member || !state || state->GetShapeParent() != member->GetShapeParent()) return false;
        member = std::move(state);
        return true;
    }
    // Unlike ReplaceMember, this hands the old member back instead of destroying it. The old one
    // is moved out before the new one goes in; a null newShape would leave the group empty.
    std::unique_ptr<ShapeByFrame> FindInGroup(CShapeParent* parent, std::unique_ptr<ShapeByFrame>& newShape,
                                              MovieContext*) override {
        if (!member || member->GetShapeParent() != parent) return nullptr;
        std::unique_ptr<ShapeByFrame> old = std::move(member);
        member = std::move(newShape);
        return old;
    }
    bool TakeGroupMember(CShapeParent*, std::unique_ptr<ShapeByFrame>&) override { return false; }
    void RemoveInstancesOfMovie(CFunMovie* movie) override {
        // The member is tested first because the group may already be empty, having lost it here
        // or through FindInGroup.
        if (member && member->GetShapeParent()->GetNestedMovie() == movie) member.reset();
    }
    std::unique_ptr<ShapeByFrame> member;
};

class TestSymbolState : public TestShape, public ShapeSymbol {
public:
    using TestShape::TestShape;
    ShapeSymbol* Symbol() override { return this; }
    const ShapeSymbol* Symbol() const override { return this; }
    // Adds to the flag and never clears it, so a symbol without changes cannot hide the change
    // reported by one asked before it.
    void FlagSymbolChange(bool& changed) override { changed = changed || changes; }
    void NoteSymbolChange(const std::string& action) override { heard.push_back(action); }
    CShapeParent* ResetSymbolChangeMark() override {
        heard.push_back("reset");
        return GetShapeParent();
    }
    void MarkSymbolDefinitionEdited() override {}
    bool IsStateOfMovie(const CFunMovie*) const override { return false; }
    void UpdateForParent(CShapeParent*) override {}
    void CopyThroughBuffer(CSpriteGlyph*, int) override {}
    bool changes = false;
    std::vector<std::string> heard;
};

TEST(KeyFrameShapes, GroupsTakeAndHandBackTheirMembers) {
    MovieFixture f(1);
    CKeyFrame* kf = f.Frame(0);
    TestParent* group = f.AddParent("group", 0);
    TestParent* inner = f.AddParent("inner", 1);
    TestParent* other = f.AddParent("other", 2);
    auto groupState = std::make_unique<TestGroupState>(group);
    TestGroupState* g = groupState.get();
    g->m_nTreeState = 1;
    g->member = MakeShape(inner, 1.0f);
    std::unique_ptr<ShapeByFrame> placed = std::move(groupState);
    ASSERT_EQ(kf->AddShapeNoUndo(placed, &f.doc), 1);

    // A state of a member's parent goes into the group, which owns it.
    std::unique_ptr<ShapeByFrame> replacement = MakeShape(inner, 2.0f);
    ShapeByFrame* raw = replacement.get();
    // The frame has no state of inner in its own list, so the request is passed down to the group,
    // which takes the state. The frame's shape count therefore stays 1.
    EXPECT_EQ(kf->ReplaceShape(replacement), 1);
    EXPECT_EQ(replacement, nullptr);
    EXPECT_EQ(g->GetMember(0), raw);
    EXPECT_EQ(kf->GetShapeCount(), 1);

    // Replacing by parent hands the old member back to the caller.
    std::unique_ptr<ShapeByFrame> old = kf->ReplaceShapeOfParent(inner, MakeShape(inner, 3.0f));
    EXPECT_EQ(old.get(), raw);
    ASSERT_NE(g->member, nullptr);
    EXPECT_FLOAT_EQ(g->member->Position().x, 3.0f);

    // A state of a parent the group does not hold is not taken by it; by
    // parent, it is placed in the frame.
    std::unique_ptr<ShapeByFrame> stray = MakeShape(other);
    EXPECT_EQ(kf->ReplaceShape(stray), 0);
    EXPECT_NE(stray, nullptr);
    // Replacing by parent goes further than ReplaceShape: when neither the frame nor a group holds
    // the parent, the state is added to the frame, making 2 shapes, and null says that none was
    // replaced.
    EXPECT_EQ(kf->ReplaceShapeOfParent(other, std::move(stray)), nullptr);
    EXPECT_EQ(kf->GetShapeCount(), 2);

    // Instances of a deleted nested movie leave the group too.
    CFunMovie nested;
    inner->nested = &nested;
    kf->RemoveInstancesOfMovie(&nested);
    // The group loses its member but is not itself an instance of the movie, so it stays in the
    // frame, empty.
    EXPECT_EQ(g->GetMemberCount(), 0);
    EXPECT_EQ(kf->GetShapeCount(), 2);
}

TEST(KeyFrameShapes, SymbolChangesAreNotedOnlyWhenASymbolChanged) {
    MovieFixture f(1);
    CKeyFrame* kf = f.Frame(0);
    TestParent* p = f.AddParent("symbol", 0);
    TestParent* plain = f.AddParent("plain", 1);
    auto owned = std::make_unique<TestSymbolState>(p);
    TestSymbolState* symbol = owned.get();
    std::unique_ptr<ShapeByFrame> placed = std::move(owned);
    ASSERT_EQ(kf->AddShapeNoUndo(placed, &f.doc), 1);
    f.Place(0, plain);

    // The symbols are first asked whether something changed, and the action is passed on only if
    // one says so. The plain shape has no symbol facet and is passed over.
    kf->SumShapeValues("Move");
    EXPECT_TRUE(symbol->heard.empty());
    symbol->changes = true;
    kf->SumShapeValues("Move");
    EXPECT_EQ(symbol->heard, std::vector<std::string>{"Move"});
    // Setting the shadow resets the symbol's change mark and does not send another action name, so
    // only the word reset is added to the record.
    kf->SetDropShadow(1, 2, 2, 0, 0);
    EXPECT_EQ(symbol->heard, (std::vector<std::string>{"Move", "reset"}));
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

// A bones frame with n vertex shapes at x = 10·i, each with one point at (px, 0).
struct JointFixture {
    // Point i has the local x of 1 + i in a shape at 10 * i, so on the stage the points start at
    // 1, 12 and 23. A single joint ties them together, though none of them coincide yet.
    explicit JointFixture(int n) {
        frame = f.movie.AppendNewBonesFrame();
        for (int i = 0; i < n; ++i) {
            auto parent = std::make_unique<NSidedShape>("n" + std::to_string(i));
            parent->SetLevel(i);
            CVertexParent* vp = parent->AddVertexParent(std::make_unique<CLineVertexParent>());
            auto state = std::make_unique<NSidedByFrame>(parent.get(), 0, 1, 0, 1);
            state->SetPosition({10.0f * static_cast<float>(i), 0.0f});
            state->AddVertex(std::make_unique<CLineVertexByFrame>(vp, 1.0f + static_cast<float>(i), 0.0f));
            // The movie takes over the parent, but the object does not move in memory, so the
            // pointers that the state and its vertex hold to it stay valid.
            f.movie.AddShapeParent(std::move(parent));
            std::unique_ptr<ShapeByFrame> s = std::move(state);
            frame->AddShapeNoUndo(s);
        }
        auto joint = std::make_unique<CSharedJoint>();
        // Built after the shapes are in the frame, since the joint stores pointers to the states
        // and points that the frame holds.
        for (int i = 0; i < n; ++i) joint->AddPoint(frame->GetShape(i), frame->GetShape(i)->Outline()->GetVertex(0));
        frame->AddSharedJoint(std::move(joint));
    }
    // Looks the point up in the frame's current state on each call, so after a PushState it gives
    // the copied point and not the old one.
    CVertexByFrame* Point(int i) { return frame->GetShape(i)->Outline()->GetVertex(0); }

    MovieFixture f;
    CKeyFrame* frame = nullptr;
};

TEST(BonesFrame, JointPointsAreBroughtTogetherAfterACommand) {
    JointFixture j(3);
    j.frame->AfterShapeCommand(0);
    // Every point now stands where the first one stands: (1, 0) on the stage.
    for (int i = 0; i < 3; ++i) {
        // A point's x is relative to its shape, so the two are added to get its place on the
        // stage. The point of shape 1 goes from 2 to -9, because -9 + 10 = 1.
        EXPECT_FLOAT_EQ(j.Point(i)->GetX() + j.frame->GetShape(i)->Position().x, 1.0f) << i;
    }

    // With selected points only, the selected point leads and stays.
    j.Point(2)->SetX(5.0f);
    j.Point(2)->Select();
    j.frame->AfterShapeCommand(1);
    EXPECT_FLOAT_EQ(j.Point(2)->GetX(), 5.0f);
    // The leading point stands at 5 + 20 = 25 on the stage. Shape 0 is at 0, so its point gets the
    // local x of 25.
    EXPECT_FLOAT_EQ(j.Point(0)->GetX() + j.frame->GetShape(0)->Position().x, 25.0f);
}

TEST(BonesFrame, CopiedJointsPointAtTheCopiedPoints) {
    JointFixture j(2);
    j.frame->PushState(0, "Move", 0, j.f.doc);
    CSharedJoint* joint = j.frame->GetSharedJoint(0);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetPoint(1).shape, j.frame->GetShape(1));
    EXPECT_EQ(joint->GetPoint(1).vertex, j.Point(1));
}

TEST(BonesFrame, UnjoiningMovesThePointsApart) {
    JointFixture j(3);
    // One selected point is enough to undo the whole joint, including the points that are not
    // selected.
    j.Point(0)->Select();
    j.frame->UnjoinSharedJoints();
    EXPECT_EQ(j.frame->GetSharedJointCount(), 0);
    // The points keep their local starts of 1, 2 and 3 and are moved by 6, 3 and 0. The shift
    // falls by 3 from one point to the next, so the last one stays in place and no two are moved
    // equally.
    const float expected[] = {1.0f + 6.0f, 2.0f + 3.0f, 3.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(j.Point(i)->GetX(), expected[i]) << i;
}

TEST(KeyFrameShapes, PointEditingMarksFollowTheSelectionOrTakeAll) {
    MovieFixture f(1);
    CKeyFrame* kf = f.Frame(0);
    ShapeByFrame* selected = f.Place(0, f.AddParent("a", 0));
    ShapeByFrame* other = f.Place(0, f.AddParent("b", 1));
    TestParent* lockedParent = f.AddParent("c", 2);
    ShapeByFrame* locked = f.Place(0, lockedParent);
    selected->Select();
    locked->Select();
    lockedParent->m_bLocked = 1;

    kf->MarkShapesForPointEditing(0);
    EXPECT_EQ(selected->IsMarkedForPointEditing(), 1);
    EXPECT_EQ(other->IsMarkedForPointEditing(), 0);
    // Being selected is not enough for a mark: it follows IsSelectedAndEditable, which also takes
    // the lock of the parent into account.
    EXPECT_EQ(locked->IsMarkedForPointEditing(), locked->IsSelectedAndEditable());

    // With 1, neither selection nor lock matters, so the unselected shape and the locked one are
    // marked as well.
    kf->MarkShapesForPointEditing(1);
    for (ShapeByFrame* s : {selected, other, locked}) EXPECT_EQ(s->IsMarkedForPointEditing(), 1);
    // A later pass over the selection clears the marks of what is no longer selected.
    kf->DeselectShapes(0);
    kf->MarkShapesForPointEditing(0);
    for (ShapeByFrame* s : {selected, other, locked}) EXPECT_EQ(s->IsMarkedForPointEditing(), 0);
}

}  // namespace
}  // namespace glim::test
