// The script editor benchmarks: the text view rows and the buffer rows share one program.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
