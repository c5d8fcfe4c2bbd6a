#pragma once
// The median of a benchmark's repeated measures (header only: the folder is not a benchmark of
// its own).

#include <algorithm>
#include <vector>

namespace glim::bench {

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace glim::bench
