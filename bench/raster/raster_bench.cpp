// Rasterizing scenes on a 1920 x 1080 canvas: many filled polygons, one long
// text-like outline, a solid fill of the whole canvas, a full-canvas radial
// gradient and a tiled bitmap, unscaled and scaled and turned. With Cairo
// installed the same scenes are drawn with Cairo too, ours and Cairo's one
// after the other in every iteration (BM_Pair_*), so that the machine's load
// moves both alike; and the two renderings of the polygons are compared pixel
// by pixel. The factor-8 polygons differ from Cairo's exact area coverage at
// some pixels by the whole step from the background to the colour: that filler
// samples one sub-row per pixel row, so a near-horizontal edge or a sharp tip
// that misses the sample row is left out of its pixel (or fills it whole). The
// supersampled fillers count every sub-cell of a pixel, 4 x 4 or 8 x 8 of them,
// and come near Cairo's coverage; the radial gradient reads a 256-entry ramp
// where Cairo works out each pixel's colour.
// The radial gradient is judged against our own solid fill, the two drawn in
// turn in every iteration as well (BM_PairSolid_*).
//
// Each case runs five times by default (--benchmark_repetitions overrides);
// at the end a summary gives every case's median beside the one it is judged
// against, the ratio and the target: first the cases where both draw the same
// picture (the figures that count), then those where ours does less work.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "../../tests/support/pixel_texture.h"
#include "render/raster/bitmap_fillers.h"
#include "render/raster/gradient_fillers.h"
#include "render/raster/render_records.h"
#include "render/raster/solid_fillers.h"

#ifdef GLIM_BENCH_WITH_CAIRO
#include <cairo.h>
#endif

namespace {

using namespace glim;

constexpr int kW = 1920, kH = 1080;

// The polygons' colour, 0x00RRGGBB as both canvases store it.
constexpr int kRed = 0xC0, kGreen = 0x60, kBlue = 0x20;

// The scaled and turned bitmap: one and a half times, 30 degrees.
const AffineF& TurnedMatrix() {
    static const AffineF m = [] {
        const double a = 30 * M_PI / 180, s = 1.5;
        AffineF f;
        f.a = static_cast<float>(s * std::cos(a));
        f.d = static_cast<float>(s * std::cos(a));
        f.b = static_cast<float>(s * std::sin(a));
        f.c = static_cast<float>(-s * std::sin(a));
        return f;
    }();
    return m;
}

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

// The 64 x 64 tile, 0x00RRGGBB.
std::uint32_t TileTexel(int x, int y) { return static_cast<std::uint32_t>((y * 64 + x) * 2654435761u) & 0xFFFFFF; }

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
        a.colour = render::Rgb(kRed, kGreen, kBlue);
        a.supersample = supersample;
        // The buffer spans the polygon's columns, as the shapes size it.
        int lo = pts[0].x, hi = pts[0].x;
        for (const RasterPoint& p : pts) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        a.bufferOrigin = lo / factor * factor;
        a.bufferWidth = (hi + factor) / factor * factor - a.bufferOrigin;
        PolygonRender(a).Fill();
    }
}

#ifdef GLIM_BENCH_WITH_CAIRO
struct Difference {
    double mean = 0;
    int largest = 0;
};
Difference PolygonDifference(int factor, int shift, bool supersampled);
#endif

// ---- our scenes: each draws its picture once per Draw ------------------------------------------

struct Canvas1080 {
    Canvas1080() { c.Create(kW, kH); }
    RasterCanvas c;
};

struct PolygonScene : Canvas1080 {
    PolygonScene(int factor, int shift, bool supersample) : factor(factor), shift(shift), supersample(supersample) {}
    void Draw() {
        c.Fill(0xFFFFFF);
        FillAll(c, factor, shift, supersample);
        benchmark::DoNotOptimize(c.Pixels());
    }
    int factor, shift;
    bool supersample;
};
struct PolygonsFactor8 : PolygonScene {
    PolygonsFactor8() : PolygonScene(8, 3, false) {}
};
struct PolygonsSupersampled4 : PolygonScene {
    PolygonsSupersampled4() : PolygonScene(4, 2, true) {}
};
struct PolygonsSupersampled8 : PolygonScene {
    PolygonsSupersampled8() : PolygonScene(8, 3, true) {}
};

struct TextOutlineScene : Canvas1080 {
    void Draw() {
        c.Fill(0xFFFFFF);
        SolidSpanFiller f(&c, nullptr, 0, 1, 8, 3, 0);
        f.Fill({static_cast<int>(pts.size()), pts.data()});
        benchmark::DoNotOptimize(c.Pixels());
    }
    const std::vector<RasterPoint> pts = ToRaster(TextOutline(), 8, true);
};

std::vector<RasterPoint> FullCanvas(int factor) {
    return {{0, 0, 0}, {kW * factor, 0, 0}, {kW * factor, kH * factor, 0}, {0, kH * factor, 0}};
}

struct SolidScene : Canvas1080 {
    void Draw() {
        SolidSpanFiller f(&c, nullptr, 0, 1, 8, 3, 0x102030);
        f.Fill({4, pts.data()});
        benchmark::DoNotOptimize(c.Pixels());
    }
    const std::vector<RasterPoint> pts = FullCanvas(8);
};

struct RadialScene : Canvas1080 {
    RadialScene() {
        g.linear = false;
        for (int i = 0; i < 256; ++i) g.red[i] = i, g.green[i] = 255 - i, g.blue[i] = 128;
    }
    void Draw() {
        RadialGradientSpanFiller f(&c, nullptr, 0, 1, 8, 3, &g, {0, 0, kW, kH}, 0, 0, 1.0f, {}, {}, 0, 0);
        f.Fill({4, pts.data()});
        benchmark::DoNotOptimize(c.Pixels());
    }
    GradientRamp g;
    const std::vector<RasterPoint> pts = FullCanvas(8);
};

std::vector<ColorRef> TilePixels() {
    std::vector<ColorRef> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) px[y * 64 + x] = render::SwapRB(TileTexel(x, y));
    return px;
}

struct BitmapScene : Canvas1080 {
    explicit BitmapScene(const AffineF& m) : m(m) {}
    void Draw() {
        BitmapSpanFiller f(&c, nullptr, 0, 1, 8, 3, &tex, 1.0f, 0, {}, m, 0, 0, 0, 0, 0, 0);
        f.Fill({4, pts.data()});
        benchmark::DoNotOptimize(c.Pixels());
    }
    AffineF m;
    PixelTexture tex{64, 64, TilePixels()};
    const std::vector<RasterPoint> pts = FullCanvas(8);
};
struct BitmapUnscaled : BitmapScene {
    BitmapUnscaled() : BitmapScene({}) {}
};
struct BitmapTurned : BitmapScene {
    BitmapTurned() : BitmapScene(TurnedMatrix()) {}
};

template <class Scene>
void Alone(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.Draw();
}

// Not timed: how far the picture is from Cairo's exact area coverage, per colour channel (0..255).
template <class Scene>
void PolygonsAlone(benchmark::State& state) {
    Alone<Scene>(state);
#ifdef GLIM_BENCH_WITH_CAIRO
    const Scene scene;
    const Difference d = PolygonDifference(scene.factor, scene.shift, scene.supersample);
    state.counters["diff_mean"] = d.mean;
    state.counters["diff_max"] = d.largest;
#endif
}
BENCHMARK(PolygonsAlone<PolygonsFactor8>)->Name("BM_Polygons_Factor8")->Unit(benchmark::kMillisecond);
BENCHMARK(PolygonsAlone<PolygonsSupersampled4>)->Name("BM_Polygons_Supersampled4")->Unit(benchmark::kMillisecond);
BENCHMARK(PolygonsAlone<PolygonsSupersampled8>)->Name("BM_Polygons_Supersampled8")->Unit(benchmark::kMillisecond);

BENCHMARK(Alone<TextOutlineScene>)->Name("BM_TextOutline_Factor8")->Unit(benchmark::kMillisecond);
BENCHMARK(Alone<SolidScene>)->Name("BM_FullCanvas_Solid")->Unit(benchmark::kMillisecond);
BENCHMARK(Alone<RadialScene>)->Name("BM_FullCanvas_RadialGradient")->Unit(benchmark::kMillisecond);
BENCHMARK(Alone<BitmapUnscaled>)->Name("BM_FullCanvas_TiledBitmap")->Unit(benchmark::kMillisecond);
BENCHMARK(Alone<BitmapTurned>)->Name("BM_FullCanvas_TiledBitmapTurned")->Unit(benchmark::kMillisecond);

// A case and our solid fill drawn one after the other in every iteration, so that the machine's
// load falls on both alike: the iteration's time is the case's; solid_ms is the solid fill's
// median and x_solid the ratio of the two medians.
template <class Scene>
void AgainstSolid(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene scene;
    SolidScene solid;
    std::vector<double> a, b;
    auto timed = [](auto& s) {
        const auto t0 = Clock::now();
        s.Draw();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        a.push_back(timed(scene));
        b.push_back(timed(solid));
        state.SetIterationTime(a.back());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    state.counters["solid_ms"] = median(b) * 1e3;
    state.counters["x_solid"] = median(a) / median(b);
}
BENCHMARK(AgainstSolid<RadialScene>)
    ->Name("BM_PairSolid_FullCanvas_RadialGradient")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

#ifdef GLIM_BENCH_WITH_CAIRO

// ---- Cairo's scenes -----------------------------------------------------------------------------

struct CairoCanvas {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    cairo_t* cr = cairo_create(surface);
    ~CairoCanvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    CairoCanvas() = default;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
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

void CairoPolygons(CairoCanvas& cc) {
    cc.Clear();
    cairo_set_source_rgb(cc.cr, kRed / 255.0, kGreen / 255.0, kBlue / 255.0);
    for (const auto& p : Polygons()) {
        CairoPath(cc.cr, {p});
        cairo_fill(cc.cr);
    }
    cairo_surface_flush(cc.surface);
}

Difference PolygonDifference(int factor, int shift, bool supersampled) {
    RasterCanvas c;
    c.Create(kW, kH);
    c.Fill(0xFFFFFF);
    FillAll(c, factor, shift, supersampled);
    CairoCanvas cc;
    CairoPolygons(cc);
    const unsigned char* data = cairo_image_surface_get_data(cc.surface);
    const int stride = cairo_image_surface_get_stride(cc.surface);
    long long sum = 0;
    Difference d;
    for (int y = 0; y < kH; ++y) {
        const std::uint32_t* theirs = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        const std::uint32_t* ours = c.Pixels() + static_cast<size_t>(y) * kW;
        for (int x = 0; x < kW; ++x)
            for (int shift = 0; shift < 24; shift += 8) {
                const int e = std::abs(static_cast<int>((ours[x] >> shift) & 0xFF) -
                                       static_cast<int>((theirs[x] >> shift) & 0xFF));
                sum += e;
                d.largest = std::max(d.largest, e);
            }
    }
    d.mean = static_cast<double>(sum) / (3.0 * kW * kH);
    return d;
}

struct CairoPolygonScene {
    void Draw() { CairoPolygons(cc); }
    CairoCanvas cc;
};

struct CairoTextOutlineScene {
    void Draw() {
        cc.Clear();
        cairo_set_source_rgb(cc.cr, 0, 0, 0);
        cairo_set_fill_rule(cc.cr, CAIRO_FILL_RULE_EVEN_ODD);
        CairoPath(cc.cr, TextOutline());
        cairo_fill(cc.cr);
        cairo_surface_flush(cc.surface);
    }
    CairoCanvas cc;
};

struct CairoSolidScene {
    void Draw() {
        cairo_set_source_rgb(cc.cr, 0.1, 0.2, 0.3);
        cairo_rectangle(cc.cr, 0, 0, kW, kH);
        cairo_fill(cc.cr);
        cairo_surface_flush(cc.surface);
    }
    CairoCanvas cc;
};

struct CairoRadialScene {
    CairoRadialScene() {
        cairo_pattern_add_color_stop_rgb(g, 0, 0, 1, 0.5);
        cairo_pattern_add_color_stop_rgb(g, 1, 1, 0, 0.5);
    }
    ~CairoRadialScene() { cairo_pattern_destroy(g); }
    CairoRadialScene(const CairoRadialScene&) = delete;
    CairoRadialScene& operator=(const CairoRadialScene&) = delete;
    void Draw() {
        cairo_set_source(cc.cr, g);
        cairo_rectangle(cc.cr, 0, 0, kW, kH);
        cairo_fill(cc.cr);
        cairo_surface_flush(cc.surface);
    }
    CairoCanvas cc;
    cairo_pattern_t* g = cairo_pattern_create_radial(kW / 2.0, kH / 2.0, 0, kW / 2.0, kH / 2.0, kW / 2.0);
};

struct CairoBitmapScene {
    explicit CairoBitmapScene(const AffineF& m) {
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tile));
        const int stride = cairo_image_surface_get_stride(tile) / 4;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) data[y * stride + x] = TileTexel(x, y);
        cairo_surface_mark_dirty(tile);
        p = cairo_pattern_create_for_surface(tile);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
        // The pattern's matrix maps the canvas onto the tile: the inverse of the fill's.
        cairo_matrix_t toCanvas;
        cairo_matrix_init(&toCanvas, m.a, m.b, m.c, m.d, 0, 0);
        cairo_matrix_invert(&toCanvas);
        cairo_pattern_set_matrix(p, &toCanvas);
    }
    ~CairoBitmapScene() {
        cairo_pattern_destroy(p);
        cairo_surface_destroy(tile);
    }
    CairoBitmapScene(const CairoBitmapScene&) = delete;
    CairoBitmapScene& operator=(const CairoBitmapScene&) = delete;
    void Draw() {
        cairo_set_source(cc.cr, p);
        cairo_rectangle(cc.cr, 0, 0, kW, kH);
        cairo_fill(cc.cr);
        cairo_surface_flush(cc.surface);
    }
    CairoCanvas cc;
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 64);
    cairo_pattern_t* p = nullptr;
};
struct CairoBitmapUnscaled : CairoBitmapScene {
    CairoBitmapUnscaled() : CairoBitmapScene({}) {}
};
struct CairoBitmapTurned : CairoBitmapScene {
    CairoBitmapTurned() : CairoBitmapScene(TurnedMatrix()) {}
};

// Our scene and Cairo's drawn one after the other in every iteration, so that the machine's load
// falls on both alike: the iteration's time is ours; cairo_ms is Cairo's median and x_cairo the
// ratio of the two medians.
template <class Ours, class Theirs>
void Paired(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Ours ours;
    Theirs theirs;
    std::vector<double> a, b;
    auto timed = [](auto& scene) {
        const auto t0 = Clock::now();
        scene.Draw();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        a.push_back(timed(ours));
        b.push_back(timed(theirs));
        state.SetIterationTime(a.back());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    state.counters["cairo_ms"] = median(b) * 1e3;
    state.counters["x_cairo"] = median(a) / median(b);
}

BENCHMARK(Paired<PolygonsFactor8, CairoPolygonScene>)
    ->Name("BM_Pair_Polygons_Factor8")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paired<PolygonsSupersampled4, CairoPolygonScene>)
    ->Name("BM_Pair_Polygons_Supersampled4")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paired<PolygonsSupersampled8, CairoPolygonScene>)
    ->Name("BM_Pair_Polygons_Supersampled8")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paired<TextOutlineScene, CairoTextOutlineScene>)
    ->Name("BM_Pair_TextOutline")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paired<SolidScene, CairoSolidScene>)
    ->Name("BM_Pair_FullCanvas_Solid")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paired<RadialScene, CairoRadialScene>)
    ->Name("BM_Pair_FullCanvas_RadialGradient")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paired<BitmapUnscaled, CairoBitmapUnscaled>)
    ->Name("BM_Pair_FullCanvas_TiledBitmap")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paired<BitmapTurned, CairoBitmapTurned>)
    ->Name("BM_Pair_FullCanvas_TiledBitmapTurned")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

#endif

// ---- summary -----------------------------------------------------------------

// A case judged against another: Cairo drawing the same scene, or our own solid fill.
struct Judged {
    const char* label;
    const char* ours;
    const char* against;  // none: a paired case (with Cairo or our solid fill), judged by its own counters
    double target;        // largest ratio allowed; 0 for none
    const char* unlike;   // for a case where ours does less work than Cairo: what it leaves out
};

constexpr const char* kOneSubRow = "one sub-row per pixel row, not Cairo's area coverage";

// Against Cairo: the paired case, whose counters give the ratio of the two medians.
constexpr Judged kJudged[] = {
    {"1,000 polygons x 50 points, supersampled 8 / Cairo", "BM_Pair_Polygons_Supersampled8", nullptr, 1.5, nullptr},
    {"1,000 polygons x 50 points, supersampled 4 / Cairo", "BM_Pair_Polygons_Supersampled4", nullptr, 1.5, nullptr},
    {"solid fill 1920x1080 / Cairo", "BM_Pair_FullCanvas_Solid", nullptr, 1.5, nullptr},
    {"tiled bitmap, unscaled / Cairo", "BM_Pair_FullCanvas_TiledBitmap", nullptr, 1.5, nullptr},
    {"tiled bitmap, scaled and turned / Cairo", "BM_Pair_FullCanvas_TiledBitmapTurned", nullptr, 1.5, nullptr},
    {"radial gradient / solid fill (drawn in turn)", "BM_PairSolid_FullCanvas_RadialGradient", nullptr, 3, nullptr},
    {"tiled bitmap, unscaled / solid fill", "BM_FullCanvas_TiledBitmap", "BM_FullCanvas_Solid", 3, nullptr},
    {"tiled bitmap, scaled and turned / solid fill", "BM_FullCanvas_TiledBitmapTurned", "BM_FullCanvas_Solid", 0,
     nullptr},
    {"1,000 polygons x 50 points, factor 8 / Cairo", "BM_Pair_Polygons_Factor8", nullptr, 1.5, kOneSubRow},
    {"20,000-point outline, factor 8 / Cairo", "BM_Pair_TextOutline", nullptr, 1.5, kOneSubRow},
    {"radial gradient / Cairo", "BM_Pair_FullCanvas_RadialGradient", nullptr, 1.5,
     "a 256-entry colour ramp, where Cairo works out each pixel"},
};

// The console output, then a table of the cases judged: each case's median
// (or its one run) in milliseconds.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal, as the library's own console output.
    SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            Seen& s = m_Seen[r.run_name.function_name];
            if (s.median && !median) continue;
            s.median = median;
            s.ms = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000.0;
            s.counters = r.counters;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        for (const bool like : {true, false}) {
            std::fprintf(out, "\n%s\n%-54s %10s %10s %7s %7s\n",
                         like ? "Like for like (the figures that count):"
                              : "Not like for like: ours does less work than Cairo (for reference only):",
                         "case", "ms", "against", "ratio", "target");
            for (const Judged& j : kJudged)
                if ((j.unlike == nullptr) == like) PrintRow(out, j);
        }
        std::fprintf(out, "\n");
        for (const char* name : {"BM_Polygons_Supersampled8", "BM_Polygons_Supersampled4", "BM_Polygons_Factor8"}) {
            auto a = m_Seen.find(name);
            if (a == m_Seen.end() || !a->second.counters.count("diff_mean")) continue;
            std::fprintf(out, "%s: per-channel difference from Cairo's area coverage: mean %.2f, largest %.0f\n", name,
                         static_cast<double>(a->second.counters.at("diff_mean")),
                         static_cast<double>(a->second.counters.at("diff_max")));
        }
    }

private:
    void PrintRow(std::FILE* out, const Judged& j) const {
        auto a = m_Seen.find(j.ours);
        if (a == m_Seen.end()) return;
        double against = 0, ratio = 0;
        if (!j.against) {
            const auto& counters = a->second.counters;
            const bool solid = counters.count("x_solid") != 0;
            if (!solid && !counters.count("x_cairo")) return;
            against = counters.at(solid ? "solid_ms" : "cairo_ms");
            ratio = counters.at(solid ? "x_solid" : "x_cairo");
        } else if (auto b = m_Seen.find(j.against); b != m_Seen.end()) {
            against = b->second.ms;
            ratio = a->second.ms / against;
        } else {
            std::fprintf(out, "%-54s %10.3f %10s\n", j.label, a->second.ms, "not run");
            return;
        }
        char target[32] = "-";
        if (j.target > 0)
            std::snprintf(target, sizeof target, "%.1f %s", j.target, ratio <= j.target ? "met" : "MISSED");
        std::fprintf(out, "%-54s %10.3f %10.3f %7.2f %s\n", j.label, a->second.ms, against, ratio, target);
        if (j.unlike) std::fprintf(out, "%-54s (%s)\n", "", j.unlike);
    }

    struct Seen {
        bool median = false;
        double ms = 0;
        benchmark::UserCounters counters;
    };
    std::map<std::string, Seen> m_Seen;
};

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Medians of five runs unless told otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=5", only = "--benchmark_report_aggregates_only=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions")) args.push_back(reps.data());
    if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(only.data());
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
