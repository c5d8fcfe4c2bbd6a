#pragma once
// The time a thread waits for the device to flush its files: fsync and fdatasync are replaced
// by ones that make the system calls and add up their wall time for the thread that makes them,
// so that a benchmark that writes its output as the program does (a new file flushed and renamed
// over the target, the folder flushed) can print the waits beside its own time. The flushes of
// other threads (a file flushed piece by piece while the movie is made) are not waits of the
// thread measured. Include this header in ONE source file.

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>

namespace glim::bench {

inline long long& FlushNanoseconds() {
    thread_local long long total = 0;
    return total;
}

inline double FlushSeconds() { return static_cast<double>(FlushNanoseconds()) * 1e-9; }

template <class Call>
int TimedFlush(Call call) {
    const auto t0 = std::chrono::steady_clock::now();
    const int r = call();
    FlushNanoseconds() +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

}  // namespace glim::bench

extern "C" {
int fsync(int fd) {
    return glim::bench::TimedFlush([fd] { return static_cast<int>(syscall(SYS_fsync, fd)); });
}
int fdatasync(int fd) {
    return glim::bench::TimedFlush([fd] { return static_cast<int>(syscall(SYS_fdatasync, fd)); });
}
}
