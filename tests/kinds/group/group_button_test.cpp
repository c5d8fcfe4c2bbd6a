// Group buttons: the over and down drawings and the three sounds of a group
// parent through the document, copies, the button toggle and the reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/host/scripted_host.h"
#include "formats/fun/movie/buffer_doc.h"
#include "group_fixture.h"
#include "kinds/media/media_kind.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nontext/nontext_kind.h"
#include "kinds/symbol/symbol_records.h"

namespace glim {
namespace {

using test::Put;
using test::Square;

struct ButtonGroupDoc : test::GroupDoc {
    using GroupDoc::GroupDoc;

    // A holder whose drawing is a square glyph of `side`.
    CGlyphHolder* AddDrawing(float side) {
        auto parent = std::make_unique<CNonTextGlyphParent>("S" + std::to_string(side), 1);
        auto glyph = std::make_unique<CNonTextGlyph>(parent.get(), MakeRgb(0, 0, 255), 1, MakeRgb(0, 0, 0), 1);
        for (PointF p : {PointF{0, 0}, PointF{side, 0}, PointF{side, side}, PointF{0, side}})
            glyph->AddLineVertexAt(p.x, p.y, 0);
        M().AddSymbolGlyphParent(std::move(parent));
        auto holder = std::make_unique<CGlyphHolder>();
        holder->PushState(std::move(glyph));
        CGlyphHolder* raw = holder.get();
        M().AddGlyphHolder(std::move(holder));
        return raw;
    }

    // A group button G of one square over one key frame, with both drawings
    // (held as entries 1 and 0) and the sounds 2, -, 0.
    CShapeGroupParent* Fill() {
        for (const char* f : {"a.wav", "b.wav", "c.wav"}) M().AddSound(std::make_unique<CWavSound>(f));
        CGlyphHolder* down = AddDrawing(4);
        CGlyphHolder* over = AddDrawing(8);
        NSidedShape* a = AddShape("A");
        CShapeGroupParent* g = AddGroupParent("G");
        g->SetButtonMark(1);
        g->SetHasStates();
        g->SetOverState(over);
        g->SetDownState(down);
        g->SetUpSound(M().GetSound(2));
        g->SetDownSound(M().GetSound(0));
        g->SetUpLoops(4);
        CKeyFrame* kf = AddFrame();
        auto group = std::make_unique<CShapeGroup>(g);
        group->AddMember(Square(a, 0, 0));
        Put(kf, std::move(group), *this);
        return g;
    }
};

std::string FirstMessage(const test::LiveDoc& d) { return d.FirstMessage(); }

// The save writes the group's drawings and sounds as references (the sound no object uses is
// not written, so the third sound is the second).
TEST(GroupButton, DrawingsAndSoundsSaveAsReferences) {
    ButtonGroupDoc doc;
    doc.Fill();
    EXPECT_EQ(doc.M().GetGlyphHolder(1)->GetUseCount(), 1);
    EXPECT_EQ(doc.M().GetSound(2)->GetUseCount(), 1);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();
    EXPECT_NE(text.find("$oh$\r\n1\r\n$dh$\r\n0\r\n$us$\r\n1\r\n$ul$\r\n4\r\n$os$\r\n-1\r\n$ol$\r\n0\r\n$ds$\r\n0\r\n"),
              std::string::npos)
        << text;
}

TEST(GroupButton, ReferencesOutsideTheListsAreBadValues) {
    ButtonGroupDoc doc;
    doc.Fill();
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    } const cases[] = {
        {"$oh$\r\n1\r\n", "$oh$\r\n2\r\n", "bad value for $oh$ in CShapeGroupParent"},
        {"$dh$\r\n0\r\n", "$dh$\r\n-2\r\n", "bad value for $dh$ in CShapeGroupParent"},
        {"$us$\r\n1\r\n", "$us$\r\n3\r\n", "bad value for $us$ in CShapeGroupParent"},
        {"$ds$\r\n0\r\n", "$ds$\r\n-5\r\n", "bad value for $ds$ in CShapeGroupParent"},
        {"$os$\r\n-1\r\n", "$ox$\r\n-1\r\n", "expected $os$ in CShapeGroupParent"},
    };
    for (const Case& c : cases) {
        std::string bad = text;
        const auto at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        bad.replace(at, std::string(c.from).size(), c.to);
        ButtonGroupDoc read(test::LiveDoc::Start::FirstOpen);
        EXPECT_FALSE(read.OpenText(bad)) << c.to;
        ASSERT_FALSE(read.Messages().empty()) << c.to;
        EXPECT_EQ(read.LastMessage(), c.message);
    }
}

// A shape uses a drawing when its own parent holds it or, for a group, when a
// member does: the outer group of a group button finds the inner one's drawings.
TEST(GroupButton, UsesStateShapeAsksMembersThenTheGroup) {
    ButtonGroupDoc doc;
    CShapeGroupParent* inner = doc.Fill();
    CGlyphHolder* unused = doc.AddDrawing(2);
    CFunMovie& m = doc.M();
    CKeyFrame* kf = m.GetKeyFrame(0);
    std::unique_ptr<ShapeByFrame> innerState = kf->RemoveShape(kf->GetShape(0));
    ASSERT_NE(innerState, nullptr);
    auto outer = std::make_unique<CShapeGroup>(doc.AddGroupParent("O"));
    outer->AddMember(std::move(innerState));
    const ShapeByFrame& o = *outer;
    const ShapeByFrame& i = *o.Members()->GetMember(0);
    const ShapeByFrame& plain = *i.Members()->GetMember(0);
    struct Case {
        const ShapeByFrame* asked;
        const CGlyphHolder* holder;
        int answer;
    } const cases[] = {
        {&i, inner->GetOverState(), 1},     {&i, inner->GetDownState(), 1},
        {&o, inner->GetDownState(), 1},     {&i, unused, 0},
        {&plain, inner->GetOverState(), 0}, {&o, nullptr, 0},
    };
    for (const Case& c : cases) {
        int flag = 0;
        EXPECT_EQ(c.asked->UsesStateShape(&flag, c.holder), c.answer);
        EXPECT_EQ(flag, c.answer);
    }
}

// A copied group button carries its drawings and sounds through the copy lists
// into another document, where they are entries of that document's own lists.
TEST(GroupButton, PastedGroupButtonBringsItsDrawingsAndSounds) {
    ButtonGroupDoc source;
    source.Fill();
    CKeyFrame* kf = source.M().GetKeyFrame(0);
    kf->GetShape(0)->Select();
    ASSERT_TRUE(WriteKeyFrameTempBuffer(source, source.M(), *kf, true, false)) << source.LastMessage();

    ButtonGroupDoc target;
    target.M().AddSound(std::make_unique<CWavSound>("x.wav"));
    target.AddDrawing(2);
    target.m_strTempBuffer = source.m_strTempBuffer;
    ASSERT_TRUE(MergeFromTempBuffer(target, target.M(), 1, 0, 0)) << FirstMessage(target);
    CFunMovie& m = target.M();
    CShapeGroupParent* pasted = nullptr;
    for (int i = 0; i < m.GetShapeParentCount(); ++i)
        if (auto* p = dynamic_cast<CShapeGroupParent*>(m.GetShapeParent(i))) pasted = p;
    ASSERT_NE(pasted, nullptr);
    ASSERT_NE(pasted->GetOverState(), nullptr);
    ASSERT_NE(pasted->GetDownState(), nullptr);
    EXPECT_NE(pasted->GetOverState(), m.GetGlyphHolder(0));
    EXPECT_EQ(pasted->GetOverState()->GetCurrentGlyph()->Bounds().right, 8);
    EXPECT_EQ(pasted->GetDownState()->GetCurrentGlyph()->Bounds().right, 4);
    ASSERT_NE(pasted->GetUpSound(), nullptr);
    EXPECT_EQ(pasted->GetUpSound()->GetFileName(), "c.wav");
    EXPECT_EQ(pasted->GetDownSound()->GetFileName(), "a.wav");
    EXPECT_EQ(pasted->GetOverSound(), nullptr);
}

// A new shape made from a group button owns copies of its drawings; the sounds are shared.
TEST(GroupButton, DuplicateAsNewShapeCopiesTheDrawingsAndSharesTheSounds) {
    ButtonGroupDoc doc;
    CShapeGroupParent* g = doc.Fill();
    const auto* state = dynamic_cast<const CShapeGroup*>(doc.M().GetKeyFrame(0)->GetShape(0));
    ASSERT_NE(state, nullptr);
    const int holders = doc.M().GetGlyphHolderCount();
    std::unique_ptr<CShapeGroup> copy = state->DuplicateAsNewShape(doc.M(), doc.Kinds());
    ASSERT_NE(copy, nullptr);
    auto* p = dynamic_cast<CShapeGroupParent*>(copy->GetShapeParent());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(doc.M().GetGlyphHolderCount(), holders + 2);
    EXPECT_NE(p->GetOverState(), g->GetOverState());
    EXPECT_EQ(p->GetOverState()->GetUseCount(), 1);
    EXPECT_EQ(g->GetOverState()->GetUseCount(), 1);
    EXPECT_EQ(p->GetUpSound(), g->GetUpSound());
    EXPECT_EQ(g->GetUpSound()->GetUseCount(), 2);
    EXPECT_EQ(p->GetUpLoops(), 4);
    // The copied drawings are bound to vertex parents of their own, so the movie saves.
    CKeyFrame* second = doc.AddFrame();
    Put(second, std::move(copy), doc);
    std::string text;
    EXPECT_TRUE(doc.WriteText(text)) << doc.LastMessage();

    // Without a movie to file copies in, a clone shares the drawings.
    std::unique_ptr<CShapeParent> shared = g->CloneWithName("c");
    EXPECT_EQ(dynamic_cast<CShapeGroupParent&>(*shared).GetOverState(), g->GetOverState());
    EXPECT_EQ(g->GetOverState()->GetUseCount(), 2);
    shared.reset();
    EXPECT_EQ(g->GetOverState()->GetUseCount(), 1);
}

// The button flag of a group: off resets the button's settings; on clears the group's spins
// and transitions.
TEST(GroupButton, ButtonFlagOfAGroup) {
    ButtonGroupDoc doc;
    CShapeGroupParent* g = doc.Fill();
    CFunMovie& m = doc.M();
    ShapeByFrame* state = m.GetKeyFrame(0)->GetShape(0);
    CSwfSound* up = g->GetUpSound();
    CGlyphHolder* over = g->GetOverState();

    state->SetBtFlag(0);
    EXPECT_EQ(g->GetButtonMark(), 0);
    EXPECT_EQ(g->GetOverState(), nullptr);
    EXPECT_EQ(g->GetUpSound(), nullptr);
    EXPECT_EQ(g->GetHasStates(), 0);
    EXPECT_EQ(g->GetUpLoops(), 0);
    EXPECT_EQ(g->GetHitArea(), 100);
    EXPECT_EQ(up->GetUseCount(), 0);
    EXPECT_EQ(over->GetUseCount(), 0);

    g->AddEffect(EffectList::Transitions, std::make_unique<CEffect>());
    state->SetBtFlag(1);
    EXPECT_EQ(g->GetButtonMark(), 1);
    EXPECT_FALSE(g->HasTransition());
}

}  // namespace
}  // namespace glim
