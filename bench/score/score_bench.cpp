// The Score/Timeline's two builders on a large movie: 2,000 key frames of 200 shapes (50 with an
// effect), 100 frame actions and 20 looping sounds. `x_draw` is the processor time of both builders, run
// again after an edit (one shape selected in one key frame, one shape taken out of another key
// frame and put back), over the time of drawing one key frame of those shapes on a 1920 x 1080
// canvas (target: at most 1); the Shapes2x and Frames2x runs give the same ratio for twice the
// shapes or frames (target: at most 2.2 each). `cold_x_draw` is the first build of a new score
// window after the document was opened and `cold_faults` its page faults; `open_ms` is what the
// opening spends reading every key frame into the summary the score keeps from then on. The first
// run of a process also pays for the page faults of its fresh heap: run with
// --benchmark_repetitions=2 and read the later figures.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/score/score_window.h"
#include "editor/state/score_mark_cache.h"
#include "model/effect/effect.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/editor_session.h"

#include "../support/bench_clock.h"
#include "../support/bench_movie.h"
#include "editor/state/score_state.h"

namespace {

using namespace glim;

class BenchFade : public CEffect {
public:
    bool IsFadeIn() const override { return true; }
    int GetTransitionFrameCount() const override { return 10; }
};

// This thread's processor time in milliseconds.
double NowMs() { return bench::ThreadSeconds() * 1000.0; }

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
            movie.GetKeyFrame(a * keyFrames / 100)
                ->AddAction(MakeAction(a % 2 ? ActionClass::PlayMovie : ActionClass::GetURL));
        for (int i = 0; i < 20; ++i) {
            auto sound = std::make_unique<CSwfSound>("loop" + std::to_string(i) + ".wav");
            sound->m_fDuration = 2.0f;
            CSwfSound* raw = sound.get();
            movie.AddSound(std::move(sound));
            CKeyFrame* kf = movie.GetKeyFrame(i * keyFrames / 20);
            kf->AddSound(raw);
            kf->m_nSlide = 1000;  // loops past the end of the movie
        }
        session.SetDocument(&doc);
    }
    ~ScoreMovie() { session.SetDocument(nullptr); }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

// One edit between two builds: a shape of one key frame is selected (or deselected), and a
// shape of another key frame is taken out and put back at the top.
void EditOneFrame(CFunMovie& movie, int step) {
    const int frames = movie.GetKeyFrameCount();
    if (CKeyFrame* kf = movie.GetKeyFrame((step * 37) % frames); kf && kf->GetShapeCount() > 0) {
        ShapeByFrame* s = kf->GetShape(step % kf->GetShapeCount());
        s->SetSelected(s->IsSelected() ? 0 : 1);
    }
    if (CKeyFrame* kf = movie.GetKeyFrame((step * 53 + 11) % frames); kf && kf->GetShapeCount() > 0) {
        std::unique_ptr<ShapeByFrame> taken = kf->RemoveShape(kf->GetShape(step % kf->GetShapeCount()));
        if (taken) kf->AddShapeNoUndo(taken);
    }
}

void RunScore(benchmark::State& state, int keyFrames, int shapes) {
    ScoreMovie m(keyFrames, shapes);
    CFunMovie& movie = *m.doc.GetCurrentMovie();
    RasterCanvas canvas;
    canvas.Create(1920, 1080);
    // The reference: one key frame of 200 shapes drawn.
    ScoreMovie reference(1, 200);
    auto drawReference = [&] {
        canvas.Fill(0xFFFFFF);
        draw::KeyFrameDrawArgs args;
        args.kinds = &reference.doc.Kinds();
        args.canvas = &canvas;
        args.origin = {200, 150};
        args.zoom = 1.5f;
        draw::DrawKeyFrame(*reference.doc.GetKeyFrame(0), args);
    };
    // The document is opened (its key frames read into the score's summary), then a new window
    // makes its first build (the least of three openings).
    double openMs = 1e300, coldMs = 1e300, coldDrawMs = 1e300;
    long coldFaults = 1L << 40;
    for (int i = 0; i < 3; ++i) {
        m.controller.Score().Marks().Clear();
        const double t0 = NowMs();
        m.doc.Frame().OnDocumentLoaded(m.doc, keyFrames);
        const double t1 = NowMs();
        const long f1 = bench::ThreadMinorFaults();
        editor::score::ScoreWindow first(m.controller);
        first.BuildShapeRows();
        first.BuildActionSoundRows();
        coldFaults = std::min(coldFaults, bench::ThreadMinorFaults() - f1);
        const double t2 = NowMs();
        drawReference();
        openMs = std::min(openMs, t1 - t0);
        coldMs = std::min(coldMs, t2 - t1);
        coldDrawMs = std::min(coldDrawMs, NowMs() - t2);
    }
    editor::score::ScoreWindow window(m.controller);
    window.BuildShapeRows();
    window.BuildActionSoundRows();
    double buildMs = 0, drawMs = 0;
    int runs = 0;
    for (auto _ : state) {
        EditOneFrame(movie, runs);
        const double t0 = NowMs();
        window.BuildShapeRows();
        window.BuildActionSoundRows();
        const double t1 = NowMs();
        benchmark::DoNotOptimize(window.SelectionList().GetRowCount());
        drawReference();
        const double t2 = NowMs();
        buildMs += t1 - t0;
        drawMs += t2 - t1;
        ++runs;
    }
    state.counters["build_ms"] = buildMs / runs;
    state.counters["draw_ms"] = drawMs / runs;
    state.counters["x_draw"] = buildMs / drawMs;
    state.counters["cold_ms"] = coldMs;
    state.counters["cold_x_draw"] = coldMs / coldDrawMs;
    state.counters["open_ms"] = openMs;
    state.counters["cold_faults"] = static_cast<double>(coldFaults);
    state.counters["rows"] = window.SelectionList().GetRowCount() + window.ActionList().GetRowCount();
}

void BM_Score(benchmark::State& state) { RunScore(state, 2000, 200); }
void BM_ScoreShapes2x(benchmark::State& state) { RunScore(state, 2000, 400); }
void BM_ScoreFrames2x(benchmark::State& state) { RunScore(state, 4000, 200); }

BENCHMARK(BM_Score)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScoreShapes2x)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScoreFrames2x)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
