// Exporting a movie with effects: a text of 200 letters carrying a letter-by-letter effect (Spin,
// or one of the three engines with the longest scripts: Particles, Block Mask and Multi-wipe) and
// 1,000 squares each carrying a blur filter, all on one key frame, exported through the
// document's export as a file. Each iteration also exports the same movie without its effects
// and compiles the effect's scripts on their own; the counter x_target is the time with effects
// over the time without them plus the compile time (target: at most 2); x_target_cpu is the same
// ratio of this thread's processor time, which leaves out the waits for the disk.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "effects/filter/filters.h"
#include "effects/letter/by_char.h"
#include "effects/letter/effect_clip.h"
#include "effects/letter/letter_table.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"
#include "script/script_document.h"

namespace {

using namespace glim;
using Clock = std::chrono::steady_clock;

// This thread's processor time, seconds: what the export itself costs, without the waits for
// the disk (the file is synced before it replaces the old one) that a busy machine stretches.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wall and processor seconds of one call; wall -1 when it failed.
struct Timed {
    double wall = -1, cpu = 0;
};

constexpr int kLetters = 200;
constexpr int kSquares = 1000;

// The letter effect of each run: Spin, then the engines with the longest scripts.
constexpr const char* kEngineTags[] = {nullptr, "$par$", "$blo$", "$mwi$"};

std::unique_ptr<CByCharAS> MakeLetterEffect(int run) {
    const char* tag = kEngineTags[run];
    if (!tag) return std::make_unique<CSpinAS>();
    return MakeTableLetterEffect(tag);
}

std::string Letters() {
    static const std::string kWords = "Glimmerstride";
    std::string s;
    for (int i = 0; i < kLetters; ++i) s += kWords[static_cast<size_t>(i) % kWords.size()];
    return s;
}

struct EffectsMovie {
    EffectsMovie(bool effects, int run) {
        doc.OnNewDocument();
        doc.SetUpDocument();
        doc.m_Settings.m_nFlashVersion = 8;
        doc.m_Settings.m_bCompress = false;
        CFunMovie& movie = *doc.GetMainMovie();
        CKeyFrame* frame = doc.GetKeyFrame(0);
        const PointI o = doc.GetStageOffset();
        for (int i = 0; i < kSquares; ++i) {
            auto parent = std::make_unique<NSidedShape>("square", 1);
            NSidedShape* square = parent.get();
            square->SetLevel(i);
            if (effects) square->AddEffect(EffectList::Filters, std::make_unique<CBlurFilter>());
            movie.AddShapeParent(std::move(parent));
            auto s = std::make_unique<NSidedByFrame>(square, MakeRgb(200, 0, 0), 0, MakeRgb(200, 0, 0), 1);
            const float x = static_cast<float>(o.x + (i % 40) * 13), y = static_cast<float>(o.y + (i / 40) * 11);
            for (auto [dx, dy] : {std::pair{0, 0}, {10, 0}, {10, 8}, {0, 8}})
                s->AddLineVertexAt(x + static_cast<float>(dx), y + static_cast<float>(dy), 0);
            std::unique_ptr<ShapeByFrame> owned(s.release());
            frame->AddShapeNoUndo(owned, &doc);
        }
        auto f = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, 1);
        CShapeFont* font = f.get();
        movie.AddShapeFont(std::move(f));
        SplitTextIntoLetters(movie, *font, Letters());
        auto text = std::make_unique<CShapeText>("letters", Letters(), font, 12, 0);
        CShapeText* raw = text.get();
        raw->SetLevel(kSquares);
        if (effects) raw->AddEffect(EffectList::MotionScripts, MakeLetterEffect(run));
        movie.AddShapeParent(std::move(text));
        auto state = std::make_unique<CTextByFrame>(raw, 0, 0, 1);
        state->SetPosition({static_cast<float>(o.x + 10), static_cast<float>(o.y + 280)});
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        frame->AddShapeNoUndo(s, &doc);
    }

    Timed Export(const std::string& path) {
        const auto t0 = Clock::now();
        const double c0 = ThreadSeconds();
        const bool ok = doc.ExportSwfMovie(path, true, true);
        const double cpu = ThreadSeconds() - c0;
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        return {ok ? seconds : -1, cpu};
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
};

// The effect clip's scripts compiled as the export compiles them.
Timed CompileEffectScripts(int run) {
    const std::unique_ptr<CByCharAS> effect = MakeLetterEffect(run);
    EffectClipSource source;
    source.isText = true;
    source.text.text = Letters();
    source.makeGlyph = [](const PlacedLetter&) { return EffectGlyph{}; };
    const auto clip =
        GenerateEffectClip(*effect, source, {platform::ProgramDataFolder(), platform::ProgramDataFolder()}, nullptr);
    if (!clip) return {};
    script::AsScriptDocument quiet;
    const auto t0 = Clock::now();
    const double c0 = ThreadSeconds();
    auto compile = [&](const EffectClipNode& node, auto& self) -> void {
        for (const std::string& text : node.scripts) {
            if (text.empty()) continue;
            script::AsScriptCompiler compiler(&quiet);
            swf::ActionBuilder out(8);
            compiler.Compile(text, out);
            benchmark::DoNotOptimize(out.Bytes().data());
        }
        for (const auto& child : node.children) self(*child, self);
    };
    compile(*clip->outer, compile);
    return {std::chrono::duration<double>(Clock::now() - t0).count(), ThreadSeconds() - c0};
}

void BM_ExportWithEffects(benchmark::State& state) {
    const int run = static_cast<int>(state.range(0));
    EffectsMovie with(true, run), without(false, run);
    const auto folder = platform::PrivateTempFolder();
    const std::string a = (folder / "effects-bench-a.swf").string(), b = (folder / "effects-bench-b.swf").string();
    double withSeconds = 0, withoutSeconds = 0, compileSeconds = 0;
    double withCpu = 0, withoutCpu = 0, compileCpu = 0;
    for (auto _ : state) {
        const Timed wo = without.Export(b), w = with.Export(a), c = CompileEffectScripts(run);
        if (w.wall < 0 || wo.wall < 0 || c.wall < 0) {
            state.SkipWithError("an export failed");
            return;
        }
        state.SetIterationTime(w.wall);
        withSeconds += w.wall;
        withoutSeconds += wo.wall;
        compileSeconds += c.wall;
        withCpu += w.cpu;
        withoutCpu += wo.cpu;
        compileCpu += c.cpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["without_ms"] = withoutSeconds / n * 1e3;
    state.counters["compile_ms"] = compileSeconds / n * 1e3;
    state.counters["x_target"] = withSeconds / (withoutSeconds + compileSeconds);
    state.counters["with_cpu_ms"] = withCpu / n * 1e3;
    state.counters["without_cpu_ms"] = withoutCpu / n * 1e3;
    state.counters["x_target_cpu"] = withCpu / (withoutCpu + compileCpu);
    std::error_code ec;
    std::filesystem::remove(a, ec);
    std::filesystem::remove(b, ec);
}
BENCHMARK(BM_ExportWithEffects)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
