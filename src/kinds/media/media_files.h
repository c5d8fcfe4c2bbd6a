#pragma once
// Finding the files of bitmaps and sounds again, and telling whether an
// outside editor changed them.

#include <filesystem>
#include <optional>
#include <string>

namespace glim {

class FunDocContext;

// True when the file is at its full path, or was found in the document's
// moved-files folder, or was named again by the user; in the last two cases
// `renamed` holds the new name to store. False: the file is missing.
bool LocateMediaFile(FunDocContext& doc, const std::string& stored, const std::string& full, bool image,
                     const char* cannotFindMessage, std::string& renamed);

enum class FileChange { Unchanged, Changed, CannotOpen };
// Whether the file was written after `since`; with `loaded`, the write time of the file when it
// was last loaded, a file still of that time counts as unchanged, so that a file changed once is
// loaded again once, not at every later look.
FileChange MediaFileChange(const std::string& full, std::filesystem::file_time_type since,
                           std::optional<std::filesystem::file_time_type> loaded = std::nullopt);
// The file's last write time; none when it cannot be read.
std::optional<std::filesystem::file_time_type> MediaWriteTime(const std::string& full);

}  // namespace glim
