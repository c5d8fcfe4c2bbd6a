// The slide show and the media player of the components document in Ruffle: the placement's
// clip script hands its slides or play list to the library clip, which shows the pictures with
// their transitions and navigation, or plays the list with its skin's buttons. Each tells the
// movie's frame script through its hook (onSlideShown, onPlayStarted) when something has come.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "actions/action.h"
#include "base/host/scripted_host.h"
#include "base/system/process.h"
#include "document/fun_doc.h"
#include "kinds/component/media_player.h"
#include "kinds/component/slide_show.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/player.h"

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

}  // namespace
}  // namespace glim
