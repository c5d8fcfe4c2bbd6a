// The shape-only preview of an effect dialog (the selected shape alone with the chosen motion
// script, as a one-frame test movie and its page) in a movie of 200 key frames and in a movie of
// one key frame. The counter x_target is the time in the long movie over the time in the short
// one (target: at most 1.5): the preview must not grow with the movie around the shape.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "editor/dialogs/motion_script_dialog.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace {

using namespace glim;
using Clock = std::chrono::steady_clock;

constexpr int kLongMovie = 200;
constexpr int kShapesPerFrame = 20;
constexpr int kSpinCommand = 33118;

struct PreviewMovie {
    explicit PreviewMovie(int keyFrames, const std::filesystem::path& folder) {
        doc.OnNewDocument();
        doc.SetUpDocument();
        doc.m_strWorkFolder = folder.string();
        CFunMovie& movie = *doc.GetCurrentMovie();
        for (int k = 1; k < keyFrames; ++k) doc.AppendNewKeyFrame();
        for (int n = 0; n < kShapesPerFrame; ++n) {
            auto parent = std::make_unique<NSidedShape>("square", 1);
            parent->AssignNextLevel(movie);
            CShapeParent* p = parent.get();
            movie.AddShapeParent(std::move(parent));
            for (int k = 0; k < keyFrames; ++k) {
                auto s = std::make_unique<NSidedByFrame>(p, 0, 1, 0, 1);
                const float x = 10.0f + static_cast<float>(n * 12 + k % 7), y = 10.0f + static_cast<float>(n * 9);
                for (PointF q : {PointF{x, y}, PointF{x + 10, y}, PointF{x + 10, y + 10}, PointF{x, y + 10}})
                    s->AddLineVertexAt(q.x, q.y, 0);
                if (k == 0 && n == 0) s->Select();
                std::unique_ptr<ShapeByFrame> state = std::move(s);
                doc.GetKeyFrame(k)->AddShapeNoUndo(state, &doc);
            }
        }
        effect = editor::MakeMotionScriptForCommand(kSpinCommand);
    }

    // Seconds of one preview export; -1 when it failed.
    double Preview() {
        const auto t0 = Clock::now();
        if (!MakeMotionScriptTestMovie(doc, effect.get(), 0, 0)) return -1;
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }

    CFunDoc doc;
    std::unique_ptr<CEffect> effect;
};

void BM_ShapePreview(benchmark::State& state) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const std::filesystem::path folder = platform::PrivateTempFolder() / "preview-bench";
    std::filesystem::create_directories(folder / "long");
    std::filesystem::create_directories(folder / "short");
    PreviewMovie longMovie(kLongMovie, folder / "long"), shortMovie(1, folder / "short");
    double longSeconds = 0, shortSeconds = 0;
    for (auto _ : state) {
        const double s = shortMovie.Preview(), l = longMovie.Preview();
        if (s < 0 || l < 0) {
            state.SkipWithError("a preview failed");
            break;
        }
        state.SetIterationTime(l);
        longSeconds += l;
        shortSeconds += s;
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && shortSeconds > 0) {
        state.counters["short_ms"] = shortSeconds / n * 1e3;
        state.counters["x_target"] = longSeconds / shortSeconds;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ShapePreview)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
