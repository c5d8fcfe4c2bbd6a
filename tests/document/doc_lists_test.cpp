// The document's lists of library media and nested movies.

#include "doc_fixture.h"

#include "document/doc_lists.h"
#include "kinds/media/media_sound.h"

namespace glim::test {
namespace {

class DocLists : public DocTest {};

TEST_F(DocLists, LibraryMediaAreFoundByFileAndRemovedWithTheirUse) {
    auto doc = NewDoc();
    CWavSound kept("sounds/a.wav");
    doc->AddExportSound(&kept);
    doc->AddExportSound(std::make_unique<CWavSound>("sounds/b.wav"));
    EXPECT_EQ(kept.GetUseCount(), 1);
    EXPECT_EQ(FindLibrarySoundByFile(*doc, "sounds/a.wav"), &kept);
    EXPECT_EQ(FindLibrarySoundByFile(*doc, "sounds/A.wav"), nullptr) << "paths compare exactly";
    CSwfSound* owned = FindLibrarySoundByFile(*doc, "sounds/b.wav");
    ASSERT_NE(owned, nullptr);

    EXPECT_TRUE(RemoveLibrarySound(*doc, &kept));
    EXPECT_EQ(kept.GetUseCount(), 0);
    EXPECT_FALSE(RemoveLibrarySound(*doc, &kept)) << "no longer listed";
    std::unique_ptr<CSwfSound> taken;
    EXPECT_TRUE(RemoveLibrarySound(*doc, owned, &taken));
    EXPECT_EQ(taken.get(), owned) << "the entry hands over what it owned";
    EXPECT_TRUE(doc->m_ExportSounds.empty());
    EXPECT_EQ(FindLibraryBitmapByFile(*doc, "x.png"), nullptr);
}

TEST_F(DocLists, AMovieIsListedOnceWithOneUse) {
    auto doc = NewDoc();
    const int before = doc->GetMovieClipCount();
    auto movie = std::make_shared<CFunMovie>();
    MovieEntry& first = doc->AddMovieClip(movie);
    MovieEntry& again = doc->AddMovieClip(movie);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(doc->GetMovieClipCount(), before + 1);
    EXPECT_EQ(movie->GetUseCount(), 1);
    EXPECT_TRUE(doc->IsInMovieClipList(movie.get()));
    EXPECT_TRUE(doc->RemoveMovieClipEntry(&first));
    EXPECT_EQ(movie->GetUseCount(), 0);
    EXPECT_FALSE(doc->IsInMovieClipList(movie.get()));
    MovieEntry stray;
    EXPECT_FALSE(doc->RemoveMovieClipEntry(&stray)) << "an entry that is not listed";
    EXPECT_EQ(doc->GetMovieClipCount(), before);
}

}  // namespace
}  // namespace glim::test
