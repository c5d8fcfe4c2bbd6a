// Opening a 100,000-line script in the script editor: the text is loaded into a buffer, every
// line's colouring state is worked out down to the last line, and the last screen is painted
// with its colour blocks. Measured against reading the same file and counting its lines;
// `x_read_and_count` is their ratio (target: at most 10).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/bench_clock.h"
#include "editor/text/script_view.h"
#include "editor/text/text_buffer.h"
#include "editor/text/text_view.h"
#include "quiet_host.h"

namespace {

using namespace glim::editor;

constexpr int kScriptLines = 100000;

// Statements, comments across lines, strings, numbers and a directive, as scripts have them.
std::string GenerateColourScript(int lines) {
    static const char* const kLines[] = {
        "// move the clip along",
        "var speed = 12;",
        "function step(clip) {",
        "    clip._x += speed * Math.cos(angle);",
        "    if (clip._x > 550) clip._x = 0;",
        "    trace(\"x is \" + clip._x);",
        "}",
        "/* a note that runs",
        "   over two lines */",
        "#include \"common.as\"",
        "_root.onEnterFrame = function() { step(ball); };",
        "colour = 0xff8800; scale = 3e2;",
    };
    std::string s;
    s.reserve(static_cast<size_t>(lines) * 32);
    for (int i = 0; i < lines; ++i) {
        s += kLines[i % (sizeof(kLines) / sizeof(kLines[0]))];
        s += "\r\n";
    }
    return s;
}

// A window of 800 by 600 pixels with an 8 by 16 font that draws nothing.
class ScreenHost : public glim::bench::QuietTextViewHost, public TextPainter {
public:
    ScreenHost() : QuietTextViewHost(800, 600) {}
    void FillRect(const glim::RectI&, TextColorRef) override {}
    void DrawText(int, int, const glim::RectI&, std::string_view text, TextColorRef, TextColorRef, bool,
                  bool) override {
        drawn += text.size();
    }
    size_t drawn = 0;
};

// Reads the file and counts its lines.
int ReadAndCountLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int lines = 0;
    for (const char c : text) lines += c == '\n';
    return lines;
}

void BM_LoadAndColourScript(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "glim_bench_script_colour.as";
    { std::ofstream(path, std::ios::binary) << GenerateColourScript(kScriptLines); }
    double readSeconds = 0, openSeconds = 0;
    for (auto _ : state) {
        double t0 = glim::bench::ThreadSeconds();
        benchmark::DoNotOptimize(ReadAndCountLines(path.string()));
        double t1 = glim::bench::ThreadSeconds();
        readSeconds += t1 - t0;

        t0 = glim::bench::ThreadSeconds();
        CCrystalTextBuffer buffer;
        if (!buffer.LoadText(path.string().c_str())) state.SkipWithError("the script did not load");
        ScreenHost screen;
        CScriptView view;
        view.SetHost(&screen);
        view.AttachBuffer(&buffer);
        view.Scroll().SetTopLine(buffer.GetLineTotal() - view.Layout().GetVisibleLines(), false);
        view.Paint().OnDraw(screen, {0, 0, screen.ClientWidth(), screen.ClientHeight()});
        t1 = glim::bench::ThreadSeconds();
        openSeconds += t1 - t0;
        if (screen.drawn == 0) state.SkipWithError("the last screen drew nothing");
        view.DetachBuffer();
        buffer.ReleaseAll();
    }
    std::filesystem::remove(path);
    state.counters["x_read_and_count"] = openSeconds / readSeconds;
    state.counters["open_ms"] = 1000.0 * openSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadAndColourScript)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
