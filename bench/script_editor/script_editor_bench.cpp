// The script editor on a 100,000-line script.
//
// Edits, undo and redo: 10,000 mixed edits through the editing view (typing,
// Enter with its indentation, Backspace, Delete, a pasted block, Tab and
// Shift+Tab over three lines) at places spread over the script, then every step
// the history kept (it keeps 1,024 records) undone and redone. Counters, in
// processor microseconds of this thread: `edit_us` per edit, `edit100_us` and
// `edit10000_us` per edit among the first 200 and the last 200 (the mean over
// the kinds of each kind's median; `late_x_early` their ratio, at most 1, the
// script being some 4% longer at the end), `undo_us` and `redo_us` per step, and `undo_x_edit`
// and `redo_x_edit`: for each kind of edit, undoing (redoing) the kept edits of
// that kind against making them, the worst kind shown (at most 2).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/bench_clock.h"
#include "editor/text/edit_view.h"
#include "editor/text/text_buffer.h"
#include "quiet_host.h"

namespace {

using glim::bench::ThreadSeconds;
using namespace glim::editor;

constexpr int kScriptLines = 100000;
constexpr int kEdits = 10000;

// An ActionScript text of `lines` lines: functions with indented bodies,
// comments, strings and numbers.
std::string GenerateScript(int lines)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(lines) * 32);
    for (int i = 0; i < lines; ++i) {
        if (i)
            s += "\r\n";
        const std::string n = std::to_string(i);
        switch (i % 8) {
        case 0: s += "function f" + n + "(a, b) {"; break;
        case 1: s += "\t// step " + n + " of the loop"; break;
        case 2: s += "\tvar total = a * " + n + " + b;"; break;
        case 3: s += "\tif (total > 0x" + n + ") {"; break;
        case 4: s += "\t\ttrace(\"over " + n + "\");"; break;
        case 5: s += "\t}"; break;
        case 6: s += "\treturn total;"; break;
        default: s += "}"; break;
        }
    }
    return s;
}

// A window of 80 columns by 40 lines that draws nothing.
class QuietHost : public glim::bench::QuietTextViewHost {
public:
    QuietHost() : QuietTextViewHost(1 + 80 * kCellWidth, 40 * kLineHeight) {}
    std::string clipboard = "\ttrace(\"pasted\");\n\tvar k = 1;\n";
    bool PutClipboardText(const std::string& t) override
    {
        clipboard = t;
        return true;
    }
    bool GetClipboardText(std::string& t) override
    {
        t = clipboard;
        return true;
    }
    bool ClipboardHasText() override { return true; }
};

// The same places every run.
struct Lcg {
    std::uint32_t state = 12345;
    int Next(int bound)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    }
};

void PlaceCaret(CCrystalEditView& view, TextPos p)
{
    view.SetSelectionRange(p, p);
    view.SetAnchorPos(p);
    view.SetCaretTextPos(p);
}

// One edit of kind k at a place drawn from `rng`.
void MixedEdit(CCrystalEditView& view, CCrystalTextBuffer& buffer, Lcg& rng, int k)
{
    const int line = rng.Next(buffer.GetLineTotal() - 4);
    const int len = buffer.GetLineLen(line);
    const TextPos at{len ? rng.Next(len + 1) : 0, line};
    switch (k % 8) {
    case 0:
    case 1:
        PlaceCaret(view, at);
        view.OnChar(U' ');
        view.OnChar(U'x');
        view.OnChar(U'y');
        break;
    case 2: PlaceCaret(view, {len, line}); view.OnChar(13); break;
    case 3: PlaceCaret(view, at); view.OnDeleteBackward(); break;
    case 4: PlaceCaret(view, at); view.OnDeleteForward(); break;
    case 5: PlaceCaret(view, at); view.OnPasteText(); break;
    case 6:
        view.SetSelectionRange({0, line}, {1, line + 2});
        view.OnTabKey();
        break;
    default:
        view.SetSelectionRange({0, line}, {1, line + 2});
        view.OnBackTabKey();
        break;
    }
}

double Median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_MixedEditsUndoRedo(benchmark::State& st)
{
    const std::string script = GenerateScript(kScriptLines);
    constexpr int kKinds = 8;
    constexpr int kAround = 200;  // 25 rounds of the eight kinds, edits 1 to 200 and the last 200
    double editTotal = 0, early = 0, late = 0, undoTotal = 0, redoTotal = 0, keptEdits = 0, steps = 0;
    double worstUndo = 0, worstRedo = 0;
    for (auto _ : st) {
        CCrystalTextBuffer buffer;
        buffer.CreateEmpty(LINE_END_DOS);
        int endLine = 0, endChar = 0;
        buffer.InsertTextAt(nullptr, 0, 0, script.c_str(), endLine, endChar, EDIT_ACT_UNKNOWN);
        buffer.DiscardUndo();
        const long long madeBefore = buffer.GetRecordsMade();
        QuietHost host;
        CCrystalEditView view;
        view.SetHost(&host);
        view.AttachBuffer(&buffer);
        view.OnSetFocus();

        Lcg rng;
        std::vector<double> edits(kEdits);
        std::vector<long long> firstRecord(kEdits + 1);  // records made before each edit
        for (int i = 0; i < kEdits; ++i) {
            firstRecord[static_cast<std::size_t>(i)] = buffer.GetRecordsMade() - madeBefore;
            const double t0 = ThreadSeconds();
            MixedEdit(view, buffer, rng, i);
            edits[static_cast<std::size_t>(i)] = ThreadSeconds() - t0;
            editTotal += edits[static_cast<std::size_t>(i)];
        }
        firstRecord[kEdits] = buffer.GetRecordsMade() - madeBefore;
        // Per kind, the median edit of the first and of the last kAround edits: a
        // median leaves out what other work on the machine adds to a few edits.
        for (int k = 0; k < kKinds; ++k) {
            std::vector<double> first, last;
            for (int i = k; i < kAround; i += kKinds) {
                first.push_back(edits[static_cast<std::size_t>(i)]);
                last.push_back(edits[static_cast<std::size_t>(kEdits - kAround + i)]);
            }
            early += Median(first);
            late += Median(last);
        }

        // The edit that made record r (counted from the first edit).
        const auto editOf = [&](long long r) {
            int lo = 0, hi = kEdits - 1;
            while (lo < hi) {
                const int mid = (lo + hi + 1) / 2;
                if (firstRecord[static_cast<std::size_t>(mid)] <= r)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            return lo;
        };
        // Record 0 of the history is record `base` of all made.
        const long long base = firstRecord[kEdits] - buffer.GetUndoRecordCount();
        std::vector<double> undoOf(kEdits), redoOf(kEdits);
        while (buffer.CanUndoStep()) {
            const double t0 = ThreadSeconds();
            view.OnUndoEdit();
            const double t = ThreadSeconds() - t0;
            undoOf[static_cast<std::size_t>(editOf(base + buffer.GetUndoCursor()))] += t;
            undoTotal += t;
            steps += 1;
        }
        while (buffer.CanRedoStep()) {
            const int edit = editOf(base + buffer.GetUndoCursor());
            const double t0 = ThreadSeconds();
            view.OnRedoEdit();
            const double t = ThreadSeconds() - t0;
            redoOf[static_cast<std::size_t>(edit)] += t;
            redoTotal += t;
        }
        // Per kind of edit: what undoing (redoing) the kept edits of that kind cost
        // against what making them cost. An edit whose oldest records were dropped
        // is left out.
        double made[kKinds] = {}, undone[kKinds] = {}, redone[kKinds] = {};
        for (int i = 0; i < kEdits; ++i) {
            if (firstRecord[static_cast<std::size_t>(i)] < base)
                continue;
            keptEdits += 1;
            made[i % kKinds] += edits[static_cast<std::size_t>(i)];
            undone[i % kKinds] += undoOf[static_cast<std::size_t>(i)];
            redone[i % kKinds] += redoOf[static_cast<std::size_t>(i)];
        }
        for (int k = 0; k < kKinds; ++k) {
            if (made[k] <= 0)
                continue;
            worstUndo = std::max(worstUndo, undone[k] / made[k]);
            worstRedo = std::max(worstRedo, redone[k] / made[k]);
        }
        view.DetachBuffer();
    }
    const double runs = static_cast<double>(st.iterations());
    st.counters["edit_us"] = editTotal / (runs * kEdits) * 1e6;
    st.counters["edit100_us"] = early / (runs * kKinds) * 1e6;
    st.counters["edit10000_us"] = late / (runs * kKinds) * 1e6;
    st.counters["late_x_early"] = early > 0 ? late / early : 0;
    st.counters["kept_edits"] = keptEdits / runs;
    st.counters["undo_steps"] = steps / runs;
    st.counters["undo_us"] = steps > 0 ? undoTotal / steps * 1e6 : 0;
    st.counters["redo_us"] = steps > 0 ? redoTotal / steps * 1e6 : 0;
    st.counters["undo_x_edit"] = worstUndo;
    st.counters["redo_x_edit"] = worstRedo;
}

}  // namespace

BENCHMARK(BM_MixedEditsUndoRedo)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
