// Drawing in-between frames of a movie on a 1920 x 1080 canvas: 200 star-like
// vertex shapes of 50 points moving, turning colour and fading between two key
// frames ten in-between frames apart.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "base/memory/byte_buffer.h"
#include "kinds/nsided/nsided.h"
#include "kinds/nsided/nsided_kind.h"
#include "kinds/vertex/vertex_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "render/frame/tween_frame_draw.h"

namespace {

using namespace glim;

// Times the drawing of in-between frames in two ways: with the tweens prepared by one draw ahead
// of the timed loop, and with that preparation left to each timed draw. Both benchmarks build the
// same BenchMovie from a fixed random seed, so their figures compare like with like. They draw it
// into a Target, which owns the canvas and grid that each draw call reaches through pointers.
constexpr int kW = 1920, kH = 1080, kShapes = 200, kPoints = 50, kTweens = 10;

struct BenchMovie {
    // Declared before the movie, and so destroyed after it, because the movie is given a pointer
    // to it.
    BasicMovieContext doc;
    CFunMovie movie;
    BenchMovie() {
        // The shape kinds the program registers: their tweens are built and drawn.
        RegisterVertexShape(doc.Kinds());
        RegisterNSided(doc.Kinds());
        movie.SetDocument(&doc);
        movie.AppendNewKeyFrame()->SetTweenCount(kTweens, doc);
        movie.AppendNewKeyFrame();
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> ux(0, kW), uy(0, kH), ur(20, 80);
        for (int s = 0; s < kShapes; ++s) {
            auto parent = std::make_unique<NSidedShape>("star");
            // Stays in use after the move below: both key frames' states are built on this
            // pointer, so the movie must keep the object alive.
            NSidedShape* p = parent.get();
            for (int i = 0; i < kPoints; ++i) p->AddVertexParent(std::make_unique<CLineVertexParent>());
            movie.AddShapeParent(std::move(parent));
            const float r = ur(rng);
            // The two states share r, so only place, colour and transparency change: k = 0 gives
            // (0, 40, 200) at 0, k = 1 gives (200, 40, 0) at 100.
            for (int k = 0; k < 2; ++k) {
                auto state = std::make_unique<NSidedByFrame>(p, MakeRgb(200 * k, 40, 200 - 200 * k), 0, 0, 1);
                state->SetPosition({ux(rng), uy(rng)});
                state->SetBodyTrans(static_cast<std::uint32_t>(100 * k));
                for (int i = 0; i < kPoints; ++i) {
                    // Odd points lie at r and even ones at 0.55 r, which makes the spikes: r = 40
                    // alternates 22 and 40.
                    const float a = static_cast<float>(i * 2 * M_PI / kPoints), rr = i % 2 ? r : r * 0.55f;
                    std::unique_ptr<CVertexByFrame> v = p->GetVertexParent(i)->CreateVertexByFrame();
                    v->m_x = rr * std::cos(a);
                    v->m_y = rr * std::sin(a);
                    state->AddVertex(std::move(v));
                }
                std::unique_ptr<ShapeByFrame> owned(state.release());
                movie.GetKeyFrame(k)->AddShapeNoUndo(owned);
            }
        }
    }
};

struct Target {
    RasterCanvas canvas;
    app::ByteGrid grid;
    Target() {
        canvas.Create(kW, kH);
        grid.EnsureSize(kW, kH);
    }
    draw::MovieFrameArgs Args() {
        draw::MovieFrameArgs a;
        a.canvas = &canvas;
        a.grid = &grid;
        return a;
    }
};

// The pictures of a play loop: tweens built at the key frame, reused after.
void BM_InBetweenFrames_Drawn(benchmark::State& state) {
    BenchMovie m;
    Target t;
    draw::DrawMovieFrameAt(m.movie, m.doc, 0, 0, t.Args());
    draw::MovieFrameArgs a = t.Args();
    // Set only after the untimed draw at step 0 above, whose tweens the loop reuses.
    a.prepared = true;
    int step = 1;
    for (auto _ : state) {
        t.canvas.Fill(0xFFFFFF);
        draw::DrawMovieFrameAt(m.movie, m.doc, 0, step, a);
        // Runs 1 to 10 and back to 1, so step 0, the key frame itself, is never timed.
        step = step % kTweens + 1;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InBetweenFrames_Drawn)->Unit(benchmark::kMillisecond);

// Each frame on its own: the key frame's tweens built again first.
void BM_InBetweenFrames_BuiltAndDrawn(benchmark::State& state) {
    BenchMovie m;
    Target t;
    int step = 1;
    for (auto _ : state) {
        t.canvas.Fill(0xFFFFFF);
        // Fresh arguments leave prepared at its default, unlike the loop above.
        draw::DrawMovieFrameAt(m.movie, m.doc, 0, step, t.Args());
        step = step % kTweens + 1;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InBetweenFrames_BuiltAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
