/*
 * Checks symbols, their placed states and glyph holders by writing records and reading them back,
 * by applying transforms to states with a known box, and by watching use counts. SymbolDoc
 * supplies a movie with known holders and sounds; a symbol points at these, while its record names
 * them by their index in the movie, with -1 for none. A reference counts as one use of its target
 * until it is dropped. Tests declare the document before the symbols, so that locals, destroyed in
 * reverse order, give up their uses while the movie still exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kinds/symbol/symbol_draw.h"
#include "kinds/symbol/symbol_records.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/test_doc.h"

using namespace glim;
using namespace glim::test;

namespace {

// A symbol kind that can be copied, as every concrete symbol kind can.
class TestSymbol : public CShapeSymbol {
public:
    using CShapeSymbol::CShapeSymbol;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override {
        // The settings come through CopyTo, which is given no movie. Copying into a movie, where
        // drawings are duplicated, goes through CopyToInMovie instead.
        auto copy = std::make_unique<TestSymbol>(name);
        CopyTo(copy.get());
        return copy;
    }
    // Set by a test before reading, to make the reader treat this symbol as the glyph of a holder
    // and keep no button references.
    bool glyphOfHolder = false;
    bool IsGlyphOfHolder() const override { return glyphOfHolder; }
};

class TestSymbolState : public CSymbolByFrame {
public:
    using CSymbolByFrame::CSymbolByFrame;
    std::unique_ptr<ShapeByFrame> Clone() const override {
        auto copy = std::make_unique<TestSymbolState>();
        CopyTo(copy.get());
        return copy;
    }
    // A 40 × 20 box at the position.
    RectI Bounds(const BoundsMapping& how) const override {
        // The casts cut towards zero. With origin 0 and zoom 1, a state at (10, 20) gets the box
        // {10, 20, 50, 40}. The instance transform plays no part, so the box stays 40 × 20 even
        // for a scaled or turned state.
        const int x = static_cast<int>(how.origin.x + m_Position.x * how.zoom);
        const int y = static_cast<int>(how.origin.y + m_Position.y * how.zoom);
        return {x, y, x + static_cast<int>(40 * how.zoom), y + static_cast<int>(20 * how.zoom)};
    }
};

class CountingAction : public CAction {
public:
    // The id tells actions apart after swaps and removals. Write puts nothing out and reports
    // success.
    explicit CountingAction(int id) : id(id) {}
    std::unique_ptr<CAction> Clone() const override { return std::make_unique<CountingAction>(id); }
    bool Write(FunWriter&, FunDocContext&) const override { return true; }
    int id;
};

// A document whose current movie holds two glyph holders (the second without
// a drawing) and three sounds.
struct SymbolDoc {
    // The document is handed the address of the movie beside it, so a SymbolDoc has to stay where
    // it was built.
    TestDoc doc;
    CFunMovie movie;
    TestSymbol* glyphParent = nullptr;

    explicit SymbolDoc(int version = kProgramVersion) : doc(version) {
        doc.SetCurrentMovie(nullptr, &movie);
        auto parent = std::make_unique<TestSymbol>("S1");
        // Taken before the move below, which hands ownership to the movie. The pointer is good
        // only as long as the movie keeps this parent; a clean-up can remove it.
        glyphParent = parent.get();
        movie.AddSymbolGlyphParent(std::move(parent));
        auto drawn = std::make_unique<CGlyphHolder>();
        drawn->PushState(std::make_unique<TestSymbolState>(glyphParent, 0, 0, 1));
        movie.AddGlyphHolder(std::move(drawn));
        // A new holder has a history entry but no shape in it. It is a valid index in the list,
        // yet a symbol that refers to it is written with -1.
        movie.AddGlyphHolder(std::make_unique<CGlyphHolder>());
        for (const char* f : {"a.wav", "b.wav", "c.mp3"}) movie.AddSound(std::make_unique<CSwfSound>(f));
    }
    CGlyphHolder* Holder(int i) { return movie.GetGlyphHolder(i); }
    CSwfSound* Sound(int i) { return movie.GetSound(i); }

    std::string Write(const CShapeSymbol& s) {
        FunWriter out(doc);
        EXPECT_TRUE(fun::WriteSymbolShape(s, out, doc, true));
        return out.TakeText();
    }
    // Failure is returned instead of asserted, because the tests of bad records expect it.
    bool Read(const std::string& text, CShapeSymbol& s) {
        FunReader in(text, doc);
        return fun::ReadSymbolShape(in, doc, s);
    }
};

// The lines after the parent's record.
std::vector<std::string> BlockLines(const std::string& text) {
    std::vector<std::string> lines;
    // Without the $hs$ key, at is npos, the loop never runs and the result is empty.
    std::size_t at = text.find("$hs$");
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        // A last line with no line end gives npos, which stops the loop after that line has been
        // added. A text that does end in a line break leaves at equal to the size, so no empty
        // line is added at the end.
        at = end == std::string::npos ? end : end + 2;
    }
    return lines;
}

}  // namespace

TEST(SymbolRecords, NewSymbolWritesDefaultBlockAndReadsBack) {
    SymbolDoc d;
    TestSymbol s("Sym");
    // Keys and values alternate, one per line. A missing drawing or sound is -1, because 0 is the
    // first entry of its list. The empty linkage id still takes up a line; without it the reader
    // would take $pu$ for the value.
    const std::vector<std::string> expected = {"$hs$", "0",    "$oh$", "-1",   "$dh$", "-1",   "$us$", "-1",   "$ul$",
                                               "0",    "$os$", "-1",   "$ol$", "0",    "$ds$", "-1",   "$dl$", "0",
                                               "$ha$", "100",  "$id$", "",     "$pu$", "0",    "$nu$", "0"};
    const std::string text = d.Write(s);
    EXPECT_EQ(BlockLines(text), expected);
    TestSymbol back;
    ASSERT_TRUE(d.Read(text, back)) << d.doc.LastMessage();
    EXPECT_EQ(back.GetName(), "Sym");
    EXPECT_EQ(back.GetHitAreaPercent(), 100);
    EXPECT_FALSE(back.HasButtonStates());
}

TEST(SymbolRecords, ButtonSettingsRoundTripAndHolderWithoutDrawingIsNone) {
    SymbolDoc d;
    TestSymbol s("Btn");
    s.MakeButton();
    s.SetOverState(d.Holder(0));
    s.SetDownState(d.Holder(1));  // holds no drawing: written as none
    s.SetUpSound(d.Sound(2));
    s.SetDownSound(d.Sound(0));
    s.SetUpSoundLoops(3);
    // A negative loop count has to survive the trip unchanged, and so does a hit area above 100
    // percent.
    s.SetDownSoundLoops(-2);
    s.SetHitAreaPercent(150);
    s.SetLinkageId("linked id");
    s.SetMorphHintPu(1);
    const std::string text = d.Write(s);
    TestSymbol back;
    ASSERT_TRUE(d.Read(text, back)) << d.doc.LastMessage();
    EXPECT_TRUE(back.HasButtonStates());
    EXPECT_EQ(back.GetOverState(), d.Holder(0));
    EXPECT_EQ(back.GetDownState(), nullptr);
    EXPECT_EQ(back.GetUpSound(), d.Sound(2));
    EXPECT_EQ(back.GetOverSound(), nullptr);
    EXPECT_EQ(back.GetDownSound(), d.Sound(0));
    EXPECT_EQ(back.GetUpSoundLoops(), 3);
    EXPECT_EQ(back.GetDownSoundLoops(), -2);
    EXPECT_EQ(back.GetHitAreaPercent(), 150);
    EXPECT_EQ(back.GetLinkageId(), "linked id");
    EXPECT_TRUE(back.IsMorphHintPu());
    EXPECT_FALSE(back.IsNotPureRotation());
    // The source and the read copy each hold one use.
    EXPECT_EQ(d.Holder(0)->GetUseCount(), 2);
    // A count of 1 here would mean that the reader had set the pointer without taking a use, and
    // the sound could then be deleted while the read symbol still pointed at it.
    EXPECT_EQ(d.Sound(2)->GetUseCount(), 2);
}

TEST(SymbolRecords, GlyphOfHolderKeepsNoReferences) {
    SymbolDoc d;
    TestSymbol s("Btn");
    s.MakeButton();
    s.SetOverState(d.Holder(0));
    s.SetUpSound(d.Sound(1));
    const std::string text = d.Write(s);
    TestSymbol back;
    // The record does name a drawing, a sound and the button flag; it is the reading symbol that
    // leaves them out. The holder's count of 1 at the end belongs to the source s, so nothing was
    // taken and kept on the way.
    back.glyphOfHolder = true;
    ASSERT_TRUE(d.Read(text, back));
    EXPECT_FALSE(back.HasButtonStates());
    EXPECT_EQ(back.GetOverState(), nullptr);
    EXPECT_EQ(back.GetUpSound(), nullptr);
    EXPECT_EQ(d.Holder(0)->GetUseCount(), 1);
}

TEST(SymbolRecords, OlderVersionsStopWhereTheirBlockEnded) {
    SymbolDoc current;
    TestSymbol s("Old");
    const std::string text = current.Write(s);
    // The cases call ReadSymbolBlock directly, so the parent's record in front of $hs$ has to go.
    const std::string block = text.substr(text.find("$hs$"));
    // Version 13 reads nothing after the parent; 15 stops before the sounds,
    // 16 before the hit area, 35 before the linkage, 54 before the hints.
    struct Case {
        int version;
        const char* cutAt;
    } cases[] = {{13, "$hs$"}, {15, "$us$"}, {16, "$ha$"}, {35, "$id$"}, {54, "$pu$"}};
    for (const Case& c : cases) {
        SymbolDoc d(c.version);
        // The text is cut just before the first key that the version does not know, and a marker
        // line follows. If the reader took one line too many, it would swallow the marker; one too
        // few, and NextLine would return a leftover line. For version 13 the cut is at 0, so the
        // marker is all there is.
        const std::string old = block.substr(0, block.find(c.cutAt)) + "$tail$\r\n";
        TestSymbol back;
        FunReader in(old, d.doc);
        ASSERT_TRUE(fun::ReadSymbolBlock(in, d.doc, back)) << c.version << ": " << d.doc.LastMessage();
        std::string_view next;
        in.NextLine(next);
        EXPECT_EQ(next, "$tail$") << c.version;
        // Versions 13, 15 and 16 never reach $ha$, so here the 100 is the default of a new symbol;
        // 35 and 54 read it from the block.
        EXPECT_EQ(back.GetHitAreaPercent(), 100);
    }
}

TEST(SymbolRecords, BadBlocksAreRefusedWithTheirMessage) {
    SymbolDoc d;
    TestSymbol s("Bad");
    const std::string text = d.Write(s);
    // Changes the first match only. The searched text must occur in the record: find would
    // otherwise return npos, and replace throws for that position.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // The indexes are checked against the movie's lists: it has two holders, so 7 is refused, and
    // three sounds, so 3 is the first index past the end. A wrong $oh$ key is reported under
    // CSymbolText, while a bad value after the right key is reported under CShapeSymbol.
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {replaced("$hs$\r\n0", "$hs$\r\n2"), "bad value for $hs$ in CShapeSymbol"},
        {replaced("$hs$", "$hx$"), "expected $hs$ in CShapeSymbol"},
        {replaced("$oh$", "$ox$"), "expected $oh$ in CSymbolText"},
        {replaced("$oh$\r\n-1", "$oh$\r\n7"), "bad value for $oh$ in CShapeSymbol"},
        {replaced("$us$\r\n-1", "$us$\r\n3"), "bad value for $us$ in CShapeSymbol"},
        {replaced("$ol$", "$ox$"), "expected $ol$ in CShapeSymbol"},
        {replaced("$nu$\r\n0", "$nu$\r\n5"), "bad value for $nu$ in CShapeSymbol"},
        {replaced("$hs$", "$fai$"), "expected $hs$ in CShapeSymbol"},
    };
    for (const Case& c : cases) {
        // Cleared so that the message compared below comes from this case and not from the one
        // before.
        d.doc.messages.clear();
        TestSymbol back;
        EXPECT_FALSE(d.Read(c.text, back)) << c.message;
        EXPECT_EQ(d.doc.LastMessage(), c.message);
    }
}

TEST(SymbolRecords, StateTransformRoundTripsAndOldVersionsKeepDefaults) {
    SymbolDoc d;
    d.doc.AddShapeParent(std::make_unique<TestSymbol>("P0"));
    auto* filed = d.doc.parents[0].get();
    TestSymbolState s(filed, 0, 0, 1);
    // The four terms differ from each other, so a swapped pair would show, and they are exact in
    // binary, so they can be compared for equality. The last two stay 0: the place of a state is
    // kept in m_Position.
    s.SetInstanceTransform({1.5f, -0.25f, 0.75f, -2.0f, 0, 0});
    FunWriter out(d.doc);
    ASSERT_TRUE(fun::WriteSymbolState(s, out, d.doc, true));
    const std::string text = out.TakeText();
    TestSymbolState back;
    {
        FunReader in(text, d.doc);
        ASSERT_TRUE(fun::ReadSymbolState(in, d.doc, back)) << d.doc.LastMessage();
    }
    EXPECT_EQ(back.InstanceTransform(), s.InstanceTransform());

    // Version 8 holds the scale alone, under any of its names; 9 adds scale y.
    for (const char* name : {"$sx$", "$scale$", "$sc$"}) {
        SymbolDoc old(8);
        TestSymbolState v8;
        FunReader in(std::string(name) + "\r\n2\r\n$tail$\r\n", old.doc);
        ASSERT_TRUE(fun::ReadSymbolTerms(in, v8)) << name << old.doc.LastMessage();
        // Only the x scale becomes 2. The y scale keeps its default of 1 and is not set from the
        // single value.
        EXPECT_EQ(v8.InstanceTransform(), (AffineF{2, 0, 0, 1, 0, 0})) << name;
    }
    SymbolDoc v9(9);
    TestSymbolState nine;
    FunReader in("$sx$\r\n2\r\n$sy$\r\n3\r\n$tail$\r\n", v9.doc);
    ASSERT_TRUE(fun::ReadSymbolTerms(in, nine));
    EXPECT_EQ(nine.InstanceTransform(), (AffineF{2, 0, 0, 3, 0, 0}));
    SymbolDoc bad;
    TestSymbolState refused;
    // $sx$ has to come first. Starting with $sy$ is an error, not a scale y given alone.
    FunReader badIn("$sy$\r\n2\r\n", bad.doc);
    EXPECT_FALSE(fun::ReadSymbolTerms(badIn, refused));
    EXPECT_EQ(bad.doc.LastMessage(), "expected $sx$ in CSymbolByFrame");
}

TEST(SymbolState, ConstructorsAndHandleColours) {
    TestSymbol parent("P");
    CSymbolByFrame read;
    EXPECT_EQ(read.m_bFlagB, 0);
    EXPECT_TRUE(read.InstanceTransform().IsIdentity());
    {
        // The inner block ends the life of this state, so that the count can be checked both while
        // it holds its use of the parent and after it has given it back.
        CSymbolByFrame made(&parent, MakeRgb(1, 2, 3), MakeRgb(4, 5, 6), 0);
        EXPECT_EQ(parent.GetUseCount(), 1);
        EXPECT_EQ(made.GetBorderWidth(), 0u);
        EXPECT_EQ(made.m_bFlagB, 1);
        EXPECT_FALSE(made.IsFilled());
        EXPECT_EQ(made.GetHandleColour().blue, 100);
    }
    EXPECT_EQ(parent.GetUseCount(), 0);
    // A plain state is placed untransformed.
    ShapeByFrame plain;
    EXPECT_TRUE(plain.InstanceTransform().IsIdentity());
}

TEST(SymbolState, TransformsFollowTheirFormulas) {
    TestSymbol parent("P");
    const auto make = [&] {
        auto s = std::make_unique<TestSymbolState>(&parent, 0, 0, 1);
        s->m_Position = {10, 20};
        // Selected here because the dragged transforms skip a state that is not.
        s->Select();
        return s;
    };
    // Flipping twice about the same line restores everything.
    auto s = make();
    s->SetInstanceTransform({1.25f, 0.5f, -0.5f, 0.75f, 0, 0});
    const AffineF start = s->InstanceTransform();
    // The mirrored place is twice the line minus the old place: 2 * 33 - 10 = 56. The x scale
    // changes sign and the sine term does not. The vertical flip works likewise on y: 2 * -4 - 20
    // = -28, and the second flip brings back 20.
    s->FlipHorizontal(33);
    EXPECT_EQ(s->Position().x, 56);
    EXPECT_EQ(s->GetScaleX(), -1.25f);
    EXPECT_EQ(s->GetSinTerm(), 0.5f);
    s->FlipHorizontal(33);
    s->FlipVertical(-4);
    s->FlipVertical(-4);
    EXPECT_EQ(s->InstanceTransform(), start);
    EXPECT_EQ(s->Position(), (PointF{10, 20}));

    // Rotation by nothing changes nothing; a quarter turn of the identity.
    auto src = make();
    auto r = make();
    // The box edges 0, 40, 0, 20 and the fractions 0.5, 0.5 place the pivot. The two numbers
    // between them are sine and cosine: 0, 1 is no turn and 1, 0 a quarter turn.
    r->RotateAbout(src.get(), 0, 40, 0, 20, 0, 1, 0.5f, 0.5f);
    EXPECT_TRUE(r->InstanceTransform().IsIdentity());
    EXPECT_EQ(r->Position(), src->Position());
    r->RotateAbout(src.get(), 0, 40, 0, 20, 1, 0, 0.5f, 0.5f);
    EXPECT_EQ(r->InstanceTransform(), (AffineF{0, -1, 1, 0, 0, 0}));
    // Pivot (20, 10); offset (−10, 10) turns to (10, 10).
    EXPECT_EQ(r->Position(), (PointF{30, 20}));

    // Scaling to a box: both sides beyond a pixel scale both ways.
    auto b = make();
    // Each factor is 1 plus the growth passed for that axis, and the source's place is scaled from
    // the box's left and top edges, both 0 here: x is 10 * 1.5 = 15 and y is 20 * 1.25 = 25.
    b->ScaleToBox(src.get(), 0, 40, 0, 20, 0, 0.5f, 0, 0.25f);
    EXPECT_FLOAT_EQ(b->GetScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(b->GetScaleY(), 1.25f);
    EXPECT_FLOAT_EQ(b->Position().x, 15.0f);
    EXPECT_FLOAT_EQ(b->Position().y, 25.0f);
    // Squishing keeps the area.
    auto q = make();
    // The width doubles, so the height is multiplied by 1 / 2 and the product of both scales stays
    // 1.
    q->SquishToBox(src.get(), 0, 40, 0, 20, 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(q->GetScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(q->GetScaleY(), 0.5f);
    // An unselected state is left alone by the dragged transforms.
    auto u = make();
    u->Deselect();
    u->FlipHorizontal(0);
    u->RotateAbout(src.get(), 0, 40, 0, 20, 1, 0, 0.5f, 0.5f);
    EXPECT_TRUE(u->InstanceTransform().IsIdentity());
    // Outer transforms compose as matrices.
    auto c = make();
    c->SetInstanceTransform({2, 0, 0, 3, 0, 0});
    // The state's own scale applies first, then the outer turn: x becomes 2x and lands in y, y
    // becomes 3y and lands in x with its sign changed. The other order would give {0, 3, -2, 0}.
    // The outer offset 5, 5 is dropped from the result.
    EXPECT_EQ(c->ComposedTransform({0, 1, -1, 0, 5, 5}), (AffineF{0, 2, -3, 0, 0, 0}));
}

namespace {
// A source whose box has no width.
class FlatState : public TestSymbolState {
public:
    using TestSymbolState::TestSymbolState;
    // Left equals right, so a scale cannot be worked out from the width; the height of 20 is
    // normal.
    RectI Bounds(const BoundsMapping&) const override { return {5, 5, 5, 25}; }
};
}  // namespace

TEST(SymbolState, ZeroWidthSourceScalesNothingButSquishStillMoves) {
    TestSymbol parent("P");
    FlatState src(&parent, 0, 0, 1);
    src.m_Position = {10, 10};
    TestSymbolState s(&parent, 0, 0, 1);
    s.Select();
    s.m_Position = {3, 3};
    // One flat side stops the whole call, y and position included, so the state stays at (3, 3).
    s.ScaleToBox(&src, 0, 40, 0, 20, 0, 0.5f, 0, 0.5f);
    EXPECT_EQ(s.Position(), (PointF{3, 3}));
    s.SquishToBox(&src, 0, 40, 0, 20, 0, 0.5f, 0, 0.5f);
    // The place is worked out from the source at (10, 10), not from the state's own (3, 3): 10 *
    // 1.5 = 15 on both axes.
    EXPECT_EQ(s.Position(), (PointF{15, 15}));
    EXPECT_TRUE(s.InstanceTransform().IsIdentity());
}

TEST(SymbolShape, ActionsAreOwnedAndCheckedByIndex) {
    TestSymbol s("A");
    // The returned value is the index of the new action, here 0, 1 and 2.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.AddAction(std::make_unique<CountingAction>(i)), i);
    EXPECT_FALSE(s.RemoveActionAt(-1));
    EXPECT_FALSE(s.RemoveActionAt(3));
    EXPECT_EQ(s.GetActionCount(), 3);
    s.SwapActions(0, 2);
    EXPECT_EQ(static_cast<CountingAction*>(s.GetActionAt(0))->id, 2);
    CountingAction other(9);
    // An action that the symbol does not hold is refused, so other stays with the test. After the
    // swap the ids run 2, 1, 0; removing the middle one leaves two actions, and index 2 then gives
    // null instead of reading past the end.
    EXPECT_FALSE(s.RemoveAction(&other));
    EXPECT_TRUE(s.RemoveAction(s.GetActionAt(1)));
    EXPECT_EQ(s.GetActionCount(), 2);
    EXPECT_EQ(s.GetActionAt(2), nullptr);
    // The result tells whether anything changed, so a second call in the same direction returns
    // false.
    EXPECT_TRUE(s.MakeButton());
    EXPECT_FALSE(s.MakeButton());
    EXPECT_TRUE(s.UnmakeButton());
    EXPECT_FALSE(s.UnmakeButton());
}

TEST(SymbolShape, CopyDuplicatesDrawingsSharesSoundsAndClonesActions) {
    SymbolDoc d;
    TestSymbol s("Btn");
    s.MakeButton();
    s.SetOverState(d.Holder(0));
    // Both states deliberately use the same holder. The copy gets a separate duplicate for each,
    // which takes the movie from 2 holders to 4, so editing one drawing of the copy leaves the
    // other alone.
    s.SetDownState(d.Holder(0));
    s.SetUpSound(d.Sound(0));
    s.SetOverSound(d.Sound(1));
    s.SetDownSound(d.Sound(2));
    s.SetHitAreaPercent(80);
    s.SetLinkageId("not copied");
    s.SetCachedAsBitmap(1);
    s.AddAction(std::make_unique<CountingAction>(1));
    s.AddAction(std::make_unique<CountingAction>(2));

    TestSymbol copy("Copy");
    s.CopyToInMovie(&copy, &d.movie);
    EXPECT_TRUE(copy.HasButtonStates());
    ASSERT_NE(copy.GetOverState(), nullptr);
    EXPECT_NE(copy.GetOverState(), d.Holder(0));
    EXPECT_NE(copy.GetOverState(), copy.GetDownState());
    EXPECT_EQ(d.movie.GetGlyphHolderCount(), 4);
    // Each duplicated drawing belongs to a new glyph parent of its own.
    const ShapeByFrame* glyph = copy.GetOverState()->GetCurrentGlyph();
    ASSERT_NE(glyph, nullptr);
    // If the duplicate kept the old glyph parent, a change to that parent would show in the
    // source's drawing as well.
    EXPECT_NE(glyph->GetShapeParent(), d.glyphParent);
    EXPECT_EQ(glyph->GetShapeParent()->GetName(), "S2");
    EXPECT_EQ(copy.GetUpSound(), d.Sound(0));
    EXPECT_EQ(d.Sound(0)->GetUseCount(), 2);
    EXPECT_EQ(copy.GetHitAreaPercent(), 80);
    EXPECT_TRUE(copy.IsCachedAsBitmap());
    EXPECT_EQ(copy.GetLinkageId(), "");
    ASSERT_EQ(copy.GetActionCount(), 2);
    EXPECT_NE(copy.GetActionAt(0), s.GetActionAt(0));
    // Emptying the copy's list would also empty the source's if the actions were shared.
    copy.DeleteAllActions();
    EXPECT_EQ(s.GetActionCount(), 2);
}

// A button symbol that no state shows any more leaves the movie at its clean-up, and with it
// the drawings and sounds that nothing else uses.
TEST(SymbolShape, CleanUpDeletesWhatOnlyAGoneSymbolUsed) {
    SymbolDoc d;
    TestSymbol other("Other");
    other.SetUpSound(d.Sound(0));
    other.SetDownState(d.Holder(1));
    auto gone = std::make_unique<TestSymbol>("Btn");
    gone->SetOverState(d.Holder(0));
    gone->SetUpSound(d.Sound(0));
    gone->SetOverSound(d.Sound(1));
    // Used for two events, so b.wav has two uses, and both have to be given back before it can go.
    gone->SetDownSound(d.Sound(1));
    // Added without a state that shows it, so the movie has no reason to keep it.
    d.movie.AddShapeParent(std::move(gone));
    d.movie.AddSound(std::make_unique<CSwfSound>("kept.wav"));
    // Stands in for a user other than a symbol: the count alone keeps this sound.
    d.Sound(3)->AddRef();
    // One call has to clear the whole chain: the symbol gives up its holder, the holder its glyph,
    // and the glyph its parent. Afterwards d.glyphParent must not be used. The lists close up as
    // entries go, so the holder that was at index 1 is found at 0 and kept.wav moves from 3 to 1.
    d.movie.PurgeUnreferencedObjects();
    EXPECT_EQ(d.movie.GetShapeParentCount(), 0);
    // Its over drawing (with the glyph it showed) went; the other symbol's drawing stays.
    ASSERT_EQ(d.movie.GetGlyphHolderCount(), 1);
    EXPECT_EQ(d.Holder(0), other.GetDownState());
    EXPECT_EQ(d.movie.GetSymbolGlyphParentCount(), 0);
    // b.wav went with it; a.wav and kept.wav are still used, c.mp3 never was.
    ASSERT_EQ(d.movie.GetSoundCount(), 2);
    EXPECT_EQ(d.Sound(0)->GetFileName(), "a.wav");
    EXPECT_EQ(d.Sound(0)->GetUseCount(), 1);
    EXPECT_EQ(d.Sound(1)->GetFileName(), "kept.wav");
}

// A symbol that stops being a button gives up its drawings, sounds and actions;
// clearing the flag of a symbol that never was one takes nothing away.
TEST(SymbolShape, ClearingTheButtonFlagReleasesTheButtonSettings) {
    for (const bool wasButton : {true, false}) {
        SCOPED_TRACE(wasButton ? "button" : "never a button");
        SymbolDoc d;
        TestSymbol s("Btn");
        // The button mark and the button states are separate settings. In the second pass the mark
        // is 0 although MakeButton is still called, which shows that the release depends on the
        // mark going from set to clear, not on the states.
        s.SetButtonMark(wasButton ? 1 : 0);
        s.MakeButton();
        s.SetOverState(d.Holder(0));
        s.SetDownState(d.Holder(1));
        s.SetUpSound(d.Sound(0));
        s.SetOverSound(d.Sound(1));
        s.SetDownSound(d.Sound(2));
        s.SetUpSoundLoops(3);
        s.SetDownSoundLoops(2);
        s.SetHitAreaPercent(60);
        s.AddAction(std::make_unique<CountingAction>(1));
        TestSymbolState state(&s, 0, 0, 1);

        // Called on the placed state, but it acts on the parent symbol, so all states of that
        // symbol are affected.
        state.SetBtFlag(0);
        EXPECT_EQ(s.GetButtonMark(), 0);
        EXPECT_EQ(s.GetOverState() == nullptr, wasButton);
        EXPECT_EQ(s.GetDownState() == nullptr, wasButton);
        EXPECT_EQ(s.GetDownSound() == nullptr, wasButton);
        EXPECT_EQ(d.Holder(0)->GetUseCount(), wasButton ? 0 : 1);
        EXPECT_EQ(d.Sound(0)->GetUseCount(), wasButton ? 0 : 1);
        EXPECT_EQ(s.GetActionCount(), wasButton ? 0 : 1);
        EXPECT_EQ(s.HasButtonStates(), !wasButton);
        // Plain values go back to those of a new symbol: 0 loops and a hit area of 100.
        EXPECT_EQ(s.GetUpSoundLoops(), wasButton ? 0 : 3);
        EXPECT_EQ(s.GetHitAreaPercent(), wasButton ? 100 : 60);
    }
}

TEST(GlyphHolder, HistoryOfTheDrawing) {
    TestSymbol parent("G");
    CGlyphHolder h;
    ASSERT_EQ(h.GetModCount(), 1);
    EXPECT_EQ(h.GetMod(0)->GetName(), "Initial empty mod");
    EXPECT_FALSE(h.HoldsShape());
    auto first = std::make_unique<TestSymbolState>(&parent, 0, 0, 1);
    first->m_Position = {1, 1};
    h.PushState(std::move(first));
    // The first drawing fills the empty entry, so the history does not grow.
    EXPECT_EQ(h.GetModCount(), 1);
    EXPECT_EQ(h.GetCurrentGlyph()->Position(), (PointF{1, 1}));

    // An edit step copies the current drawing after it.
    GlyphMod* moved = h.NewStateAfterCurrent("Move");
    h.GetCurrentGlyph()->m_Position = {5, 5};
    EXPECT_EQ(h.GetModCount(), 2);
    EXPECT_EQ(h.GetPreviousMod()->GetGlyph()->Position(), (PointF{1, 1}));
    EXPECT_EQ(h.GetCurrentMod(), moved);
    // Each drawing in the history holds its own use of the parent, so two entries make two uses.
    EXPECT_EQ(parent.GetUseCount(), 2);

    // Inserted directly after the current state: [Initial, Next, Move].
    h.PushState(std::make_unique<TestSymbolState>(&parent, 0, 0, 1));
    // PushState does not add to the history here: the two earlier entries are gone and a single
    // one named "New state" is left.
    EXPECT_EQ(h.GetModCount(), 1);
    EXPECT_EQ(h.GetMod(0)->GetName(), "New state");
    h.NewStateAfterCurrent("B");
    ASSERT_NE(h.GetMod(0), nullptr);
    // Make the first current again by compacting from a middle state.
    h.NewStateAfterCurrent("C");
    EXPECT_EQ(h.GetModCount(), 3);
    // Compacting keeps the current entry, here C, the latest, and drops the others. The parent's
    // count of 1 confirms that the dropped drawings gave up their uses.
    h.CompactMods();
    ASSERT_EQ(h.GetModCount(), 1);
    EXPECT_EQ(h.GetMod(0)->GetName(), "C");
    EXPECT_EQ(parent.GetUseCount(), 1);
}

TEST(SymbolDraw, CornerHandlesInTheKindsColour) {
    TestSymbol parent("P");
    TestSymbolState s(&parent, 0, 0, 1);
    s.m_Position = {10, 10};
    RasterCanvas canvas;
    canvas.Create(80, 60);
    canvas.Fill(MakeRgb(0, 0, 0));
    draw::MarkArgs args;
    args.canvas = &canvas;
    args.pointColour = MakeRgb(255, 0, 0);
    // The frame of a handle lies 2 pixels from its corner, so the corner (10, 10) has a frame
    // pixel at (8, 8).
    args.handleSize = 2;
    DrawSymbolHandles(s, args);
    EXPECT_EQ(canvas.GetPixel(10, 10), MakeRgb(0, 0, 0)) << "not selected: nothing drawn";
    s.Select();
    DrawSymbolHandles(s, args);
    // The frame of each handle in the line colour, the inside blended.
    for (PointI c : {PointI{10, 10}, PointI{50, 10}, PointI{50, 30}, PointI{10, 30}}) {
        EXPECT_EQ(canvas.GetPixel(c.x - 2, c.y - 2), MakeRgb(255, 0, 0)) << c.x << "," << c.y;
        const ColorRef inside = canvas.GetPixel(c.x, c.y);
        // The inside is tested by limits because it is mixed with the black canvas and comes out
        // darker than the colour mixed in.
        EXPECT_GT(RedOf(inside), 150);
        EXPECT_LT(BlueOf(inside), 100);
    }
    // The lock sits on the parent but shows on its state: the frame turns grey and pointColour is
    // ignored. This pass paints over the earlier handles, so an exact grey also shows that the
    // frame is not blended.
    parent.m_bLocked = 1;
    DrawSymbolHandles(s, args);
    EXPECT_EQ(canvas.GetPixel(8, 8), MakeRgb(102, 102, 102));
}
