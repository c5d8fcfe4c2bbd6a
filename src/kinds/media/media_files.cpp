/*
 * Looks for a media file in three places in turn, namely its full path, the document's moved files
 * and the user's answer, and compares write times to notice outside edits. Filesystem errors
 * become plain results, as the queries take an error_code.
 */
#include "kinds/media/media_files.h"

#include <fstream>
#include <system_error>

#include "formats/fun/fun_doc_context.h"

namespace glim {

namespace fs = std::filesystem;

bool LocateMediaFile(FunDocContext& doc, const std::string& stored, const std::string& full, bool image,
                     const char* cannotFindMessage, std::string& renamed) {
    std::error_code ec;
    if (!full.empty() && fs::exists(full, ec)) return true;
    if (doc.FindMovedFile(stored, renamed)) return true;
    std::string chosen;
    // The answer must differ from the path that has just failed, or the same missing file would be
    // stored again.
    if (doc.AskForMissingFile(full, image, cannotFindMessage + full, chosen) && !chosen.empty() && chosen != full) {
        renamed = chosen;
        return true;
    }
    return false;
}

FileChange MediaFileChange(const std::string& full, fs::file_time_type since,
                           std::optional<fs::file_time_type> loaded) {
    std::ifstream probe(full, std::ios::binary);
    std::error_code ec;
    const auto written = fs::last_write_time(full, ec);
    if (!probe || ec) return FileChange::CannotOpen;
    // An empty `loaded` differs from every time, so `since` alone then decides.
    return written > since && written != loaded ? FileChange::Changed : FileChange::Unchanged;
}

std::optional<fs::file_time_type> MediaWriteTime(const std::string& full) {
    std::error_code ec;
    const auto written = fs::last_write_time(full, ec);
    if (ec) return std::nullopt;
    return written;
}

}  // namespace glim
