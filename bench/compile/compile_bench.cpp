// Compiling a long generated frame script: lines per second and peak memory against the source size.

#include "script/compile_unit.h"
#include "script/script_document.h"
#include "swf/actions/action_builder.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

namespace {

// A frame script of `lines` lines mixing the statement kinds a real movie script has. Names repeat
// from a few hundred, as in a real script, so the constant pool stays within its 64 KB.
std::string GenerateScript(int lines)
{
    std::string s;
    s.reserve(static_cast<size_t>(lines) * 40);
    for (int i = 0; lines > 0; ++i) {
        const std::string n = std::to_string(i % 400);
        switch (i % 8) {
        case 0: s += "var v" + n + " = " + std::to_string(i) + " * 2 + 1;\n"; break;
        case 1: s += "if (v" + n + " > 10) { total += v" + n + "; }\n"; break;
        case 2: s += "for (var k = 0; k < 4; k++) { arr[k] = k * 3; }\n"; break;
        case 3: s += "name = \"item\" + " + std::to_string(i) + ";\n"; break;
        case 4: s += "_root.clip" + std::to_string(i % 50) + "._x = total % 550;\n"; break;
        case 5: s += "function f" + n + "(a, b) { return a + b; }\n"; break;
        case 6: s += "gotoAndPlay(1);\n"; break;
        default: s += "obj.count = Math.max(obj.count, " + std::to_string(i) + ");\n"; break;
        }
        --lines;
    }
    return s;
}

long PeakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_CompileFrameScript(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::string script = GenerateScript(lines);
    glim::script::AsScriptDocument doc;
    for (auto _ : state) {
        glim::swf::ActionBuilder builder(6);
        glim::script::AsScriptCompiler compiler(&doc);
        if (!compiler.Compile(script, builder))
            state.SkipWithError("the generated script did not compile");
        benchmark::DoNotOptimize(builder.Bytes().data());
    }
    state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(lines) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
    state.counters["source_MB"] = static_cast<double>(script.size()) / 1e6;
    state.counters["peak_rss_MB"] = static_cast<double>(PeakRssKb()) / 1024.0;
    state.counters["peak_rss_x_source"] = static_cast<double>(PeakRssKb()) * 1024.0 / static_cast<double>(script.size());
}

BENCHMARK(BM_CompileFrameScript)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
