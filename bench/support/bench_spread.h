#pragma once
// A figure measured over several runs: its median and the runs' lowest and highest, printed
// together (header only). A ratio is taken run by run first, and its runs are summed up so, never
// as one sum over another.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_median.h"

namespace glim::bench {

struct Spread {
    explicit Spread(const std::vector<double>& runs)
        : median(Median(runs)),
          low(runs.empty() ? 0 : *std::min_element(runs.begin(), runs.end())),
          high(runs.empty() ? 0 : *std::max_element(runs.begin(), runs.end())) {}

    // Counters `name`, `name_min` and `name_max`.
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name] = median;
        state.counters[name + "_min"] = low;
        state.counters[name + "_max"] = high;
    }

    double median, low, high;
};

// Each run's ratio of `part` to `whole`.
inline std::vector<double> RunRatios(const std::vector<double>& part, const std::vector<double>& whole) {
    std::vector<double> ratios;
    for (size_t i = 0; i < part.size() && i < whole.size(); ++i)
        if (whole[i] > 0) ratios.push_back(part[i] / whole[i]);
    return ratios;
}

}  // namespace glim::bench
