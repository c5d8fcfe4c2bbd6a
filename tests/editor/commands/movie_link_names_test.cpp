// The "Movie Clips" page of the link names: which movie clips it lists and in what order, and the
// rename that refuses a name another movie clip has.

#include "editor/commands/movie_link_names.h"

#include "document/doc_fixture.h"
#include "model/movie/fun_movie.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class MovieLinkNames : public DocTest {
protected:
    CFunMovie* AddClip(CFunDoc& doc, const std::string& description, const std::string& link, bool button = false,
                       bool component = false) {
        auto movie = std::make_shared<CFunMovie>();
        movie->m_Description = description;
        movie->m_LinkageName = link;
        movie->m_bSymbolMovie = button ? 1 : 0;
        movie->m_bComponentMovie = component ? 1 : 0;
        CFunMovie* raw = movie.get();
        doc.AddMovieClip(std::move(movie));
        return raw;
    }
    // The rows of the clips this test added.
    std::vector<MovieClipLinkRow> OwnRows(CFunDoc& doc, int first) {
        std::vector<MovieClipLinkRow> rows;
        for (const MovieClipLinkRow& r : MovieClipLinkRows(doc))
            if (r.entry >= first) rows.push_back(r);
        return rows;
    }
};

TEST_F(MovieLinkNames, ListsPlainClipsByDescriptionAndRefusesADuplicate) {
    auto doc = NewDoc();
    const int first = doc->GetMovieClipCount();
    AddClip(*doc, "Zeta", "z");
    AddClip(*doc, "Button", "used by a button", true);
    AddClip(*doc, "Alpha", "a");
    AddClip(*doc, "Pane", "", false, true);
    AddClip(*doc, "Empty", "");
    std::vector<MovieClipLinkRow> rows = OwnRows(*doc, first);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (MovieClipLinkRow{"Alpha", "a", first + 2}));
    EXPECT_EQ(rows[1], (MovieClipLinkRow{"Empty", "", first + 4}));
    EXPECT_EQ(rows[2], (MovieClipLinkRow{"Zeta", "z", first}));
    EXPECT_EQ(MovieClipColumnWidths(303), (std::pair<int, int>{200, 100}));
    EXPECT_EQ(MovieClipColumnWidths(400), (std::pair<int, int>{264, 132}));

    struct Case {
        const char* name;
        int row;
        std::optional<std::string> answer;
        bool renamed;
        const char* message;
    };
    const Case cases[] = {
        {"its own name again", 0, "a", true, nullptr},
        {"a button's name", 0, "used by a button", false, kLinkNameUsed},
        {"another clip's name", 2, "a", false, kLinkNameUsed},
        {"empty while another is empty", 0, "", false, kLinkNameUsed},
        {"cancelled", 0, std::nullopt, false, nullptr},
        {"a new name", 2, "zed", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->SetModifiedFlag(false);
        const std::size_t messages = MessageTexts().size();
        MovieClipLinkRow& row = rows[static_cast<std::size_t>(c.row)];
        const std::string before = row.linkName;
        std::string shown;
        EXPECT_EQ(RenameMovieClipLink(*doc, row,
                                      [&](const std::string& current) {
                                          shown = current;
                                          return c.answer;
                                      }),
                  c.renamed);
        EXPECT_EQ(shown, before);
        EXPECT_EQ(doc->IsModified(), c.renamed);
        EXPECT_EQ(row.linkName, c.renamed ? *c.answer : before);
        EXPECT_EQ(doc->GetMovieClip(row.entry).Movie()->m_LinkageName, row.linkName);
        ASSERT_EQ(MessageTexts().size(), messages + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(MessageTexts().back(), c.message);
        }
    }
}

}  // namespace
}  // namespace glim::test
