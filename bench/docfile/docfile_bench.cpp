// Reading and writing a large document (2,000 key frames x 200 n-sided shapes), timed in the same
// run as the gzip program decompressing and compressing the same text, with the heap's peak
// during a read measured against the text's size.

#include "docfile/movie/filedocument.h"
#include "model/geom/vertex.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/nsided.h"
#include "platform/folders.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

// ---- heap accounting: current and peak bytes in use --------------------------------------------

namespace {
std::atomic<long long> g_heapNow{0};
std::atomic<long long> g_heapPeak{0};

void Count(void* p)
{
    if (!p)
        return;
    const long long now = g_heapNow += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_heapPeak.load();
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
}
} // namespace

void* operator new(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    Count(p);
    return p;
}
// The replaceable operators pair malloc with free by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    if (p)
        g_heapNow -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

using namespace glim;

constexpr int kKeyFrames = 2000;
constexpr int kShapes = 200;

// The document: each shape a four-point n-sided outline that moves a little from frame to frame.
std::string MakeDocumentText()
{
    RegisterShapeBodyTags();
    FileDocument doc;
    std::vector<NSidedShape*> parents;
    for (int s = 0; s < kShapes; ++s) {
        auto p = std::make_unique<NSidedShape>("Shape" + std::to_string(s));
        p->SetLevel(s);
        parents.push_back(p.get());
        doc.MainMovie().AddShapeParent(std::move(p));
    }
    for (int f = 0; f < kKeyFrames; ++f) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        CKeyFrame* frame = kf.get();
        doc.MainMovie().AddKeyFrame(std::move(kf));
        for (int s = 0; s < kShapes; ++s) {
            auto state = std::make_unique<NSidedByFrame>(parents[s], MakeRgb(s, 255 - s, f % 256), 1, 0, 1);
            state->m_fX = static_cast<float>(s * 3 + f % 7);
            state->m_fY = static_cast<float>(s * 2);
            const float corners[4][2] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
            for (int v = 0; v < 4; ++v) {
                if (f == 0)
                    state->AddPoint(corners[v][0], corners[v][1]);
                else
                    state->AddVertex(new CLineVertexByFrame(parents[s]->GetVertexParent(v), corners[v][0] + f % 3,
                                                            corners[v][1]));
            }
            std::unique_ptr<ShapeByFrame> owned(state.release());
            frame->AddShapeNoUndo(owned, &doc);
        }
    }
    std::string text;
    if (!doc.WriteText(text))
        std::abort();
    return text;
}

struct Files {
    std::string text;
    std::filesystem::path plain;
    std::filesystem::path gz;
};

const Files& TheFiles()
{
    static const Files files = [] {
        Files f;
        f.text = MakeDocumentText();
        const auto dir = platform::PrivateTempFolder();
        f.plain = dir / "bench.txt";
        f.gz = dir / "bench.fun";
        std::ofstream(f.plain, std::ios::binary) << f.text;
        FileDocument doc;
        if (!doc.OpenText(f.text) || !doc.Save(f.gz.string()))
            std::abort();
        return f;
    }();
    return files;
}

// Runs a program with its output thrown away, as "gzip -c ... > /dev/null" would.
int RunQuiet(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_OpenDocument(benchmark::State& state)
{
    const Files& f = TheFiles();
    double peakRatio = 0;
    for (auto _ : state) {
        const long long before = g_heapNow.load();
        g_heapPeak = before;
        auto doc = std::make_unique<FileDocument>();
        if (!doc->Open(f.gz.string()))
            state.SkipWithError("the document did not open");
        benchmark::DoNotOptimize(doc->MainMovie().GetKeyFrameCount());
        peakRatio = static_cast<double>(g_heapPeak.load() - before) / static_cast<double>(f.text.size());
        // Closing the document is not part of reading it.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["text_MB"] = static_cast<double>(f.text.size()) / 1e6;
    state.counters["peak_heap_x_text"] = peakRatio;
}

void BM_GzipDecompress(benchmark::State& state)
{
    const Files& f = TheFiles();
    for (auto _ : state)
        if (RunQuiet({"gzip", "-dc", f.gz.string()}) != 0)
            state.SkipWithError("gzip -dc failed");
}

void BM_SaveDocument(benchmark::State& state)
{
    const Files& f = TheFiles();
    FileDocument doc;
    if (!doc.OpenText(f.text)) {
        state.SkipWithError("the document did not open");
        return;
    }
    const auto out = f.gz.parent_path() / "saved.fun";
    for (auto _ : state)
        if (!doc.Save(out.string()))
            state.SkipWithError("the document did not save");
}

void BM_GzipCompress(benchmark::State& state)
{
    const Files& f = TheFiles();
    for (auto _ : state)
        if (RunQuiet({"gzip", "-c", f.plain.string()}) != 0)
            state.SkipWithError("gzip -c failed");
}

BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GzipDecompress)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GzipCompress)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
