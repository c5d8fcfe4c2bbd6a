#pragma once
// The machine's load while a benchmark ran (header only): the figures of a shared machine are read
// beside it, and the ones meant to be compared are measured with the load under 2.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace glim::bench {

// The one-minute load average; -1 when the system does not tell it.
inline double LoadAverage() {
    double load[1] = {-1};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// Counts the load of a run: `load` the higher of the one-minute averages at its start (`before`)
// and at its end.
inline void ReportLoad(benchmark::State& state, double before) {
    const double after = LoadAverage();
    state.counters["load"] = before > after ? before : after;
}

}  // namespace glim::bench
