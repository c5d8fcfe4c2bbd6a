// Converting a selection into a movie clip or a button through the buffer.

#include <gtest/gtest.h>

#include "clip_fixture.h"
#include "kinds/clip/clip_convert.h"

namespace glim {
namespace {

using test::ClipDoc;

struct Selection {
    ClipDoc doc;
    CKeyFrame* kf = nullptr;
    NSidedByFrame* a = nullptr;
    NSidedByFrame* b = nullptr;
    NSidedByFrame* other = nullptr;
    Selection() {
        kf = ClipDoc::AddFrame(doc.M());
        a = doc.AddSquare(doc.M(), 0, 20, 20);
        b = doc.AddSquare(doc.M(), 0, 50, 40);
        other = doc.AddSquare(doc.M(), 0, 90, 90);
        a->Select();
        b->Select();
    }
};

TEST(ConvertToClip, SelectionMovesIntoTheClipCentredOnItsOrigin) {
    for (bool button : {false, true}) {
        Selection t;
        const RectI before = {20, 20, 60, 50};
        CSpriteByFrame* state = ConvertSelectionToClip(t.doc, t.doc.M(), *t.kf, button);
        ASSERT_NE(state, nullptr) << button;
        EXPECT_EQ(t.kf->GetShapeCount(), 2);
        EXPECT_EQ(t.kf->GetShape(0), t.other);
        EXPECT_EQ(t.kf->GetShape(1), state);
        EXPECT_TRUE(state->IsSelected());
        EXPECT_EQ(state->Is(KindTrait::Button), button);
        CShapeSprite* clip = state->GetSprite();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetName(), button ? "btn1" : "mc1");
        CFunMovie& nested = *clip->GetMovie();
        ASSERT_EQ(nested.GetKeyFrameCount(), button ? 3 : 1);
        EXPECT_EQ(nested.GetKeyFrame(0)->GetShapeCount(), 2);
        EXPECT_EQ(nested.GetShapeParentCount(), 2);
        EXPECT_EQ(state->Position().x, 40.0f);
        EXPECT_EQ(state->Position().y, 35.0f);
        // The clip covers what the selection covered.
        const RectI after = state->Bounds();
        EXPECT_NEAR(after.left, before.left, 1);
        EXPECT_NEAR(after.top, before.top, 1);
        EXPECT_NEAR(after.right, before.right, 1);
        EXPECT_NEAR(after.bottom, before.bottom, 1);
    }
}

TEST(ConvertToClip, OriginalsStayWhenTheCopyFails) {
    Selection t;
    t.b->GetShapeParent()->Invalidate();  // its record cannot be written
    EXPECT_EQ(ConvertSelectionToClip(t.doc, t.doc.M(), *t.kf, false), nullptr);
    ASSERT_EQ(t.kf->GetShapeCount(), 3);
    EXPECT_EQ(t.kf->GetShape(0), t.a);
    EXPECT_EQ(t.kf->GetShape(1), t.b);
    EXPECT_EQ(t.doc.M().GetShapeParentCount(), 3);
    t.b->GetShapeParent()->m_nValid = 1;

    Selection none;
    none.a->Deselect();
    none.b->Deselect();
    EXPECT_EQ(ConvertSelectionToClip(none.doc, none.doc.M(), *none.kf, true), nullptr);
    EXPECT_EQ(none.kf->GetShapeCount(), 3);
}

}  // namespace
}  // namespace glim
