#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/movie/reader_kinds.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_parent.h"
#include "support/live_doc.h"

namespace glim {
namespace {

// A shape that holds a nested movie, standing in for a movie clip. "$tclip$"
// makes one with a movie of its own; "$tclipself$" makes one whose holder
// holds the document's current movie.
class ClipParent : public CShapeParent {
public:
    explicit ClipParent(MovieHandle movie) : m_holder(std::make_unique<CFunMovieHolder>(std::move(movie))) {
        m_holder->AddRef();
    }
    ~ClipParent() override { m_holder->Release(); }
    CFunMovie* GetNestedMovie() const override { return m_holder->GetMovie(); }
    CFunMovieHolder* GetHolder() const override { return m_holder.get(); }

private:
    std::unique_ptr<CFunMovieHolder> m_holder;
};

bool ReadClip(BodyParse& p, bool self) {
    std::unique_ptr<ClipParent> clip;
    if (self) {
        // The clip shows the movie that lists it: a handle that shares no ownership,
        // or the movie would keep itself alive.
        clip = std::make_unique<ClipParent>(MovieHandle(MovieHandle(), p.Doc().GetCurrentMovie()));
    } else {
        clip = std::make_unique<ClipParent>(MakeMovie());
        clip->GetNestedMovie()->m_bMainMovie = 0;
    }
    p.cur.shapeParent = clip.get();
    p.Doc().GetCurrentMovie()->AddShapeParent(std::move(clip));
    return true;
}

// "$tref$": a movie reference as symbols write it after "$mci$".
CFunMovie* g_resolved = nullptr;

// A document that reads the format's records and this test's clip records.
// The first document of a run: objects no frame uses stay when it opens.
class ClipDoc : public test::LiveDoc {
public:
    ClipDoc() : LiveDoc(Start::FirstOpen) {
        Kinds().AddFunTag("$tclip$", [](BodyParse& p) { return ReadClip(p, false); });
        Kinds().AddFunTag("$tclipself$", [](BodyParse& p) { return ReadClip(p, true); });
        Kinds().AddFunTag("$tref$", [](BodyParse& p) {
            g_resolved = FindSavedMovie(p, p.In().ReadInt());
            return true;
        });
    }
};

const char* kHeader =
    "$v$\n94\n$mw$\n550\n$mh$\n300\n$fr$\n16\n$bgc$\n16777215\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n$q$\n85\n"
    "$sq$\n85\n$sb$\n4\n$dt$\n6\n";
const char* kMovie =
    "$fnm$\n$si$\n%d\n$nr$\n1\n$des$\n%s\n$lnk$\n\n$nso$\n0\n$nbi$\n0\n$ncp$\n0\n$nfo$\n0\n$ngp$\n0\n"
    "$nho$\n0\n$nbp$\n0\n$nsp$\n%d\n$nfr$\n%d\n";

std::string Movie(int index, const char* description, int parents, int frames) {
    char buf[512];
    std::snprintf(buf, sizeof buf, kMovie, index, description, parents, frames);
    return buf;
}

const char* kFrame = "$kf$\n$n$\nF\n$g$\n-1\n$t$\n-1\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n0\n";

TEST(NestedMovies, RecordsBetweenTheTagsGoToTheClipsMovie) {
    std::string text = std::string(kHeader) + Movie(2, "main", 1, 1) + "$tclip$\n$mc$\n" + Movie(1, "inner", 0, 2) +
                       kFrame + kFrame + "$mce$\n" + kFrame + "$end$\n";
    ClipDoc doc;
    ASSERT_TRUE(doc.OpenText(text)) << doc.FirstMessage();
    CFunMovie& main = doc.MainMovie();
    ASSERT_EQ(main.GetKeyFrameCount(), 1);
    ASSERT_EQ(main.GetShapeParentCount(), 1);
    CFunMovie* inner = main.m_ShapeParents[0]->GetNestedMovie();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetKeyFrameCount(), 2);
    EXPECT_EQ(inner->m_Description, "inner");
    EXPECT_EQ(main.m_Description, "main");
    // Every movie read is listed in the order of its "$fnm$" (the components document's, read
    // after the file, follow).
    ASSERT_GE(doc.m_SavedMovies.size(), 2u);
    EXPECT_EQ(doc.m_SavedMovies[0], &main);
    EXPECT_EQ(doc.m_SavedMovies[1], inner);
    EXPECT_EQ(doc.GetCurrentMovie(), &main);
}

TEST(NestedMovies, AMovieThatWouldNestInItselfIsRefused) {
    struct Case {
        std::string body;
        const char* message;
    } cases[] = {
        {"$tclipself$\n$mc$\n$mce$\n", "bad value for $mc$ in CFunMovie"},
        {"$mc$\n$mce$\n", "bad value for $mc$ in CFunMovie"},
        {"$mce$\n", "unknown tag $mce$"},
        {"$tclip$\n$mc$\n" + Movie(1, "inner", 0, 0), "File is corrupted. End tag was not reached."},
    };
    for (const Case& c : cases) {
        ClipDoc doc;
        std::string text = std::string(kHeader) + Movie(1, "main", 1, 0) + c.body + "$end$\n";
        if (std::string(c.message).find("End tag") != std::string::npos) text.resize(text.size() - 6);
        EXPECT_FALSE(doc.OpenText(text));
        ASSERT_EQ(doc.Messages().size(), 1u) << c.body;
        EXPECT_EQ(doc.Messages()[0], c.message);
        EXPECT_EQ(doc.GetCurrentMovie(), &doc.MainMovie());
        EXPECT_EQ(doc.MainMovie().GetShapeParentCount(), 0);
    }
}

TEST(NestedMovies, MovieNumbersNameMoviesReadBeforeAndNeverAnOpenOne) {
    struct Case {
        const char* number;
        int movie;  // 0 none, 2 the clip's
    } cases[] = {
        {"2", 2}, {"0", 0}, {"16001", 0}, {"1", 0} /* the main movie, open for reading */, {"3", 0}, {"-1", 0},
    };
    for (const Case& c : cases) {
        std::string text = std::string(kHeader) + Movie(1, "main", 1, 0) + "$tclip$\n$mc$\n" + Movie(2, "inner", 0, 0) +
                           "$mce$\n$tref$\n" + c.number + "\n$end$\n";
        ClipDoc doc;
        g_resolved = reinterpret_cast<CFunMovie*>(&doc);  // anything but a result
        ASSERT_TRUE(doc.OpenText(text)) << c.number << doc.FirstMessage();
        CFunMovie* expected = c.movie == 2 ? doc.MainMovie().m_ShapeParents[0]->GetNestedMovie() : nullptr;
        EXPECT_EQ(g_resolved, expected) << c.number;
    }

    // An inserted document numbers its movies after those already listed.
    ClipDoc doc;
    std::string text =
        std::string(kHeader) + Movie(1, "main", 1, 0) + "$tclip$\n$mc$\n" + Movie(2, "inner", 0, 0) + "$mce$\n$end$\n";
    ASSERT_TRUE(doc.OpenText(text));
    const size_t listed = doc.m_SavedMovies.size();
    ASSERT_GE(listed, 2u);
    CFunFileInsert insert(doc, "mem");
    std::string inserted = std::string(kHeader) + Movie(1, "other", 1, 0) + "$tclip$\n$mc$\n" +
                           Movie(2, "other inner", 0, 0) + "$mce$\n$tref$\n2\n$end$\n";
    ASSERT_TRUE(insert.ReadDocumentText(inserted)) << doc.FirstMessage();
    ASSERT_EQ(doc.m_SavedMovies.size(), listed + 2);
    EXPECT_EQ(g_resolved, doc.m_SavedMovies[listed + 1]);
    EXPECT_EQ(g_resolved->m_Description, "other inner");
    // The movie read into keeps its own description.
    EXPECT_EQ(doc.MainMovie().m_Description, "main");
}

TEST(NestedMovies, InsertsIntoANestedMovieMoveToItsOrigin) {
    CFunMovie main, nested;
    nested.m_bMainMovie = 0;
    float dx = 1, dy = 2;
    main.GetLibraryOffset(dx, dy);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dy, 0.0f);
    nested.GetLibraryOffset(dx, dy);
    EXPECT_EQ(dx, -304.5f);
    EXPECT_EQ(dy, -203.0f);
}

TEST(NestedMovies, SaveNumbersOfTheLibrary) {
    test::LiveDoc doc;
    CFunMovie a, b, component;
    component.m_bComponentMovie = 1;
    component.SetComponentSaveId(16001);
    a.SetSaveId(7);
    doc.MainMovie().SetSaveId(3);
    PrepareSaveIndices(doc, doc.MainMovie(), {&a, &component, &b}, false);
    EXPECT_EQ(doc.MainMovie().m_SaveId, 0);
    EXPECT_EQ(a.m_SaveId, 1);
    EXPECT_EQ(b.m_SaveId, 2);
    EXPECT_EQ(component.m_SaveId, 16001);
    EXPECT_EQ(doc.m_SavedMovies, (std::vector<CFunMovie*>{&a, &component, &b}));
    PrepareSaveIndices(doc, doc.MainMovie(), {&a, &component, &b}, true);
    EXPECT_EQ(a.m_SaveId, 0);
    EXPECT_EQ(doc.m_SavedMovies, (std::vector<CFunMovie*>{&component}));
    EXPECT_EQ(doc.m_nSaveCounter, 0);
}

}  // namespace
}  // namespace glim
