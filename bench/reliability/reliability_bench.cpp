// How the program holds up against files built to make it work hard.
//
// Shared clips: a SWF of N sprites, each placing the one before it twice, so that the innermost
// movie is reached by 2^N paths (N = 20, 22, 30 and 10,000). The counters give the seconds of
// its import into a new document, of saving that document, of opening the saved file and of
// exporting it as SWF. Each must stay far below a second at every N: no walk may visit a movie
// once per path.
//
// Save: 1,000 to 300,000 shapes of four points in one key frame, saved. save_s is the time;
// growth the time over the case's tenth (target: at most 11 per tenfold).
//
// Chains: a document of 16,000 key frames, each grouped to the one before, opened (group_s); a
// SWF of one DoAction whose value goes through 100,000 Nots, imported into a new document
// (import_s). Each must stay well under a second: no check may walk the chain once per link.
//
// Bounds on open: a 1 MB packed document whose description unpacks to 1 GB, and one of 5 million
// key frames, each opened in a process of its own ("--open <file>", which prints its message and
// its peak memory). They are refused with a message naming the file and the bound; peak_mb is the
// child's peak resident set (target: well under 2 GB). Run "--open <file>" by hand under
// "ulimit -v 2000000" to see that an address limit ends the command, not the program.
//
// Readers: the hostile inputs of support/hostile_drawings.h and a few more (a DXF whose count asks
// for 2,000,000,000 vertices, splines that count millions of points, arcs far beyond a turn, inserts
// that multiply, a block copied past the points a drawing may bring, an EPS that builds arrays
// until memory ends and one that prints painting, a .fun of 1 GB of line feeds and one of a 1 GB
// line, a TIFF and a PCX whose headers ask for 8000 x 8000 pixels), each imported or opened in a
// process of its own ("--import <file>" / "--open <file>"). seconds is the child's run, peak_mb
// its peak resident set, gs_mb that of the Ghostscript it ran (target: every input under 1 MB
// within 2 s and 256 MB, Ghostscript and the program together).

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <sys/resource.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "base/text/numbers.h"
#include "document/doc_walks.h"
#include "document/movie_insert.h"
#include "document/swf_import/swf_file_import.h"
#include "document/vector_import.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/tag_codes.h"
#include "model/movie/key_frame.h"
#include "support/hostile_drawings.h"
#include "support/shared_sprites_swf.h"

#include "../support/bench_document.h"
#include "../support/bench_memory.h"
#include "../support/bench_movie.h"
#include "../support/bench_process.h"

namespace {

using namespace glim;
namespace fs = std::filesystem;

double Seconds(const std::function<bool()>& run, bool& ok) {
    const auto t0 = std::chrono::steady_clock::now();
    ok = run() && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

fs::path Folder() {
    static const fs::path dir = [] {
        fs::path d = platform::PrivateTempFolder() / ("bench_reliability_" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    std::fclose(f);
}

std::string LastMessage(const platform::ScriptedHost& host) {
    return host.Messages().empty() ? std::string() : host.Messages().back().text;
}

void BM_SharedClips(benchmark::State& s) {
    const int depth = static_cast<int>(s.range(0));
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const fs::path swfFile = Folder() / ("shared" + std::to_string(depth) + ".swf");
    const std::string saved = (Folder() / ("shared" + std::to_string(depth) + ".fun")).string();
    WriteAll(swfFile, test::SharedSpritesSwf(depth));
    double import = 0, save = 0, open = 0, exportS = 0;
    int movies = 0;
    bool ok = true;
    for (auto _ : s) {
        {
            CFunDoc doc;
            doc.OnNewDocument();
            doc.SetUpDocument();
            host.QueueFolderAnswer(Folder().string());
            import = Seconds([&] { return ImportSwfFileIntoMovie(doc, swfFile.string(), {}) == 1;
        }, ok);
        save = Seconds([&] { return doc.OnSave(saved); }, ok);
    }
    bench::Document opened(bench::Document::Start::FirstOpen);
    open = Seconds([&] { return opened.Open(saved); }, ok);
    movies = 0;
    WalkMovieTree(opened.GetMainMovie(), [&movies](CFunMovie&) { ++movies; });
    exportS = Seconds([&] { return opened.Export((Folder() / "shared.swf").string()); }, ok);
    s.SetIterationTime(import + save + open + exportS);
}
if (!ok) s.SkipWithError(("a command failed: " + LastMessage(host)).c_str());
s.counters["import_s"] = import;
s.counters["save_s"] = save;
s.counters["open_s"] = open;
s.counters["export_s"] = exportS;
// The movies of the opened tree: the main movie and one for each sprite.
s.counters["movies"] = movies;
for (const auto& m : host.Messages()) std::fprintf(stderr, "N = %d: %s\n", depth, m.text.c_str());
}  // namespace

void BM_GroupChain(benchmark::State& s) {
    const int frames = static_cast<int>(s.range(0));
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const std::string path = (Folder() / ("groups" + std::to_string(frames) + ".fun")).string();
    {
        bench::Document doc;
        for (int i = 1; i < frames; ++i) doc.AppendNewKeyFrame();
        CFunMovie& movie = doc.MainMovie();
        for (int i = 1; i < movie.GetKeyFrameCount(); ++i) movie.GetKeyFrame(i)->SetGroup(movie.GetKeyFrame(i - 1));
        if (!doc.Save(path)) std::abort();
    }
    double open = 0;
    bool ok = true;
    for (auto _ : s) {
        bench::Document opened(bench::Document::Start::FirstOpen);
        open = Seconds([&] { return opened.Open(path); }, ok);
        s.SetIterationTime(open);
    }
    if (!ok) s.SkipWithError(("the open failed: " + LastMessage(host)).c_str());
    s.counters["group_s"] = open;
}

// A SWF of one frame whose DoAction pushes a value and puts it through `nots` Nots.
std::string NotChainSwf(int nots) {
    std::vector<uint8_t> actions = {0x96, 0x02, 0x00, 0x05, 0x01};  // Push true
    actions.insert(actions.end(), static_cast<size_t>(nots), 0x12);
    const std::vector<uint8_t> tail = {0x96, 0x03, 0x00, 0x00, 'v', 0x00, 0x4D, 0x1D, 0x00};  // "v", swap, set
    actions.insert(actions.end(), tail.begin(), tail.end());
    swf::SwfWriter w;
    w.Open(6);
    w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
    w.BeginLongTag(swf::TagCode::DoAction);
    w.WriteBytes(actions);
    w.EndTag();
    w.WriteShowFrame();
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

void BM_ActionChain(benchmark::State& s) {
    const int nots = static_cast<int>(s.range(0));
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const fs::path swfFile = Folder() / ("nots" + std::to_string(nots) + ".swf");
    WriteAll(swfFile, NotChainSwf(nots));
    double import = 0;
    bool ok = true;
    for (auto _ : s) {
        CFunDoc doc;
        doc.OnNewDocument();
        doc.SetUpDocument();
        host.QueueFolderAnswer(Folder().string());
        import = Seconds([&] { return ImportSwfFileIntoMovie(doc, swfFile.string(), {}) == 1;
    }, ok);
    s.SetIterationTime(import);
}
if (!ok) s.SkipWithError(("the import failed: " + LastMessage(host)).c_str());
s.counters["import_s"] = import;
s.counters["swf_kb"] = static_cast<double>(fs::file_size(swfFile)) / 1024.0;
}

std::map<long, double>& SaveTimes() {
    static std::map<long, double> times;
    return times;
}

void BM_SaveShapes(benchmark::State& s) {
    const long shapes = s.range(0);
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    bench::Document doc;
    bench::FillMovie(doc.MainMovie(), doc, {1, 0, static_cast<int>(shapes), 4});
    const std::string path = (Folder() / ("shapes" + std::to_string(shapes) + ".fun")).string();
    double save = 0;
    bool ok = true;
    for (auto _ : s) {
        save = Seconds([&] { return doc.Save(path); }, ok);
        s.SetIterationTime(save);
    }
    if (!ok) s.SkipWithError("the save failed");
    SaveTimes()[shapes] = save;
    s.counters["save_s"] = save;
    if (auto tenth = SaveTimes().find(shapes / 10); tenth != SaveTimes().end() && tenth->second > 0)
        s.counters["growth"] = save / tenth->second;
}

// A packed copy of the saved text of `doc` in which `expand` writes what stands for the marker.
void WritePacked(const fs::path& path, const std::string& text, const std::string& marker,
                 const std::function<void(gzFile)>& expand) {
    const size_t at = text.find(marker);
    if (at == std::string::npos) std::abort();
    gzFile out = gzopen(path.c_str(), "wb9");
    if (!out) std::abort();
    gzwrite(out, text.data(), static_cast<unsigned>(at));
    expand(out);
    const std::string rest = text.substr(at + marker.size());
    gzwrite(out, rest.data(), static_cast<unsigned>(rest.size()));
    gzclose(out);
}

// A description of 1,000 MB (within what a packed file may unpack to, so that the line's own
// bound is the one met).
fs::path HugeDescription() {
    const fs::path path = Folder() / "description.fun";
    bench::Document doc;
    doc.m_Settings.m_strMetaDescription = "@@DESCRIPTION@@";
    std::string text;
    if (!doc.SaveText((Folder() / "description_seed.fun").string(), text)) std::abort();
    WritePacked(path, text, "@@DESCRIPTION@@", [](gzFile out) {
        const std::string chunk(1 << 20, 'd');
        for (int i = 0; i < 1000; ++i) gzwrite(out, chunk.data(), static_cast<unsigned>(chunk.size()));
    });
    return path;
}

// 5 million key frames: the main movie's second key frame repeated.
fs::path ManyKeyFrames() {
    const fs::path path = Folder() / "keyframes.fun";
    bench::Document doc;
    doc.AppendNewKeyFrame();
    doc.AppendNewKeyFrame();
    std::string text;
    if (!doc.SaveText((Folder() / "keyframes_seed.fun").string(), text)) std::abort();
    const std::string count = "$nfr$\r\n2\r\n";
    const size_t counted = text.find(count);
    if (counted == std::string::npos) std::abort();
    const size_t first = text.find("$kf$\r\n", counted);
    const size_t second = text.find("$kf$\r\n", first + 1);
    if (first == std::string::npos || second == std::string::npos) std::abort();
    size_t end = text.find("$kf$\r\n", second + 1);
    if (end == std::string::npos) end = text.find("$end$", second);
    const std::string block = text.substr(second, end - second);
    // The marker first: the count before it grows the text.
    text.insert(second, "@@FRAMES@@");
    text.replace(counted, count.size(), "$nfr$\r\n5000000\r\n");
    WritePacked(path, text, "@@FRAMES@@", [&](gzFile out) {
        for (int i = 0; i < 4999998; ++i) gzwrite(out, block.data(), static_cast<unsigned>(block.size()));
    });
    return path;
}

// One run of this program in a child process on a file: its exit code, its time and what it printed.
struct ChildRun {
    int rc = 0;
    double seconds = 0;
    std::string said;
};

ChildRun RunChild(const std::string& self, const char* mode, const fs::path& path) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    rusage usage{};
    const auto t0 = std::chrono::steady_clock::now();
    run.rc = bench::RunProgram({self, mode, path.string()}, fds[1], &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    close(fds[1]);
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.said.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    return run;
}

// A figure the child printed after a label ("[peak 12 MiB]"): its own high-water mark, since the
// spawn's ru_maxrss counts the parent's peak as the child's. 0 when it printed none.
double SaidFigure(const std::string& said, const std::string& label) {
    const size_t at = said.rfind(label);
    return at == std::string::npos ? 0.0 : platform::LeadingDouble(std::string_view(said).substr(at + label.size()));
}

void BM_OpenPastBound(benchmark::State& s, const std::function<fs::path()>& make) {
    const fs::path path = make();
    static const std::string self = fs::read_symlink("/proc/self/exe").string();
    double seconds = 0, peakMb = 0;
    int rc = 0;
    std::string said;
    for (auto _ : s) {
        const ChildRun run = RunChild(self, "--open", path);
        rc = run.rc;
        seconds = run.seconds;
        said = run.said;
        peakMb = SaidFigure(said, "[peak ");
        s.SetIterationTime(seconds);
    }
    s.counters["file_kb"] = static_cast<double>(fs::file_size(path)) / 1024.0;
    s.counters["peak_mb"] = peakMb;
    s.counters["refused"] = rc == 1 ? 1 : 0;
    std::fprintf(stderr, "%s (exit %d): %s", path.filename().c_str(), rc, said.c_str());
}

// A file of the given bytes in the bench's folder.
fs::path Written(const std::string& name, const std::string& bytes) {
    const fs::path path = Folder() / name;
    WriteAll(path, bytes);
    return path;
}

// 1,000 MB of line feeds where the main movie's linkage name should come, or one line of 1,000 MB.
fs::path PackedRun(const std::string& name, char fill) {
    const fs::path path = Folder() / name;
    bench::Document doc;
    std::string text;
    if (!doc.SaveText((Folder() / (name + "_seed.fun")).string(), text)) std::abort();
    const size_t at = text.find("$lnk$");
    if (at == std::string::npos) std::abort();
    text.insert(at, "@@RUN@@");
    WritePacked(path, text, "@@RUN@@", [fill](gzFile out) {
        const std::string chunk(1 << 20, fill);
        for (int i = 0; i < 1000; ++i) gzwrite(out, chunk.data(), static_cast<unsigned>(chunk.size()));
    });
    return path;
}

void BM_Refused(benchmark::State& s, const char* mode, const std::function<fs::path()>& make) {
    const fs::path path = make();
    static const std::string self = fs::read_symlink("/proc/self/exe").string();
    double seconds = 0, peakMb = 0, gsMb = 0;
    std::string said;
    for (auto _ : s) {
        const ChildRun run = RunChild(self, mode, path);
        seconds = run.seconds;
        said = run.said;
        peakMb = SaidFigure(said, "[peak ");
        gsMb = SaidFigure(said, "[gs ");
        s.SetIterationTime(seconds);
    }
    s.counters["file_kb"] = static_cast<double>(fs::file_size(path)) / 1024.0;
    s.counters["seconds"] = seconds;
    s.counters["peak_mb"] = peakMb;
    s.counters["gs_mb"] = gsMb;
    std::fprintf(stderr, "%s: %s", path.filename().c_str(), said.c_str());
}

void BM_OpenHugeDescription(benchmark::State& s) { BM_OpenPastBound(s, HugeDescription); }
void BM_OpenManyKeyFrames(benchmark::State& s) { BM_OpenPastBound(s, ManyKeyFrames); }

// The child's side of an import: the file into a new document's current key frame, as File/Import
// takes it; its message, its peak and that of the programs it ran.
int ImportAndSay(const char* path) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    bool ok = false;
    {
        bench::Document doc;
        CFunMovie& movie = *doc.GetCurrentMovie();
        const std::string name = path;
        ok = name.ends_with(".tif") || name.ends_with(".pcx") ? ImportImage(doc, movie, name)
                                                              : ImportEmf(doc, movie, name);
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    std::printf("%s [peak %ld MB] [gs %ld MB]\n", LastMessage(host).c_str(), bench::StatusKb("VmHWM") / 1024,
                children.ru_maxrss / 1024);
    return ok ? 0 : 1;
}

// The child's side: opens the file and prints the message it gave; 0 opened, 1 refused.
int OpenAndSay(const char* path) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    bool ok = false;
    {
        bench::Document doc(bench::Document::Start::FirstOpen);
        ok = doc.Open(path);
    }
    std::printf("%s [peak %ld MiB]\n", LastMessage(host).c_str(), bench::StatusKb("VmHWM") / 1024);
    return ok ? 0 : 1;
}

BENCHMARK(BM_SharedClips)
    ->Arg(20)
    ->Arg(22)
    ->Arg(30)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupChain)->Arg(16000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionChain)->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveShapes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHugeDescription)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
#define GLIM_REFUSED(label, mode, make) \
    BENCHMARK_CAPTURE(BM_Refused, label, mode, make)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
GLIM_REFUSED(dxf_vertices_2e9, "--import", [] { return Written("count2e9.dxf", test::DxfVertexCountBomb()); });
GLIM_REFUSED(dxf_vertices_3e7, "--import", [] {
    return Written("count3e7.dxf", test::DxfFile(test::DxfCountedPolyline(30000000, {{0, 0}})));
});
GLIM_REFUSED(dxf_spline_3e6, "--import", [] { return Written("spline3e6.dxf", test::DxfSplineCountBomb(3000000)); });
GLIM_REFUSED(dxf_spline_3e7, "--import", [] { return Written("spline3e7.dxf", test::DxfSplineCountBomb(30000000)); });
GLIM_REFUSED(dxf_arc_1e300, "--import", [] { return Written("arc1e300.dxf", test::DxfFarArc("1e300")); });
GLIM_REFUSED(dxf_arc_1e12, "--import", [] { return Written("arc1e12.dxf", test::DxfFarArc("1e12")); });
GLIM_REFUSED(dxf_ellipse_1e300, "--import", [] { return Written("ellipse.dxf", test::DxfFarEllipse("1e300")); });
GLIM_REFUSED(dxf_hatch_arc_1e300, "--import", [] { return Written("hatch.dxf", test::DxfFarHatchArc("1e300", true)); });
GLIM_REFUSED(dxf_self_insert_10, "--import", [] { return Written("self.dxf", test::DxfSelfInsertingBlock(10)); });
GLIM_REFUSED(dxf_empty_array_4096, "--import",
             [] { return Written("array.dxf", test::DxfEmptyBlockArray(4096, 4096)); });
GLIM_REFUSED(dxf_copies_1000x4096, "--import", [] { return Written("copies.dxf", test::DxfBlockCopies(1000, 4096)); });
GLIM_REFUSED(eps_arrays, "--import", [] { return Written("arrays.eps", test::EpsArrayBomb()); });
GLIM_REFUSED(eps_forged, "--import", [] { return Written("forged.eps", test::EpsForgedPainting()); });
GLIM_REFUSED(fun_line_feeds_1gb, "--open", [] { return PackedRun("feeds.fun", '\n'); });
GLIM_REFUSED(fun_line_1gb, "--open", [] { return PackedRun("line.fun", 'd'); });
GLIM_REFUSED(tiff_130b, "--import", [] { return Written("ask.tif", test::TiffAskingForMore()); });
GLIM_REFUSED(pcx_898b, "--import", [] { return Written("ask.pcx", test::PcxAskingForMore()); });
BENCHMARK(BM_OpenManyKeyFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--open") return OpenAndSay(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--import") return ImportAndSay(argv[2]);
    const int rc = glim::bench::RunBenchmarks(argc, argv);
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    return rc;
}
