// Writing a large generated movie (1,000 frames of 100 shapes that change in
// every frame, as tweened shapes do) against the zlib compression of the same
// output alone: the writer should cost at most as much again as compressing.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"

namespace {

using namespace glim::swf;

constexpr int kFrames = 1000;
constexpr int kShapes = 100;

TwipsPoint P(int x, int y) { return TwipsPoint{Twips(x), Twips(y)}; }

// The movie as an export writes it: per frame, each shape defined anew and
// put in place of its previous character.
void WriteMovie(SwfWriter& w) {
    w.Open(8);
    w.WriteHeader(550, 400, Fixed8::FromWhole(16));
    w.WriteSetBackgroundColor(Rgba{255, 255, 255, 255});
    ShapeDefinition shape;
    shape.fills.push_back(FillStyle::Solid(Rgba{200, 40, 40, 255}));
    shape.lines.push_back(LineStyle{Twips(20), Rgba{0, 0, 0, 255}});
    for (int f = 0; f < kFrames; ++f) {
        for (int s = 0; s < kShapes; ++s) {
            int x = (s % 10) * 1000 + f * 3, y = (s / 10) * 800 + f * 2;
            shape.id = w.NextCharacterId();
            shape.bounds = Rect{Twips(x - 20), Twips(x + 620), Twips(y - 20), Twips(y + 620)};
            shape.records = {StyleChange{P(x, y), std::nullopt, 1u, 1u},
                             StraightEdge{P(x + 300 + f % 7, y)},
                             CurvedEdge{P(x + 600, y + 50), P(x + 600, y + 300)},
                             StraightEdge{P(x + 600, y + 600)},
                             StraightEdge{P(x, y + 600 - s % 5)},
                             StraightEdge{P(x, y)}};
            WriteDefineShape3(w, shape);
            if (f == 0)
                WritePlaceObject2Matrix(w, shape.id, static_cast<uint16_t>(s + 1), Matrix{}, 0);
            else
                WritePlaceObject2Character(w, shape.id, static_cast<uint16_t>(s + 1), 0);
        }
        w.WriteShowFrame();
        // The ids of a real export never wrap; this one reuses them to keep going.
        if (w.CharacterIdCounter() > 60000) w.SetCharacterIdCounter(0);
    }
    w.WriteEnd();
}

long PeakRssKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

void BM_ExportMovieCompressed(benchmark::State& state) {
    size_t size = 0, plain = 0;
    for (auto _ : state) {
        SwfWriter w;
        WriteMovie(w);
        plain = w.Position();
        auto bytes = w.FinishToBytes();
        size = bytes ? bytes->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["uncompressed_MB"] = static_cast<double>(plain) / 1e6;
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["peak_resident_MiB"] = static_cast<double>(PeakRssKb()) / 1024.0;
}

void BM_WriteMovieOnly(benchmark::State& state) {
    for (auto _ : state) {
        SwfWriter w;
        w.SetCompress(false);
        WriteMovie(w);
        auto bytes = w.FinishToBytes();
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_CompressOnly(benchmark::State& state) {
    SwfWriter w;
    w.SetCompress(false);
    WriteMovie(w);
    auto plain = w.FinishToBytes();
    for (auto _ : state) {
        std::string error;
        auto compressed = CompressSwf(*plain, error);
        benchmark::DoNotOptimize(compressed);
    }
    state.counters["uncompressed_MB"] = static_cast<double>(plain->size()) / 1e6;
}

BENCHMARK(BM_CompressOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteMovieOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportMovieCompressed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
