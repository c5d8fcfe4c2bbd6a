// Generating a 3D text effect: a text of 20 letters, each a glyph of curved and straight
// edges, through 50 frames of an engine script, into DefineShape3 tags and the clip. The
// counter letter_frames_per_s is the drawn letters times the frames over the time (target: at
// least 20,000 on one core).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "effects/text3d/effect3d.h"
#include "effects/text3d/generator.h"
#include "formats/swf/swf_writer.h"

namespace {

using namespace glim;

constexpr int kLetters = 20;
constexpr int kFrames = 50;

// A rounded letter of 12 curved and 4 straight edges, with a hole, in glyph units.
Glyph3d RoundGlyph() {
    Glyph3d g;
    g.advance = 34;
    g.cx = 15;
    g.cy = -18;
    auto ring = [&g](float r, bool restart) {
        const int n = 12;
        for (int i = 0; i <= n; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / n, m = a - 3.14159265f / n;
            OutlineVertex v;
            v.x = 15 + r * std::cos(a);
            v.y = -18 + r * std::sin(a);
            v.curved = i > 0;
            v.cx = 15 + r * 1.04f * std::cos(m);
            v.cy = -18 + r * 1.04f * std::sin(m);
            v.restart = restart && i == 0;
            g.outline.push_back(v);
        }
    };
    ring(16, true);
    ring(7, true);
    return g;
}

void GenerateText3d(benchmark::State& state) {
    static const Glyph3d glyph = RoundGlyph();
    Shape3dSource text;
    text.kind = Shape3dSource::Kind::Text;
    text.text = std::string(kLetters, 'O');
    text.fontSize = 40;
    text.boxWidth = 600;
    text.boxHeight = 50;
    text.bounds = {50, 100, 650, 150};
    text.colour = 0x3366CC;
    text.glyph = [](char32_t) { return &glyph; };
    text.lineWidth = [](const std::string& line) { return 34.0f * 40 / 51 * static_cast<float>(line.size()); };

    auto effect = MakeTable3dEffect("$ts3d$");
    effect->SetNumberOfFrames(kFrames);
    std::string script;
    if (!ReadEngineScript(*effect, platform::ProgramDataFolder(), script, nullptr)) {
        state.SkipWithError("no engine script in the data folder");
        return;
    }
    for (auto _ : state) {
        swf::SwfWriter w;
        w.SetMessageSink([](const std::string&) {});
        w.Open(8);
        int counter = 1;
        if (!Generate3dFramesFromScript(*effect, w, text, script, counter, nullptr)) state.SkipWithError("failed");
        benchmark::DoNotOptimize(w.Buffer().size());
    }
    state.counters["letter_frames_per_s"] =
        benchmark::Counter(static_cast<double>(kLetters * kFrames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(GenerateText3d)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
