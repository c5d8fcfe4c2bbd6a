// Rasterizing scenes on a 1920 x 1080 canvas: many filled polygons, one long
// text-like outline, full-canvas gradient and tiled bitmap fills, beside a
// solid fill. With Cairo installed the same scenes are drawn with Cairo too.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "render/render_records.h"
#include "render/span_filler.h"

#ifdef GLIM_BENCH_WITH_CAIRO
#include <cairo.h>
#endif

namespace {

using namespace glim;

constexpr int kW = 1920, kH = 1080;

// 1,000 star-like polygons of 50 points, in pixels.
const std::vector<std::vector<std::pair<double, double>>>& Polygons() {
    static const auto polys = [] {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> ux(0, kW), uy(0, kH), ur(20, 80);
        std::vector<std::vector<std::pair<double, double>>> out(1000);
        for (auto& p : out) {
            const double cx = ux(rng), cy = uy(rng), r = ur(rng);
            for (int i = 0; i < 50; ++i) {
                const double a = i * 2 * M_PI / 50, rr = i % 2 ? r : r * 0.55;
                p.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
            }
        }
        return out;
    }();
    return polys;
}

// One outline of 20,000 points: 500 letter-sized closed contours of 40 points.
const std::vector<std::vector<std::pair<double, double>>>& TextOutline() {
    static const auto contours = [] {
        std::vector<std::vector<std::pair<double, double>>> out;
        for (int k = 0; k < 500; ++k) {
            const double cx = 40 + (k % 50) * 37.0, cy = 60 + (k / 50) * 100.0;
            std::vector<std::pair<double, double>> c;
            for (int i = 0; i < 40; ++i) {
                const double a = i * 2 * M_PI / 40;
                c.emplace_back(cx + 14 * std::cos(a) + 4 * std::cos(5 * a), cy + 30 * std::sin(a));
            }
            out.push_back(std::move(c));
        }
        return out;
    }();
    return contours;
}

std::vector<RasterPoint> ToRaster(const std::vector<std::vector<std::pair<double, double>>>& contours, int factor,
                                  bool closeEach) {
    std::vector<RasterPoint> pts;
    for (const auto& c : contours) {
        const size_t first = pts.size();
        for (auto [x, y] : c) pts.push_back({static_cast<int>(x * factor), static_cast<int>(y * factor), 0});
        if (closeEach) {
            pts[first].brk = 1;
            pts.push_back(pts[first]);
            pts.back().brk = 0;
        }
    }
    return pts;
}

void FillAll(RasterCanvas& c, int factor, int shift, bool supersample) {
    for (const auto& poly : Polygons()) {
        std::vector<RasterPoint> pts = ToRaster({poly}, factor, false);
        PolygonRenderArgs a;
        a.canvas = &c;
        a.factor = factor;
        a.shift = shift;
        a.count = static_cast<int>(pts.size());
        a.points = pts.data();
        a.colour = 0x2060C0;
        a.supersample = supersample;
        // The buffer spans the polygon's columns, as the shapes size it.
        int lo = pts[0].x, hi = pts[0].x;
        for (const RasterPoint& p : pts) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        a.bufferOrigin = lo / factor * factor;
        a.bufferWidth = (hi + factor) / factor * factor - a.bufferOrigin;
        PolygonRender(a).Fill();
    }
}

void BM_Polygons_Factor8(benchmark::State& state) {
    RasterCanvas c;
    c.Create(kW, kH);
    for (auto _ : state) {
        c.Fill(0xFFFFFF);
        FillAll(c, 8, 3, false);
        benchmark::DoNotOptimize(c.Pixels());
    }
}
BENCHMARK(BM_Polygons_Factor8)->Unit(benchmark::kMillisecond);

void BM_Polygons_Supersampled4(benchmark::State& state) {
    RasterCanvas c;
    c.Create(kW, kH);
    for (auto _ : state) {
        c.Fill(0xFFFFFF);
        FillAll(c, 4, 2, true);
        benchmark::DoNotOptimize(c.Pixels());
    }
}
BENCHMARK(BM_Polygons_Supersampled4)->Unit(benchmark::kMillisecond);

void BM_TextOutline_Factor8(benchmark::State& state) {
    RasterCanvas c;
    c.Create(kW, kH);
    const std::vector<RasterPoint> pts = ToRaster(TextOutline(), 8, true);
    for (auto _ : state) {
        c.Fill(0xFFFFFF);
        SolidSpanFiller f(&c, nullptr, 0, 1, 8, 3, 0);
        f.Fill({static_cast<int>(pts.size()), pts.data()});
        benchmark::DoNotOptimize(c.Pixels());
    }
}
BENCHMARK(BM_TextOutline_Factor8)->Unit(benchmark::kMillisecond);

std::vector<RasterPoint> FullCanvas(int factor) {
    return {{0, 0, 0}, {kW * factor, 0, 0}, {kW * factor, kH * factor, 0}, {0, kH * factor, 0}};
}

void BM_FullCanvas_Solid(benchmark::State& state) {
    RasterCanvas c;
    c.Create(kW, kH);
    const auto pts = FullCanvas(8);
    for (auto _ : state) {
        SolidSpanFiller f(&c, nullptr, 0, 1, 8, 3, 0x102030);
        f.Fill({4, pts.data()});
        benchmark::DoNotOptimize(c.Pixels());
    }
}
BENCHMARK(BM_FullCanvas_Solid)->Unit(benchmark::kMillisecond);

void BM_FullCanvas_RadialGradient(benchmark::State& state) {
    RasterCanvas c;
    c.Create(kW, kH);
    GradientRamp g;
    g.linear = false;
    for (int i = 0; i < 256; ++i) g.red[i] = i, g.green[i] = 255 - i, g.blue[i] = 128;
    const auto pts = FullCanvas(8);
    for (auto _ : state) {
        RadialGradientSpanFiller f(&c, nullptr, 0, 1, 8, 3, &g, {0, 0, kW, kH}, 0, 0, 1.0f, {}, {}, 0, 0);
        f.Fill({4, pts.data()});
        benchmark::DoNotOptimize(c.Pixels());
    }
}
BENCHMARK(BM_FullCanvas_RadialGradient)->Unit(benchmark::kMillisecond);

void BM_FullCanvas_TiledBitmap(benchmark::State& state) {
    RasterCanvas c;
    c.Create(kW, kH);
    std::vector<ColorRef> px(64 * 64);
    for (int i = 0; i < 64 * 64; ++i) px[i] = static_cast<ColorRef>(i * 2654435761u) & 0xFFFFFF;
    PixelTexture tex(64, 64, px);
    const auto pts = FullCanvas(8);
    for (auto _ : state) {
        BitmapSpanFiller f(&c, nullptr, 0, 1, 8, 3, &tex, 1.0f, 0, {}, {}, 0, 0, 0, 0, 0, 0);
        f.Fill({4, pts.data()});
        benchmark::DoNotOptimize(c.Pixels());
    }
}
BENCHMARK(BM_FullCanvas_TiledBitmap)->Unit(benchmark::kMillisecond);

#ifdef GLIM_BENCH_WITH_CAIRO

struct CairoCanvas {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    cairo_t* cr = cairo_create(surface);
    ~CairoCanvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void Clear() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
};

void CairoPath(cairo_t* cr, const std::vector<std::vector<std::pair<double, double>>>& contours) {
    for (const auto& c : contours) {
        cairo_move_to(cr, c[0].first, c[0].second);
        for (size_t i = 1; i < c.size(); ++i) cairo_line_to(cr, c[i].first, c[i].second);
        cairo_close_path(cr);
    }
}

void BM_Cairo_Polygons(benchmark::State& state) {
    CairoCanvas cc;
    for (auto _ : state) {
        cc.Clear();
        cairo_set_source_rgb(cc.cr, 0.75, 0.37, 0.12);
        for (const auto& p : Polygons()) {
            CairoPath(cc.cr, {p});
            cairo_fill(cc.cr);
        }
        cairo_surface_flush(cc.surface);
    }
}
BENCHMARK(BM_Cairo_Polygons)->Unit(benchmark::kMillisecond);

void BM_Cairo_TextOutline(benchmark::State& state) {
    CairoCanvas cc;
    for (auto _ : state) {
        cc.Clear();
        cairo_set_source_rgb(cc.cr, 0, 0, 0);
        cairo_set_fill_rule(cc.cr, CAIRO_FILL_RULE_EVEN_ODD);
        CairoPath(cc.cr, TextOutline());
        cairo_fill(cc.cr);
        cairo_surface_flush(cc.surface);
    }
}
BENCHMARK(BM_Cairo_TextOutline)->Unit(benchmark::kMillisecond);

void BM_Cairo_FullCanvas_Solid(benchmark::State& state) {
    CairoCanvas cc;
    for (auto _ : state) {
        cairo_set_source_rgb(cc.cr, 0.1, 0.2, 0.3);
        cairo_rectangle(cc.cr, 0, 0, kW, kH);
        cairo_fill(cc.cr);
        cairo_surface_flush(cc.surface);
    }
}
BENCHMARK(BM_Cairo_FullCanvas_Solid)->Unit(benchmark::kMillisecond);

void BM_Cairo_FullCanvas_RadialGradient(benchmark::State& state) {
    CairoCanvas cc;
    cairo_pattern_t* g = cairo_pattern_create_radial(kW / 2.0, kH / 2.0, 0, kW / 2.0, kH / 2.0, kW / 2.0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0, 1, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0, 0.5);
    for (auto _ : state) {
        cairo_set_source(cc.cr, g);
        cairo_rectangle(cc.cr, 0, 0, kW, kH);
        cairo_fill(cc.cr);
        cairo_surface_flush(cc.surface);
    }
    cairo_pattern_destroy(g);
}
BENCHMARK(BM_Cairo_FullCanvas_RadialGradient)->Unit(benchmark::kMillisecond);

void BM_Cairo_FullCanvas_TiledBitmap(benchmark::State& state) {
    CairoCanvas cc;
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 64);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tile));
    const int stride = cairo_image_surface_get_stride(tile) / 4;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) data[y * stride + x] = static_cast<std::uint32_t>((y * 64 + x) * 2654435761u) & 0xFFFFFF;
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    for (auto _ : state) {
        cairo_set_source(cc.cr, p);
        cairo_rectangle(cc.cr, 0, 0, kW, kH);
        cairo_fill(cc.cr);
        cairo_surface_flush(cc.surface);
    }
    cairo_pattern_destroy(p);
    cairo_surface_destroy(tile);
}
BENCHMARK(BM_Cairo_FullCanvas_TiledBitmap)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
BENCHMARK_MAIN();
