// The transform trackers' work on big selections.
//
// Scale drag: 2,000 selected shapes of 16 points in one key frame. A drag of 200 moves of the
// scale tracker's right handle: the first move saves the gesture's undo state, every move
// rebuilds the shapes from it with the scale so far and draws the key frame on a 640 x 480
// canvas, as the view does. Counters (the thread's processor time): moves_per_s (target: at
// least 60) and move_x_draw, the time of a move over the time of drawing the key frame alone
// (target: at most 2).
//
// Move over all frames: 1,000 key frames of 200 shapes, every shape selected, moved by the
// select tool's offset with the scope all frames: every key frame gets its undo state (a copy of
// its shapes) and moves. Counters: copy_MB, what one copy of the states costs the process (the
// growth when the movie is made), extra_peak_MB, how far the resident peak of the move lies above
// what the process held before it, and peak_x_copy, the one over the other (target: at most 2).

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <string>

#include "editor/commands/transform_command.h"
#include "editor/tools/trackers/transform_commands.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

#include "../support/bench_document.h"
#include "../support/bench_movie.h"

namespace {

using namespace glim;
// The thread's processor time: the machine the benchmarks run on is shared, and the moves are
// the work of this one thread.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void SelectAll(CFunMovie& movie) {
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        for (int i = 0; i < movie.GetKeyFrame(k)->GetShapeCount(); ++i) movie.GetKeyFrame(k)->GetShape(i)->Select();
}

long StatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

bool ResetPeakRss() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

void BM_ScaleDrag(benchmark::State& state) {
    bench::Document doc;
    CFunMovie& movie = *doc.GetCurrentMovie();
    bench::FillMovie(movie, doc, {1, 0, 2000, 16});
    SelectAll(movie);
    CKeyFrame& kf = *movie.GetKeyFrame(0);
    RasterCanvas canvas;
    canvas.Create(640, 480);
    draw::KeyFrameDrawArgs args;
    args.kinds = &doc.Kinds();
    args.canvas = &canvas;
    args.drawMarks = false;

    double drawSeconds = 0, moveSeconds = 0;
    long moves = 0, draws = 0;
    for (auto _ : state) {
        // The frame drawn alone, for the comparison.
        const double d0 = ThreadSeconds();
        for (int i = 0; i < 20; ++i) draw::DrawKeyFrame(kf, args);
        drawSeconds += ThreadSeconds() - d0;
        draws += 20;

        editor::FrameRangeState range;
        bool pushed = false;
        const editor::SelectionBox box{0, 600, 0, 480};
        const double m0 = ThreadSeconds();
        for (int step = 1; step <= 200; ++step) {
            editor::TransformParams p;
            p.fr = static_cast<float>(step) / 600.0f;
            editor::MakeTransformCommand(editor::TransformKind::Scale, p, {}).Execute(movie, doc, range, pushed, box);
            draw::DrawKeyFrame(kf, args);
        }
        moveSeconds += ThreadSeconds() - m0;
        moves += 200;
    }
    state.counters["moves_per_s"] = static_cast<double>(moves) / moveSeconds;
    state.counters["move_x_draw"] =
        (moveSeconds / static_cast<double>(moves)) / (drawSeconds / static_cast<double>(draws));
}
BENCHMARK(BM_ScaleDrag)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MoveAllFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const long empty = StatusKb("VmRSS");
        auto doc = std::make_unique<bench::Document>();
        CFunMovie& movie = *doc->GetCurrentMovie();
        bench::FillMovie(movie, *doc, {1000, 0, 200, 4});
        SelectAll(movie);
        malloc_trim(0);
        const long made = StatusKb("VmRSS");
        if (!ResetPeakRss()) {
            state.SkipWithError("the resident peak cannot be reset (/proc/self/clear_refs)");
            return;
        }
        const long before = StatusKb("VmRSS");
        state.ResumeTiming();

        editor::FrameRangeState range;
        range.scope = 1;
        bool pushed = false;
        editor::TransformParams p;
        p.pixelDx = 7;
        p.pixelDy = 3;
        p.zoom = 1.0f;
        editor::TransformFrameView view;
        view.doc = doc.get();
        editor::TransformCommand move = editor::MakeTransformCommand(editor::TransformKind::MoveBy, p, view);
        move.Execute(movie, *doc, range, pushed, {});
        move.ApplyToOtherFrames(movie, *doc, range, {}, {}, false);

        state.PauseTiming();
        const long peak = StatusKb("VmHWM");
        const double copy = static_cast<double>(made - empty) * 1024.0 / 1e6;
        const double extra = static_cast<double>(peak - before) * 1024.0 / 1e6;
        state.counters["copy_MB"] = copy;
        state.counters["extra_peak_MB"] = extra;
        state.counters["peak_x_copy"] = extra / copy;
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveAllFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
