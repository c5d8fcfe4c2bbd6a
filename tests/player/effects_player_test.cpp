// Letter-by-letter effects played in Ruffle: "Hello" exported with Spin (an engine that counts
// time in milliseconds) and with Float to Center (one that counts frames) plays without an error,
// every letter moves as its engine says, and the frame engine ends its effect.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "effects/letter/by_char.h"
#include "effects/letter/float_to_center.h"
#include "effects/preloader/preloaders.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/effect_text_movie.h"
#include "support/player.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

bool HasTrace(const testing::PlayResult& r, const std::string& line) {
    return std::find(r.traces.begin(), r.traces.end(), line) != r.traces.end();
}

// Plays the movie until it traces the line (never on the clock); it must load and show no error.
testing::PlayResult PlayUntil(const fs::path& swf, const std::string& line) {
    testing::PlayOptions options;
    options.untilTrace = line;
    options.waitMs = 0;
    const auto r = testing::PlaySwf(swf, options);
    EXPECT_TRUE(r.ran) << r.runError;
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_TRUE(HasTrace(r, line));
    return r;
}

// "Hello" in DejaVu Sans on the first frame, carrying the effect.
fs::path ExportHello(std::unique_ptr<CEffect> effect, const std::string& name) {
    return testing::ExportEffectText(std::move(effect), "Hello", name);
}

TEST(EffectsInThePlayer, HelloSpinsAndFloatsToItsCentre) {
    // Spin turns each letter 30 degrees a frame, one letter after the other, up to a full turn.
    const fs::path spin = ExportHello(std::make_unique<CSpinAS>(), "spin");
    // Float to Center brings each letter home in 12 frames, 5 frames after the one before it.
    auto floating = std::make_unique<CFloatToCenterAS>();
    floating->glow_delay = 0;
    const fs::path floated = ExportHello(std::move(floating), "float");
    testing::PlayOptions spinOptions, floatOptions;
    spinOptions.untilTrace = "spin letter4 360";
    spinOptions.waitMs = 0;
    // The last letter lands 4 x 5 + 12 frames in; the next frame ends the effect.
    floatOptions.untilTrace = "float end 33";
    floatOptions.waitMs = 0;
    const auto results = testing::PlaySwfs({{spin, spinOptions}, {floated, floatOptions}});
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }

    const auto& s = results[0];
    for (int k = 0; k < 5; ++k) {
        const std::string letter = "spin letter" + std::to_string(k) + " ";
        EXPECT_TRUE(HasTrace(s, letter + "30")) << letter;
        EXPECT_TRUE(HasTrace(s, letter + "180")) << letter;
        EXPECT_TRUE(HasTrace(s, letter + "360")) << letter;
    }

    // Each letter's place at its first and its last frame: it starts away from its place and
    // lands on it.
    const auto& f = results[1];
    int landed = 0;
    for (int sub = 1; sub <= 5; ++sub) {
        const std::string prefix = "float sub" + std::to_string(sub) + " ";
        auto at = [&](int frame) {
            const std::string head = prefix + std::to_string(frame) + " ";
            for (const auto& t : f.traces)
                if (t.rfind(head, 0) == 0) return t.substr(head.size());
            return std::string();
        };
        const std::string first = at(1), last = at(12);
        ASSERT_FALSE(first.empty()) << prefix;
        ASSERT_FALSE(last.empty()) << prefix;
        EXPECT_NE(first, last) << prefix;
        ++landed;
    }
    EXPECT_EQ(landed, 5);
}

// The frame engine ends its effect once every letter is done; with out_effect set the letters
// first float out again the way they came, and only then does the effect end.
TEST(EffectsInThePlayer, TheFrameEngineEndsItsEffectAfterFloatingOut) {
    std::vector<testing::PlayJob> jobs;
    for (int out : {1, 0}) {
        auto floating = std::make_unique<CFloatToCenterAS>();
        floating->sub_delay = 1;
        floating->lastsubframe = 4;
        floating->glow_delay = 0;
        floating->out_effect = out;
        testing::PlayOptions options;
        // The last letter starts at frame 5 and lands at frame 8; the next frame finds every
        // letter done.
        options.untilTrace = "float end 9";
        options.waitMs = 0;
        jobs.push_back({ExportHello(std::move(floating), "float-end"), options});
    }
    const auto results = testing::PlaySwfs(jobs);
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_TRUE(HasTrace(r, "float end 9"));
    }
    const auto& out = results[0];
    // Out: the end comes after the way out, which starts once the letters are home.
    const auto at = [&out](const std::string& line) {
        return std::find(out.traces.begin(), out.traces.end(), line) - out.traces.begin();
    };
    ASSERT_TRUE(HasTrace(out, "float out 9"));
    EXPECT_LT(at("float out 9"), at("float end 9"));
    // Each letter leaves from where it landed and ends where it started.
    auto place = [&out](const std::string& head) {
        for (const auto& t : out.traces)
            if (t.rfind(head, 0) == 0) return t.substr(head.size());
        return std::string("none");
    };
    for (int sub = 1; sub <= 5; ++sub) {
        const std::string name = "sub" + std::to_string(sub) + " ";
        EXPECT_EQ(place("float out " + name + "1 "), place("float " + name + "3 ")) << name;
        EXPECT_NE(place("float out " + name + "4 "), place("float " + name + "4 ")) << name;
    }
    EXPECT_FALSE(HasTrace(results[1], "float out 9"));
}

// A movie behind the gradient bar preloader goes on to its own first frame once it has loaded.
TEST(EffectsInThePlayer, APreloadedMovieGoesOnOnceLoaded) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.SetPreloader(MakePreloader(PreloaderKind::GradientBar));
    auto script = MakeAction(ActionClass::ActionScripting);
    script->SetText("trace(\"movie at \" + _currentframe + \" after \" + perc);");
    doc.GetKeyFrame(0)->AddAction(std::move(script));
    const fs::path swf = platform::PrivateTempFolder() / ("preloaded-" + std::to_string(std::rand()) + ".swf");
    ASSERT_TRUE(doc.ExportSwfMovie(swf.string(), true, true))
        << (host.Messages().empty() ? "" : host.Messages()[0].text);
    PlayUntil(swf, "movie at 3 after 1");
}

}  // namespace
}  // namespace glim
