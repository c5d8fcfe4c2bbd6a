// Exporting a generated movie of 200 key frames of nine in-between frames each, 200 tweened shapes
// of 16 points, with all of its frames: a closing key frame ends the last tween, so the last key
// frame's in-between frames are written too (2,001 frames). The export without compression is
// measured against zlib level 9 compressing its output, each pair in the same iteration; the
// counter x_zlib9 gives the ratio, the export's file written to the disk and flushed as the user
// waits for it (target: at most 0.5; see export_timing.h). The same movie with media adds 40 event
// sounds (one-second WAV files, ADPCM-coded) started from its key frames and 20 pictures of 256 x
// 256 pixels (half of them with alpha), four of them filling shapes, all defined before the first
// frame.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "base/settings/program_settings.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/tween/frame_tweens.h"
#include "render/text/installed_fonts.h"

#include "../support/bench_clock.h"
#include "../support/bench_flush.h"
#include "../support/bench_load.h"
#include "../support/bench_movie.h"
#include "../support/bench_spread.h"
#include "export_timing.h"

namespace {

using namespace glim;
using namespace glim::swf;
using Clock = std::chrono::steady_clock;

constexpr bench::MovieSize kSize{200 + 1, 9, 200, 16};

struct GeneratedMovie {
    GeneratedMovie() { bench::FillMovie(movie, doc, kSize); }

    bench::Document doc;
    CFunMovie& movie = doc.MainMovie();
};

// A picture in memory with the queries the media kinds' bitmaps answer.
class BenchPicture : public CShapeBitmap {
public:
    BenchPicture(int index, bool withAlpha) : CShapeBitmap("picture" + std::to_string(index) + ".png") {
        m_nWidth = m_nHeight = 256;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                pixels.push_back(static_cast<uint32_t>((x * 3 + index) << 16 | (y * 5) << 8 | ((x ^ y) & 0xFF)) &
                                 0xFFFFFF);
                if (withAlpha) alpha.push_back(static_cast<uint8_t>(x));
            }
    }
    bool IsLoaded() const override { return true; }
    bool HasAlphaPlane() const override { return !alpha.empty(); }
    const std::uint32_t* GetPixels() const override { return pixels.data(); }
    const std::uint8_t* GetAlphaPlane() const override { return alpha.empty() ? nullptr : alpha.data(); }

    std::vector<uint32_t> pixels;
    std::vector<uint8_t> alpha;
};

// A one-second 22,050 Hz mono WAV file of a rising tone.
std::string WriteWav(int index) {
    const auto path = std::filesystem::temp_directory_path() / ("glim_bench_sound" + std::to_string(index) + ".wav");
    std::string b = "RIFF";
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    const uint32_t frames = 22050;
    put(36 + frames * 2, 4);
    b += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    b += "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint32_t>(static_cast<int16_t>(8000 * std::sin(i * (0.05 + index * 0.002)))), 2);
    std::ofstream(path, std::ios::binary) << b;
    return path.string();
}

struct GeneratedMediaMovie : GeneratedMovie {
    GeneratedMediaMovie() {
        for (int i = 0; i < 20; ++i) {
            movie.AddShapeBitmap(std::make_unique<BenchPicture>(i, i % 2 == 1));
            // A bitmap-filled shape is defined anew in every frame: a few keep the ids in range.
            if (i % 5 == 0)
                movie.m_ShapeParents[static_cast<size_t>(i * 10)]->SetShapeBitmap(movie.m_ShapeBitmaps.back().get());
        }
        for (int i = 0; i < 40; ++i) {
            movie.AddSound(std::make_unique<CSwfSound>(WriteWav(i)));
            movie.m_KeyFrames[static_cast<size_t>(i * 5)]->AddSound(movie.m_Sounds.back().get());
        }
    }
};

// Media ids are the export's: each export starts without them.
void ClearMediaIds(CFunMovie& movie) {
    for (auto& s : movie.m_Sounds) s->m_nCharacterId = -1;
    for (auto& b : movie.m_ShapeBitmaps) b->m_nCharacterId = -1;
}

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
    bench::ExportAgainstZlib(state, m.doc);
}

GeneratedMediaMovie& MediaMovie() {
    static GeneratedMediaMovie m;
    return m;
}

// The movie with sounds and bitmaps, the same way.
void BM_ExportMediaUncompressed(benchmark::State& state) {
    GeneratedMediaMovie& m = MediaMovie();
    bench::ExportAgainstZlib(state, m.doc, [&] { ClearMediaIds(m.movie); });
}

// The user's compressed export against the export library's, for the movie and the movie with
// media.
void BM_EditorPathShapes(benchmark::State& state) { bench::EditorAgainstFormatLayer(state, Movie().doc); }

void BM_EditorPathMedia(benchmark::State& state) {
    GeneratedMediaMovie& m = MediaMovie();
    bench::EditorAgainstFormatLayer(state, m.doc, [&] { ClearMediaIds(m.movie); });
}

// The whole export as a user runs it: the movie compressed and written to a file.
void BM_ExportMovie(benchmark::State& state) {
    GeneratedMovie& m = Movie();
    long before = PeakRssKb();
    const auto path = platform::PrivateTempFolder() / "export_bench.swf";
    m.doc.m_Settings.m_bCompress = true;
    for (auto _ : state) {
        if (!m.doc.Export(path.string())) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    state.counters["peak_resident_MiB"] = static_cast<double>(PeakRssKb()) / 1024.0;
    state.counters["model_resident_MiB"] = static_cast<double>(before) / 1024.0;
}

// zlib level 9 alone, on the uncompressed export.
void BM_CompressOnly(benchmark::State& state) {
    GeneratedMovie& m = Movie();
    m.doc.m_Settings.m_bCompress = false;
    auto plain = m.doc.ExportedBytes();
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

// ---- the first export after an open, in a fresh process --------------------------------------

// The movie saved as a document on the disk (once per process): 0 the shapes movie, 1 the text
// movie.
const std::string& SavedDocument(int which) {
    static std::string paths[2];
    std::string& path = paths[which];
    if (path.empty()) {
        const std::string name = which == 0 ? "first_export_shapes.fun" : "first_export_text.fun";
        const std::string file = (platform::PrivateTempFolder() / name).string();
        if (!(which == 0 ? Movie().doc.Save(file) : bench::SaveTextMovie(file))) std::abort();
        path = file;
    }
    return path;
}

// "--export-once <document> <movie>": the program's start (the font query its start makes and the
// media-player skins it reads), the document opened from the disk and exported once without
// compression to the file, written as the program writes it (flushed and renamed). Printed: the
// export's wall and processor time, the flushes' wall time within it, and its page faults.
int ExportOnceInThisProcess(const char* document, const char* movie) {
    benchmark::DoNotOptimize(InstalledFaceFor(app::SettingsEnvironment().messageFontName));
    bench::Document doc(bench::Document::Start::FirstOpen);
    doc.LoadMediaPlayerSkins(nullptr);
    if (!doc.Open(document)) return 1;
    doc.m_Settings.m_bCompress = false;
    const double flushed = bench::FlushSeconds();
    const long faults = bench::ThreadMinorFaults();
    const double c0 = bench::ThreadSeconds();
    const auto t0 = Clock::now();
    if (!doc.Export(movie)) return 1;
    const double seconds = Seconds(t0), cpu = bench::ThreadSeconds() - c0;
    std::printf("%.9f %.9f %.9f %ld\n", seconds, cpu, bench::FlushSeconds() - flushed,
                bench::ThreadMinorFaults() - faults);
    return 0;
}

// "--zlib9-once <movie>": zlib level 9 on the movie's bytes, once in this process (its first run,
// as the export's is). Printed: its wall and processor time.
int Zlib9OnceInThisProcess(const char* movie) {
    std::ifstream in(movie, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) return 1;
    std::string error;
    const double c0 = bench::ThreadSeconds();
    const auto t0 = Clock::now();
    const auto compressed = CompressSwf(bytes, error);
    const double seconds = Seconds(t0), cpu = bench::ThreadSeconds() - c0;
    if (!compressed) return 1;
    std::printf("%.9f %.9f\n", seconds, cpu);
    return 0;
}

// The first export of a fresh process, after the document was opened from the disk, against zlib
// level 9 compressing that export's output in a fresh process of its own: each run's ratio of the
// wall times, its median with the lowest and highest. The export writes its file to the disk's
// temporary folder as the program does, and the user waits for the device to flush it: x_zlib9
// counts the flushes (targets: at most 0.2 for the shapes movie, 0.4 for the text movie);
// x_zlib9_without_flush leaves them out (flush_ms gives them). x_zlib9_cpu is the ratio in
// processor time; `load` the machine's load (measured figures want it under 2).
void BM_FirstExportAfterOpen(benchmark::State& state, int which) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const double load = bench::LoadAverage();
    const std::string& document = SavedDocument(which);
    const std::string movie = (platform::PrivateTempFolder() / "first_export.swf").string();
    std::vector<double> exports, exportCpus, flushes, faults, zlibs, zlibCpus;
    for (auto _ : state) {
        std::string out;
        double e = 0, ec = 0, f = 0, pf = 0, z = 0, zc = 0;
        if (bench::RunProgramReading({self, "--export-once", document, movie}, out) != 0 ||
            std::sscanf(out.c_str(), "%lf %lf %lf %lf", &e, &ec, &f, &pf) != 4 ||
            bench::RunProgramReading({self, "--zlib9-once", movie}, out) != 0 ||
            std::sscanf(out.c_str(), "%lf %lf", &z, &zc) != 2) {
            state.SkipWithError("a child failed");
            return;
        }
        state.SetIterationTime(e);
        exports.push_back(e - f);
        exportCpus.push_back(ec);
        flushes.push_back(f);
        faults.push_back(pf);
        zlibs.push_back(z);
        zlibCpus.push_back(zc);
    }
    std::vector<double> withFlushes;
    for (size_t i = 0; i < exports.size(); ++i) withFlushes.push_back(exports[i] + flushes[i]);
    state.counters["uncompressed_MB"] = static_cast<double>(std::filesystem::file_size(movie)) / 1e6;
    bench::Spread(bench::RunRatios(withFlushes, zlibs)).Report(state, "x_zlib9");
    state.counters["x_zlib9_target"] = which == 0 ? 0.2 : 0.4;
    bench::Spread(bench::RunRatios(exports, zlibs)).Report(state, "x_zlib9_without_flush");
    bench::Spread(bench::RunRatios(exportCpus, zlibCpus)).Report(state, "x_zlib9_cpu");
    state.counters["export_ms"] = 1e3 * bench::Median(exports);
    state.counters["flush_ms"] = 1e3 * bench::Median(flushes);
    state.counters["zlib9_ms"] = 1e3 * bench::Median(zlibs);
    state.counters["export_faults"] = bench::Median(faults);
    bench::ReportLoad(state, load);
}

BENCHMARK_CAPTURE(BM_FirstExportAfterOpen, shapes, 0)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();
BENCHMARK_CAPTURE(BM_FirstExportAfterOpen, text, 1)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();
BENCHMARK(BM_ExportUncompressed)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();
BENCHMARK(BM_ExportMediaUncompressed)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();
BENCHMARK(BM_CompressOnly)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExportMovie)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EditorPathShapes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_EditorPathMedia)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

// "--export-once <document> <movie>" and "--zlib9-once <movie>": the children of
// BM_FirstExportAfterOpen; "--save-document shapes|text <file>" saves its documents. "--profile <times>",
// "--profile-media <times>": the uncompressed export of the movie or of the movie with media alone, repeated, for a
// profiler; "--profile-text <times>" the same for the text movie.
// "--write <file>", "--write-media <file>", "--write-text <file>": the compressed export of the
// movie, the movie with media or the text movie written to a file, to compare two builds' output;
// "--export-document <document> <file>" the same for a saved document. "--dump <folder> <file>..."
// and "--dump-movies <folder>": what is saved and exported of files or of these movies
// (output_dump.cpp). "--steps-text <times>":
// each export of the text movie timed on its own, the first of the process first.
int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--export-once") return ExportOnceInThisProcess(argv[2], argv[3]);
    if (argc == 3 && std::string(argv[1]) == "--zlib9-once") return Zlib9OnceInThisProcess(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "--save-document") {
        const std::string which = argv[2];
        if (which == "shapes") return Movie().doc.Save(argv[3]) ? 0 : 1;
        return which == "text" && bench::SaveTextMovie(argv[3]) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--write") {
        Movie().doc.m_Settings.m_bCompress = true;
        return Movie().doc.Export(argv[2]) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--write-media") {
        GeneratedMediaMovie& m = MediaMovie();
        ClearMediaIds(m.movie);
        m.doc.m_Settings.m_bCompress = true;
        return m.doc.Export(argv[2]) ? 0 : 1;
    }
    if (argc >= 3 && std::string(argv[1]) == "--dump") return bench::DumpOutputs(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--dump-movies") {
        GeneratedMediaMovie& media = MediaMovie();
        CFunDoc& text = bench::TextMovieDocument();
        const bool ok = bench::DumpDocument(Movie().doc, argv[2], "shapes") &&
                        bench::DumpDocument(media.doc, argv[2], "media", [&] { ClearMediaIds(media.movie); }) &&
                        bench::DumpDocument(text, argv[2], "text", [&] {
                            for (auto& f : text.GetMainMovie()->m_ShapeFonts) f->m_nSwfId = -1;
                        });
        return ok ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--write-text") return bench::WriteTextMovie(argv[2]) ? 0 : 1;
    if (argc == 4 && std::string(argv[1]) == "--export-document") {
        // A saved document exported as File > Export Movie > As SWF does, with its own settings.
        bench::Document doc(bench::Document::Start::FirstOpen);
        return doc.Open(argv[2]) && doc.ExportSwfMovie(argv[3], true, true) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--steps-text") {
        // Each export of a fresh process on its own: processor time, wall time and fresh pages.
        const int times = std::atoi(argv[2]);
        bench::TextMovieBuilt();
        for (int i = 0; i < times; ++i) {
            const double c0 = bench::ThreadSeconds();
            const long f0 = bench::ThreadMinorFaults();
            const auto t0 = Clock::now();
            if (!bench::ExportTextMovieOnce()) return 1;
            std::printf("export %d: %.2f ms processor, %.2f ms wall, %ld page faults\n", i + 1,
                        (bench::ThreadSeconds() - c0) * 1e3, Seconds(t0) * 1e3, bench::ThreadMinorFaults() - f0);
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--profile-text") {
        const auto t0 = Clock::now();
        const int times = std::atoi(argv[2]);
        for (int i = 0; i < times; ++i)
            if (!bench::ExportTextMovieOnce()) return 1;
        std::printf("%.2f ms each\n", Seconds(t0) * 1e3 / times);
        return 0;
    }
    if (argc == 3 && (std::string(argv[1]) == "--profile" || std::string(argv[1]) == "--profile-media")) {
        const bool withMedia = std::string(argv[1]) == "--profile-media";
        GeneratedMovie& m = withMedia ? MediaMovie() : Movie();
        const auto t0 = Clock::now();
        const int times = std::atoi(argv[2]);
        m.doc.m_Settings.m_bCompress = false;
        for (int i = 0; i < times; ++i) {
            if (withMedia) ClearMediaIds(m.movie);
            if (!m.doc.ExportedBytes()) return 1;
        }
        std::printf("%.1f ms each\n", Seconds(t0) * 1e3 / times);
        return 0;
    }
    return glim::bench::RunBenchmarks(argc, argv);
}
