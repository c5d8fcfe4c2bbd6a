#include "document/swf_import/swf_file_import.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/host/host.h"
#include "formats/swf/import/swf_file.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"

namespace glim {

int ImportSwfFileIntoMovie(MovieContext& doc, const std::string& path, const SwfFileImportOptions& options,
                           SwfMovieImportResult* result) {
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return 0;
    if (options.deleteFirst) movie->DeleteAltFrames();
    const std::filesystem::path file(path);
    const std::optional<std::string> folder =
        platform::GetHost().PromptFolder({kSwfMediaFolderTitle, file.parent_path().string()});
    if (!folder) return 0;

    SwfMovieImportResult r;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = "ERROR: Can't open file";
        doc.ShowMessage(r.error);
    } else {
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SwfMovieImportOptions o;
        o.startKeyFrame = doc.GetCurrentFrameIndex();
        o.importId = doc.NextObjectId();
        o.mediaFolder = *folder;
        o.mediaStem = file.stem().string();
        o.useSwfSize = options.useSwfSize;
        r = ImportSwfMovie(bytes, *movie, doc, o);
        // A file that is not a movie at all says why; the damage of one that is shows in the report.
        if (!r.ok && r.keyFramesWritten == 0 && !r.error.empty()) doc.ShowMessage(r.error);
        platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    }
    if (result) *result = std::move(r);
    return 1;
}

}  // namespace glim
