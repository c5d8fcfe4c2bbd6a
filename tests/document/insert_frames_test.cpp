// Overlaying another movie's frames onto the key frames, and recolouring
// the frames before they are inserted.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "doc_fixture.h"
#include "document/movie_insert.h"
#include "kinds/group/group.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/shape_members.h"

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
    // An alternate frame holding one group (its own body colour black) of a square of each colour.
    static std::vector<ShapeByFrame*> GroupedAltFrame(CFunMovie& movie, std::initializer_list<ColorRef> colours) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        auto groupParent = std::make_unique<CShapeGroupParent>("g" + std::to_string(movie.GetShapeParentCount()));
        auto group = std::make_unique<CShapeGroup>(groupParent.get());
        movie.AddShapeParent(std::move(groupParent));
        std::vector<ShapeByFrame*> members;
        for (ColorRef colour : colours) {
            auto parent = std::make_unique<NSidedShape>("s" + std::to_string(movie.GetShapeParentCount()));
            auto s = std::make_unique<NSidedByFrame>(parent.get(), colour, 1, 0, 1);
            movie.AddShapeParent(std::move(parent));
            members.push_back(s.get());
            group->AddMember(std::move(s));
        }
        std::unique_ptr<ShapeByFrame> state = std::move(group);
        kf->AddShapeNoUndo(state, nullptr);
        movie.AddAltFrame(std::move(kf));
        return members;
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
    ColourTable table;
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

    // A grouped shape offers and takes its members' colours, not the group's own.
    movie.DeleteAltFrames();
    const std::vector<ShapeByFrame*> members = GroupedAltFrame(movie, {red, blue});
    table.Clear();
    CollectAltFrameColours(table, movie);
    EXPECT_EQ(table.entries[0].foundColour, red);
    EXPECT_EQ(table.entries[1].foundColour, blue);
    EXPECT_FALSE(table.entries[2].inUse) << "the group's own black is not offered";
    RecolourAltFrames(table, movie, 1, green, 50);
    EXPECT_EQ(members[1]->GetBodyColor(), green);
    EXPECT_EQ(members[1]->GetBodyTrans(), 50u);
    EXPECT_EQ(members[0]->GetBodyColor(), red);
    members[1]->SetBodyColor(blue);
    members[1]->SetBodyTransparency(0);
    ApplyColourEntry(table, movie, 1);
    EXPECT_EQ(members[1]->GetBodyColor(), green) << "read again, the member takes the entry's colour";

    // At most twelve pairs are kept.
    ColourTable full;
    for (int i = 0; i < 14; ++i) AltFrame(movie, {MakeRgb(i, 1, 1)});
    CollectAltFrameColours(full, movie);
    EXPECT_TRUE(full.entries[11].inUse);
}

// A movie drawn on black, read with colour adaptation into a document on white, comes in with
// its colours turned over: a grouped shape's members with the loose ones.
TEST_F(InsertFrames, AdaptedColoursTurnOverGroupedShapesToo) {
    const ColorRef red = MakeRgb(255, 0, 0), blue = MakeRgb(0, 0, 255);
    {
        auto dark = NewDoc();
        dark->m_Settings.m_clrBackground = 0;
        CFunMovie& movie = *dark->GetMainMovie();
        GroupedAltFrame(movie, {red});
        AltFrame(movie, {blue});
        // The staged frames become the movie's own, then the movie is saved.
        InsertParsedFrames(*dark, movie, InsertRange{0, 1, "Inserted Movie", false});
        ASSERT_TRUE(dark->OnSave(Path("dark.fun")));
    }
    auto doc = NewDoc();
    ASSERT_EQ(doc->m_Settings.m_clrBackground, 0xFFFFFFu);
    CFunMovie& movie = *doc->GetMainMovie();
    ASSERT_TRUE(LoadMovieFile(*doc, movie, Path("dark.fun"), true, true, false));
    ASSERT_EQ(movie.GetAltFrameCount(), 2);
    const ShapeByFrame* group = movie.m_AltFrames[0]->GetShape(0);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->Members(), nullptr);
    ASSERT_EQ(group->Members()->GetMemberCount(), 1);
    EXPECT_EQ(group->Members()->GetMember(0)->GetBodyColor(), MakeRgb(0, 255, 255)) << "the grouped red";
    EXPECT_EQ(movie.m_AltFrames[1]->GetShape(0)->GetBodyColor(), MakeRgb(255, 255, 0)) << "the loose blue";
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
