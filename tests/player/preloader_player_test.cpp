// Preloaders played in Ruffle: the text message with its bar, and another document's movie, loop
// while the file is loading (the bar scaled by the share loaded) and then hand over to the movie,
// whose first frame no longer shows them. A local file is loaded at once, so the movies are given
// a download that counts calls instead: it reports half the file until a chosen call.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "effects/preloader/preloaders.h"
#include "export/swf/movie_queries.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"
#include "support/clip_shapes.h"
#include "support/player.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

constexpr int kBarWidth = 200, kBarHeight = 20;
constexpr ColorRef kBarRed = 0x0000FF;

std::unique_ptr<Action> PreloaderScript(const std::string& text) {
    auto a = MakeAction(ActionClass::ActionScripting);
    a->SetText(text);
    return a;
}

// Puts a DoAction in front of the file's first one: getBytesLoaded answers half the file (and
// traces "loading n" on its n-th call) until call `loadedAt`, and all of it from then on.
bool SlowDownload(const fs::path& swf, int loadedAt) {
    std::ifstream in(swf, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (bytes.size() < 9 || bytes[0] != 'F') return false;
    swf::ActionBuilder out(6);
    script::AsScriptCompiler unit(nullptr);
    const std::string text =
        "if (calls == undefined) calls = 0;\r\n"
        "getBytesLoaded = function() {\r\n"
        "  calls++;\r\n"
        "  trace(\"loading \" + calls);\r\n"
        "  return calls >= " +
        std::to_string(loadedAt) + " ? getBytesTotal() : getBytesTotal() / 2;\r\n};\r\n";
    if (!unit.Compile(text, out)) return false;
    std::vector<uint8_t> tag{0x3F, 0x03};  // DoAction, long form
    const uint32_t length = static_cast<uint32_t>(out.Bytes().size() + 1);
    for (int i = 0; i < 4; ++i) tag.push_back(static_cast<uint8_t>(length >> (8 * i)));
    tag.insert(tag.end(), out.Bytes().begin(), out.Bytes().end());
    tag.push_back(0);
    size_t pos = 8 + (5 + 4 * (bytes[8] >> 3) + 7) / 8 + 4;
    while (pos + 2 <= bytes.size()) {
        const int header = bytes[pos] | (bytes[pos + 1] << 8);
        size_t length = header & 0x3F, start = pos + 2;
        if (length == 0x3F) {
            length = bytes[pos + 2] | (bytes[pos + 3] << 8) | (bytes[pos + 4] << 16) |
                     (static_cast<size_t>(bytes[pos + 5]) << 24);
            start += 4;
        }
        if (header >> 6 == 12) break;
        if (header >> 6 == 0) return false;
        pos = start + length;
    }
    bytes.insert(bytes.begin() + static_cast<long>(pos), tag.begin(), tag.end());
    const uint32_t total = static_cast<uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<uint8_t>(total >> (8 * i));
    std::ofstream o(swf, std::ios::binary);
    o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(o);
}

struct PreloadedMovie {
    fs::path swf;
    int firstMovieFrame = 0;  // the file's frame (from 1) where the movie starts
    int barLeft = 0, barTop = 0;
};

// A movie of two key frames with a blue square at (20, 20), 40 pixels wide, whose first frame
// traces "movie at " and its frame; behind the preloader the last call makes.
PreloadedMovie ExportPreloaded(const std::string& name, std::unique_ptr<CPreloaderEffect> preloader,
                               const fs::path& folder, int loadedAt) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_strDocFolder = folder.string() + "/";
    doc.m_Settings.m_bCompress = false;
    const PointI o = doc.GetStageOffset();
    test::AddSquareTo(doc, *doc.GetMainMovie(), 0, static_cast<float>(o.x + 20), static_cast<float>(o.y + 20), 40,
                      MakeRgb(0, 0, 255));
    doc.AppendNewKeyFrame()->m_nTweens = 0;
    doc.GetKeyFrame(0)->AddAction(PreloaderScript("trace(\"movie at \" + _currentframe);"));
    PreloadedMovie out;
    const int centreX = static_cast<int>(doc.m_Settings.m_nMovieWidth / 2);
    const int centreY = static_cast<int>(doc.m_Settings.m_nMovieHeight / 2);
    out.barLeft = centreX + preloader->m_OffsetX - kBarWidth / 2;
    out.barTop = preloader->IsTextPreloader() ? centreY + preloader->m_OffsetY + preloader->m_FontSize + 5
                                              : centreY + preloader->m_OffsetY + 20;
    doc.SetPreloader(std::move(preloader));
    out.swf = folder / (name + ".swf");
    EXPECT_TRUE(doc.ExportSwfMovie(out.swf.string(), true, true))
        << (host.Messages().empty() ? "" : host.Messages()[0].text);
    EXPECT_TRUE(SlowDownload(out.swf, loadedAt));
    return out;
}

std::unique_ptr<CPreloaderEffect> WithBar(PreloaderKind kind) {
    auto p = MakePreloader(kind);
    p->m_HasProgressBar = 1;
    p->m_BarWidth = kBarWidth;
    p->m_BarHeight = kBarHeight;
    p->m_BarColor = static_cast<int>(kBarRed);
    p->m_OffsetY = 30;
    return p;
}

TEST(PreloadersInThePlayer, ThePreloaderShowsUntilLoadedThenTheMoviePlays) {
    const fs::path folder = platform::PrivateTempFolder() / ("preloaders-" + std::to_string(std::rand()));
    fs::create_directories(folder);
    // The movie-file preloader's document: a green square whose first frame traces "intro ".
    int introFrames = 0;
    {
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        CFunDoc intro;
        ASSERT_TRUE(intro.OnNewDocument());
        intro.SetUpDocument();
        const PointI o = intro.GetStageOffset();
        test::AddSquareTo(intro, *intro.GetMainMovie(), 0, static_cast<float>(o.x + 100), static_cast<float>(o.y + 20),
                          40, MakeRgb(0, 255, 0));
        intro.GetKeyFrame(0)->AddAction(PreloaderScript("trace(\"intro \" + _currentframe);"));
        ASSERT_TRUE(intro.OnSave((folder / "intro.fun").string()));
        introFrames = swf::GetExportFrameCount(*intro.GetMainMovie());
    }
    auto text = [] {
        auto p = WithBar(PreloaderKind::Text);
        p->m_Message = "Loading";
        p->m_FontSize = 14;
        return p;
    };
    auto movieFile = [] {
        auto p = WithBar(PreloaderKind::FunFile);
        p->m_FileName = "intro.fun";
        return p;
    };
    // Never loaded, loaded at the 4th call: for each kind.
    const PreloadedMovie textWaiting = ExportPreloaded("text-waiting", text(), folder, 1000000);
    const PreloadedMovie textLoaded = ExportPreloaded("text-loaded", text(), folder, 4);
    const PreloadedMovie movieWaiting = ExportPreloaded("movie-waiting", movieFile(), folder, 1000000);
    const PreloadedMovie movieLoaded = ExportPreloaded("movie-loaded", movieFile(), folder, 4);

    auto probes = [](const PreloadedMovie& m) {
        const int y = m.barTop + kBarHeight / 2;
        return std::vector<std::pair<int, int>>{
            {m.barLeft + kBarWidth / 4, y}, {m.barLeft + kBarWidth * 3 / 4, y}, {40, 40}, {120, 40}};
    };
    auto options = [&](const PreloadedMovie& m, const std::string& until) {
        testing::PlayOptions o;
        o.untilTrace = until;
        o.waitMs = 0;
        o.probes = probes(m);
        return o;
    };
    const auto results = testing::PlaySwfs({
        {textWaiting.swf, options(textWaiting, "loading 5")},
        {textLoaded.swf, options(textLoaded, "movie at 3")},
        {movieWaiting.swf, options(movieWaiting, "loading 5")},
        {movieLoaded.swf, options(movieLoaded, "movie at " + std::to_string(introFrames + 2))},
    });
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    auto barOf = [](const testing::PlayResult& r, const PreloadedMovie& m, bool shown) {
        const int y = m.barTop + kBarHeight / 2;
        // Half the file is there: the bar's left half is filled, its right half is not.
        if (shown) {
            testing::ExpectColour(r, m.barLeft + kBarWidth / 4, y, 255, 0, 0, 40);
            testing::ExpectColour(r, m.barLeft + kBarWidth * 3 / 4, y, 255, 255, 255, 40);
        } else {
            testing::ExpectColour(r, m.barLeft + kBarWidth / 4, y, 255, 255, 255, 40);
        }
    };
    // Waiting: the preloader loops (its script asks again and again) and shows the bar half full;
    // the movie's square is not there yet.
    for (const auto& [r, m] : {std::pair{&results[0], &textWaiting}, std::pair{&results[2], &movieWaiting}}) {
        EXPECT_FALSE(r->Traced("movie at 3"));
        barOf(*r, *m, true);
        testing::ExpectColour(*r, 40, 40, 255, 255, 255, 40);
    }
    // The movie-file preloader plays its own document meanwhile.
    EXPECT_TRUE(results[2].Traced("intro 1"));
    testing::ExpectColour(results[2], 120, 40, 0, 255, 0, 40);
    // Loaded: the movie plays in the file's frame after the preloader's, and shows its square
    // without the preloader's bar or shapes.
    for (const auto& [r, m] : {std::pair{&results[1], &textLoaded}, std::pair{&results[3], &movieLoaded}}) {
        EXPECT_TRUE(r->Traced("loading 4"));
        barOf(*r, *m, false);
        testing::ExpectColour(*r, 40, 40, 0, 0, 255, 40);
        testing::ExpectColour(*r, 120, 40, 255, 255, 255, 40);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace glim
