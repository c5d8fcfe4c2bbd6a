#pragma once
// The SWF import command into a movie: the user picks the folder for the
// movie's images and sounds, and the file's frames go into the document's
// current movie from its current key frame on.

#include <string>

#include "document/swf_import/swf_movie_import.h"

namespace glim {

class MovieContext;

inline constexpr const char* kSwfMediaFolderTitle = "Folder for Imported Images and Sounds";
inline constexpr const char* kSwfImportReportTitle = "SWF Import Report";

struct SwfFileImportOptions {
    // The document takes the movie's size and frame rate.
    bool useSwfSize = false;
    // The movie's alternate frames are deleted first.
    bool deleteFirst = false;
};

// What the user is shown of an import: its error, then under the report's
// title each report line once; empty when there is neither.
std::string SwfImportMessage(const SwfMovieImportResult& result);

// 1 when the file was imported (whatever the import met: its report and
// error are in `result`, and shown as SwfImportMessage), 0 when the folder
// prompt was cancelled. A file that cannot be read shows its message and
// leaves the document as it was.
int ImportSwfFileIntoMovie(MovieContext& doc, const std::string& path, const SwfFileImportOptions& options,
                           SwfMovieImportResult* result = nullptr);

}  // namespace glim
