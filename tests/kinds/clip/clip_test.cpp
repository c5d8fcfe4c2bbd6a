// Movie clips: the shared nested movie, its records through the document
// reader and writer, old versions, bounds and drawing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clip_fixture.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/clip/clip_records.h"
#include "model/effect/parameter.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/test_doc.h"

namespace glim {
namespace {

using test::ClipDoc;

// The search resumes one character after each match, so matches that share characters all count:
// adjacent tag lines share the line break between them, and "\r\n$mc$\r\n$mc$\r\n" gives 2.
// Callers put the breaks into the pattern so that a tag counts only when it fills a whole line.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Gives the document's first message alone, so when a read reports several, the text compared or
// printed here is the earliest.
std::string Messages(const test::LiveDoc& d) { return d.FirstMessage(); }

// Clip A with a square in its movie, placed twice through A and its clone B.
struct TwoClips {
    ClipDoc doc;
    CShapeSprite* a = nullptr;
    CShapeSprite* b = nullptr;
    TwoClips() {
        ClipDoc::AddFrame(doc.M());
        a = doc.AddClip(doc.M(), "mc1");
        doc.AddSquare(*a->GetMovie(), 0, 0, 0);
        // The last line of this text equals the tag that closes a documentation block, so it comes
        // back whole only if the writer marks it and the reader undoes the mark.
        a->SetDocumentation("first\r\nsecond\r\n$dce$");
        a->SetParametersLocked(1);
        a->SetLinkageId("Linked");
        a->SetCachedAsBitmap(1);
        for (const char* name : {"speed", "label"}) {
            auto p = std::make_unique<CParameter>(ParamKind::Text);
            p->SetValue(name);
            a->GetParameters().AddParameter(std::move(p));
        }
        // The clone is taken after A is complete, because the tests expect B to carry A's
        // parameters and to share its movie.
        auto clone = a->CloneWithName("mc2");
        b = static_cast<CShapeSprite*>(clone.get());
        // The level is the parent count before the append: A is already there, so B gets 1, the
        // index it then takes. The raw pointer b is fetched first because the move below empties
        // the unique pointer.
        b->m_nLevel = doc.M().GetShapeParentCount();
        doc.M().AddShapeParent(std::move(clone));
        // The order of placing fixes the indexes that the tests read back: A is shape 0 of the key
        // frame and B is shape 1.
        doc.Place(doc.M(), 0, a, 30, 20);
        doc.Place(doc.M(), 0, b, 60, 20);
    }
};

TEST(MovieClip, SharedMovieIsWrittenOnceAndReadBackShared) {
    TwoClips t;
    // A clone shares the holder, and through it the movie, but gets parameter objects of its own
    // with equal values.
    ASSERT_EQ(t.a->GetMovieHolder(), t.b->GetMovieHolder());
    EXPECT_EQ(t.a->GetMovieHolder()->GetUseCount(), 2);
    EXPECT_EQ(t.b->GetParameterCount(), 2);
    EXPECT_NE(t.b->GetParameter(0), t.a->GetParameter(0));
    EXPECT_EQ(t.b->GetParameter(1)->GetValue(), "label");

    std::string text;
    ASSERT_TRUE(t.doc.WriteText(text)) << t.doc.LastMessage();
    // Two clips still give one movie section. A's record has movie number 0 and is followed by the
    // section itself, while B's record has number 2 and refers back to it.
    EXPECT_EQ(Count(text, "\r\n$mc$\r\n"), 1u);
    // The main movie is number 1, the clip's movie 2: the clone names it.
    EXPECT_NE(text.find("$mci$\r\n0\r\n"), std::string::npos);
    EXPECT_NE(text.find("$mci$\r\n2\r\n"), std::string::npos);
    // The "$dce$" line that belongs to the text is written with a trailing space, which tells it
    // apart from the bare tag that ends the block.
    EXPECT_NE(text.find("$dcm$\r\nfirst\r\nsecond\r\n$dce$ \r\n$dce$\r\n"), std::string::npos);

    // A second save numbers the movies again and writes the same text.
    std::string again;
    ASSERT_TRUE(t.doc.WriteText(again));
    EXPECT_EQ(again, text);

    ClipDoc read(ClipDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << Messages(read);
    auto* a = dynamic_cast<CShapeSprite*>(read.M().GetShapeParent(0));
    auto* b = dynamic_cast<CShapeSprite*>(read.M().GetShapeParent(1));
    ASSERT_TRUE(a && b);
    // Checked before the comparison, since two null movies would also compare equal.
    ASSERT_NE(a->GetMovie(), nullptr);
    EXPECT_EQ(a->GetMovie(), b->GetMovie());
    EXPECT_EQ(a->GetMovie()->m_bMainMovie, 0);
    ASSERT_EQ(a->GetMovie()->GetKeyFrameCount(), 1);
    EXPECT_EQ(a->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_EQ(a->GetDocumentation(), "first\r\nsecond\r\n$dce$");
    EXPECT_EQ(a->GetParametersLocked(), 1);
    EXPECT_EQ(a->GetLinkageId(), "Linked");
    EXPECT_TRUE(a->IsCachedAsBitmap());
    ASSERT_EQ(b->GetParameterCount(), 2);
    EXPECT_EQ(b->GetParameter(0)->GetValue(), "speed");
    ASSERT_EQ(read.M().GetKeyFrame(0)->GetShapeCount(), 2);
    // Compares by identity: the second placed shape must point to the very parent that was read as
    // B, not to an equal copy.
    EXPECT_EQ(read.M().GetKeyFrame(0)->GetShape(1)->GetShapeParent(), b);
    EXPECT_TRUE(read.Messages().empty());
}

TEST(MovieClip, MovieNotFoundGivesMessageAndEmptyMovie) {
    TwoClips t;
    std::string text;
    ASSERT_TRUE(t.doc.WriteText(text));
    // A's record holds 0 after this tag, so the match with 2 is the reference in B's record.
    const std::size_t at = text.find("$mci$\r\n2\r\n");
    ASSERT_NE(at, std::string::npos);
    // The 10 characters replaced are the tag (5), a line break (2), the digit (1) and a line break
    // (2). The text numbers its movies 1 and 2, so 9 refers to none.
    text.replace(at, 10, "$mci$\r\n9\r\n");

    ClipDoc read(ClipDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << Messages(read);
    // An unknown number does not fail the read: it leaves a message, and B gets an empty movie of
    // its own instead of a null pointer or A's movie.
    EXPECT_EQ(Messages(read), "Can't find previously defined movie.");
    auto* b = dynamic_cast<CShapeSprite*>(read.M().GetShapeParent(1));
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->GetMovie(), nullptr);
    EXPECT_EQ(b->GetMovie()->GetKeyFrameCount(), 0);
    EXPECT_NE(b->GetMovie(), dynamic_cast<CShapeSprite*>(read.M().GetShapeParent(0))->GetMovie());
}

// A library of a clip's movie (a square) and a button's (up, over, down),
// with the clip's movie shown by a clip of the main movie.
struct Library {
    ClipDoc doc;
    CFunMovie* clipMovie = nullptr;
    CFunMovie* buttonMovie = nullptr;
    CShapeSprite* shown = nullptr;
    Library() {
        {
            // This clip serves only to create the movie and is gone at the end of the block. A
            // movie goes with its last holder, so it has to be handed to the library before that.
            CShapeSprite owner("lib");
            owner.CreateNestedMovie(&doc);
            clipMovie = owner.GetMovie();
            ClipDoc::AddFrame(*clipMovie);
            doc.AddSquare(*clipMovie, 0, -5, -5);
            clipMovie->m_Description = "a library clip";
            doc.AddLibraryMovie(clipMovie->shared_from_this());
        }
        {
            CShapeButton owner("btn");
            owner.CreateNestedMovie(&doc);
            buttonMovie = owner.GetMovie();
            // The third frame gets no square, so the round trip also covers a button state without
            // shapes.
            for (int k = 0; k < 3; ++k) ClipDoc::AddFrame(*buttonMovie);
            doc.AddSquare(*buttonMovie, 0, 0, 0);
            doc.AddSquare(*buttonMovie, 1, 0, 0, 12.0f, MakeRgb(0, 0, 200));
            doc.AddLibraryMovie(buttonMovie->shared_from_this());
        }
        ClipDoc::AddFrame(doc.M());
        shown = doc.AddClip(doc.M(), "mc1");
        // AddClip has already given the clip a movie of its own. Attaching puts the library's
        // movie in its place, so the clip shows the same object that the library lists.
        shown->AttachNestedMovie(&doc, clipMovie);
        doc.Place(doc.M(), 0, shown, 40, 40);
    }
};

TEST(MovieLibrary, AClipAndAButtonInTheLibraryRoundTripToIdenticalText) {
    Library lib;
    std::string text;
    ASSERT_TRUE(lib.doc.WriteText(text)) << lib.doc.LastMessage();
    // The library comes first and takes numbers 1 and 2; the main movie's
    // clip names its movie by number and holds no section of it.
    const std::size_t clip = text.find("$mcl$\r\n$fnm$\r\n$si$\r\n1\r\n");
    const std::size_t button = text.find("$btl$\r\n$fnm$\r\n$si$\r\n2\r\n");
    // The main movie's header has the same two tags as the library movies but no library tag
    // before them, so number 3 is what singles it out here.
    const std::size_t main = text.find("$fnm$\r\n$si$\r\n3\r\n");
    ASSERT_NE(clip, std::string::npos) << text;
    ASSERT_NE(button, std::string::npos);
    ASSERT_NE(main, std::string::npos);
    EXPECT_LT(clip, button);
    EXPECT_LT(button, main);
    // Clip and button sections open with different tags but close with the same one, hence two
    // closings for the two library movies.
    EXPECT_EQ(Count(text, "\r\n$mcel$\r\n"), 2u);
    EXPECT_EQ(Count(text, "\r\n$mc$\r\n"), 0u);
    // The search starts at the main movie's header, so a match inside the library sections cannot
    // satisfy it.
    EXPECT_NE(text.find("$mci$\r\n1\r\n", main), std::string::npos);

    ClipDoc read(ClipDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << Messages(read);
    EXPECT_TRUE(read.Messages().empty());
    // The components document's movies are in the library too.
    std::vector<CFunMovie*> library;
    for (CFunMovie* m : read.GetLibraryMovies())
        if (!m->m_bComponentMovie) library.push_back(m);
    ASSERT_EQ(library.size(), 2u);
    EXPECT_EQ(library[0]->m_Description, "a library clip");
    EXPECT_EQ(library[0]->m_bSymbolMovie, 0);
    EXPECT_EQ(library[1]->m_bSymbolMovie, 1);
    ASSERT_EQ(library[1]->GetKeyFrameCount(), 3);
    EXPECT_EQ(library[1]->GetKeyFrame(1)->GetShapeCount(), 1);
    EXPECT_EQ(library[1]->GetKeyFrame(2)->GetShapeCount(), 0);
    auto* shown = dynamic_cast<CShapeSprite*>(read.M().GetShapeParent(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetMovie(), library[0]);
    EXPECT_EQ(read.M().m_bMainMovie, 1);

    // Written from the document that was read, not from the first one, so anything lost or
    // renumbered by the reader would show up as a difference in the text.
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);
}

// A paste within the document: the buffer names the library movie by the number its writer gave
// it and holds the movie two clips share once, whatever else the document lists (the components
// document's movies among them).
TEST(MovieLibrary, PasteKeepsTheLibraryMovieAndASharedMovieShared) {
    Library lib;
    CShapeSprite* a = lib.doc.AddClip(lib.doc.M(), "mc2");
    lib.doc.AddSquare(*a->GetMovie(), 0, 0, 0);
    auto clone = a->CloneWithName("mc3");
    auto* b = static_cast<CShapeSprite*>(clone.get());
    b->m_nLevel = lib.doc.M().GetShapeParentCount();
    lib.doc.M().AddShapeParent(std::move(clone));
    lib.doc.Place(lib.doc.M(), 0, a, 60, 20);
    lib.doc.Place(lib.doc.M(), 0, b, 90, 20);
    CFunMovie& m = lib.doc.M();
    // The buffer now holds three clips in placing order: the one that shows the library movie,
    // then the two that share a movie.
    ASSERT_TRUE(WriteKeyFrameTempBuffer(lib.doc, m, *m.GetKeyFrame(0), false, false));
    // Of three clips only the shared pair needs a movie section, and only one. A second would mean
    // that the library movie was copied in or that the pair was split.
    EXPECT_EQ(Count(lib.doc.m_strTempBuffer, "\r\n$mc$\r\n"), 1u);

    ASSERT_TRUE(MergeFromTempBuffer(lib.doc, m, 1, 0, 0)) << Messages(lib.doc);
    EXPECT_TRUE(lib.doc.Messages().empty()) << Messages(lib.doc);
    ASSERT_EQ(m.GetParsedShapeCount(), 3);
    CFunMovie* shown = m.GetParsedShape(0)->GetShapeParent()->GetNestedMovie();
    CFunMovie* first = m.GetParsedShape(1)->GetShapeParent()->GetNestedMovie();
    CFunMovie* second = m.GetParsedShape(2)->GetShapeParent()->GetNestedMovie();
    // The pasted clip shows the library's own object, so the paste made no copy of that movie.
    EXPECT_EQ(shown, lib.clipMovie);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // The pair's movie is a new object, apart from the one the copied clips show, yet both pasted
    // clips share it.
    EXPECT_NE(first, a->GetMovie());
    EXPECT_FALSE(first->m_bComponentMovie);
    EXPECT_EQ(first->GetKeyFrame(0)->GetShapeCount(), 1);
}

TEST(MovieLibrary, MisplacedLibraryTagsFailTheRead) {
    Library lib;
    std::string text;
    ASSERT_TRUE(lib.doc.WriteText(text));
    const std::string first = "$mcl$\r\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        // An end with no library movie open.
        {"end alone",
         [&] {
             std::string t = text;
             // Taking out the opening tag leaves that section's closing tag without a partner.
             t.replace(t.find(first), first.size(), "");
             return t;
         }()},
        // A library movie inside a clip's movie.
        {"nested",
         [&] {
             std::string t = text;
             // The last reference to movie 1 belongs to the main movie's clip. Changing it to 0
             // announces a section in place, and the library tag is then put inside that section.
             const std::size_t mci = t.rfind("$mci$\r\n1\r\n");
             t.replace(mci, 10, "$mci$\r\n0\r\n$mc$\r\n$mcl$\r\n");
             return t;
         }()},
    };
    for (const Case& c : cases) {
        // A fresh document for each case keeps the messages of one failed read out of the next
        // check.
        ClipDoc read(ClipDoc::Start::FirstOpen);
        EXPECT_FALSE(read.OpenText(c.text)) << c.what;
        EXPECT_FALSE(read.Messages().empty()) << c.what;
    }
}

TEST(MovieClip, CopiedClipsSharingAMoviePasteSharingOneMovie) {
    TwoClips t;
    // A save first: its numbers must not leak into the buffer.
    std::string saved;
    ASSERT_TRUE(t.doc.WriteText(saved));
    ASSERT_TRUE(WriteKeyFrameTempBuffer(t.doc, t.doc.M(), *t.doc.M().GetKeyFrame(0), false, false));
    EXPECT_EQ(Count(t.doc.m_strTempBuffer, "\r\n$mc$\r\n"), 1u);

    ClipDoc target;
    ClipDoc::AddFrame(target.M());
    // Only the text of the buffer crosses over, so the target has to rebuild the shared movie from
    // it without access to the source document's objects.
    target.m_strTempBuffer = t.doc.m_strTempBuffer;
    ASSERT_TRUE(MergeFromTempBuffer(target, target.M(), 1, 0, 0)) << Messages(target);
    ASSERT_EQ(target.M().GetParsedShapeCount(), 2);
    auto* a = dynamic_cast<CShapeSprite*>(target.M().GetParsedShape(0)->GetShapeParent());
    auto* b = dynamic_cast<CShapeSprite*>(target.M().GetParsedShape(1)->GetShapeParent());
    ASSERT_TRUE(a && b && a->GetMovie());
    EXPECT_EQ(a->GetMovie(), b->GetMovie());
    ASSERT_EQ(a->GetMovie()->GetKeyFrameCount(), 1);
    EXPECT_EQ(a->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_TRUE(target.Messages().empty()) << Messages(target);
}

TEST(MovieClip, CopiesShareTheHolderUntilTheLastGoes) {
    ClipDoc doc;
    auto clip = std::make_unique<CShapeSprite>("mc");
    clip->CreateNestedMovie(&doc);
    // A weak pointer watches the movie without keeping it alive, so expired() tells whether the
    // last owner has gone.
    std::weak_ptr<CFunMovie> movie = clip->GetMovie()->weak_from_this();
    auto copy = clip->Clone();
    auto* c = static_cast<CShapeSprite*>(copy.get());
    // Cloning adds one use to the holder and one to the movie. Both counts fall back as clips are
    // destroyed, and the movie goes with the second clip.
    EXPECT_EQ(c->GetMovieHolder()->GetUseCount(), 2);
    EXPECT_EQ(c->GetMovie()->GetUseCount(), 2);
    clip.reset();
    ASSERT_FALSE(movie.expired());
    EXPECT_EQ(c->GetMovieHolder()->GetUseCount(), 1);
    copy.reset();
    EXPECT_TRUE(movie.expired());

    // A clip given a movie that other holders still show keeps it alive alone.
    auto first = std::make_unique<CShapeSprite>("one");
    first->CreateNestedMovie(&doc);
    CShapeSprite second("two");
    second.AttachNestedMovie(&doc, first->GetMovie());
    // Attaching a movie gives the clip a separate holder, unlike cloning, which shares the holder
    // itself. Here two holders refer to one movie.
    EXPECT_NE(second.GetMovieHolder(), first->GetMovieHolder());
    std::weak_ptr<CFunMovie> shared = first->GetMovie()->weak_from_this();
    first.reset();
    EXPECT_FALSE(shared.expired());
    EXPECT_EQ(second.GetMovie()->GetUseCount(), 1);
}

TEST(MovieClip, NewMovieTakesKindFlagsAndParentHolder) {
    ClipDoc doc;
    // Set before the clips make their movies, because a new movie's holder takes the current
    // movie's holder as its parent.
    doc.SetCurrentMovie(doc.MainHolder(), &doc.M());
    CShapeSprite clip("mc");
    clip.CreateNestedMovie(&doc);
    CShapeButton button("btn");
    button.CreateNestedMovie(&doc);
    EXPECT_EQ(clip.GetMovie()->m_bSymbolMovie, 0);
    EXPECT_EQ(button.GetMovie()->m_bSymbolMovie, 1);
    EXPECT_EQ(button.GetMovieHolder()->m_bSymbol, 1);
    EXPECT_EQ(clip.GetMovieHolder()->GetParent(), doc.MainHolder());
    EXPECT_EQ(clip.GetMovie()->GetDocument(), &doc);
}

// The lines after the shape parent's record, by file version.
struct FieldsCase {
    int version;
    std::string lines;
    bool ok;
    std::string message;  // of a failure
    // The movie number expected from the record, 0 when the version has none. This and the cache
    // flag are not compared for cases that fail.
    int saveNumber;
    int cache;
};

TEST(MovieClip, FieldsByVersion) {
    // The cases show the record growing with the version: nothing at 35, the linkage at 37,
    // documentation and the $kp$ flag by 51, the movie number by 60, and $bc$ ahead of it at 94.
    // The failures stop at a missing tag or at a flag value of 2 or 5.
    const FieldsCase cases[] = {
        {94, "$id$\nx\n$dcm$\n$dce$\n$kp$\n1\n$bc$\n1\n$mci$\n3\n", true, "", 3, 1},
        {75, "$id$\nx\n$dcm$\n$dce$\n$kp$\n0\n$mci$\n4\n", true, "", 4, 0},
        {74, "$id$\nx\n$dcm$\n$dce$\n$kp$\n0\n$mci$\n0\n", true, "", 0, 0},
        {51, "$id$\nx\n$dcm$\nline\n$dce$\n$kp$\n0\n", true, "", 0, 0},
        {37, "$id$\nx\n", true, "", 0, 0},
        {35, "", true, "", 0, 0},
        {94, "$id$\nx\n$dcm$\n$dce$\n$kp$\n2\n", false, "bad value for $kp$ in CShapeSprite", 0, 0},
        {94, "$id$\nx\n$dcm$\n$dce$\n$kp$\n0\n$bc$\n5\n", false, "bad value for $bc$ in CShapeSprite", 0, 0},
        {94, "$id$\nx\n$dcm$\n$dce$\n$kp$\n0\n$xx$\n", false, "expected $bc$ in CShapeSprite", 0, 0},
        {94, "$id$\nx\n$kp$\n", false, "expected $dcm$ in CSpriteShape", 0, 0},
        {94, "$n$\n", false, "expected $id$ in CShapeSprite", 0, 0},
        {60, "$id$\nx\n$dcm$\n$dce$\n$kp$\n0\n$bc$\n", false, "expected $mci$ in CShapeSprite", 0, 0},
    };
    for (const FieldsCase& c : cases) {
        test::TestDoc doc(c.version);
        FunReader in(c.lines, doc);
        CShapeSprite s;
        // A value that no case expects, so the cases that expect 0 prove that the reader sets the
        // number even for versions without that tag.
        int number = -5;
        EXPECT_EQ(fun::ReadSpriteFields(in, doc, s, number), c.ok) << c.version << " " << c.lines;
        if (!c.ok) {
            EXPECT_EQ(doc.LastMessage(), c.message) << c.lines;
            // After a failure the fields may be only partly filled, so just the message is
            // compared.
            continue;
        }
        EXPECT_EQ(number, c.saveNumber) << c.version;
        EXPECT_EQ(s.m_nCacheAsBitmap, c.cache) << c.version;
        EXPECT_EQ(s.GetLinkageId(), c.version >= 36 ? "x" : "") << c.version;
        // Only the version 51 case has a line between the documentation tags. The others have an
        // empty block or none, and both must give an empty string.
        EXPECT_EQ(s.GetDocumentation(), c.version == 51 ? "line" : "") << c.version;
    }
}

TEST(MovieClip, BoundsFollowTheNestedShapes) {
    ClipDoc doc;
    CShapeSprite* clip = doc.AddClip(doc.M(), "mc");
    CSpriteByFrame state(clip);
    state.SetPosition({30, 20});
    // An empty first frame: a 10 × 10 box at the position.
    EXPECT_EQ(state.Bounds(), (RectI{30, 20, 40, 30}));

    doc.AddSquare(*clip->GetMovie(), 0, 0, 0, 10);
    const RectI plain = state.Bounds();
    EXPECT_NEAR(plain.left, 30, 1);
    EXPECT_NEAR(plain.right, 40, 1);
    // Scaled twice across and placed at zoom 2.
    state.SetScaleX(2.0f);
    BoundsMapping zoomed;
    zoomed.zoom = 2.0f;
    // Zoom doubles the position, so left is 30 * 2 = 60. The width is 10 * 2 (scale) * 2 (zoom) =
    // 40, giving right 100, while the height takes the zoom alone: 10 * 2 = 20.
    const RectI big = state.Bounds(zoomed);
    EXPECT_NEAR(big.left, 60, 1);
    EXPECT_NEAR(big.right, 100, 1);
    EXPECT_NEAR(big.bottom - big.top, 20, 2);
}

constexpr ColorRef kWhite = MakeRgb(255, 255, 255);

TEST(MovieClip, DrawsItsFirstFrameThroughTheInstanceTransform) {
    ClipDoc doc;
    CShapeSprite* clip = doc.AddClip(doc.M(), "mc");
    doc.AddSquare(*clip->GetMovie(), 0, 0, 0, 10, MakeRgb(255, 0, 0));
    // The second frame has a blue square at the same place, so a red pixel below proves that the
    // first frame was drawn.
    ClipDoc::AddFrame(*clip->GetMovie());
    doc.AddSquare(*clip->GetMovie(), 1, 0, 0, 10, MakeRgb(0, 0, 255));
    CSpriteByFrame state(clip);
    state.SetPosition({30, 20});
    state.SetScaleX(2.0f);

    RasterCanvas canvas;
    canvas.Create(120, 80);
    canvas.FillRect(RectI{0, 0, 120, 80}, kWhite);
    draw::StateDrawArgs args;
    args.canvas = &canvas;
    draw::DrawState(doc.Kinds(), state, args);
    // The square is 10 wide, doubled across and placed at (30, 20), so it covers 30..50 x 20..30.
    // Without the scale it would end at 40 and leave (45, 25) white.
    EXPECT_EQ(canvas.GetPixel(35, 25), MakeRgb(255, 0, 0));
    EXPECT_EQ(canvas.GetPixel(45, 25), MakeRgb(255, 0, 0));  // stretched by the instance
    EXPECT_EQ(canvas.GetPixel(55, 25), kWhite);
    EXPECT_EQ(canvas.GetPixel(25, 25), kWhite);
    // No effect: no marker around the clip.
    EXPECT_EQ(canvas.GetPixel(26, 16), kWhite);
}

}  // namespace
}  // namespace glim
