#pragma once
// The Play menu's commands that show the movie as an exported SWF: Play in
// Stand-Alone Player, Play in Web Browser and Play Portion of Movie, and the
// export of the movie with its web page. Pages and movies are opened with the
// opener program (an argument vector, never a shell).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/web_publish.h"
#include "editor/table/command_ids.h"
#include "render/capture/frame_capture.h"

namespace glim {
class CFunDoc;
class CShapeFont;
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kPlayInBrowserAction = "Play in Browser";
inline constexpr const char* kPlayCaption = "Play";
inline constexpr const char* kNoStandAlonePlayer = "You do not have a stand-alone player.";
// "As SWF (Flash Movie) and HTML Page..." closed with a path box left empty: which one, and the
// button that chooses it as the dialog shows it (a folder's picture).
inline constexpr const char* kNoSwfFileName =
    "No name was chosen for the Swf file: choose one with the folder button beside \"Swf file\".";
inline constexpr const char* kNoWebPageName =
    "No name was chosen for the web page: choose one with the folder button beside \"Web page\".";
inline constexpr const char* kPreloaderOneFrameAdvice =
    "It is generally not a good idea to have a one key frame movie with a preloader. It is suggested that "
    "you increase the number of key frames to two.";

// What the preview commands ask of the main window.
class PlayShell {
public:
    virtual ~PlayShell() = default;
    virtual bool IsPlaying() const { return false; }
    // Playing once or in a loop; single stepping is neither. A shell that cannot tell the kinds
    // of playback apart counts any playback.
    virtual bool IsPlayingOnceOrLooping() const { return IsPlaying(); }
    virtual bool InBonesMode() const { return false; }
    virtual void EndEditsDiscardingFrameUndo(bool /*endTracker*/, bool /*endPointMode*/) {}
    // The program's Play window showing a page at the movie's size.
    virtual void ShowPlayWindow(const std::string& /*page*/, int /*width*/, int /*height*/,
                                const std::string& /*caption*/) {}
    // What the user's browser is given to open a page: its path, or an address it may load the
    // player and the movie beside it from.
    virtual std::string PageAddress(const std::string& page) { return page; }
};

// The Play commands and the export with a page are enabled when the internal
// player is not playing, the current movie is the main movie and not a
// button's, and the window is not in bones mode.
bool IsPreviewCommandEnabled(const CFunDoc& doc, const PlayShell& shell);

// Shows a finished test page: in the user's browser when the program's
// browser setting is 1 (a failure shows the opener's message), else in the Play window.
void ShowTestPage(CFunDoc& doc, PlayShell& shell, const std::filesystem::path& page, int width, int height,
                  const std::string& opener = "xdg-open");

// Play in Web Browser: the whole movie to "~player.swf" and "~test.html" in
// the test folder, shown as ShowTestPage shows it. No page is shown after a
// failed export. The page path, or empty.
std::string PlayInBrowser(CFunDoc& doc, PlayShell& shell, const std::string& opener = "xdg-open");
// Play in Stand-Alone Player: the movie to "~player.swf", opened with the
// opener; a failed export opens nothing.
bool PlayInPlayer(CFunDoc& doc, PlayShell& shell, const std::string& opener = "xdg-open");
// Play Portion of Movie, after its dialog: every key frame outside first..last
// is skipped by the next export, then Play in Web Browser is posted.
bool PlayPortion(CFunDoc& doc, PlayShell& shell, int first, int last);

// "As SWF (Flash Movie) and HTML Page...": advises against a preloader on a
// one-key-frame movie, asks the dialog (given the default name; nothing on
// Cancel) and exports the movie with its page.
using SwfHtmlDialog = std::function<std::optional<SwfHtmlExport>(const std::string& defaultName)>;
bool ExportSwfAndHtmlCommand(CFunDoc& doc, PlayShell& shell, const SwfHtmlDialog& dialog);
// The names an export to `request` lacks (kNoSwfFileName, kNoWebPageName, a line each); empty
// when it has both.
std::string MissingSwfHtmlNames(const SwfHtmlExport& request);

// "Save as Generator Template" (status text "Export generator template swt file"): asks for a
// ".swt" file, tidies the current movie as a published one is tidied, gives every font of the
// current movie the glyphs of the character codes 32 to 255 (`splitLetters`, the text tool's
// letter splitting) and exports the movie in the template form. Nothing on Cancel.
inline constexpr const char* kTemplateFilter = "Shockwave Flash Template (*.swt)|*.swt||";
using LetterSplit = std::function<void(CShapeFont& font, const std::string& text)>;
bool ExportTemplateCommand(CFunDoc& doc, PlayShell& shell, const LetterSplit& splitLetters);
// The characters of the codes 32 to 255 in the program's code page, in code order (in UTF-8
// those above 127 that Windows-1252 has, as it has them).
std::string TemplateCharacters();

// ---- "As Frame Captures..." through the capture page

inline constexpr const char* kCapturePatience =
    "Screen captures will be taken while the animation plays at a slower than normal speed. Please be patient.";
inline constexpr const char* kCapturesFinished = "Finished captures.";

// What the "Capture Options" dialog answers.
struct BrowserCaptureChoice {
    int intervalChoice = 0;  // the interval is (choice + 1) × 100 ms
    int format = 0;          // 0 BMP, 1 JPG, 2 PNG
    int count = 0;
};

// What the "Capturing Frames -- please wait..." window is given: the page (in a folder of its
// own, removed afterwards) around the slowed movie, and for each capture the frame it shows.
// The window writes capture k's movie stopped at frames[k] over `movie`, reloads the page,
// waits for the movie's trace, and saves the picture as the next numbered file.
struct BrowserCaptureJob {
    std::filesystem::path page;
    std::filesystem::path movie;
    std::vector<uint8_t> movieBytes;  // the slowed movie as exported
    int width = 0, height = 0;
    int intervalMs = 0;
    std::vector<int> frames;
    CaptureName name;
    int digits = 5;
};

class BrowserCaptureHost {
public:
    virtual ~BrowserCaptureHost() = default;
    // The client size of a full-screen window.
    virtual std::pair<int, int> FullScreenClientSize() = 0;
    virtual std::optional<BrowserCaptureChoice> RunCaptureOptions(float seconds) = 0;
    // The save-file prompt for the format; nothing on Cancel.
    virtual std::optional<std::string> ChooseCaptureFile(const std::string& initialName, int format) = 0;
    // Runs the capture window; the number of files written.
    virtual int RunCaptures(const BrowserCaptureJob& job) = 0;
};

// The capture of the movie as the player shows it. False when it stopped before capturing.
bool ExportFrameCapturesFromBrowser(CFunDoc& doc, PlayShell& shell, BrowserCaptureHost& host,
                                    const std::string& captureName = "capture");

// ---- "Capture Options"

// The interval list's entries: entry i is (i + 1) tenths of a second.
inline constexpr const char* kCaptureIntervals[] = {".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9", "1.0"};
inline constexpr int kMaxCaptures = 10000;
inline constexpr float kMaxCaptureSeconds = 10000.0f;

// The number of captures the dialog proposes: the whole part of the duration over the interval,
// plus one (2.5 s at ".1": 26; at "1.0": 3).
int ProposedCaptureCount(float seconds, int intervalChoice);
// What OK accepts: a duration of 0 to 10000 seconds and 1 to 10000 captures.
bool CaptureOptionsAcceptable(float seconds, int count);

// ---- "As Frame Captures..." from the frames the editor draws

inline constexpr const char* kCaptureDiskWarning = "Warning: saving all frames as BMPs can use considerable disk space";

// What the "Screen Capture Options" dialog answers.
struct EditorCaptureChoice {
    int format = 0;  // 0 BMP, 1 JPG, 2 PNG
    int scope = 0;   // draw::CaptureScope: current frame, all key frames, all key frames and tweens
};

class EditorCaptureHost {
public:
    virtual ~EditorCaptureHost() = default;
    virtual std::pair<int, int> FullScreenClientSize() = 0;
    virtual std::optional<EditorCaptureChoice> RunScreenCaptureOptions() = 0;
    // The save-file prompt for the format; nothing on Cancel.
    virtual std::optional<std::string> ChooseCaptureFile(const std::string& initialName, int format) = 0;
    // The key frame the window shows now, for "Current frame".
    virtual int CurrentKeyFrame() = 0;
    // The tweened frame of it that single stepping shows; 0 otherwise.
    virtual int CurrentTween() { return 0; }
    // Counts the command's runs; part of the proposed file name.
    int runCounter = 0;
};

// The capture of the movie as the editor draws it (motion scripts play no part): the stage of the
// chosen frames, each drawn at the movie's size and written as the next numbered file. The
// number of files written; 0 when it stopped before writing (a refusal shows its message).
int ExportFrameCapturesFromEditor(CFunDoc& doc, PlayShell& shell, EditorCaptureHost& host,
                                  const std::string& captureName = "capture");

// ---- "As Frame Captures..." (the method chosen first)

// The "Screen Capture Methods" choices.
enum class CaptureMethod { Browser = 0, InternalPlayer = 1 };

struct FrameCaptureCommandHost {
    // The "Screen Capture Methods" dialog; nothing on Cancel.
    std::function<std::optional<CaptureMethod>()> chooseMethod;
    // The capture through the page.
    std::shared_ptr<BrowserCaptureHost> browser;
    // The capture of the frames the editor draws.
    std::shared_ptr<EditorCaptureHost> editor;
};

// Enabled when not playing once or in a loop (single stepping may capture the frame it shows), not
// in a button's states, not bones mode, the top-level movie.
bool IsFrameCaptureCommandEnabled(const CFunDoc& doc, const PlayShell& shell);
// Asks for the method and runs it; false when nothing ran (Cancel, a method without its host, a
// capture that stopped before writing).
bool ExportFrameCapturesCommand(CFunDoc& doc, PlayShell& shell, const FrameCaptureCommandHost& host);

// ---- "Add Flash Movie to Web Page (Expert Mode)..."

// Asks how to add the movie (the command the choice posts: the page rewriter or the
// copy-and-paste window; nothing on Cancel). The chosen command is posted; Cancel repaints the
// window. False when the command is disabled or cancelled.
bool AddToWebPageExpert(CFunDoc& doc, PlayShell& shell, const std::function<std::optional<int>()>& chooseMethod,
                        const std::function<void(int commandId)>& post, const std::function<void()>& repaint);

}  // namespace glim::editor
