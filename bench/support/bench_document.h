#pragma once
// The program's document for the benchmarks, saved and opened through its own save and open
// (header only). A new one is File/New's document without its key frame, for the benchmarks lay
// out their own; a first one holds nothing until the first open of a run reads into it.

#include <string>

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
};

}  // namespace glim::bench
