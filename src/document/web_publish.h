#pragma once
// Pages that show the document's movie: the facts of a SWF file for its page
// code, the test pages of the previews (the whole movie exported to
// "~player.swf" beside "~test.html"), and the export of the movie with its
// published web page.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/web/web_page.h"

namespace glim {

class CFunDoc;
class CShapeParent;
namespace app {
class CFunApp;
}

// The size, background colour and version of the SWF file at path. A file
// that cannot be read shows the reader's message and gives the defaults
// (0 by 0, black, version 4).
web::SwfFacts GetSwfInfo(const std::string& path);

// The folder of Ruffle that pages get a copy of: "ruffle" in the program's data folder.
std::filesystem::path RufflePlayerFolder();

// The folder of the test movie and page: the document's working folder, else the program's
// temporary folder. A working folder that cannot be written (a new document started from a
// read-only or vanished folder) gives the temporary folder too, so that previews still play.
std::filesystem::path TestFolder(const CFunDoc& doc);

// The blank page a preview shows while its movie is made: "~test.html" in the program's private
// temporary folder, never the current folder, which may be read-only or the user's own. A
// program without its settings (null) uses this process's private temporary folder.
std::filesystem::path BlankPreviewPagePath(const app::CFunApp* app);

// The document's page options for its published page and page code.
web::WebPageOptions DocumentPageOptions(const CFunDoc& doc);

struct MovieTestPage {
    web::TestPageBody body = web::TestPageBody::Scroll;
    int x = 0, y = 0;
    // An area to fit the movie to (scaled, keeping its proportions), or none (0) for its own size.
    int fitWidth = 0, fitHeight = 0;
    int version = 6;  // 0: the version of the export
    bool loop = false;
    // Changes the document for the export and puts it back afterwards.
    std::function<void()> before, after;
    // Told of each step ("before ExportSwf", "after ExportSwf", "after open file", "after close file").
    std::function<void(const char*)> trace;
};

// Exports the whole movie to "~player.swf" in folder and writes "~test.html"
// (with Ruffle beside it) around it. When the export fails, both files of an
// earlier run are removed and nothing is written: no page ever shows a stale
// movie. When the page cannot be created, "Could not create the file" is
// shown. The page path, or nothing.
std::optional<std::filesystem::path> WriteMovieTestPage(CFunDoc& doc, const std::filesystem::path& folder,
                                                        const MovieTestPage& request);

// The whole-movie test pages of the previews; the page path is kept in
// m_strTestPagePath for the calling dialog, which shows the page in its browser control.
std::optional<std::filesystem::path> MakeMovieTestPage(CFunDoc& doc, int x, int y);
// The library dialogs' previews (Text Effects Templates, Insert Movie, Animated Clip Art) go to a
// folder inside the preview folder of the per-user cache (the test folder when there is none),
// never into the program's, a library's or the document's folder.
std::filesystem::path LibraryPreviewFolder(const CFunDoc& doc);
// Their page shows the movie scaled to fit a browser of areaWidth x areaHeight, without margins.
std::optional<std::filesystem::path> MakeLibraryTestMovie(CFunDoc& doc, int areaWidth, int areaHeight);
// The preloader's test movie: the preloader pretends a download (at the speed the document
// chooses) for the time of the export.
std::optional<std::filesystem::path> MakePreloaderTestMovie(CFunDoc& doc, int x, int y);
// The whole movie, without its preloader, with `shape` carrying the preview mark for the time of
// the export (it stays on the display list from frame to frame): the shape the effect dialogs
// preview in its place in the movie. The page path is
// kept in m_strTestPagePath for the calling dialog.
std::optional<std::filesystem::path> MakeShapeTestMovie(CFunDoc& doc, const CShapeParent& shape, int x, int y);

// What "As SWF (Flash Movie) and HTML Page..." asks of its dialog.
struct SwfHtmlExport {
    std::string swfPath;
    std::string pagePath;
    std::string subdirectory;  // empty: movie and page in one folder
    bool withRuffle = true;    // copy Ruffle beside the page and load it
};

// The dialog's default name: the document's file name without folder and ".fun".
std::string SwfHtmlDefaultName(const CFunDoc& doc);
// Exports the movie to swfPath and writes the published page at pagePath,
// with the active-content script (and Ruffle when asked) beside it. A failed
// export writes no page and removes an earlier one. The document keeps the
// subdirectory.
bool ExportSwfAndHtml(CFunDoc& doc, const SwfHtmlExport& request);

// ---- frame captures through the capture page

// The rate the movie is exported at for captures, and the factor the capture interval is
// stretched by (the document's rate over the slowed one).
struct SlowedCaptureRate {
    int rate = 0;
    float factor = 1.0f;
};
SlowedCaptureRate CaptureRateFor(int rate);

// The frame (from 0) each capture shows: capture j (from 1) is taken j intervals of
// (choice + 1) × 100 ms into the movie at its own rate, and the last frame stays on once reached.
std::vector<int> CaptureFrames(int count, int intervalChoice, int rate, int frameCount);

// What a movie stopped by StopMovieAtFrame traces once it stands on its frame.
inline constexpr const char* kCaptureStoppedTrace = "capture: stopped";

// The movie `swf` stopped on frame `frame` (from 0): a DoAction that traces `trace` and stops
// goes in front of that frame's ShowFrame, so the player halts there and tells so. A compressed
// movie comes back uncompressed. False when the movie cannot be read or has no such frame.
bool StopMovieAtFrame(const std::vector<uint8_t>& swf, int frame, std::string_view trace, std::vector<uint8_t>& out);

// A folder of its own in the program's private temporary folder for one preview's or capture's
// page, movie and player, removed with everything in it when this goes.
class TemporaryPageFolder {
public:
    TemporaryPageFolder();
    ~TemporaryPageFolder();
    TemporaryPageFolder(const TemporaryPageFolder&) = delete;
    TemporaryPageFolder& operator=(const TemporaryPageFolder&) = delete;
    // Empty when it could not be made.
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace glim
