#pragma once
// The export of a document's movie without compression, written to a file by the document's own
// export (File > Export Movie > As SWF), timed against zlib level 9 compressing its output, each
// pair in the same iteration: each counter gives the median of the pairs' ratios of their times
// (with the lowest and highest), x_zlib9_cpu that of their processor times. `beforeEach`, when
// given, runs before each export. These exports run in one process, one after another, on a
// movie built in memory: BM_FirstExportAfterOpen times what a user meets, the first export of a
// process after the document was opened from the disk.
//
// What the user waits for is the export written to the disk and flushed there (x_zlib9: the file
// in the disk's temporary folder, the flush that makes it durable included, which waits on the
// device and grows with the file, not with the export). The same export is timed with its file
// in a folder in memory (/dev/shm) when the machine has one (x_zlib9_memory): the export's work
// against zlib's, whose side writes nothing.
//
// EditorAgainstFormatLayer times the user's export (compressed, to a file) against the export
// library's own path on the same movie: the writer, the movie's body and compression into memory,
// without the document's preparations (x_format_layer, target: at most 1.1).

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "document/swf_media.h"
#include "export/swf/body_export.h"
#include "export/swf/media_export.h"
#include "formats/swf/swf_writer.h"

#include "../support/bench_clock.h"
#include "../support/bench_document.h"
#include "../support/bench_spread.h"

namespace glim::bench {

// A private folder in memory, removed at exit; empty when the machine has none.
inline const std::filesystem::path& MemoryFolder() {
    struct Folder {
        Folder() {
            std::error_code ec;
            if (!std::filesystem::is_directory("/dev/shm", ec) || ::access("/dev/shm", W_OK) != 0) return;
            std::string name = "/dev/shm/glimmerstride-bench-XXXXXX";
            if (::mkdtemp(name.data())) path = name;
        }
        ~Folder() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
        std::filesystem::path path;
    };
    static Folder folder;
    return folder.path;
}

// Where the timed export writes its file: in memory when possible, else the disk's temp folder.
inline std::string TimedExportPath(const char* name) {
    const std::filesystem::path& memory = MemoryFolder();
    return ((memory.empty() ? platform::PrivateTempFolder() : memory) / name).string();
}

inline double SecondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

inline void ExportAgainstZlib(benchmark::State& state, Document& doc, const std::function<void()>& beforeEach = {}) {
    using Clock = std::chrono::steady_clock;
    const std::string path = TimedExportPath("export_bench.swf");
    const std::string diskPath = (platform::PrivateTempFolder() / "export_bench_disk.swf").string();
    // Each iteration's times: the ratios are taken pair by pair.
    std::vector<double> exports, disks, zlibs, exportCpus, zlibCpus;
    size_t size = 0;
    for (auto _ : state) {
        if (beforeEach) beforeEach();
        doc.m_Settings.m_bCompress = false;
        auto t0 = Clock::now();
        double c0 = ThreadSeconds();
        const bool written = doc.Export(path);
        const double e = SecondsSince(t0);
        const double ec = ThreadSeconds() - c0;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!written || bytes.empty()) {
            state.SkipWithError("the export failed");
            return;
        }
        state.SetIterationTime(e);
        exports.push_back(e);
        exportCpus.push_back(ec);
        size = bytes.size();
        std::string error;
        t0 = Clock::now();
        c0 = ThreadSeconds();
        auto compressed = swf::CompressSwf(bytes, error);
        zlibs.push_back(SecondsSince(t0));
        zlibCpus.push_back(ThreadSeconds() - c0);
        benchmark::DoNotOptimize(compressed);
        // The same export once more, its file on the disk.
        if (beforeEach) beforeEach();
        t0 = Clock::now();
        if (!doc.Export(diskPath)) {
            state.SkipWithError("the export to the disk failed");
            return;
        }
        disks.push_back(SecondsSince(t0));
    }
    state.counters["uncompressed_MB"] = static_cast<double>(size) / 1e6;
    state.counters["in_memory_folder"] = MemoryFolder().empty() ? 0 : 1;
    Spread(RunRatios(disks, zlibs)).Report(state, "x_zlib9");
    state.counters["x_zlib9_target"] = 0.5;
    Spread(RunRatios(exports, zlibs)).Report(state, "x_zlib9_memory");
    // The process's first export (to memory) against the zlib run of its own iteration.
    state.counters["x_zlib9_memory_first"] = exports.front() / zlibs.front();
    // The same ratio in processor time (the export's own thread, system time included: the file
    // it writes), which the machine's load disturbs less; and the first export's and the last's.
    Spread(RunRatios(exportCpus, zlibCpus)).Report(state, "x_zlib9_cpu");
    state.counters["first_cpu_ms"] = exportCpus.front() * 1e3;
    state.counters["last_cpu_ms"] = exportCpus.back() * 1e3;
    state.counters["zlib_cpu_ms"] = Median(zlibCpus) * 1e3;
}

// The export library's path: the writer's header and background, the main movie's body (with
// the movie's media when it has any) and the end, compressed into memory.
inline std::optional<std::vector<uint8_t>> ExportThroughFormatLayer(Document& doc) {
    swf::SwfWriter w;
    if (!w.Open(doc.GetSwfVersion())) return std::nullopt;
    w.SetCompress(true);
    w.WriteHeader(static_cast<int>(doc.m_Settings.m_nMovieWidth), static_cast<int>(doc.m_Settings.m_nMovieHeight),
                  swf::Fixed8::FromWhole(static_cast<int>(doc.m_Settings.m_nFrameRate)));
    w.WriteSetBackgroundColor(swf::RgbaFromColorRef(doc.m_Settings.m_clrBackground));
    w.SetCharacterIdCounter(0);
    swf::MediaExport media(MediaExportSettingsOf(doc), MediaExportHostOf(doc));
    swf::BodyExportOptions options;
    const PointI stage = doc.GetStageOffset();
    options.stageOffsetX = swf::Twips::FromWholePixels(stage.x);
    options.stageOffsetY = swf::Twips::FromWholePixels(stage.y);
    options.media = &media;
    if (!swf::ExportSwfBody(w, doc.MainMovie(), options, doc.Kinds())) return std::nullopt;
    w.WriteEnd();
    return w.FinishToBytes();
}

// The user's export (compressed, to a file in memory) against the format layer's, alternated in
// each iteration; `beforeEach` runs before each of them.
inline void EditorAgainstFormatLayer(benchmark::State& state, Document& doc,
                                     const std::function<void()>& beforeEach = {}) {
    using Clock = std::chrono::steady_clock;
    const std::string path = TimedExportPath("editor_path.swf");
    std::vector<double> editors, formats, editorCpus, formatCpus;
    size_t editorSize = 0, formatSize = 0;
    for (auto _ : state) {
        if (beforeEach) beforeEach();
        doc.m_Settings.m_bCompress = true;
        auto t0 = Clock::now();
        double c0 = ThreadSeconds();
        if (!doc.Export(path)) {
            state.SkipWithError("the export failed");
            return;
        }
        const double e = SecondsSince(t0);
        editors.push_back(e);
        editorCpus.push_back(ThreadSeconds() - c0);
        state.SetIterationTime(e);
        editorSize = static_cast<size_t>(std::filesystem::file_size(path));
        if (beforeEach) beforeEach();
        t0 = Clock::now();
        c0 = ThreadSeconds();
        const auto bytes = ExportThroughFormatLayer(doc);
        formats.push_back(SecondsSince(t0));
        formatCpus.push_back(ThreadSeconds() - c0);
        if (!bytes) {
            state.SkipWithError("the format layer's export failed");
            return;
        }
        formatSize = bytes->size();
    }
    state.counters["editor_file_MB"] = static_cast<double>(editorSize) / 1e6;
    state.counters["format_layer_MB"] = static_cast<double>(formatSize) / 1e6;
    Spread(RunRatios(editors, formats)).Report(state, "x_format_layer");
    state.counters["x_format_layer_target"] = 1.1;
    Spread(RunRatios(editorCpus, formatCpus)).Report(state, "x_format_layer_cpu");
}

// The text movie's compressed export written to `path` (to compare two builds' output).
bool WriteTextMovie(const std::string& path);
// One uncompressed export of the text movie, its font defined afresh (for a profiler).
bool ExportTextMovieOnce();
// Builds the text movie (once per process).
void TextMovieBuilt();
// Saves the text movie as a document.
bool SaveTextMovie(const std::string& path);
// The document saved packed and unpacked into the folder, its movie exported as SWF compressed and
// uncompressed (`beforeExport` running before each) and its current key frame as SVG, each file
// named `stem` and its kind; false when one of them failed (output_dump.cpp).
bool DumpDocument(CFunDoc& doc, const std::string& folder, const std::string& stem,
                  const std::function<void()>& beforeExport = {});
// "--dump <folder> <file>...": DumpDocument of each file, opened or imported.
int DumpOutputs(int argc, char** argv);
// The text movie's document, built once per process.
CFunDoc& TextMovieDocument();

}  // namespace glim::bench
