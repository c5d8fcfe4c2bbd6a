// Overlaying another movie's frames onto the key frames, and recolouring
// the frames before they are inserted.

#include <gtest/gtest.h>

#include <memory>

#include "doc_fixture.h"
#include "document/movie_insert.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nsided.h"

namespace glim::test {
namespace {

class InsertFrames : public DocTest {
protected:
    // An alternate frame holding one square of `colour` per entry.
    static CKeyFrame* AltFrame(CFunMovie& movie, std::initializer_list<ColorRef> colours) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        CKeyFrame* raw = kf.get();
        for (ColorRef colour : colours) {
            auto parent = std::make_unique<NSidedShape>("s" + std::to_string(movie.GetShapeParentCount()));
            std::unique_ptr<ShapeByFrame> s = std::make_unique<NSidedByFrame>(parent.get(), colour, 1, 0, 1);
            movie.AddShapeParent(std::move(parent));
            raw->AddShapeNoUndo(s, nullptr);
        }
        movie.AddAltFrame(std::move(kf));
        return raw;
    }
};

TEST_F(InsertFrames, AlternateFramesOverlayTheRangeAndMakeMissingKeyFrames) {
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    ASSERT_EQ(movie.GetKeyFrameCount(), 1);
    CKeyFrame* first = AltFrame(movie, {MakeRgb(255, 0, 0)});
    first->SetText("Intro");
    first->m_nTweens = 3;
    AltFrame(movie, {MakeRgb(0, 0, 255), MakeRgb(0, 0, 255)});

    InsertParsedFrames(*doc, movie, InsertRange{0, 2, "Inserted Movie", false});
    // The lone empty key frame went first; three key frames were made.
    ASSERT_EQ(movie.GetKeyFrameCount(), 3);
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    EXPECT_EQ(movie.GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_EQ(movie.GetKeyFrame(1)->GetShapeCount(), 2);
    EXPECT_EQ(movie.GetKeyFrame(2)->GetShapeCount(), 0);
    std::string label;
    movie.GetKeyFrame(0)->GetText(label);
    EXPECT_EQ(label, "Intro");
    EXPECT_EQ(movie.GetKeyFrame(0)->m_nTweens, 3);
    EXPECT_EQ(movie.GetKeyFrame(0)->GetShape(0)->GetBodyColor(), MakeRgb(255, 0, 0));

    // A second insert from key frame 1 adds to what is there.
    AltFrame(movie, {MakeRgb(0, 200, 0)});
    InsertParsedFrames(*doc, movie, InsertRange{1, 1, "Inserted Movie", false});
    ASSERT_EQ(movie.GetKeyFrameCount(), 3);
    EXPECT_EQ(movie.GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_EQ(movie.GetKeyFrame(1)->GetShapeCount(), 3);
    EXPECT_EQ(movie.GetKeyFrame(2)->GetShapeCount(), 0);
}

TEST_F(InsertFrames, ColourTableRecolorsMatchingShapes) {
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    const ColorRef red = MakeRgb(255, 0, 0), blue = MakeRgb(0, 0, 255), green = MakeRgb(0, 255, 0);
    CKeyFrame* a = AltFrame(movie, {red, blue});
    CKeyFrame* b = AltFrame(movie, {red});
    InsertColourTable table;
    CollectAltFrameColours(table, movie);
    EXPECT_TRUE(table.entries[0].inUse);
    EXPECT_EQ(table.entries[0].foundColour, red);
    EXPECT_EQ(table.entries[1].foundColour, blue);
    EXPECT_FALSE(table.entries[2].inUse);

    RecolourAltFrames(table, movie, 0, green, 100);
    EXPECT_EQ(a->GetShape(0)->GetBodyColor(), green);
    EXPECT_EQ(b->GetShape(0)->GetBodyTrans(), 100u);
    EXPECT_EQ(a->GetShape(1)->GetBodyColor(), blue);
    EXPECT_EQ(table.entries[0].currentColour, green);

    // Frames read again have the found colours: the entry gives them its current one.
    a->GetShape(0)->SetBodyColor(red);
    a->GetShape(0)->SetBodyTransparency(0);
    ApplyColourEntry(table, movie, 0);
    EXPECT_EQ(a->GetShape(0)->GetBodyColor(), green);
    ApplyColourEntry(table, movie, 12);  // no such entry: nothing happens

    // At most twelve pairs are kept.
    InsertColourTable full;
    for (int i = 0; i < 14; ++i) AltFrame(movie, {MakeRgb(i, 1, 1)});
    CollectAltFrameColours(full, movie);
    EXPECT_TRUE(full.entries[11].inUse);
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

class MediaRebase : public DocTest {};

TEST_F(MediaRebase, SaveIntoAnotherFolderKeepsLinkedMediaFound) {
    auto doc = NewDoc();
    fs::create_directories(m_dir / "a" / "sounds");
    fs::create_directories(m_dir / "b");
    ASSERT_TRUE(doc->OnSave(Path("a/doc.fun")));
    CFunMovie& movie = *doc->GetMainMovie();
    movie.AddSound(std::make_unique<CWavSound>("sounds\\x.wav"));
    ASSERT_NE(movie.GetSound(0), nullptr);
    movie.GetSound(0)->AddRef();  // a key frame plays it
    const std::string target = (m_dir / "a" / "sounds" / "x.wav").lexically_normal().string();
    ASSERT_EQ(doc->MakeFullPath(movie.GetSound(0)->GetFileName()), target);

    ASSERT_TRUE(doc->OnSave(Path("b/doc.fun")));
    EXPECT_EQ(movie.GetSound(0)->GetFileName(), "..\\a\\sounds\\x.wav");
    EXPECT_EQ(doc->MakeFullPath(movie.GetSound(0)->GetFileName()), target);

    // Saving in the same folder again changes nothing.
    ASSERT_TRUE(doc->OnSave(Path("b/doc.fun")));
    EXPECT_EQ(movie.GetSound(0)->GetFileName(), "..\\a\\sounds\\x.wav");
}

}  // namespace
}  // namespace glim::test
