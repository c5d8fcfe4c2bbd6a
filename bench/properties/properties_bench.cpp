// The Object Properties panel's gathering, which runs after nearly every edit.
//
// Gathering: 10,000 selected objects, a third each with a plain, a gradient and a bitmap fill,
// merged into one record; `x_bare_loop` is its time over a bare loop that reads each object's
// fill once (target: at most 50, and at most 10 ms per gathering). KeyFrame: the same from a key
// frame of 10,000 selected shapes (plain and gradient fills), through what each shape answers.
//
// Drag: 1,000 shapes moved 200 times, each move asking the open panel for a refresh, with a turn of
// the event loop after every move; `gathers_per_turn` is the number of gatherings per turn (target:
// at most 1).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "base/host/scripted_host.h"
#include "editor/properties/model_gathering.h"
#include "editor/properties/properties_manager.h"
#include "editor/properties/property_gathering.h"
#include "model/movie/movie_context.h"
#include "model/shape/gradient.h"

#include "../support/bench_movie.h"

namespace {

using namespace glim;
using namespace glim::editor::props;
using Clock = std::chrono::steady_clock;

constexpr int kObjects = 10000;

std::vector<GatherObject> Selection() {
    std::vector<GatherObject> out(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        GatherObject& o = out[static_cast<std::size_t>(i)];
        o.name = "shape" + std::to_string(i);
        o.filled = true;
        o.closed = true;
        o.lineWidth = 1.0f + static_cast<float>(i % 3);
        o.bodyColour = MakeRgb(i & 0xFF, 40, 80);
        o.fill = i % 3 == 0 ? FillKind::Colour : i % 3 == 1 ? FillKind::Gradient : FillKind::Bitmap;
        if (i % 5 == 0) o.effects[0] = {"Fade In"};
    }
    return out;
}

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_Gathering(benchmark::State& state) {
    const std::vector<GatherObject> selection = Selection();
    GatherContext context;
    double gatherMs = 0, bareMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        PropertyState s = GatherPropertyState(selection, context);
        benchmark::DoNotOptimize(s);
        const auto t1 = Clock::now();
        unsigned sum = 0;
        for (const GatherObject& o : selection) sum += o.bodyColour + static_cast<unsigned>(o.fill);
        benchmark::DoNotOptimize(sum);
        const auto t2 = Clock::now();
        gatherMs += Millis(t1 - t0);
        bareMs += Millis(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["gather_ms"] = gatherMs / n;
    state.counters["x_bare_loop"] = bareMs > 0 ? gatherMs / bareMs : 0;
}
BENCHMARK(BM_Gathering)->Unit(benchmark::kMillisecond);

struct KeyFrameFixture {
    KeyFrameFixture(int shapes) {
        bench::FillMovie(movie, context, {1, 0, shapes, 4});
        CKeyFrame& kf = *movie.GetKeyFrame(0);
        for (int i = 0; i < kf.GetShapeCount(); ++i) {
            ShapeByFrame* s = kf.GetShape(i);
            s->Select();
            if (i % 2) s->SetGradient(std::make_unique<CGradient>());
        }
    }
    CFunMovie movie;
    BasicMovieContext context;
};

void BM_KeyFrameGathering(benchmark::State& state) {
    KeyFrameFixture fixture(kObjects);
    const CKeyFrame& kf = *fixture.movie.GetKeyFrame(0);
    double gatherMs = 0, bareMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        PropertyState s = GatherKeyFrame(&kf, {});
        benchmark::DoNotOptimize(s);
        const auto t1 = Clock::now();
        unsigned sum = 0;
        for (int i = 0; i < kf.GetShapeCount(); ++i)
            if (const ShapeByFrame* shape = kf.GetShape(i); shape && shape->IsSelected()) sum += shape->GetBodyColor();
        benchmark::DoNotOptimize(sum);
        const auto t2 = Clock::now();
        gatherMs += Millis(t1 - t0);
        bareMs += Millis(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["gather_ms"] = gatherMs / n;
    state.counters["x_bare_loop"] = bareMs > 0 ? gatherMs / bareMs : 0;
}
BENCHMARK(BM_KeyFrameGathering)->Unit(benchmark::kMillisecond);

void BM_Drag(benchmark::State& state) {
    KeyFrameFixture fixture(1000);
    CKeyFrame& kf = *fixture.movie.GetKeyFrame(0);
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    PropertiesManager manager({[&] { return GatherKeyFrame(&kf, {}); }, [] { return true; }, {}, {}});
    manager.Open();
    int turns = 0;
    const int before = manager.GatherCount();
    for (auto _ : state) {
        for (int move = 0; move < 200; ++move) {
            for (int i = 0; i < kf.GetShapeCount(); ++i) {
                ShapeByFrame* s = kf.GetShape(i);
                const PointF p = s->Position();
                s->SetPosition({p.x + 1.0f, p.y});
                manager.RequestRefresh();
            }
            host.FireAllTimers();  // the turn of the event loop
            ++turns;
        }
    }
    state.counters["gathers_per_turn"] = static_cast<double>(manager.GatherCount() - before) / turns;
}
BENCHMARK(BM_Drag)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
