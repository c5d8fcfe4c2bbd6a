#include "document/swf_preloader.h"

#include <fstream>
#include <iterator>

#include "actions/preloader_actions.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/script_context.h"
#include "effects/preloader/preloaders.h"

namespace glim {

bool IsFunDocumentName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".fun";
}

bool WritePreloadSection(swf::SwfWriterBase& w, CFunDoc& doc, int& frames) {
    frames = 0;
    auto* preloader = dynamic_cast<CPreloaderEffect*>(doc.GetPreloader());
    if (!preloader) return true;
    platform::Host& host = platform::GetHost();
    // The document has no download simulation settings yet: the real loading is measured.
    const swf::SimulatedDownload download;
    switch (preloader->Which()) {
        case PreloaderKind::FunFile: {
            if (preloader->m_FileName.empty()) return true;
            const std::string path = doc.MakeFullPath(preloader->m_FileName);
            if (!IsFunDocumentName(path)) {
                host.Error(docmsg::kPreloaderNotFun);
                return false;
            }
            // A movie file that is not there is reported, and the movie goes without it.
            if (!preloader->ValidateFiles(path, [&host](const std::string& m) { host.Error(m); })) return true;
            // Reading another document's movie in as the preloader's frames needs the document
            // reader to fill set-aside lists; until then the movie is written without it.
            return true;
        }
        case PreloaderKind::Text:
            // The text preloader's frames need the static-text and font writers.
            return true;
        case PreloaderKind::GradientBar: {
            std::ifstream in(platform::ProgramDataFolder() / "Bin" / "preloader.as", std::ios::binary);
            if (!in) {
                host.Error(docmsg::kPreloaderScriptMissing);
                return false;
            }
            const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string parameters;
            preloader->WriteParameterScript(parameters);
            DocumentScriptContext scripts(doc);
            swf::WritePreloaderScript(w, &scripts, parameters, file, download);
            frames = 2;
            return !w.Failed();
        }
    }
    return true;
}

}  // namespace glim
