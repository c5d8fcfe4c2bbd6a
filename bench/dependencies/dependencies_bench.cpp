// The Dependencies report of a document with 200 library clips nested 4 deep: 50 clips on each
// level, each clip above the last level placing 5 instances of clips of the level below, and the
// main movie placing 5 clips of the first level. Every clip shows an image and loads a movie from
// its key frame, so the report has a row for each place a clip is reached from (about 21,000).
// `x_memo` is the report's processor time over the time of producing the same rows from each
// movie's own rows, made once and kept (target: at most 2); the run stops with an error when the
// two differ.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/host/scripted_host.h"
#include "document/dependencies.h"
#include "document/fun_doc.h"
#include "support/clip_shapes.h"

#include "../support/bench_clock.h"

namespace {

using namespace glim;

constexpr int kLevels = 4;
constexpr int kPerLevel = 50;
constexpr int kInstances = 5;

// A clip's own rows, with where they are told apart: rows of the clip's objects take the path
// and "/", rows of its key frame the path, "/" and the key frame's name.
struct OwnRow {
    DependencyRow row;
    bool frame = false;
};

struct MemoClip {
    std::string description;
    std::vector<OwnRow> own;
    std::vector<std::pair<std::string, int>> children;  // instance name, clip index
};

struct DependencyMovie {
    DependencyMovie() {
        doc.OnNewDocument();
        doc.SetUpDocument();
        std::vector<CFunMovie*> movies;
        for (int level = 0; level < kLevels; ++level)
            for (int c = 0; c < kPerLevel; ++c) {
                const std::string name = "L" + std::to_string(level) + "C" + std::to_string(c);
                CFunMovie& clip = *doc.AddMovieClip(MakeMovie()).Movie();
                clip.SetDocument(&doc);
                clip.m_bMainMovie = 0;
                clip.m_Description = name;
                glim::test::AddClipFrame(clip, 0);
                auto bitmap = std::make_unique<CShapeBitmap>(name + ".png");
                CShapeBitmap* image = bitmap.get();
                clip.AddShapeBitmap(std::move(bitmap));
                CShapeParent* square = glim::test::AddSquareTo(doc, clip, 0, 0, 0, 10, 0xFF)->GetShapeParent();
                square->SetName("pic");
                square->SetShapeBitmap(image);
                auto load = MakeAction(ActionClass::LoadMovie);
                load->SetText(name + ".swf");
                clip.GetKeyFrame(0)->AddAction(std::move(load));
                movies.push_back(&clip);
                memo.push_back({name,
                                {{{"image", name + ".png", "pic", ""}, false},
                                 {{"load swf", name + ".swf", "", "Key frame 1"}, true}},
                                {}});
            }
        auto place = [&](CFunMovie& holder, int level, int first, std::vector<std::pair<std::string, int>>& children) {
            for (int j = 0; j < kInstances; ++j) {
                const int index = level * kPerLevel + (first + j) % kPerLevel;
                const std::string name = "i" + std::to_string(j);
                auto* instance = glim::test::AddClipTo(doc, holder, name);
                instance->AttachNestedMovie(&doc, movies[static_cast<size_t>(index)]);
                glim::test::PlaceClip(doc, holder, 0, instance, static_cast<float>(j * 20), 0);
                children.emplace_back(name, index);
            }
        };
        for (int level = 0; level + 1 < kLevels; ++level)
            for (int c = 0; c < kPerLevel; ++c) {
                const auto index = static_cast<size_t>(level * kPerLevel + c);
                place(*movies[index], level + 1, c * kInstances, memo[index].children);
            }
        place(*doc.GetMainMovie(), 0, 0, mainChildren);
    }

    // The report from the kept rows: the library clips under their descriptions, then the main
    // movie's instances under their names, each clip's own rows before those of its instances.
    std::vector<DependencyRow> FromMemo() const {
        std::vector<DependencyRow> rows;
        for (size_t i = 0; i < memo.size(); ++i) Emit(static_cast<int>(i), memo[i].description, rows);
        for (const auto& [name, index] : mainChildren) Emit(index, name, rows);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const DependencyRow& a, const DependencyRow& b) { return a.type < b.type; });
        return rows;
    }

    void Emit(int index, const std::string& path, std::vector<DependencyRow>& rows) const {
        const MemoClip& clip = memo[static_cast<size_t>(index)];
        for (const OwnRow& own : clip.own) {
            DependencyRow row = own.row;
            row.where = own.frame ? path + "/" + row.where : path + "/";
            rows.push_back(std::move(row));
        }
        for (const auto& [name, child] : clip.children) Emit(child, name, rows);
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    std::vector<MemoClip> memo;
    std::vector<std::pair<std::string, int>> mainChildren;
};

void BM_Dependencies(benchmark::State& state) {
    DependencyMovie movie;
    if (CollectDependencies(movie.doc) != movie.FromMemo()) {
        state.SkipWithError("the report and the rows from the kept rows differ");
        return;
    }
    double reportSeconds = 0, memoSeconds = 0;
    size_t rows = 0;
    for (auto _ : state) {
        double t0 = bench::ThreadSeconds();
        auto report = CollectDependencies(movie.doc);
        double t1 = bench::ThreadSeconds();
        auto fromMemo = movie.FromMemo();
        double t2 = bench::ThreadSeconds();
        benchmark::DoNotOptimize(report.data());
        benchmark::DoNotOptimize(fromMemo.data());
        reportSeconds += t1 - t0;
        memoSeconds += t2 - t1;
        rows = report.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["report_ms"] = reportSeconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["memo_ms"] = memoSeconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["x_memo"] = memoSeconds > 0 ? reportSeconds / memoSeconds : 0.0;
}
BENCHMARK(BM_Dependencies)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
