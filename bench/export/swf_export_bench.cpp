// Exporting a generated movie of 1,000 frames (10 key frames of 99 in-between
// frames each) with 100 tweened shapes, against the zlib level-9 compression
// of the same output alone. Target: the export at most 2x the compression.

#include <benchmark/benchmark.h>

#include <memory>
#include <sys/resource.h>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/nsided.h"
#include "model/tween/frame_tweens.h"
#include "swf/export/movie_export.h"

namespace {

using namespace glim;
using namespace glim::swf;

constexpr int kKeyFrames = 10;
constexpr int kTweens = 99;
constexpr int kShapes = 100;

struct GeneratedMovie {
    GeneratedMovie()
    {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        FrameTweenHooks::build = BuildVertexShapeTweens;
        std::vector<NSidedShape*> parents;
        for (int s = 0; s < kShapes; ++s) {
            auto p = std::make_unique<NSidedShape>("shape" + std::to_string(s));
            p->SetLevel(s);
            parents.push_back(p.get());
            movie.AddShapeParent(std::move(p));
        }
        for (int k = 0; k < kKeyFrames; ++k) {
            auto kf = std::make_unique<CKeyFrame>();
            kf->CreateInitialState();
            kf->m_nTweens = kTweens;
            for (int s = 0; s < kShapes; ++s) {
                NSidedShape* p = parents[static_cast<size_t>(s)];
                ColorRef body = MakeRgb((s * 37 + k * 50) & 0xFF, (s * 11) & 0xFF, (k * 25) & 0xFF);
                auto state = std::make_unique<NSidedByFrame>(p, body, 1, 0, 1);
                const float size = 20.0f + static_cast<float>((s + k) % 7) * 3.0f;
                const std::pair<float, float> corners[] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
                if (p->GetVertexParentCount() == 0) {
                    for (auto [x, y] : corners)
                        state->AddLineVertexAt(x, y, 0);
                } else {
                    for (int i = 0; i < 4; ++i)
                        state->AddVertex(new CLineVertexByFrame(p->GetVertexParent(i), corners[i].first, corners[i].second));
                }
                state->SetX(static_cast<float>((s % 10) * 50 + k * 7));
                state->SetY(static_cast<float>((s / 10) * 30 + k * 5));
                std::unique_ptr<ShapeByFrame> owned = std::move(state);
                kf->AddShapeNoUndo(owned, &doc);
            }
            movie.AddKeyFrame(std::move(kf));
        }
    }
    ~GeneratedMovie() { movie.DeleteContents(); }

    BasicMovieContext doc;
    CFunMovie movie;
};

long PeakRssKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

GeneratedMovie& Movie()
{
    static GeneratedMovie m;
    return m;
}

void BM_ExportMovie(benchmark::State& state)
{
    GeneratedMovie& m = Movie();
    long before = PeakRssKb();
    size_t size = 0;
    for (auto _ : state) {
        SwfWriter w;
        MovieExportSettings settings;
        auto bytes = ExportMovieToBytes(w, m.movie, settings);
        size = bytes ? bytes->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["peak_rss_MB"] = static_cast<double>(PeakRssKb()) / 1024.0;
    state.counters["model_rss_MB"] = static_cast<double>(before) / 1024.0;
}

void BM_CompressOnly(benchmark::State& state)
{
    GeneratedMovie& m = Movie();
    SwfWriter w;
    MovieExportSettings settings;
    settings.compress = false;
    auto plain = ExportMovieToBytes(w, m.movie, settings);
    for (auto _ : state) {
        std::string error;
        auto compressed = CompressSwf(*plain, error);
        benchmark::DoNotOptimize(compressed);
    }
    state.counters["uncompressed_MB"] = static_cast<double>(plain->size()) / 1e6;
}

BENCHMARK(BM_CompressOnly)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExportMovie)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
