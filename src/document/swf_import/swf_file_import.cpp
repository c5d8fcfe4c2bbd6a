#include "document/swf_import/swf_file_import.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "base/host/host.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "document/swf_import/swf_import_report.h"
#include "formats/swf/import/swf_file.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/movie/shape_upgrade.h"

namespace glim {

std::string SwfImportMessage(const SwfMovieImportResult& result) {
    std::string text = result.error;
    std::vector<std::string> lines;
    for (const std::string& line : result.report)
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    if (lines.empty()) return text;
    if (!text.empty()) text += "\n\n";
    text += kSwfImportReportTitle;
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

namespace {

// The import of the file's bytes into the movie, its report, and the buttons of what it made.
void ReadSwfFileInto(MovieContext& doc, CFunMovie& movie, const std::filesystem::path& file, std::ifstream& in,
                     const std::string& mediaFolder, const SwfFileImportOptions& options, SwfMovieImportResult& r) {
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SwfMovieImportOptions o;
    o.startKeyFrame = doc.GetCurrentFrameIndex();
    o.importId = doc.NextObjectId();
    o.mediaFolder = mediaFolder;
    o.mediaStem = file.stem().string();
    o.useSwfSize = options.useSwfSize;
    // The report window, when there is one, lists what was not carried over as the import
    // meets it; a message tells why the file could not be read or where its damage ended it.
    std::shared_ptr<SwfImportReport> report;
    if (CFunDoc* d = doc.GetDocument(); d && d->onSwfImportReport) {
        report = std::make_shared<SwfImportReport>(bytes.size());
        d->onSwfImportReport(report);
        o.report = report.get();
    }
    try {
        r = ImportSwfMovie(bytes, movie, doc, o);
    } catch (const std::bad_alloc&) {
        // The import stops where memory ran out; what it made so far stays, as for a damaged file.
        r = SwfMovieImportResult{};
        r.error = docmsg::kNotEnoughMemory;
    }
    if (report) {
        if (!r.error.empty()) doc.ShowMessage(r.error);
        report->ImportEnded();
    } else if (const std::string message = SwfImportMessage(r); !message.empty()) {
        doc.ShowMessage(message);
    }
    if (CFunDoc* d = doc.GetDocument()) {
        UpgradeShapeStates(movie, d->m_nFileVersion);
        ConvertButtonShapesInMovieTree(*d, d->PeekCurrentMovieHolder(), movie);
    }
}

}  // namespace

int ImportSwfFileIntoMovie(MovieContext& doc, const std::string& path, const SwfFileImportOptions& options,
                           SwfMovieImportResult* result) {
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return 0;
    if (options.deleteFirst) movie->DeleteAltFrames();
    const std::filesystem::path file(path);
    const std::optional<std::string> folder =
        platform::GetHost().PromptFolder({kSwfMediaFolderTitle, file.parent_path().string()});
    if (!folder) return 0;
    movie->CleanUpObjects();

    SwfMovieImportResult r;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = "ERROR: Can't open file";
        doc.ShowMessage(r.error);
    } else {
        // Memory that runs out stops the import where it is: what it made so far stays, as for a
        // damaged file, and the scene still takes the key frames the movie holds.
        bool outOfMemory = false;
        try {
            ReadSwfFileInto(doc, *movie, file, in, *folder, options, r);
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
        // The current scene takes the key frames the import added to the main movie.
        if (SceneList* scenes = doc.GetScenes(); scenes && scenes->ScenesActive() && movie->m_bMainMovie) {
            int sum = 0;
            for (int i = 0; i < scenes->GetSceneCount(); ++i)
                if (const CScene* scene = scenes->GetScene(i)) sum += scene->GetFrameCount();
            if (CScene* current = scenes->GetScene(scenes->GetCurrentScene()))
                current->SetFrameCount(current->GetFrameCount() - (sum - movie->GetKeyFrameCount()));
        }
        try {
            if (outOfMemory) {
                r = SwfMovieImportResult{};
                r.error = docmsg::kNotEnoughMemory;
                doc.ShowMessage(r.error);
            }
            platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
        } catch (const std::bad_alloc&) {
            // The panes are drawn again with the next change.
        }
    }
    if (result) *result = std::move(r);
    return 1;
}

}  // namespace glim
