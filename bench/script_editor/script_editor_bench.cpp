// The script editor on a 100,000-line script.
//
// Edits, undo and redo: 10,000 mixed edits through the editing view (typing,
// Enter with its indentation, Backspace, Delete, a pasted block, Tab and
// Shift+Tab over three lines) at places spread over the script, then every step
// the history kept (it keeps 1,024 records) undone and redone. Counters, in
// processor microseconds of this thread: `edit_us` per edit, `undo_us` and
// `redo_us` per step.
//
// `edit100_us` and `edit10000_us`: the first 200 edits made again on a second,
// fresh copy of the script, each right after one of the last 200 edits of the
// first copy, so both see the machine in the same state; per kind of edit the
// median of each, averaged over the kinds. `late_x_early` is their ratio (at
// most 1, the script being some 4% longer at the end).
//
// `undo_x_edit` and `redo_x_edit`: for each kind of edit, the median cost of
// undoing (redoing) a kept edit of that kind against the median cost of making
// one, the worst kind shown (at most 2).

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
std::string GenerateScript(int lines) {
    std::string s;
    s.reserve(static_cast<std::size_t>(lines) * 32);
    for (int i = 0; i < lines; ++i) {
        if (i) s += "\r\n";
        const std::string n = std::to_string(i);
        switch (i % 8) {
            case 0:
                s += "function f" + n + "(a, b) {";
                break;
            case 1:
                s += "\t// step " + n + " of the loop";
                break;
            case 2:
                s += "\tvar total = a * " + n + " + b;";
                break;
            case 3:
                s += "\tif (total > 0x" + n + ") {";
                break;
            case 4:
                s += "\t\ttrace(\"over " + n + "\");";
                break;
            case 5:
                s += "\t}";
                break;
            case 6:
                s += "\treturn total;";
                break;
            default:
                s += "}";
                break;
        }
    }
    return s;
}

// A window of 80 columns by 40 lines that draws nothing.
class QuietHost : public glim::bench::QuietTextViewHost {
public:
    QuietHost() : QuietTextViewHost(1 + 80 * kCellWidth, 40 * kLineHeight) {}
    std::string clipboard = "\ttrace(\"pasted\");\n\tvar k = 1;\n";
    bool PutClipboardText(const std::string& t) override {
        clipboard = t;
        return true;
    }
    bool GetClipboardText(std::string& t) override {
        t = clipboard;
        return true;
    }
    bool ClipboardHasText() override { return true; }
};

// The same places every run.
struct Lcg {
    std::uint32_t state = 12345;
    int Next(int bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    }
};

void PlaceCaret(CCrystalEditView& view, TextPos p) {
    view.Selection().SetSelectionRange(p, p);
    view.Selection().SetAnchorPos(p);
    view.SetCaretTextPos(p);
}

// One edit of kind k at a place drawn from `rng`.
void MixedEdit(CCrystalEditView& view, CCrystalTextBuffer& buffer, Lcg& rng, int k) {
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
        case 2:
            PlaceCaret(view, {len, line});
            view.OnChar(13);
            break;
        case 3:
            PlaceCaret(view, at);
            view.OnDeleteBackward();
            break;
        case 4:
            PlaceCaret(view, at);
            view.OnDeleteForward();
            break;
        case 5:
            PlaceCaret(view, at);
            view.OnPasteText();
            break;
        case 6:
            view.Selection().SetSelectionRange({0, line}, {1, line + 2});
            view.OnTabKey();
            break;
        default:
            view.Selection().SetSelectionRange({0, line}, {1, line + 2});
            view.OnBackTabKey();
            break;
    }
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A copy of the script in a buffer with an editing view on it.
struct EditSession {
    explicit EditSession(const std::string& script) {
        buffer.CreateEmpty(LINE_END_DOS);
        int endLine = 0, endChar = 0;
        buffer.InsertTextAt(nullptr, 0, 0, script.c_str(), endLine, endChar, EDIT_ACT_UNKNOWN);
        buffer.DiscardUndo();
        madeBefore = buffer.GetRecordsMade();
        view.SetHost(&host);
        view.AttachBuffer(&buffer);
        view.Events().OnSetFocus();
    }
    ~EditSession() { view.DetachBuffer(); }
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    // Makes the next edit and returns what it cost.
    double TimedEdit(int i) {
        const double t0 = ThreadSeconds();
        MixedEdit(view, buffer, rng, i);
        return ThreadSeconds() - t0;
    }
    long long RecordsMade() const { return buffer.GetRecordsMade() - madeBefore; }

    CCrystalTextBuffer buffer;
    QuietHost host;
    CCrystalEditView view;
    Lcg rng;
    long long madeBefore = 0;
};

constexpr int kKinds = 8;

// Per kind (edit i is of kind i % kKinds), the median of the values `use` keeps.
template <class Use>
std::vector<double> KindMedians(const std::vector<double>& values, Use use) {
    std::vector<double> medians(kKinds, 0.0);
    for (int k = 0; k < kKinds; ++k) {
        std::vector<double> of;
        for (std::size_t i = static_cast<std::size_t>(k); i < values.size(); i += kKinds)
            if (use(i)) of.push_back(values[i]);
        if (!of.empty()) medians[static_cast<std::size_t>(k)] = Median(std::move(of));
    }
    return medians;
}

void BM_MixedEditsUndoRedo(benchmark::State& st) {
    const std::string script = GenerateScript(kScriptLines);
    constexpr int kAround = 200;  // 25 rounds of the eight kinds: edits 1 to 200 and the last 200
    constexpr int kLateFrom = kEdits - kAround;
    static_assert(kLateFrom % kKinds == 0, "an early edit and the late edit it is measured beside are of one kind");
    double editTotal = 0, early = 0, late = 0, undoTotal = 0, redoTotal = 0, keptEdits = 0, steps = 0;
    double worstUndo = 0, worstRedo = 0;
    for (auto _ : st) {
        EditSession session(script);
        EditSession fresh(script);
        CCrystalTextBuffer& buffer = session.buffer;

        std::vector<double> edits(kEdits), earlyEdits(kAround);
        std::vector<long long> firstRecord(kEdits + 1);  // records made before each edit
        for (int i = 0; i < kEdits; ++i) {
            firstRecord[static_cast<std::size_t>(i)] = session.RecordsMade();
            edits[static_cast<std::size_t>(i)] = session.TimedEdit(i);
            editTotal += edits[static_cast<std::size_t>(i)];
            if (i >= kLateFrom) earlyEdits[static_cast<std::size_t>(i - kLateFrom)] = fresh.TimedEdit(i - kLateFrom);
        }
        firstRecord[kEdits] = session.RecordsMade();
        const std::vector<double> lateEdits(edits.begin() + kLateFrom, edits.end());
        const auto all = [](std::size_t) { return true; };
        for (const double m : KindMedians(earlyEdits, all)) early += m;
        for (const double m : KindMedians(lateEdits, all)) late += m;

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
            session.view.OnUndoEdit();
            const double t = ThreadSeconds() - t0;
            undoOf[static_cast<std::size_t>(editOf(base + buffer.GetUndoCursor()))] += t;
            undoTotal += t;
            steps += 1;
        }
        while (buffer.CanRedoStep()) {
            const int edit = editOf(base + buffer.GetUndoCursor());
            const double t0 = ThreadSeconds();
            session.view.OnRedoEdit();
            const double t = ThreadSeconds() - t0;
            redoOf[static_cast<std::size_t>(edit)] += t;
            redoTotal += t;
        }
        // An edit whose oldest records were dropped is left out.
        const auto kept = [&](std::size_t i) { return firstRecord[i] >= base; };
        for (int i = 0; i < kEdits; ++i) keptEdits += kept(static_cast<std::size_t>(i)) ? 1 : 0;
        const std::vector<double> made = KindMedians(edits, kept);
        const std::vector<double> undone = KindMedians(undoOf, kept);
        const std::vector<double> redone = KindMedians(redoOf, kept);
        for (std::size_t k = 0; k < kKinds; ++k) {
            if (made[k] <= 0) continue;
            worstUndo = std::max(worstUndo, undone[k] / made[k]);
            worstRedo = std::max(worstRedo, redone[k] / made[k]);
        }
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
