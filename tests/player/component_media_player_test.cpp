// The slide show and the media player in Ruffle. The library clips stand in for the components
// document's run-time clips with just what these tests watch, so that what is checked is the
// exported movie's side: the placement's clip script, the slides' pictures and the media named
// for scripts.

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

// The slide-show clip: shows the first slide's picture over the component's size and the next
// one on each mouse press.
constexpr const char* kSlideShowStandIn =
    "#initclip\r\n"
    "function SlideStandIn() {}\r\n"
    "SlideStandIn.prototype = new MovieClip();\r\n"
    "SlideStandIn.prototype.showSlide = function() {\r\n"
    "  var name = this.list[this.at][2];\r\n"
    "  var pic = this.createEmptyMovieClip(\"pic\", 1);\r\n"
    "  pic.attachBitmap(flash.display.BitmapData.loadBitmap(name), 1);\r\n"
    "  pic._width = this.width;\r\n"
    "  pic._height = this.height;\r\n"
    "  trace(\"showing \" + name);\r\n"
    "};\r\n"
    "SlideStandIn.prototype.setSlides = function(s) {\r\n"
    "  this.list = s;\r\n"
    "  this.at = 0;\r\n"
    "  this.showSlide();\r\n"
    "  this.onMouseDown = function() {\r\n"
    "    this.at = (this.at + 1) % this.list.length;\r\n"
    "    this.showSlide();\r\n"
    "  };\r\n"
    "};\r\n"
    "Object.registerClass(\"VQ8_SlideShow\", SlideStandIn);\r\n"
    "#endinitclip\r\n";

// The media-player clip: plays the first entry of its play list once a mouse press lets the page
// play sound, and tells when the sound's position has moved.
constexpr const char* kMediaPlayerStandIn =
    "#initclip\r\n"
    "function PlayerStandIn() {}\r\n"
    "PlayerStandIn.prototype = new MovieClip();\r\n"
    "PlayerStandIn.prototype.setPlaylist = function(items) {\r\n"
    "  this.items = items;\r\n"
    "  trace(\"list \" + items[0].value);\r\n"
    "  this.onMouseDown = function() {\r\n"
    "    var s = new Sound(this);\r\n"
    "    this.sound = s;\r\n"
    "    s.loadSound(this.items[0].value, true);\r\n"
    "    this.onEnterFrame = function() {\r\n"
    "      if (this.sound.position > 0) {\r\n"
    "        trace(\"playing\");\r\n"
    "        delete this.onEnterFrame;\r\n"
    "      }\r\n"
    "    };\r\n"
    "  };\r\n"
    "};\r\n"
    "PlayerStandIn.prototype.setVolume = function(v) {};\r\n"
    "PlayerStandIn.prototype.setRepeat = function(r) {};\r\n"
    "PlayerStandIn.prototype.setBufferTime = function(t) {};\r\n"
    "PlayerStandIn.prototype.setStillsDuration = function(t) {};\r\n"
    "Object.registerClass(\"VQ8_MediaPlayer\", PlayerStandIn);\r\n"
    "#endinitclip\r\n";

class ComponentMediaPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_doc.SetUpDocument();
        m_doc.m_Settings.m_bCompress = false;
    }

    // The library clip of the linkage name, its first frame running `script`, in place of the
    // components document's clip of that name.
    void AddLibraryClip(const char* linkage, const char* script) {
        for (int i = 0; i < m_doc.GetMovieClipCount(); ++i)
            if (CFunMovie* m = m_doc.GetMovieClip(i).Movie(); m && m->m_LinkageName == linkage)
                m->m_LinkageName.clear();
        auto movie = std::make_shared<CFunMovie>();
        movie->m_bMainMovie = 0;
        movie->m_bComponentMovie = 1;
        movie->m_LinkageName = linkage;
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        auto action = MakeAction(ActionClass::ActionScripting);
        action->SetText(script);
        kf->AddAction(std::move(action));
        movie->AddKeyFrame(std::move(kf));
        m_doc.AddMovieClip(movie, true);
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

TEST_F(ComponentMediaPlayer, TheSlideShowShowsItsFirstPictureAndAdvancesOnAClick) {
    AddLibraryClip(kSlideShowLinkage, kSlideShowStandIn);
    auto* show = Place<CShapeSlideShow, CSlideShowByFrame>("show");
    for (const char* colour : {"red", "blue"}) {
        auto slide = std::make_unique<CSlidePage>();
        slide->m_strImageFile = Picture(std::string("slide-") + colour + ".png", colour);
        show->AddSlide(std::move(slide));
    }
    const fs::path swf = Export("slides");
    testing::PlayOptions first;
    first.untilTrace = "showing VQ8_SLIDEIMAGE_0";
    first.probes = {{120, 95}};
    testing::PlayOptions clicked = first;
    clicked.clicks = {{120, 95}};
    clicked.afterClickTrace = "showing VQ8_SLIDEIMAGE_1";
    const auto results = testing::PlaySwfs({{swf, first}, {swf, clicked}});
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    testing::ExpectColour(results[0], 120, 95, 255, 0, 0);
    testing::ExpectColour(results[1], 120, 95, 0, 0, 255);
}

TEST_F(ComponentMediaPlayer, TheMediaPlayerPlaysTheSoundOfItsPlayList) {
    AddLibraryClip(kMediaPlayerLinkage, kMediaPlayerStandIn);
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>("player");
    auto item = std::make_unique<CPlayerItem>();
    item->m_strLabel = "Tone";
    item->m_strFile = "tone.mp3";
    player->AddItem(std::move(item));
    const fs::path swf = Export("player");
    // The play list names a file beside the movie.
    std::error_code ec;
    fs::copy_file(fs::path(GLIM_TEST_SOURCE_DIR) / "tests/data/sound/tone_128k.mp3", swf.parent_path() / "tone.mp3",
                  fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << ec.message();
    testing::PlayOptions options;
    options.untilTrace = "list tone.mp3";
    options.clicks = {{120, 95}};
    options.afterClickTrace = "playing";
    const auto r = testing::PlaySwf(swf, options);
    ASSERT_TRUE(r.ran) << r.runError;
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_NE(std::find(r.traces.begin(), r.traces.end(), "playing"), r.traces.end());
}

}  // namespace
}  // namespace glim
