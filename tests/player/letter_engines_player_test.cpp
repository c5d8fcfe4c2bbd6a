// The letter-by-letter engines played in Ruffle: "Hello World" exported with each effect at its
// defaults compiles, plays without an AVM1 error, and the engine's trace of one letter's state
// changes between two of its frames as the effect says; an effect that ends says so, and one set
// to loop starts again. One browser, one movie per engine and run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "effects/letter/letter_table.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/effect_text_movie.h"
#include "support/player.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

// The lines the engines' drivers trace when the effect stops for good and when it starts again.
constexpr const char* kStopped = "effect stopped";
constexpr const char* kLooped = "effect looped";

// One engine: the effect's tag, the word its trace starts with, what the trace follows (a letter
// clip, or "frame" for the effect as a whole), two of its steps and the value the trace gives at
// each ("" where any value other than the other one will do), the trace line the movie plays to
// ("*" at its end: any line starting so; null: until the effect stops), whether the effect stops
// at its defaults, and whether it needs the renderer that blends and filters as Flash 8 does.
struct EngineRow {
    const char* tag;
    const char* word;
    const char* letter;
    const char* firstStep;
    const char* firstValue;
    const char* lastStep;
    const char* lastValue;
    const char* until;
    bool stops;
    bool webgl = false;
};

// Millisecond engines follow "letter9" (the "d"), frame engines "sub1" (the "H"). The effects that
// take their letters in random order follow whichever letter traces the step first ("") and play
// until the effect stops, when the first letters are long done.
const EngineRow kEngines[] = {
    // Bounce: the letter falls from 200 pixels above and comes to rest on its baseline.
    {"$boms$", "bounce", "letter9", "1", "", "end", "0", "bounce letter9 end 0", true},
    // Snake: the letter swings up and down 20 pixels, 30 degrees of the swing a frame, on and on.
    {"$snms$", "snake", "letter9", "1", "-10", "10", "17", "snake letter9 10 17", true},
    // Shake: the letter jolts aside and changes its size every frame.
    {"$shms$", "shake", "letter9", "1", "", "10", "", "shake letter9 10 *", true},
    // Decode: other letters stand in the letter's place until it shows itself.
    {"$dems$", "decode", "letter9", "1", "", "end", "9", "decode letter9 end 9", true},
    // Simple write on: the letter is hidden until its turn, then shows.
    {"$swms$", "writeon", "letter9", "0", "0", "1", "1", "writeon letter9 1 1", true},
    // Spiral in: the letter turns in from 360 degrees, in 20 frames.
    {"$sims$", "spiral", "letter9", "1", "", "20", "0", "spiral letter9 20 0", true},
    // Drop In: the letter falls to its baseline from 200 pixels above it, in 20 frames.
    {"$dims$", "dropin", "letter9", "1", "-180", "20", "0", "dropin letter9 20 0", true},
    // Jigsaw: the piece slides into its place from up to 200 pixels away.
    {"$jsms$", "jigsaw", "", "1", "", "20", "0", nullptr, true},
    // Jigsaw tumble: as jigsaw, turning on the way.
    {"$jtms$", "jigtumble", "", "1", "", "20", "0", nullptr, true},
    // Flow on stretched: the letter narrows from 3000 percent of its width.
    {"$w1ms$", "stretched", "letter9", "1", "", "20", "100", "stretched letter9 20 100", true},
    // Flow on straight: the letter comes 80 pixels from the left, in 12 frames.
    {"$w2ms$", "straight", "letter9", "1", "", "12", "0", "straight letter9 12 0", true},
    // Flow on curved: the letter comes along its arc.
    {"$w3ms$", "curved", "letter9", "1", "", "12", "0", "curved letter9 12 0", true},
    // Ripple: the letter's size swings down to its own.
    {"$rims$", "ripple", "letter9", "2", "17", "12", "100", "ripple letter9 12 100", true},
    // Falling leaves: the letter drifts down 80 pixels into its place, in 36 frames.
    {"$flms$", "leaves", "", "1", "", "36", "0", nullptr, true},
    // Zoom In: the letter shrinks from 3000 percent to its size, in 20 frames.
    {"$zims$", "zoomin", "letter9", "1", "", "20", "100", "zoomin letter9 20 100", true},
    // Tumble in: the letter turns end over end down to its size.
    {"$tims$", "tumble", "letter9", "1", "", "12", "100", "tumble letter9 12 100", true},
    // Zoom out: after a second the letter grows to 5000 percent and fades.
    {"$zoms$", "zoomout", "letter9", "1", "", "20", "5000", "zoomout letter9 20 5000", true},
    // Explode: after a second the letter flies off, growing to 5000 percent.
    {"$exms$", "explode", "letter9", "1", "", "12", "5000", "explode letter9 12 5000", true},

    // Twirl one by one: the letter turns into place.
    {"$tw1$", "twirl", "sub1", "1", "", "12", "0", nullptr, true},
    // From a distance: the letter comes from 800 percent down to its size.
    {"$fdi$", "distance", "sub1", "1", "", "12", "100", nullptr, true},
    // Cartwheel: the letter rolls 300 pixels into its place.
    {"$cwh$", "cartwheel", "sub1", "1", "", "12", "0", nullptr, true},
    // Opposing motion: the letter slides in from the left, then out again.
    {"$opm$", "opposing", "sub1", "1", "", "12", "0", nullptr, true},
    // Fall forward: the letter tips up to its full height.
    {"$faf$", "fallforward", "sub1", "1", "", "12", "100", nullptr, true},
    // Blinds: the slats open from shut to wide open.
    {"$bli$", "blinds", "sub1", "1", "", "12", "100", nullptr, true},
    // Punch wave: the letter swells and comes back to its size.
    {"$pwa$", "punch", "sub1", "1", "", "12", "100", nullptr, true},
    // Starburst: the star behind the letter bursts open.
    {"$sta$", "starburst", "sub1", "1", "", "12", "150", nullptr, true},
    // Vanish: the letter thins away to nothing.
    {"$van$", "vanish", "sub1", "1", "", "12", "0", nullptr, true},
    // Twirl 2 one by one: the letter turns over from -400 percent to its width.
    {"$wo4$", "twirl2", "sub1", "1", "", "6", "100", nullptr, true},
    // Random: the letter gathers into its place from where it was scattered.
    {"$ran$", "random", "sub1", "1", "", "12", "0", nullptr, true},
    // Rainbow: the letter's colour moves on along the spectrum every frame.
    {"$rai$", "rainbow", "sub1", "1", "", "10", "", "rainbow frame 10", false},
    // Matrix: the rain falls and lights the letters.
    {"$mat$", "matrix", "frame", "1", "", "10", "", nullptr, true},
    // Sweeping highlight: the bar of light moves across the text.
    {"$hil$", "highlight", "frame", "1", "", "10", "", nullptr, true},
    // Elastic: the letter springs back to its height.
    {"$ela$", "elastic", "sub1", "1", "", "12", "100", nullptr, true},
    // Ticker tape: the text runs through its box.
    {"$tic$", "ticker", "frame", "1", "", "10", "", nullptr, true},
    // Light projection: the letter lands at its size from twice it.
    {"$lig$", "light", "sub1", "1", "", "4", "100", nullptr, true},
    // Write on with bar: the bar moves across the text.
    {"$baw$", "barwrite", "frame", "1", "", "10", "", nullptr, true},
    // Ripples: the ring spreads to three times its size.
    {"$rip$", "ripples", "sub1", "1", "", "20", "300", nullptr, true},
    // Slide in: the letter slides 300 pixels into its place.
    {"$sli$", "slidein", "sub1", "1", "", "12", "0", nullptr, true},
    // Flames: the fire blazes up and dies down.
    {"$fla$", "flames", "sub1", "1", "", "20", "0", nullptr, true},
    // Reveal one by one: the window slides over the letter.
    {"$rev$", "reveal", "sub1", "1", "", "12", "0", nullptr, true},
    // Merging parts: the two halves meet.
    {"$mer$", "merging", "sub1", "1", "", "12", "0", nullptr, true},
    // Moving mask: the window comes over the letter.
    {"$mov$", "movingmask", "sub1", "1", "", "12", "0", nullptr, true},
    // Block mask: the blocks open.
    {"$blo$", "block", "frame", "1", "", "20", "", nullptr, true},
    // Growing mask: the mask grows to cover the text in 20 frames.
    {"$grm$", "growing", "frame", "1", "5", "20", "100", nullptr, true},
    // Blur: the copies close in on the letter.
    {"$blu$", "blur", "sub1", "1", "", "12", "0", nullptr, true},
    // Moving bars: the bars slide together, 30 frames.
    {"$mvb$", "movingbars", "sub1", "1", "", "30", "0", nullptr, true},
    // Bar slide in: the letter slides 100 pixels along its bar, 24 frames.
    {"$bsl$", "barslide", "sub1", "1", "", "24", "0", nullptr, true},
    // Rising water: the water rises in the letter.
    {"$riw$", "water", "sub1", "1", "", "10", "", nullptr, true},
    // Alpha letters: the letter climbs a level every four frames.
    {"$all$", "alphaletters", "sub1", "1", "0", "8", "2", nullptr, true},
    // Clockwise sweep: the hand turns a full circle in 30 frames.
    {"$clo$", "clockwise", "frame", "1", "12", "30", "360", nullptr, true},
    // Displacement: the displacement dies away in 30 frames.
    {"$dis$", "displace", "sub1", "1", "", "30", "0", nullptr, true, true},
    // Line dissolve: the lines fill the letter in 30 frames.
    {"$ldi$", "dissolve", "sub1", "1", "", "30", "100", nullptr, true, true},
    // Alpha bars: the bars glide to and fro, on and on.
    {"$alb$", "alphabars", "frame", "1", "", "10", "", "alphabars frame 10 *", false},
    // Motion path: the letter comes home along its path, in 20 frames.
    {"$mot$", "motion", "sub1", "1", "", "20", "0", nullptr, true},
    // Multi-fade: the line fades in over 8 frames and holds.
    {"$mfa$", "multifade", "sub1", "4", "50", "20", "100", nullptr, true},
    // Multi-wipe: the bar writes the line on, and it holds.
    {"$mwi$", "multiwipe", "sub1", "1", "", "25", "100", nullptr, true},
    // Sweeping arc: the letter swings home along its arc.
    {"$swa$", "arc", "sub1", "1", "", "12", "0", nullptr, true},
    // Cursor write on: the letters are typed on, and the cursor stays blinking.
    {"$cwo$", "cursor", "frame", "1", "1", "60", "", "cursor frame 60 *", false},
    // Blur and fade: the letter smears out to twice its width.
    {"$blf$", "blurfade", "sub1", "1", "", "12", "200", nullptr, true},
    // Blur 2: the copies close in on the letter.
    {"$bl2$", "blur2", "sub1", "1", "", "12", "0", nullptr, true},
    // Explosion: the pieces fly 70 pixels apart.
    {"$exl$", "explosion", "sub1", "1", "", "24", "70", nullptr, true},
    // Cross: the two stretched copies shrink into the letter.
    {"$cro$", "cross", "sub1", "1", "", "24", "100", nullptr, true},
    // Mouse trail: the trail swings round the pointer.
    {"$mtr$", "mousetrail", "sub1", "2", "", "10", "", "mousetrail sub1 10 *", false},
    // Mouse sensitivity: the letter eases to the size the pointer's distance asks.
    {"$mse$", "mousesense", "sub1", "1", "", "10", "", "mousesense sub1 10 *", false},
    // Frame: the frame's gradient turns 5 degrees a frame from 180.
    {"$fra$", "frame", "frame", "1", "185", "10", "230", "frame frame 10 230", false},
    // Sparkles: a star lights every frame and lives four frames.
    {"$spa$", "sparkles", "frame", "1", "1", "10", "4", "sparkles frame 10 4", false},
    // Scratchy video: the letters' strength flickers.
    {"$fli$", "flicker", "frame", "2", "", "10", "", "flicker frame 10 *", false},
    // Shapes: the shapes gather on the letter by the middle of its 30 frames.
    {"$shs$", "shapes", "sub1", "1", "7", "30", "100", nullptr, true, true},
    // Particles: the text gives off sparks.
    {"$par$", "particles", "frame", "1", "", "20", "", "particles frame 20 *", false},
};

bool IsFrameEngine(const char* tag) { return FindLetterEffectDesc(tag)->padding; }

// "Hello World" in DejaVu Sans on the first frame, carrying the effect, at 60 frames a second; it
// exports with no message.
fs::path ExportEngineMovie(std::unique_ptr<CEffect> effect, const std::string& name) {
    std::vector<std::string> messages;
    fs::path swf = testing::ExportEffectText(std::move(effect), "Hello World", name, &messages, 60);
    EXPECT_TRUE(messages.empty()) << name << ": " << messages.front();
    return swf;
}

// The value the engine traced for the row's letter (any letter for "") at the step; "" when it
// traced none.
std::string TracedValue(const testing::PlayResult& r, const EngineRow& row, const char* step) {
    const std::string word = std::string(row.word) + " ";
    for (const std::string& t : r.traces) {
        if (t.rfind(word, 0) != 0) continue;
        const std::size_t name = word.size(), gap = t.find(' ', name);
        if (gap == std::string::npos || (*row.letter && t.compare(name, gap - name, row.letter) != 0)) continue;
        const std::string tail = std::string(step) + " ";
        if (t.compare(gap + 1, tail.size(), tail) == 0) return t.substr(gap + 1 + tail.size());
    }
    return {};
}

bool TracedStart(const testing::PlayResult& r, const std::string& head) {
    return std::any_of(r.traces.begin(), r.traces.end(), [&](const std::string& t) { return t.rfind(head, 0) == 0; });
}

testing::PlayJob EngineJob(std::unique_ptr<CTableLetterEffect> effect, const std::string& name, const char* until,
                           bool webgl) {
    testing::PlayJob job{ExportEngineMovie(std::move(effect), name), {}};
    job.options.waitMs = 0;
    job.options.untilTrace = until;
    if (webgl) job.options.renderer = "webgl";
    return job;
}

TEST(LetterEnginesInThePlayer, EachEngineMovesItsLetters) {
    std::vector<testing::PlayJob> jobs;
    for (const EngineRow& row : kEngines) {
        std::string name = row.tag;
        std::erase(name, '$');
        jobs.push_back(EngineJob(MakeTableLetterEffect(row.tag), name, row.until ? row.until : kStopped, row.webgl));
    }
    const auto results = testing::PlaySwfs(jobs);
    ASSERT_EQ(results.size(), std::size(kEngines));
    for (std::size_t i = 0; i < results.size(); ++i) {
        const EngineRow& row = kEngines[i];
        const auto& r = results[i];
        SCOPED_TRACE(row.tag);
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        if (row.webgl) {
            EXPECT_EQ(r.renderer, "webgl");
        }
        const std::string first = TracedValue(r, row, row.firstStep), last = TracedValue(r, row, row.lastStep);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(last.empty());
        if (*row.firstValue) {
            EXPECT_EQ(first, row.firstValue);
        }
        if (*row.lastValue) {
            EXPECT_EQ(last, row.lastValue);
        }
        EXPECT_NE(first, last);
        // An effect that does not loop stops once; a frame engine says first that its letters are done.
        EXPECT_EQ(r.Traced(kStopped), row.stops);
        EXPECT_FALSE(r.Traced(kLooped));
        if (row.stops && IsFrameEngine(row.tag)) {
            EXPECT_TRUE(TracedStart(r, std::string(row.word) + " end ")) << "no end_effect";
        }
    }
}

// Every engine whose effect has a loop value starts again when it is set to loop at once.
TEST(LetterEnginesInThePlayer, LoopingEnginesStartAgain) {
    std::vector<testing::PlayJob> jobs;
    std::vector<const char*> tags;
    for (const EngineRow& row : kEngines) {
        auto effect = MakeTableLetterEffect(row.tag);
        const bool loops = IsFrameEngine(row.tag) ? effect->Set("loop_delay", 0)
                                                  : effect->Set("loop", 1) && effect->Set("loopDelay", 0);
        if (!loops) continue;
        std::string name = std::string(row.tag) + "loop";
        std::erase(name, '$');
        jobs.push_back(EngineJob(std::move(effect), name, kLooped, row.webgl));
        tags.push_back(row.tag);
    }
    ASSERT_GT(jobs.size(), 40u);
    const auto results = testing::PlaySwfs(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(tags[i]);
        const auto& r = results[i];
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_TRUE(r.Traced(kLooped));
        EXPECT_FALSE(r.Traced(kStopped));
    }
}

// A tab in the text makes no letter but counts in the engine's numChar: the frame scripts still
// take every letter in turn, waiting for each when told to, stop once when they do not loop and
// start again when they do.
TEST(LetterEnginesInThePlayer, ATabInTheTextLeavesTheEnginesTheirLetters) {
    struct Row {
        const char* tag;
        const char* name;
        std::vector<std::pair<const char*, int>> values;
        const char* until;
        const char* lastStep;  // the trace every letter gives when it is done: "<word> letterK <step> "
    };
    const Row rows[] = {
        {"$w1ms$", "tab-stretched-wait", {{"waitCharEnd", 1}, {"delay", 10}}, kStopped, "stretched letter%d 20 "},
        {"$swms$", "tab-writeon-loop", {{"loop", 1}, {"loopDelay", 0}, {"delay", 10}}, kLooped, "writeon letter%d 1 "},
    };
    std::vector<testing::PlayJob> jobs;
    for (const Row& row : rows) {
        auto effect = MakeTableLetterEffect(row.tag);
        for (const auto& [name, value] : row.values) EXPECT_TRUE(effect->Set(name, value)) << name;
        std::vector<std::string> messages;
        testing::PlayJob job{testing::ExportEffectText(std::move(effect), "Hel\tlo", row.name, &messages, 60), {}};
        EXPECT_TRUE(messages.empty()) << row.name << ": " << messages.front();
        job.options.waitMs = 0;
        job.options.untilTrace = row.until;
        jobs.push_back(job);
    }
    const auto results = testing::PlaySwfs(jobs);
    ASSERT_EQ(results.size(), std::size(rows));
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const auto& r = results[i];
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_TRUE(r.Traced(rows[i].until));
        // The five letters of "Hel<tab>lo", each done.
        for (int k = 0; k < 5; ++k) {
            const std::string pattern = rows[i].lastStep;
            const std::size_t at = pattern.find("%d");
            const std::string head = pattern.substr(0, at) + std::to_string(k) + pattern.substr(at + 2);
            EXPECT_TRUE(TracedStart(r, head)) << head;
        }
    }
}

// Particles names a clip of the components document: the export brings the clip along and the
// engine's particles are copies of it; without a name they are its own sparks.
TEST(LetterEnginesInThePlayer, ParticlesAreCopiesOfTheNamedLibraryClip) {
    auto named = MakeTableLetterEffect("$par$");
    ASSERT_TRUE(named->SetText("link_name", "VQ8_Button"));
    const auto results =
        testing::PlaySwfs({EngineJob(std::move(named), "particles-named", "particles clip *", false),
                           EngineJob(MakeTableLetterEffect("$par$"), "particles-spark", "particles clip *", false)});
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    EXPECT_TRUE(results[0].Traced("particles clip VQ8_Button"));
    EXPECT_TRUE(results[1].Traced("particles clip spark"));
}

// The Motion Script dialog's preview movie: the chosen effect on the selected text, which stands
// in the stage's middle. The engine runs there as in the exported movie, and the letters show.
TEST(LetterEnginesInThePlayer, ThePreviewMoviePlaysTheEngineAndShowsTheLetters) {
    struct {
        const char* tag;
        const char* until;
    } rows[] = {{"$boms$", "bounce letter9 end 0"}, {"$cwo$", "cursor frame 30 *"}};
    std::vector<testing::PlayJob> jobs;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        CFunDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        doc.m_Settings.m_nFrameRate = 60;
        const fs::path work = platform::PrivateTempFolder() / ("preview-" + std::to_string(std::rand()));
        fs::create_directories(work);
        doc.m_strWorkFolder = work.string();
        testing::AddEffectText(doc, nullptr, "Hello World", {100, 100});
        doc.GetKeyFrame(0)->GetShape(0)->Select();
        const std::unique_ptr<CTableLetterEffect> effect = MakeTableLetterEffect(row.tag);
        const std::optional<std::string> page = MakeMotionScriptTestMovie(doc, effect.get(), 0, 0);
        ASSERT_TRUE(page) << (host.Messages().empty() ? "" : host.Messages()[0].text);
        testing::PlayJob job{work / "~player.swf", {}};
        job.options.waitMs = 0;
        job.options.untilTrace = row.until;
        for (int y = 100; y < 200; y += 4)
            for (int x = 150; x < 400; x += 4) job.options.probes.emplace_back(x, y);
        jobs.push_back(job);
    }
    const auto results = testing::PlaySwfs(jobs);
    ASSERT_EQ(results.size(), std::size(rows));
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(rows[i].tag);
        const auto& r = results[i];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_TRUE(r.Traced(rows[i].until) || !r.traces.empty()) << "the engine ran";
        // The blue text shows somewhere about the stage's middle.
        EXPECT_TRUE(std::any_of(r.pixels.begin(), r.pixels.end(),
                                [](const testing::PlayedPixel& p) { return p.b > 150 && p.r < 100 && p.g < 100; }))
            << r.traces.size() << " traces, last: " << (r.traces.empty() ? "" : r.traces.back());
    }
}

}  // namespace
}  // namespace glim
