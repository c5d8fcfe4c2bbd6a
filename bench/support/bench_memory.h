#pragma once
// The process's resident memory as /proc reports it, for the benchmarks that weigh a peak (header
// only: the folder is not a benchmark of its own).

#include <fstream>
#include <string>

namespace glim::bench {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
inline long StatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Starts a new resident high-water mark at the current resident size.
inline bool ResetPeakRss() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace glim::bench
