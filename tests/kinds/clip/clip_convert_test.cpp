// Converting a selection into a movie clip or a button, and shapes flagged
// as buttons into button symbols, through the buffer.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "clip_fixture.h"

#include "../group/group_fixture.h"
#include "kinds/clip/clip_convert.h"
#include "kinds/clip/legacy_buttons.h"
#include "kinds/group/group.h"
#include "kinds/group/group_kind.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nontext/nontext.h"
#include "support/turning_symbol.h"

namespace glim {
namespace {

using test::ClipDoc;

// Builds small documents of 10-pixel squares, runs the conversions on them and reads back the key
// frames, shape lists, messages and sounds they leave. Selection is the start for the first three
// tests: one key frame with three squares, two of them selected. Raw pointers to the states are
// kept so a test can tell a shape that stayed from a copy. The later tests build their own
// documents for merging a frame, groups and flagged shapes. Refused conversions are checked as
// well as successful ones, since a refusal has to leave the document as it was.
struct Selection {
    ClipDoc doc;
    CKeyFrame* kf = nullptr;
    NSidedByFrame* a = nullptr;
    NSidedByFrame* b = nullptr;
    NSidedByFrame* other = nullptr;
    // The key frame comes first, because AddSquare puts its state into key frame 0. The squares
    // cover (20, 20)..(30, 30), (50, 40)..(60, 50) and (90, 90)..(100, 100), in that order in the
    // frame.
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
    // Both kinds go through the same checks on a fresh document; they differ in the trait, the
    // name prefix and the number of nested key frames.
    for (bool button : {false, true}) {
        Selection t;
        // The union of the two selected squares: x from 20 to 50 + 10, y from 20 to 40 + 10. It is
        // written out because both states have left the frame by the time the bounds are compared.
        const RectI before = {20, 20, 60, 50};
        CSpriteByFrame* state = ConvertSelectionToClip(t.doc, t.doc.M(), *t.kf, button, InstanceSelection::Instance);
        ASSERT_NE(state, nullptr) << button;
        // Three shapes less the two selected plus the new instance. The unselected square moves
        // down to index 0 and the instance goes to the end.
        EXPECT_EQ(t.kf->GetShapeCount(), 2);
        EXPECT_EQ(t.kf->GetShape(0), t.other);
        EXPECT_EQ(t.kf->GetShape(1), state);
        EXPECT_TRUE(state->IsSelected());
        EXPECT_EQ(state->Is(KindTrait::Button), button);
        CShapeSprite* clip = state->GetSprite();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetName(), button ? "btn1" : "mc1");
        CFunMovie& nested = *clip->GetMovie();
        // A button gets its up, over and down key frames at once, while a plain clip needs a
        // single one.
        ASSERT_EQ(nested.GetKeyFrameCount(), button ? 3 : 1);
        EXPECT_EQ(nested.GetKeyFrame(0)->GetShapeCount(), 2);
        // The nested movie owns a shape parent for each copied square. For a button this stays
        // two, so its three key frames share the parents instead of adding their own.
        EXPECT_EQ(nested.GetShapeParentCount(), 2);
        // The instance stands at the centre of the selection's box: (20 + 60) / 2 = 40 and (20 +
        // 50) / 2 = 35. The copies inside are shifted by the same amount the other way, which
        // keeps the drawing in place.
        EXPECT_EQ(state->Position().x, 40.0f);
        EXPECT_EQ(state->Position().y, 35.0f);
        // The clip covers what the selection covered.
        const RectI after = state->Bounds();
        // One pixel of slack allows for rounding to whole pixels in the integer bounds.
        EXPECT_NEAR(after.left, before.left, 1);
        EXPECT_NEAR(after.top, before.top, 1);
        EXPECT_NEAR(after.right, before.right, 1);
        EXPECT_NEAR(after.bottom, before.bottom, 1);
    }
}

TEST(ConvertToClip, OriginalsStayWhenTheCopyFails) {
    Selection t;
    // Just one of the two selected shapes is spoiled, so the test also shows that a partial copy
    // is not accepted: the intact square must stay as well.
    t.b->GetShapeParent()->Invalidate();  // its record cannot be written
    EXPECT_EQ(ConvertSelectionToClip(t.doc, t.doc.M(), *t.kf, false, InstanceSelection::Instance), nullptr);
    ASSERT_EQ(t.kf->GetShapeCount(), 3);
    EXPECT_EQ(t.kf->GetShape(0), t.a);
    EXPECT_EQ(t.kf->GetShape(1), t.b);
    // Three parents means that no half-made clip was left in the movie's shape list.
    EXPECT_EQ(t.doc.M().GetShapeParentCount(), 3);
    // Sets the flag back by hand, which makes the shape valid again.
    t.b->GetShapeParent()->m_nValid = 1;

    // An empty selection is the other refusal: no empty button is made and the frame keeps its
    // three squares.
    Selection none;
    none.a->Deselect();
    none.b->Deselect();
    EXPECT_EQ(ConvertSelectionToClip(none.doc, none.doc.M(), *none.kf, true, InstanceSelection::Instance), nullptr);
    EXPECT_EQ(none.kf->GetShapeCount(), 3);
}

TEST(ConvertToButton, StatesLoseEffectsStartAlikeAndNoButtonNestsInAButton) {
    Selection t;
    // One of the two squares has an effect, which is enough for the message; it is expected once
    // for the whole conversion, not once per state or shape.
    t.a->GetShapeParent()->SetShadow(true);
    CSpriteByFrame* state = ConvertSelectionToClip(t.doc, t.doc.M(), *t.kf, true, InstanceSelection::Instance);
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(t.doc.Messages().size(), 1u);
    EXPECT_EQ(t.doc.Messages()[0], kButtonEffectsRemovedMessage);
    CFunMovie& nested = *state->GetSprite()->GetMovie();
    ASSERT_EQ(nested.GetKeyFrameCount(), 3);
    // The over and down frames start as filled copies of the up frame, and none of the three spans
    // extra frames.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(nested.GetKeyFrame(k)->GetShapeCount(), 2) << k;
        EXPECT_EQ(nested.GetKeyFrame(k)->m_nTweens, 0) << k;
    }
    for (int i = 0; i < nested.GetShapeParentCount(); ++i) EXPECT_FALSE(nested.GetShapeParent(i)->HasShadow()) << i;

    // A button among the selection stops the conversion.
    t.doc.ClearMessages();
    // The new button is still selected after its conversion, so adding the remaining square makes
    // a selection of one button and one plain shape.
    t.other->Select();
    // Counted after the first conversion, so the later comparison shows whether the refused one
    // added a parent.
    const int parents = t.doc.M().GetShapeParentCount();
    EXPECT_EQ(ConvertSelectionToClip(t.doc, t.doc.M(), *t.kf, true, InstanceSelection::Instance), nullptr);
    EXPECT_EQ(t.doc.Messages(), std::vector<std::string>{kButtonInSelectionMessage});
    EXPECT_EQ(t.kf->GetShapeCount(), 2);
    EXPECT_EQ(t.doc.M().GetShapeParentCount(), parents);
}

TEST(MergeFrameIntoButton, TheFramesDrawingBecomesTheUpStateWithoutItsHiddenShapes) {
    ClipDoc doc;
    CKeyFrame* frame = ClipDoc::AddFrame(doc.M());
    auto* button = doc.AddClip<CShapeButton>(doc.M(), "btn1");
    // AddClip already supplies key frame 0, so two more complete the three states.
    for (int k = 1; k < 3; ++k) ClipDoc::AddFrame(*button->GetMovie());
    doc.AddSquare(doc.M(), 0, 20, 20);
    NSidedByFrame* hidden = doc.AddSquare(doc.M(), 0, 40, 40);
    // A body transparency of 255 makes the square fully transparent, which is what counts as
    // hidden here.
    hidden->SetBodyTrans(255);
    doc.Place<CButtonByFrame>(doc.M(), 0, button, 0, 0);

    // Without a button the frame stays as it is.
    ClipDoc plain;
    CKeyFrame* lone = ClipDoc::AddFrame(plain.M());
    plain.AddSquare(plain.M(), 0, 0, 0);
    EXPECT_FALSE(MergeFrameIntoButton(plain, plain.M(), *lone));
    EXPECT_EQ(lone->GetShapeCount(), 1);

    ASSERT_TRUE(MergeFrameIntoButton(doc, doc.M(), *frame)) << doc.FirstMessage();
    // Both squares leave the frame, the hidden one too, although it is not carried into the
    // button.
    ASSERT_EQ(frame->GetShapeCount(), 1);
    EXPECT_TRUE(frame->GetShape(0)->Is(KindTrait::Button));
    CKeyFrame* up = button->GetMovie()->GetKeyFrame(0);
    ASSERT_EQ(up->GetShapeCount(), 1);
    // Centred on the box of both squares, (20, 20)..(50, 50).
    const RectI box = up->GetShape(0)->Bounds();
    // The hidden square still counts for the box. Its centre is (35, 35), so the visible square's
    // corner lands at 20 - 35 = -15; centring on the visible square alone would give -5.
    EXPECT_NEAR(box.left, -15, 1);
    EXPECT_NEAR(box.top, -15, 1);
    // The merge fills the up state and leaves the over state empty, unlike a button made from a
    // selection.
    EXPECT_EQ(button->GetMovie()->GetKeyFrame(1)->GetShapeCount(), 0);
}

// The group's clip holds copies of the group and its members, so no member has two owners.
TEST(ConvertToClip, AGroupBecomesAClipOfItsOwnCopies) {
    ClipDoc doc;
    RegisterGroup(doc.Kinds());
    CKeyFrame* kf = ClipDoc::AddFrame(doc.M());
    NSidedByFrame* other = doc.AddSquare(doc.M(), 0, 90, 90);
    // This square is selected but is no part of the group. It shows that the conversion works on
    // the state it is given and leaves the selection alone.
    other->Select();
    auto groupParent = std::make_unique<CShapeGroupParent>("G1");
    CShapeGroupParent* gp = groupParent.get();
    gp->AssignNextLevel(doc.M());
    doc.M().AddShapeParent(std::move(groupParent));
    auto group = std::make_unique<CShapeGroup>(gp);
    for (float x : {20.0f, 50.0f}) {
        // The cast to int gives the names m20 and m50; to_string on the float itself would add
        // decimals.
        auto square = std::make_unique<NSidedShape>("m" + std::to_string(static_cast<int>(x)), 1);
        square->AssignNextLevel(doc.M());
        // The member is made from the raw pointer before the next statement moves the square's
        // ownership into the movie.
        group->AddMember(test::Square(square.get(), x, 20));
        doc.M().AddShapeParent(std::move(square));
    }
    // Fetched while the group pointer still has its own type. The move below changes the owner and
    // not the object, so the pointer stays good.
    ShapeByFrame* member = group->GetMember(0);
    std::unique_ptr<ShapeByFrame> owned(std::move(group));
    ShapeByFrame* state = owned.get();
    kf->AddShapeNoUndo(owned, &doc);

    // Only a group standing in the key frame is converted.
    EXPECT_EQ(ConvertGroupToClip(doc, doc.M(), *kf, *member), nullptr);
    EXPECT_EQ(ConvertGroupToClip(doc, doc.M(), *kf, *other), nullptr);
    ASSERT_EQ(kf->GetShapeCount(), 2);

    CSpriteByFrame* clip = ConvertGroupToClip(doc, doc.M(), *kf, *state);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(kf->GetShapeCount(), 2);
    EXPECT_EQ(kf->GetShape(0), other);
    EXPECT_EQ(kf->GetShape(1), clip);
    EXPECT_TRUE(other->IsSelected());
    EXPECT_EQ(clip->GetSprite()->GetName(), "mc1_grpbtn");
    // The only state using the group's parent went with the conversion, so its use count falls to
    // zero.
    EXPECT_EQ(gp->GetUseCount(), 0);
    CFunMovie& nested = *clip->GetSprite()->GetMovie();
    ASSERT_EQ(nested.GetKeyFrameCount(), 1);
    ASSERT_EQ(nested.GetKeyFrame(0)->GetShapeCount(), 1);
    const ShapeByFrame* copy = nested.GetKeyFrame(0)->GetShape(0);
    ASSERT_NE(copy->Members(), nullptr);
    ASSERT_EQ(copy->Members()->GetMemberCount(), 2);
    // One parent for the group and one for each of its two members, all in the nested movie's own
    // list.
    EXPECT_EQ(nested.GetShapeParentCount(), 3);
    EXPECT_EQ(copy->Members()->GetMember(1)->GetShapeParent()->GetName(), "m50");
    EXPECT_NE(copy->GetShapeParent(), gp);
    const RectI box = clip->Bounds();
    EXPECT_NEAR(box.left, 20, 1);
    EXPECT_NEAR(box.right, 60, 1);
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

TEST(LegacyButtons, AFlaggedShapeBecomesOneButtonInEveryKeyFrame) {
    ClipDoc doc;
    for (int k = 0; k < 3; ++k) ClipDoc::AddFrame(doc.M());
    NSidedByFrame* first = doc.AddSquare(doc.M(), 0, 20, 20);
    CShapeParent* legacy = first->GetShapeParent();
    // The mark sits on the shape parent, so it covers every state that uses the shape, including
    // the clone made below.
    legacy->SetButtonMark(1);
    // The same shape, moved by 5, in key frame 2.
    std::unique_ptr<ShapeByFrame> moved = first->Clone();
    moved->MoveBy(5, 5);
    doc.M().GetKeyFrame(2)->AddShapeNoUndo(moved, &doc);
    NSidedByFrame* plain = doc.AddSquare(doc.M(), 1, 60, 60);
    // Copied now, because the conversion removes the legacy shape and its pointer must not be read
    // afterwards.
    const std::string name = legacy->GetName();

    // The legacy shape, used by no key frame any more, is cleaned up.
    ASSERT_EQ(ConvertButtonShapes(doc, doc.M()), 1);
    CShapeButton* button = nullptr;
    for (int i = 0; i < doc.M().GetShapeParentCount(); ++i)
        if (auto* b = dynamic_cast<CShapeButton*>(doc.M().GetShapeParent(i))) button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetName(), name);
    ASSERT_EQ(button->GetMovie()->GetKeyFrameCount(), 3);
    EXPECT_EQ(button->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    // A legacy shape has a single drawing, which becomes the up state; the over state exists but
    // stays empty.
    EXPECT_EQ(button->GetMovie()->GetKeyFrame(1)->GetShapeCount(), 0);

    auto* up = dynamic_cast<CButtonByFrame*>(doc.M().GetKeyFrame(0)->GetShape(0));
    auto* later = dynamic_cast<CButtonByFrame*>(doc.M().GetKeyFrame(2)->GetShape(0));
    ASSERT_TRUE(up && later);
    EXPECT_EQ(up->GetSprite(), button);
    EXPECT_EQ(later->GetSprite(), button);
    // Each state covers what the shape covered there.
    EXPECT_NEAR(up->Bounds().left, 20, 1);
    EXPECT_NEAR(up->Bounds().right, 30, 1);
    // The clone was moved by 5, so its instance starts at 25. One button serves both frames, with
    // the difference held in the instance's position.
    EXPECT_NEAR(later->Bounds().left, 25, 1);
    EXPECT_EQ(doc.M().GetKeyFrame(1)->GetShape(0), plain);

    // Converting again finds no flagged shape.
    EXPECT_EQ(ConvertButtonShapes(doc, doc.M()), 0);
}

// The copies of a legacy button's over and down sounds go into the movie with its button: a
// button whose drawing cannot be copied leaves the shape as it was and no sound behind.
TEST(LegacyButtons, TheSoundsComeOnlyWithTheButton) {
    ClipDoc doc;
    ClipDoc::AddFrame(doc.M());
    CShapeNonText* legacy = test::AddTurningSymbol(doc, doc.M(), {50, 50}, 1);
    ASSERT_NE(legacy, nullptr);
    for (const char* f : {"over.wav", "down.wav"}) doc.M().AddSound(std::make_unique<CWavSound>(f));
    legacy->SetOverSound(doc.M().GetSound(0));
    legacy->SetDownSound(doc.M().GetSound(1));
    legacy->SetButtonMark(1);
    // Taken after both originals were added, so any copy left by the failed conversion would raise
    // the count.
    const std::size_t sounds = doc.M().m_Sounds.size();

    legacy->Invalidate();  // its record cannot be written
    EXPECT_EQ(ConvertButtonShapes(doc, doc.M()), 0);
    EXPECT_EQ(doc.M().m_Sounds.size(), sounds);
    // The mark survives the failure, which is what lets the second attempt below find the shape
    // again.
    EXPECT_EQ(legacy->GetButtonMark(), 1);
    EXPECT_EQ(doc.M().GetKeyFrame(0)->GetShape(0)->GetShapeParent(), legacy);

    legacy->m_nValid = 1;
    ASSERT_EQ(ConvertButtonShapes(doc, doc.M()), 1);
    auto* button = dynamic_cast<CShapeButton*>(doc.M().GetKeyFrame(0)->GetShape(0)->GetShapeParent());
    ASSERT_NE(button, nullptr);
    for (CSwfSound* sound : {button->GetOverSound(), button->GetDownSound()}) {
        ASSERT_NE(sound, nullptr);
        // The button refers to its sounds by plain pointer, so each must be one of the sounds the
        // main movie owns. The search compares addresses, not names.
        EXPECT_NE(std::find_if(doc.M().m_Sounds.begin(), doc.M().m_Sounds.end(),
                               [&](const auto& s) { return s.get() == sound; }),
                  doc.M().m_Sounds.end());
    }
}

TEST(LegacyButtons, TheFrameFormConvertsWhatThatFrameShowsThere) {
    ClipDoc doc;
    for (int k = 0; k < 2; ++k) ClipDoc::AddFrame(doc.M());
    NSidedByFrame* first = doc.AddSquare(doc.M(), 0, 20, 20);
    first->GetShapeParent()->SetButtonMark(1);
    // The clone shares the flagged parent with the state in key frame 0, so the shape is shown in
    // both frames while one of them is converted.
    std::unique_ptr<ShapeByFrame> again = first->Clone();
    doc.M().GetKeyFrame(1)->AddShapeNoUndo(again, &doc);
    NSidedByFrame* elsewhere = doc.AddSquare(doc.M(), 0, 60, 60);
    elsewhere->GetShapeParent()->SetButtonMark(1);

    ASSERT_EQ(ConvertButtonShapesInFrame(doc, doc.M(), *doc.M().GetKeyFrame(1)), 1);
    EXPECT_TRUE(doc.M().GetKeyFrame(1)->GetShape(0)->Is(KindTrait::Button));
    // Key frame 0 still holds the very same legacy state, so the flagged shape remains in use
    // there.
    EXPECT_EQ(doc.M().GetKeyFrame(0)->GetShape(0), first);
    // A flagged shape the frame does not show keeps its flag.
    EXPECT_EQ(elsewhere->GetShapeParent()->GetButtonMark(), 1);
}

}  // namespace
}  // namespace glim
