// The List of Shapes after an edit: one shape of a key frame of 5,000 renamed, then the pane's
// rows rebuilt and the selection marked on them. `x_walk_labels` is the rebuild's time over a
// walk of the key frame's shapes that formats each one's label into a row text (target: at most
// 2).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "editor/structure/pane_sync.h"
#include "editor/structure/tree_ctrl.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

#include "../support/bench_movie.h"

namespace {

using namespace glim;
using namespace glim::editor::structure;
using Clock = std::chrono::steady_clock;

constexpr int kShapes = 5000;

struct PaneShell : StructureShell {
    MovieContext& Doc() override { return doc; }
    int CurrentFrameIndex() const override { return 0; }
    void GoToKeyFrame(int, int, int, int, int, int, int) override {}
    BasicMovieContext doc;
};

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_ShapeListRebuild(benchmark::State& state) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    PaneShell shell;  // the document outlives the movie that reports to it
    CFunMovieHolder holder{MakeMovie()};
    holder.m_bRoot = 1;
    CFunMovie& movie = *holder.GetMovie();
    movie.SetDocument(&shell.doc);
    shell.doc.SetCurrentMovie(&holder, &movie);
    bench::FillMovie(movie, shell.doc, {1, 0, kShapes, 4});
    CKeyFrame& kf = *movie.GetKeyFrame(0);
    // A few selected shapes, as after a click, so that marking the rows has work to do.
    for (int i = 0; i < kf.GetShapeCount(); i += 500) kf.GetShape(i)->Select();

    CTreeCtrlEx tree;
    ShapeListTreeSync list(shell);
    list.SetTree(&tree);
    list.Rebuild(true);

    double rebuildMs = 0, walkMs = 0;
    int edit = 0;
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(kShapes));
    for (auto _ : state) {
        // The change: one shape renamed.
        CShapeParent* renamed = kf.GetShape(edit++ % kShapes)->GetShapeParent();
        renamed->SetName("Edited" + std::to_string(edit));
        const auto t0 = Clock::now();
        list.Rebuild(true);
        const auto t1 = Clock::now();
        rows.clear();
        for (int i = kf.GetShapeCount() - 1; i >= 0; --i)
            if (const ShapeByFrame* s = kf.GetShape(i))
                if (const CShapeParent* p = s->GetShapeParent()) rows.push_back(p->GetName());
        benchmark::DoNotOptimize(rows.data());
        const auto t2 = Clock::now();
        rebuildMs += Millis(t1 - t0);
        walkMs += Millis(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rebuild_ms"] = rebuildMs / n;
    state.counters["x_walk_labels"] = walkMs > 0 ? rebuildMs / walkMs : 0;
    if (tree.AllRows().size() != static_cast<std::size_t>(kShapes) + 1) state.SkipWithError("rows missing");
    movie.DeleteContents();
}
BENCHMARK(BM_ShapeListRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
