// The Score/Timeline's two builders on a large movie: 2,000 key frames of 200 shapes (50 with an
// effect), 100 frame actions and 20 looping sounds. `x_draw` is the time of both builders over
// the time of drawing one key frame of those shapes on a 1920 x 1080 canvas (target: at most 1);
// the Shapes2x and Frames2x runs give the same ratio for twice the shapes or frames (target: at
// most 2.2 each).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/frame/frame_controller.h"
#include "editor/score/score_window.h"
#include "model/effect/effect.h"
#include "model/movie/scene.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

#include "../support/bench_movie.h"

namespace {

using namespace glim;
using Clock = std::chrono::steady_clock;

class BenchFade : public CEffect {
public:
    bool IsFadeIn() const override { return true; }
    int GetTransitionFrameCount() const override { return 10; }
};

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct ScoreMovie {
    ScoreMovie(int keyFrames, int shapes) {
        doc.OnNewDocument();
        doc.SetUpDocument();
        CFunMovie& movie = *doc.GetCurrentMovie();
        // The new document's own first key frame goes; the generated ones replace it.
        movie.RemoveKeyFrame(movie.GetKeyFrame(0));
        bench::FillMovie(movie, doc, {keyFrames, 0, shapes, 4});
        // The document's one scene holds every key frame.
        if (doc.GetSceneCount() > 0) doc.GetScene(0)->SetFrameCount(keyFrames);
        for (int s = 0; s < 50 && s < shapes; ++s)
            movie.GetShapeParent(s)->AddEffect(EffectList::Transitions, std::make_unique<BenchFade>());
        for (int a = 0; a < 100; ++a)
            movie.GetKeyFrame(a * keyFrames / 100)->AddAction(MakeAction(a % 2 ? ActionClass::PlayMovie : ActionClass::GetURL));
        for (int i = 0; i < 20; ++i) {
            auto sound = std::make_unique<CSwfSound>("loop" + std::to_string(i) + ".wav");
            sound->m_fDuration = 2.0f;
            CSwfSound* raw = sound.get();
            movie.AddSound(std::move(sound));
            CKeyFrame* kf = movie.GetKeyFrame(i * keyFrames / 20);
            kf->AddSound(raw);
            kf->m_nSlide = 1000;  // loops past the end of the movie
        }
        controller.SetDocument(&doc);
    }
    ~ScoreMovie() { controller.SetDocument(nullptr); }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    app::CFunApp app;
    editor::FrameController controller{app};
};

void RunScore(benchmark::State& state, int keyFrames, int shapes) {
    ScoreMovie m(keyFrames, shapes);
    editor::score::ScoreWindow window(m.controller);
    RasterCanvas canvas;
    canvas.Create(1920, 1080);
    // The reference: one key frame of 200 shapes drawn.
    ScoreMovie reference(1, 200);
    double buildMs = 0, drawMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        window.BuildShapeRows();
        window.BuildActionSoundRows();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(window.SelectionList().GetRowCount());
        canvas.Fill(0xFFFFFF);
        draw::KeyFrameDrawArgs args;
        args.kinds = &reference.doc.Kinds();
        args.canvas = &canvas;
        args.origin = {200, 150};
        args.zoom = 1.5f;
        draw::DrawKeyFrame(*reference.doc.GetKeyFrame(0), args);
        const auto t2 = Clock::now();
        buildMs += Millis(t1 - t0);
        drawMs += Millis(t2 - t1);
        ++runs;
    }
    state.counters["build_ms"] = buildMs / runs;
    state.counters["draw_ms"] = drawMs / runs;
    state.counters["x_draw"] = buildMs / drawMs;
    state.counters["rows"] = window.SelectionList().GetRowCount() + window.ActionList().GetRowCount();
}

void BM_Score(benchmark::State& state) { RunScore(state, 2000, 200); }
void BM_ScoreShapes2x(benchmark::State& state) { RunScore(state, 2000, 400); }
void BM_ScoreFrames2x(benchmark::State& state) { RunScore(state, 4000, 200); }

BENCHMARK(BM_Score)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScoreShapes2x)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScoreFrames2x)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
