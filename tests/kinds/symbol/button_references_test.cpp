// The button references a symbol or a group holds: one use of each drawing and
// sound, how a copy gets them, how the parent answers them, and the record of a
// symbol that holds all five.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kinds/group/group.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/symbol/button_references.h"
#include "kinds/symbol/symbol_records.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/shape/symbol_holders.h"
#include "support/test_doc.h"

namespace glim {
namespace {

// A movie with two drawn glyph holders and three sounds.
struct ReferenceMovie {
    CFunMovie movie;
    ReferenceMovie() {
        for (int i = 0; i < 2; ++i) {
            auto parent = std::make_unique<CShapeGroupParent>("S" + std::to_string(i + 1));
            auto holder = std::make_unique<CGlyphHolder>();
            holder->PushState(std::make_unique<CShapeGroup>(parent.get()));
            movie.AddSymbolGlyphParent(std::move(parent));
            movie.AddGlyphHolder(std::move(holder));
        }
        for (const char* f : {"a.wav", "b.wav", "c.mp3"}) movie.AddSound(std::make_unique<CSwfSound>(f));
    }
    void SetAll(ButtonReferences& r) {
        r.SetOverState(movie.GetGlyphHolder(0));
        r.SetDownState(movie.GetGlyphHolder(1));
        r.SetUpSound(movie.GetSound(0));
        r.SetOverSound(movie.GetSound(1));
        r.SetDownSound(movie.GetSound(2));
    }
    std::vector<int> Uses() const {
        std::vector<int> out;
        for (int i = 0; i < movie.GetGlyphHolderCount(); ++i) out.push_back(movie.GetGlyphHolder(i)->GetUseCount());
        for (int i = 0; i < movie.GetSoundCount(); ++i) out.push_back(movie.GetSound(i)->GetUseCount());
        return out;
    }
};

TEST(ButtonReferences, EachReferenceHoldsOneUseUntilReplacedOrDropped) {
    ReferenceMovie m;
    {
        ButtonReferences r;
        m.SetAll(r);
        EXPECT_EQ(m.Uses(), (std::vector<int>{1, 1, 1, 1, 1}));
        r.SetOverSound(m.movie.GetSound(0));  // one sound under two events
        EXPECT_EQ(m.Uses(), (std::vector<int>{1, 1, 2, 0, 1}));
        r.DropReferences();
        EXPECT_EQ(m.Uses(), (std::vector<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(r.GetOverState(), nullptr);
        m.SetAll(r);
    }
    EXPECT_EQ(m.Uses(), (std::vector<int>{0, 0, 0, 0, 0})) << "gone with its holder";
}

// A copy shares the sounds; the drawings are duplicated into a movie when there is one,
// else shared by a group and left out by a symbol.
TEST(ButtonReferences, CopiesShareSoundsAndGetTheirDrawingsByTheirKindsRule) {
    struct Case {
        const char* name;
        bool inMovie, shareDrawings;
        int holders;       // in the movie afterwards
        bool sameDrawing;  // the copy's over drawing is the source's
        bool noDrawing;    // the copy has no over drawing
    } const cases[] = {
        {"into a movie", true, false, 4, false, false},
        {"group, no movie", false, true, 2, true, false},
        {"symbol, no movie", false, false, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReferenceMovie m;
        ButtonReferences source, copy;
        m.SetAll(source);
        source.CopyReferencesTo(copy, c.inMovie ? &m.movie : nullptr, c.shareDrawings);
        EXPECT_EQ(m.movie.GetGlyphHolderCount(), c.holders);
        EXPECT_EQ(copy.GetOverState() == source.GetOverState(), c.sameDrawing);
        EXPECT_EQ(copy.GetOverState() == nullptr, c.noDrawing);
        EXPECT_EQ(copy.GetDownSound(), source.GetDownSound());
        EXPECT_EQ(m.movie.GetSound(2)->GetUseCount(), 2);
    }
}

// Groups and symbols answer their drawings through the parent's holders facet (a non-text
// symbol its definition too), symbols their cache flag; other kinds answer no facet.
TEST(ButtonReferences, SymbolAndGroupParentsAnswerTheirDrawingsThroughTheFacet) {
    ReferenceMovie m;
    CGlyphHolder* over = m.movie.GetGlyphHolder(0);
    CGlyphHolder* down = m.movie.GetGlyphHolder(1);
    CShapeGroupParent group("G");
    CShapeSymbol symbol("S");
    symbol.SetCachedAsBitmap(1);
    CShapeNonText nonText("N", down);
    for (ButtonReferences* r : {static_cast<ButtonReferences*>(&group), static_cast<ButtonReferences*>(&symbol),
                                static_cast<ButtonReferences*>(&nonText)})
        m.SetAll(*r);
    struct Case {
        const char* name;
        const CShapeParent* parent;
        CGlyphHolder* definition;
        bool cached;
    } const cases[] = {
        {"group", &group, nullptr, false},
        {"symbol", &symbol, nullptr, true},
        {"non-text symbol", &nonText, down, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SymbolHolders* held = c.parent->Holders();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->AllHolders(), (std::array<CGlyphHolder*, 3>{c.definition, over, down}));
        EXPECT_EQ(held->IsCachedAsBitmap(), c.cached);
    }
    EXPECT_EQ(CShapeParent("P").Holders(), nullptr);
}

// The symbol's record names all five by their list entries, in the block's order.
TEST(ButtonReferences, ASymbolHoldingAllFiveWritesAndReadsThemBack) {
    test::TestDoc doc;
    ReferenceMovie m;
    doc.SetCurrentMovie(nullptr, &m.movie);
    CShapeSymbol s("Btn");
    s.MakeButton();
    m.SetAll(s);
    s.SetOverSoundLoops(2);
    FunWriter out(doc);
    ASSERT_TRUE(fun::WriteSymbolShape(s, out, doc, true));
    const std::string text = out.TakeText();
    EXPECT_NE(
        text.find("$hs$\r\n1\r\n$oh$\r\n0\r\n$dh$\r\n1\r\n$us$\r\n0\r\n$ul$\r\n0\r\n$os$\r\n1\r\n$ol$\r\n2\r\n$ds$"
                  "\r\n2\r\n$dl$\r\n0\r\n$ha$\r\n100\r\n"),
        std::string::npos)
        << text;
    CShapeSymbol back;
    FunReader in(text, doc);
    ASSERT_TRUE(fun::ReadSymbolShape(in, doc, back));
    EXPECT_EQ(back.GetDownState(), m.movie.GetGlyphHolder(1));
    EXPECT_EQ(back.GetOverSound(), m.movie.GetSound(1));
    FunWriter again(doc);
    ASSERT_TRUE(fun::WriteSymbolShape(back, again, doc, true));
    EXPECT_EQ(again.TakeText(), text);
}

}  // namespace
}  // namespace glim
