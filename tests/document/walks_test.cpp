#include "doc_fixture.h"

#include <map>
#include <vector>

#include "base/app/fun_app.h"
#include "base/system/trace_log.h"
#include "document/doc_walks.h"
#include "document/export_settings.h"
#include "document/swf_import/swf_file_import.h"
#include "effects/letter/letter_table.h"
#include "effects/transition/transitions.h"
#include "kinds/clip/clip.h"
#include "model/shape/shape_parent.h"
#include "support/clip_shapes.h"
#include "support/shared_sprites_swf.h"

namespace glim::test {
namespace {

// A shape that shows a nested movie (the model's movie-clip shapes are not
// there yet).
class ClipShape : public CShapeParent {
public:
    explicit ClipShape(CFunMovie* movie) : m_pMovie(movie) {}
    CFunMovie* GetNestedMovie() const override { return m_pMovie; }

private:
    CFunMovie* m_pMovie;
};

void Show(CFunMovie& owner, CFunMovie& shown) { owner.AddShapeParent(std::make_unique<ClipShape>(&shown)); }

using Walks = DocTest;

TEST_F(Walks, EachMovieIsVisitedOnceAndNeverInsideItself) {
    CFunMovie top, clip, inner;
    Show(top, clip);
    Show(top, clip);
    Show(top, clip);  // three instances of one clip
    Show(clip, inner);
    Show(inner, clip);  // a loop back to an enclosing movie
    Show(top, top);     // a shape showing its own movie
    std::map<const CFunMovie*, int> visits;
    WalkMovieTree(&top, [&](CFunMovie& m) { ++visits[&m]; });
    EXPECT_EQ(visits, (std::map<const CFunMovie*, int>{{&top, 1}, {&clip, 1}, {&inner, 1}}));

    inner.m_LinkageName = "deep";
    EXPECT_TRUE(AnyMovieMatches(&top, [](const CFunMovie& m) { return m.m_LinkageName == "deep"; }));
    EXPECT_FALSE(AnyMovieMatches(&top, [](const CFunMovie& m) { return m.m_LinkageName == "none"; }));
}

// A clip shape that counts the times it is asked for its movie.
class CountedClipShape : public CShapeParent {
public:
    CountedClipShape(CFunMovie* movie, int& asked) : m_pMovie(movie), m_Asked(asked) {}
    CFunMovie* GetNestedMovie() const override {
        ++m_Asked;
        return m_pMovie;
    }

private:
    CFunMovie* m_pMovie;
    int& m_Asked;
};

// While the lists live, walks list each movie's nested movies on first entering it and give the
// walks they would give without; a movie that gains a shape is listed afresh, and once the lists
// are gone every walk lists again.
TEST_F(Walks, NestedMovieListsListEachMovieOnceAndFollowAnAddedShape) {
    CFunMovie top, clip, inner, late;
    int asked = 0;
    auto show = [&](CFunMovie& owner, CFunMovie& shown) {
        owner.AddShapeParent(std::make_unique<CountedClipShape>(&shown, asked));
    };
    show(top, clip);
    show(top, clip);
    show(clip, inner);
    show(inner, clip);  // a loop back to an enclosing movie
    std::vector<const CFunMovie*> order;
    auto walk = [&] {
        order.clear();
        WalkMovieTree(&top, [&](CFunMovie& m) { order.push_back(&m); });
        return order;
    };
    const std::vector<const CFunMovie*> expected{&top, &clip, &inner};
    {
        NestedMovieLists lists;
        EXPECT_EQ(walk(), expected);
        const int listing = asked;
        EXPECT_GT(listing, 0);
        EXPECT_EQ(walk(), expected);
        inner.m_LinkageName = "deep";
        EXPECT_TRUE(AnyMovieMatches(&top, [](const CFunMovie& m) { return m.m_LinkageName == "deep"; }));
        EXPECT_EQ(asked, listing);

        show(inner, late);
        EXPECT_EQ(walk(), (std::vector<const CFunMovie*>{&top, &clip, &inner, &late}));
        EXPECT_GT(asked, listing);
    }
    const int before = asked;
    walk();
    EXPECT_GT(asked, before);
}

// Shapes with the button flag become buttons in the main movie and in the movies nested in it;
// the document's current movie stays, and a second walk finds nothing left to convert.
TEST_F(Walks, ButtonFlaggedShapesBecomeButtonsInEveryMovieOfTheTree) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();
    CShapeSprite* clip = AddClipTo(*doc, main, "mc");
    CFunMovie& inner = *clip->GetMovie();
    AddSquareTo(*doc, inner, 0, 0, 0, 10, MakeRgb(0, 0, 255))->GetShapeParent()->SetButtonMark(1);
    PlaceClip(*doc, main, 0, clip, 100, 100);
    AddSquareTo(*doc, main, 0, 300, 200, 20, MakeRgb(255, 0, 0))->GetShapeParent()->SetButtonMark(1);
    CFunMovie* current = doc->GetCurrentMovie();

    EXPECT_EQ(ConvertButtonShapesInMovieTree(*doc, doc->GetMainMovieHolder(), main), 2);
    EXPECT_EQ(doc->GetCurrentMovie(), current);
    ASSERT_EQ(main.GetKeyFrame(0)->GetShapeCount(), 2);
    EXPECT_NE(dynamic_cast<CButtonByFrame*>(main.GetKeyFrame(0)->GetShape(1)), nullptr);
    ASSERT_EQ(inner.GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_NE(dynamic_cast<CButtonByFrame*>(inner.GetKeyFrame(0)->GetShape(0)), nullptr);
    EXPECT_EQ(ConvertButtonShapesInMovieTree(*doc, doc->GetMainMovieHolder(), main), 0);
}

// Clips that share a nested movie: the main movie places clip `depth` twice, and clip k places
// clip k - 1 twice, so that the deepest movie is reached by 2^depth paths.
void ShareClips(CFunDoc& doc, int depth) {
    CFunMovie* owner = doc.GetMainMovie();
    for (int k = depth; k >= 1; --k) {
        CShapeSprite* clip = AddClipTo(doc, *owner, "clip" + std::to_string(k));
        std::unique_ptr<CShapeParent> twin = clip->CloneWithName("twin" + std::to_string(k));
        auto* second = static_cast<CShapeSprite*>(twin.get());
        second->m_nLevel = owner->GetShapeParentCount();
        owner->AddShapeParent(std::move(twin));
        PlaceClip(doc, *owner, 0, clip, 0, 0);
        PlaceClip(doc, *owner, 0, second, 50, 0);
        owner = clip->GetMovie();
    }
    AddSquareTo(doc, *owner, 0, 0, 0, 10, MakeRgb(0, 0, 255));
}

// Open, save, export and import of such a tree enter each movie a bounded number of times, not
// once per path (2^22 and 2^30 paths).
TEST_F(Walks, SharedClipsAreWalkedOncePerMovie) {
    for (const int depth : {22, 30}) {
        SCOPED_TRACE(depth);
        // Each command runs a few dozen walks, each entering every movie at most once.
        const std::uint64_t bound = 64u * static_cast<std::uint64_t>(depth + 8);
        auto doc = NewDoc();
        ShareClips(*doc, depth);
        const std::string saved = Path("shared" + std::to_string(depth) + ".fun");
        auto measured = [&](const char* command, const std::function<bool()>& run) {
            const std::uint64_t before = MovieWalkVisits();
            EXPECT_TRUE(run()) << command;
            EXPECT_LE(MovieWalkVisits() - before, bound) << command;
        };
        measured("save", [&] { return doc->OnSave(saved); });
        measured("export", [&] { return doc->ExportSwfMovie(Path("shared.swf"), true, true); });
        {
            // Clips that grow from small scale about the middle of their bounds, which take every
            // clip inside them: each movie is measured once for each place it is seen at, not once
            // per path.
            auto growing = NewDoc();
            ShareClips(*growing, depth);
            for (const auto& p : growing->GetMainMovie()->m_ShapeParents)
                if (p && p->GetNestedMovie()) p->AddEffect(EffectList::Transitions, std::make_unique<CExpand>());
            const std::uint64_t before = ClipContentWalks();
            measured("export growing", [&] { return growing->ExportSwfMovie(Path("growing.swf"), true, true); });
            const std::uint64_t walks = ClipContentWalks() - before;
            EXPECT_GT(walks, 0u);
            EXPECT_LE(walks, 64u * static_cast<std::uint64_t>((depth + 8) * (depth + 8)));
        }
        auto opened = NewDoc();
        measured("open", [&] { return opened->OpenFunFile(saved); });

        const std::string swfPath = Path("shared" + std::to_string(depth) + ".swf");
        WriteBytes(swfPath, SharedSpritesSwf(depth));
        auto target = NewDoc();
        m_host.QueueFolderAnswer(m_dir.string());
        measured("import", [&] { return ImportSwfFileIntoMovie(*target, swfPath, {}) == 1; });
    }
}

TEST_F(Walks, NumberingOfNestedMovies) {
    auto doc = NewDoc();
    // The components document's clips come first.
    std::vector<CFunMovie*> library;
    for (int i = 0; i < doc->GetMovieClipCount(); ++i) library.push_back(doc->GetMovieClip(i).Movie());
    auto withLibrary = [&library](std::vector<CFunMovie*> more) {
        more.insert(more.begin(), library.begin(), library.end());
        return more;
    };
    // The document deletes a movie once its entry held the last reference.
    CFunMovie& a = *doc->AddMovieClip(MakeMovie()).Movie();
    CFunMovie& component = *doc->AddMovieClip(MakeMovie(), true).Movie();
    CFunMovie& b = *doc->AddMovieClip(MakeMovie()).Movie();
    component.m_bComponentMovie = 1;

    PrepareMovieClipsForExport(*doc, false);
    EXPECT_EQ(a.m_Sprite.id, 1);
    EXPECT_EQ(b.m_Sprite.id, 2);
    EXPECT_EQ(doc->m_SpriteMovies, withLibrary({&a, &component, &b}));
    EXPECT_EQ(FindNumberedMovie(*doc, 2), &b);
    EXPECT_EQ(FindNumberedMovie(*doc, 7), nullptr);

    // With the skip flag nothing is numbered and only the component is listed.
    PrepareMovieClipsForExport(*doc, true);
    EXPECT_EQ(a.m_Sprite.id, 0);
    EXPECT_EQ(doc->m_SpriteMovies, withLibrary({&component}));
    // The entries hold references; the document lets go of them when cleared.
    EXPECT_EQ(a.GetUseCount(), 1);
    doc->ClearDocument();
    EXPECT_EQ(doc->GetMovieClipCount(), 0);
}

TEST_F(Walks, AUsedComponentNeedsFlash8AndDropsALowerChoice) {
    auto doc = NewDoc();
    CFunMovie& component = *doc->AddMovieClip(MakeMovie(), true).Movie();
    component.m_bComponentMovie = 1;
    doc->m_Settings.m_nFlashVersion = 6;
    EXPECT_EQ(MinimumSwfVersion(*doc), 5);  // listed but used by no instance
    component.AddUse();                     // an instance uses it
    EXPECT_EQ(MinimumSwfVersion(*doc), 8);
    EXPECT_EQ(doc->m_strVersionReason, versionreason::kFlash8Component);
    EXPECT_TRUE(doc->m_Settings.m_bFlash8Components);
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, -2);
    EXPECT_EQ(doc->GetSwfVersion(), 8);
    ASSERT_TRUE(doc->ExportSwfMovie(Path("eight.swf"), true, true));
    EXPECT_EQ(static_cast<int>(ReadBytes(Path("eight.swf"))[3]), 8);
    component.DropUse();
    doc->ClearDocument();
}

// A clip of the components document is in the movie, and its shapes count for the version the
// movie needs, when a letter effect of the main movie's tree names it for its scripts.
TEST_F(Walks, AComponentsClipNamedByALetterEffectCountsForTheVersion) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "not named");
        auto doc = NewDoc();
        CFunMovie& clip = *doc->AddMovieClip(MakeMovie(), true).Movie();
        clip.m_LinkageName = "spark";
        auto blended = std::make_unique<ClipShape>(nullptr);
        blended->SetBlendMode(3);  // a blend mode other than normal plays from player 8 on
        clip.AddShapeParent(std::move(blended));
        CFunMovie& inner = *doc->AddMovieClip(MakeMovie()).Movie();
        Show(*doc->GetMainMovie(), inner);
        auto lettered = std::make_unique<ClipShape>(nullptr);
        auto particles = MakeTableLetterEffect("$par$");
        ASSERT_TRUE(particles->SetText("link_name", named ? "spark" : "other"));
        lettered->AddEffect(EffectList::MotionScripts, std::move(particles));
        inner.AddShapeParent(std::move(lettered));
        const int version = MinimumSwfVersion(*doc);
        // Its letter effect alone needs player 6.
        EXPECT_EQ(version, named ? 8 : 6);
        EXPECT_EQ(doc->m_strVersionReason, named ? versionreason::kFlash8Shape : versionreason::kFlash6MotionScript);
        doc->ClearDocument();
    }
}

TEST_F(Walks, NewDocumentTakesTheApplicationsMovieSettings) {
    app::CFunApp app;
    app.m_nMovieWidth = 800;
    app.m_nMovieHeight = 600;
    app.m_nFrameRate = 25;
    app.m_nDefaultTweens = 10;
    app.m_strWorkingFolder = m_dir.string();
    CFunDoc doc;
    doc.SetApp(&app);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_Settings.m_nMovieWidth, 800u);
    EXPECT_EQ(doc.m_Settings.m_nMovieHeight, 600u);
    EXPECT_EQ(doc.m_Settings.m_nFrameRate, 25u);
    EXPECT_EQ(doc.m_Settings.m_nDefaultTweens, 10u);
    EXPECT_EQ(doc.m_strWorkFolder, m_dir.string());
}

TEST_F(Walks, TracedExportWritesItsCheckpointsInOrder) {
    CacheFolderOverride cache(m_dir);
    app::CFunApp app;
    app.m_bTraceExportSwf = 1;
    CFunDoc doc;
    doc.SetApp(&app);
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    ASSERT_TRUE(doc.ExportSwfMovie(Path("traced.swf"), true, true));
    const std::string log = ReadBytes(app::TraceLogPath());
    // One line a step, each ended by CR LF, and nothing in between.
    const char* const steps[] = {
        "before test for extension",
        "before cleanup resource lists",
        "before swfexportcleanup",
        "before exportswf.init",
        "before putmoviesize",
        "before putframerate",
        "before count frames",
        "after count frames",
        "before putframecount",
        "before putsetbackground",
        "before preload section",
        "before cleanup resource lists",
        "before assignsharedresources",
        "before initshaperesourceids",
        "before loadresourcesfirst",
        "before exportmotionscriptfonts",
        "before exportmotionscriptbitmaps",
        "before exportspritedefineswithms",
        "before exportmotionscripts",
        "before loadresourcesfirst",
        "before loadorhascomponents",
        "before exportswfbody",
        "before resetframeskips",
        "before update frame count",
        "before putend",
        "before writefile",
        "before copycomponentswf",
        "before initsharedpointers",
        "after endwaitcursor",
    };
    std::string expected;
    for (const char* step : steps) expected += std::string(step) + "\r\n";
    EXPECT_NE(log.find(expected), std::string::npos) << log;
}

}  // namespace
}  // namespace glim::test
