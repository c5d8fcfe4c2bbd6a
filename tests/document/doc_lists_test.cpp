// The document's lists of library media and nested movies, and the walk that finds where a
// nested movie is used.

#include "doc_fixture.h"

#include "document/doc_lists.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nsided.h"

namespace glim::test {
namespace {

class DocLists : public DocTest {};

// A shape holding a nested movie.
class HolderShape : public NSidedShape {
public:
    HolderShape(const std::string& name, CFunMovie* nested) : NSidedShape(name), m_pNested(nested) {}
    CFunMovie* GetNestedMovie() const override { return m_pNested; }

private:
    CFunMovie* m_pNested;
};

// Puts a holder of `nested` named `name` into the first key frame of `movie` (or only lists it).
HolderShape* Hold(CFunMovie& movie, CFunMovie* nested, const std::string& name, bool used = true) {
    auto holder = std::make_unique<HolderShape>(name, nested);
    HolderShape* raw = holder.get();
    movie.AddShapeParent(std::move(holder));
    if (movie.m_KeyFrames.empty()) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        movie.AddKeyFrame(std::move(kf));
    }
    if (used) {
        std::unique_ptr<ShapeByFrame> state = std::make_unique<NSidedByFrame>(raw, 0, 0, 0, 1);
        EXPECT_TRUE(movie.m_KeyFrames[0]->AddShapeNoUndo(state, movie.GetDocument()));
    }
    return raw;
}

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

TEST_F(DocLists, UsesOfANestedMovieAreFoundAtEveryLevel) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();
    CFunMovie outer, inner;
    outer.SetDocument(doc.get());
    inner.SetDocument(doc.get());
    // The main movie holds outer once (as "a"); outer holds inner twice ("b", "c") and lists a
    // third holder that no key frame uses; inner holds outer again, which ends the walk.
    Hold(main, &outer, "a");
    Hold(outer, &inner, "b");
    Hold(outer, &inner, "c");
    Hold(outer, &inner, "unused", false);
    Hold(inner, &outer, "back");

    std::vector<MovieUseRecord> uses;
    CollectMovieUses(nullptr, nullptr, &main, &inner, uses);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].parentMovie, &outer);
    EXPECT_EQ(uses[0].shape->GetName(), "b");
    EXPECT_EQ(CountMovieUses(nullptr, nullptr, &main, &inner), 2);
    std::vector<std::string> paths;
    CollectInstancePaths(nullptr, nullptr, &main, &inner, "_root", paths);
    EXPECT_EQ(paths, (std::vector<std::string>{"_root/a/b", "_root/a/c"}));
    EXPECT_EQ(CountMovieUses(nullptr, nullptr, &main, &outer), 1) << "the way back into outer is not walked";
    outer.DeleteContents();
    inner.DeleteContents();
}

}  // namespace
}  // namespace glim::test
