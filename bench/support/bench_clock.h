#pragma once
// The calling thread's processor time, in seconds: the machines the benchmarks run on are
// shared, and what a benchmark measures is the work of its own thread.

#include <sys/resource.h>

#include <ctime>

namespace glim::bench {

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The minor page faults of the calling thread so far: what a step costs in fresh memory, a figure
// that does not depend on the machine's load.
inline long ThreadMinorFaults() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt;
}

}  // namespace glim::bench
