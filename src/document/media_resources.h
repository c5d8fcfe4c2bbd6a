#pragma once
// The media resources of the program folder that documents use: the media player's skins (one
// style per folder of "Bin/media player", with its images and settings) and the active-content
// script that a web page may need beside the movie.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace glim {

namespace resmsg {
inline constexpr const char* kCannotOpen = "Could not open the file";
inline constexpr const char* kNoActiveContentScript =
    "Can't find AC_RunActiveContent.js in IE ActiveX Fix folder.\n\n"
    "It can be downloaded with the player's active-content update from the player vendor's web site.";
inline constexpr const char* kNoSkinImage = "Can't find media player skin image ";
}  // namespace resmsg

// One skin of the media player, as its folder gives it.
struct CMediaPlayerStyle {
    std::string name;                 // the folder's name
    std::string displayName;          // first line of "name.txt"
    std::string loaderScript;         // "load.as", lines joined with CR LF
    std::vector<std::string> images;  // full paths of its GIF, JPEG and PNG files, in listing order
    int minWidth = 100;
    int maxWidth = 600;
    int minHeight = 100;
    int maxHeight = 400;
    int shadowColour = 0;
    int audioVideo = 3;
    int fd = 0;
    int pl = 0;
    int drag = 0;
    int colours = 0;
    int argb = 0;
    bool hasLimits = false;  // "minw" was given
    bool used = false;       // the movie being exported uses it

    int GetEntryCount() const { return static_cast<int>(images.size()); }
    const std::string& GetEntry(int i) const { return images.at(static_cast<size_t>(i)); }
};

// The styles of the skin folders below skinRoot ("Bin/media player" of the program folder), in
// listing order (sorted by name, so that every machine lists them alike). A missing root gives
// none; a text file of a skin that cannot be read is reported through `report` ("Could not open
// the file" and its path) and counts as empty.
std::vector<CMediaPlayerStyle> LoadMediaPlayerStyles(const std::filesystem::path& skinRoot,
                                                     const std::function<void(const std::string&)>& report);

// The skin root of the program: its data folder's "Bin/media player".
std::filesystem::path MediaPlayerSkinRoot();

// The first style of the list with exactly this name; null when none.
const CMediaPlayerStyle* FindMediaPlayerStyle(const std::vector<CMediaPlayerStyle>& styles, const std::string& name);

// Copies "IE ActiveX Fix/AC_RunActiveContent.js" of the program folder into folder, replacing a
// file of that name. False when the script is not there (the caller shows
// kNoActiveContentScript) or cannot be copied.
bool CopyActiveContentScript(const std::filesystem::path& programFolder, const std::filesystem::path& folder);

}  // namespace glim
