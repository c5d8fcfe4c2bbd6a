#pragma once
// The export of a movie without compression timed against zlib level 9 compressing its output,
// each pair in the same iteration: the counter x_zlib9 gives the ratio of their times. The
// settings are made afresh before each export (by `makeSettings`, when given), so that a maker
// can reset what an export leaves behind.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "export/swf/movie_export.h"

namespace glim::bench {

inline void ExportAgainstZlib(benchmark::State& state, CFunMovie& movie, const KindRegistry& kinds,
                              const std::function<swf::MovieExportSettings()>& makeSettings = {}) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); };
    double exportSeconds = 0, zlibSeconds = 0;
    size_t size = 0;
    for (auto _ : state) {
        swf::MovieExportSettings settings = makeSettings ? makeSettings() : swf::MovieExportSettings{};
        settings.compress = false;
        swf::SwfWriter w;
        auto t0 = Clock::now();
        auto bytes = swf::ExportMovieToBytes(w, movie, settings, kinds);
        const double e = seconds(t0);
        if (!bytes) {
            state.SkipWithError("the export failed");
            return;
        }
        state.SetIterationTime(e);
        exportSeconds += e;
        size = bytes->size();
        std::string error;
        t0 = Clock::now();
        auto compressed = swf::CompressSwf(*bytes, error);
        zlibSeconds += seconds(t0);
        benchmark::DoNotOptimize(compressed);
    }
    state.counters["uncompressed_MB"] = static_cast<double>(size) / 1e6;
    state.counters["x_zlib9"] = exportSeconds / zlibSeconds;
}

// The text movie's compressed export written to `path` (to compare two builds' output).
bool WriteTextMovie(const std::string& path);
// One uncompressed export of the text movie, its font defined afresh (for a profiler).
bool ExportTextMovieOnce();

}  // namespace glim::bench
