// "--dump <folder> <file>...": what the program saves and exports of each file, written into the
// folder, so that two builds' outputs can be compared byte for byte (scripts/output-digest). A
// document (.fun, packed or not) is opened; an SVG file is imported into a new document's key
// frame; a SWF file is inserted as shapes into a new document. Each gives the document saved
// packed and unpacked, its movie exported as SWF compressed and uncompressed, and its current key
// frame as SVG. "--dump-movies <folder>" does the same for the benchmarks' own movies.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/media_objects.h"
#include "document/vector_import.h"

#include "export_timing.h"

namespace glim::bench {

bool DumpDocument(CFunDoc& doc, const std::string& folder, const std::string& stem,
                  const std::function<void()>& beforeExport) {
    const auto out = [&](const char* what) { return (std::filesystem::path(folder) / (stem + what)).string(); };
    bool ok = true;
    for (const bool packed : {true, false}) {
        doc.m_bSaveCompressed = packed;
        ok = doc.OnSave(out(packed ? ".packed.fun" : ".plain.fun")) && ok;
    }
    for (const bool compressed : {true, false}) {
        doc.m_Settings.m_bCompress = compressed;
        if (beforeExport) beforeExport();
        ok = doc.ExportSwfMovie(out(compressed ? ".compressed.swf" : ".plain.swf"), true, true) && ok;
    }
    ok = ExportSvg(doc, out(".svg"), true) && ok;
    return ok;
}

int DumpOutputs(int argc, char** argv) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const std::filesystem::path folder = argv[2];
    const auto media = folder / "media";
    std::filesystem::create_directories(media);
    int failed = 0;
    for (int i = 3; i < argc; ++i) {
        const std::filesystem::path file = argv[i];
        const std::string name = file.filename().string();
        auto doc = std::make_unique<CFunDoc>();
        bool read = false;
        if (file.extension() == ".svg" || file.extension() == ".swf") {
            doc->OnNewDocument();
            doc->SetUpDocument();
            if (file.extension() == ".svg") {
                read = ImportSvg(*doc, *doc->GetCurrentMovie(), file.string());
            } else {
                host.QueueFolderAnswer(media.string());
                read = InsertFlashMovieAsShapes(*doc, file.string(), true, {}) != 0;
            }
        } else {
            read = doc->OpenFunFile(file.string());
        }
        // A file the program refuses gives no output: its refusal is compared by its absence.
        if (!read) {
            std::printf("%s: not read\n", name.c_str());
            continue;
        }
        if (!DumpDocument(*doc, folder.string(), name)) {
            std::printf("%s: an output failed\n", name.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace glim::bench
