#pragma once
// The program's document for the benchmarks, saved and opened through its own save and open
// (header only). A new one is File/New's document without its key frame, for the benchmarks lay
// out their own; a first one holds nothing until the first open of a run reads into it.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "document/fun_doc.h"
#include "formats/fun/doc_io.h"
#include "model/movie/fun_movie.h"

namespace glim::bench {

struct Document : CFunDoc {
    enum class Start { New, FirstOpen };
    explicit Document(Start start = Start::New) {
        if (start == Start::FirstOpen) return;
        OnNewDocument();
        SetUpDocument();
        while (GetKeyFrameCount() > 0) RemoveKeyFrame(GetKeyFrame(GetKeyFrameCount() - 1));
    }
    CFunMovie& MainMovie() { return *GetMainMovie(); }
    bool Open(const std::string& path) { return OpenFunFile(path); }
    bool Save(const std::string& path) { return OnSave(path); }
    // Saves into the file and answers its text (unpacked).
    bool SaveText(const std::string& path, std::string& text) {
        return OnSave(path) && LoadDocumentText(path, text) == DocLoadError::None;
    }
    // File > Export Movie > As SWF into the file.
    bool Export(const std::string& path) { return ExportSwfMovie(path, true, true); }
    // The same, read back (the file is a private temporary one).
    std::optional<std::vector<uint8_t>> ExportedBytes() {
        const std::string path = (platform::PrivateTempFolder() / "bench_export.swf").string();
        if (!Export(path)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

}  // namespace glim::bench
