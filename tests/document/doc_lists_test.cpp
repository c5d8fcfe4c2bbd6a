// The document's list of nested movies.

#include "doc_fixture.h"

namespace glim::test {
namespace {

// Adds one shared movie twice and expects a single entry with a single use, then removes that
// entry and checks that an unlisted one is refused.
class DocLists : public DocTest {};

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
    // The test's own shared_ptr keeps the movie alive after its entry is gone, so the count can
    // still be read.
    EXPECT_EQ(movie->GetUseCount(), 0);
    EXPECT_FALSE(doc->IsInMovieClipList(movie.get()));
    MovieEntry stray;
    EXPECT_FALSE(doc->RemoveMovieClipEntry(&stray)) << "an entry that is not listed";
    EXPECT_EQ(doc->GetMovieClipCount(), before);
}

}  // namespace
}  // namespace glim::test
