// How open, export and drawing grow with the shapes of a key frame, the points of a shape and the
// key frames of a movie.
//
// Shapes: 100, 400, 1,600 and 3,200 shapes per key frame of 16 points, with the same total data
// (32,000 shape states: 320, 80, 20 and 10 key frames). The work is the same in every case, so the
// time should stay flat: x_3200_vs_100 is the time at 3,200 shapes over the time at 100 (target:
// at most 1.3).
//
// Points: 400 shapes in 20 key frames of 4, 16 and 64 points each; the data grows fourfold from
// one case to the next.
//
// Key frames: 1,000, 10,000 and 100,000 key frames of one shape of 4 points (export: 100, 1,000
// and 10,000); the data grows tenfold from one case to the next, and so should the time at most:
// worst_tenfold is the largest growth of the time per tenfold (target: at most 11). Open: adding a
// key frame, a shape or any other object to a movie must not walk the ones already there. Export:
// no frame may look for its key frame or its neighbours by walking the frames before it.
//
// Every key frame has four in-between frames. Each of five iterations runs every case of its
// series once; the counters give each case's median processor time in ms (and its wall time) and
// worst_doubling, the largest growth of the time per doubling of the shapes per key frame or of
// the points per shape (target: at most 2.2).
//
// Open: a first open, as a user waits for it: a new process of this benchmark reads the saved file
// into a new document and closes it again, its times taken in that process. Export: the SWF movie without
// compression. Drawing: the first in-between frame of every key frame (its tweens built) on a
// 640 x 480 canvas.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "base/memory/byte_buffer.h"
#include "model/movie/fun_movie.h"
#include "model/tween/frame_tweens.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/tween_frame_draw.h"

#include "../support/bench_clock.h"
#include "../support/bench_document.h"
#include "../support/bench_movie.h"
#include "../support/bench_open.h"

namespace {

using namespace glim;
using Clock = std::chrono::steady_clock;

constexpr int kTotalStates = 32000;
constexpr int kTweens = 4;

struct Case {
    std::string name;
    bench::MovieSize size;
    double doublings = 1;  // doublings of the shapes or points from the case before
};

std::vector<Case> ShapeCases() {
    std::vector<Case> out;
    for (int shapes : {100, 400, 1600, 3200})
        out.push_back({"shapes_" + std::to_string(shapes), {kTotalStates / shapes, kTweens, shapes, 16}, 2});
    out[3].doublings = 1;
    return out;
}

std::vector<Case> KeyFrameCases(std::initializer_list<int> counts = {1000, 10000, 100000}) {
    std::vector<Case> out;
    for (int keyFrames : counts)
        out.push_back({"keyframes_" + std::to_string(keyFrames), {keyFrames, kTweens, 1, 4}, 1});
    return out;
}

// Export stops below 100,000 key frames: a SWF movie holds at most 65535 frames, and each key frame
// here gives five.
std::vector<Case> ExportKeyFrameCases() { return KeyFrameCases({100, 1000, 10000}); }

std::vector<Case> PointCases() {
    std::vector<Case> out;
    for (int points : {4, 16, 64}) out.push_back({"points_" + std::to_string(points), {20, kTweens, 400, points}, 2});
    return out;
}

std::string SavedFile(const Case& c) {
    const auto path = platform::PrivateTempFolder() / ("scale_" + c.name + ".fun");
    if (!std::filesystem::exists(path)) {
        bench::Document doc;
        bench::FillMovie(doc.MainMovie(), doc, c.size);
        if (!doc.Save(path.string())) std::abort();
    }
    return path.string();
}

std::unique_ptr<bench::Document> Opened(const Case& c) {
    auto doc = std::make_unique<bench::Document>(bench::Document::Start::FirstOpen);
    if (!doc->Open(SavedFile(c))) std::abort();
    return doc;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The time one piece of work took: its thread's processor time and the wall time.
struct Timing {
    double cpu = 0;
    double wall = 0;
};

// Work done in this thread, timed here.
template <class Work>
auto InThread(Work work) {
    return [work](const auto& prepared, Timing& t) {
        const auto t0 = Clock::now();
        const double c0 = bench::ThreadSeconds();
        const bool ok = work(prepared);
        t.cpu = bench::ThreadSeconds() - c0;
        t.wall = Seconds(t0);
        return ok;
    };
}

// Runs `work` for every case in every iteration and reports the series. Each case's figure is
// the median over the iterations of its thread's processor time, so that other work on a shared
// machine moves it little; the median wall time is given beside it.
// worst: the name of the counter of the largest growth of the time from one case to the next, per
// step of `doublings` of the data.
template <class Prepare, class Work>
void RunSeries(benchmark::State& state, const std::vector<Case>& cases, Prepare prepare, Work work,
               const char* worst_name = "worst_doubling") {
    std::vector<std::vector<double>> cpu(cases.size()), wall(cases.size());
    std::vector<decltype(prepare(cases[0]))> prepared;
    for (const Case& c : cases) prepared.push_back(prepare(c));
    for (auto _ : state) {
        double sum = 0;
        for (size_t i = 0; i < cases.size(); ++i) {
            Timing t;
            if (!work(prepared[i], t)) {
                state.SkipWithError(("the work failed at " + cases[i].name).c_str());
                return;
            }
            cpu[i].push_back(t.cpu);
            wall[i].push_back(t.wall);
            sum += t.wall;
        }
        state.SetIterationTime(sum);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    double worst = 0;
    std::vector<double> m(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        m[i] = median(cpu[i]);
        state.counters[cases[i].name + "_ms"] = m[i] * 1e3;
        state.counters[cases[i].name + "_wall_ms"] = median(wall[i]) * 1e3;
        if (i > 0) worst = std::max(worst, std::pow(m[i] / m[i - 1], 1.0 / cases[i].doublings));
    }
    state.counters[worst_name] = worst;
    if (cases.size() == 4) state.counters["x_3200_vs_100"] = m[3] / m[0];
}

auto PreparePath = [](const Case& c) { return SavedFile(c); };
auto PrepareDocument = [](const Case& c) { return std::shared_ptr<bench::Document>(Opened(c).release()); };

bool OpenAndClose(const std::string& path) {
    auto doc = std::make_unique<bench::Document>(bench::Document::Start::FirstOpen);
    return doc->Open(path);
}

// A first open, as a user waits for it: a new process of this program opens and closes the file.
bool FirstOpen(const std::string& path, Timing& t) {
    bench::ChildOpen child;
    if (!bench::RunOpenOnce(path, child)) return false;
    t.cpu = child.openCpuSeconds;
    t.wall = child.openSeconds;
    return true;
}

bool ExportPlain(const std::shared_ptr<bench::Document>& doc) {
    doc->m_Settings.m_bCompress = false;
    auto bytes = doc->ExportedBytes();
    benchmark::DoNotOptimize(bytes);
    return bytes.has_value();
}

bool DrawFirstInBetweens(const std::shared_ptr<bench::Document>& doc) {
    static RasterCanvas canvas;
    static app::ByteGrid grid;
    canvas.EnsureSize(640, 480);
    grid.EnsureSize(640, 480);
    CFunMovie& movie = doc->MainMovie();
    draw::MovieFrameArgs args;
    args.canvas = &canvas;
    args.grid = &grid;
    bool ok = true;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        const int step = StepTweenCount(movie, *doc, k) > 0 ? 1 : 0;
        ok = draw::DrawMovieFrameAt(movie, *doc, k, step, args) && ok;
    }
    DeleteFrameTweens(movie);
    return ok;
}

void BM_Open_Shapes(benchmark::State& s) { RunSeries(s, ShapeCases(), PreparePath, FirstOpen); }
void BM_Open_Points(benchmark::State& s) { RunSeries(s, PointCases(), PreparePath, FirstOpen); }
void BM_Open_KeyFrames(benchmark::State& s) { RunSeries(s, KeyFrameCases(), PreparePath, FirstOpen, "worst_tenfold"); }
void BM_Export_Shapes(benchmark::State& s) { RunSeries(s, ShapeCases(), PrepareDocument, InThread(ExportPlain)); }
void BM_Export_Points(benchmark::State& s) { RunSeries(s, PointCases(), PrepareDocument, InThread(ExportPlain)); }
void BM_Export_KeyFrames(benchmark::State& s) {
    RunSeries(s, ExportKeyFrameCases(), PrepareDocument, InThread(ExportPlain), "worst_tenfold");
}
void BM_Draw_Shapes(benchmark::State& s) { RunSeries(s, ShapeCases(), PrepareDocument, InThread(DrawFirstInBetweens)); }
void BM_Draw_Points(benchmark::State& s) { RunSeries(s, PointCases(), PrepareDocument, InThread(DrawFirstInBetweens)); }

BENCHMARK(BM_Open_Shapes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Open_Points)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Open_KeyFrames)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Export_Shapes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Export_Points)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Export_KeyFrames)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Draw_Shapes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Draw_Points)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

// "--only <case> <open|export|draw> [times]": one case's work alone, for a profiler.
int RunOnly(const std::string& name, const std::string& work, int times) {
    for (const auto& cases : {ShapeCases(), PointCases(), KeyFrameCases(), ExportKeyFrameCases()})
        for (const Case& c : cases) {
            if (c.name != name) continue;
            const std::string path = SavedFile(c);
            auto doc = std::shared_ptr<bench::Document>(Opened(c).release());
            const auto t0 = Clock::now();
            const std::clock_t c0 = std::clock();
            bool ok = true;
            for (int i = 0; i < times; ++i)
                ok = (work == "open"     ? OpenAndClose(path)
                      : work == "export" ? ExportPlain(doc)
                                         : DrawFirstInBetweens(doc)) &&
                     ok;
            const double cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
            std::printf("%s %s: %.1f ms each, %.1f ms processor time\n", name.c_str(), work.c_str(),
                        Seconds(t0) * 1e3 / times, cpu * 1e3 / times);
            return ok ? 0 : 1;
        }
    std::fprintf(stderr, "no case %s\n", name.c_str());
    return 2;
}

// "--write <case> <file>": one case's uncompressed export written to a file, to compare two
// builds' output.
int WriteCase(const std::string& name, const std::string& file) {
    for (const auto& cases : {ShapeCases(), PointCases(), ExportKeyFrameCases()})
        for (const Case& c : cases) {
            if (c.name != name) continue;
            auto doc = Opened(c);
            doc->m_Settings.m_bCompress = false;
            const auto bytes = doc->ExportedBytes();
            if (!bytes) return 1;
            std::FILE* out = std::fopen(file.c_str(), "wb");
            if (!out) return 1;
            const bool written = std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
            return std::fclose(out) == 0 && written ? 0 : 1;
        }
    std::fprintf(stderr, "no case %s\n", name.c_str());
    return 2;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write") return WriteCase(argv[2], argv[3]);
    if (argc == 3 && std::string(argv[1]) == "--open-once") return glim::bench::OpenOnce(argv[2]);
    if (argc >= 4 && std::string(argv[1]) == "--only")
        return RunOnly(argv[2], argv[3], argc >= 5 ? std::atoi(argv[4]) : 1);
    return glim::bench::RunBenchmarks(argc, argv);
}
