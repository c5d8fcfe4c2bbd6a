// The two library windows' costs that grow with the movie:
// - BM_TemplateRefresh: one refresh of the Text Effects Templates dialog (read the template,
//   rewrite it for a text of 40 letters stretched with a frame step of 3, and export the preview
//   of the whole movie of 300 key frames with it laid on; no browser), against a plain export of
//   those same frames. x_target = refresh / export (target: at most 1.5).
// - BM_SymbolLibraryRefill: the Symbol Library reading its pages again for 200 clips nested 4
//   deep, each placed 5 times, against one walk of the instance tree (counting every clip's uses).
//   x_target = refill / walk (target: at most 2).
// Both are timed in the thread's processor time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/symbol_uses.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/text_effects_templates.h"
#include "editor/structure/symbol_library.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "render/text/installed_fonts.h"
#include "support/editor_session.h"

#include "../support/bench_clock.h"
#include "../support/bench_movie.h"

namespace {

using namespace glim;
namespace fs = std::filesystem;

constexpr int kMovieKeyFrames = 300;
constexpr int kShapesPerKeyFrame = 10;
constexpr int kFrameStep = 3;
constexpr const char* kTemplate = "Typewriter";
// Forty letters.
constexpr const char* kText = "Glimmerstride text effects in forty chars";

struct TemplateRefresh {
    TemplateRefresh() {
        doc.OnNewDocument();
        doc.SetUpDocument();
        bench::FillMovie(*doc.GetMainMovie(), doc, {kMovieKeyFrames - 1, 0, kShapesPerKeyFrame, 4});
        if (doc.GetSceneCount() > 0) doc.GetScene(0)->SetFrameCount(kMovieKeyFrames);
        app.m_strTextEffectsPath = (platform::ProgramDataFolder() / "Text Effects").string();
        app.m_strWorkingFolder = platform::PrivateTempFolder().string();
        app.m_bPreviewEntireMovie = 1;
        fonts.Build({{"DejaVu Sans", 0}});
        fonts.BuildSorted();
        model = std::make_unique<editor::TextTemplatesModel>(
            run, fonts, [](const std::string&) { return std::vector<std::uint32_t>{400}; });
        // Refreshes run when the benchmark asks, never on their own.
        model->host.postRefresh = [] {};
        model->Open();
        model->TypeText(kText);
        const auto& names = model->Templates();
        const auto at = std::find(names.begin(), names.end(), kTemplate);
        if (at == names.end() || !model->ChooseTemplate(static_cast<int>(at - names.begin()))) return;
        model->RefreshPreview();
        // "End at" so far that each staged key frame steps over three of the movie's.
        const int staged = doc.GetMainMovie()->GetAltFrameCount();
        model->ChooseEnd(kFrameStep * (staged - 1) - 1);
        ready = model->FrameStep() == kFrameStep;
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    app::CFunApp app;
    InstalledFontList fonts;
    editor::TextTemplatesRun run{doc, app, 0};
    std::unique_ptr<editor::TextTemplatesModel> model;
    bool ready = false;
};

void BM_TemplateRefresh(benchmark::State& state) {
    TemplateRefresh t;
    if (!t.ready) {
        state.SkipWithError("the template could not be stretched with a step of 3");
        return;
    }
    double refresh = 0, exported = 0;
    for (auto _ : state) {
        const double t0 = bench::ThreadSeconds();
        t.model->RefreshPreview();
        const double t1 = bench::ThreadSeconds();
        if (!editor::ExportStagedPreview(t.doc, true, t.model->StartFrame(), 0, 0)) {
            state.SkipWithError("the export failed");
            return;
        }
        const double t2 = bench::ThreadSeconds();
        state.SetIterationTime(t1 - t0);
        refresh += t1 - t0;
        exported += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["staged_key_frames"] = t.doc.GetMainMovie()->GetAltFrameCount();
    state.counters["span"] = t.model->Span();
    state.counters["export_ms"] = exported / n * 1e3;
    state.counters["x_target"] = exported > 0 ? refresh / exported : 0;
}
BENCHMARK(BM_TemplateRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

constexpr int kLevels = 4;
constexpr int kClipsPerLevel = 50;
constexpr int kInstancesPerClip = 5;

// Level 1's clips are placed in the main movie, five times each; clip c of each deeper level five
// times in clip c of the level above.
struct NestedClips {
    NestedClips() {
        doc.OnNewDocument();
        doc.SetUpDocument();
        while (doc.GetMovieClipCount() > 0) doc.RemoveMovieClipEntry(&doc.GetMovieClip(0));
        for (int level = 0; level < kLevels; ++level)
            for (int c = 0; c < kClipsPerLevel; ++c) {
                auto holder = std::make_unique<CShapeSprite>("Clip " + std::to_string(level) + "." + std::to_string(c));
                holder->CreateNestedMovie(&doc);
                CFunMovie* movie = holder->GetMovie();
                auto kf = std::make_unique<CKeyFrame>(0);
                kf->CreateInitialState();
                kf->m_nTweens = -1;
                movie->AddKeyFrame(std::move(kf));
                movie->m_Description = holder->GetName();
                doc.AddMovieClip(movie->shared_from_this());
                clips.push_back(movie);
                holders.push_back(std::move(holder));
            }
        int named = 0;
        for (int level = 0; level < kLevels; ++level)
            for (int c = 0; c < kClipsPerLevel; ++c)
                for (int i = 0; i < kInstancesPerClip; ++i) {
                    CFunMovie& parent = level == 0 ? *doc.GetMainMovie()
                                                   : *clips[static_cast<size_t>((level - 1) * kClipsPerLevel + c)];
                    CFunMovie& symbol = *clips[static_cast<size_t>(level * kClipsPerLevel + c)];
                    auto shape = std::make_unique<CShapeSprite>("i" + std::to_string(++named));
                    shape->AttachNestedMovie(&doc, &symbol);
                    shape->AssignNextLevel(parent);
                    CShapeSprite* raw = shape.get();
                    parent.AddShapeParent(std::move(shape));
                    auto placed = std::make_unique<CSpriteByFrame>(raw);
                    placed->SetPosition({static_cast<float>(i * 20), static_cast<float>(c)});
                    std::unique_ptr<ShapeByFrame> owned(std::move(placed));
                    parent.GetKeyFrame(0)->AddShapeNoUndo(owned, &doc);
                }
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    std::vector<std::unique_ptr<CShapeSprite>> holders;
    std::vector<CFunMovie*> clips;
};

void BM_SymbolLibraryRefill(benchmark::State& state) {
    NestedClips tree;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& frame = session.Context();
    session.SetDocument(&tree.doc);
    editor::structure::SymbolLibrary library(frame);
    CFunMovie& deepest = *tree.clips.back();
    double refill = 0, walk = 0;
    int uses = 0;
    for (auto _ : state) {
        const double t0 = bench::ThreadSeconds();
        library.RefreshPages();
        const double t1 = bench::ThreadSeconds();
        uses = CountAllSymbolUses(*tree.doc.GetMainMovie())[&deepest];
        const double t2 = bench::ThreadSeconds();
        state.SetIterationTime(t1 - t0);
        refill += t1 - t0;
        walk += t2 - t1;
    }
    session.SetDocument(nullptr);
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(library.Rows(editor::structure::LibraryPage::MovieClips).size());
    state.counters["deepest_uses"] = uses;
    state.counters["walk_ms"] = walk / n * 1e3;
    state.counters["x_target"] = walk > 0 ? refill / walk : 0;
}
BENCHMARK(BM_SymbolLibraryRefill)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
