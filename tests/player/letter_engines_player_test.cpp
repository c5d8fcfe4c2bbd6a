// The letter-by-letter engines played in Ruffle: "Hello World" exported with each effect at its
// defaults compiles, plays without an AVM1 error, and the engine's trace of one letter's state
// changes between two of its frames as the effect says. One browser, one movie per engine.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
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

// One engine: the effect's tag, the word its trace starts with, the letter clip followed, two of
// its steps and the value the trace gives at each ("" where any value other than the other one
// will do), the trace line it plays to, and whether it needs the renderer that blends and filters as Flash 8 does.
struct EngineRow {
    const char* tag;
    const char* word;
    const char* letter;
    const char* firstStep;
    const char* firstValue;
    const char* lastStep;
    const char* lastValue;
    const char* until;  // the trace line the movie plays to
    bool webgl = false;
};

const EngineRow kEngines[] = {
    // Drop In: the letter falls to its baseline from 200 pixels above it, in 20 frames.
    {"$dims$", "dropin", "letter9", "1", "-180", "20", "0", "dropin letter9 20 0"},
    // Zoom In: the letter shrinks from 3000 percent to its size, in 20 frames.
    {"$zims$", "zoomin", "letter9", "1", "", "20", "100", "zoomin letter9 20 100"},
    // Bounce: the letter falls from 200 pixels above and comes to rest on its baseline.
    {"$boms$", "bounce", "letter9", "1", "", "end", "0", "bounce letter9 end 0"},
    // Rainbow: the letter's colour moves on along the spectrum every frame.
    {"$rai$", "rainbow", "sub1", "1", "", "10", "", "rainbow frame 10"},
};

// "Hello World" in DejaVu Sans on the first frame, carrying the effect; it exports with no message.
fs::path ExportEngineMovie(std::unique_ptr<CEffect> effect, const std::string& name) {
    std::vector<std::string> messages;
    fs::path swf = testing::ExportEffectText(std::move(effect), "Hello World", name, &messages);
    EXPECT_TRUE(messages.empty()) << name << ": " << messages.front();
    return swf;
}

// The value the engine traced for the letter at the step; "" when it traced none.
std::string TracedValue(const testing::PlayResult& r, const EngineRow& row, const char* step) {
    const std::string head = std::string(row.word) + " " + row.letter + " " + step + " ";
    for (const std::string& t : r.traces)
        if (t.rfind(head, 0) == 0) return t.substr(head.size());
    return {};
}

TEST(LetterEnginesInThePlayer, EachEngineMovesItsLetters) {
    std::vector<testing::PlayJob> jobs;
    for (const EngineRow& row : kEngines) {
        std::string name = row.tag;
        std::erase(name, '$');
        testing::PlayJob job{ExportEngineMovie(MakeTableLetterEffect(row.tag), name), {}};
        job.options.waitMs = 0;
        job.options.untilTrace = row.until;
        if (row.webgl) job.options.renderer = "webgl";
        jobs.push_back(std::move(job));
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
    }
}

}  // namespace
}  // namespace glim
