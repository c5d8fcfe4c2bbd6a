// Buttons (sounds, hit area, records by version, the state table) and sprite
// glyphs (records, the acts-as-button flag, moving their contents).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "clip_fixture.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/clip/button_states.h"
#include "kinds/clip/clip_records.h"
#include "kinds/media/media_sound.h"
#include "model/movie/movie_objects.h"
#include "support/test_doc.h"
#include "support/wav_file.h"

namespace glim {
namespace {

using test::ClipDoc;

std::string FirstGlyphMessage(const test::LiveDoc& d) { return d.FirstMessage(); }

TEST(Button, SoundsLoopsAndHitAreaRoundTrip) {
    ClipDoc doc;
    ClipDoc::AddFrame(doc.M());
    for (const char* f : {"a.wav", "b.wav"}) doc.M().AddSound(std::make_unique<CWavSound>(f));
    CShapeButton* silent = doc.AddClip<CShapeButton>(doc.M(), "btn1");
    CShapeButton* b = doc.AddClip<CShapeButton>(doc.M(), "btn2");
    doc.AddSquare(*b->GetMovie(), 0, 0, 0);
    b->SetOverSound(doc.M().GetSound(1));
    b->SetOverSoundLoops(2);
    b->SetDownSound(doc.M().GetSound(0));
    b->SetDownSoundLoops(3);
    b->SetHitAreaPercent(150);
    b->SetUpSound(doc.M().GetSound(0));  // not a button's: not written
    doc.Place<CButtonByFrame>(doc.M(), 0, silent, 10, 10);
    doc.Place<CButtonByFrame>(doc.M(), 0, b, 50, 10);

    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    EXPECT_NE(text.find("$os$\r\n-1\r\n$ol$\r\n0\r\n$ds$\r\n-1\r\n"), std::string::npos);
    EXPECT_NE(text.find("$os$\r\n1\r\n$ol$\r\n2\r\n$ds$\r\n0\r\n$dl$\r\n3\r\n$ha$\r\n150\r\n$mci$"), std::string::npos);
    EXPECT_NE(text.find("$buf$"), std::string::npos);

    // The sounds' files lie beside the document: sounds that cannot be played are dropped.
    ClipDoc read(ClipDoc::Start::FirstOpen);
    for (const char* f : {"a.wav", "b.wav"}) ASSERT_TRUE(test::WriteWavFile(read.FilePath(f)));
    ASSERT_TRUE(read.OpenText(text)) << FirstGlyphMessage(read);
    auto* s = dynamic_cast<CShapeButton*>(read.M().GetShapeParent(0));
    auto* r = dynamic_cast<CShapeButton*>(read.M().GetShapeParent(1));
    ASSERT_TRUE(s && r);
    EXPECT_EQ(s->GetOverSound(), nullptr);
    EXPECT_EQ(s->GetDownSound(), nullptr);
    EXPECT_EQ(r->GetOverSound(), read.M().GetSound(1));
    EXPECT_EQ(r->GetDownSound(), read.M().GetSound(0));
    EXPECT_EQ(r->GetUpSound(), nullptr);
    EXPECT_EQ(r->GetOverSoundLoops(), 2);
    EXPECT_EQ(r->GetDownSoundLoops(), 3);
    EXPECT_EQ(r->GetHitAreaPercent(), 150);
    EXPECT_EQ(r->GetMovie()->m_bSymbolMovie, 1);
    EXPECT_EQ(read.M().GetSound(0)->GetUseCount(), 1);
    EXPECT_EQ(read.M().GetSound(1)->GetUseCount(), 1);
    EXPECT_NE(dynamic_cast<CButtonByFrame*>(read.M().GetKeyFrame(0)->GetShape(1)), nullptr);

    // Written again, the text is the same.
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);
}

TEST(Button, PastedButtonKeepsItsSoundsThroughTheCopyList) {
    ClipDoc doc;
    ClipDoc::AddFrame(doc.M());
    for (const char* f : {"a.wav", "b.wav"}) doc.M().AddSound(std::make_unique<CWavSound>(f));
    CShapeButton* b = doc.AddClip<CShapeButton>(doc.M(), "btn");
    b->SetDownSound(doc.M().GetSound(1));
    doc.Place<CButtonByFrame>(doc.M(), 0, b, 5, 5);
    ASSERT_TRUE(WriteKeyFrameTempBuffer(doc, doc.M(), *doc.M().GetKeyFrame(0), false, false));
    // Only the sound the button uses is carried, as entry 0 of the copy list.
    EXPECT_NE(doc.m_strTempBuffer.find("$ds$\r\n0\r\n"), std::string::npos);

    // The target has sounds of its own: the index counts from after them.
    ClipDoc target;
    ClipDoc::AddFrame(target.M());
    for (const char* f : {"x.wav", "y.wav", "z.wav"}) target.M().AddSound(std::make_unique<CWavSound>(f));
    target.m_strTempBuffer = doc.m_strTempBuffer;
    ASSERT_TRUE(MergeFromTempBuffer(target, target.M(), 1, 0, 0)) << FirstGlyphMessage(target);
    ASSERT_EQ(target.M().GetParsedShapeCount(), 1);
    auto* pasted = dynamic_cast<CShapeButton*>(target.M().GetParsedShape(0)->GetShapeParent());
    ASSERT_NE(pasted, nullptr);
    ASSERT_NE(pasted->GetDownSound(), nullptr);
    EXPECT_EQ(pasted->GetDownSound()->GetFileName(), "b.wav");
    EXPECT_EQ(pasted->GetOverSound(), nullptr);
}

// The lines after the shape parent's record of a button, by file version.
struct ButtonCase {
    int version;
    std::string lines;
    bool ok;
    std::string message;
    int hitArea;
    int cache;
};

TEST(Button, FieldsByVersionReadTheirDefaults) {
    const std::string head = "$id$\nx\n$dcm$\n$dce$\n$kp$\n0\n";
    const std::string sounds = "$os$\n-1\n$ol$\n1\n$ds$\n0\n$dl$\n2\n$ha$\n80\n";
    const ButtonCase cases[] = {
        {94, head + "$bc$\n1\n" + sounds + "$mci$\n0\n", true, "", 80, 1},
        {76, head + "$bc$\n0\n" + sounds + "$mci$\n0\n", true, "", 80, 0},
        {72, head + sounds + "$mci$\n0\n", true, "", 80, 0},
        {69, head + "$mci$\n0\n", true, "", 100, 0},
        {75, head + "$mci$\n0\n", false, "expected $bc$ in CShapeButton", 0, 0},
        {94, head + "$bc$\n3\n", false, "bad value for $bc$ in CShapeButton", 0, 0},
        {94, head + "$bc$\n0\n$ol$\n", false, "expected $os$ in CShapeButton", 0, 0},
        {94, head + "$bc$\n0\n$os$\n5\n", false, "bad value for $os$ in CShapeButton", 0, 0},
        {72, head + sounds, false, "expected $mci$ in CShapeButton", 0, 0},
    };
    for (const ButtonCase& c : cases) {
        test::TestDoc doc(c.version);
        CFunMovie movie;
        movie.AddSound(std::make_unique<CSwfSound>("a.wav"));
        doc.SetCurrentMovie(nullptr, &movie);
        FunReader in(c.lines, doc);
        CShapeButton b;
        int number = -1;
        EXPECT_EQ(fun::ReadSpriteFields(in, doc, b, number), c.ok) << c.version << " " << c.lines;
        if (!c.ok) {
            EXPECT_EQ(doc.LastMessage(), c.message) << c.lines;
            continue;
        }
        EXPECT_EQ(b.GetHitAreaPercent(), c.hitArea) << c.version;
        EXPECT_EQ(b.m_nCacheAsBitmap, c.cache) << c.version;
        EXPECT_EQ(b.GetDownSound(), c.version >= 70 ? movie.GetSound(0) : nullptr) << c.version;
        EXPECT_EQ(b.GetDownSoundLoops(), c.version >= 70 ? 2 : 0) << c.version;
        b.SetDownSound(nullptr);
    }
}

TEST(Button, StateTable) {
    constexpr std::uint8_t U = kButtonStateUp, O = kButtonStateOver, D = kButtonStateDown, H = kButtonStateHit;
    struct Case {
        bool over, down, hitShape;
        ButtonStatePlan plan;
    } cases[] = {
        {false, false, false, {U | O | D | H, 0, 0, false}}, {false, false, true, {U | O | D, 0, 0, true}},
        {true, false, false, {U | D | H, O, 0, false}},      {true, false, true, {U | D, O, 0, true}},
        {false, true, false, {U | O | H, 0, D, false}},      {false, true, true, {U | O, 0, D, true}},
        {true, true, false, {U | H, O, D, false}},           {true, true, true, {U, O, D, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanButtonStates(true, c.over, c.down, c.hitShape), c.plan) << c.over << c.down << c.hitShape;
    EXPECT_EQ(PlanButtonStates(false, true, true, true), ButtonStatePlan{});

    EXPECT_EQ(HitAreaRect(RectI{0, 0, 100, 40}, 50), (RectI{25, 10, 75, 30}));
    EXPECT_EQ(HitAreaRect(RectI{0, 0, 100, 40}, 200), (RectI{-50, -20, 150, 60}));
    EXPECT_EQ(HitAreaRect(RectI{0, 0, 15, 15}, 150), (RectI{-3, -3, 18, 18}));
}

TEST(Button, HitAreaShapeIsMadeUnlessOneShapeServesAtFullSize) {
    ClipDoc doc;
    CShapeButton* b = doc.AddClip<CShapeButton>(doc.M(), "btn");
    CFunMovie& m = *b->GetMovie();
    ClipDoc::AddFrame(m);
    ClipDoc::AddFrame(m);
    EXPECT_EQ(PlanButtonStates(*b), ButtonStatePlan{});  // nothing in the up frame
    doc.AddSquare(m, 0, 0, 0, 20);
    EXPECT_FALSE(NeedsHitAreaShape(100, m.GetKeyFrame(0)));
    EXPECT_EQ(PlanButtonStates(*b).upFrame, kButtonStateUp | kButtonStateOver | kButtonStateDown | kButtonStateHit);
    EXPECT_TRUE(NeedsHitAreaShape(50, m.GetKeyFrame(0)));
    b->SetHitAreaPercent(50);
    RectI hit;
    ASSERT_TRUE(ButtonHitAreaRect(*b, hit));
    EXPECT_NEAR(hit.right - hit.left, 10, 1);
    EXPECT_TRUE(PlanButtonStates(*b).hitShape);

    // A clip alone in the up frame, or a second shape, needs the rectangle too.
    CShapeSprite* clip = doc.AddClip(m, "mc");
    ClipDoc::AddFrame(doc.M());
    CKeyFrame* single = doc.M().GetKeyFrame(0);
    doc.Place(doc.M(), 0, clip, 0, 0);
    EXPECT_TRUE(NeedsHitAreaShape(100, single));
    doc.AddSquare(m, 0, 30, 0);
    EXPECT_TRUE(NeedsHitAreaShape(100, m.GetKeyFrame(0)));
}

TEST(SpriteGlyph, ParentAndGlyphRoundTripThroughAHolder) {
    ClipDoc doc;
    ClipDoc::AddFrame(doc.M());
    auto parent = std::make_unique<CSpriteGlyphParent>("glyph");
    CSpriteGlyphParent* g = parent.get();
    g->m_bActsAsButton = 1;
    g->CreateNestedMovie(&doc);
    ClipDoc::AddFrame(*g->GetMovie());
    doc.AddSquare(*g->GetMovie(), 0, 0, 0);
    doc.M().AddSymbolGlyphParent(std::move(parent));
    auto holder = std::make_unique<CGlyphHolder>();
    auto state = std::make_unique<CSpriteGlyph>(g);
    state->SetPosition({3, 4});
    state->SetScaleY(0.5f);
    state->SetBodyTrans(40);
    holder->PushState(std::move(state));
    doc.M().AddGlyphHolder(std::move(holder));
    EXPECT_EQ(g->GetMovie()->m_bSymbolMovie, 1);

    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();
    EXPECT_NE(text.find("$mgp$\r\n$sf$\r\n1\r\n"), std::string::npos);
    EXPECT_NE(text.find("$mg$\r\n$p$\r\n0\r\n"), std::string::npos);

    ClipDoc read(ClipDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << FirstGlyphMessage(read);
    ASSERT_EQ(read.M().GetSymbolGlyphParentCount(), 1);
    auto* rg = dynamic_cast<CSpriteGlyphParent*>(read.M().GetSymbolGlyphParent(0));
    ASSERT_NE(rg, nullptr);
    EXPECT_TRUE(rg->ActsAsButton());
    ASSERT_NE(rg->GetMovie(), nullptr);
    EXPECT_EQ(rg->GetMovie()->m_bSymbolMovie, 1);
    EXPECT_EQ(rg->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    ASSERT_EQ(read.M().GetGlyphHolderCount(), 1);
    auto* rs = dynamic_cast<CSpriteGlyph*>(read.M().GetGlyphHolder(0)->GetCurrentGlyph());
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->GetGlyphParent(), rg);
    EXPECT_EQ(rs->Position().x, 3.0f);
    EXPECT_EQ(rs->GetScaleY(), 0.5f);
    EXPECT_EQ(rs->GetBodyTrans(), 40u);

    // Switching the flag off reaches the holder and the movie.
    rg->SetActsAsButton(0);
    EXPECT_EQ(rg->GetMovie()->m_bSymbolMovie, 0);
    EXPECT_EQ(rg->GetMovieHolder()->m_bSymbol, 0);
}

TEST(SpriteGlyph, RecordsByVersionAndUnknownParent) {
    // Before version 50 there is no "$sf$": the flag stays 0.
    test::TestDoc old(49);
    FunReader in("$n$\n", old);
    CSpriteGlyphParent g;
    int n = 0;
    EXPECT_FALSE(fun::ReadSpriteGlyphParentRecord(in, old, g, n));
    EXPECT_EQ(old.LastMessage().find("$sf$"), std::string::npos);
    EXPECT_EQ(g.m_bActsAsButton, 0);

    test::TestDoc doc;
    FunReader bad("$sf$\n2\n", doc);
    EXPECT_FALSE(fun::ReadSpriteGlyphParentRecord(bad, doc, g, n));
    EXPECT_EQ(doc.LastMessage(), "bad value for $sf$ in CSpriteGlyphParent");

    // A glyph whose parent index names no sprite-glyph parent is refused.
    CFunMovie movie;
    doc.SetCurrentMovie(nullptr, &movie);
    FunReader glyph("$p$\n0\n$x$\n0\n", doc);
    CSpriteGlyph s;
    EXPECT_FALSE(fun::ReadSpriteGlyph(glyph, doc, s));
    EXPECT_EQ(doc.LastMessage(), "bad value for $p$ in CSpriteGlyph");

    // Written outside the copy list, a partial write fails with its trace.
    auto parent = std::make_unique<CSpriteGlyphParent>("g");
    CSpriteGlyph state(parent.get());
    movie.AddSymbolGlyphParent(std::move(parent));
    FunWriter out(doc);
    EXPECT_FALSE(fun::WriteSpriteGlyph(state, out, doc, false));
    ASSERT_FALSE(doc.bugs.empty());
    EXPECT_EQ(doc.bugs.back(), "CSpriteGlyph: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
    FunWriter all(doc);
    EXPECT_TRUE(fun::WriteSpriteGlyph(state, all, doc, true));
}

}  // namespace
}  // namespace glim
