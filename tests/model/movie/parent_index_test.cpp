// The parent index of a key frame's shape list: after every kind of change of the list, of the
// current state (undo, redo, pushes) and of the parents of listed states, the look-ups answer as a
// walk of the list does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/change_stamp.h"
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

    // A state of a parent no list holds yet goes in without a search; the index follows it.
    auto newcomer = MakeShape(f.parents[23]);
    ShapeByFrame* rawNewcomer = newcomer.get();
    ASSERT_EQ(kf.AddShapeOfNewParent(newcomer), 1);
    EXPECT_EQ(kf.GetShape(kf.GetShapeCount() - 1), rawNewcomer);
    f.ExpectInStep("new parent");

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

// The change stamps a cache over the shape lists compares: a list's stamp moves, to a number no
// list had before, at every change the list is told of and at no look-up; a parent counts only
// real changes of its states' own selected flags; a state that takes another parent in place
// moves the parent-change number.
TEST(ParentIndex, ChangeStampsMoveWithChangesOnly) {
    IndexedFrame f;
    CKeyFrame& kf = *f.Frame(0);
    auto stamp = [&] { return kf.GetCurrentState()->m_Shapes.ChangeStamp(); };
    std::vector<std::uint64_t> seen{stamp(), f.Frame(1)->GetCurrentState()->m_Shapes.ChangeStamp()};
    EXPECT_NE(seen[0], seen[1]);
    auto expectNew = [&](const char* when) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), stamp()), 0) << when;
        seen.push_back(stamp());
    };

    // Look-ups, which make the index, and reading through the const list change nothing.
    for (TestParent* p : f.parents) (void)kf.FindShapeOfParent(p);
    (void)kf.FindLastShapeOfParent(f.absent);
    (void)std::as_const(kf.GetCurrentState()->m_Shapes)[0];
    EXPECT_EQ(stamp(), seen[0]);

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"added", [&] { f.Place(0, f.absent); }},
        {"removed", [&] { ASSERT_NE(kf.RemoveShape(kf.GetShape(2)), nullptr); }},
        {"replaced", [&] { (void)kf.InsertShape(MakeShape(f.parents[23]), 4); }},
        {"written", [&] { (void)kf.GetCurrentState()->m_Shapes[0]; }},
        {"reindexed", [&] { kf.GetCurrentState()->m_Shapes.Reindex(); }},
        {"pushed", [&] { kf.PushState(0, "Move", 0, f.doc); }},
    };
    for (const Case& c : cases) {
        c.change();
        expectNew(c.name);
    }
    // Undo makes the earlier list current again: its stamp is the one it had.
    const std::uint64_t beforePush = seen[seen.size() - 2];
    ASSERT_EQ(kf.Undo(1, f.doc), 1);
    EXPECT_EQ(stamp(), beforePush);

    ShapeByFrame* s = kf.GetShape(0);
    CShapeParent* p = s->GetShapeParent();
    const std::uint32_t count = p->m_nSelectionChanges;
    s->Deselect();
    EXPECT_EQ(p->m_nSelectionChanges, count);  // already clear
    s->Select();
    s->Select();
    EXPECT_EQ(p->m_nSelectionChanges, count + 1);
    s->SetSelected(0);
    EXPECT_EQ(p->m_nSelectionChanges, count + 2);
    MakeShape(p)->CopyTo(s);  // a copy of an unselected state changes nothing
    EXPECT_EQ(p->m_nSelectionChanges, count + 2);

    const std::uint64_t parentChange = change_stamp::LastParentChange();
    s->SetShapeParent(p);
    EXPECT_EQ(change_stamp::LastParentChange(), parentChange);
    s->SetShapeParent(f.absent);
    EXPECT_GT(change_stamp::LastParentChange(), parentChange);
}

}  // namespace
}  // namespace glim::test
