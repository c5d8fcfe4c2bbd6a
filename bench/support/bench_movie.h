#pragma once
// Generated movies and small process helpers the benchmarks share (header only: the folder is
// not a benchmark of its own).
//
// A movie of `shapes` closed n-sided shapes of `points` straight points each, in `keyFrames` key
// frames of `tweens` in-between frames each. Every shape moves, grows and changes colour from one
// key frame to the next, so every in-between frame differs from its neighbours, and eases along a
// curve, so that the export can write each tween as one morph.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/vertex.h"

extern char** environ;

namespace glim::bench {

struct MovieSize {
    int keyFrames = 0;
    int tweens = 0;
    int shapes = 0;
    int points = 4;
};

inline void FillMovie(CFunMovie& movie, MovieContext& doc, const MovieSize& size) {
    std::vector<NSidedShape*> parents;
    parents.reserve(static_cast<size_t>(size.shapes));
    for (int s = 0; s < size.shapes; ++s) {
        auto p = std::make_unique<NSidedShape>("Shape" + std::to_string(s));
        p->SetLevel(s);
        for (int i = 0; i < size.points; ++i) p->AddVertexParent(std::make_unique<CLineVertexParent>());
        parents.push_back(p.get());
        movie.AddShapeParent(std::move(p));
    }
    for (int k = 0; k < size.keyFrames; ++k) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = size.tweens;
        for (int s = 0; s < size.shapes; ++s) {
            NSidedShape* p = parents[static_cast<size_t>(s)];
            const ColorRef body = MakeRgb((s * 37 + k * 50) & 0xFF, (s * 11) & 0xFF, (k * 25) & 0xFF);
            auto state = std::make_unique<NSidedByFrame>(p, body, 1, 0, 1);
            state->SetEasing(static_cast<std::uint32_t>(1 + (s + k) % 21));  // the smooth curves
            const float radius = 8.0f + static_cast<float>((s + k) % 7) * 2.0f;
            for (int i = 0; i < size.points; ++i) {
                std::unique_ptr<CVertexByFrame> v = p->GetVertexParent(i)->CreateVertexByFrame();
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(size.points);
                v->m_x = radius * std::cos(a);
                v->m_y = radius * std::sin(a);
                state->AddVertex(std::move(v));
            }
            state->SetPosition({static_cast<float>((s % 25) * 24 + (k % 9) * 3),
                                static_cast<float>((s / 25 % 20) * 24 + (k % 5) * 2)});
            std::unique_ptr<ShapeByFrame> owned(state.release());
            kf->AddShapeNoUndo(owned, &doc);
        }
        movie.AddKeyFrame(std::move(kf));
    }
}

// Runs a program with its output going to `out` (a file descriptor) or thrown away; the
// program's exit code, -1 when it could not run or did not exit.
inline int RunProgram(const std::vector<std::string>& args, int out = -1) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Wall-clock seconds of a whole program run (start, work, exit); negative when it failed.
inline double TimeProgram(const std::vector<std::string>& args) {
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = RunProgram(args);
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    return rc == 0 ? d.count() : -1.0;
}

// What BENCHMARK_MAIN does, for a main that first looks at arguments of its own.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace glim::bench
