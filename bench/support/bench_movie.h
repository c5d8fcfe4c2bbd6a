#pragma once
// Generated movies the benchmarks share, and their process helpers (bench_process.h) (header only: the folder is
// not a benchmark of its own).
//
// A movie of `shapes` closed n-sided shapes of `points` straight points each, in `keyFrames` key
// frames of `tweens` in-between frames each. Every shape moves, grows and changes colour from one
// key frame to the next, so every in-between frame differs from its neighbours, and eases along a
// curve, so that the export can write each tween as one morph.

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_process.h"

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/vertex.h"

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

// What BENCHMARK_MAIN does, for a main that first looks at arguments of its own.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace glim::bench
