// Clip art from a library document: the shapes of an alternate frame become
// one new group over the range of key frames the gallery asks for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "group_fixture.h"
#include "kinds/group/library_insert.h"

namespace glim {
namespace {

using test::GroupDoc;
using test::Square;

// Five key frames, the third labelled, the current one the second; an
// alternate frame with two squares.
struct Library {
    GroupDoc doc;
    explicit Library(bool nested = false) {
        doc.M().m_bMainMovie = nested ? 0 : 1;
        for (int k = 0; k < 5; ++k) doc.AddFrame();
        // Frames count from 0, so only frame 2 lies between the current frame 1 and this label;
        // the range up to the next label therefore ends at 2.
        doc.M().GetKeyFrame(3)->SetText("later");
        doc.current = 1;
        auto alt = std::make_unique<CKeyFrame>(0);
        alt->CreateInitialState();
        // Squares of side 10 at x 10 and 40 put the group's left edge at 10, which the tests below
        // rely on.
        for (float x : {10.0f, 40.0f}) {
            std::unique_ptr<ShapeByFrame> s = Square(doc.AddShape("L" + std::to_string(static_cast<int>(x))), x, 20);
            alt->AddShapeNoUndo(s, &doc);
        }
        doc.M().m_AltFrames.push_back(std::move(alt));
    }
    // The key frames holding a state of `group`.
    std::vector<int> FramesWith(CShapeParent* group) {
        std::vector<int> out;
        for (int k = 0; k < doc.M().GetKeyFrameCount(); ++k)
            if (doc.M().GetKeyFrame(k)->FindLastShapeOfParent(group)) out.push_back(k);
        return out;
    }
};

TEST(LibraryClipArt, EachRangeReceivesOneGroupOfTheFramesShapes) {
    struct Case {
        int range;
        // Exclusive: from current frame 1, an end of 3 yields frames 1 and 2.
        int sceneEnd;
        std::vector<int> frames;
        bool labelled = true;  // key frame 3 has its label
    } const cases[] = {
        {kInsertInCurrentFrame, 5, {1}},
        {kInsertInAllFrames, 5, {0, 1, 2, 3, 4}},
        {kInsertToLastFrame, 5, {1, 2, 3, 4}},
        {kInsertToNextLabelledFrame, 5, {1, 2}},
        {kInsertToNextLabelledFrame, 5, {1, 2, 3, 4}, false},  // no later label: to the last
        {kInsertToSceneEnd, 3, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        // A fresh document for each case, since the call empties the alternate frames and leaves a
        // group behind.
        Library t;
        if (!c.labelled) t.doc.M().GetKeyFrame(3)->SetText("");
        CShapeGroupParent* group = AddLibraryFrameAsGroup(t.doc.M(), t.doc, c.range, 0, c.sceneEnd);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetName(), "G1");
        EXPECT_EQ(t.FramesWith(group), c.frames);
        EXPECT_EQ(t.doc.M().GetAltFrameCount(), 0);
        // Frame 1 is in every case's list, so the group's state can be looked up there whatever
        // the range.
        const auto* state = dynamic_cast<const CShapeGroup*>(t.doc.M().GetKeyFrame(1)->FindLastShapeOfParent(group));
        ASSERT_NE(state, nullptr);
        ASSERT_EQ(state->GetMemberCount(), 2);
        EXPECT_TRUE(state->IsSelected());
        EXPECT_EQ(state->GetMember(1)->GetShapeParent()->m_pEnclosingGroup, group);
        EXPECT_EQ(state->Bounds().left, 10);
        // In a longer range the last frame is never the current one, so its state must come out
        // unselected.
        if (c.frames.size() > 1) {
            const ShapeByFrame* other = t.doc.M().GetKeyFrame(c.frames.back())->FindLastShapeOfParent(group);
            EXPECT_FALSE(other->IsSelected());
        }
    }
}

TEST(LibraryClipArt, ANestedMovieShiftsTheShapesAndNothingIsMadeFromNothing) {
    Library nested(true);
    CShapeGroupParent* group = AddLibraryFrameAsGroup(nested.doc.M(), nested.doc, kInsertInCurrentFrame, 0, 5);
    ASSERT_NE(group, nullptr);
    const RectI box = nested.doc.M().GetKeyFrame(1)->FindLastShapeOfParent(group)->Bounds();
    // The left edge moves from 10 to about -294.5 and the top from 20 to -183; bounds are whole
    // numbers, hence the tolerance.
    EXPECT_NEAR(box.left, 10 - 304.5, 2);
    EXPECT_NEAR(box.top, 20 - 203, 2);

    Library outside;
    const int parents = outside.doc.M().GetShapeParentCount();
    // The library holds one alternate frame, so index 3 matches none: the call answers null yet
    // still empties the list. Asking for all frames means a stray state could turn up in any of
    // the five.
    EXPECT_EQ(AddLibraryFrameAsGroup(outside.doc.M(), outside.doc, kInsertInAllFrames, 3, 5), nullptr);
    EXPECT_EQ(outside.doc.M().GetAltFrameCount(), 0);
    // The parent count may fall but not grow, which rules out a group left behind without states.
    EXPECT_LE(outside.doc.M().GetShapeParentCount(), parents);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(outside.doc.M().GetKeyFrame(k)->GetShapeCount(), 0);
}

}  // namespace
}  // namespace glim
