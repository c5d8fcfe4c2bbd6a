// Copy and paste of symbols, movie clips and buttons into another movie
// through the buffer document: what they use comes along, shared things stay
// shared, and duplicates merge into what the target already has.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "clip_fixture.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/clip/legacy_buttons.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nontext/nontext_convert.h"
#include "kinds/nsided/nontext/nontext_kind.h"
#include "model/movie/movie_objects.h"

namespace glim {
namespace {

using test::ClipDoc;

struct SymbolClipDoc : ClipDoc {
    SymbolClipDoc() { RegisterNonText(Kinds()); }
};

// Key frame 0 of the source holds two symbols sharing one drawing, two clips
// sharing one movie and a button with a down sound.
struct Source {
    SymbolClipDoc doc;
    CKeyFrame* kf = nullptr;
    RectI symbolBox;
    Source() {
        kf = ClipDoc::AddFrame(doc.M());
        doc.AddSquare(doc.M(), 0, 10, 10, 20.0f)->Select();
        EXPECT_EQ(MakeSymbols(doc.M(), *kf, doc.Kinds()), 1);
        auto* first = dynamic_cast<CNonTextByFrame*>(kf->GetShape(0));
        EXPECT_NE(first, nullptr);
        symbolBox = first->Bounds();
        std::unique_ptr<CShapeParent> copy = first->GetNonText()->CloneWithName("Sym2");
        copy->AssignNextLevel(doc.M());
        auto* second = static_cast<CShapeNonText*>(copy.get());
        doc.M().AddShapeParent(std::move(copy));
        auto instance = std::make_unique<CNonTextByFrame>(second, MakeRgb(0, 0, 255), 0, 1);
        instance->SetPosition({60, 10});
        std::unique_ptr<ShapeByFrame> placed(std::move(instance));
        kf->AddShapeNoUndo(placed, &doc);

        CShapeSprite* clip = doc.AddClip(doc.M(), "mc1");
        doc.AddSquare(*clip->GetMovie(), 0, 0, 0);
        std::unique_ptr<CShapeParent> clone = clip->CloneWithName("mc2");
        auto* clip2 = static_cast<CShapeSprite*>(clone.get());
        clip2->AssignNextLevel(doc.M());
        doc.M().AddShapeParent(std::move(clone));
        doc.Place(doc.M(), 0, clip, 100, 100);
        doc.Place(doc.M(), 0, clip2, 150, 100);

        doc.M().AddSound(std::make_unique<CWavSound>("click.wav"));
        CShapeButton* button = doc.AddClip<CShapeButton>(doc.M(), "btn1");
        doc.AddSquare(*button->GetMovie(), 0, 0, 0);
        button->SetDownSound(doc.M().GetSound(0));
        doc.Place<CButtonByFrame>(doc.M(), 0, button, 200, 100);
    }
};

TEST(PasteIntoAnotherMovie, SymbolsClipsAndButtonsKeepWhatTheyShareAndUse) {
    Source source;
    ASSERT_TRUE(WriteKeyFrameTempBuffer(source.doc, source.doc.M(), *source.kf, false, false));

    // The target already has the button's sound, and a holder of its own.
    SymbolClipDoc target;
    ClipDoc::AddFrame(target.M());
    target.M().AddSound(std::make_unique<CWavSound>("click.wav"));
    target.M().AddGlyphHolder(std::make_unique<CGlyphHolder>());
    target.m_strTempBuffer = source.doc.m_strTempBuffer;
    ASSERT_TRUE(MergeFromTempBuffer(target, target.M(), 1, 0, 0)) << target.FirstMessage();
    CFunMovie& m = target.M();
    ASSERT_EQ(m.GetParsedShapeCount(), 5);

    // Both symbols show one drawing, a new one of the target's, where the
    // source showed it.
    auto* s1 = dynamic_cast<CNonTextByFrame*>(m.GetParsedShape(0));
    auto* s2 = dynamic_cast<CNonTextByFrame*>(m.GetParsedShape(1));
    ASSERT_TRUE(s1 && s2);
    CGlyphHolder* holder = s1->GetNonText()->GetGlyphHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(s2->GetNonText()->GetGlyphHolder(), holder);
    EXPECT_EQ(holder->GetRefCount(), 2);
    EXPECT_EQ(m.GetGlyphHolderCount(), 2);
    EXPECT_NE(holder, m.GetGlyphHolder(0));
    EXPECT_EQ(s1->Bounds(), source.symbolBox);
    EXPECT_EQ(s2->GetBodyColor(), MakeRgb(0, 0, 255));

    // The clips share one movie, written once.
    auto* c1 = dynamic_cast<CShapeSprite*>(m.GetParsedShape(2)->GetShapeParent());
    auto* c2 = dynamic_cast<CShapeSprite*>(m.GetParsedShape(3)->GetShapeParent());
    ASSERT_TRUE(c1 && c2 && c1->GetMovie());
    EXPECT_EQ(c1->GetMovie(), c2->GetMovie());
    EXPECT_EQ(c1->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);

    // The button's sound merged into the target's own.
    auto* button = dynamic_cast<CShapeButton*>(m.GetParsedShape(4)->GetShapeParent());
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(m.GetSoundCount(), 1);
    EXPECT_EQ(button->GetDownSound(), m.GetSound(0));
    ASSERT_EQ(button->GetMovie()->GetKeyFrameCount(), 1);
    EXPECT_EQ(button->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

using test::ClipDoc;

TEST(LegacyButtonDrawings, AnOverDrawingThatIsNoMovieYetBecomesTheOverState) {
    SymbolClipDoc doc;
    CKeyFrame* kf = ClipDoc::AddFrame(doc.M());
    doc.AddSquare(doc.M(), 0, 10, 10, 20.0f)->Select();
    ASSERT_EQ(MakeSymbols(doc.M(), *kf, doc.Kinds()), 1);
    auto* symbol = dynamic_cast<CShapeNonText*>(kf->GetShape(0)->GetShapeParent());
    ASSERT_NE(symbol, nullptr);
    // An old button: the flag, and its over drawing in a holder of its own.
    std::unique_ptr<CGlyphHolder> over = symbol->GetGlyphHolder()->Duplicate(doc.M());
    ASSERT_NE(over, nullptr);
    symbol->SetOverState(over.get());
    doc.M().AddGlyphHolder(std::move(over));
    symbol->SetButtonMark(1);
    // The copied drawing stands on vertex parents of its own, so it saves.
    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();

    ASSERT_EQ(ConvertButtonShapes(doc, doc.M()), 1) << doc.LastMessage();
    auto* state = dynamic_cast<CButtonByFrame*>(kf->GetShape(0));
    ASSERT_NE(state, nullptr);
    CFunMovie& states = *state->GetSprite()->GetMovie();
    ASSERT_EQ(states.GetKeyFrameCount(), 3);
    ASSERT_EQ(states.GetKeyFrame(1)->GetShapeCount(), 1);
    EXPECT_TRUE(states.GetKeyFrame(1)->GetShape(0)->Is(KindTrait::NSided));
    EXPECT_EQ(states.GetKeyFrame(2)->GetShapeCount(), 0);
    // The over state lies where the up state does.
    const RectI up = states.GetKeyFrame(0)->GetShape(0)->Bounds();
    const RectI shown = states.GetKeyFrame(1)->GetShape(0)->Bounds();
    EXPECT_NEAR(shown.left, up.left, 1);
    EXPECT_NEAR(shown.right, up.right, 1);
}

}  // namespace
}  // namespace glim
