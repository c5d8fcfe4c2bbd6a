// The main window's commands on a large key frame, run by id through the controller as the menus
// and shortcuts send them.
//
// SelectAllNudge: Select All then Shift+Right on a key frame of 10,000 shapes; `pairs_per_s` is the
// rate of those pairs (target: at least 100).
//
// NudgeMemory: the resident peak one Shift+Right adds (its undo state included) against the peak of
// one copy of the key frame's shapes made by pushing a state directly; `x_one_copy` is their ratio
// (target: at most 3).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/editor_session.h"

#include "../support/bench_memory.h"

namespace {

using namespace glim;

constexpr int kShapes = 10000;

// A document whose first key frame holds `shapes` closed squares, under a controller with the
// select tool armed.
struct EditorFixture {
    explicit EditorFixture(int shapes) {
        doc.OnNewDocument();
        doc.SetUpDocument();
        CFunMovie& movie = *doc.GetMainMovie();
        CKeyFrame* frame = doc.GetKeyFrame(0);
        const PointI o = doc.GetStageOffset();
        for (int i = 0; i < shapes; ++i) {
            auto parent = std::make_unique<NSidedShape>("square", 1);
            NSidedShape* square = parent.get();
            square->SetLevel(i);
            movie.AddShapeParent(std::move(parent));
            auto s = std::make_unique<NSidedByFrame>(square, MakeRgb(200, i & 0xFF, 0), 0, MakeRgb(0, 0, 0), 1);
            const float x = static_cast<float>(o.x + (i % 100) * 5), y = static_cast<float>(o.y + (i / 100) * 4);
            for (auto [dx, dy] : {std::pair{0, 0}, {4, 0}, {4, 3}, {0, 3}})
                s->AddLineVertexAt(x + static_cast<float>(dx), y + static_cast<float>(dy), 0);
            std::unique_ptr<ShapeByFrame> owned(s.release());
            frame->AddShapeNoUndo(owned, &doc);
        }
        session.SetDocument(&doc);
        controller.GoToKeyFrame(0);
        controller.ExecuteCommand(editor::cmd::ID_SELECT_SHAPES);
    }
    ~EditorFixture() { session.SetDocument(nullptr); }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    app::CFunApp app;
    CFunDoc doc;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

void BM_SelectAllNudge(benchmark::State& state) {
    EditorFixture f(kShapes);
    const int before = f.doc.GetKeyFrame(0)->GetStateCount();
    for (auto _ : state) {
        if (!f.controller.ExecuteCommand(editor::cmd::ID_SELECT_ALL) ||
            !f.controller.ExecuteCommand(editor::cmd::ID_NUDGE_RIGHT)) {
            state.SkipWithError("Select All or the nudge did nothing");
            return;
        }
    }
    if (f.doc.GetKeyFrame(0)->GetStateCount() == before) state.SkipWithError("the nudge pushed no undo state");
    state.counters["pairs_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelectAllNudge)->Unit(benchmark::kMillisecond)->UseRealTime();

// The resident peak (kB) that `work` adds to what the process held before it.
template <typename Work>
long PeakAdded(Work&& work) {
    malloc_trim(0);
    if (!bench::ResetPeakRss()) return -1;
    const long before = bench::StatusKb("VmRSS");
    work();
    return bench::StatusKb("VmHWM") - before;
}

void BM_NudgeMemory(benchmark::State& state) {
    long copyKb = 0, nudgeKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            EditorFixture f(kShapes);
            f.controller.ExecuteCommand(editor::cmd::ID_SELECT_ALL);
            copyKb = PeakAdded([&] { f.doc.GetKeyFrame(0)->PushState(0, "Copy", 0, f.doc); });
        }
        {
            EditorFixture f(kShapes);
            f.controller.ExecuteCommand(editor::cmd::ID_SELECT_ALL);
            state.ResumeTiming();
            nudgeKb = PeakAdded([&] { f.controller.ExecuteCommand(editor::cmd::ID_NUDGE_RIGHT); });
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    if (copyKb <= 0 || nudgeKb < 0) {
        state.SkipWithError("the resident peak cannot be measured (/proc/self/clear_refs)");
        return;
    }
    state.counters["copy_MiB"] = static_cast<double>(copyKb) / 1024.0;
    state.counters["nudge_MiB"] = static_cast<double>(nudgeKb) / 1024.0;
    state.counters["x_one_copy"] = static_cast<double>(nudgeKb) / static_cast<double>(copyKb);
}
BENCHMARK(BM_NudgeMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
