#pragma once
// The export of a movie without compression, written to a file as the user's command writes it,
// timed against zlib level 9 compressing its output, each pair in the same iteration: the counter
// x_zlib9 gives the ratio of their times. The
// settings are made afresh before each export (by `makeSettings`, when given), so that a maker
// can reset what an export leaves behind.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "export/swf/movie_export.h"

namespace glim::bench {

inline void ExportAgainstZlib(benchmark::State& state, CFunMovie& movie, const KindRegistry& kinds,
                              const std::function<swf::MovieExportSettings()>& makeSettings = {}) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); };
    const std::string path = (platform::PrivateTempFolder() / "export_bench.swf").string();
    double exportSeconds = 0, zlibSeconds = 0;
    size_t size = 0;
    for (auto _ : state) {
        swf::MovieExportSettings settings = makeSettings ? makeSettings() : swf::MovieExportSettings{};
        settings.compress = false;
        swf::SwfWriter w;
        auto t0 = Clock::now();
        const bool written = swf::ExportMovieToFile(w, movie, settings, kinds, path);
        const double e = seconds(t0);
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!written || bytes.empty()) {
            state.SkipWithError("the export failed");
            return;
        }
        state.SetIterationTime(e);
        exportSeconds += e;
        size = bytes.size();
        std::string error;
        t0 = Clock::now();
        auto compressed = swf::CompressSwf(bytes, error);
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
