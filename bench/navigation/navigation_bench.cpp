// The Actions and Sounds Overview's layout and the Navigation Overview's two page refreshes on a
// movie of 4,000 key frames (a Stop Movie on every tenth) with 500 buttons of three actions each
// (two Go To Frame jumps and a Get URL). `x_list` is their processor time over the time of one pass
// that lists every action of the movie (each action's overview labels; target: at most 3); the
// Frames2x run gives the same figures for 8,000 key frames, and `x_4000` its time over the
// 4,000-key-frame run's (target: at most 2.2).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/commands/actions_sounds_overview.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/navigation_overview.h"
#include "kinds/clip/clip.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "support/editor_session.h"

#include "../support/bench_clock.h"
#include "../support/bench_movie.h"

namespace {

using namespace glim;

constexpr int kButtons = 500;

double NowMs() { return bench::ThreadSeconds() * 1000.0; }

struct NavigationMovie {
    explicit NavigationMovie(int keyFrames) {
        doc.OnNewDocument();
        doc.SetUpDocument();
        CFunMovie& movie = *doc.GetCurrentMovie();
        movie.RemoveKeyFrame(movie.GetKeyFrame(0));
        bench::FillMovie(movie, doc, {keyFrames, 4, 0, 4});
        if (doc.GetSceneCount() > 0) doc.GetScene(0)->SetFrameCount(keyFrames);
        for (int k = 0; k < keyFrames; k += 10) movie.GetKeyFrame(k)->AddAction(MakeAction(ActionClass::StopMovie));
        for (int b = 0; b < kButtons; ++b) {
            auto button = std::make_unique<CShapeButton>("Button" + std::to_string(b));
            for (int j = 0; j < 2; ++j) {
                auto jump = MakeAction(ActionClass::BtnGoToFrame);
                jump->SetGoTo(0, 1, 0, 0, (b * 7 + j * 3) % keyFrames);
                button->AddAction(jump.release());
            }
            auto link = MakeAction(ActionClass::BtnGetURL);
            link->SetText("https://example.org/" + std::to_string(b));
            link->SetText2(b % 2 ? "_blank" : "");
            button->AddAction(link.release());
            movie.AddShapeParent(std::move(button));
        }
        session.SetDocument(&doc);
    }
    ~NavigationMovie() { session.SetDocument(nullptr); }

    // One pass over every action of the movie, as a plain listing would make it.
    std::size_t ListEveryAction() {
        CFunMovie& movie = *doc.GetCurrentMovie();
        std::size_t lines = 0;
        auto list = [&](const CAction* action) {
            if (const Action* a = AsAction(action)) lines += a->OverviewLabels(&movie, &doc).size();
        };
        for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
            for (int i = 0; i < movie.GetKeyFrame(k)->GetActionCount(); ++i) list(movie.GetKeyFrame(k)->GetAction(i));
        for (int s = 0; s < movie.GetShapeParentCount(); ++s)
            for (int i = 0; i < movie.GetShapeParent(s)->GetActionCount(); ++i)
                list(movie.GetShapeParent(s)->GetAction(i));
        return lines;
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

double g_Ms4000 = 0;

void RunNavigation(benchmark::State& state, int keyFrames) {
    NavigationMovie m(keyFrames);
    editor::ActionsSoundsOverview overview(m.controller);
    editor::NavigationOverview navigation(m.controller);
    double pagesMs = 0, listMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const double t0 = NowMs();
        overview.Layout();
        navigation.frames.Refresh();
        navigation.urls.Refresh();
        const double t1 = NowMs();
        benchmark::DoNotOptimize(m.ListEveryAction());
        const double t2 = NowMs();
        pagesMs += t1 - t0;
        listMs += t2 - t1;
        ++runs;
    }
    const double ms = pagesMs / runs;
    if (keyFrames == 4000) g_Ms4000 = ms;
    state.counters["pages_ms"] = ms;
    state.counters["list_ms"] = listMs / runs;
    state.counters["x_list"] = pagesMs / listMs;
    if (keyFrames != 4000 && g_Ms4000 > 0) state.counters["x_4000"] = ms / g_Ms4000;
    state.counters["rows"] =
        static_cast<double>(overview.Rows().size() + navigation.frames.Rows().size() + navigation.urls.Rows().size());
}

void BM_Navigation(benchmark::State& state) { RunNavigation(state, 4000); }
void BM_NavigationFrames2x(benchmark::State& state) { RunNavigation(state, 8000); }

BENCHMARK(BM_Navigation)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_NavigationFrames2x)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
