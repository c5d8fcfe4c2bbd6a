// The parent index of a key frame's shape list: after every kind of change of the list, of the
// current state (undo, redo, pushes) and of the parents of listed states, the look-ups answer as a
// walk of the list does.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

constexpr int kParents = 24;  // enough states for the index to be made

struct IndexedFrame : MovieFixture {
    IndexedFrame() : MovieFixture(2) {
        for (int i = 0; i < kParents; ++i) parents.push_back(AddParent("p" + std::to_string(i), i));
        absent = AddParent("absent");
        for (int i = 0; i < kParents - 4; ++i) Place(0, parents[static_cast<size_t>(i)], static_cast<float>(i));
    }

    // Every look-up of the state against a walk of its list.
    void ExpectInStep(const FrameState& state, const std::string& when) {
        std::vector<CShapeParent*> all(parents.begin(), parents.end());
        all.push_back(absent);
        all.push_back(nullptr);
        for (CShapeParent* p : all) {
            ShapeByFrame* first = nullptr;
            for (int i = 0; i < state.GetShapeCount() && !first; ++i)
                if (ShapeByFrame* s = state.GetShape(i); s && s->GetShapeParent() == p) first = s;
            EXPECT_EQ(state.FindShapeOfParent(p), first) << when << ", " << (p ? p->GetName() : "no parent");
        }
    }
    void ExpectInStep(const std::string& when) {
        CKeyFrame& kf = *Frame(0);
        ExpectInStep(*kf.GetCurrentState(), when);
        std::vector<CShapeParent*> all(parents.begin(), parents.end());
        all.push_back(absent);
        for (CShapeParent* p : all) {
            ShapeByFrame* first = nullptr;
            ShapeByFrame* last = nullptr;
            for (int i = 0; i < kf.GetShapeCount(); ++i) {
                ShapeByFrame* s = kf.GetShape(i);
                if (!s || s->GetShapeParent() != p) continue;
                if (!first) first = s;
                last = s;
            }
            EXPECT_EQ(kf.FindShapeOfParent(p), first) << when << ", " << p->GetName();
            EXPECT_EQ(kf.FindLastShapeOfParent(p), last) << when << ", " << p->GetName();
            EXPECT_EQ(kf.IsParentUnique(p), first ? 0 : 1) << when << ", " << p->GetName();
        }
        for (int i = 0; i < kf.GetStateCount(); ++i)
            ExpectInStep(*kf.GetState(i), when + ", state " + std::to_string(i));
    }

    std::vector<TestParent*> parents;
    TestParent* absent = nullptr;
};

TEST(ParentIndex, ListChangesKeepItInStep) {
    IndexedFrame f;
    CKeyFrame& kf = *f.Frame(0);
    f.ExpectInStep("placed");

    auto fresh = MakeShape(f.parents[20]);
    ASSERT_EQ(kf.InsertShapeAt(fresh, 3, &f.doc), 1);
    f.ExpectInStep("inserted");
    auto again = MakeShape(f.parents[20]);
    EXPECT_EQ(kf.InsertShapeAt(again, 0, &f.doc), 0);  // a second state of the parent is refused
    f.ExpectInStep("refused");

    ASSERT_NE(kf.RemoveShape(kf.GetShape(7)), nullptr);
    f.ExpectInStep("removed");

    // Entry 5 given to another parent: the old state comes back.
    std::unique_ptr<ShapeByFrame> old = kf.InsertShape(MakeShape(f.parents[21]), 5);
    ASSERT_NE(old, nullptr);
    f.ExpectInStep("replaced");
    EXPECT_EQ(kf.InsertShapeByLevel(old, &f.doc), 1);
    f.ExpectInStep("inserted by level");

    std::unique_ptr<ShapeByFrame> previous = kf.ReplaceShapeOfParent(f.parents[2], MakeShape(f.parents[2], 99.0f));
    EXPECT_NE(previous, nullptr);
    EXPECT_EQ(kf.ReplaceShapeOfParent(f.parents[4], nullptr) != nullptr, true);
    EXPECT_EQ(kf.ReplaceShapeOfParent(f.parents[22], MakeShape(f.parents[22])), nullptr);
    f.ExpectInStep("replaced by parent");

    // Reordered: everything out and back in reverse.
    std::vector<std::unique_ptr<ShapeByFrame>> all = kf.DetachAllShapes();
    f.ExpectInStep("detached");
    std::reverse(all.begin(), all.end());
    for (auto& s : all) ASSERT_EQ(kf.AddShapeNoUndo(s, &f.doc), 1);
    f.ExpectInStep("reversed");

    // A hole made through writable access is found and filled first.
    ShapeByFrame* gone = kf.GetShape(6);
    CShapeParent* goneParent = gone->GetShapeParent();
    kf.GetCurrentState()->m_Shapes[6].reset();
    f.ExpectInStep("hole");
    auto filler = MakeShape(goneParent);
    ShapeByFrame* rawFiller = filler.get();
    ASSERT_EQ(kf.AddShapeNoUndo(filler, &f.doc), 1);
    EXPECT_EQ(kf.GetShape(6), rawFiller);
    f.ExpectInStep("hole filled");

    // A list that breaks the one-state-per-parent rule (an append past the end is not checked).
    EXPECT_EQ(kf.InsertShape(MakeShape(f.parents[0], 7.0f), kf.GetShapeCount()), nullptr);
    f.ExpectInStep("two states of one parent");
    ASSERT_NE(kf.RemoveShape(kf.FindShapeOfParent(f.parents[0])), nullptr);
    f.ExpectInStep("one of them removed");
}

TEST(ParentIndex, UndoRedoPushesAndRebindingKeepItInStep) {
    IndexedFrame f;
    CKeyFrame& kf = *f.Frame(0);
    auto drawn = MakeShape(f.parents[20]);
    ASSERT_EQ(kf.AddShape(drawn, f.doc), 1);  // pushes a "Draw" state
    f.ExpectInStep("drawn");
    ASSERT_EQ(kf.GetStateCount(), 2);
    kf.PushState(0, "Move", 0, f.doc);
    ASSERT_NE(kf.RemoveShape(kf.FindShapeOfParent(f.parents[1])), nullptr);
    f.ExpectInStep("pushed and removed");

    ASSERT_EQ(kf.Undo(1, f.doc), 1);
    EXPECT_NE(kf.FindShapeOfParent(f.parents[1]), nullptr);
    f.ExpectInStep("undone");
    ASSERT_EQ(kf.Undo(1, f.doc), 1);
    EXPECT_EQ(kf.FindShapeOfParent(f.parents[20]), nullptr);
    f.ExpectInStep("undone twice");
    ASSERT_EQ(kf.Redo(2, f.doc), 1);
    EXPECT_EQ(kf.FindShapeOfParent(f.parents[1]), nullptr);
    EXPECT_NE(kf.FindShapeOfParent(f.parents[20]), nullptr);
    f.ExpectInStep("redone");

    // Every state of the history moves from one parent to another.
    kf.RebindParentInHistory(f.parents[3], f.absent);
    EXPECT_EQ(kf.FindShapeOfParent(f.parents[3]), nullptr);
    EXPECT_NE(kf.FindShapeOfParent(f.absent), nullptr);
    f.ExpectInStep("rebound");

    // Copies of the current state, and a selection merged into the next key frame.
    std::unique_ptr<CKeyFrame> copy = kf.CreateCopyWithCurrentState(f.doc);
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        EXPECT_EQ(copy->FindShapeOfParent(s->GetShapeParent())->Position().x, s->Position().x);
    }
    for (int i = 0; i < kParents / 2; ++i) f.Place(1, f.parents[static_cast<size_t>(i)]);
    for (int i = 0; i < kf.GetShapeCount(); ++i) kf.GetShape(i)->Select();
    EXPECT_EQ(kf.CopySelectionToNextKeyFrame(f.Frame(1), f.doc), nullptr);
    CKeyFrame& next = *f.Frame(1);
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        EXPECT_NE(next.FindShapeOfParent(kf.GetShape(i)->GetShapeParent()), nullptr) << i;
    EXPECT_EQ(next.GetShapeCount(), kf.GetShapeCount() + 2);  // p1 and p3 are only in the next frame
}

}  // namespace
}  // namespace glim::test
