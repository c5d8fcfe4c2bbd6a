#pragma once
// The "Movie Clips" page of the link names: the document's movie clips (buttons and components
// left out) with their link names, sorted by description, and the rename of one that refuses a
// name another movie clip already has.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glim {
class CFunDoc;
}

namespace glim::editor {

inline constexpr const char* kMovieClipsPageCaption = "Movie Clips";
inline constexpr const char* kMovieClipColumns[] = {"Symbol Description", "Link Name"};
inline constexpr const char* kLinkNameButton = "Link Name";
inline constexpr const char* kLinkNameUsed = "Link name is already being used.";

struct MovieClipLinkRow {
    std::string description;
    std::string linkName;
    int entry = -1;  // the document's movie-clip entry
    bool operator==(const MovieClipLinkRow&) const = default;
};

// The rows the page lists, ascending by description (ties keep the document's order).
std::vector<MovieClipLinkRow> MovieClipLinkRows(CFunDoc& doc);
// The columns' widths for a list of that width: 200 and 100 scaled by width / 303.
std::pair<int, int> MovieClipColumnWidths(int listWidth);

// "Link Name" on a row: the link-name dialog on the movie's name; on OK a name that any other
// movie clip has (buttons and components included) is refused with kLinkNameUsed, else the movie
// takes it and the document is marked modified. False when nothing changed.
bool RenameMovieClipLink(CFunDoc& doc, MovieClipLinkRow& row,
                         const std::function<std::optional<std::string>(const std::string& current)>& dialog);

}  // namespace glim::editor
