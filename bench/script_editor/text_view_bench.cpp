// The script view over a 100,000-line script with the last screen showing:
//  - BM_ScriptViewRepaintLastScreen: one full repaint of that screen (the reference);
//  - BM_ScriptViewKeystrokeAtLine1: a character typed at line 1 (and taken away again),
//    each followed by what the view then repaints; "x_full_repaint" is its time over a
//    full repaint's, which the editor keeps at 1 or below;
//  - BM_ScriptViewCommentOpenerAtLine1: "/*" typed at line 1 (and taken away), which
//    recolours everything below; "x_full_repaint" is kept at 10 or below.
// Painting goes to the raster canvas with FreeType text, as a window's would.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "editor/text/script_colour.h"
#include "editor/text/text_buffer.h"
#include "editor/text/text_view.h"
#include "quiet_host.h"
#include "render/canvas/device_context.h"
#include "render/canvas/raster_canvas.h"

using namespace glim;
using namespace glim::editor;

namespace {

constexpr int kLines = 100000;
constexpr int kWidth = 800, kHeight = 600;
constexpr int kCellWidth = glim::bench::QuietTextViewHost::kCellWidth;
constexpr int kLineHeight = glim::bench::QuietTextViewHost::kLineHeight;

// Records what the view asks to repaint.
class BenchHost : public glim::bench::QuietTextViewHost {
public:
    BenchHost() : QuietTextViewHost(kWidth, kHeight) {}
    std::vector<RectI> invalid;
    void InvalidateRect(const RectI& r) override { invalid.push_back(r); }
    void ScrollArea(int, int, const RectI& area) override { invalid.push_back(area); }
};

class CanvasPainter : public TextPainter {
public:
    CanvasPainter() {
        m_canvas.Create(kWidth, kHeight);
        m_dc = m_canvas.GetDC();
        m_dc->SelectFont({"DejaVu Sans Mono", 13, false, false});
        m_dc->SetBkMode(BkMode::Transparent);
    }
    void FillRect(const RectI& r, TextColorRef c) override {
        m_dc->FillSolidRect(r.left, r.top, r.Width(), r.Height(), c);
    }
    void DrawText(int x, int y, const RectI&, std::string_view s, TextColorRef text, TextColorRef back, bool,
                  bool) override {
        m_dc->FillSolidRect(x, y, static_cast<int>(s.size()) * kCellWidth, kLineHeight, back);
        m_dc->SetTextColor(text);
        m_dc->TextOut(x, y, std::string(s));
    }

private:
    RasterCanvas m_canvas;
    DeviceContext* m_dc = nullptr;
};

class BenchScriptView : public CCrystalTextView {
public:
    std::uint32_t ParseLineColors(std::uint32_t cookie, int nLine, ColorSpan* blocks, int& count) override {
        return ParseScriptLineColors(cookie, std::string_view(GetLineData(nLine), GetLineLen(nLine)), blocks, count);
    }
};

std::string Script() {
    static const char* const kLinesOf[] = {
        "var count = 0; // the number of frames",
        "for (var i = 0; i < 10; i++) {",
        "\tcount += i * 0x10 + 3e2;",
        "\ttrace(\"frame \" + count);",
        "}",
        "_root.gotoAndPlay(count);",
    };
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        if (i) text += "\r\n";
        text += kLinesOf[i % 6];
    }
    return text;
}

struct LastScreen {
    CCrystalTextBuffer buffer;
    BenchHost host;
    BenchScriptView view;
    CanvasPainter painter;

    LastScreen() {
        buffer.CreateEmpty(0);
        int endLine = 0, endChar = 0;
        buffer.InsertTextAt(nullptr, 0, 0, Script().c_str(), endLine, endChar, 0);
        buffer.DiscardUndo();
        view.SetHost(&host);
        view.AttachBuffer(&buffer);
        view.Events().OnSetFocus();
        view.Moves().JumpTextEnd(false);
        FullRepaint();
        host.invalid.clear();
    }
    ~LastScreen() { view.DetachBuffer(); }

    void FullRepaint() { view.Paint().OnDraw(painter, {0, 0, kWidth, kHeight}); }
    void RepaintInvalid() {
        for (const RectI& r : host.invalid) view.Paint().OnDraw(painter, r);
        host.invalid.clear();
    }
    // Types `text` at line 1, repaints, takes it away, repaints.
    void TypeAndTakeBack(const char* text, int length) {
        int endLine = 0, endChar = 0;
        buffer.InsertTextAt(&view, 1, 0, text, endLine, endChar, 4);
        RepaintInvalid();
        buffer.RemoveTextRange(&view, 1, 0, 1, length, 5);
        RepaintInvalid();
    }
};

LastScreen& Screen() {
    static LastScreen* screen = new LastScreen;
    return *screen;
}

double SecondsOfFullRepaints(LastScreen& s, int count) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) s.FullRepaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ScriptViewRepaintLastScreen(benchmark::State& state) {
    LastScreen& s = Screen();
    for (auto _ : state) s.FullRepaint();
}

void EditBench(benchmark::State& state, const char* text, int length) {
    LastScreen& s = Screen();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) s.TypeAndTakeBack(text, length);
    const double edits = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    constexpr int kRepaints = 20;
    const double full = SecondsOfFullRepaints(s, kRepaints) / kRepaints;
    // Each iteration is two edits, each with its repaint.
    state.counters["x_full_repaint"] = edits / (2.0 * static_cast<double>(state.iterations())) / full;
}

void BM_ScriptViewKeystrokeAtLine1(benchmark::State& state) { EditBench(state, "x", 1); }

void BM_ScriptViewCommentOpenerAtLine1(benchmark::State& state) { EditBench(state, "/*", 2); }

}  // namespace

BENCHMARK(BM_ScriptViewRepaintLastScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptViewKeystrokeAtLine1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptViewCommentOpenerAtLine1)->Unit(benchmark::kMicrosecond);
