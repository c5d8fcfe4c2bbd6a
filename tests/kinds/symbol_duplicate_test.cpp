// Symbol instances copied as new shapes: each kind's copy draws like the
// original, is named as the movie names a new shape of its kind, shares what
// copies of the kind share, owns its own button drawings, and saves.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "kinds/builtin.h"
#include "kinds/clip/clip.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/clip_shapes.h"
#include "support/live_doc.h"

namespace glim {
namespace {

// The helpers hand each object to the movie that owns it and return a raw pointer, which is good
// for as long as that movie keeps the object. The document starts without key frames, so a test
// adds the frames it needs.
struct AllKindsDoc : test::LiveDoc {
    AllKindsDoc() : LiveDoc(Start::NoKeyFrames) {}
    CFunMovie& M() { return MainMovie(); }
    CKeyFrame* Frame(CFunMovie& movie) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    template <class T>
    T* File(std::unique_ptr<T> parent) {
        // The pointer is read before the move, which leaves the parent argument null. The level is
        // assigned before filing, and the tests later expect a copy to get a higher one.
        T* raw = parent.get();
        raw->AssignNextLevel(M());
        M().AddShapeParent(std::move(parent));
        return raw;
    }
    // A holder of `movie` whose drawing is a filled square of `side` at the origin.
    CGlyphHolder* Drawing(float side, ColorRef colour) { return Drawing(M(), side, colour); }
    // The movie is a parameter so that a clip's square can have its drawing in the nested movie
    // instead of the main one.
    CGlyphHolder* Drawing(CFunMovie& movie, float side, ColorRef colour) {
        return test::AddSquareDrawing(movie, 0, 0, side, colour);
    }
    // A clip of class T whose movie shows a square.
    template <class T>
    T* Clip(const std::string& name) {
        auto clip = std::make_unique<T>(name);
        // The nested movie has to be created first, because the next line dereferences it.
        clip->CreateNestedMovie(this);
        CFunMovie& nested = *clip->GetMovie();
        Frame(nested);
        auto square = std::make_unique<CShapeNonText>("inner", Drawing(nested, 16, MakeRgb(0, 120, 0)));
        // The state is built from the square's address while this function still owns the square.
        // After the move on the next line, square.get() would be null.
        auto state = std::make_unique<CNonTextByFrame>(square.get(), MakeRgb(0, 120, 0), 0, 1);
        nested.AddShapeParent(std::move(square));
        // AddShapeNoUndo takes a named pointer by reference, so the state first moves into a
        // pointer of the base type. One of the derived type would not bind.
        std::unique_ptr<ShapeByFrame> owned(std::move(state));
        nested.GetKeyFrame(0)->AddShapeNoUndo(owned, this);
        return File(std::move(clip));
    }
};

// Draws one state alone on a white 80 by 60 canvas and returns its 4800 pixels row by row. Two
// results are equal just when each pixel matches, so shape, colour and place are compared
// together.
std::vector<ColorRef> Pixels(AllKindsDoc& doc, ShapeByFrame& state) {
    RasterCanvas canvas;
    EXPECT_EQ(canvas.Create(80, 60), 1);
    canvas.Fill(0xFFFFFF);
    draw::StateDrawArgs args;
    args.canvas = &canvas;
    args.kinds = &doc.Kinds();
    args.noMarks = true;
    draw::DrawState(doc.Kinds(), state, args);
    std::vector<ColorRef> out;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) out.push_back(canvas.GetPixel(x, y));
    return out;
}

TEST(SymbolDuplicate, EachKindCopiesAsANewShapeThatDrawsAndSavesLikeItsOriginal) {
    // Each case builds its original in the document it is given. The checks get base references
    // and cast them down; a parent of the wrong class makes the reference cast throw, which fails
    // the test.
    struct Case {
        const char* what;
        std::function<ShapeByFrame*(AllKindsDoc&, CKeyFrame&)> make;
        const char* name;  // of the copy
        // Checks what the copy shares with the original.
        std::function<void(const CShapeParent& original, const CShapeParent& copy)> shares;
    };
    auto place = [](AllKindsDoc& doc, CKeyFrame& kf, std::unique_ptr<ShapeByFrame> s) {
        s->SetPosition({30, 20});
        // The raw pointer is taken before the frame receives the state. EXPECT is used because
        // ASSERT cannot return from a lambda that yields a value.
        ShapeByFrame* raw = s.get();
        EXPECT_EQ(kf.AddShapeNoUndo(s, &doc), 1);
        return raw;
    };
    const Case cases[] = {
        {"non-text symbol",
         [&](AllKindsDoc& doc, CKeyFrame& kf) {
             // The copy's name does not build on the original's: "Sym" is the first labelled
             // shape, so its copy becomes "S2".
             auto* symbol = doc.File(std::make_unique<CShapeNonText>("Sym", doc.Drawing(20, MakeRgb(200, 0, 0))));
             return place(doc, kf, std::make_unique<CNonTextByFrame>(symbol, MakeRgb(200, 0, 0), 0, 1));
         },
         "S2",
         [](const CShapeParent& o, const CShapeParent& c) {
             // Both parents point to one holder, so the copy adds no second drawing.
             EXPECT_EQ(dynamic_cast<const CShapeNonText&>(c).GetGlyphHolder(),
                       dynamic_cast<const CShapeNonText&>(o).GetGlyphHolder());
         }},
        {"movie clip",
         [&](AllKindsDoc& doc, CKeyFrame& kf) {
             return place(doc, kf, std::make_unique<CSpriteByFrame>(doc.Clip<CShapeSprite>("mc1")));
         },
         "mc2",
         [](const CShapeParent& o, const CShapeParent& c) {
             // The clip and its copy show the same nested movie through one holder.
             EXPECT_EQ(dynamic_cast<const CShapeSprite&>(c).GetMovieHolder(),
                       dynamic_cast<const CShapeSprite&>(o).GetMovieHolder());
         }},
        {"button with its own drawings",
         [&](AllKindsDoc& doc, CKeyFrame& kf) {
             auto* button = doc.Clip<CShapeButton>("btn1");
             button->SetOverState(doc.Drawing(6, MakeRgb(0, 0, 200)));
             // The movie must own the sound before the button refers to it. The document is new,
             // so the sound has index 0.
             doc.M().AddSound(std::make_unique<CWavSound>("a.wav"));
             button->SetDownSound(doc.M().GetSound(0));
             return place(doc, kf, std::make_unique<CButtonByFrame>(button));
         },
         "btn2",
         [](const CShapeParent& o, const CShapeParent& c) {
             const auto& ob = dynamic_cast<const CShapeButton&>(o);
             const auto& cb = dynamic_cast<const CShapeButton&>(c);
             EXPECT_EQ(cb.GetMovieHolder(), ob.GetMovieHolder());
             // ASSERT leaves just this lambda, before the null pointer would be dereferenced
             // below.
             ASSERT_NE(cb.GetOverState(), nullptr);
             EXPECT_NE(cb.GetOverState(), ob.GetOverState());
             // The over drawing is a separate object with the copied button as its one user, so a
             // change to it does not reach the original button.
             EXPECT_EQ(cb.GetOverState()->GetUseCount(), 1);
             EXPECT_EQ(cb.GetDownSound(), ob.GetDownSound());
             // The sound is shared, unlike the drawing: the original and the copy count as one
             // user each.
             EXPECT_EQ(ob.GetDownSound()->GetUseCount(), 2);
         }},
        {"static text",
         [&](AllKindsDoc& doc, CKeyFrame& kf) {
             auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
             CShapeFont* f = font.get();
             doc.M().AddShapeFont(std::move(font));
             // Gives the font glyphs for "H" and "i" before a text uses them.
             SplitTextIntoLetters(doc.M(), *f, "Hi");
             auto* text = doc.File(std::make_unique<CShapeText>("Hi", "Hi", f, 30, 0));
             return place(doc, kf, std::make_unique<CTextByFrame>(text, MakeRgb(0, 0, 0), 0, 1));
         },
         "S1",  // texts are not counted among the labelled shapes
         [](const CShapeParent& o, const CShapeParent& c) {
             EXPECT_EQ(c.GetFont(), o.GetFont());
             EXPECT_EQ(dynamic_cast<const CShapeText&>(c).GetRawText(), "Hi");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case keeps names, counts and indexes independent of the cases
        // before it.
        AllKindsDoc doc;
        CKeyFrame* first = doc.Frame(doc.M());
        CKeyFrame* second = doc.Frame(doc.M());
        ShapeByFrame* original = c.make(doc, *first);
        ASSERT_NE(original, nullptr);
        // Counted after the original is filed, so this number is also the index at which the
        // copy's parent must appear: with one parent before, the copy is at index 1.
        const int parents = doc.M().GetShapeParentCount();
        // The call files the new parent in the movie but returns the state to the caller, who
        // still has to place it in a frame.
        std::unique_ptr<ShapeByFrame> copy = doc.Kinds().DuplicateAsNewShape(*original, doc.M());
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(doc.M().GetShapeParentCount(), parents + 1);
        const CShapeParent* made = copy->GetShapeParent();
        EXPECT_EQ(made, doc.M().GetShapeParent(parents));
        EXPECT_EQ(made->Kind(), original->GetShapeParent()->Kind());
        EXPECT_EQ(made->GetName(), c.name);
        EXPECT_GT(made->GetLevel(), original->GetShapeParent()->GetLevel());
        EXPECT_EQ(made->GetUseCount(), 1);
        c.shares(*original->GetShapeParent(), *made);
        // The raw pointer is kept because the frame takes the state over on the next line.
        ShapeByFrame* placed = copy.get();
        ASSERT_EQ(second->AddShapeNoUndo(copy, &doc), 1);
        EXPECT_EQ(Pixels(doc, *placed), Pixels(doc, *original));

        std::string text;
        ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();
        AllKindsDoc read;
        ASSERT_TRUE(read.OpenText(text)) << (read.FirstMessage());
        ASSERT_EQ(read.M().GetKeyFrameCount(), 2);
        ASSERT_EQ(read.M().GetKeyFrame(1)->GetShapeCount(), 1);
        ShapeByFrame* readCopy = read.M().GetKeyFrame(1)->GetShape(0);
        EXPECT_EQ(readCopy->GetShapeParent()->GetName(), c.name);
        // Both sides come from the reopened document, the copy from frame 1 and the original from
        // frame 0.
        EXPECT_EQ(Pixels(read, *readCopy), Pixels(read, *read.M().GetKeyFrame(0)->GetShape(0)));
    }
}

// A sprite glyph is the drawing of a holder: its copy is filed with the movie's glyph parents.
TEST(SymbolDuplicate, ASpriteGlyphCopyGoesToTheGlyphParents) {
    AllKindsDoc doc;
    auto glyphParent = std::make_unique<CSpriteGlyphParent>("G");
    glyphParent->CreateNestedMovie(&doc);
    CSpriteGlyphParent* parent = glyphParent.get();
    doc.M().AddSymbolGlyphParent(std::move(glyphParent));
    // The glyph lives on the stack, in no holder or frame; duplicating needs just the state and
    // the movie.
    CSpriteGlyph glyph(parent);
    const int glyphParents = doc.M().GetSymbolGlyphParentCount();
    const int shapes = doc.M().GetShapeParentCount();
    std::unique_ptr<ShapeByFrame> copy = doc.Kinds().DuplicateAsNewShape(glyph, doc.M());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(doc.M().GetSymbolGlyphParentCount(), glyphParents + 1);
    EXPECT_EQ(doc.M().GetShapeParentCount(), shapes);
    // The pointer cast gives null for another class, so the next check also proves the kind of the
    // new parent.
    const auto* made = dynamic_cast<const CSpriteGlyphParent*>(copy->GetShapeParent());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, parent);
    // The parent is new, but its nested movie is shared with the original, as for clips.
    EXPECT_EQ(made->GetMovieHolder(), parent->GetMovieHolder());
    EXPECT_GE(doc.M().FindSymbolGlyphParentIndex(made), 0);
}

}  // namespace
}  // namespace glim
