// Importing a generated compressed movie of 2,000 frames that inflates to about 5 MB: 40 shapes
// of 400 edges each, placed once, then 60 of their instances moved, scaled and recoloured in
// every frame, with a frame script every tenth frame. Each iteration imports the movie into a new
// movie and closes it again (timed together, as an open is timed with its close) and, in the same
// iteration, inflates it and walks its tags once with a consumer that does nothing; the counter
// x_walk gives the ratio of the two times (target: at most 3), and x_walk_cpu the same ratio of
// the thread's processor time, which a busy machine does not stretch.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "document/swf_import/swf_movie_import.h"
#include "formats/swf/import/swf_file.h"
#include "formats/swf/import/tag_driver.h"
#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "kinds/builtin.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"

namespace {

using namespace glim;
using Clock = std::chrono::steady_clock;

// The calling thread's processor time, user and system, in seconds.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kFrames = 2000;
constexpr int kShapes = 40;
constexpr int kEdges = 400;
constexpr int kInstances = 60;

swf::ShapeDefinition Star(uint16_t id) {
    swf::ShapeDefinition s;
    s.id = id;
    s.bounds = {swf::Twips(-2000), swf::Twips(2000), swf::Twips(-2000), swf::Twips(2000)};
    s.fills = {swf::FillStyle::Solid({static_cast<uint8_t>(id * 5), 80, 160, 255})};
    s.lines = {{swf::Twips(20), {0, 0, 0, 255}}};
    s.records.push_back(swf::StyleChange{swf::TwipsPoint{swf::Twips(1000), swf::Twips(0)}, std::nullopt, 1u, 1u});
    for (int i = 1; i <= kEdges; ++i) {
        const double a = 2 * 3.141592653589793 * i / kEdges;
        const int r = i % 2 ? 1900 : 1000;
        const swf::TwipsPoint p{swf::Twips(static_cast<int>(r * std::cos(a))),
                                swf::Twips(static_cast<int>(r * std::sin(a)))};
        if (i % 3 == 0)
            s.records.push_back(swf::CurvedEdge{{swf::Twips(p.x.value + 50), swf::Twips(p.y.value + 50)}, p});
        else
            s.records.push_back(swf::StraightEdge{p});
    }
    return s;
}

std::vector<uint8_t> BenchSwf() {
    swf::SwfWriter w;
    w.Open(8);
    w.SetCompress(true);
    w.WriteHeader(800, 600, swf::Fixed8::FromWhole(24));
    for (int s = 1; s <= kShapes; ++s) swf::WriteDefineShape3(w, Star(static_cast<uint16_t>(s)));
    for (int i = 0; i < kInstances; ++i) {
        swf::PlaceObject p;
        p.depth = static_cast<uint16_t>(i + 1);
        p.characterId = static_cast<uint16_t>(i % kShapes + 1);
        p.matrix = swf::Matrix::Translate(swf::Twips(i * 200), swf::Twips(i * 100));
        swf::WritePlaceObject2(w, p);
    }
    for (int f = 0; f < kFrames; ++f) {
        for (int i = 0; i < kInstances; ++i) {
            swf::PlaceObject p;
            p.depth = static_cast<uint16_t>(i + 1);
            p.move = true;
            swf::Matrix m = swf::Matrix::Translate(swf::Twips(i * 200 + f * 3), swf::Twips(i * 100 + (f * 7) % 4000));
            m.a = m.d = swf::Fixed16::FromDouble(1.0 + (f % 50) / 100.0);
            m.b = swf::Fixed16::FromDouble((f % 30) / 100.0);
            p.matrix = m;
            swf::ColorTransform cx;
            auto t = [](int v) { return static_cast<int16_t>(v); };
            cx.mult = swf::ColorTransform::Terms{t(256 - f % 100), 256, t(200 + f % 50), 256};
            cx.add = swf::ColorTransform::Terms{t(f % 20), 0, t(i % 30), 0};
            p.colorTransform = cx;
            swf::WritePlaceObject2(w, p);
        }
        if (f % 10 == 0) {
            w.BeginTag(swf::TagCode::DoAction);  // n = f
            for (int b : {0x96, 0x08, 0x00, 0x00, 0x6E, 0x00, 0x07}) w.WriteU8(static_cast<uint8_t>(b));
            w.WriteU32(static_cast<uint32_t>(f));
            w.WriteU8(0x1D);
            w.WriteU8(0x00);
            w.EndTag(false);
        }
        w.WriteShowFrame();
    }
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    return bytes ? *bytes : std::vector<uint8_t>{};
}

void BM_SwfImport(benchmark::State& state) {
    const std::vector<uint8_t> swf = BenchSwf();
    auto seconds = [](Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); };
    double importSeconds = 0, walkSeconds = 0, importCpu = 0, walkCpu = 0;
    size_t inflated = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double c0 = ThreadSeconds();
        swf::import::SwfFile file;
        swf::import::MovieHeader header;
        std::string error;
        if (!swf::import::LoadSwfBytes(swf, file, error) || !swf::import::ReadMovieHeader(file, header, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        swf::import::SwfTagConsumer nothing;
        swf::import::SwfTagDriver driver(file, header);
        if (!driver.Walk(nothing)) {
            state.SkipWithError(driver.Error().c_str());
            return;
        }
        walkSeconds += seconds(t0);
        walkCpu += ThreadSeconds() - c0;
        inflated = file.data.size();

        BasicMovieContext doc;
        RegisterBuiltInKinds(doc.Kinds());
        CFunMovie movie;
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        t0 = Clock::now();
        c0 = ThreadSeconds();
        const SwfMovieImportResult r = ImportSwfMovie(swf, movie, doc);
        // Closing the movie is timed with the import, as the open benchmark times its close.
        movie.DeleteContents();
        const double e = seconds(t0);
        importCpu += ThreadSeconds() - c0;
        state.SetIterationTime(e);
        importSeconds += e;
        if (!r.ok) {
            state.SkipWithError(r.error.c_str());
            return;
        }
    }
    state.counters["x_walk"] = walkSeconds > 0 ? importSeconds / walkSeconds : 0;
    state.counters["x_walk_cpu"] = walkCpu > 0 ? importCpu / walkCpu : 0;
    state.counters["inflated_MB"] = static_cast<double>(inflated) / 1e6;
    state.counters["file_MB"] = static_cast<double>(swf.size()) / 1e6;
}
BENCHMARK(BM_SwfImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
