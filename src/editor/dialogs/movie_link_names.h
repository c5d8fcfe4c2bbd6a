#pragma once
// The "Movie Clips" page of the link names: the document's movie clips (buttons and components
// left out) with their link names, sorted by description, and the rename of one that refuses a
// name another movie clip, sound or image already has.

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

// "Link Name" on a row: the link-name dialog on the movie's name; on OK a non-empty name that any
// other movie clip (buttons and components included), export sound or export image has is refused
// with kLinkNameUsed, else the movie takes it and the document is marked modified. Clearing a name
// is never refused. False when nothing changed.
bool RenameMovieClipLink(CFunDoc& doc, MovieClipLinkRow& row,
                         const std::function<std::optional<std::string>(const std::string& current)>& dialog);

// ---- the "Sounds" and "Images" pages: the document's export sounds and images, each listed by
// its file path with its link name; Add from a file, Delete, and Link Name as on the page above
// (the same rule: a name is unique across clips, sounds and images; an empty one is always taken).

enum class MediaLinkKind { Sounds, Images };
inline constexpr const char* kSoundsPageCaption = "Sounds";
inline constexpr const char* kImagesPageCaption = "Images";
inline constexpr const char* kLinkNamesCaption = "Link Names";
inline constexpr const char* kSymbolLinkNameCaption = "Symbol Link Name";
inline constexpr const char* kAddButton = "Add";
inline constexpr const char* kDeleteButton = "Delete";
inline constexpr const char* kSoundLinkFilter = "All Formats|*.mp3|*.mp3|*.mp3||";
inline constexpr const char* kImageLinkFilter =
    "All Formats|*.gif;*.jpg;*.png|GIF (Graphics Interchange Format)|*.gif|JPG (JPEG)|*.jpg|PNG (Portable Network "
    "Graphics)|*.png||";
inline constexpr const char* kImageLinkTitle = "Import Image Graphic";
inline constexpr const char* kNotSupportedImage = "Not a supported image format";

// The rows of a page (the entry is the index in the document's export list), ascending by path.
std::vector<MovieClipLinkRow> MediaLinkRows(CFunDoc& doc, MediaLinkKind kind);
// "Link Name" on a row; false when nothing changed.
bool RenameMediaLink(CFunDoc& doc, MediaLinkKind kind, MovieClipLinkRow& row,
                     const std::function<std::optional<std::string>(const std::string& current)>& dialog);
// "Delete" on an entry: it leaves the document's list; false when there was none.
bool DeleteMediaLink(CFunDoc& doc, MediaLinkKind kind, int entry);
// "Add" with a chosen file: the entry of the asset with that path (relative to the document's
// folder when it lies inside it), added when there is none yet; -1 when the file is refused (an
// image of another kind says so; another sound or one that cannot be read adds nothing).
int AddMediaLink(CFunDoc& doc, MediaLinkKind kind, const std::string& chosenPath);

}  // namespace glim::editor
