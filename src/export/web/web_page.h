#pragma once
// The web pages that show an exported movie: the page code the user copies
// (a complete page or a fragment), the movie block written into an existing
// page, the test pages of the previews and the published page of
// "As SWF (Flash Movie) and HTML Page...". Every page keeps the object/embed
// markup and the AC_FL_RunContent call of the active-content script, and loads
// Ruffle, which plays that markup in today's browsers.
//
// Every value from outside (file names, folders, ids, flash variables) is
// escaped for the place it goes: a URL, an HTML attribute or a JavaScript
// string. Lines end with CR LF.

#include "base/text/string_helpers.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace glim::web {

inline constexpr const char* kLineEnd = "\r\n";
inline constexpr const char* kActiveContentScript = "AC_RunActiveContent.js";
inline constexpr const char* kTestMovieName = "~player.swf";
inline constexpr const char* kTestPageName = "~test.html";
// The folder beside a page that holds its copy of Ruffle, and the script the page loads.
inline constexpr const char* kRuffleFolder = "ruffle";
inline constexpr const char* kRuffleScript = "ruffle/ruffle.js";
// What a published page says, above the movie, when it is opened from a file: browsers play no
// movie in a page opened so.
inline constexpr const char* kOpenedFromFileNotice =
    "This page was opened from a file on your computer, and web browsers do not play the movie in a page "
    "opened that way. Put the page and its movie on a web server and open the page from there, or use "
    "Play in Web Browser in Glimmerstride.";
// The head's line that loads it.
std::string RuffleScriptTag();
// The head's line that loads the active-content script.
std::string ActiveContentScriptTag();
inline constexpr const char* kMarkOfTheWeb = "<!-- saved from url=(0014)about:internet -->";

// The player vendor's addresses. The paths are fixed; the hosts are ours to choose.
struct PlayerAddresses {
    std::string cabinetA = "https://download.flashplayer.example/flash2/cabs/swflash.cab";
    std::string cabinetB = "https://fpdownload.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab";
    std::string cabinetC = "https://fpdownload2.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab";
    std::string pluginsPage1 = "https://www.flashplayer.example/shockwave/download/";
    std::string pluginsPage2 = "https://www.flashplayer.example/go/getflashplayer";
    std::string vendorHome = "https://www.flashplayer.example/";
};

// ---- escaping

// For a double- or single-quoted HTML attribute value or element text.
inline std::string EscapeHtml(std::string_view s) { return app::EscapeMarkup(s, app::MarkupQuotes::BothNumeric); }
// For a JavaScript string in either quotes inside a <script> element: also
// keeps "</script>" and "<!--" from ending or hiding the script.
std::string EscapeJs(std::string_view s);
// For a relative URL: characters that would end the path or change its meaning
// ('%', '#', '?', controls) are percent-encoded; blanks stay as they are.
std::string EscapeUrlPath(std::string_view s);
// For an attribute written without quotes: only letters, digits and "-_.:"
// stay, anything else becomes '_'.
std::string SafeUnquotedAttribute(std::string_view s);

// ---- derived values

// Red, green and blue of a 0x00BBGGRR colour as six lower-case hex digits.
std::string ColorText(uint32_t colorRef);
// " width=W height=H".
std::string SizeAttributes(int width, int height);
// The text after the last '\\' or '/', else after the last ':', else all of it.
std::string FileNameOfPath(std::string_view path);
// The text less its last four characters (empty when it is shorter).
std::string DropLastFour(std::string_view s);

// The facts of a SWF file that a page needs. A file that cannot be read
// leaves these values.
struct SwfFacts {
    int width = 0, height = 0;
    uint32_t color = 0;  // 0x00BBGGRR
    int version = 4;
};

// Script version text (with the apostrophe that closes the argument) and
// object codebase address of a version; versions outside 5..8 take version 4's.
std::string ScriptVersionText(int version);
std::string ObjectCodebase(int version, const PlayerAddresses& a);

// ---- the page code and the movie block

struct WebPageOptions {
    bool loop = true;
    bool transparent = false;
    std::string flashVars;
    std::string subdirectory;
    bool markOfTheWeb = true;
    // Published pages: whether the page loads the copy of Ruffle beside it.
    bool withRuffle = true;
};

// The page code for the SWF file at swfPath: a complete page or the fragment
// with its two paste comments. Empty for an empty path.
std::string BuildWebPageCode(const std::string& swfPath, const SwfFacts& facts, const WebPageOptions& options,
                             bool completePage, const PlayerAddresses& addresses = {});
// The lines written into an existing page, at its top (centred) or in place
// of an image; each line ends with a line break except the last one when not
// centred.
std::string MovieBlock(const std::string& swfPath, const SwfFacts& facts, const WebPageOptions& options, bool centred,
                       const PlayerAddresses& addresses = {});

// ---- test and published pages

enum class TestPageBody {
    Scroll,   // "<BODY " with the scroll piece when x or y is above 0
    Plain,    // "<BODY BGCOLOR=...>"
    Play,     // margins after the colour, loop from the document
    Capture,  // margins before the colour, no centring
};

struct TestPageValues {
    TestPageBody body = TestPageBody::Plain;
    int x = 0, y = 0;
    uint32_t color = 0xFFFFFF;
    int width = 550, height = 300;
    int version = 6;
    bool loop = false;  // only the Play body writes a looping movie
    std::string flashVars;
    bool markOfTheWeb = true;
    std::string movieName = kTestMovieName;
    // The fall-back text shown where no player runs.
    std::string noPlayerText =
        "The animation cannot be displayed. Either the web browser does not have a Flash plug-in or "
        "Javascript is not enabled. To obtain a free Flash plug-in, go to";
};

// The test page "~test.html" around the test movie, with the Ruffle script beside it.
std::string TestPage(const TestPageValues& v, const PlayerAddresses& addresses = {});

struct PublishedPageValues {
    std::string swfPath;
    SwfFacts facts;  // version, size and colour of the movie written
    WebPageOptions options;
};
// The page of "As SWF (Flash Movie) and HTML Page...".
std::string PublishedPage(const PublishedPageValues& v, const PlayerAddresses& addresses = {});

// ---- library previews

// The page that clears a preview: an empty body on white.
std::string BlankPreviewPage(bool markOfTheWeb);

struct WebInterfacePageValues {
    std::string movieName;          // beside the page, without a folder
    SwfFacts facts;                 // version and background of the movie
    int width = 0, height = 0;      // the size it is shown at
    uint32_t pageColor = 0xF0F0F0;  // 0x00BBGGRR, the colour of button faces
    bool markOfTheWeb = true;
    std::string noPlayerText = TestPageValues().noPlayerText;
};
// The preview page of a web interface of the library, "~temp.html" beside its movie.
std::string WebInterfacePage(const WebInterfacePageValues& v, const PlayerAddresses& addresses = {});

// The movie's size scaled to fit an area less 20 pixels each way, keeping its proportions (the
// smaller of the two scales; truncated). A movie without a size fills the area.
std::pair<int, int> FitMovieToArea(int movieWidth, int movieHeight, int areaWidth, int areaHeight);

// ---- files beside a page

// Writes text to path as it stands (the text carries its CR LF). False when
// the file cannot be written.
bool WriteTextFile(const std::filesystem::path& path, std::string_view text);
// Copies Ruffle's scripts and modules from playerFolder into folder/"ruffle",
// keeping files already there with the same size. False when playerFolder has
// no "ruffle.js" or a copy fails.
bool CopyRuffle(const std::filesystem::path& playerFolder, const std::filesystem::path& folder);

}  // namespace glim::web
