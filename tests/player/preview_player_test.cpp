// Previews played in Ruffle: the Ease In/Out chooser's (the whole movie with the chosen easing, or
// the two-frame test movie of the shape), the effect dialogs' whole movie with its shape marked,
// and a sound's own test page.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "base/system/page_server.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "document/web_publish.h"
#include "editor/tools/choosers/ease_chooser.h"
#include "editor/tools/choosers/ease_preview.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/player.h"
#include "support/swf/swf_reader.h"
#include "support/temp_folder.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

// A 300 x 100 stage whose 40-pixel square moves from x 0 to x 160 over eight tweens, then jumps
// to x 260 in the third key frame.
struct EasedSquareMovie {
    EasedSquareMovie() {
        doc.OnNewDocument();
        doc.SetUpDocument();
        doc.m_Settings.m_nMovieWidth = 300;
        doc.m_Settings.m_nMovieHeight = 100;
        CFunMovie& main = *doc.GetMainMovie();
        auto parent = std::make_unique<NSidedShape>("square", 1);
        CShapeParent* p = parent.get();
        main.AddShapeParent(std::move(parent));
        doc.GetKeyFrame(0)->m_nTweens = kTweens;
        doc.AppendNewKeyFrame()->m_nTweens = 0;
        doc.AppendNewKeyFrame()->m_nTweens = 0;
        const PointI o = doc.GetStageOffset();
        const float xs[] = {0, 160, 260};
        for (int k = 0; k < 3; ++k) {
            auto s = std::make_unique<NSidedByFrame>(p, MakeRgb(0, 0, 255), 0, 0, 1);
            for (PointF q : {PointF{0, 0}, PointF{40, 0}, PointF{40, 40}, PointF{0, 40}})
                s->AddLineVertexAt(o.x + xs[k] + q.x, o.y + 30 + q.y, 0);
            s->SetSelected(true);
            states.push_back(s.get());
            std::unique_ptr<ShapeByFrame> owned(std::move(s));
            EXPECT_TRUE(doc.GetKeyFrame(k)->AddShapeNoUndo(owned, &doc));
        }
    }
    static constexpr int kTweens = 8;

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    std::vector<ShapeByFrame*> states;
};

bool IsBlue(const testing::PlayedPixel* p) { return p && p->b > 200 && p->r < 80 && p->g < 80; }

// Preview all: the whole movie with the chosen easing on the shape; half-way through the tween a
// cubic ease-in has come about a sixth of the way (the square covers about 27..67; linear would
// have it at 89..129). Without it, the two-frame movie of the shape runs from its state in the
// current key frame to its state in the next, not the one after, and eases the same way between.
TEST(PreviewPlayer, TheEasePreviewShowsTheChosenEasingOrTheShapesTwoFrames) {
    struct Row {
        bool previewAll;
        int frame;                    // the frame shown
        std::vector<int> ink, empty;  // x at y 50
    };
    const Row rows[] = {
        {true, 5, {45}, {110, 150}},
        {false, 0, {20}, {110, 180}},
        {false, 5, {45}, {110, 150}},
        {false, EasedSquareMovie::kTweens + 1, {180}, {20, 280}},
    };
    std::vector<testing::PlayJob> movies;
    std::vector<test::TempFolder> folders(std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EasedSquareMovie m;
        m.doc.m_strWorkFolder = folders[i].Path().string();
        editor::EaseTestPageHost host(m.doc);
        std::vector<std::string> pages;
        app::CFunApp app;
        app.m_strTempFolder = (folders[i] / "private").string();
        fs::create_directories(app.m_strTempFolder);
        app.m_bPreviewEntireMovie = rows[i].previewAll ? 1 : 0;
        editor::EaseChooser chooser(*m.states[0], m.doc, app, 0);
        chooser.PaneHost().navigate = [&pages](const std::string& page) { pages.push_back(page); };
        chooser.SetPreviewHost(&host);
        chooser.Open();
        ASSERT_TRUE(chooser.SelectRow(editor::EaseRowOfKind(4)));
        chooser.Preview();
        // The blank page, then the movie's.
        ASSERT_EQ(pages, (std::vector<std::string>{(folders[i] / "private" / "~test.html").string(),
                                                   (folders[i] / "~test.html").string()}));
        EXPECT_EQ(m.doc.m_strTestPagePath, pages.back());
        EXPECT_TRUE(m.host.Messages().empty());
        EXPECT_TRUE(chooser.End());
        EXPECT_EQ(m.doc.GetMainMovie()->GetAltFrameCount(), 0);

        const fs::path stopped = folders[i] / "stopped.swf";
        ASSERT_TRUE(testing::StopAtFrame(folders[i] / "~player.swf", stopped, rows[i].frame));
        std::vector<std::pair<int, int>> probes;
        for (int x : rows[i].ink) probes.push_back({x, 50});
        for (int x : rows[i].empty) probes.push_back({x, 50});
        movies.push_back({stopped, testing::StoppedOptions(probes)});
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(movies);
    ASSERT_EQ(played.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(played[i].loaded) << played[i].runError;
        for (int x : rows[i].ink) EXPECT_TRUE(IsBlue(played[i].Pixel(x, 50))) << x;
        for (int x : rows[i].empty) EXPECT_FALSE(IsBlue(played[i].Pixel(x, 50))) << x;
    }
}

// The effect dialogs' whole movie with the square marked: eased in, its first tween is one morph,
// which gives way to the drawings of the next two key frames; the marked square stays where each
// frame puts it. A sound's page plays its movie of 200 x 100 on white.
TEST(PreviewPlayer, TheShapeAndSoundTestMoviesPlayInTheirPages) {
    EasedSquareMovie m;
    test::TempFolder folder;
    m.doc.m_strWorkFolder = folder.Path().string();
    m.states[0]->SetEasing(4);
    ASSERT_TRUE(MakeShapeTestMovie(m.doc, *m.states[0]->GetShapeParent(), 0, 0));
    const fs::path whole = folder / "whole.swf";
    fs::copy_file(folder / "~player.swf", whole);
    {
        std::ifstream in(whole, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        swf::test::ReadSwf read;
        std::string error;
        ASSERT_TRUE(swf::test::ReadSwfFile(bytes, read, error)) << error;
        EXPECT_TRUE(std::any_of(read.tags.begin(), read.tags.end(), [](const swf::test::ReadTag& t) {
            return t.code == swf::TagCode::DefineMorphShape;
        })) << "the eased tween is written as a morph";
    }
    struct Row {
        int frame;
        int ink, empty;  // x at y 50
    };
    const Row rows[] = {{0, 20, 180},
                        {5, 45, 150},
                        {EasedSquareMovie::kTweens + 1, 180, 20},
                        {EasedSquareMovie::kTweens + 2, 280, 180}};
    std::vector<testing::PlayJob> movies;
    for (const Row& row : rows) {
        const fs::path stopped = folder / ("stopped-" + std::to_string(row.frame) + ".swf");
        ASSERT_TRUE(testing::StopAtFrame(whole, stopped, row.frame));
        movies.push_back({stopped, testing::StoppedOptions({{row.ink, 50}, {row.empty, 50}})});
    }

    test::TempFolder soundFolder;
    m.doc.m_strWorkFolder = soundFolder.Path().string();
    CMP3Sound tone((fs::path(GLIM_TEST_SOURCE_DIR) / "tests/data/sound/tone_128k.mp3").string());
    const std::optional<std::string> page = MakeSoundTestMovie(m.doc, tone);
    ASSERT_TRUE(page) << (m.host.Messages().empty() ? "" : m.host.Messages().front().text);
    platform::PageServer server;
    const std::optional<std::string> address = server.AddressOf(*page);
    ASSERT_TRUE(address);
    testing::PlayOptions sound;
    sound.probes = {{100, 50}};
    movies.push_back({*address, sound});

    const std::vector<testing::PlayResult> played = testing::PlaySwfs(movies);
    ASSERT_EQ(played.size(), std::size(rows) + 1);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.loaded) << r.runError;
        EXPECT_EQ(testing::ErrorsBesidesMissingResources(r), std::vector<std::string>{});
    }
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].frame);
        EXPECT_TRUE(played[i].Traced(testing::kStoppedTrace));
        EXPECT_TRUE(IsBlue(played[i].Pixel(rows[i].ink, 50)));
        EXPECT_FALSE(IsBlue(played[i].Pixel(rows[i].empty, 50)));
    }
    const testing::PlayResult& tune = played.back();
    EXPECT_EQ(tune.swfVersion, 5);
    EXPECT_EQ(tune.width, 200);
    EXPECT_EQ(tune.height, 100);
    testing::ExpectColour(tune, 100, 50, 255, 255, 255);
}

}  // namespace
}  // namespace glim
