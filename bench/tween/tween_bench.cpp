// Every in-between state of a 2,000-frame movie: 100 key frames of 19 tweened frames each,
// 200 vertex shapes of 50 points. Each key frame's tweens are built once; every step of every
// tween is then computed (points, body colour, transparency). Reports shape states per second of
// processor time and of wall time, and the growth of the resident set over the run (it stays
// flat: nothing is kept per frame).

#include "kinds/nsided/nsided.h"
#include "kinds/nsided/nsided_kind.h"
#include "kinds/vertex/vertex_kind.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/tween/frame_tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace glim;

namespace {

constexpr int kKeyFrames = 100;
constexpr int kTweens = 19;  // 100 × (1 + 19) = 2,000 frames
constexpr int kShapes = 200;
constexpr int kPoints = 50;

long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

struct BenchMovie {
    BasicMovieContext doc;
    CFunMovie movie;

    BenchMovie() {
        RegisterVertexShape(doc.Kinds());
        RegisterNSided(doc.Kinds());
        movie.SetDocument(&doc);
        std::vector<NSidedShape*> shapes;
        for (int s = 0; s < kShapes; ++s) {
            auto parent = std::make_unique<NSidedShape>("shape");
            for (int i = 0; i < kPoints; ++i) parent->AddVertexParent(NewVertexParent(i % 3 == 0));
            shapes.push_back(parent.get());
            movie.AddShapeParent(std::move(parent));
        }
        for (int k = 0; k < kKeyFrames; ++k) {
            CKeyFrame* kf = movie.AppendNewKeyFrame();
            kf->SetTweenCount(kTweens, doc);
            for (int s = 0; s < kShapes; ++s) {
                auto state = std::make_unique<NSidedByFrame>(shapes[s], MakeRgb(k * 2, s, 100), 1, 0, 1);
                state->SetPosition(
                    {static_cast<float>((k * 7 + s * 3) % 600), static_cast<float>((k * 5 + s * 11) % 400)});
                state->SetEasing(static_cast<std::uint32_t>((k + s) % 31));
                const float radius = 20.0f + static_cast<float>((k + s) % 17);
                for (int i = 0; i < kPoints; ++i) {
                    std::unique_ptr<CVertexByFrame> v = shapes[s]->GetVertexParent(i)->CreateVertexByFrame();
                    const float a = 6.2831853f * static_cast<float>(i) / kPoints + 0.01f * static_cast<float>(k);
                    v->m_x = radius * std::cos(a);
                    v->m_y = radius * std::sin(a);
                    if (v->IsSpline()) {
                        v->SetControlX(v->m_x * 1.1f);
                        v->SetControlY(v->m_y * 1.1f);
                    }
                    state->AddVertex(std::move(v));
                }
                std::unique_ptr<ShapeByFrame> owned(state.release());
                kf->AddShapeNoUndo(owned);
            }
        }
    }
};

// States per second of processor time (states_per_s) and of wall time (states_per_wall_s): a loaded
// machine stretches the second and not the first.
void CountStates(benchmark::State& st, long states, std::chrono::steady_clock::time_point since) {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - since;
    st.counters["states_per_s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    st.counters["states_per_wall_s"] = static_cast<double>(states) / wall.count();
}

void BM_EveryInBetweenState(benchmark::State& st) {
    BenchMovie m;
    std::vector<PointF> points(kPoints), controls(kPoints);
    long states = 0;
    long before = 0;
    long after = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : st) {
        for (int k = 0; k < kKeyFrames; ++k) {
            const int steps = PrepareFrameTweens(m.movie, m.doc, k);
            for (int step = 0; step <= steps; ++step) {
                for (int t = 0; t < m.movie.GetBuiltTweenCount(); ++t) {
                    const auto* tween = static_cast<const CTweenShapeWV*>(m.movie.GetTween(t));
                    tween->GetStepPoints(step, points.data(), controls.data());
                    benchmark::DoNotOptimize(points.data());
                    benchmark::DoNotOptimize(tween->GetBodyColorAt(step));
                    benchmark::DoNotOptimize(tween->GetBodyAlphaAt(step));
                    ++states;
                }
            }
            // The last key frame shows no tweened frames; count its key-frame state only.
        }
        if (before == 0) before = ResidentKb();
        after = ResidentKb();
    }
    CountStates(st, states, t0);
    DeleteFrameTweens(m.movie);
    st.counters["rss_growth_kb"] = static_cast<double>(after - before);
}
BENCHMARK(BM_EveryInBetweenState)->Unit(benchmark::kMillisecond);

// The step computation alone, tweens built once: the per-frame cost of playback and export.
void BM_StepPointsOnly(benchmark::State& st) {
    BenchMovie m;
    PrepareFrameTweens(m.movie, m.doc, 0);
    std::vector<PointF> points(kPoints), controls(kPoints);
    long states = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : st) {
        for (int step = 0; step <= kTweens; ++step) {
            for (int t = 0; t < m.movie.GetBuiltTweenCount(); ++t) {
                const auto* tween = static_cast<const CTweenShapeWV*>(m.movie.GetTween(t));
                tween->GetStepPoints(step, points.data(), controls.data());
                benchmark::DoNotOptimize(points.data());
                benchmark::DoNotOptimize(tween->GetBodyColorAt(step));
                ++states;
            }
        }
    }
    CountStates(st, states, t0);
    DeleteFrameTweens(m.movie);
}
BENCHMARK(BM_StepPointsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
