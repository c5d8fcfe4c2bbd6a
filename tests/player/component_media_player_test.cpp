// The slide show and the media player of the components document in Ruffle: the placement's
// clip script hands its slides or play list to the library clip, which shows the pictures with
// their transitions and navigation, or plays the list with its skin's buttons. Each tells the
// movie's frame script through its hook (onSlideShown, onPlayStarted) when something has come.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/host/scripted_host.h"
#include "base/system/page_server.h"
#include "base/system/process.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "kinds/component/media_player.h"
#include "kinds/component/slide_show.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/flv_file.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

class ComponentMediaPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_doc.SetUpDocument();
        m_doc.m_Settings.m_bCompress = false;
    }

    // A frame script of the first key frame.
    void FrameScript(const std::string& text) {
        auto action = MakeAction(ActionClass::ActionScripting);
        action->SetText(text);
        m_doc.GetKeyFrame(0)->AddAction(std::move(action));
    }

    // The component bound to its library clip, placed 200 × 150 at (20, 20) of the stage.
    template <class T, class State>
    T* Place(const std::string& name) {
        auto c = std::make_unique<T>(name);
        T* raw = c.get();
        m_doc.GetMainMovie()->AddShapeParent(std::move(c));
        raw->SetConverted(m_doc, true);
        EXPECT_TRUE(raw->IsConverted());
        auto s = std::make_unique<State>(raw);
        const PointI o = m_doc.GetStageOffset();
        s->SetPosition({static_cast<float>(o.x + 20), static_cast<float>(o.y + 20)});
        s->SetWidth(200);
        s->SetHeight(150);
        std::unique_ptr<ShapeByFrame> state(std::move(s));
        EXPECT_TRUE(m_doc.GetKeyFrame(0)->AddShapeNoUndo(state, &m_doc));
        return raw;
    }

    fs::path Export(const std::string& name) {
        const fs::path path = platform::PrivateTempFolder() / (name + "-" + std::to_string(std::rand()) + ".swf");
        EXPECT_TRUE(m_doc.ExportSwfMovie(path.string(), true, true));
        return path;
    }

    // A 4 × 4 picture made by ImageMagick.
    std::string Picture(const std::string& name, const char* colour) {
        const fs::path path = platform::PrivateTempFolder() / name;
        std::string error;
        EXPECT_EQ(platform::RunProcess(
                      {"convert", "-size", "4x4", std::string("xc:") + colour, "PNG24:" + path.string()}, error),
                  0)
            << "ImageMagick (Debian package imagemagick) is needed: " << error;
        return path.string();
    }

    // A file beside the exported movie.
    static void Beside(const fs::path& swf, const fs::path& source, const std::string& name) {
        std::error_code ec;
        fs::copy_file(source, swf.parent_path() / name, fs::copy_options::overwrite_existing, ec);
        ASSERT_FALSE(ec) << ec.message();
    }

    platform::ScriptedHost m_host;
    platform::HostGuard m_guard{m_host};
    CFunDoc m_doc;
};

// A show of a red and a blue picture, 200 x 150 at (20, 20): the pictures fill the 200 x 131
// above the navigation bar, whose next button stands at (49, 160). Each slide comes in over a
// second; the first carries a green caption box without a transition.
TEST_F(ComponentMediaPlayer, TheSlideShowShowsItsPicturesAndAdvancesByItsButtonOrItsTime) {
    auto* show = Place<CShapeSlideShow, CSlideShowByFrame>("show");
    for (const char* colour : {"red", "blue"}) {
        auto slide = std::make_unique<CSlidePage>();
        slide->m_strImageFile = Picture(std::string("slide-") + colour + ".png", colour);
        slide->m_nTransitionDuration = 0;
        slide->m_nSlideDuration = 600;
        slide->m_nCropScale = 0;
        show->AddSlide(std::move(slide));
    }
    auto caption = std::make_unique<CTextOverlayItem>();
    caption->m_strText = "Hi";
    caption->m_clrFill = 0x00FF00;
    caption->m_clrBorder = 0x00FF00;
    show->GetSlide(0)->AddOverlay(std::move(caption));
    show->GetSlide(0)->m_nOverlayTransition = 0;
    FrameScript("show.onSlideShown = function(n) { trace(\"shown \" + n); };\r\ntrace(\"ready\");");
    const fs::path clicked = Export("slides");
    // The same show on its own: the first slide gives way after a second.
    show->GetSlide(0)->m_nSlideDuration = 1;
    const fs::path timed = Export("slides-timed");

    testing::PlayOptions first;
    first.untilTrace = "ready";
    first.probes = {{120, 120}, {150, 55}};
    testing::PlayOptions next = first;
    next.clicks = {{49, 160}};
    next.afterClickTrace = "shown 1";
    testing::PlayOptions byTime = first;
    byTime.untilTrace = "shown 1";
    const auto results = testing::PlaySwfs({{clicked, first}, {clicked, next}, {timed, byTime}});
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    testing::ExpectColour(results[0], 120, 120, 255, 0, 0);
    testing::ExpectColour(results[0], 150, 55, 0, 255, 0);
    testing::ExpectColour(results[1], 120, 120, 0, 0, 255);
    testing::ExpectColour(results[2], 120, 120, 0, 0, 255);
    EXPECT_FALSE(results[0].Traced("shown 1")) << "the first slide stays until asked";
}

// The program's transition examples movie: the first transition brings in the daytime picture
// with its caption box across the top and the show's navigation bar below.
TEST_F(ComponentMediaPlayer, TheTransitionExamplesMovieShowsItsFirstPictureCaptioned) {
    const fs::path swf = fs::path(GLIM_TEST_ENV_DATA_DIR) / "Bin/transition_explorer.swf";
    ASSERT_TRUE(fs::exists(swf)) << "the build writes " << swf;
    testing::PlayOptions options;
    options.waitMs = 2600;
    options.probes = {{400, 80}, {30, 25}};
    const auto r = testing::PlaySwf(swf, options);
    ASSERT_TRUE(r.ran) << r.runError;
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    // The sky under the caption, right of the sun.
    testing::ExpectColour(r, 400, 80, 113, 176, 250, 20);
    // Inside the caption box, which spans the top of the picture.
    testing::ExpectColour(r, 30, 25, 255, 255, 255);
}

TEST_F(ComponentMediaPlayer, TheMediaPlayerPlaysTheSoundOfItsPlayListFromItsPlayButton) {
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>("player");
    auto item = std::make_unique<CPlayerItem>();
    item->m_strLabel = "Tone";
    item->m_strFile = "tone.mp3";
    player->AddItem(std::move(item));
    player->m_bStartPaused = 1;
    FrameScript("player.onPlayStarted = function(n) { trace(\"playing \" + n); };\r\ntrace(\"ready\");");
    const fs::path swf = Export("player");
    // The play list names a file beside the movie.
    std::error_code ec;
    fs::copy_file(fs::path(GLIM_TEST_SOURCE_DIR) / "tests/data/sound/tone_128k.mp3", swf.parent_path() / "tone.mp3",
                  fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << ec.message();
    // The bar's 24 pixels end the player; its play button is the second, 18 pixels square.
    testing::PlayOptions options;
    options.untilTrace = "ready";
    options.clicks = {{55, 158}};
    options.afterClickTrace = "playing 0";
    const auto r = testing::PlaySwf(swf, options);
    ASSERT_TRUE(r.ran) << r.runError;
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_TRUE(r.Traced("playing 0"));
}

// A red slide with a green caption, then a blue one coming in by `code`; once the caption has
// come in, the movie asks for the next slide and holds the change at half its time. The show is
// 200 x 150 at (20, 20); its pictures, fitted, cover 55..186 x 20..151, the caption box
// 42..198 x 32..62.
struct SlideChangeCase {
    const char* code;
    int overlayTransition;  // 1 fade in/out, 2 slide in/out from the top
    int kind;               // 0 a cross fade, 1 vertical blinds, 2 a dissolve
    bool captionGone;       // slid away rather than half faded
};

TEST_F(ComponentMediaPlayer, ASlideChangePlaysItsPatternAndTakesTheCaptionsOutByTheirTransition) {
    const SlideChangeCase cases[] = {
        {"0x800", 1, 1, false},
        {"0x4013ff40", 1, 0, false},
        {"0x800", 2, 1, true},
        {"0x00000001", 1, 2, false},
    };
    auto* show = Place<CShapeSlideShow, CSlideShowByFrame>("show");
    for (const char* colour : {"red", "blue"}) {
        auto slide = std::make_unique<CSlidePage>();
        slide->m_strImageFile = Picture(std::string("change-") + colour + ".png", colour);
        slide->m_nSlideDuration = 600;
        slide->m_nCropScale = 0;
        show->AddSlide(std::move(slide));
    }
    auto caption = std::make_unique<CTextOverlayItem>();
    caption->m_clrFill = 0x00FF00;
    caption->m_clrBorder = 0x00FF00;
    show->GetSlide(0)->AddOverlay(std::move(caption));
    FrameScript(
        "onEnterFrame = function() {\r\n"
        "  if (show.getCurrentSlide() != 0 || show.vCaptionKind != undefined) return;\r\n"
        "  delete onEnterFrame;\r\n"
        "  show.next();\r\n"
        "  delete show.onEnterFrame;\r\n"
        "  show.vStep(0.5);\r\n"
        "  trace(\"half\");\r\n"
        "};");
    std::vector<testing::PlayJob> jobs;
    for (const SlideChangeCase& c : cases) {
        show->GetSlide(1)->m_strTransition = c.code;
        show->GetSlide(0)->m_nOverlayTransition = c.overlayTransition;
        testing::PlayOptions options;
        options.untilTrace = "half";
        options.probes = {{80, 100}, {105, 100}, {150, 55}};
        jobs.push_back({Export("change"), options});
    }
    const auto results = testing::PlaySwfs(jobs);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SlideChangeCase& c = cases[i];
        SCOPED_TRACE(std::string(c.code) + " captions " + std::to_string(c.overlayTransition));
        const auto& r = results[i];
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        const testing::PlayedPixel* left = r.Pixel(80, 100);
        const testing::PlayedPixel* right = r.Pixel(105, 100);
        const testing::PlayedPixel* box = r.Pixel(150, 55);
        ASSERT_TRUE(left && right && box);
        if (c.kind == 1) {
            // Each 50-pixel band is uncovered from its left edge: x 80 lies in its band's first
            // half, x 105 and x 150 in their bands' second halves.
            testing::ExpectColour(r, 80, 100, 0, 0, 255);
            testing::ExpectColour(r, 105, 100, 255, 0, 0);
        } else if (c.kind == 2) {
            // Points of one slide or the other, never a mix.
            for (const testing::PlayedPixel* p : {left, right}) {
                EXPECT_LT(p->g, 12);
                EXPECT_TRUE((p->r > 243 && p->b < 12) || (p->r < 12 && p->b > 243)) << p->r << "," << p->b;
            }
        } else {
            // Faded across: one mix of both everywhere.
            EXPECT_NEAR(left->r, right->r, 8);
            EXPECT_NEAR(left->b, right->b, 8);
            EXPECT_GT(left->r, 60);
            EXPECT_GT(left->b, 60);
        }
        if (c.captionGone) {
            testing::ExpectColour(r, 150, 55, 255, 0, 0);
        } else {
            // Half faded: neither the caption's green nor what lies under it.
            EXPECT_GT(box->g, 60);
            EXPECT_LT(box->g, 200);
        }
    }
}

// The player, paused as soon as its first entry has begun, keeps showing what it showed then.
constexpr const char* kPauseOnStart =
    "player.onPlayStarted = function(n) { player.pause(); trace(\"playing \" + n); };";

// A 32 x 32 blue video in the 200 x 126 display (20..220 x 20..146 on the stage), its bar below:
// the picture shows in the display and stays out of the bar.
TEST_F(ComponentMediaPlayer, TheMediaPlayerShowsAnFlvEntrysPictureInItsDisplay) {
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>("player");
    auto item = std::make_unique<CPlayerItem>();
    item->m_strLabel = "Walk";
    item->m_strFile = "walk.flv";
    player->AddItem(std::move(item));
    player->m_nScaleMode = 0;
    FrameScript(kPauseOnStart);
    const fs::path swf = Export("video");
    test::WriteScreenVideoFlv(swf.parent_path() / "walk.flv", 32, 40, 0, 0, 255);

    testing::PlayOptions options;
    options.untilTrace = "playing 0";
    options.probes = {{120, 83}, {120, 140}, {120, 150}};
    const auto r = testing::PlaySwf(swf, options);
    ASSERT_TRUE(r.ran) << r.runError;
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    testing::ExpectColour(r, 120, 83, 0, 0, 255);
    testing::ExpectColour(r, 120, 140, 0, 0, 255);
    const testing::PlayedPixel* bar = r.Pixel(120, 150);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->r < 30 && bar->g < 30 && bar->b > 220) << "the picture is cut at the display's foot";
}

// An MP3 entry with frequency data plays its sound and draws the ".fd" file's bars in the colour
// "Control 1": four bars 50 pixels wide, the first and third full, the others silent. A file
// that does not hold the form draws none.
TEST_F(ComponentMediaPlayer, TheMediaPlayerDrawsTheFrequencyDataOfItsSound) {
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>("player");
    auto item = std::make_unique<CPlayerItem>();
    item->m_strLabel = "Tone";
    item->m_strFile = "tone.mp3";
    item->m_bFrequencyData = 1;
    player->AddItem(std::move(item));
    player->m_clrControl1 = MakeRgb(255, 0, 0);
    FrameScript(kPauseOnStart);
    const fs::path good = Export("bands");
    player->GetItem(0)->m_strFile = "broken.mp3";
    const fs::path broken = Export("bands-broken");
    const fs::path mp3 = fs::path(GLIM_TEST_SOURCE_DIR) / "tests/data/sound/tone_128k.mp3";
    Beside(good, mp3, "tone.mp3");
    Beside(good, mp3, "broken.mp3");
    std::string levels;
    for (int i = 0; i < 100; ++i) levels += "f0f0";
    std::ofstream(good.parent_path() / "tone.fd") << "rate=10&bands=4&data=" << levels;
    // Three bars' levels for four bands.
    std::ofstream(good.parent_path() / "broken.fd") << "rate=10&bands=4&data=fff";

    testing::PlayOptions options;
    options.untilTrace = "playing 0";
    options.probes = {{45, 120}, {95, 120}, {145, 60}, {195, 120}};
    const auto results = testing::PlaySwfs({{good, options}, {broken, options}});
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    testing::ExpectColour(results[0], 45, 120, 255, 0, 0);
    testing::ExpectColour(results[0], 95, 120, 0xDF, 0xE7, 0xF1);
    testing::ExpectColour(results[0], 145, 60, 255, 0, 0);
    testing::ExpectColour(results[0], 195, 120, 0xDF, 0xE7, 0xF1);
    testing::ExpectColour(results[1], 45, 120, 0xDF, 0xE7, 0xF1);
}

// The Skins dialog's preview: the page of the selected player's test movie, served as the dialog's
// browser loads it, shows the player at (10, 10) with its display in its own colour.
TEST_F(ComponentMediaPlayer, TheMediaPlayerTestMovieShowsThePlayerInItsPage) {
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>("player");
    player->m_clrDisplay = MakeRgb(255, 0, 0);
    m_doc.GetKeyFrame(0)->FindShapeOfParent(player)->Select();
    test::TempFolder folder;
    m_doc.m_strWorkFolder = folder.Path().string();
    const std::optional<std::string> page = MakeMediaPlayerTestMovie(m_doc, kDefaultSkin, 0, 0);
    ASSERT_TRUE(page) << (m_host.Messages().empty() ? "" : m_host.Messages().front().text);
    platform::PageServer server;
    const std::optional<std::string> address = server.AddressOf(*page);
    ASSERT_TRUE(address);
    testing::PlayOptions options;
    // Inside the display, and the stage beside the player.
    options.probes = {{110, 70}, {400, 300}};
    const testing::PlayResult r = testing::PlaySwfs({{*address, options}}).front();
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded) << (r.errors.empty() ? "" : r.errors.front());
    EXPECT_EQ(testing::ErrorsBesidesMissingResources(r), std::vector<std::string>{});
    EXPECT_EQ(r.swfVersion, 8);
    EXPECT_EQ(r.height, 350);
    testing::ExpectColour(r, 110, 70, 255, 0, 0);
    testing::ExpectColour(r, 400, 300, 255, 255, 255);
}

}  // namespace
}  // namespace glim
