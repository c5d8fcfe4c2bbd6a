// Exporting a generated movie of 200 key frames of nine in-between frames each, 200 tweened shapes
// of 16 points, with all of its frames: a closing key frame ends the last tween, so the last key
// frame's in-between frames are written too (2,001 frames). The export without compression is
// measured against zlib level 9 compressing its output, each pair in the same iteration; the
// counter x_zlib9 gives the ratio (target: at most 0.5).

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "export/swf/movie_export.h"
#include "kinds/builtin.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"
#include "model/tween/frame_tweens.h"

#include "../support/bench_movie.h"
#include "export_timing.h"

namespace {

using namespace glim;
using namespace glim::swf;
using Clock = std::chrono::steady_clock;

constexpr bench::MovieSize kSize{200 + 1, 9, 200, 16};

struct GeneratedMovie {
    GeneratedMovie() {
        RegisterBuiltInKinds(doc.Kinds());
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        bench::FillMovie(movie, doc, kSize);
    }
    ~GeneratedMovie() { movie.DeleteContents(); }

    BasicMovieContext doc;
    CFunMovie movie;
};

long PeakRssKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

GeneratedMovie& Movie() {
    static GeneratedMovie m;
    return m;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The export without compression, and zlib level 9 on its output.
void BM_ExportUncompressed(benchmark::State& state) {
    GeneratedMovie& m = Movie();
    bench::ExportAgainstZlib(state, m.movie, m.doc.Kinds());
}

// The whole export as a user runs it: the movie written and compressed.
void BM_ExportMovie(benchmark::State& state) {
    GeneratedMovie& m = Movie();
    long before = PeakRssKb();
    size_t size = 0;
    for (auto _ : state) {
        SwfWriter w;
        MovieExportSettings settings;
        auto bytes = ExportMovieToBytes(w, m.movie, settings, m.doc.Kinds());
        size = bytes ? bytes->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["peak_rss_MB"] = static_cast<double>(PeakRssKb()) / 1024.0;
    state.counters["model_rss_MB"] = static_cast<double>(before) / 1024.0;
}

// zlib level 9 alone, on the uncompressed export.
void BM_CompressOnly(benchmark::State& state) {
    GeneratedMovie& m = Movie();
    SwfWriter w;
    MovieExportSettings settings;
    settings.compress = false;
    auto plain = ExportMovieToBytes(w, m.movie, settings, m.doc.Kinds());
    if (!plain) {
        state.SkipWithError("the export failed");
        return;
    }
    for (auto _ : state) {
        std::string error;
        auto compressed = CompressSwf(*plain, error);
        benchmark::DoNotOptimize(compressed);
    }
    state.counters["uncompressed_MB"] = static_cast<double>(plain->size()) / 1e6;
}

BENCHMARK(BM_ExportUncompressed)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();
BENCHMARK(BM_CompressOnly)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExportMovie)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

// "--profile <times>": the uncompressed export alone, repeated, for a profiler.
// "--write <file>": the compressed export written to a file, to compare two builds' output.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write") {
        SwfWriter w;
        return ExportMovieToFile(w, Movie().movie, MovieExportSettings{}, Movie().doc.Kinds(), argv[2]) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--profile") {
        GeneratedMovie& m = Movie();
        MovieExportSettings settings;
        settings.compress = false;
        const auto t0 = Clock::now();
        const int times = std::atoi(argv[2]);
        for (int i = 0; i < times; ++i) {
            SwfWriter w;
            if (!ExportMovieToBytes(w, m.movie, settings, m.doc.Kinds())) return 1;
        }
        std::printf("%.1f ms each\n", Seconds(t0) * 1e3 / times);
        return 0;
    }
    return glim::bench::RunBenchmarks(argc, argv);
}
